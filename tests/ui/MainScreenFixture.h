#pragma once
// The game started in-process as the player starts it (shipped tables, templates and
// art, the first scene and the start-up component), with the main screen open after the
// first frame. Progress may be stored before the start.
#include <string>

#include "UiFixture.h"
#include "app/FirstScene.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "features/Launch.h"
#include "ui/MainWindow.h"
#include "ui/TopDataWindow.h"

class MainScreenTest : public UiTest {
protected:
    // Counts the posts of one message kind.
    template <SendType K>
    struct Posts {
        int count = 0;
        Posts() : listening(Send::Instance().Subscribe<K>(this, &Posts::On)) {}
        void On(const PayloadOf<K>&) { ++count; }
        Send::Subscription listening;
    };

    void StartGame() {
        BuildFirstScene();
        engine::Scene::Current().CreateRoot("Launch")->AddComponent<Launch>();
        Frame();
        ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
        // The loading screen fades out over the main screen and takes the taps meanwhile.
        for (int i = 0; i < 100 && Shown("Win_LoadingWindow"); ++i) Frame(0.05);
        ASSERT_FALSE(Shown("Win_LoadingWindow"));
    }
    // Floors 1..count of the first factory built before the start, and some cash.
    static void StoreBuiltFloors(int count, double cash = 0) {
        for (int id = 1; id <= count; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 1);
        LocalSave::SetString(SaveKeys::Gold, fmt::format("{}", cash));
    }
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    MainWindow& Main() { return *MainWindow::Instance(); }
    FactoryInfo& Factory() { return *FactoryMgr::Instance().GetCurrentFactory(); }
    // A scene path as scripts write it ("Name#2" is the second of same-named objects).
    engine::SceneObject* At(const std::string& path) { return ScriptPlayer::Find(path); }
    bool Shown(const std::string& path) {
        engine::SceneObject* o = At(path);
        return o && o->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::SceneObject* o = At(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no label at " + path + ">";
    }
    static std::string Short(double value) { return ToolMgr::Instance().ACNum(value, false, 3); }

    static inline const std::string TOP = "Win_MainWindow/Root/Top";
    static inline const std::string BOTTOM = "Win_MainWindow/Root/Bottom/";
    static inline const std::string BAR = "Win_TopDataWindow/Root/up/";
};
