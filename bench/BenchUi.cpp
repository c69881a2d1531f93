// The interface's costs: a full offscreen frame and building a window from its template.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UiComponents.h"

namespace {

// 300 sprites (20 by 15, three kinds of art) and 50 labels on a screen canvas.
engine::SceneObject* BuildBusyCanvas() {
    // Collects the children as JSON text, each followed by a comma. Doubled braces in the format
    // strings come out as single ones; the outer object further down is joined without fmt and so
    // has plain braces.
    std::string children;
    const char* art[] = {"Loading/tip_icon", "Loading/bar_frame", "Loading/logo_plate"};
    for (int i = 0; i < 300; ++i) {
        // Fills the grid row by row, 70 apart across and 80 apart down: sprite 17 is column 2 of
        // row 1, at x -490 + 140 = -350 and y 900 - 80 = 820.
        int col = i % 15, row = i / 15;
        children += fmt::format(R"({{"name": "s{}", "rect": {{"size": [64, 64], "pos": [{}, {}]}},
            "components": [{{"type": "Image", "sprite": "{}"}}]}},)",
                                i, -490 + col * 70, 900 - row * 80, art[i % 3]);
    }
    // Three labels to a row, the rows going up by 50: label 7 is column 1 of row 2, at x 0 and y
    // -600. The number in the text makes each label different from the others.
    for (int i = 0; i < 50; ++i) {
        children += fmt::format(R"({{"name": "t{}", "rect": {{"size": [300, 50], "pos": [{}, {}]}},
            "components": [{{"type": "Text", "text": "Label {} 12.5K", "fontSize": 32}}]}},)",
                                i, -360 + (i % 3) * 360, -700 + (i / 3) * 50, i);
    }
    // Drops the comma after the last child, which JSON does not allow before the closing bracket.
    children.pop_back();
    std::vector<std::string> problems;
    auto t = engine::Template::Parse(R"({"name": "UI", "position": [0, 0, 100],
        "scale": [0.005208333, 0.005208333, 0.005208333], "rect": {"size": [1080, 1920]},
        "components": [{"type": "Canvas"}], "children": [)" + children + "]}",
                                     "bench", problems);
    return t->Instantiate(nullptr);
}

void BM_OffscreenFrame300Sprites50Labels(benchmark::State& state) {
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
    // The renderer draws the whole current scene, so anything left from an earlier benchmark would
    // be drawn and counted too.
    engine::Scene::Current().Clear();
    engine::SceneObject* ui = BuildBusyCanvas();
    std::string error;
    auto device = engine::MakeOffscreenDevice(1080, 1920, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SceneRenderer renderer(*device);
    renderer.Render(engine::Scene::Current());  // art and text rasterised once
    float shift = 0;
    for (auto _ : state) {
        // Everything moves a little, as it would while the player scrolls.
        shift = shift > 20 ? 0 : shift + 1;
        // Child 0 is sprite s0, whose place in the grid is x -490. The shift climbs to 21 before
        // it returns to 0, so the sprite moves between -490 and -469.
        ui->Child(0)->localPosition.x = -490 + shift;
        renderer.Render(engine::Scene::Current());
    }
    state.counters["items"] = renderer.LastStats().items;
    state.counters["cacheMB"] = static_cast<double>(renderer.LastStats().cachedBytes) / (1 << 20);
    engine::Scene::Current().Clear();
}
BENCHMARK(BM_OffscreenFrame300Sprites50Labels)->Unit(benchmark::kMillisecond);

void BM_InstantiateLoadingWindow(benchmark::State& state) {
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
    RegisterUiComponents();
    engine::Scene::Current().Clear();
    // Loaded once, outside the loop, so the time is that of building the objects;
    // BM_ParseLoadingWindowTemplate times the loading.
    auto t = engine::Template::Load("ui/Win_LoadingWindow");
    if (!t) {
        state.SkipWithError("no loading window template");
        return;
    }
    engine::SceneObject* canvas = engine::Scene::Current().CreateRoot("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    for (auto _ : state) {
        engine::SceneObject* w = t->Instantiate(canvas);
        benchmark::DoNotOptimize(w);
        // Taking the window down is kept off the clock. It is detached before it is destroyed, so
        // the canvas is childless again when the next window is built and the iterations stay
        // alike.
        state.PauseTiming();
        w->SetParent(nullptr);
        engine::Scene::Current().Destroy(w);
        engine::Scene::Current().Tick();
        state.ResumeTiming();
    }
    engine::Scene::Current().Clear();
}
BENCHMARK(BM_InstantiateLoadingWindow)->Unit(benchmark::kMicrosecond);

void BM_ParseLoadingWindowTemplate(benchmark::State& state) {
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
    RegisterUiComponents();
    // Loads the template by name in every iteration and drops the result, building no objects from
    // it.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Load("ui/Win_LoadingWindow"));
}
BENCHMARK(BM_ParseLoadingWindowTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
