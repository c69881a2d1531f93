#pragma once
// Animation controllers: a set of named states, each showing sprite frames and/or moving
// values along curves (position, rotation, scale, alpha) over the state's duration, and
// transitions between them on a trigger, on an integer parameter's value, or when the
// state's time is up. Triggers stay set until a transition uses them; a trigger set while
// the animator's object is inactive is dropped, and re-activating the object starts
// again from the entry state. Listeners and state behaviours hear each state entered.
//
// Template entry (inline, or "controller": a JSON resource holding the same keys):
//   { "type": "Animator", "entry": "idle", "parameters": { "act": 0 },
//     "states": [ { "name": "idle", "loop": true, "duration": 1,
//                   "frames": { "target": "Body", "sprites": ["Pack/a", "Pack/b"], "fps": 8 },
//                   "curves": [ { "target": "", "property": "scale", "ease": "inOutSine",
//                                 "keys": [[0, [1, 1, 1]], [0.5, [1.1, 1.1, 1]], [1, [1, 1, 1]]] } ],
//                   "behaviours": [ { "type": "SomeBehaviour", ... } ] } ],
//     "transitions": [ { "from": "any", "to": "walk", "trigger": "walk" },
//                      { "from": "wave", "to": "idle", "exitTime": true },
//                      { "from": "idle", "to": "wave", "int": ["act", 1] } ] }
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateReader.h"

namespace engine {

struct Sprite;
class Animator;
class Image;
class Graphic;
class CanvasGroup;
class SpriteRenderer;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const std::string& state) = 0;
};
using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>(TemplateReader&)>;
void RegisterStateBehaviour(const std::string& kind, StateBehaviourFactory factory);

struct AnimatorController {
    enum class Property { Position, Rotation, Scale, Alpha };
    struct Curve {
        std::string target;  // child path ("" for the animator's object)
        Property property = Property::Scale;
        Ease ease = Ease::Linear;
        std::vector<std::pair<float, Vec3>> keys;  // time in seconds, value (alpha in x)
    };
    struct State {
        std::string name;
        bool loop = false;
        float duration = 1;
        std::string framesTarget;
        std::vector<std::shared_ptr<Sprite>> frames;
        std::vector<std::string> frameNames;
        float fps = 8;
        std::vector<Curve> curves;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Transition {
        std::string from;  // "any" for every state
        std::string to;
        std::string trigger;
        std::string intName;
        int intValue = 0;
        bool exitTime = false;
    };
    std::string entry;
    std::map<std::string, int> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;

    const State* Find(const std::string& name) const;
    static std::shared_ptr<AnimatorController> Read(TemplateReader& reader);
};

class Animator : public Copyable<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;

    Animator() = default;
    Animator(const Animator& other) : Copyable<Animator>(other), controller(other.controller) {}

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // Enters a state at once (its enter listeners run).
    void Play(const std::string& state);
    // Back to the entry state with the parameters' defaults and no triggers.
    void Rebind();
    const std::string& CurrentState() const { return state_; }
    float StateTime() const { return time_; }

    int AddStateEnterListener(std::function<void(Animator&, const std::string&)> listener);
    void RemoveStateEnterListener(int id);

    void Update() override;
    void OnEnable() override { Rebind(); }

private:
    void EnsureEntered();
    void Enter(const std::string& state);
    void Apply();
    // The current state's record and the objects its frames and curves move, looked up
    // once per state (and again only when the trees have changed since).
    const AnimatorController::State* Current() {
        if (controller && resolvedSerial_ == stateSerial_ && resolvedController_ == controller) return resolvedState_;
        return Resolve();
    }
    const AnimatorController::State* Resolve();
    void ResolveTargets(const AnimatorController::State& s);

    std::string state_;
    std::uint64_t stateSerial_ = 0;  // counts every change of state_
    std::shared_ptr<const AnimatorController> resolvedController_;  // held: its states are pointed at
    const AnimatorController::State* resolvedState_ = nullptr;
    std::uint64_t resolvedSerial_ = ~std::uint64_t{0};
    // The transitions that can leave the current state, in their order (those from it or
    // from any state that have a condition at all).
    std::vector<std::size_t> leaving_;
    // Those of them without a trigger: with no trigger set, only these can be taken.
    std::vector<std::size_t> untriggered_;
    // The stamp of this object's subtree when the targets were looked up (SceneObject::
    // SubtreeStamp): the targets are found below it, so only a change there moves them.
    std::uint64_t targetsStamp_ = ~std::uint64_t{0};
    SceneObject* framesTarget_ = nullptr;
    // What the frames and curves write to, found with the targets: every frame writes
    // the same components, and a curve's next key lies at or after the last one found.
    Image* framesImage_ = nullptr;
    SpriteRenderer* framesRenderer_ = nullptr;
    struct CurveTarget {
        SceneObject* object = nullptr;
        CanvasGroup* group = nullptr;  // the alpha's holder, in the order it is looked for
        Graphic* graphic = nullptr;
        SpriteRenderer* renderer = nullptr;
        std::size_t key = 1;  // a hint only: checked before it is used
    };
    std::vector<CurveTarget> curveTargets_;
    bool entered_ = false;
    float time_ = 0;
    std::map<std::string, int> ints_;
    std::vector<std::string> triggers_;
    int nextListener_ = 1;
    std::vector<std::pair<int, std::function<void(Animator&, const std::string&)>>> listeners_;
};

}  // namespace engine
