// What a phone player reads in the windows, measured on the drawn picture: the windows
// are drawn by the offscreen renderer at 540 x 960 and scaled to a phone 390 CSS pixels
// wide. Every label shown must be drawn at least 11 CSS px tall (after any shrinking to
// fit its box), stand out by 4.5:1 or more, and not be drawn over another label.
//
// Each label is drawn alone over the picture drawn without any, so that whatever is drawn
// over it (a cover, a veil) counts and its neighbours do not. Its contrast is that of its
// glyphs' cores against what lies behind them; a label with a drop shadow (the white
// captions of the coloured buttons) is read against its shadow where that is the stronger.
// A label that does not show at all is either covered whole by something opaque (left
// out: the player does not see it) or drawn in the colour behind it (a failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "MainScreenFixture.h"
#include "engine/controls/ScrollRect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "scene/ScreenRect.h"

namespace {

constexpr int W = 540, H = 960;
constexpr float CSS_PER_PIXEL = 390.f / W;
constexpr float MIN_CSS_PX = 11.f;
constexpr float MIN_CONTRAST = 4.5f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct Picture {
    std::vector<engine::Color> px;
    engine::Color At(int x, int y) const { return px[static_cast<std::size_t>(y * W + x)]; }
};

struct Reading {
    std::string path;
    std::string text;
    float cssPx = 0;
    float contrast = 0;
    engine::Rect ink;  // device pixels, y down
    bool inked = false;
};

std::string PathOf(const engine::SceneObject* o) {
    std::string p = o->Name();
    for (const engine::SceneObject* up = o->Parent(); up && up->Parent(); up = up->Parent()) p = up->Name() + "/" + p;
    return p;
}

class ReadableWindowsTest : public MainScreenTest {
protected:
    ReadableWindowsTest() {
        engine::Screen::SetSize(W, H);
        std::string error;
        device = engine::MakeOffscreenDevice(W, H, error);
        EXPECT_TRUE(device) << error;
        renderer = std::make_unique<engine::SceneRenderer>(*device);
    }

