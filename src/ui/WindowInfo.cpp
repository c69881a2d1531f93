/*
 * Turns a window template's settings into a WindowInfo component, with a default for each value
 * the template leaves out.
 */
#include "ui/WindowInfo.h"

namespace {

// Shared by the open and close animation settings. At namespace scope the list's backing array
// lives as long as the program, so both reads can use it.
constexpr std::initializer_list<std::pair<const char*, OpenAnimType>> kAnims = {
    {"None", OpenAnimType::None},   {"Position", OpenAnimType::Position},
    {"Scale", OpenAnimType::Scale}, {"Alpha", OpenAnimType::Alpha},
    {"ScaleAndAlpha", OpenAnimType::ScaleAndAlpha}, {"Custom", OpenAnimType::Custom},
};

}  // namespace

std::unique_ptr<engine::Component> WindowInfo::FromTemplate(engine::TemplateReader& r) {
    auto w = std::make_unique<WindowInfo>();
    // These defaults repeat the member initialisers in the header; change both together. With none
    // set, a window lands in the Normal layer, unanimated and ungrouped.
    w->windowType = r.Enum("windowType", WindowType::Normal,
                           {{"Normal", WindowType::Normal},
                            {"Modal", WindowType::Modal},
                            {"Tips", WindowType::Tips},
                            {"System", WindowType::System}});
    w->openAnimType = r.Enum("openAnimType", OpenAnimType::None, kAnims);
    w->closeAnimType = r.Enum("closeAnimType", OpenAnimType::None, kAnims);
    w->animTime = r.Float("animTime", 0.3f);
    w->closeOnEmpty = r.Bool("closeOnEmpty", false);
    w->mask = r.Bool("mask", false);
    w->defaultPos = r.Vector3("defaultPos", {});
    w->openPos = r.Vector3("openPos", {});
    w->group = r.Int("group", 0);
    return w;
}
