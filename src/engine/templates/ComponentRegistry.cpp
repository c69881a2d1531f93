/*
 * Turns a component entry of a template into a component object. A caller asks Find for the
 * factory of a kind and calls it with a TemplateReader over the entry; the factory makes the
 * component and fills its fields key by key, mostly with a fallback, so a sparse entry still gives
 * a complete component. All factories sit in one map that Register writes to, whether the engine
 * or the game calls it. The engine's kinds enter the map at the first Find or Kinds, so a game
 * factory meant to replace one of them has to be registered after that first lookup.
 */
#include "engine/templates/ComponentRegistry.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    // Built on the first call, so a Register that runs from another file's static initialiser
    // still finds a working map. std::less<> lets Find search by string_view without making a
    // std::string first.
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

void EnsureEngineKinds() {
    static bool done = false;
    if (done) return;
    // Later calls return at once, so a factory put over an engine kind after the first lookup is
    // not overwritten by the next one.
    done = true;
    RegisterEngineComponents();
}

// Shared by the alignment of Text and the childAlignment of GridLayoutGroup, so both accept the
// same names.
constexpr std::initializer_list<std::pair<const char*, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

// Uses the graphic's present values as fallbacks, so a key that is left out changes nothing.
// Callers run it straight after construction and before their own keys, which lets MakeText read
// raycastTarget again with a different default.
void ReadGraphic(Graphic& g, TemplateReader& r) {
    g.color = r.Colour("color", g.color);
    g.raycastTarget = r.Bool("raycastTarget", g.raycastTarget);
    g.yieldsToControls = r.Bool("yieldsToControls", g.yieldsToControls);
}

