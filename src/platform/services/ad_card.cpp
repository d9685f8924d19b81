/*
 * Works out the card's whole look from its total age at each `Advance`, so frames of uneven length
 * cannot pull the countdown, the ring and the swaying pictures apart.
 */
#include "platform/services/ad_card.h"

#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

namespace Kavren {

void AdCard::Bind(Fields& fields) {
    fields.Required("countdown", m_Countdown);
    fields.Required("ring", m_Ring);
    fields.Required("close", m_Close);
    fields.Required("spinning", m_Spinning);
    fields.Required("bouncing", m_Bouncing);
}

void AdCard::Awake() {
    m_Close->AddListener([this] { m_Dismissed = true; });
    Advance(0);
}

void AdCard::Advance(float realSeconds) {
    m_Age += realSeconds;
    const float left = std::max(kSeconds - m_Age, 0.f);
    // Rounding up shows 3 for 2.1 seconds left, and 0 only when the card counts as watched.
    m_Countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    m_Ring->FillAmount = left / kSeconds;

    const float bounce = std::sin(m_Age * 7);
    m_Spinning->SetLocalRotation(Euler({0, 0, -25 * m_Age}));
    m_Bouncing->SetLocalRotation(Euler({0, 0, 4 * std::sin(m_Age * 3.5f)}));
    m_Bouncing->SetLocalScale({1 - 0.03f * bounce, 1 + 0.04f * bounce, 1});
}

} // namespace Kavren
