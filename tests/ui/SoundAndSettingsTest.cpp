// Sound in play, heard through the silent backend's record of what it was asked: the
// music loop from the main state on, the sounds of the main actions, the sound and
// vibration switches of the settings panel (at once, and again after a restart), the mute
// key, and the music holding while the game is out of focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RewardWindowsFixture.h"
#include "core/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/web/BrowserPage.h"
#include "scene/ScreenRect.h"
#include "ui/MsgTipWindow.h"
#include "ui/OfflineWindow.h"

namespace {

const std::string SETTINGS = "Win_SettingsWindow/Root/BG/";
const std::string GEAR = "Win_MainWindow/Root/btnSettings";

class RecordingHaptics : public Haptics {
public:
    explicit RecordingHaptics(int& played) : played_(played) {}
    void Play(HapticTypes) override { ++played_; }

private:
    int& played_;
};

class SoundTest : public RewardWindowsTest {
protected:
    static const engine::AudioRecord& Record() {
        const engine::AudioRecord* r = engine::SilentAudioRecord();
        EXPECT_NE(r, nullptr);
        static const engine::AudioRecord none;
        return r ? *r : none;
    }
    static std::string Res(const char* name) { return std::string("Sound/") + name; }
    // The sounds asked for since `from` (an index into the record).
    static std::vector<std::string> Since(std::size_t from) {
        const auto& s = Record().sounds;
        return {s.begin() + static_cast<long>(std::min(from, s.size())), s.end()};
    }
    static bool Asked(const std::vector<std::string>& sounds, const char* name) {
        return std::find(sounds.begin(), sounds.end(), Res(name)) != sounds.end();
    }
    // Runs an action and returns the sounds it asked for; waits out the rate limit first
    // so that the action's sounds are never swallowed by an earlier one.
    template <class F>
    std::vector<std::string> SoundsOf(F action) {
        Run(0.2);
        std::size_t from = Record().sounds.size();
        action();
        return Since(from);
    }
    // The game closed and started again on the same store.
    void Restart() {
        engine::Scene::Current().Clear();
        engine::Tasks().StopAll();
        engine::Tweens().KillAll();
        ResetManagers();
        engine::SetAudio(engine::MakeSilentAudio());
        StartGame();
    }
    bool SoundOn() const {
        return Record().musicVolume == SettingsMgr::MUSIC_VOLUME && Record().soundVolume == SettingsMgr::SOUND_VOLUME;
    }
    bool SoundOff() const { return Record().musicVolume == 0 && Record().soundVolume == 0; }
};

TEST_F(SoundTest, TheMusicLoopStartsWithTheMainStateAndHoldsWhileOutOfFocus) {
    StartGame();
    EXPECT_EQ(Record().music, Res(GameSounds::MUSIC_MAIN));
    EXPECT_TRUE(Record().musicLoops);
    EXPECT_EQ(Record().musicStarts, 1);
    EXPECT_TRUE(SoundOn());

    host.Focus(false);
    EXPECT_TRUE(Record().musicPaused);
    host.Focus(true);
    EXPECT_FALSE(Record().musicPaused);
    EXPECT_EQ(Record().musicStarts, 1);  // resumed, not started again
}

TEST_F(SoundTest, TheMainActionsAskForTheirSounds) {
    StoreBuiltFloors(3, 1e12);
    StartGame();
    FactoryInfo& factory = Factory();
    FloorInfo* first = factory.GetFloorInfoFromID(1);
    ASSERT_NE(first, nullptr);

    EXPECT_TRUE(Asked(SoundsOf([&] { ASSERT_TRUE(first->TryUpgrade()); }), GameSounds::LEVEL_UP));
    EXPECT_TRUE(Asked(SoundsOf([&] { first->PrestigeUpgrade(); }), GameSounds::PRESTIGE));

    // The next floor builds after a two-minute countdown, skipped here with diamonds.
    FloorInfo* next = factory.GetFloorInfoFromID(4);
    ASSERT_NE(next, nullptr);
    CurrencyMgr::Instance().SetDiamond(1e6);
    auto starting = SoundsOf([&] { next->TryUnlock(false, false); });
    ASSERT_EQ(next->State, FloorState::WaitCutDown);
    EXPECT_FALSE(Asked(starting, GameSounds::FLOOR_BUILT));
    EXPECT_TRUE(Asked(SoundsOf([&] { next->TrySkipUnlockTime(UnLockType::Diamond); }), GameSounds::COUNTDOWN_DONE));
    auto building = SoundsOf([&] { next->TryUnlock(false, false); });
    EXPECT_EQ(next->Level(), 1);
    EXPECT_TRUE(Asked(building, GameSounds::FLOOR_BUILT));
    EXPECT_FALSE(Asked(building, GameSounds::LEVEL_UP));  // being built is not a level-up
    WindowMgr::Instance().CloseWindow("NewFloorWindow");  // the new floor's greeting
    Run(0.5);

    factory.SetCoin(500);
    auto collecting = SoundsOf([&] { Tap(BOTTOM + "btnCollect"); });
    EXPECT_TRUE(Asked(collecting, GameSounds::BUTTON_TAP));
    EXPECT_TRUE(Asked(collecting, GameSounds::COLLECT));
    // Nothing to collect: only the tap.
    EXPECT_FALSE(Asked(SoundsOf([&] { Tap(BOTTOM + "btnCollect"); }), GameSounds::COLLECT));

    EXPECT_TRUE(Asked(SoundsOf([] { MsgTipWindow::ShowTip("Not much cash"); }), GameSounds::REFUSE));
    Run(3);  // the tip goes; it is no pop-up and makes no window sound
    EXPECT_TRUE(Asked(SoundsOf([&] { Tap(GEAR); }), GameSounds::WINDOW_OPEN));
    EXPECT_TRUE(Asked(SoundsOf([&] { Tap(SETTINGS + "btnClose"); }), GameSounds::WINDOW_CLOSE));

    // A payout after a watched ad: the ad's sound, the reward's, and the coins arriving
    // in the bar heard as a few clinks, not twenty on top of each other.
    AdsReady();
    FactoryMgr::Instance().FactorysPerSecondIncome = 100;
    OfflineWindow::OpenWindow(300);
    Run(0.5);
    Tap("Win_OfflineWindow/Root/BG/btnAD");
    auto paying = SoundsOf([&] { WatchAd(); });
    EXPECT_TRUE(Asked(paying, GameSounds::AD_REWARD));
    EXPECT_TRUE(Asked(paying, GameSounds::REWARD));
    auto arriving = SoundsOf([&] { Run(3, 1.0 / 60); });
    long clinks = std::count(arriving.begin(), arriving.end(), Res(GameSounds::COIN_ARRIVE));
    EXPECT_GE(clinks, 1);
    EXPECT_LT(clinks, OfflineWindow::FLY_COINS);

    EXPECT_TRUE(Asked(SoundsOf([] { FactoryMgr::Instance().EnterNextWorld(); }), GameSounds::NEW_WORLD));
}

TEST_F(SoundTest, EverySoundNamedIsShipped) {
    for (const char* name : {GameSounds::MUSIC_MAIN, GameSounds::COLLECT, GameSounds::COIN_ARRIVE, GameSounds::LEVEL_UP,
                             GameSounds::FLOOR_BUILT, GameSounds::COUNTDOWN_DONE, GameSounds::PRESTIGE,
                             GameSounds::WINDOW_OPEN, GameSounds::WINDOW_CLOSE, GameSounds::BUTTON_TAP,
                             GameSounds::REFUSE, GameSounds::REWARD, GameSounds::SPIN_TICK, GameSounds::SPIN_PRIZE,
                             GameSounds::NEW_WORLD, GameSounds::AD_REWARD})
        EXPECT_NE(engine::Audio().Load(Res(name)), nullptr) << name;
}

TEST_F(SoundTest, TheSoundSwitchSilencesBothPlayersAtOnceAndAfterARestart) {
    StartGame();
    Tap(GEAR);
    Run(0.5);
    ASSERT_TRUE(Open("SettingsWindow"));
    EXPECT_EQ(TextAt(SETTINGS + "Music/btnSwitch/Text"), "ON");
    EXPECT_EQ(TextAt(SETTINGS + "txtVersion"), "Version 1.1.0");

    Tap(SETTINGS + "Music/btnSwitch");
    EXPECT_TRUE(SoundOff());
    EXPECT_FALSE(LocalSave::GetBool(SaveKeys::OpenMusic, true));
    EXPECT_EQ(TextAt(SETTINGS + "Music/btnSwitch/Text"), "OFF");
    EXPECT_EQ(SpriteAt(SETTINGS + "Music/btnSwitch"), "btn_off");

    Restart();
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_TRUE(SoundOff());
    EXPECT_EQ(Record().music, Res(GameSounds::MUSIC_MAIN));  // the loop runs on, unheard
    Tap(GEAR);
    Run(0.5);
    EXPECT_EQ(TextAt(SETTINGS + "Music/btnSwitch/Text"), "OFF");
    Tap(SETTINGS + "Music/btnSwitch");
    EXPECT_TRUE(SoundOn());
    EXPECT_EQ(TextAt(SETTINGS + "Music/btnSwitch/Text"), "ON");
    EXPECT_EQ(SpriteAt(SETTINGS + "Music/btnSwitch"), "btn_green");
}

TEST_F(SoundTest, TheMuteKeyTurnsTheSoundSwitchOverAndTheOpenPanelFollows) {
    StartGame();
    Tap(GEAR);
    Run(0.5);
    EXPECT_TRUE(Shown(SETTINGS + "txtHint"));  // a desktop has the keyboard the hint speaks of
    engine::HostConfig pressM;
    pressM.beforeInput = [] { engine::Input::Mute(); };
    engine::Host keyboard(pressM);

    keyboard.StepFrame(1.0 / 60);
    EXPECT_TRUE(SoundOff());
    EXPECT_FALSE(LocalSave::GetBool(SaveKeys::OpenMusic, true));
    Frame();
    EXPECT_EQ(TextAt(SETTINGS + "Music/btnSwitch/Text"), "OFF");
    keyboard.StepFrame(1.0 / 60);
    EXPECT_TRUE(SoundOn());
    Frame();
    EXPECT_EQ(TextAt(SETTINGS + "Music/btnSwitch/Text"), "ON");
}

// A phone without a keyboard is not told to press M, and its panel has no hole where the
// hint would be: the rows close up and the panel is as much shorter, keeping its margins.
// A key pressed while the panel is open brings the hint and its room back.
TEST_F(SoundTest, ThePanelClosesUpWhereTheMuteKeyHintIsNotShown) {
    struct Keyboard {
        explicit Keyboard(bool has) { engine::BrowserPage::AssumeKeyboard(has); }
        ~Keyboard() { engine::BrowserPage::AssumeKeyboard(true); }
    };
    struct Look {
        float switchesGap, toButtons, topMargin, bottomMargin;  // screen pixels
        std::optional<engine::Rect> hint;
    };
    auto rect = [&](const std::string& row) {
        auto r = ScreenRectOf(At(SETTINGS + row));
        EXPECT_TRUE(r) << row;
        return r.value_or(engine::Rect{});
    };
    auto look = [&] {
        const engine::Rect panel = rect(""), music = rect("Music"), vibrate = rect("Vibrate");
        const engine::Rect exportButton = rect("btnExport"), backups = rect("btnBackups");
        Look l{music.y - vibrate.YMax(), vibrate.y - exportButton.YMax(), panel.YMax() - music.YMax(),
               backups.y - panel.y, std::nullopt};
        if (Shown(SETTINGS + "txtHint")) l.hint = rect("txtHint");
        return l;
    };
    StartGame();
    Tap(GEAR);
    Run(0.5);
    const Look desktop = look();
    ASSERT_TRUE(desktop.hint);
    EXPECT_GT(desktop.toButtons, desktop.hint->height);  // the hint has its room between the rows
    WindowMgr::Instance().CloseWindow("SettingsWindow");
    Run(0.5);

    Keyboard none(false);
    Tap(GEAR);
    Run(0.5);
    ASSERT_TRUE(Open("SettingsWindow"));
    const Look phone = look();
    EXPECT_FALSE(phone.hint);
    EXPECT_LE(phone.toButtons, 1.5f * phone.switchesGap) << "a hole where the hint would be";
    EXPECT_NEAR(phone.switchesGap, desktop.switchesGap, 1.f);
    EXPECT_NEAR(phone.topMargin, desktop.topMargin, 1.f);
    EXPECT_NEAR(phone.bottomMargin, desktop.bottomMargin, 1.f);

    engine::BrowserPage::AssumeKeyboard(true);
    Frame();
    const Look keyed = look();
    ASSERT_TRUE(keyed.hint);
    EXPECT_NEAR(keyed.toButtons, desktop.toButtons, 1.f);
    EXPECT_NEAR(keyed.topMargin, desktop.topMargin, 1.f);
}

TEST_F(SoundTest, TheVibrationSwitchIsStoredAndGatesTheHaptics) {
    int played = 0;
    Haptics::Install(std::make_unique<RecordingHaptics>(played));
    StartGame();
    Tap(GEAR);
    Run(0.5);
    EXPECT_EQ(TextAt(SETTINGS + "Vibrate/btnSwitch/Text"), "ON");
    Tap(SETTINGS + "Vibrate/btnSwitch");
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
    EXPECT_EQ(TextAt(SETTINGS + "Vibrate/btnSwitch/Text"), "OFF");
    EXPECT_EQ(played, 0);  // switched off: no buzz
    EXPECT_TRUE(SoundOn());  // the sound switch is another one

    Restart();
    Haptics::Install(std::make_unique<RecordingHaptics>(played));
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    EXPECT_EQ(played, 0);
    Tap(GEAR);
    Run(0.5);
    Tap(SETTINGS + "Vibrate/btnSwitch");
    EXPECT_TRUE(LocalSave::GetBool(SaveKeys::OpenVirate, false));
    EXPECT_EQ(played, 1);  // switched on: felt at once
}

}  // namespace
