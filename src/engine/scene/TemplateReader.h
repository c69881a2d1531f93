#pragma once
// Reading one entry of a template (an object or one of its components). Every value has
// a default; a value of the wrong kind is reported as a problem ("where: what") and the
// default is used, so a damaged template still builds something visible.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"

namespace engine {

struct Sprite;

class TemplateReader {
public:
    TemplateReader(const nlohmann::json& node, std::string where, std::vector<std::string>* problems)
        : node_(node), where_(std::move(where)), problems_(problems) {}

    const nlohmann::json& Node() const { return node_; }
    const std::string& Where() const { return where_; }
    bool Has(const char* key) const { return node_.is_object() && node_.contains(key); }

    float Float(const char* key, float fallback);
    int Int(const char* key, int fallback);
    bool Bool(const char* key, bool fallback);
    std::string String(const char* key, const std::string& fallback);
    Vec2 Vector2(const char* key, Vec2 fallback);
    Vec3 Vector3(const char* key, Vec3 fallback);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with values from 0 to 1.
    Color Colour(const char* key, Color fallback);
    std::vector<float> Floats(const char* key);
    std::vector<std::string> Strings(const char* key);
    // A sprite named "pack/name" (assets/Atlas/{pack}/{name}.svg). A missing one is
    // reported with the sprite loader's message; the result is then empty and `name`
    // still holds what was asked for, so the image can show that something is missing.
    std::shared_ptr<Sprite> SpriteRef(const char* key, std::string* name = nullptr);
    // A font by file name without extension ("DejaVuSans-Bold"); a missing one is reported.
    std::string FontRef(const char* key, const std::string& fallback);

    // An enumeration written as a member name or as its number.
    template <class E>
    E Enum(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> names) {
        if (!Has(key)) return fallback;
        const auto& v = node_.at(key);
        if (v.is_string()) {
            for (auto& [n, e] : names)
                if (v.get<std::string>() == n) return e;
        } else if (v.is_number_integer()) {
            for (auto& [n, e] : names)
                if (static_cast<int>(e) == v.get<int>()) return e;
        }
        Problem(std::string("\"") + key + "\" has no member " + v.dump());
        return fallback;
    }

    void Problem(const std::string& what) const;

private:
    const nlohmann::json& node_;
    std::string where_;
    std::vector<std::string>* problems_;
};

// Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional).
bool ParseHexColor(const std::string& hex, Color& out);

}  // namespace engine
