// Drawing through the offscreen renderer: layers, masks, fills, art, placeholders, text,
// the letterbox and the 3D scene's sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Fixtures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;

bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

class RenderTest : public GameTest {
protected:
    void Make(int w, int h) {
        std::string error;
        device = engine::MakeOffscreenDevice(w, h, error);
        ASSERT_TRUE(device) << error;
        engine::SceneRenderer::SetBackdrop(nullptr);
        renderer = std::make_unique<engine::SceneRenderer>(*device);
    }
    engine::SceneObject* Canvas(const std::string& children, int order = 0, std::size_t expectedProblems = 0) {
        std::vector<std::string> problems;
        auto t = engine::Template::Parse(R"({"name": "UI", "position": [0, 0, 100],
            "scale": [0.005208333, 0.005208333, 0.005208333], "rect": {"size": [1080, 1920]},
            "components": [{"type": "Canvas", "sortingOrder": )" + std::to_string(order) + R"(}], "children": [)" +
                                             children + "]}",
                                         "ui", problems);
        EXPECT_EQ(problems.size(), expectedProblems);
        return t->Instantiate(nullptr);
    }
    // A pixel of the 1080 x 1920 view at interface coordinates from the centre.
    Color At(float x, float y) {
        return device->PixelAt(static_cast<int>(540 + x), static_cast<int>(960 - y));
    }
    // The quad drawn over a grey ground in three frames running, sampled every step pixels
    // of a side x side device: each later frame shows what the first showed.
    void ExpectStillQuadAlike(const engine::Texture* tex, const engine::DeviceVertex (&quad)[6], Color tint, int side,
                              int step) {
        std::vector<Color> frames[3];
        for (auto& pixels : frames) {
            device->BeginFrame({0.5f, 0.5f, 0.5f, 1});
            device->DrawTriangles(tex, quad, 6, tint);
            device->EndFrame();
            for (int y = 0; y < side; y += step)
                for (int x = 0; x < side; x += step) pixels.push_back(device->PixelAt(x, y));
        }
        for (std::size_t i = 0; i < frames[0].size(); ++i) {
            EXPECT_TRUE(Near(frames[1][i], frames[0][i], 0.02f)) << i;
            EXPECT_TRUE(Near(frames[2][i], frames[0][i], 0.02f)) << i;
        }
    }
    ~RenderTest() override { engine::SceneRenderer::SetBackdrop(nullptr); }
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

TEST_F(RenderTest, LayersMasksAndFillsDecideWhatShows) {
    Make(1080, 1920);
    Canvas(R"({"name": "Top", "rect": {"size": [200, 200]}, "components": [{"type": "Image", "color": "#0000FFFF"}]})", 5);
    Canvas(R"({"name": "Bottom", "rect": {"size": [400, 400]}, "components": [{"type": "Image", "color": "#FF0000FF"}]},
              {"name": "View", "rect": {"size": [100, 100], "pos": [0, 500]}, "components": [{"type": "Mask"}, {"type": "Image", "color": "#000000FF"}],
               "children": [{"name": "Big", "rect": {"size": [600, 600]}, "components": [{"type": "Image", "color": "#00FF00FF"}]}]},
              {"name": "Bar", "rect": {"size": [400, 40], "pos": [0, -500]},
               "components": [{"type": "Image", "color": "#FFFF00FF", "imageType": "Filled", "fillAmount": 0.5}]})",
           0);
    renderer->Render(engine::Scene::Current());
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 1, 1}));      // the later canvas's sorting order puts it on top
    EXPECT_TRUE(Near(At(150, 0), {1, 0, 0, 1}));    // the lower one shows beside it
    EXPECT_TRUE(Near(At(0, 500), {0, 1, 0, 1}));    // inside the mask
    EXPECT_FALSE(Near(At(200, 500), {0, 1, 0, 1}));  // outside it, clipped
    EXPECT_TRUE(Near(At(-150, -500), {1, 1, 0, 1}));  // the filled half
    EXPECT_FALSE(Near(At(150, -500), {1, 1, 0, 1}));
}