std::unique_ptr<Component> MakeImage(TemplateReader& r) {
    auto c = std::make_unique<Image>();
    ReadGraphic(*c, r);
    std::string requested;
    // SpriteRef is given the address of requested and SetSprite then receives both, so the calls
    // stay separate statements in this order. Nested into one call, requested could be read before
    // SpriteRef had run, as C++ does not fix the order in which arguments are evaluated.
    auto sprite = r.SpriteRef("sprite", &requested);
    c->SetSprite(sprite, requested);
    c->type = r.Enum("imageType", ImageType::Simple,
                     {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    // The fill settings are read for Simple and Sliced images too. Left out, they come to
    // Horizontal, origin 0, amount 1 and clockwise.
    c->fillMethod = r.Enum("fillMethod", FillMethod::Horizontal,
                           {{"Horizontal", FillMethod::Horizontal},
                            {"Vertical", FillMethod::Vertical},
                            {"Radial360", FillMethod::Radial360}});
    c->fillOrigin = r.Int("fillOrigin", 0);
    c->fillAmount = r.Float("fillAmount", 1);
    c->fillClockwise = r.Bool("fillClockwise", true);
    c->preserveAspect = r.Bool("preserveAspect", false);
    c->coverOutput = r.Bool("coverOutput", false);
    auto border = r.Floats("border");
    // Four numbers are copied in file order. Any other non-zero count, such as the three in [8, 8,
    // 8], is reported and the component keeps the border it was built with; an empty result is
    // passed over silently.
    if (border.size() == 4)
        for (int i = 0; i < 4; ++i) c->border[i] = border[static_cast<std::size_t>(i)];
    else if (!border.empty())
        r.Problem("\"border\" holds left, bottom, right and top");
    return c;
}

std::unique_ptr<Component> MakeText(TemplateReader& r) {
    auto c = std::make_unique<Text>();
    ReadGraphic(*c, r);
    // Overrides what ReadGraphic stored: without the key the value becomes false whatever the
    // component started with, while an explicit true is read again and kept. This line must
    // therefore stay after ReadGraphic.
    c->raycastTarget = r.Bool("raycastTarget", false);  // labels rarely take taps
    c->text = r.String("text", "");
    c->font = r.FontRef("font", Fonts::DEFAULT_FONT);
    c->fontSize = r.Float("fontSize", 40);
    c->alignment = r.Enum("alignment", TextAnchor::MiddleCenter, kAnchors);
    c->wrap = r.Bool("wrap", true);
    c->shrinkToFit = r.Bool("shrinkToFit", true);
    // Naming a shadowColor is enough to switch the shadow on, even beside "shadow": false, because
    // the second test is then skipped. "shadow": true alone gives a shadow in the component's own
    // colour.
    c->shadow = r.Has("shadowColor") || r.Bool("shadow", false);
    c->shadowColor = r.Colour("shadowColor", c->shadowColor);
    c->shadowOffset = r.Vector2("shadowOffset", c->shadowOffset);
    return c;
}

std::unique_ptr<Component> MakeButton(TemplateReader& r) {
    auto c = std::make_unique<Button>();
    c->interactable = r.Bool("interactable", true);
    c->pressedColor = r.Colour("pressedColor", c->pressedColor);
    c->disabledColor = r.Colour("disabledColor", c->disabledColor);
    // Kept as text and not looked up here: Template.cpp reads an object's components before it
    // adds the children, so there is no child to find yet. The content and viewport of a
    // ScrollRect are stored as text in the same way.
    c->targetGraphic = r.String("targetGraphic", "");
    return c;
}

std::unique_ptr<Component> MakeCanvas(TemplateReader& r) {
    auto c = std::make_unique<Canvas>();
    c->renderMode = r.Enum("renderMode", RenderMode::ScreenSpace,
                           {{"ScreenSpace", RenderMode::ScreenSpace}, {"WorldSpace", RenderMode::WorldSpace}});
    c->sortingOrder = r.Int("sortingOrder", 0);
    c->overrideSorting = r.Bool("overrideSorting", false);
    return c;
}

std::unique_ptr<Component> MakeCanvasGroup(TemplateReader& r) {
    auto c = std::make_unique<CanvasGroup>();
    c->alpha = r.Float("alpha", 1);
    c->interactable = r.Bool("interactable", true);
    c->blocksRaycasts = r.Bool("blocksRaycasts", true);
    return c;
}

std::unique_ptr<Component> MakeMask(TemplateReader& r) {
    auto c = std::make_unique<Mask>();
    c->showMaskGraphic = r.Bool("showMaskGraphic", true);
    return c;
}

std::unique_ptr<Component> MakeScroll(TemplateReader& r) {
    auto c = std::make_unique<ScrollRect>();
    c->content = r.String("content", c->content);
    c->viewport = r.String("viewport", "");
    c->horizontal = r.Bool("horizontal", false);
    c->vertical = r.Bool("vertical", true);
    c->movementType = r.Enum("movementType", ScrollRect::Movement::Elastic,
                             {{"Unrestricted", ScrollRect::Movement::Unrestricted},
                              {"Elastic", ScrollRect::Movement::Elastic},
                              {"Clamped", ScrollRect::Movement::Clamped}});
    c->elasticity = r.Float("elasticity", c->elasticity);
    c->inertia = r.Bool("inertia", true);
    c->decelerationRate = r.Float("decelerationRate", c->decelerationRate);
    c->scrollSensitivity = r.Float("scrollSensitivity", c->scrollSensitivity);
    return c;
}

std::unique_ptr<Component> MakeGrid(TemplateReader& r) {
    auto c = std::make_unique<GridLayoutGroup>();
    c->cellSize = r.Vector2("cellSize", c->cellSize);
    c->spacing = r.Vector2("spacing", c->spacing);
    auto pad = r.Floats("padding");  // left, right, top, bottom
    // The order differs from an Image's border. In [1, 2, 3, 4] the 2 is the right padding here,
    // but the bottom edge in a border.
    if (pad.size() == 4) {
        c->paddingLeft = pad[0];
        c->paddingRight = pad[1];
        c->paddingTop = pad[2];
        c->paddingBottom = pad[3];
    } else if (!pad.empty()) {
        r.Problem("\"padding\" holds left, right, top and bottom");
    }
    c->constraint = r.Enum("constraint", GridLayoutGroup::Constraint::Flexible,
                           {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                            {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                            {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    c->constraintCount = r.Int("constraintCount", c->constraintCount);
    c->childAlignment = r.Enum("childAlignment", TextAnchor::UpperLeft, kAnchors);
    return c;
}

std::unique_ptr<Component> MakeList(TemplateReader& r) {
    auto c = std::make_unique<RecyclingList>();
    c->item = r.String("item", c->item);
    c->itemHeight = r.Float("itemHeight", 0);
    c->spacing = r.Float("spacing", 0);
    c->paddingTop = r.Float("paddingTop", 0);
    c->paddingBottom = r.Float("paddingBottom", 0);
    return c;
}

std::unique_ptr<Component> MakeAnimator(TemplateReader& r) {
    auto c = std::make_unique<Animator>();
    // The controller is read from the same reader, so its keys stand directly in the component's
    // entry beside "type".
    c->controller = AnimatorController::Read(r);
    return c;
}

std::unique_ptr<Component> MakeParticles(TemplateReader& r) {
    auto c = std::make_unique<ParticleEffect>();
    std::string requested;
    auto sprite = r.SpriteRef("sprite", &requested);
    c->SetSprite(sprite, requested);
    c->playOnAwake = r.Bool("playOnAwake", false);
    c->loop = r.Bool("loop", false);
    c->duration = r.Float("duration", c->duration);
    c->rate = r.Float("rate", 0);
    // Has comes first so that the key is there before the node is indexed. A value that is not a
    // list leaves bursts as they were, and the rest of the entry is still read.
    if (r.Has("bursts") && r.Node()["bursts"].is_array()) {
        for (const auto& b : r.Node()["bursts"]) {
            // A burst is an object of its own and needs its own reader, with a label that extends
            // the component's. {"time": 0.5} gives a burst of 10 at 0.5, and an empty object gives
            // 10 at 0.
            TemplateReader br(b, r.Where() + " burst", nullptr);
            c->bursts.push_back({br.Float("time", 0), br.Int("count", 10)});
        }
    }
    c->lifetime = r.Vector2("lifetime", c->lifetime);
    c->speed = r.Vector2("speed", c->speed);
    c->size = r.Vector2("size", c->size);
    c->direction = r.Float("direction", c->direction);
    c->spread = r.Float("spread", c->spread);
    c->gravity = r.Vector2("gravity", c->gravity);
    c->endScale = r.Float("endScale", c->endScale);
    c->fadeOut = r.Bool("fadeOut", true);
    c->color = r.Colour("color", c->color);
    c->maxParticles = r.Int("maxParticles", c->maxParticles);
    return c;
}

std::unique_ptr<Component> MakeCamera(TemplateReader& r) {
    auto c = std::make_unique<Camera>();
    c->enabled = r.Bool("enabled", true);
    c->isMain = r.Bool("main", false);
    c->orthographic = r.Bool("orthographic", false);
    c->fieldOfView = r.Float("fieldOfView", c->fieldOfView);
    c->orthographicSize = r.Float("orthographicSize", c->orthographicSize);
    c->nearClipPlane = r.Float("near", c->nearClipPlane);
    c->farClipPlane = r.Float("far", c->farClipPlane);
    c->depth = r.Float("depth", 0);
    c->clearColor = r.Bool("clear", true);
    c->backgroundColor = r.Colour("backgroundColor", c->backgroundColor);
    // Without the key the camera keeps its own mask. The value is read as a signed number and its
    // bits are reused: 5 selects bits 0 and 2, and -1, also the fallback, converts to an unsigned
    // with all bits set.
    if (r.Has("cullingMask")) c->cullingMask = static_cast<unsigned>(r.Int("cullingMask", -1));
    return c;
}

std::unique_ptr<Component> MakeSpriteRenderer(TemplateReader& r) {
    auto c = std::make_unique<SpriteRenderer>();
    std::string requested;
    auto sprite = r.SpriteRef("sprite", &requested);
    c->SetSprite(sprite, requested);
    c->color = r.Colour("color", c->color);
    c->size = r.Vector2("size", c->size);
    c->pivot = r.Vector2("pivot", c->pivot);
    c->billboard = r.Bool("billboard", true);
    c->flipX = r.Bool("flipX", false);
    c->sortingOrder = r.Int("sortingOrder", 0);
    return c;
}

}  // namespace

// Goes straight to the map without registering the engine's kinds first, because
// RegisterEngineComponents itself comes through here.
void ComponentRegistry::Register(const std::string& kind, ComponentFactory factory) {
    Factories()[kind] = std::move(factory);
}

// Returns null for an unknown kind. The pointer leads into a map node, which stays in place while
// other kinds are added; registering the same kind again changes the factory behind it, so a
// caller that needs the present one for longer should copy it, as Template.cpp does.
const ComponentFactory* ComponentRegistry::Find(std::string_view kind) {
    EnsureEngineKinds();
    auto& f = Factories();
    auto it = f.find(kind);
    return it == f.end() ? nullptr : &it->second;
}

// The names come out in the map's sorted order, not in order of registration, and are copies the
// caller may keep.
std::vector<std::string> ComponentRegistry::Kinds() {
    EnsureEngineKinds();
    std::vector<std::string> out;
    for (auto& [k, f] : Factories()) out.push_back(k);
    return out;
}

// The strings are the values a template writes under "type", so changing one breaks the files that
// use it. Calling this directly after the first lookup would put the engine's factories back over
// replacements made by the game.
void RegisterEngineComponents() {
    ComponentRegistry::Register("Image", MakeImage);
    ComponentRegistry::Register("Text", MakeText);
    ComponentRegistry::Register("Button", MakeButton);
    ComponentRegistry::Register("Canvas", MakeCanvas);
    ComponentRegistry::Register("CanvasGroup", MakeCanvasGroup);
    ComponentRegistry::Register("Mask", MakeMask);
    ComponentRegistry::Register("ScrollRect", MakeScroll);
    ComponentRegistry::Register("GridLayoutGroup", MakeGrid);
    ComponentRegistry::Register("RecyclingList", MakeList);
    ComponentRegistry::Register("Animator", MakeAnimator);
    ComponentRegistry::Register("ParticleEffect", MakeParticles);
    ComponentRegistry::Register("Camera", MakeCamera);
    ComponentRegistry::Register("SpriteRenderer", MakeSpriteRenderer);
}

}  // namespace engine
