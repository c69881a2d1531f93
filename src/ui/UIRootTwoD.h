#pragma once
// The interface root: a screen-space canvas holding the four layers windows are placed
// in, drawn in this order: normal, modal, tips, system. All four share the root's
// coordinate space. The first scene holds it (from "ui/Prefab/UIRoot"); a second one
// removes itself. It also turns the back key into closing the topmost closable window
// (with none, a back that would leave the game asks for a second one first), and the mute
// key into the sound switch.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateReader.h"
#include "ui/WindowEnums.h"

class UIRootTwoD : public engine::Component {
public:
    static inline UIRootTwoD* Instance = nullptr;
    static constexpr const char* BACK_AGAIN_TEXT = "Press back again to leave";
    static constexpr double BACK_AGAIN_SECONDS = 2;

    engine::SceneObject* normalCanvas = nullptr;
    engine::SceneObject* modalCanvas = nullptr;
    engine::SceneObject* tipCanvas = nullptr;
    engine::SceneObject* systemCanvas = nullptr;
    // Child paths of the four layers, from the template.
    std::string normalPath = "NormalCanvas", modalPath = "ModalCanvas", tipPath = "TipCanvas",
                systemPath = "SystemCanvas";

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Moves a window under the layer of its type, keeping its local values.
    void SortWindow(engine::SceneObject* winTransform, WindowType winType);
    engine::SceneObject* LayerOf(WindowType type) const;

    // The scene's interface root, made from its template when the scene has none yet.
    static UIRootTwoD& Ensure();
    static std::unique_ptr<engine::Component> FromTemplate(engine::TemplateReader& reader);

private:
    void HoldOnMainScreen();
};