TEST_F(RenderTest, ArtTextAndPlaceholdersAreDrawnAndAWideOutputIsLetterboxed) {
    Make(1600, 1920);  // wider than the portrait view: bars at the sides
    Canvas(R"({"name": "Art", "rect": {"size": [300, 300], "pos": [0, 400]}, "components": [{"type": "Image", "sprite": "Loading/tip_icon", "preserveAspect": true}]},
              {"name": "Gone", "rect": {"size": [300, 300], "pos": [0, -400]}, "components": [{"type": "Image", "sprite": "Loading/gone"}]},
              {"name": "Label", "rect": {"size": [600, 200]}, "components": [{"type": "Text", "text": "MMMM", "fontSize": 150, "color": "#FFFFFFFF"}]})",
           0, 1);
    renderer->Render(engine::Scene::Current());
    const int left = (1600 - 1080) / 2;
    auto view = [&](float x, float y) { return device->PixelAt(left + static_cast<int>(540 + x), static_cast<int>(960 - y)); };
    EXPECT_TRUE(Near(device->PixelAt(10, 960), {0.02f, 0.02f, 0.03f, 1}));  // the bar
    EXPECT_TRUE(Near(view(0, 420), {1.f, 0.92f, 0.23f, 1}, 0.1f));        // the bulb's yellow
    Color missing = view(0, -400);
    EXPECT_GT(missing.r, 0.4f);  // the placeholder's pink over the black background
    EXPECT_GT(missing.b, 0.3f);
    EXPECT_LT(missing.g, missing.r);
    int lit = 0;
    for (int x = -280; x < 280; x += 4) lit += view(static_cast<float>(x), 0).r > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 20);  // the letters are there
    EXPECT_GT(renderer->LastStats().rasterised, 0);
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 0);  // a still frame reuses its textures

    engine::TextStyle style;
    style.fontFile = engine::Fonts::Locate("DejaVuSans")->string();
    style.pixelSize = 40;
    engine::Vec2 wide = device->MeasureText("MMMM", style), two = device->MeasureText("ii\nii", style);
    EXPECT_GT(wide.x, 2 * two.x);
    EXPECT_GT(two.y, 1.8f * wide.y);
}

// A counter shows a new value every frame for as long as the game stays open: the
// textures of the values it no longer shows go, and the labels' cache levels off far
// below the budget, while a label that stays and one hidden for a moment keep theirs.
TEST_F(RenderTest, ACountersOldValuesLeaveTheTextCacheWhileShownLabelsKeepTheirs) {
    Make(270, 480);
    engine::SceneObject* ui = Canvas(R"({"name": "Counter", "rect": {"size": [600, 100], "pos": [0, 300]},
               "components": [{"type": "Text", "text": "0", "fontSize": 60, "wrap": false, "color": "#FFFFFFFF"}]},
              {"name": "Title", "rect": {"size": [600, 100], "pos": [0, -300]},
               "components": [{"type": "Text", "text": "SETTINGS", "fontSize": 60, "wrap": false, "color": "#FFFFFFFF"}]})");
    auto* counter = ui->Find("Counter")->GetComponent<engine::Text>();
    engine::SceneObject* title = ui->Find("Title");
    const int frames = 3 * static_cast<int>(engine::SceneRenderer::TEXT_KEPT_FRAMES);
    std::size_t most = 0, atTwoThirds = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        counter->text = std::to_string(1000000 + frame);
        title->SetActive(frame % 100 < 90);  // hidden a moment now and then
        renderer->Render(engine::Scene::Current());
        most = std::max(most, renderer->LastStats().textBytes);
        if (frame == 2 * frames / 3) atTwoThirds = renderer->LastStats().textBytes;
    }
    EXPECT_LE(renderer->LastStats().textBytes, atTwoThirds + atTwoThirds / 10) << "still growing";
    EXPECT_LE(most, atTwoThirds + atTwoThirds / 4);
    EXPECT_LT(most, engine::SceneRenderer::CACHE_BUDGET / 20);
    title->SetActive(true);
    counter->text = "1";
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 1) << "the title kept its texture";
}

