#pragma once
// Scene templates: a tree of named objects with their local transforms, described in a
// JSON resource ("Prefab/Coin" is assets/Prefab/Coin.json). Instantiating builds a fresh
// copy of the tree.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"

namespace engine {

class Template {
public:
    // Parses a template; returns nothing (and explains why in error) when the text is not
    // a valid template.
    static std::unique_ptr<Template> Parse(std::string_view json, std::string& error);
    // Loads the template resource at path, or nothing when it is missing or invalid.
    static std::unique_ptr<Template> Load(std::string_view path);

    const SceneObject& Root() const { return *root_; }
    std::unique_ptr<SceneObject> Instantiate() const { return root_->CloneTree(); }

private:
    std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
