/*
 * Runs the loading screen: the form closes on a success event, while its panel animates the dots
 * and hides the start picture, and a tip is picked once on waking.
 */
#include "shell/forms/loading_form.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/ui/text.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"

namespace Kavren {

void LoadingForm::OnOpen(const FormData&) {
    GameEntry::Event().Subscribe<LoadSceneResSuccessEvent>(this,
                                                           [this](const LoadSceneResSuccessEvent& event) {
                                                               if (event.LoadNextResourcesSuccess)
                                                                   Close(true);
                                                           });
}

void LoadPanelCtrl::Bind(Fields& fields) {
    fields.Required("m_Text", m_Text);
    fields.Optional("GameStartImg", GameStartImg);
}

void LoadPanelCtrl::Update() {
    // Counts updates rather than seconds, so the dots move with the frame rate.
    m_CurProgressValue2 = (m_CurProgressValue2 + 1) % 100;
    // Counts 11 to 30 give one dot, 31 to 50 two, and 71 to 90 four: (90 + 9) / 20 is 4. Outside
    // 11 to 90 the last text stays.
    if (m_CurProgressValue2 > 10 && m_CurProgressValue2 <= 90)
        m_Text->SetText("Loading" +
                        std::string(static_cast<std::size_t>((m_CurProgressValue2 + 9) / 20), '.'));

    DeleteGameStartImgTime += Time::Delta();
    if (GameStartImg && DeleteGameStartImgTime >= 0.5f)
        GameStartImg->SetActive(false);
}

void LoadingTip::Bind(Fields& fields) {
    fields.Required("m_Tips", m_Tips);
    // Awake picks an index from this list, and an empty one would leave it nothing to pick.
    if (m_Tips.empty())
        fields.Fail("m_Tips must hold a key");
}

void LoadingTip::Awake() {
    // Using the size as the upper bound relies on Range leaving that bound out.
    const int pick = Random::Looks().Range(0, static_cast<int>(m_Tips.size()));
    GetNode().Require<Text>().SetText(Translate(m_Tips[static_cast<std::size_t>(pick)]));
}

} // namespace Kavren