TEST_F(RenderTest, ALabelTooLongForItsBoxIsDrawnSmallerUnlessItMayOverflow) {
    Make(1080, 1920);
    Canvas(R"({"name": "Fits", "rect": {"size": [300, 120], "pos": [0, 300]},
               "components": [{"type": "Text", "text": "7.37aa", "fontSize": 150, "wrap": false, "color": "#FFFFFFFF"}]},
              {"name": "Runs", "rect": {"size": [300, 120], "pos": [0, -300]},
               "components": [{"type": "Text", "text": "7.37aa", "fontSize": 150, "wrap": false, "shrinkToFit": false,
                               "color": "#FFFFFFFF"}]})");
    renderer->Render(engine::Scene::Current());
    auto litOutside = [&](float y) {
        int lit = 0;
        for (int x = 160; x < 540; x += 2) lit += At(static_cast<float>(x), y).r > 0.5f || At(static_cast<float>(-x), y).r > 0.5f;
        return lit;
    };
    auto litInside = [&](float y) {
        int lit = 0;
        for (int x = -150; x < 150; x += 2) lit += At(static_cast<float>(x), y).r > 0.5f ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(litOutside(300), 0);
    EXPECT_GT(litInside(300), 10);
    EXPECT_GT(litOutside(-300), 10);
    // The size a reader gets: the shrunk one, the one asked for where it may run over, and
    // nothing for a label that was not drawn.
    auto drawnSize = [&](const char* name) {
        return renderer->TextSizeDrawn(engine::Scene::Current().FindAnywhere(name)->GetComponent<engine::Text>());
    };
    const int shrunk = drawnSize("Fits");
    EXPECT_GT(shrunk, 40);
    EXPECT_LT(shrunk, 100);
    EXPECT_EQ(drawnSize("Runs"), 150);
    engine::Scene::Current().FindAnywhere("Runs")->SetActive(false);
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(drawnSize("Runs"), 0);
    EXPECT_EQ(drawnSize("Fits"), shrunk);
}

// Draws a label on the immediate-mode pass, in screen pixels from the top left.
class Overlay : public engine::Component {
public:
    void OnGUI() override { engine::Gui::Label({40, 0, 100, 20}, "FPS: 60.0", 30); }
};

