// idlefactory in a web page. Before main runs, the page (page.js) has mounted the save
// folder /save from IndexedDB and holds this profile's lock for the tab; the assets are
// packaged with the page under /assets. The game then starts as the desktop program does
// with a window, and the browser calls one frame per display frame.
//
// A hidden page is the game losing focus: it saves and stamps the time it left, so the
// offline earnings count from there, and the page copies the save to IndexedDB at once.
// A phone turned on its side is the same pause, under the page's turn-your-phone hint:
// the frames stop until it is upright again.
// The page reads the game through window.gameState, published here a few times a second.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/PageOptions.h"
#include "app/ScriptPlayer.h"
#include "core/SoundMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/base/Log.h"
#include "engine/controls/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"
#include "engine/web/BrowserClipboard.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/BrowserRasters.h"
#include "features/Haptics.h"
#include "ui/WindowMgr.h"

namespace {

GameSession* g_session = nullptr;  // lives as long as the page
bool g_visible = true;
bool g_turned = false;   // a phone on its side
bool g_running = true;   // neither: frames run and the game has focus
bool g_stopped = false;
bool g_soundsCame = false;  // the page has put the late sounds under /assets

// Publishes every this many frames (six times a second at 60 fps).
constexpr std::uint64_t kPublishEvery = 10;
// The page's cover lifts once the game has drawn a frame: the first one already shows the
// main screen, under the game's own loading window as it fades.
constexpr std::uint64_t kDrawingAfterFrames = 1;
// Half a second at 60 fps: the loading screen has faded, its art is drawn too.
constexpr std::uint64_t kKeepArtAfterFrames = 30;

// Drawing: the game shows its own loading screen, so the page lifts its cover. Ready:
// the main screen is up and the loading screen, which takes taps while it fades, gone
// (for good: the search through the scene stops once it is).
bool Ready() {
    static bool ready = false;
    if (!ready) {
        engine::SceneObject* main = ScriptPlayer::Find("Win_MainWindow");
        engine::SceneObject* loading = ScriptPlayer::Find("Win_LoadingWindow");
        ready = main && main->ActiveInHierarchy() && !(loading && loading->ActiveInHierarchy());
    }
    return ready;
}

void Publish() {
    nlohmann::json j;
    FactoryMgr& fm = FactoryMgr::Instance();
    // While the game loads there is no factory yet: that is no error to report.
    FactoryInfo* current = fm.Factories().empty() ? nullptr : fm.GetCurrentFactory();
    int built = 0;
    if (current)
        for (const auto& floor : current->Floors()) built += floor->Level() > 0 ? 1 : 0;
    j["drawing"] = g_session->Host().FramesRun() >= kDrawingAfterFrames;
    j["ready"] = Ready();
    j["frames"] = g_session->Host().FramesRun();
    j["visible"] = g_visible;
    j["turned"] = g_turned;
    j["paused"] = !g_running;
    j["stopped"] = g_stopped;
    j["cash"] = CurrencyMgr::Instance().Gold();
    j["diamonds"] = CurrencyMgr::Instance().Diamond();
    j["world"] = fm.CurWorldID();
    j["factory"] = fm.CurFactoryID();
    j["incomePerSecond"] = fm.FactorysPerSecondIncome;
    j["coin"] = current ? current->Coin() : 0.0;
    j["floors"] = built;
    j["openWindows"] = WindowMgr::Instance().OpenList();
    // (the music's length once it plays: the late sounds have come and were taken)
    j["music"] = SoundMgr::Exists() ? SoundMgr::Instance().GetMusicLength() : 0.f;
    engine::BrowserPage::Publish(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void Stop(const char* why) {
    g_stopped = true;
    emscripten_cancel_main_loop();
    engine::BrowserPage::FlushNow();
    engine::BrowserPage::ShowStopped(why);
}

// The page opens again on the replaced progress, once the save folder is in IndexedDB.
EM_JS(void, browser_restart_game, (), {
    if (Module.restartGame) Module.restartGame();
    else location.reload();
});

// The sounds are fetched once the first frame is drawn, so that none of their bytes holds
// it up; the game plays what it asked for meanwhile (the music) once they are in.
void TakeLateSounds(std::uint64_t framesRun) {
    if (framesRun == kDrawingAfterFrames) engine::BrowserPage::FetchLateSounds();
    if (g_soundsCame && SoundMgr::Exists()) {
        g_soundsCame = false;
        SoundMgr::Instance().SoundsArrived();
    }
}

void Frame() {
    engine::Host& host = g_session->Host();
    TakeLateSounds(host.FramesRun());
    if (!host.RunFrame()) {
        g_session->Finish();
        // The page opens itself again on the replaced progress, as the player asked.
        if (g_session->RestartRequested()) {
            g_stopped = true;
            emscripten_cancel_main_loop();
            browser_restart_game();
            return;
        }
        Stop("The game has stopped. Reload the page to play on.");
        return;
    }
    // What a player did is copied to IndexedDB at once rather than at the next tick of
    // the page's timer: a tab killed in between would lose the purchase.
    if (engine::Input::GetPointerUp()) engine::BrowserPage::RequestSync();
    // Also at once when the first frames are past and when the main screen is up: the page
    // lifts its cover and counts the game as started on them, without waiting a turn.
    static bool wasReady = false;
    bool becameReady = !wasReady && Ready();
    wasReady = wasReady || becameReady;
    if (host.FramesRun() % kPublishEvery == 1 || host.FramesRun() == kDrawingAfterFrames || becameReady) Publish();
    // The start is drawn and the main screen up: what it rasterised is kept for the next
    // visit, a little later, so that the work of writing it out does not hold up the frame
    // that tells the page the game is ready.
    static std::uint64_t readyAt = 0;
    if (becameReady) readyAt = host.FramesRun();
    if (readyAt && host.FramesRun() == readyAt + kKeepArtAfterFrames) engine::BrowserRasters::Keep();
}

// Hidden or turned, the game pauses as a phone's engine pauses an app in the background;
// its frames stop too, so that nothing earns twice (in play and again as time away).
void UpdatePause() {
    bool run = g_visible && !g_turned;
    if (!g_session || g_stopped || run == g_running) return;
    g_running = run;
    g_session->Host().Focus(run);
    if (run) {
        emscripten_resume_main_loop();
    } else {
        emscripten_pause_main_loop();
        engine::BrowserPage::FlushNow();
    }
}

// ?record=1 in the page's address: the run is recorded in the page's memory, and the page
// offers the recording for download.
constexpr const char* kRecording = "/tmp/idlefactory.rpl";
bool PageAsksForRecording() {
    return EM_ASM_INT({ return new URLSearchParams(location.search).get('record') === '1' ? 1 : 0; }) != 0;
}

void SetVisible(bool visible) {
    if (!g_session || g_stopped || visible == g_visible) return;
    g_visible = visible;
    UpdatePause();
    Publish();
}

void SetTurned(bool turned) {
    if (!g_session || g_stopped || turned == g_turned) return;
    g_turned = turned;
    UpdatePause();
    Publish();
}

// The light impact is a short tap of the motor; the stronger kinds last longer.
int PulseMilliseconds(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::Selection: return 8;
        case HapticTypes::LightImpact: return 15;
        case HapticTypes::MediumImpact: return 25;
        case HapticTypes::HeavyImpact: return 40;
        case HapticTypes::Success:
        case HapticTypes::Warning:
        case HapticTypes::Failure: return 30;
    }
    return 15;
}

class PageHaptics : public Haptics {
public:
    void Play(HapticTypes kind) override { engine::BrowserPage::Vibrate(PulseMilliseconds(kind)); }
};

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    SetVisible(!e->hidden);
    return EM_FALSE;
}

}  // namespace