    Picture Draw() {
        renderer->Render(engine::Scene::Current());
        Picture p;
        p.px.resize(static_cast<std::size_t>(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) p.px[static_cast<std::size_t>(y * W + x)] = device->PixelAt(x, y);
        return p;
    }

    // Whether any mask above the label clips its centre away (a row scrolled out of view).
    static bool ClippedAway(const engine::SceneObject* o, engine::Vec2 centre) {
        for (const engine::SceneObject* up = o->Parent(); up; up = up->Parent())
            if (up->GetComponent<engine::Mask>())
                if (auto r = ScreenRectOf(up); r && !r->Contains(centre)) return true;
        return false;
    }

    // Every label shown in the windows that are open (or under a scene path), read off the
    // drawn picture.
    std::vector<Reading> Read(const std::vector<std::string>& windows) {
        std::vector<engine::Text*> texts;
        std::function<void(engine::SceneObject*)> walk = [&](engine::SceneObject* o) {
            if (!o->ActiveSelf()) return;
            if (auto* t = o->GetComponent<engine::Text>(); t && !t->text.empty() && t->color.a > 0.01f)
                texts.push_back(t);
            for (auto& c : o->Children()) walk(c.get());
        };
        for (const auto& w : windows) {
            engine::SceneObject* root = w.find('/') != std::string::npos ? At(w) : Win(w);
            EXPECT_TRUE(root && root->ActiveInHierarchy()) << w << " is not open";
            if (root) walk(root);
        }
        // Each label alone over the picture drawn without any, so that what covers it
        // (a lock, a cover) counts and its neighbours do not.
        std::vector<std::pair<bool, engine::Color>> kept;
        for (auto* t : texts) kept.emplace_back(t->shadow, t->color);
        for (auto* t : texts) t->shadow = false;
        for (auto* t : texts) t->color.a = 0;
        Picture without = Draw();
        std::vector<Reading> out;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            engine::Text* t = texts[i];
            t->color = kept[i].second;
            Picture with = Draw();
            const int size = renderer->TextSizeDrawn(t);
            // With its shadow too: a white caption's dark shadow is the rim its glyphs
            // are read against on a bright button.
            Picture shadowed;
            if (kept[i].first) {
                t->shadow = true;
                shadowed = Draw();
                t->shadow = false;
            }
            t->color.a = 0;
            auto r = ScreenRectOf(t->gameObject());
            if (size == 0 || !r) continue;
            const engine::Vec2 c = r->Center();
            if (c.x < 0 || c.y < 0 || c.x > W || c.y > H || ClippedAway(t->gameObject(), c)) continue;
            Reading reading;
            reading.path = PathOf(t->gameObject());
            reading.text = t->text;
            reading.cssPx = static_cast<float>(size) * CSS_PER_PIXEL;
            auto diff = [&](int x, int y) {
                engine::Color a = with.At(x, y), b = without.At(x, y);
                return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            };
            // The glyphs may run a little past their box; nothing else changed.
            const float pad = static_cast<float>(size) * 0.5f;
            const int x0 = std::max(0, static_cast<int>(r->x - pad)), x1 = std::min(W, static_cast<int>(r->XMax() + pad));
            const int y0 = std::max(0, static_cast<int>(H - r->YMax() - pad)),
                      y1 = std::min(H, static_cast<int>(H - r->y + pad));
            float most = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) most = std::max(most, diff(x, y));
            if (most < 0.1f) {
                // Nothing shows: covered whole by something drawn over it, or drawn in the
                // colour of what lies behind it. A loud colour tells which.
                t->color = {1, 0, 1, 1};
                Picture probe = Draw();
                t->color.a = 0;
                float loud = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        engine::Color a = probe.At(x, y), b = without.At(x, y);
                        loud = std::max({loud, std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                    }
                if (loud < 0.1f) continue;
                reading.contrast = 1;
                out.push_back(reading);
                continue;
            }
            // The glyphs' cores (fully covered pixels) against what lies behind them.
            float fr = 0, fg = 0, fb = 0, br = 0, bg = 0, bb = 0, n = 0;
            float ix0 = 1e9f, iy0 = 1e9f, ix1 = -1, iy1 = -1;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const float d = diff(x, y);
                    if (d > 0.25f * most) {
                        ix0 = std::min(ix0, float(x)), iy0 = std::min(iy0, float(y));
                        ix1 = std::max(ix1, float(x + 1)), iy1 = std::max(iy1, float(y + 1));
                    }
                    if (d < 0.8f * most) continue;
                    engine::Color a = with.At(x, y), b = without.At(x, y);
                    fr += a.r, fg += a.g, fb += a.b, br += b.r, bg += b.g, bb += b.b, n += 1;
                }
            const engine::Color glyphs{fr / n, fg / n, fb / n, 1};
            reading.contrast = Contrast(glyphs, {br / n, bg / n, bb / n, 1});
            if (!shadowed.px.empty()) {
                // The shadow where it shows beside the glyphs.
                auto rim = [&](int x, int y) {
                    engine::Color a = shadowed.At(x, y), b = with.At(x, y);
                    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                };
                float deepest = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) deepest = std::max(deepest, rim(x, y));
                float sr = 0, sg = 0, sb = 0, m = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (deepest > 0.02f && rim(x, y) >= 0.8f * deepest) {
                            engine::Color a = shadowed.At(x, y);
                            sr += a.r, sg += a.g, sb += a.b, m += 1;
                        }
                if (m > 0) reading.contrast = std::max(reading.contrast, Contrast(glyphs, {sr / m, sg / m, sb / m, 1}));
            }
            reading.ink = {ix0, iy0, ix1 - ix0, iy1 - iy0};
            reading.inked = true;
            out.push_back(reading);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->shadow = kept[i].first, texts[i]->color = kept[i].second;
        return out;
    }

    // Each label readable, and no two drawn over each other.
    void ExpectReadable(const std::string& what, const std::vector<std::string>& windows) {
        std::vector<Reading> readings = Read(windows);
        EXPECT_FALSE(readings.empty()) << what;
        for (const auto& r : readings) {
            EXPECT_GE(r.cssPx, MIN_CSS_PX) << what << ": \"" << r.text << "\" at " << r.path;
            EXPECT_GE(r.contrast, MIN_CONTRAST) << what << ": \"" << r.text << "\" at " << r.path;
        }
        for (std::size_t i = 0; i < readings.size(); ++i)
            for (std::size_t j = i + 1; j < readings.size(); ++j) {
                const auto &a = readings[i], &b = readings[j];
                if (!a.inked || !b.inked) continue;
                engine::Rect both = engine::Rect::Intersect(a.ink, b.ink);
                const float least = std::min(a.ink.width * a.ink.height, b.ink.width * b.ink.height);
                EXPECT_LT(both.width * both.height, 0.1f * least)
                    << what << ": \"" << a.text << "\" at " << a.path << " is drawn over \"" << b.text << "\" at "
                    << b.path;
            }
    }

