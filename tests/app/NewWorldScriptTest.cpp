// The way out of the first world played through the game binary by taps alone: the last
// building lacks its top floor, whose countdown has run out. The portal first shows the
// world incomplete and will not let the player in; building the floor by its panel greets
// it, and then the portal opens the second world.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

namespace {

void PrepareLastFloorMissing(const std::filesystem::path& dir) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir / "progress.db"));
    for (int floorId = 1; floorId <= 29; ++floorId)
        store.SetInt(SaveKeys::FloorLevel(floorId, (floorId - 1) / 10 + 1), 1);
    store.SetString(SaveKeys::FloorUnlockTime(30, 3), "1");  // started long ago: ready to be opened
    store.SetInt(SaveKeys::CurrentFactoryId, 3);
    store.SetString(SaveKeys::Gold, "1" + std::string(45, '0'));
    store.Commit();
    store.Close();
}

}  // namespace

TEST(NewWorldScript, FromTheLastFloorOfTheFirstWorldThroughThePortalIntoTheSecond) {
    TempDir save;
    PrepareLastFloorMissing(save.Path());
    const std::string portal = "Win_MainWindow/Root/Bottom/btnPortal";
    const std::string top = "Win_NewWorldWindow/Root/TopBG/";
    const std::string points = top + "point/pointBg";
    const std::string models = "Win_NewFloorWindow/Root/Model/toilet/";
    std::ofstream(save.Path() / "world.script")
        << "wait 1\n"
        << "tap " << portal << "\n"
        << "wait 0.5\n"
        << "expect " << points << "#2/yes active\n"
        << "expect " << points << "#3/yes active\n"
        << "expect " << points << "#4/yes inactive\n"
        << "expect " << top << "btnEnter/unactive active\n"
        << "tap " << top << "btnEnter\n"  // covered: nothing happens
        << "wait 0.5\n"
        << "expect Win_NewWorldWindow active\n"
        << "tap Win_MainWindow/Root/Bottom/btnPre\n"  // back to the tower
        << "wait 0.5\n"
        << "expect Win_NewWorldWindow inactive\n"
        // Up to the top of the tower, where the last floor waits.
        << "drag 540 300 540 1600 0.5\nwait 1\ndrag 540 300 540 1600 0.5\nwait 1\n"
        << "tap Pool/Factory_1_3(Clone)/FactoryUI/Lock/btnUpgrade\n"
        << "wait 0.5\n"
        << "expect " << models << "toilet10 active\n"
        << "expect " << models << "toilet10/Sheep active\n"
        << "expect " << models << "toilet10/Toilet inactive\n"
        << "expect " << models << "toilet9 inactive\n"
        << "tap Win_NewFloorWindow/Root/btnOK\n"
        << "wait 0.5\n"
        << "expect Win_NewFloorWindow inactive\n"
        << "wait 6\n"  // the interstitial the greeting asked for
        << "tap " << portal << "\n"
        << "wait 0.5\n"
        << "expect " << points << "#4/yes active\n"
        << "expect " << top << "btnEnter/unactive inactive\n"
        << "tap " << top << "btnEnter\n"
        << "wait 1\n"
        << "expect Win_NewWorldWindow inactive\n";
    RunResult r = RunGame("--headless --seconds 60 --seed 4 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "world.script").string() + " --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json state = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    EXPECT_EQ(state["economy"]["world"], 101);
    EXPECT_EQ(state["economy"]["factory"], 4);
    EXPECT_EQ(state["scene"]["factory"], 4);
    EXPECT_EQ(state["scene"]["template"], "Factory_2_1(Clone)");
    for (auto& f : state["economy"]["factories"]) {
        if (f["id"] == 3) {
            EXPECT_TRUE(f["completed"].get<bool>());
        }
        if (f["id"] == 4) {  // the new world's figures, not the old one's
            EXPECT_EQ(state["scene"]["office"]["earn"], ShippedShortNumber(f["earnPerSecond"].get<double>()) + "/s");
        }
    }

    // The greeting of a top floor asked for an interstitial; the pacing let one through.
    std::ifstream events(save.Path() / "analytics.jsonl");
    std::stringstream all;
    all << events.rdbuf();
    EXPECT_NE(all.str().find("\"ad_Total_Interstitial_Showed\""), std::string::npos);
}

// Coin left on COLLECT, and in the other buildings of the first world, is banked when the
// player enters the second: nothing leads back to it.
TEST(NewWorldScript, EnteringTheNextWorldBanksTheCoinLeftInTheOldOne) {
    TempDir save;
    const double piles[] = {1e37, 2e37, 4e37};
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        for (int floorId = 1; floorId <= 30; ++floorId)
            store.SetInt(SaveKeys::FloorLevel(floorId, (floorId - 1) / 10 + 1), 1);
        for (int factory = 1; factory <= 3; ++factory)
            store.SetString(SaveKeys::FactoryCoin(factory), fmt::format("{:.0f}", piles[factory - 1]));
        store.SetInt(SaveKeys::CurrentFactoryId, 3);
        store.Commit();
        store.Close();
    }
    const std::string top = "Win_NewWorldWindow/Root/TopBG/";
    std::ofstream(save.Path() / "enter.script") << "wait 1\n"
                                                << "tap Win_MainWindow/Root/Bottom/btnPortal\n"
                                                << "wait 0.5\n"
                                                << "expect " << top << "btnEnter/unactive inactive\n"
                                                << "tap " << top << "btnEnter\n"
                                                << "wait 1\n"
                                                << "expect Win_NewWorldWindow inactive\n";
    RunResult r = RunGame("--headless --seconds 4 --seed 4 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "enter.script").string() + " --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json state = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    EXPECT_EQ(state["economy"]["world"], 101);
    for (auto& f : state["economy"]["factories"])
        if (f["world"] == 100) EXPECT_EQ(f["coin"].get<double>(), 0) << f["id"];
    // The piles, and the little the first world earned before the portal.
    const double cash = state["economy"]["cash"].get<double>();
    EXPECT_GE(cash, 7e37);
    EXPECT_LT(cash, 7e37 * 1.0001);
}
