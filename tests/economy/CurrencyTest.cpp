/*
 * Checks how the two balances are changed, rounded, stored as text and reported. The fixture
 * subscribes to the currency messages when it is built, so whatever a test does to the manager
 * lands in its vectors and counter. A test then compares three views of one change: the balance in
 * memory, the text in the save and the messages posted. The manager is a singleton, so the fixture
 * holds a reference and not a copy.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/LocalSave.h"
#include "economy/CurrencyMgr.h"

namespace {

class CurrencyTest : public GameTest {
public:
    void OnGold(const GoldChangeArgs& a) { gold.push_back(a); }
    void OnMission(const MissionValueAddArgs& a) { missions.push_back(a); }
    void OnDiamond(const NoArgs&) { ++diamondPosts; }
    CurrencyTest() {
        listening_ += Send::Instance().Subscribe<SendType::GoldChange>(this, &CurrencyTest::OnGold);
        listening_ += Send::Instance().Subscribe<SendType::MissionValueAdd>(this, &CurrencyTest::OnMission);
        listening_ += Send::Instance().Subscribe<SendType::DiamondChange>(this, &CurrencyTest::OnDiamond);
    }
    CurrencyMgr& c = CurrencyMgr::Instance();
    std::vector<GoldChangeArgs> gold;
    std::vector<MissionValueAddArgs> missions;
    int diamondPosts = 0;
    // Declared last, so destroyed first: the listeners are gone before the vectors they write to.
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(CurrencyTest, AddAndSpendRoundStoreAndReport) {
    c.Init();
    EXPECT_EQ(c.Gold(), 0);
    c.AddCoin(100);
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "100");
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].change, 100);
    EXPECT_EQ(gold[0].gold, 100);
    // Replaces the balance outright, so the 100 added before no longer counts.
    c.SetGold(1000);
    c.MinusCoin(250);
    EXPECT_EQ(c.Gold(), 750);
    EXPECT_EQ(gold.back().change, -250);
    EXPECT_EQ(missions.back().type, MissionType::Spend);
    EXPECT_EQ(missions.back().amount, 250);
    c.AddCoin(-40);  // paying by a negative addition is spending, not negative earnings
    EXPECT_EQ(c.Gold(), 710);
    EXPECT_EQ(missions.back().type, MissionType::Spend);
    EXPECT_EQ(missions.back().amount, 40);
    EXPECT_EQ(missions.size(), 3u);  // the direct write reported nothing
}

// Gold is stored from the unrounded sum: 2 + 0.5 is 2 in memory but "3" in the save. Diamonds are
// stored as already rounded, so 2.5 gives 2 in both places.
TEST_F(CurrencyTest, HalvesGoToEvenInMemoryButAwayFromZeroInTheStore) {
    c.SetGold(2);
    c.AddCoin(0.5);
    EXPECT_EQ(c.Gold(), 2);
    EXPECT_EQ(gold.back().change, 0.5);
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "3");
    c.SetGold(3);
    c.AddCoin(0.5);
    EXPECT_EQ(c.Gold(), 4);
    c.SetDiamond(2.5);
    EXPECT_EQ(c.Diamond(), 2);
    EXPECT_EQ(LocalSave::GetString("Diamond", ""), "2");
    c.SetDiamond(3.5);
    EXPECT_EQ(LocalSave::GetString("Diamond", ""), "4");
    EXPECT_EQ(diamondPosts, 2);
    // Larger than a 64-bit integer can hold, and it must still be written as plain digits without
    // an exponent.
    c.SetGold(1e20);
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "100000000000000000000");
}

TEST_F(CurrencyTest, StoredBalancesLoadAndBadTextLoadsAsZero) {
    LocalSave::SetString("Gold", "2.5");
    LocalSave::SetString("Diamond", "abc");
    c.Init();
    EXPECT_EQ(c.Gold(), 2.5);  // read as stored; rounded on the next change
    EXPECT_EQ(c.Diamond(), 0);
    // The listeners were in place before Init, so this shows that loading a balance posts no
    // GoldChange.
    EXPECT_TRUE(gold.empty());
}

}  // namespace
