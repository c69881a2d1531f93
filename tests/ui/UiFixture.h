#pragma once
// A game world with the interface: test windows written as templates into an overlay
// folder (the shipped templates stay reachable below it), a host to step frames, and
// taps delivered through the real pointer dispatch.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "app/ScriptPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/controls/EventSystem.h"
#include "engine/controls/Input.h"
#include "engine/scene/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UIRootTwoD.h"

// A window that writes each lifecycle call into a shared log ("Shop.OnOpen").
class RecordingWindow : public BaseWindow {
public:
    // Where every recording window writes; set by the fixture for the length of a test.
    static inline std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) {
        if (log) log->push_back(WindowName() + "." + what);
    }

protected:
    void InitCtrl() override { Note("InitCtrl"); }
    void OnPreOpen() override { Note("OnPreOpen"); }
    void OnOpen() override { Note("OnOpen"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void OnClose() override {
        Note("OnClose");
        BaseWindow::OnClose();
    }
    void InitMsg() override { Note("InitMsg"); }
    void ClearMsg() override { Note("ClearMsg"); }
};

class UiTest : public GameTest {
protected:
    UiTest() {
        engine::Input::Reset();
        engine::EventSystem::Current().Reset();
        engine::Tweens().KillAll();
        engine::Screen::SetSize(1080, 1920);
        std::filesystem::create_directories(overlay.Path() / "ui");
        engine::Resources::SetOverlay(overlay.Path());
        WindowMgr::Instance();  // registers the interface's kinds
        RecordingWindow::log = &calls;
    }
    ~UiTest() override {
        RecordingWindow::log = nullptr;
        engine::Tweens().KillAll();
        engine::Input::Reset();
        engine::EventSystem::Current().Reset();
    }

    // A window template "ui/Win_" + name with a recording window, its settings and a
    // content panel "Root/BG" (a 600 x 400 image in the middle) with a "btnClose".
    void AddWindow(const std::string& name, nlohmann::json info = nlohmann::json::object(),
                   nlohmann::json extraChildren = nlohmann::json::array()) {
        engine::ComponentRegistry::RegisterPlain<RecordingWindow>(name);
        info["type"] = "WindowInfo";
        nlohmann::json bg = {
            {"name", "BG"},
            {"rect", {{"size", {600, 400}}}},
            {"components", {{{"type", "Image"}, {"color", "#336699FF"}}}},
            {"children",
             {{{"name", "btnClose"},
               {"rect", {{"anchor", "topRight"}, {"size", {80, 80}}, {"pos", {-40, -40}}}},
               {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}};
        nlohmann::json root = {{"name", "Root"}, {"rect", {{"anchor", "stretch"}}}, {"children", {bg}}};
        for (auto& c : extraChildren) root["children"].push_back(c);
        nlohmann::json t = {{"name", name},
                            {"rect", {{"anchor", "stretch"}}},
                            {"components", {{{"type", name}}, info}},
                            {"children", {root}}};
        WriteTemplate("ui/Win_" + name, t);
    }
    void WriteTemplate(const std::string& path, const nlohmann::json& t) {
        std::filesystem::path file = overlay.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << t.dump(2);
    }

    void Frame(double seconds = 1.0 / 60) { host.StepFrame(seconds); }
    // A press in one frame and the release in the next, at the object's centre.
    void Tap(const std::string& path) {
        std::string why;
        auto at = ScriptPlayer::CentreOf(path, why);
        ASSERT_TRUE(at) << path << ": " << why;
        TapAt(*at);
    }
    void TapAt(engine::Vec2 at) {
        engine::Input::BeginFrame();
        engine::Input::PointerDown(at);
        engine::EventSystem::Current().Process();
        engine::Input::BeginFrame();
        engine::Input::PointerUp(at);
        engine::EventSystem::Current().Process();
    }
    // The back key (Escape; a phone's back key is the same key) pressed in a frame.
    void PressBack() {
        engine::Input::BeginFrame();
        engine::Input::Back();
        UIRootTwoD::Instance->Update();
    }
    engine::SceneObject* Win(const std::string& name) { return engine::Scene::Current().FindAnywhere("Win_" + name); }

    TempDir overlay;
    engine::Host host{engine::HostConfig{}};
    std::vector<std::string> calls;
};