TEST_F(RenderTest, AroundAViewOfAnotherShapeTheBackdropShowsAndNothingOfTheViewRunsIntoIt) {
    Make(1600, 1920);
    auto red = std::make_shared<engine::Sprite>();
    red->resourcePath = "Atlas/Test/red";
    red->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#FF0000"/></svg>)";
    red->size = {100, 100};
    engine::SceneRenderer::SetBackdrop(red);
    Canvas(R"({"name": "Wide", "rect": {"size": [3000, 200]}, "components": [{"type": "Image", "color": "#00FF00FF"}]})");
    renderer->Render(engine::Scene::Current());
    const int left = (1600 - 1080) / 2;
    EXPECT_TRUE(Near(device->PixelAt(20, 960), {1, 0, 0, 1}));          // the bar shows the backdrop, not the image
    EXPECT_TRUE(Near(device->PixelAt(1580, 100), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(device->PixelAt(left + 20, 960), {0, 1, 0, 1}));   // inside the view the image is drawn
    EXPECT_FALSE(Near(device->PixelAt(left - 2, 960), {1, 0, 0, 1}));   // a rim frames the view
}

TEST_F(RenderTest, RadialFillsAndImmediateLabelsAreDrawn) {
    Make(1080, 1920);
    Canvas(R"({"name": "Dial", "rect": {"size": [200, 200]},
               "components": [{"type": "Image", "color": "#FFFFFFFF", "imageType": "Filled", "fillMethod": "Radial360",
                               "fillOrigin": 0, "fillAmount": 0.25}]})");
    engine::Scene::Current().CreateRoot("Fps")->AddComponent<Overlay>();
    renderer->Render(engine::Scene::Current());
    // A quarter turn clockwise from the bottom covers the lower-left quarter only.
    EXPECT_TRUE(Near(At(-40, -40), {1, 1, 1, 1}));
    EXPECT_FALSE(Near(At(40, -40), {1, 1, 1, 1}));
    EXPECT_FALSE(Near(At(-40, 40), {1, 1, 1, 1}));
    int lit = 0;
    for (int x = 40; x < 200; x += 2)
        for (int y = 4; y < 30; y += 2) lit += device->PixelAt(x, y).r > 0.6f ? 1 : 0;
    EXPECT_GT(lit, 10);
}

TEST_F(RenderTest, CamerasDrawBillboardsNearerOnTopAndFigureArtTurnsWithItsObject) {
    Make(540, 960);
    engine::SceneObject* cam = engine::Scene::Current().CreateRoot("Cam");
    cam->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->backgroundColor = {0, 0, 0, 1};
    auto sprite = [](const char* name, engine::Vec3 at, Color c) {
        engine::SceneObject* o = engine::Scene::Current().CreateRoot(name);
        o->localPosition = at;
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->size = {2, 2};
        s->color = c;
        return o;
    };
    sprite("Near", {0, 0, 0}, {0, 1, 0, 1});
    sprite("Far", {0, 0, 5}, {1, 0, 0, 1});  // listed later, but farther away
    EXPECT_EQ(engine::Camera::Main(), camera);
    renderer->Render(engine::Scene::Current());
    EXPECT_TRUE(Near(device->PixelAt(270, 480), {0, 1, 0, 1}));
    engine::Vec3 centre = engine::ScreenProjection::ForCamera(*camera, 540, 960).Project({0, 0, 0});
    EXPECT_NEAR(centre.x, 270, 0.5f);
    EXPECT_NEAR(centre.z, 10, 1e-4);

    // Art faces right; an object turned to face left shows it mirrored.
    engine::SceneObject* walker = engine::Scene::Current().FindRoot("Near");
    auto* art = walker->GetComponent<engine::SpriteRenderer>();
    walker->localEulerAngles = {0, 90, 0};
    EXPECT_FALSE(art->Mirrored(walker->WorldMatrix()));
    walker->localEulerAngles = {0, 270, 0};
    EXPECT_TRUE(art->Mirrored(walker->WorldMatrix()));

    camera->enabled = false;  // with no camera on, the scene is black and nothing breaks
    renderer->Render(engine::Scene::Current());
    EXPECT_TRUE(Near(device->PixelAt(270, 480), {0, 0, 0, 1}));
}

}  // namespace

namespace {

// Left half red, right half blue, 40 x 20 as drawn.
const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="20" height="20" fill="#FF0000"/><rect x="20" y="0" width="20" height="20" fill="#0000FF"/></svg>)";

TEST_F(RenderTest, ArtCutToTheImageOrItsClipShowsTheSamePartsAsWhenItFits) {
    Make(100, 100);
    std::string error;
    // Declared at another shape, the art is rasterised at exactly that size, stretched.
    auto svg = engine::Sprites::SvgAtSize(kHalves, 30, 25);
    ASSERT_TRUE(svg);
    auto odd = device->RasteriseSvg(*svg, 30, 25, error);
    ASSERT_TRUE(odd) << error;
    EXPECT_EQ(odd->width, 30);
    EXPECT_EQ(odd->height, 25);
    auto tex = device->RasteriseSvg(kHalves, 40, 20, error);
    ASSERT_TRUE(tex) << error;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};

    struct Case {
        const char* what;
        engine::Rect destination, uv;
        const engine::PixelRect* clip;
        int x, y;
        Color expected;
    };
    const engine::PixelRect leftPart{0, 0, 60, 100};
    const Case cases[] = {
        {"doubled, running off the left: its right half shows", {-40, 10, 80, 40}, {0, 0, 1, 1}, nullptr, 10, 30, blue},
        {"mirrored, running off the left: its left half shows", {-40, 50, 80, 40}, {1, 0, -1, 1}, nullptr, 10, 70, red},
        {"doubled, running off the right: red first", {50, 10, 80, 40}, {0, 0, 1, 1}, nullptr, 60, 30, red},
        {"doubled, running off the right: then blue", {50, 10, 80, 40}, {0, 0, 1, 1}, nullptr, 95, 30, blue},
        {"running off the bottom, at its own size", {30, 90, 40, 20}, {0, 0, 1, 1}, nullptr, 65, 95, blue},
        {"cut by a clip: red inside it", {50, 10, 80, 40}, {0, 0, 1, 1}, &leftPart, 55, 30, red},
        {"cut by a clip: nothing outside it", {50, 10, 80, 40}, {0, 0, 1, 1}, &leftPart, 95, 30, black},
        {"the right half of the texture only, off the top", {10, -10, 40, 40}, {0.5f, 0, 0.5f, 1}, nullptr, 15, 5, blue},
    };
    for (const Case& c : cases) {
        device->BeginFrame(black);
        device->SetClip(c.clip);
        device->DrawRect(tex.get(), c.destination, c.uv, {1, 1, 1, 1});
        device->SetClip(nullptr);
        device->EndFrame();
        EXPECT_TRUE(Near(device->PixelAt(c.x, c.y), c.expected)) << c.what;
    }
}