extern "C" {

// pagehide (a reload, a closed tab, a page put in the back-forward cache) and pageshow.
EMSCRIPTEN_KEEPALIVE void idlefactory_page_hidden() { SetVisible(false); }
EMSCRIPTEN_KEEPALIVE void idlefactory_page_shown() { SetVisible(true); }
// The page has put the late sounds under /assets (BrowserPage::FetchLateSounds).
EMSCRIPTEN_KEEPALIVE void idlefactory_sounds_arrived() { g_soundsCame = true; }
// The phone turned on its side (1) or upright again (0).
EMSCRIPTEN_KEEPALIVE void idlefactory_turned(int turned) { SetTurned(turned != 0); }
// The page's history popped (a phone's back key): the game's back key, in the next frame.
// A paused game drops it: acted on when the game resumes, it would close what the player
// sees only later, or hold them on a leave they never saw offered.
EMSCRIPTEN_KEEPALIVE void idlefactory_back() {
    if (g_running) engine::Input::QueueBack(true);
}

// Where the object at a scene path (as scripts name it) is on the canvas: its centre as
// fractions of the canvas's width and height from the top left, as JSON {"x":…,"y":…},
// or {"error":…}. Lets the page's tests tap what a player would tap.
EMSCRIPTEN_KEEPALIVE const char* idlefactory_locate(const char* path) {
    static std::string answer;
    std::string why;
    engine::Frontend* window = g_session ? g_session->Window() : nullptr;
    auto centre = window ? ScriptPlayer::CentreOf(path, why) : std::nullopt;
    if (!centre) {
        answer = nlohmann::json{{"error", why.empty() ? "the game is not running" : why}}.dump();
        return answer.c_str();
    }
    int w = window->Device().Width(), h = window->Device().Height();
    engine::Viewport v = engine::Viewport::Letterbox(w, h);
    double x = v.x + centre->x, y = v.y + (v.height - centre->y);
    answer = nlohmann::json{{"x", x / std::max(w, 1)}, {"y", y / std::max(h, 1)}}.dump();
    return answer.c_str();
}

// The recording as it stands, up to this frame: its file in the page's memory, or "" when
// the run is not recorded.
EMSCRIPTEN_KEEPALIVE const char* idlefactory_recording() {
    if (!g_session || !g_session->Recorder()) return "";
    g_session->Recorder()->WriteOut();
    return kRecording;
}

// The text of the label at a scene path, as JSON {"text":…}, or {"error":…}: lets the
// page's tests read what a window shows.
EMSCRIPTEN_KEEPALIVE const char* idlefactory_label(const char* path) {
    static std::string answer;
    engine::SceneObject* o = ScriptPlayer::Find(path);
    auto* label = o ? o->GetComponent<engine::Text>() : nullptr;
    if (!label)
        answer = nlohmann::json{{"error", o ? "not a label" : "no such object"}}.dump();
    else
        answer = nlohmann::json{{"text", label->text}, {"active", o->ActiveInHierarchy()}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}

}  // extern "C"

int main() {
    Options opt;
    opt.saveDir = "/save";
    opt.assetsDir = "/assets";
    for (const PageOptionNote& note : ApplyPageQuery(engine::BrowserPage::Query(), opt)) {
        if (note.problem)
            engine::Log::Warning(note.text);
        else
            engine::Log::Info(note.text);
    }
    Haptics::Install(std::make_unique<PageHaptics>());
    SoundMgr::SoundsComeLater();
    if (PageAsksForRecording()) opt.record = kRecording;
    // Copy and paste go through the page: the browser's clipboard, not one in memory.
    engine::Clipboard::Use(engine::MakeBrowserClipboard());
    // Before the first frame, which draws with it.
    engine::BrowserRasters::Open();
    g_session = new GameSession();
    if (auto code = g_session->Start(opt, nullptr)) {
        g_stopped = true;
        engine::BrowserPage::ShowStopped(g_session->StartError().empty() ? "The game could not start."
                                                                         : g_session->StartError().c_str());
        return *code;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    Publish();
    // 0: at the display's own rate (requestAnimationFrame); main returns and the page
    // keeps the game alive.
    emscripten_set_main_loop(Frame, 0, EM_FALSE);
    return 0;
}
