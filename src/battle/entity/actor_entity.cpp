/*
 * Keeps an actor's buffs and updates them whenever the actor is updated. A buff's callbacks may
 * change the very list that holds it, so `OnAdd` runs after the insertion, `OnRemove` after the
 * erasure, and a shared pointer keeps the buff alive meanwhile.
 */
#include "battle/entity/actor_entity.h"

#include <algorithm>

namespace Kavren {

namespace {
auto WithId(int id) {
    return [id](const std::shared_ptr<BuffBase>& buff) { return buff->m_BuffId == id; };
}
} // namespace

void ActorEntity::OnUpdate(float, float) {
    RefreshBuff();
}

void ActorEntity::OnHide() {
    m_Buffs.clear();
}

void ActorEntity::AddBuff(std::shared_ptr<BuffBase> buff) {
    if (HasBuff(buff->m_BuffId))
        return;
    m_Buffs.push_back(buff);
    buff->OnAdd();
}

bool ActorEntity::HasBuff(int id) const {
    return std::any_of(m_Buffs.begin(), m_Buffs.end(), WithId(id));
}

void ActorEntity::RemoveBuff(int id) {
    const auto found = std::find_if(m_Buffs.begin(), m_Buffs.end(), WithId(id));
    if (found == m_Buffs.end())
        return;
    const std::shared_ptr<BuffBase> buff = *found;
    m_Buffs.erase(found);
    buff->OnRemove();
}

void ActorEntity::RefreshBuff() {
    // From the last to the first, so that a buff which removes itself makes no other be skipped.
    for (std::size_t i = m_Buffs.size(); i-- > 0;) {
        // One update may remove several buffs. If the last of 4 removes three, the size is 1:
        // indices 2 and 1 are skipped, and 0 is still updated.
        if (i >= m_Buffs.size())
            continue;
        const std::shared_ptr<BuffBase> buff = m_Buffs[i];
        buff->OnUpdate();
    }
}

} // namespace Kavren