TEST_F(RenderTest, PlainTrianglesFillEachPixelOnceAndReachFarPastTheImage) {
    Make(100, 100);
    device->BeginFrame({0, 0, 0, 1});
    // A tilted quad as two triangles, half transparent: a pixel on the shared edge blended
    // twice would be brighter, one left out black.
    const engine::DeviceVertex a{10, 10, 0, 0}, b{90, 20, 0, 0}, c{80, 90, 0, 0}, d{20, 80, 0, 0};
    const engine::DeviceVertex quad[6] = {a, b, c, a, c, d};
    device->DrawTriangles(nullptr, quad, 6, {1, 1, 1, 0.5f});
    device->EndFrame();
    for (int i = 1; i < 20; ++i) {
        int x = 10 + 70 * i / 20, y = 10 + 80 * i / 20;
        for (int dx = -1; dx <= 1; ++dx) EXPECT_NEAR(device->PixelAt(x + dx, y).r, 0.5f, 0.02f) << x + dx << "," << y;
    }
    EXPECT_LT(device->PixelAt(5, 50).r, 0.02f);  // outside

    // A ground plane in perspective runs thousands of pixels past every side.
    device->BeginFrame({0, 0, 0, 1});
    const engine::DeviceVertex ground[3] = {{-30000, -100, 0, 0}, {30000, -100, 0, 0}, {0, 5000, 0, 0}};
    device->DrawTriangles(nullptr, ground, 3, {1, 0, 0, 1});
    device->EndFrame();
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {50, 50}, {0, 99}, {99, 99}})
        EXPECT_TRUE(Near(device->PixelAt(x, y), {1, 0, 0, 1})) << x << "," << y;
}

TEST_F(RenderTest, TiltedArtShowsTheSamePixelsWhenItHoldsStillAsWhenItFirstShows) {
    Make(100, 100);
    std::string error;
    auto tex = device->RasteriseSvg(kHalves, 40, 20, error);
    ASSERT_TRUE(tex) << error;
    // Half transparent over a grey ground, at a fraction of a pixel.
    const engine::DeviceVertex a{10.3f, 30.6f, 0, 1}, b{85.2f, 20.1f, 1, 1}, c{80.7f, 70.4f, 1, 0}, d{15.9f, 90.2f, 0, 0};
    const engine::DeviceVertex quad[6] = {a, b, c, a, c, d};
    ExpectStillQuadAlike(tex.get(), quad, {1, 1, 1, 0.6f}, 100, 3);
    EXPECT_TRUE(Near(device->PixelAt(30, 60), {0.8f, 0.2f, 0.2f, 1}, 0.1f));  // red, blended
}

