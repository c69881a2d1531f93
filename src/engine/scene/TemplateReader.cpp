/*
 * Turns the fields of one JSON node into typed engine values for whoever builds objects from a
 * template. Each getter first asks Has, which also answers no when the node is not an object, and
 * a key that is absent gives the fallback without a report. A value of the wrong kind goes through
 * Problem into the caller's list, and reading carries on. Vector2, Vector3 and the array form of
 * Colour build on Floats, while SpriteRef and FontRef build on String and then check that the
 * named resource can be found.
 */
#include "engine/scene/TemplateReader.h"

#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/resources/Sprite.h"

namespace engine {

using nlohmann::json;

// Without a list the message is dropped, so a reader can be used where nobody collects problems.
// An empty where_ leaves out the prefix.
void TemplateReader::Problem(const std::string& what) const {
    if (problems_) problems_->push_back(where_.empty() ? what : where_ + ": " + what);
}

float TemplateReader::Float(const char* key, float fallback) {
    if (!Has(key)) return fallback;
    const json& v = node_.at(key);
    if (v.is_number()) return v.get<float>();
    Problem(std::string("\"") + key + "\" should be a number, not " + v.dump());
    return fallback;
}

int TemplateReader::Int(const char* key, int fallback) {
    if (!Has(key)) return fallback;
    const json& v = node_.at(key);
    // The JSON library stores 3.0 as a floating-point number, so it is reported here although its
    // value is whole.
    if (v.is_number_integer()) return v.get<int>();
    Problem(std::string("\"") + key + "\" should be a whole number, not " + v.dump());
    return fallback;
}

bool TemplateReader::Bool(const char* key, bool fallback) {
    if (!Has(key)) return fallback;
    const json& v = node_.at(key);
    if (v.is_boolean()) return v.get<bool>();
    Problem(std::string("\"") + key + "\" should be true or false, not " + v.dump());
    return fallback;
}

std::string TemplateReader::String(const char* key, const std::string& fallback) {
    if (!Has(key)) return fallback;
    const json& v = node_.at(key);
    if (v.is_string()) return v.get<std::string>();
    Problem(std::string("\"") + key + "\" should be a text, not " + v.dump());
    return fallback;
}

// All or nothing: one wrong element empties the whole result, so callers never see a shortened
// list. An empty result can mean an absent key, an empty list or a value already reported.
std::vector<float> TemplateReader::Floats(const char* key) {
    std::vector<float> out;
    if (!Has(key)) return out;
    const json& v = node_.at(key);
    if (v.is_array()) {
        for (const auto& x : v) {
            if (!x.is_number()) {
                Problem(std::string("\"") + key + "\" should hold numbers only, not " + v.dump());
                return {};
            }
            out.push_back(x.get<float>());
        }
        return out;
    }
    Problem(std::string("\"") + key + "\" should be a list of numbers, not " + v.dump());
    return out;
}

std::vector<std::string> TemplateReader::Strings(const char* key) {
    std::vector<std::string> out;
    if (!Has(key)) return out;
    const json& v = node_.at(key);
    if (v.is_array()) {
        for (const auto& x : v) {
            if (!x.is_string()) {
                Problem(std::string("\"") + key + "\" should hold texts only, not " + v.dump());
                return {};
            }
            out.push_back(x.get<std::string>());
        }
        return out;
    }
    Problem(std::string("\"") + key + "\" should be a list of texts, not " + v.dump());
    return out;
}

Vec2 TemplateReader::Vector2(const char* key, Vec2 fallback) {
    if (!Has(key)) return fallback;
    auto f = Floats(key);
    if (f.size() == 2) return {f[0], f[1]};
    // An empty result was reported by Floats or came from an empty list, so only a wrong count is
    // reported here.
    if (!f.empty()) Problem(std::string("\"") + key + "\" should hold 2 numbers");
    return fallback;
}

Vec3 TemplateReader::Vector3(const char* key, Vec3 fallback) {
    if (!Has(key)) return fallback;
    auto f = Floats(key);
    if (f.size() == 3) return {f[0], f[1], f[2]};
    // Two numbers are accepted and keep the fallback's depth: [4, 5] with a fallback z of 1 gives
    // (4, 5, 1).
    if (f.size() == 2) return {f[0], f[1], fallback.z};
    if (!f.empty()) Problem(std::string("\"") + key + "\" should hold 3 numbers");
    return fallback;
}

// Leaves out untouched when it returns false. Every character is checked first because strtol
// would accept a sign or stop early at a bad digit without telling.
bool ParseHexColor(const std::string& text, Color& out) {
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Reads the two digits at i as 0 to 255 and scales them to 0 to 1: "#FF8000" gives 1, about
    // 0.502 and 0, with alpha 1.
    auto byte = [&](std::size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.f; };
    out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.f};
    return true;
}

Color TemplateReader::Colour(const char* key, Color fallback) {
    if (!Has(key)) return fallback;
    const json& v = node_.at(key);
    Color c;
    if (v.is_string() && ParseHexColor(v.get<std::string>(), c)) return c;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        auto f = Floats(key);
        // The sizes differ when Floats refused an element; the fallback is then used. Numbers are
        // taken as written, without clamping.
        if (f.size() == v.size()) return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.f};
    }
    Problem(std::string("\"") + key + "\" should be a colour such as \"#RRGGBBAA\", not " + v.dump());
    return fallback;
}

std::shared_ptr<Sprite> TemplateReader::SpriteRef(const char* key, std::string* name) {
    std::string ref = String(key, "");
    // Set before any check, so the caller has the requested name on every failing path too.
    if (name) *name = ref;
    if (ref.empty()) return nullptr;
    std::size_t slash = ref.find('/');
    if (slash == std::string::npos) {
        Problem(fmt::format("sprite \"{}\" should be written as pack/name", ref));
        return nullptr;
    }
    // Split at the first slash only: "ui/icons/coin" asks for "icons/coin" in pack "ui".
    auto sprite = Sprites::Load(ref.substr(0, slash), ref.substr(slash + 1));
    if (!sprite) {
        std::string msg = Sprites::MissingMessage(ref.substr(0, slash), ref.substr(slash + 1));
        Log::Error(msg);
        Problem(msg);
    }
    return sprite;
}

// Returns the name even when the font is not found. The fallback is looked up as well, so an
// absent key can still lead to a report.
std::string TemplateReader::FontRef(const char* key, const std::string& fallback) {
    std::string font = String(key, fallback);
    if (!Fonts::Locate(font)) {
        std::string msg = Fonts::MissingMessage(font);
        Log::Error(msg);
        Problem(msg);
    }
    return font;
}

}  // namespace engine
