/*
 * Turns template JSON into a tree of SceneObjects that is kept as a master and copied on demand.
 * Parse first checks the syntax, the root and the nesting depth; then Fill walks the entries, sets
 * up the objects and adds what it cannot use to a list of problems. Those problems still leave a
 * usable template, while a failed early check makes Parse return null. Load and Check both read a
 * file and hand it to Parse, but Load logs the problems and Check returns them. Instantiate clones
 * the master and wakes the clone, not the master.
 */
#include "engine/templates/Template.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using nlohmann::json;

// Anchors are fractions of the parent with y pointing up, so "top" has y 1. Where min and max
// differ, the rectangle stretches along that axis: "bottomStretch" runs from x 0 to 1 but stays at
// y 0.
struct AnchorPreset {
    const char* name;
    Vec2 min, max;
};
constexpr AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},  {"stretch", {0, 0}, {1, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},           {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},          {"right", {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}},             {"topRight", {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}},          {"bottomRight", {1, 0}, {1, 0}},
    {"topStretch", {0, 1}, {1, 1}},          {"bottomStretch", {0, 0}, {1, 0}},
    {"leftStretch", {0, 0}, {0, 1}},         {"rightStretch", {1, 0}, {1, 1}},
};

void ReadRect(SceneObject& obj, TemplateReader& r) {
    auto* rt = static_cast<RectTransform*>(obj.AttachDeferred(std::make_unique<RectTransform>()));
    if (r.Has("anchor")) {
        std::string preset = r.String("anchor", "center");
        bool known = false;
        for (const auto& a : kAnchors)
            if (preset == a.name) {
                rt->SetAnchors(a.min, a.max);
                known = true;
            }
        if (!known) r.Problem(fmt::format("unknown anchor \"{}\"", preset));
        // A stretched rectangle fills its parent unless told otherwise.
        Vec2 size = rt->SizeDelta();
        // With "topStretch" the x anchors are 0 and 1, so the width beyond them becomes 0, while
        // both y anchors are 1 and the height keeps its default. This must come before "size" is
        // read, since the result is its fallback.
        if (rt->AnchorMin().x != rt->AnchorMax().x) size.x = 0;
        if (rt->AnchorMin().y != rt->AnchorMax().y) size.y = 0;
        rt->SetSizeDelta(size);
    }
    // Explicit keys are read after the preset and fall back to what it set, so an entry can name a
    // preset and change just one corner.
    rt->SetAnchorMin(r.Vector2("anchorMin", rt->AnchorMin()));
    rt->SetAnchorMax(r.Vector2("anchorMax", rt->AnchorMax()));
    rt->SetPivot(r.Vector2("pivot", rt->Pivot()));
    rt->SetSizeDelta(r.Vector2("size", rt->SizeDelta()));
    // The fallback is the x and y that Fill took from "position", so Fill has to read that key
    // before it calls ReadRect. The z value is left alone.
    Vec2 pos = r.Vector2("pos", {obj.localPosition.x, obj.localPosition.y});
    obj.localPosition.x = pos.x;
    obj.localPosition.y = pos.y;
    // Below the root, the anchored position is placed once a copy knows its parents' sizes.
    if (obj.Parent()) rt->SetPendingAnchoredPosition(pos);
}

// A bad entry adds a problem and is skipped, and the remaining entries are still read.
void ReadComponents(SceneObject& obj, const json& list, const std::string& where, std::vector<std::string>& problems) {
    if (!list.is_array()) {
        problems.push_back(where + ": \"components\" should be a list");
        return;
    }
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("type")) {
            problems.push_back(where + ": a component entry needs a \"type\"");
            continue;
        }
        // Without this test, get would throw on a value such as 5, and Fill runs outside the try
        // block in Parse.
        if (!entry["type"].is_string()) {
            problems.push_back(where + ": a component's \"type\" should be the text of a component kind, not " +
                               entry["type"].dump());
            continue;
        }
        std::string kind = entry["type"].get<std::string>();
        const ComponentFactory* factory = ComponentRegistry::Find(kind);
        if (!factory) {
            problems.push_back(where + ": unknown component kind \"" + kind + "\"");
            continue;
        }
        TemplateReader reader(entry, where + " (" + kind + ")", &problems);
        std::unique_ptr<Component> c = (*factory)(reader);
        if (!c) continue;
        // Copies of this object rebuild the component from the same entry.
        auto saved = std::make_shared<json>(entry);
        // Both the entry and the factory are copied, because the parsed JSON ends with Parse and
        // the kind may be registered again later. The entry is held by shared pointer, so copies
        // of the function share one JSON value.
        ComponentFactory make = *factory;
        c->SetRecreate([saved, make]() {
            // The reader gets no problem list, as the same entry was already reported on when the
            // template was parsed.
            TemplateReader quiet(*saved, "", nullptr);
            return make(quiet);
        });
        obj.AttachDeferred(std::move(c));
    }
}

