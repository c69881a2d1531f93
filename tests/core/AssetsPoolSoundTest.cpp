/*
 * Fills a small assets folder for each test and checks against it how pooled objects are copied
 * and reused, how missing or broken resources are reported, and when sounds and music start. The
 * tests of sound add SoundMgr to a scene object before asking for its instance, then read what
 * reached the player from the silent audio record. They move time on by hand with BeginFrame, so
 * the gap between two requests is known exactly. Log captures are opened before the calls whose
 * messages they check.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.h"
#include "core/LocalAssetMgr.h"
#include "core/ObjectPool.h"
#include "core/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace {

class AssetsTest : public GameTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.Path() / "Prefab");
        std::filesystem::create_directories(assets.Path() / "Sound");
        std::filesystem::create_directories(assets.Path() / "refdata");
        // The position is not zero, so a test can tell a copy that keeps it from one that was
        // reset, and the nested children show that the whole tree is copied.
        std::ofstream(assets.Path() / "Prefab" / "Coin.json")
            << R"({"name":"Coin","position":[1,2,3],"children":[{"name":"Icon","children":[{"name":"Shine"}]}]})";
        std::ofstream(assets.Path() / "Prefab" / "Broken.json") << "{ not json";
        // These four bytes are enough: the tests look at which sound was started, not at its
        // content.
        std::ofstream(assets.Path() / "Sound" / "click.wav") << "RIFF";
        std::ofstream(assets.Path() / "refdata" / "floor") << "notes\nFloorID\n1\n";
        engine::Resources::SetRoot(assets.Path());
        ObjectPool::Instance().Init();
    }
    TempDir assets;
    ObjectPool& pool = ObjectPool::Instance();
};

TEST_F(AssetsTest, PoolHandsOutCopiesAndReusesRecycledOnes) {
    engine::SceneObject* parent = engine::Scene::Current().CreateRoot("Parent");
    // The last argument decides the position: false keeps the template's (1, 2, 3), true puts the
    // copy at zero.
    engine::SceneObject* a = pool.Get("Coin", parent, false);
    engine::SceneObject* b = pool.Get("Coin", parent, true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Coin(Clone)");
    EXPECT_EQ(b->Name(), "Coin(Clone)");
    EXPECT_EQ(a->localPosition, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(b->localPosition, engine::Vec3::Zero());
    EXPECT_NE(a->Find("Icon/Shine"), nullptr);
    EXPECT_EQ(a->Parent(), parent);

    pool.Recycle(a, true);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), pool.PoolTrans());
    // The idle copy is called "Coin(Clone)" but is found under "Coin". The same object comes back,
    // active again and under the parent asked for.
    EXPECT_EQ(pool.Get("Coin", parent, false), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), parent);

    // A renamed copy goes back under its new name and is not found by the old one.
    b->SetName("Spent");
    pool.Recycle(b, false);
    EXPECT_EQ(pool.IdleCount("Spent"), 1u);
    // The one idle object is now filed under "Spent", so the pool has to build a third copy.
    engine::SceneObject* c = pool.Get("Coin", parent, false);
    EXPECT_NE(c, b);
    EXPECT_NE(c, a);
}

TEST_F(AssetsTest, MissingResourcesAreReportedWithTheirPaths) {
    engine::LogCapture capture;
    EXPECT_EQ(pool.Get("Nope", false), nullptr);
    EXPECT_TRUE(capture.Contains("Failed Load_UIPrefab from Prefab/Nope"));
    EXPECT_EQ(pool.Get("Broken", false), nullptr);
    EXPECT_TRUE(capture.Contains("Template Prefab/Broken is invalid"));

    // The flag proves that the callback runs, with no text, before Load_RefData returns; otherwise
    // the expectation inside it could be skipped unnoticed.
    bool called = false;
    LocalAssetMgr::Instance().Load_RefData("missing", [&](const std::optional<std::string>& text) {
        called = true;
        EXPECT_FALSE(text.has_value());
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(capture.Contains("Failed Load_RefData from refdata/missing"));
    LocalAssetMgr::Instance().Load_RefData("floor", [&](const std::optional<std::string>& text) {
        // ASSERT_TRUE leaves just the lambda, which is enough to keep the empty optional from
        // being read on the next line.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, "notes\nFloorID\n1\n");
    });
    EXPECT_EQ(LocalAssetMgr::Instance().Load_Music("silence"), nullptr);
    EXPECT_TRUE(capture.Contains("Failed Load_Music from Sound/silence"));
    // Resource names never leave the assets folder.
    EXPECT_FALSE(engine::Resources::LoadText("../outside").has_value());
}

TEST_F(AssetsTest, SoundPlaysAtMostOncePerTenthOfASecond) {
    engine::Scene::Current().CreateRoot("Launch")->AddComponent<SoundMgr>();
    engine::Scene::Current().Tick();
    EXPECT_NE(engine::Scene::Current().Find("Launch/musicBg"), nullptr);
    EXPECT_NE(engine::Scene::Current().Find("Launch/soundGo"), nullptr);
    SoundMgr& sound = SoundMgr::Instance();
    EXPECT_TRUE(sound.PlaySound("click"));
    // At 0.05 seconds after the first start the click is refused; the next frame brings it to
    // 0.15, past the limit of a tenth, and it plays again.
    engine::Time::BeginFrame(0.05f);
    EXPECT_FALSE(sound.PlaySound("click"));
    engine::Time::BeginFrame(0.10f);
    EXPECT_TRUE(sound.PlaySound("click"));
    engine::Time::BeginFrame(0.02f);
    EXPECT_FALSE(sound.PlaySound("missing"));  // first start of another name, but missing
    // What reached the player: the two starts of the click, nothing of the missing name.
    const engine::AudioRecord* heard = engine::SilentAudioRecord();
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->sounds, (std::vector<std::string>{"Sound/click", "Sound/click"}));
}

TEST_F(AssetsTest, AMissingSoundIsReportedOnceAndStaysSilent) {
    engine::Scene::Current().CreateRoot("Launch")->AddComponent<SoundMgr>();
    engine::LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        // Steps of 0.2 seconds stay clear of the limit between two starts, so each refusal comes
        // from the missing file.
        engine::Time::BeginFrame(0.2f);
        EXPECT_FALSE(SoundMgr::Instance().PlaySound("missing"));
    }
    SoundMgr::Instance().PlayMusic("missing");
    int reports = 0;
    // Each matching line adds 1. Three sound requests and one for music share the name, and the
    // miss is remembered across both kinds, so one report is expected.
    for (const auto& line : capture.Lines()) reports += line.text.find("Failed Load_Music") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(engine::SilentAudioRecord()->music.empty());
}

TEST_F(AssetsTest, SoundsThatArriveLaterAreTakenAndTheWantedMusicStarts) {
    engine::Scene::Current().CreateRoot("Launch")->AddComponent<SoundMgr>();
    SoundMgr& sound = SoundMgr::Instance();
    engine::LogCapture capture;
    EXPECT_FALSE(sound.PlaySound("late"));
    sound.PlayMusic("tune");
    EXPECT_TRUE(engine::SilentAudioRecord()->music.empty());

    std::ofstream(assets.Path() / "Sound" / "late.wav") << "RIFF";
    std::ofstream(assets.Path() / "Sound" / "tune.wav") << "RIFF";
    engine::Time::BeginFrame(0.2f);
    EXPECT_FALSE(sound.PlaySound("late"));  // still the remembered miss until told
    // Having the files on disk is not enough. This call drops the remembered misses and starts the
    // music that was asked for in vain.
    sound.SoundsArrived();
    EXPECT_EQ(engine::SilentAudioRecord()->music, "Sound/tune");
    EXPECT_TRUE(engine::SilentAudioRecord()->musicLoops);
    engine::Time::BeginFrame(0.2f);
    EXPECT_TRUE(sound.PlaySound("late"));
    // No frame has passed since "late" started, so this also shows that the limit is kept for each
    // name separately.
    EXPECT_TRUE(sound.PlaySound("click"));

    // Music chosen after the miss is not overridden by the earlier wish.
    sound.PlayMusic("absent");
    sound.PlayMusic("tune");
    // Counted after "tune" was chosen, so a rise could come only from SoundsArrived starting music
    // again.
    int starts = engine::SilentAudioRecord()->musicStarts;
    sound.SoundsArrived();
    EXPECT_EQ(engine::SilentAudioRecord()->musicStarts, starts);
    EXPECT_EQ(engine::SilentAudioRecord()->music, "Sound/tune");
}

// Where the sounds are known to come later, a miss before they do is no error; one still
// missing once they have come is.
TEST_F(AssetsTest, SoundsAnnouncedAsLateAreMissedQuietlyUntilTheyArrive) {
    // Announced before SoundMgr is added, so the misses below are already expected and log no
    // error.
    SoundMgr::SoundsComeLater();
    engine::Scene::Current().CreateRoot("Launch")->AddComponent<SoundMgr>();
    SoundMgr& sound = SoundMgr::Instance();
    engine::LogCapture capture;
    sound.PlayMusic("tune");
    EXPECT_FALSE(sound.PlaySound("late"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);

    std::ofstream(assets.Path() / "Sound" / "tune.wav") << "RIFF";
    sound.SoundsArrived();
    EXPECT_EQ(engine::SilentAudioRecord()->music, "Sound/tune");
    engine::Time::BeginFrame(0.2f);
    // After the arrival a miss counts as an error again: "tune" has come, "late" has not.
    EXPECT_FALSE(sound.PlaySound("late"));
    EXPECT_TRUE(capture.Contains("Failed Load_Music from Sound/late"));
}

}  // namespace
