/*
 * Writes an amount held against an amount needed as text and shows the ratio as a coloured bar;
 * the two public methods differ in how they format the numbers and share the rest.
 */
#include "menu/inventory/capacity_bar.h"

#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/utility/gold_utility.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
constexpr Rgba kEnough{0.37f, 0.82f, 0.25f, 1};
constexpr Rgba kShort{1, 0.67f, 0.14f, 1};
} // namespace

void CapacityBar::Bind(Fields& fields) {
    fields.Required("m_CapacityText", m_CapacityText);
    fields.Required("AmountSlider", AmountSlider);
}

void CapacityBar::ShowPieces(int have, int need) {
    m_CapacityText->SetText(fmt::format("{}/{}", have, need));
    Fill(have, need);
}

void CapacityBar::ShowCurrency(int have, int need) {
    m_CapacityText->SetText(GoldUtility::SwitchGoldUnit(have) + "/" + GoldUtility::SwitchGoldUnit(need));
    Fill(have, need);
}

// Testing for enough first caps the bar at 1 and keeps a need of 0 out of the division when the
// player has 0 or more. Having 3 of 4 fills 0.75 in kShort.
void CapacityBar::Fill(int have, int need) {
    const bool enough = have >= need;
    AmountSlider->FillAmount = enough ? 1 : static_cast<float>(have) / static_cast<float>(need);
    AmountSlider->Color = enough ? kEnough : kShort;
}

} // namespace Kavren
