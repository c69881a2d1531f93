/*
 * Gathers template paths from three folders, runs the template check on each, then compares the
 * window catalogue with the templates under ui and finally looks for a size in every SVG under
 * Atlas. The steps append text lines to one shared vector, so a reported problem does not end the
 * run and an empty result means nothing was found. Component classes are registered first because
 * the window step looks them up by name.
 */
#include "app/TemplateCheck.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "scene/SceneComponents.h"
#include "ui/UiComponents.h"
#include "ui/WindowCatalogue.h"

namespace fs = std::filesystem;

namespace {

// Resource paths (no extension) of the JSON files below a folder of the assets.
std::vector<std::string> JsonResources(const std::string& folder, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = engine::Resources::Root() / folder;
    // A missing folder yields an empty list, which adds no problem of its own.
    if (!fs::is_directory(dir, ec)) return out;
    auto add = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file() || e.path().extension() != ".json") return;
        // Root/ui/Prefab/Row.json becomes ui/Prefab/Row: cut at the assets root, without
        // extension, and with forward slashes on every platform.
        fs::path rel = fs::relative(e.path(), engine::Resources::Root(), ec);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) add(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir, ec)) add(e);
    }
    // Directory iterators promise no order; sorting keeps the report the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// A window the game opens must have its template, and the template's root must carry the
// window's own class.
void CheckWindow(const std::string& name, std::vector<std::string>& problems) {
    const std::string path = "ui/Win_" + name;
    // No return here: a window may lack both its class and its template, and then both lines are
    // reported.
    if (!engine::ComponentRegistry::Find(name))
        problems.push_back(fmt::format("{}: the game opens {}, but no window class of that name exists", path, name));
    auto text = engine::Resources::ReadFile(engine::Resources::Root() / (path + ".json"));
    if (!text) {
        problems.push_back(fmt::format("{}: the game opens {}, but it has no template", path, name));
        return;
    }
    // With exceptions off, broken JSON gives a discarded value instead of throwing.
    nlohmann::json t = nlohmann::json::parse(*text, nullptr, false);
    if (t.is_discarded()) return;  // the template check reports it
    // A root that is not an object, or has no components key, leaves the pointer null and so
    // counts as not carrying the class.
    const nlohmann::json* components = t.is_object() && t.contains("components") ? &t["components"] : nullptr;
    bool carries = false;
    if (components && components->is_array())
        for (const auto& c : *components)
            // (a "type" of another kind is the template check's to name, not a reason to stop)
            if (c.is_object() && c.contains("type") && c["type"].is_string() && c["type"].get<std::string>() == name)
                carries = true;
    if (!carries) problems.push_back(fmt::format("{}: the template's root carries no {} component", path, name));
}

}  // namespace

std::vector<std::string> CheckTemplates() {
    RegisterUiComponents();
    RegisterSceneComponents();
    std::vector<std::string> problems;
    // Not recursive, because ui/Prefab is listed on the next line and its templates would be
    // checked twice.
    std::vector<std::string> paths = JsonResources("ui", false);
    for (const auto& p : JsonResources("ui/Prefab", false)) paths.push_back(p);
    for (const auto& p : JsonResources("Prefab", true)) paths.push_back(p);
    for (const auto& path : paths)
        for (auto& p : engine::Template::Check(path)) problems.push_back(std::move(p));
    // A folder of tables alone is checked as tables; with windows, every one must be there.
    std::error_code exists;
    if (fs::is_directory(engine::Resources::Root() / "ui", exists))
        for (const std::string& name : WindowCatalogue()) CheckWindow(name, problems);

    std::error_code ec;
    fs::path atlas = engine::Resources::Root() / "Atlas";
    if (fs::is_directory(atlas, ec)) {
        std::vector<fs::path> svgs;
        for (const auto& e : fs::recursive_directory_iterator(atlas, ec))
            if (e.is_regular_file() && e.path().extension() == ".svg") svgs.push_back(e.path());
        std::sort(svgs.begin(), svgs.end());
        for (const auto& file : svgs) {
            auto text = engine::Resources::ReadFile(file);
            if (!text || !engine::Sprites::SvgSize(*text))
                problems.push_back(fmt::format("{}: the SVG declares no width and height (nor a viewBox)",
                                               fs::relative(file, engine::Resources::Root(), ec).generic_string()));
        }
    }
    return problems;
}
