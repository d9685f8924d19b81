#pragma once

#include "shell/forms/ugui_form.h"

#include <functional>

namespace Kavren {

class Button;
class Image;
class Text;
struct DRQuestion;
struct Sprite;

/// A little scene between two rooms: it walks the Question table from the id it is opened with, through
/// dialogs to an offer. The battle stands still until it is left; an accepted offer is applied by the hero.
class QuestionForm final : public UGuiForm {
public:
    /// The two-way guess of an endless run. The next row is the right answer, and the one after the wrong.
    static constexpr int kGuessQuestion = 200;
    /// Stands for one of the random scenes.
    static constexpr int kRandomQuestion = 999;
    static constexpr int kFirstRandomQuestion = 500;
    static constexpr int kRandomQuestionCount = 22;

    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;

private:
    void SetUpQuestion(int id);
    void SetUpDialog(const DRQuestion& drq);
    void SetUpOffer(const DRQuestion& drq);
    std::function<void()> AnswerLeadingTo(const DRQuestion& drq, int next);
    void Leave(bool ignoreFade);

    /// The dialog page and the offer page.
    std::vector<Node*> m_Forms;
    /// The answers A, B and C.
    std::vector<Button*> Form1Btns;
    /// Accept, and skip for a video.
    std::vector<Button*> Form2Btns;
    Text* m_DescriptionText1 = nullptr;
    Text* m_DescriptionText2 = nullptr;
    Text* m_ItemNameText = nullptr;
    Node* m_ItemDescriptionContent = nullptr;
    Image* m_ItemSlotIcon = nullptr;
    const Sprite* HpDownSprite = nullptr;
};

} // namespace Kavren