TEST_F(RenderTest, BigArtDrawnInTilesShowsTheSamePixelsAsDrawnWhole) {
    Make(1080, 1920);
    // Wider than the view and over a million pixels: drawn from tiles, those that show.
    Canvas(R"({"name": "Plate", "rect": {"size": [1400, 800]}, "components": [{"type": "Image", "sprite": "Loading/logo_plate"}]})");
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 6);  // three tiles across, two down
    std::vector<Color> tiled;
    for (int y = 560; y < 1360; y += 37)
        for (int x = 0; x < 1080; x += 41) tiled.push_back(device->PixelAt(x, y));
    // The right column mostly lies outside: made first only where it shows, and kept while
    // no more of it shows.
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 0);
    std::size_t k = 0, changed = 0;
    for (int y = 560; y < 1360; y += 37)
        for (int x = 0; x < 1080; x += 41, ++k) changed += Near(device->PixelAt(x, y), tiled[k], 0.01f) ? 0 : 1;
    EXPECT_EQ(changed, 0u);

    auto sprite = engine::Sprites::Load("Loading", "logo_plate");
    ASSERT_TRUE(sprite);
    std::string error;
    auto whole = device->RasteriseSvg(*engine::Sprites::SvgAtSize(sprite->svg, 1400, 800), 1400, 800, error);
    ASSERT_TRUE(whole) << error;
    device->BeginFrame({0, 0, 0, 1});
    device->DrawRect(whole.get(), {-160, 560, 1400, 800}, {0, 0, 1, 1}, {1, 1, 1, 1});
    device->EndFrame();
    // The same pixels but for the anti-aliasing of an odd edge.
    std::size_t i = 0, different = 0;
    for (int y = 560; y < 1360; y += 37)
        for (int x = 0; x < 1080; x += 41, ++i) different += Near(device->PixelAt(x, y), tiled[i], 0.03f) ? 0 : 1;
    EXPECT_LE(different, tiled.size() / 100);
}

TEST_F(RenderTest, ArtAskedAtSizesCloseToEachOtherIsRasterisedOnceAndLooksTheSame) {
    Make(1080, 1920);
    engine::SceneObject* ui = Canvas(R"(
        {"name": "Big", "rect": {"size": [470, 180], "pos": [0, 500]}, "components": [{"type": "Image", "sprite": "Loading/logo_plate"}]},
        {"name": "Near", "rect": {"size": [400, 153]}, "components": [{"type": "Image", "sprite": "Loading/logo_plate"}]},
        {"name": "Small", "rect": {"size": [200, 77], "pos": [0, -500]}, "components": [{"type": "Image", "sprite": "Loading/logo_plate"}]})");
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 2);  // the small one is too far below to share
    auto sample = [&] {
        std::vector<Color> pixels;
        for (int y = -70; y <= 70; y += 7)
            for (int x = -195; x <= 195; x += 13) pixels.push_back(At(static_cast<float>(x), static_cast<float>(y)));
        return pixels;
    };
    const auto shared = sample();
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 0);

    // The same art made at its own size alone.
    ui->Find("Big")->SetActive(false);
    ui->Find("Small")->SetActive(false);
    renderer = std::make_unique<engine::SceneRenderer>(*device);
    renderer->Render(engine::Scene::Current());
    EXPECT_EQ(renderer->LastStats().rasterised, 1);
    const auto own = sample();
    std::size_t different = 0;
    for (std::size_t i = 0; i < own.size(); ++i) different += Near(own[i], shared[i], 0.08f) ? 0 : 1;
    EXPECT_LE(different, own.size() / 50);
}