// Messages name the file and the object's path in the template: "ui/Win_X: Root/BG: ...".
void Fill(SceneObject& obj, const json& node, const std::string& file, const std::string& parentPath,
          std::vector<std::string>& problems) {
    if (!node.is_object()) {
        problems.push_back(file + ": " + parentPath + ": a child entry should be an object");
        return;
    }
    std::string path;
    {
        // The name has to be known before messages can carry the object's path, so it is read with
        // a reader of its own, labelled with the parent's path.
        TemplateReader r(node, file + ": " + parentPath, &problems);
        obj.SetName(r.String("name", "GameObject"));
        path = parentPath.empty() ? obj.Name() : parentPath + "/" + obj.Name();
    }
    std::string where = file + ": " + path;
    TemplateReader r(node, where, &problems);
    obj.SetActive(r.Bool("active", true));
    obj.layer = r.Int("layer", 0);
    obj.localPosition = r.Vector3("position", Vec3::Zero());
    obj.localEulerAngles = r.Vector3("rotation", Vec3::Zero());
    obj.localScale = r.Vector3("scale", Vec3::One());
    if (auto it = node.find("rect"); it != node.end()) {
        if (it->is_object()) {
            TemplateReader rr(*it, where + " (rect)", &problems);
            ReadRect(obj, rr);
        } else {
            problems.push_back(where + ": \"rect\" should be an object");
        }
    }
    // Components are read before children are added, so a factory cannot look at the object's
    // children.
    if (auto it = node.find("components"); it != node.end()) ReadComponents(obj, *it, where, problems);
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            problems.push_back(where + ": \"children\" should be a list");
        } else {
            // The child is attached before it is filled, because ReadRect asks for its parent to
            // decide whether the position stays pending. The recursion is bounded by the depth
            // check in Parse.
            for (const auto& child : *it) Fill(*obj.AddChild(""), child, file, path, problems);
        }
    }
}

// How deeply the document nests, counted without recursion so that a hostile file
// cannot exhaust the stack here either.
std::size_t Depth(const json& root) {
    // The root counts as 1. In {"children": [{}]} the list is at 2 and the inner object at 3, so a
    // further generation of objects costs two levels.
    std::size_t deepest = 0;
    std::vector<std::pair<const json*, std::size_t>> todo{{&root, 1}};
    while (!todo.empty()) {
        // Taken by value, since pop_back destroys the element.
        auto [node, depth] = todo.back();
        todo.pop_back();
        deepest = std::max(deepest, depth);
        // Past the limit the exact depth no longer matters: the result is then MAX_DEPTH + 1,
        // which is enough for the test in Parse.
        if (depth > Template::MAX_DEPTH) break;
        if (node->is_structured())
            for (const auto& child : *node) todo.emplace_back(&child, depth + 1);
    }
    return deepest;
}

