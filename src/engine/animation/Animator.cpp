/*
 * Reads animation controllers from JSON and plays them on scene objects. Reading fills a shared
 * controller with states, curves and transitions, and collects problems as text rather than
 * stopping. At run time Update advances the clock, then takes the first transition whose
 * conditions hold or else writes the current frame and curve values to their targets. Enter raises
 * a serial number, which makes the cached state, transition lists and targets be looked up afresh;
 * the subtree's stamp does the same for the targets when the tree changes. State behaviours must
 * be registered before a controller that uses them is read.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include <fmt/format.h>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a kind can be registered even while other
// files' globals are still being initialised.
std::map<std::string, StateBehaviourFactory>& Behaviours() {
    static std::map<std::string, StateBehaviourFactory> factories;
    return factories;
}

using nlohmann::json;
using Controller = AnimatorController;

void ReadState(const json& node, Controller& out, const std::string& where, std::vector<std::string>* problems) {
    TemplateReader r(node, where, problems);
    Controller::State s;
    s.name = r.String("name", "");
    if (s.name.empty()) r.Problem("a state needs a name");
    // A second reader carries the state's name, so problems found through it say which state they
    // belong to.
    TemplateReader rs(node, where + " state " + s.name, problems);
    s.loop = rs.Bool("loop", false);
    float longest = 0;
    if (node.contains("frames") && node["frames"].is_object()) {
        TemplateReader rf(node["frames"], where + " state " + s.name + " frames", problems);
        s.framesTarget = rf.String("target", "");
        // The floor of 0.1 keeps the division below finite when the template gives a zero or
        // negative rate.
        s.fps = std::max(0.1f, rf.Float("fps", 8));
        for (const auto& name : rf.Strings("sprites")) {
            // SpriteRef reads by key, so each name is wrapped in a small object of its own. frames
            // and frameNames grow together, because Apply uses one index for both.
            json one = {{"sprite", name}};
            TemplateReader sr(one, rf.Where(), problems);
            s.frames.push_back(sr.SpriteRef("sprite"));
            s.frameNames.push_back(name);
        }
        longest = static_cast<float>(s.frames.size()) / s.fps;
    }
    if (node.contains("curves") && node["curves"].is_array()) {
        for (const auto& cn : node["curves"]) {
            TemplateReader rc(cn, where + " state " + s.name + " curve", problems);
            Controller::Curve c;
            c.target = rc.String("target", "");
            c.property = rc.Enum("property", Controller::Property::Scale,
                                 {{"position", Controller::Property::Position},
                                  {"rotation", Controller::Property::Rotation},
                                  {"scale", Controller::Property::Scale},
                                  {"alpha", Controller::Property::Alpha}});
            std::string ease = rc.String("ease", "linear");
            if (!ParseEase(ease, c.ease)) rc.Problem(fmt::format("unknown ease \"{}\"", ease));
            if (cn.contains("keys") && cn["keys"].is_array()) {
                for (const auto& k : cn["keys"]) {
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
                        rc.Problem("a key is [time, value]");
                        continue;
                    }
                    Vec3 v;
                    // A single number goes into x and leaves y and z at 0; alpha curves read only
                    // x, while the other properties take all three.
                    if (k[1].is_number()) v = {k[1].get<float>(), 0, 0};
                    else if (k[1].is_array() && k[1].size() == 3 && k[1][0].is_number() && k[1][1].is_number() &&
                             k[1][2].is_number())
                        v = {k[1][0].get<float>(), k[1][1].get<float>(), k[1][2].get<float>()};
                    else {
                        rc.Problem("a key's value is a number or [x, y, z]");
                        continue;
                    }
                    c.keys.emplace_back(k[0].get<float>(), v);
                }
            }
            // Sample needs ascending times, and sorting also puts the curve's length in the last
            // key.
            std::sort(c.keys.begin(), c.keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
            if (!c.keys.empty()) longest = std::max(longest, c.keys.back().first);
            s.curves.push_back(std::move(c));
        }
    }
    // Without an explicit duration the state lasts as long as its longest part: 4 sprites at 8 fps
    // give 0.5 s, and a curve whose last key is at 1.2 s raises that to 1.2 s. With neither, it
    // lasts 1 s.
    s.duration = rs.Float("duration", longest > 0 ? longest : 1.f);
    if (node.contains("behaviours") && node["behaviours"].is_array()) {
        for (const auto& bn : node["behaviours"]) {
            TemplateReader rb(bn, where + " state " + s.name, problems);
            std::string kind = rb.String("type", "");
            auto it = Behaviours().find(kind);
            if (it == Behaviours().end()) {
                rb.Problem(fmt::format("unknown state behaviour \"{}\"", kind));
                continue;
            }
            // A factory may return null, and the state then goes without that behaviour.
            if (auto b = it->second(rb)) s.behaviours.push_back(std::move(b));
        }
    }
    out.states.push_back(std::move(s));
}

void ReadInto(const json& node, Controller& c, const std::string& where, std::vector<std::string>* problems) {
    TemplateReader r(node, where, problems);
    c.entry = r.String("entry", "");
    // A default that is not an integer counts as 0.
    if (node.contains("parameters") && node["parameters"].is_object())
        for (auto& [name, value] : node["parameters"].items()) c.parameters[name] = value.is_number_integer() ? value.get<int>() : 0;
    // States come before transitions, because both ends of a transition are checked against them.
    // The order of the transitions is kept, since it decides which one Update takes first.
    if (node.contains("states") && node["states"].is_array())
        for (const auto& s : node["states"]) ReadState(s, c, where, problems);
    if (node.contains("transitions") && node["transitions"].is_array()) {
        for (const auto& t : node["transitions"]) {
            TemplateReader rt(t, where + " transition", problems);
            Controller::Transition tr;
            tr.from = rt.String("from", "any");
            tr.to = rt.String("to", "");
            tr.trigger = rt.String("trigger", "");
            tr.exitTime = rt.Bool("exitTime", false);
            if (t.contains("int") && t["int"].is_array() && t["int"].size() == 2 && t["int"][0].is_string() &&
                t["int"][1].is_number_integer()) {
                tr.intName = t["int"][0].get<std::string>();
                tr.intValue = t["int"][1].get<int>();
            }
            if (!c.Find(tr.to)) rt.Problem(fmt::format("goes to the unknown state \"{}\"", tr.to));
            if (tr.from != "any" && !c.Find(tr.from)) rt.Problem(fmt::format("comes from the unknown state \"{}\"", tr.from));
            c.transitions.push_back(std::move(tr));
        }
    }
    if (c.entry.empty() && !c.states.empty()) c.entry = c.states.front().name;
    if (!c.entry.empty() && !c.Find(c.entry)) r.Problem(fmt::format("the entry state \"{}\" does not exist", c.entry));
}

// `hint` is where the key was found last time: when t lies past the key before it, every
// earlier key lies before t too, so the search can begin there and finds the same key.
Vec3 Sample(const Controller::Curve& c, float t, std::size_t& hint) {
    if (c.keys.empty()) return {};
    // Before the first key and after the last one the value holds still; nothing is extrapolated.
    if (t <= c.keys.front().first) return c.keys.front().second;
    // When a loop wraps, t falls before the hinted segment and the search starts again from 1, so
    // an outdated hint costs time but does not change the result.
    std::size_t from = hint >= 1 && hint < c.keys.size() && t > c.keys[hint - 1].first ? hint : 1;
    for (std::size_t i = from; i < c.keys.size(); ++i) {
        if (t <= c.keys[i].first) {
            hint = i;
            float span = c.keys[i].first - c.keys[i - 1].first;
            // With keys at 0 and 0.5, t = 0.2 gives f = 0.4, which the ease reshapes before the
            // blend.
            float f = span > 0 ? (t - c.keys[i - 1].first) / span : 1;
            return Vec3::Lerp(c.keys[i - 1].second, c.keys[i].second, Evaluate(c.ease, f));
        }
    }
    return c.keys.back().second;
}

}  // namespace

// Registering a kind again replaces its factory; controllers already read keep the behaviours they
// were given.
void RegisterStateBehaviour(const std::string& kind, StateBehaviourFactory factory) {
    Behaviours()[kind] = std::move(factory);
}

const Controller::State* Controller::Find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Returns a controller even on failure, possibly an empty one, so a caller learns of errors only
// through the reader's problems. When a "controller" path is given, the states and transitions
// come from that resource alone and inline ones are not read.
std::shared_ptr<Controller> Controller::Read(TemplateReader& reader) {
    auto c = std::make_shared<Controller>();
    std::vector<std::string> problems;
    std::string path = reader.String("controller", "");
    if (!path.empty()) {
        auto text = Resources::LoadText(path);
        json node;
        if (!text) {
            reader.Problem(fmt::format("animation controller \"{}\" is missing", path));
        } else {
            // The false argument makes the parser return a discarded value instead of throwing.
            node = json::parse(*text, nullptr, false);
            if (node.is_discarded() || !node.is_object()) reader.Problem(fmt::format("animation controller \"{}\" is no JSON object", path));
            else ReadInto(node, *c, path, &problems);
        }
    } else {
        ReadInto(reader.Node(), *c, reader.Where(), &problems);
    }
    for (const auto& p : problems) reader.Problem(p);
    return c;
}

void Animator::SetTrigger(const std::string& name) {
    // A controller that is not running drops the trigger.
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
    // A name is held at most once, so setting a trigger twice before it is used leads to one
    // transition, not two.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetInteger(const std::string& name, int value) { ints_[name] = value; }

// A value set on this animator wins over the controller's default, and an unknown name gives 0.
// The shared controller is not written, so other animators using it keep their defaults.
int Animator::GetInteger(const std::string& name) const {
    if (auto it = ints_.find(name); it != ints_.end()) return it->second;
    if (controller)
        if (auto it = controller->parameters.find(name); it != controller->parameters.end()) return it->second;
    return 0;
}

void Animator::Play(const std::string& state) {
    // Marking the animator as entered keeps the next Update from replacing this state with the
    // entry state.
    entered_ = true;
    Enter(state);
}

// This only clears; the entry state is entered by the next Update. Raising the serial makes
// Current drop the cached record, which would otherwise still point at the old state. Listeners
// stay registered.
void Animator::Rebind() {
    entered_ = false;
    triggers_.clear();
    ints_.clear();
    time_ = 0;
    state_.clear();
    ++stateSerial_;
}

// Ids start at 1 and only go up, so the id of a removed listener does not come to mean another
// one.
int Animator::AddStateEnterListener(std::function<void(Animator&, const std::string&)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Animator::RemoveStateEnterListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
}

void Animator::EnsureEntered() {
    if (entered_ || !controller) return;
    // Set before Enter, so a missing entry state is warned about once rather than on every frame.
    entered_ = true;
    Enter(controller->entry);
}

// An unknown name only logs a warning and leaves the current state running. Otherwise the order
// matters: the serial must rise before Apply, which finds the state through Current, and the first
// pose is written before behaviours, and then listeners, hear of the state. Entering the state
// that is already current restarts it.
void Animator::Enter(const std::string& state) {
    if (!controller || !controller->Find(state)) {
        Log::Warning(fmt::format("Animator: no state \"{}\" on {}", state, gameObject() ? gameObject()->Name() : "?"));
        return;
    }
    state_ = state;
    ++stateSerial_;
    time_ = 0;
    Apply();
    const AnimatorController::State* s = controller->Find(state);
    for (const auto& b : s->behaviours) b->OnStateEnter(*this, state);
    // The list is copied because a listener may add or remove listeners while it runs. One removed
    // by an earlier listener is still called in this pass, and one added waits for the next entry.
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) l(*this, state);
}

const AnimatorController::State* Animator::Resolve() {
    if (!controller) return nullptr;
    if (resolvedController_ != controller || resolvedSerial_ != stateSerial_) {
        resolvedController_ = controller;
        resolvedSerial_ = stateSerial_;
        resolvedState_ = controller->Find(state_);
        // The new state has its own target paths, so the stamp is set to a value that makes
        // ResolveTargets look them up even though the tree is unchanged.
        targetsStamp_ = ~std::uint64_t{0};
        leaving_.clear();
        untriggered_.clear();
        for (std::size_t i = 0; i < controller->transitions.size(); ++i) {
            const auto& t = controller->transitions[i];
            if (t.from != "any" && t.from != state_) continue;
            // With no condition to wait for, such a transition would fire on the first Update, so
            // it is left out.
            if (t.trigger.empty() && t.intName.empty() && !t.exitTime) continue;
            leaving_.push_back(i);
            if (t.trigger.empty()) untriggered_.push_back(i);
        }
    }
    return resolvedState_;
}

void Animator::ResolveTargets(const AnimatorController::State& s) {
    SceneObject* self = gameObject();
    if (targetsStamp_ == self->SubtreeStamp()) return;
    framesTarget_ = s.framesTarget.empty() ? self : self->Find(s.framesTarget);
    // A component added or destroyed below the object changes its stamp too.
    framesImage_ = framesTarget_ ? framesTarget_->GetComponent<Image>() : nullptr;
    // An Image takes precedence, so at most one of the two frame pointers is set.
    framesRenderer_ = framesTarget_ && !framesImage_ ? framesTarget_->GetComponent<SpriteRenderer>() : nullptr;
    curveTargets_.clear();
    for (const auto& c : s.curves) {
        CurveTarget ct;
        ct.object = c.target.empty() ? self : self->Find(c.target);
        if (ct.object && c.property == AnimatorController::Property::Alpha) {
            ct.group = ct.object->GetComponent<CanvasGroup>();
            if (!ct.group) ct.graphic = ct.object->GetComponent<Graphic>();
            if (!ct.group && !ct.graphic) ct.renderer = ct.object->GetComponent<SpriteRenderer>();
        }
        // Pushed even when no object was found, so that entry k here belongs to curve k of the
        // state in Apply.
        curveTargets_.push_back(ct);
    }
    targetsStamp_ = self->SubtreeStamp();
}

void Animator::Update() {
    if (!controller) return;
    EnsureEntered();
    const AnimatorController::State* s = Current();
    if (!s) return;
    time_ += Time::DeltaTime();
    // Tested before the wrap below, so a looping state can leave by exitTime too: with duration 1,
    // 0.95 + 0.1 gives 1.05 and ended is true; if no transition is taken, the time then wraps to
    // 0.05.
    bool ended = time_ >= s->duration;
    // The first match in controller order wins, and a transition must meet all the conditions it
    // names: exit time, trigger and integer.
    for (std::size_t i : triggers_.empty() ? untriggered_ : leaving_) {
        const auto& t = controller->transitions[i];
        if (t.exitTime && !ended) continue;
        if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
        if (!t.intName.empty() && GetInteger(t.intName) != t.intValue) continue;
        // Used up before Enter, so a listener that sets the same trigger again has it kept for a
        // later Update.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(t.to);
        // Enter rebuilds the index list being walked here, so the loop must not go on after it.
        return;
    }
    // A state that does not loop keeps counting past its end, so ended stays true and an exitTime
    // transition still waiting for another condition can fire later.
    if (ended && s->loop && s->duration > 0) time_ = std::fmod(time_, s->duration);
    Apply();
}

void Animator::Apply() {
    const AnimatorController::State* s = Current();
    SceneObject* self = gameObject();
    if (!s || !self) return;
    ResolveTargets(*s);
    // The clamp holds a finished, non-looping state on its last pose.
    float t = std::min(time_, s->duration);
    if (!s->frames.empty()) {
        // At 8 fps, t = 0.75 gives 6; with 4 frames a looping state shows 6 % 4 = 2, while any
        // other stays on the last, 3.
        std::size_t i = static_cast<std::size_t>(t * s->fps);
        i = s->loop ? i % s->frames.size() : std::min(i, s->frames.size() - 1);
        // A frame already showing is not set again (setting art takes a reference to it).
        const std::shared_ptr<Sprite>& frame = s->frames[i];
        if (Image* img = framesImage_) {
            // A null frame is passed on each time, as a target without art would otherwise compare
            // equal and not receive the frame's name.
            if (!frame || img->sprite() != frame) img->SetSprite(frame, s->frameNames[i]);
        } else if (SpriteRenderer* sr = framesRenderer_) {
            if (!frame || sr->sprite() != frame) sr->SetSprite(frame, s->frameNames[i]);
        }
    }
    for (std::size_t k = 0; k < s->curves.size(); ++k) {
        const auto& c = s->curves[k];
        CurveTarget& ct = curveTargets_[k];
        SceneObject* target = ct.object;
        // A curve without keys leaves its target alone; Sample would return a default vector and
        // overwrite the value.
        if (!target || c.keys.empty()) continue;
        Vec3 v = Sample(c, t, ct.key);
        switch (c.property) {
            case AnimatorController::Property::Position: target->localPosition = v; break;
            case AnimatorController::Property::Rotation: target->localEulerAngles = v; break;
            case AnimatorController::Property::Scale: target->localScale = v; break;
            case AnimatorController::Property::Alpha:
                if (ct.group) ct.group->alpha = v.x;
                else if (ct.graphic) ct.graphic->color.a = v.x;
                else if (ct.renderer) ct.renderer->color.a = v.x;
                break;
        }
    }
}

}  // namespace engine