TEST_F(RenderTest, ScaledArtShowsTheSamePixelsWhileItHoldsItsSizeAsWhenItFirstShows) {
    Make(100, 100);
    std::string error;
    auto tex = device->RasteriseSvg(kHalves, 40, 20, error);
    ASSERT_TRUE(tex) << error;
    struct Case {
        const char* what;
        engine::Rect destination, uv;
        Color color;
    };
    const Case cases[] = {
        {"enlarged", {10, 10, 70, 33}, {0, 0, 1, 1}, {1, 1, 1, 1}},
        {"shrunk, tinted and half transparent", {5, 50, 31, 17}, {0, 0, 1, 1}, {0.5f, 1, 0.8f, 0.6f}},
        {"mirrored", {55, 60, 42, 30}, {1, 0, -1, 1}, {1, 1, 1, 1}},
    };
    auto frame = [&](const Case& c) {
        device->BeginFrame({0.5f, 0.5f, 0.5f, 1});
        device->DrawRect(tex.get(), c.destination, c.uv, c.color);
        device->EndFrame();
        std::vector<Color> pixels;
        for (int y = 0; y < 100; y += 3)
            for (int x = 0; x < 100; x += 3) pixels.push_back(device->PixelAt(x, y));
        return pixels;
    };
    for (const Case& c : cases) {
        // The first frames stretch the copy; later ones copy the art scaled once.
        auto first = frame(c);
        frame(c);
        auto later = frame(c);
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(Near(later[i], first[i], 0.02f)) << c.what << " " << i;
    }
    EXPECT_TRUE(Near(device->PixelAt(70, 70), {0, 0, 1, 1}, 0.05f));  // mirrored: blue on the left

    // Art dropped while a scaled copy of it is kept, and new art drawn where it was.
    tex.reset();
    tex = device->RasteriseSvg(kHalves, 20, 10, error);
    ASSERT_TRUE(tex) << error;
    for (int i = 0; i < 3; ++i) frame(cases[0]);
    EXPECT_TRUE(Near(device->PixelAt(20, 25), {1, 0, 0, 1}, 0.05f));
    EXPECT_TRUE(Near(device->PixelAt(70, 25), {0, 0, 1, 1}, 0.05f));
}

}  // namespace

namespace {

// Opaque red and blue halves inside a transparent margin, with green bars in the margin
// above and on the left, 160 x 160.
const char* kFramedHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<rect x="20" y="20" width="60" height="120" fill="#FF0000"/><rect x="80" y="20" width="60" height="120" fill="#0000FF"/>
<rect x="20" y="4" width="120" height="10" fill="#00FF00"/><rect x="4" y="20" width="10" height="120" fill="#00FF00"/></svg>)";

TEST_F(RenderTest, OpaqueArtShowsTheSamePixelsPlainTintedMirroredCutOrScaled) {
    Make(300, 300);
    std::string error;
    auto tex = device->RasteriseSvg(kFramedHalves, 160, 160, error);
    ASSERT_TRUE(tex) << error;
    const Color grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    struct Probe {
        int x, y;
        Color expected;
    };
    struct Case {
        const char* what;
        engine::Rect destination, uv;
        Color color;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"at its own size", {10, 10, 160, 160}, {0, 0, 1, 1}, {1, 1, 1, 1},
         {{40, 90, red}, {140, 90, blue}, {27, 90, grey}, {90, 27, grey}, {90, 160, grey}, {160, 90, grey},
          {90, 19, green}, {19, 90, green}}},
        {"tinted", {10, 10, 160, 160}, {0, 0, 1, 1}, {0.5f, 1, 1, 1}, {{40, 90, {0.5f, 0, 0, 1}}, {140, 90, blue}}},
        {"half transparent", {10, 10, 160, 160}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}, {{40, 90, {0.75f, 0.25f, 0.25f, 1}}}},
        {"mirrored", {10, 10, 160, 160}, {1, 0, -1, 1}, {1, 1, 1, 1}, {{40, 90, blue}, {140, 90, red}, {27, 90, grey}, {161, 90, green}}},
        {"running off the left and the top", {-50, -40, 160, 160}, {0, 0, 1, 1}, {1, 1, 1, 1},
         {{0, 10, red}, {50, 10, blue}, {5, 105, grey}, {95, 50, grey}}},
        {"doubled", {0, 0, 320, 320}, {0, 0, 1, 1}, {1, 1, 1, 1}, {{60, 150, red}, {200, 150, blue}, {20, 150, green}, {34, 150, grey}, {150, 18, green}, {150, 34, grey}}},
    };
    for (const Case& c : cases)
        for (int frame = 0; frame < 3; ++frame) {  // the first frames and the copies kept for later ones
            device->BeginFrame(grey);
            device->DrawRect(tex.get(), c.destination, c.uv, c.color);
            device->EndFrame();
            for (const Probe& p : c.probes)
                EXPECT_TRUE(Near(device->PixelAt(p.x, p.y), p.expected, 0.03f)) << c.what << ", frame " << frame << " at " << p.x << "," << p.y;
        }
}

