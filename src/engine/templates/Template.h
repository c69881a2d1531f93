#pragma once
// Templates: a tree of named objects with their transforms, layout rectangles and
// components, described in a JSON resource ("Prefab/Coin" is assets/Prefab/Coin.json,
// "ui/Win_ShopWindow" is assets/ui/Win_ShopWindow.json). Instantiating builds a fresh
// copy of the tree; the components' creation hooks run once the whole copy exists.
//
// An object entry (every key may be left out):
//   "name": "btnClose", "active": true, "layer": 5,
//   "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//   "rect": { "anchor": "stretch" | "center" | "top" | "bottom" | "left" | "right" |
//             "topLeft" | "topRight" | "bottomLeft" | "bottomRight" |
//             "topStretch" | "bottomStretch" | "leftStretch" | "rightStretch",
//             "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//             "size": [w, h] (size beyond the anchors' spread), "pos": [x, y] (anchored) },
//   "components": [ { "type": "Image", ...settings of that kind... } ],
//   "children": [ ...object entries... ]
// A template's root keeps the position it is given; "pos" of a root is its local x and y.
// Unknown component kinds and bad values are problems: the object is still built,
// without that component or with the default value.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Template {
public:
    // The deepest nesting of JSON a template may have (objects, lists and values alike);
    // deeper files are refused, as no scene needs more and walking them could exhaust
    // the stack.
    static constexpr std::size_t MAX_DEPTH = 200;

    // Parses a template; returns nothing (and explains why in error) when the text is not
    // a valid template.
    static std::unique_ptr<Template> Parse(std::string_view json, std::string& error);
    // Parses a template named `name` (for messages), collecting every problem; returns
    // nothing when the text is no JSON object. Parse errors carry the line and column.
    static std::unique_ptr<Template> Parse(std::string_view json, std::string_view name,
                                           std::vector<std::string>& problems);
    // Loads the template resource at path, or nothing when it is missing or invalid.
    // Problems of a usable template are logged as warnings.
    static std::unique_ptr<Template> Load(std::string_view path);
    // Every problem of the template file at path ("missing" when there is none).
    static std::vector<std::string> Check(std::string_view path);

    const SceneObject& Root() const { return *root_; }
    const std::vector<std::string>& Problems() const { return problems_; }

    // A detached copy whose creation hooks have run.
    std::unique_ptr<SceneObject> Instantiate() const;
    // A copy placed under parent (a scene root when nullptr); `prepare` may rename or hide
    // it before the creation hooks run.
    SceneObject* Instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& prepare = {}) const;

private:
    std::unique_ptr<SceneObject> root_;
    std::vector<std::string> problems_;
};

}  // namespace engine