    void Open(const std::string& button, const std::string& window) {
        Tap(button);
        Run(0.6);
        ASSERT_TRUE(WindowMgr::Instance().IsOpen(window)) << window;
    }
    void ToBottom(const std::string& scroll) {
        At(scroll)->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 0});
        Run(0.5);
    }

    // A player some way in: two floors, cash and diamonds, research bought here and
    // there (one at its top level), three CEOs hired and the others still to meet.
    static void StoreAPlayer() {
        StoreBuiltFloors(2, 60000);
        LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 5);
        LocalSave::SetString(SaveKeys::Diamond, "140");
        for (auto [id, lv] : {std::pair{101, 25}, {102, 4}, {103, 2}, {901, 3}, {905, 10}})
            LocalSave::SetInt(SaveKeys::UpgradeLv(id), lv);
        for (auto [id, lv] : {std::pair{1, 3}, {2, 1}, {3, 5}}) LocalSave::SetInt(SaveKeys::CEOLv(id), lv);
        LocalSave::SetInt(SaveKeys::HireCEOCount, 3);
    }

    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

const std::string RESEARCH = "Win_UpgradeWindow/Root/BG/";
const std::string CEOS = "Win_CEOWindow/Root/BG/";

// The main screen with the offer of the next floor, out of reach (the price's cannot-pay
// look on the grey cover).
TEST_F(ReadableWindowsTest, TheMainScreen) {
    StoreAPlayer();
    StartGame();
    Run(2);
    ExpectReadable("the main screen", {"MainWindow", "TopDataWindow", "Pool/Factory_1_1(Clone)/FactoryUI"});
}

TEST_F(ReadableWindowsTest, TheResearchWindowWithItsLockedRows) {
    StoreAPlayer();
    StartGame();
    Open(BOTTOM + "btnUpgrade", "UpgradeWindow");
    ExpectReadable("research, Common", {"UpgradeWindow"});
    ToBottom(RESEARCH + "Common/panel");
    ExpectReadable("research, Common at the bottom", {"UpgradeWindow"});
    Tap(RESEARCH + "btnEpic");
    Run(0.5);
    ExpectReadable("research, Epic", {"UpgradeWindow"});
    ToBottom(RESEARCH + "Epic/panel");
    ExpectReadable("research, Epic at the bottom", {"UpgradeWindow"});
}

TEST_F(ReadableWindowsTest, TheCeoWindows) {
    StoreAPlayer();
    StartGame();
    Open(TOP + "/LeftPanel/CEO/Ceo00/BtnCeo", "CEOWindow");
    ExpectReadable("the CEOs", {"CEOWindow"});
    ToBottom(CEOS + "CEOBG");
    ExpectReadable("the CEOs at the bottom", {"CEOWindow"});
    Tap(CEOS + "btnClose");
    Run(0.6);
    Open(TOP + "/LeftPanel/CEO/Ceo00 (1)#2/BtnCeo", "CEOUpgradeWindow");
    ExpectReadable("a CEO", {"CEOUpgradeWindow"});
}

}  // namespace

// The windows the main screen's buttons open, as a player some way in finds them.
TEST_F(ReadableWindowsTest, TheFeatureWindows) {
    StoreAPlayer();
    StartGame();
    const std::pair<std::string, std::string> windows[] = {
        {BOTTOM + "btnMisson", "MissionWindow"},   {BOTTOM + "btnAchievement", "AchievementWindow"},
        {BOTTOM + "btnShop", "ShopWindow"},        {TOP + "/btnSpin", "SpinWindow"},
        {"Win_MainWindow/Root/btnSettings", "SettingsWindow"},
    };
    for (const auto& [button, window] : windows) {
        Open(button, window);
        ExpectReadable(window, {window});
        WindowMgr::Instance().CloseWindow(window);
        Run(0.6);
    }
}

// The windows that come to the player (rewards, tips, milestones), opened bare: their
// labels with the texts their templates bring, at the sizes and colours the game shows.
TEST_F(ReadableWindowsTest, TheWindowsThatComeToThePlayer) {
    StoreAPlayer();
    StartGame();
    for (const char* window : {"NewFloorWindow", "NewWorldWindow", "OfflineWindow", "RateWindow", "ResetFloorWindow",
                               "TipGiftWindow", "TipGuideWindow", "TipNewsWindow", "FlyRewardWindow", "GoldItemWindow"}) {
        WindowMgr::Instance().OpenWindow(window);
        Run(0.6);
        ASSERT_TRUE(WindowMgr::Instance().IsOpen(window)) << window;
        ExpectReadable(window, {window});
        WindowMgr::Instance().CloseWindow(window);
        Run(0.6);
    }
}

// The cash bar's panel with a late game's cash: the number in full and the suffix table.
TEST_F(ReadableWindowsTest, TheCashInFull) {
    StoreBuiltFloors(1, 0);
    LocalSave::SetString(SaveKeys::Gold, "206000000000000000000000000000000");
    StartGame();
    Tap(BAR + "BG/Coin");
    Run(0.6);
    ExpectReadable("the cash in full", {"TopDataWindow"});
}
