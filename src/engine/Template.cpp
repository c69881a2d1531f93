/*
 * Builds scene object trees from JSON text. Load locates and reads a resource, Parse turns its
 * text into a tree under a fresh root, and Fill walks the nested children recursively. Errors met
 * during the walk travel as exceptions and become one message in Parse, so a half-built tree is
 * released rather than returned.
 */
#include "engine/Template.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing key, a non-array or a wrong length gives the fallback, while an entry such as a string
// throws and makes Parse reject the whole template.
Vec3 ReadVec(const json& node, const char* key, Vec3 fallback) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

void Fill(SceneObject& obj, const json& node) {
    obj.SetName(node.value("name", std::string("GameObject")));
    obj.SetActive(node.value("active", true));
    obj.localPosition = ReadVec(node, "position", Vec3::Zero());
    obj.localEulerAngles = ReadVec(node, "rotation", Vec3::Zero());
    obj.localScale = ReadVec(node, "scale", Vec3::One());
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) Fill(*obj.AddChild(""), child);
}

}  // namespace

std::unique_ptr<Template> Template::Parse(std::string_view text, std::string& error) {
    try {
        json node = json::parse(text);
        if (!node.is_object()) {
            error = "a template must be a JSON object";
            return nullptr;
        }
        auto t = std::unique_ptr<Template>(new Template());
        t->root_ = std::make_unique<SceneObject>("");
        Fill(*t->root_, node);
        return t;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::unique_ptr<Template> Template::Load(std::string_view path) {
    auto file = Resources::Locate(path, {".json"});
    if (!file) return nullptr;
    auto text = Resources::ReadFile(*file);
    if (!text) return nullptr;
    std::string error;
    auto t = Parse(*text, error);
    // Only a parse failure is logged here; a resource that is not found just gives null.
    if (!t) Log::Error(std::string("Template ") + std::string(path) + " is invalid: " + error);
    return t;
}

}  // namespace engine
