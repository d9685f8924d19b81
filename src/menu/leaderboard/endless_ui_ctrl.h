#pragma once

#include "platform/scene/component.h"

namespace Kavren {

class Text;

/// The menu's endless page: the plays left today and the best room so far.
class EndlessUiCtrl final : public Component {
public:
    void Bind(Fields& fields) override;

    void OnInit();

private:
    Text* m_RestTimesText = nullptr;
    Text* m_BestRecordText = nullptr;
};

} // namespace Kavren