TEST_F(RenderTest, OpaqueTiltedArtShowsTheSamePixelsWhenItHoldsStillAsWhenItFirstShows) {
    Make(300, 300);
    std::string error;
    auto tex = device->RasteriseSvg(kFramedHalves, 160, 160, error);
    ASSERT_TRUE(tex) << error;
    const engine::DeviceVertex a{20.3f, 40.6f, 0, 1}, b{270.2f, 20.1f, 1, 1}, c{260.7f, 270.4f, 1, 0}, d{30.9f, 285.2f, 0, 0};
    const engine::DeviceVertex quad[6] = {a, b, c, a, c, d};
    ExpectStillQuadAlike(tex.get(), quad, {1, 1, 1, 1}, 300, 5);
}

TEST_F(RenderTest, ArtDrawnTintedAndPlainInOneFrameShowsEachWayEveryFrame) {
    // A label's shadow and the label: one texture, shaded and half transparent, then as it is.
    Make(300, 300);
    std::string error;
    auto tex = device->RasteriseSvg(kFramedHalves, 160, 160, error);
    ASSERT_TRUE(tex) << error;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    for (int frame = 0; frame < 4; ++frame) {
        device->BeginFrame(grey);
        device->DrawRect(tex.get(), {0, 0, 160, 160}, {0, 0, 1, 1}, {0, 0, 0, 0.5f});
        device->DrawRect(tex.get(), {120, 120, 160, 160}, {0, 0, 1, 1}, {1, 1, 1, 1});
        device->DrawRect(tex.get(), {120, 0, 160, 160}, {0, 0, 1, 1}, {0, 1, 1, 1});
        device->EndFrame();
        EXPECT_TRUE(Near(device->PixelAt(50, 50), {0.25f, 0.25f, 0.25f, 1}, 0.03f)) << frame;
        EXPECT_TRUE(Near(device->PixelAt(150, 200), {1, 0, 0, 1}, 0.03f)) << frame;
        EXPECT_TRUE(Near(device->PixelAt(250, 50), {0, 0, 1, 1}, 0.03f)) << frame;
        EXPECT_TRUE(Near(device->PixelAt(150, 50), {0, 0, 0, 1}, 0.03f)) << frame;  // red tinted cyan
    }
}

TEST_F(RenderTest, AFrameStartsFromItsClearColourOrFromAnOpaqueFillOverAllOfIt) {
    Make(100, 100);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    device->BeginFrame(red);
    device->EndFrame();
    EXPECT_TRUE(Near(device->PixelAt(50, 50), red));

    device->BeginFrame(red);
    device->DrawRect(nullptr, {-10, -10, 120, 120}, {0, 0, 1, 1}, blue);
    device->EndFrame();
    EXPECT_TRUE(Near(device->PixelAt(0, 0), blue));
    EXPECT_TRUE(Near(device->PixelAt(99, 99), blue));

    // A fill that leaves a part of the output out, by its size, a clip or its transparency.
    const engine::PixelRect left{0, 0, 50, 100};
    const Color halfBlue{0, 0, 1, 0.5f};
    struct Case {
        const char* what;
        const engine::PixelRect* clip;
        engine::Rect destination;
        Color color;
        Color at10, at90;
    };
    const Case cases[] = {
        {"smaller", nullptr, {0, 0, 50, 100}, blue, blue, red},
        {"clipped", &left, {0, 0, 100, 100}, blue, blue, red},
        {"half transparent", nullptr, {0, 0, 100, 100}, halfBlue, {0.5f, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        device->BeginFrame(red);
        device->SetClip(c.clip);
        device->DrawRect(nullptr, c.destination, {0, 0, 1, 1}, c.color);
        device->SetClip(nullptr);
        device->EndFrame();
        EXPECT_TRUE(Near(device->PixelAt(10, 50), c.at10)) << c.what;
        EXPECT_TRUE(Near(device->PixelAt(90, 50), c.at90)) << c.what;
    }
}

}  // namespace
