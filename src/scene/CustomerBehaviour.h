#pragma once
// Sits on a state of the customers' animation controller: each time the state is
// entered it draws a fresh idle act into the integer parameter it names.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

class CustomerBehaviour : public engine::StateMachineBehaviour {
public:
    std::string m_name = "act";
    std::vector<int> m_actId{0, 1, 2, 3};

    void OnStateEnter(engine::Animator& animator, const std::string& state) override;
};
