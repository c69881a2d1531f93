#pragma once
// The component kinds a template may name ("Image", "Button", "WindowInfo",
// "LoadingWindow" …). Each kind has a factory that builds the component from its
// template entry. The engine registers its own controls on first use; the game
// registers its components (windows, views) before it loads templates that use them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/TemplateReader.h"

namespace engine {

using ComponentFactory = std::function<std::unique_ptr<Component>(TemplateReader&)>;

class ComponentRegistry {
public:
    // Registering a kind again replaces its factory.
    static void Register(const std::string& kind, ComponentFactory factory);
    static const ComponentFactory* Find(std::string_view kind);
    static std::vector<std::string> Kinds();

    // Registers a component class that needs no settings under its kind name.
    template <class T>
    static void RegisterPlain(const std::string& kind) {
        Register(kind, [](TemplateReader&) { return std::make_unique<T>(); });
    }
};

// The engine's own kinds: controls, canvases, camera, sprites, animators, particles.
void RegisterEngineComponents();

}  // namespace engine
