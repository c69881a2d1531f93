/*
 * Sets an integer animator parameter to a randomly picked entry of m_actId, or to 0 when that list
 * is empty.
 */
#include "scene/CustomerBehaviour.h"

#include "core/LookRandom.h"

void CustomerBehaviour::OnStateEnter(engine::Animator& animator, const std::string& /*state*/) {
    int act = 0;
    if (!m_actId.empty()) act = m_actId[LookRandom::Below(static_cast<std::uint32_t>(m_actId.size()))];
    animator.SetInteger(m_name, act);
}