// "line 3, column 14" from a byte offset into the text.
std::string Position(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    // The byte offset counts from 1 and the loop stops just before that character. For an x after
    // a line holding "{" and two spaces, the offset is 5 and the result 2:3. Writing i + 1 keeps
    // an offset of 0 from wrapping round, and columns count bytes, so a multi-byte character
    // advances them by more than one.
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

std::unique_ptr<Template> Template::Parse(std::string_view text, std::string_view name,
                                          std::vector<std::string>& problems) {
    json node;
    try {
        node = json::parse(text);
    } catch (const json::parse_error& e) {
        // nlohmann's message ends with the reason after "parse error at line ..., column ...: ".
        std::string what = e.what();
        // The search for ": " starts at "parse error", so nothing in the bracketed tag before it
        // can match. If either text is absent, the whole message is kept.
        std::size_t colon = what.find(": ", what.find("parse error"));
        std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
        problems.push_back(std::string(name) + ":" + Position(text, e.byte) + ": " + reason);
        return nullptr;
    } catch (const json::exception& e) {
        // Text that is JSON but not holdable, such as a number beyond a double ("1e11111").
        std::string what = e.what();
        // Drops the bracketed exception tag in front of the message. This handler must stay
        // second: parse_error derives from this type and would otherwise lose its position.
        std::size_t bracket = what.find("] ");
        problems.push_back(std::string(name) + ": " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
        return nullptr;
    }
    if (!node.is_object()) {
        problems.push_back(std::string(name) + ": a template must be a JSON object");
        return nullptr;
    }
    // Building objects walks the tree recursively, as do copies of the component entries.
    if (Depth(node) > MAX_DEPTH) {
        problems.push_back(std::string(name) + ": nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return nullptr;
    }
    auto t = std::unique_ptr<Template>(new Template());
    t->root_ = std::make_unique<SceneObject>("");
    // The caller's list may already hold entries. With two there and three added by Fill,
    // problems_ receives just those three.
    std::size_t before = problems.size();
    Fill(*t->root_, node, std::string(name), "", problems);
    t->problems_.assign(problems.begin() + static_cast<std::ptrdiff_t>(before), problems.end());
    return t;
}

// Writes error on failure and leaves it untouched on success; lesser problems of a usable template
// are found through Problems().
std::unique_ptr<Template> Template::Parse(std::string_view text, std::string& error) {
    std::vector<std::string> problems;
    auto t = Parse(text, "template", problems);
    if (!t) error = problems.empty() ? "invalid template" : problems.front();
    return t;
}

std::unique_ptr<Template> Template::Load(std::string_view path) {
    auto file = Resources::Locate(path, {".json"});
    // A missing or unreadable file returns null without a log entry here, unlike a file that fails
    // to parse.
    if (!file) return nullptr;
    auto text = Resources::ReadFile(*file);
    if (!text) return nullptr;
    std::vector<std::string> problems;
    auto t = Parse(*text, path, problems);
    if (!t) {
        Log::Error(std::string("Template ") + std::string(path) + " is invalid: " +
                   (problems.empty() ? std::string("?") : problems.front()));
        return nullptr;
    }
    // Messages left out of the log still remain in the template's Problems().
    for (const auto& p : problems)
        if (p.find("Load_UISprite") == std::string::npos && p.find("Load_Font") == std::string::npos)
            Log::Warning(p);  // missing art was reported by its loader already
    return t;
}

// The template built along the way is thrown away; just the messages are wanted, including those
// about missing art that Load does not log.
std::vector<std::string> Template::Check(std::string_view path) {
    std::vector<std::string> problems;
    auto file = Resources::Locate(path, {".json"});
    if (!file) return {std::string(path) + ": missing"};
    auto text = Resources::ReadFile(*file);
    if (!text) return {std::string(path) + ": cannot be read"};
    Parse(*text, path, problems);
    return problems;
}

std::unique_ptr<SceneObject> Template::Instantiate() const {
    // Rectangles are placed by the first layout pass once the copy has its parent.
    std::unique_ptr<SceneObject> copy = root_->CloneWithComponents();
    // The hooks run while the copy has no parent, and the caller owns the result.
    copy->AwakeTree();
    return copy;
}

SceneObject* Template::Instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const {
    std::unique_ptr<SceneObject> copy = root_->CloneWithComponents();
    // Ownership moves into the scene tree, so the caller gets a plain pointer it must not delete.
    SceneObject* raw = parent ? parent->AddChild(std::move(copy)) : Scene::Current().AddRoot(std::move(copy));
    // Runs once the copy is in its place, so it can see the parent, yet before positions are
    // resolved and the hooks run. The test is needed because calling an empty std::function, the
    // default here, throws.
    if (prepare) prepare(*raw);
    // The pending positions depend on the parents' sizes, so this follows the attachment; it
    // precedes AwakeTree so that the hooks run after the rectangles are resolved.
    RectTransform::ResolvePending(*raw);
    raw->AwakeTree();
    return raw;
}

}  // namespace engine
