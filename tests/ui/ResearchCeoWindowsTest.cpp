// The research window and the CEO windows over the real game, played by taps: buying
// research, the row covers and the free-level offer, the tabs, the recycled rows, hiring
// and levelling CEOs and the refusals.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"
#include "engine/scene/Camera.h"
#include "features/CEOMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefCEO.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"
#include "scene/PriceLook.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/UpgradeView.h"
#include "ui/UpgradeWindow.h"

namespace {

class ResearchCeoWindowsTest : public MainScreenTest {
protected:
    static inline const std::string RESEARCH = "Win_UpgradeWindow/Root/BG/";
    static inline const std::string CEOS = "Win_CEOWindow/Root/BG/";
    static inline const std::string DETAIL = "Win_CEOUpgradeWindow/Root/BG/";

    static void StoreDiamonds(int diamonds) { LocalSave::SetString(SaveKeys::Diamond, std::to_string(diamonds)); }
    void OpenResearch() {
        Tap(BOTTOM + "btnUpgrade");
        Run(0.4);  // the window grows in
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    }
    engine::RecyclingList* List(const std::string& tab) {
        return At(RESEARCH + tab + "/panel")->GetComponent<engine::RecyclingList>();
    }
    // The row item showing a research row (1-based) of a tab, or nothing.
    engine::SceneObject* Row(const std::string& tab, int row) { return List(tab)->ItemOfRow(row); }
    std::string RowText(const std::string& tab, int row, const std::string& path) {
        engine::SceneObject* item = Row(tab, row);
        auto* t = item ? item->Find(path)->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no row " + std::to_string(row) + ">";
    }
    bool RowShows(const std::string& tab, int row, const std::string& path) {
        engine::SceneObject* item = Row(tab, row);
        return item && item->Find(path)->ActiveInHierarchy();
    }
    void TapRow(const std::string& tab, int row, const std::string& path) {
        engine::SceneObject* item = Row(tab, row);
        ASSERT_NE(item, nullptr) << tab << " row " << row;
        engine::SceneObject* o = item->Find(path);
        engine::Layout::Run(engine::Scene::Current());
        engine::Vec2 c = engine::RectTransform::Of(o)->LocalRect().Center();
        engine::Vec3 centre = o->WorldMatrix().TransformPoint({c.x, c.y, 0});
        engine::Vec3 p = engine::ScreenProjection::Interface(1080, 1920).Project(centre);
        TapAt({p.x, p.y});
    }
    std::string Tip() { return TextAt("Win_MsgTipWindow/Root/imgBG/txtTitle"); }
    // The shared cannot-pay look: the cover over the button and the price's colour.
    static bool LooksUnpaid(engine::SceneObject* button) {
        const bool covered = PriceLook::LooksUnaffordable(button->GetComponent<engine::Button>());
        const bool coloured = button->Find("txtCount")->GetComponent<engine::Text>()->color ==
                              ToolMgr::HexToColor(PriceLook::CANNOT_PAY);
        EXPECT_EQ(covered, coloured) << button->Name();
        return covered && coloured;
    }
    CEOInfo& Ceo(std::size_t i) { return *CEOMgr::Instance().InfoList()[i]; }
    engine::SceneObject* Card(std::size_t i) {
        std::size_t n = 0;
        for (auto& c : At(CEOS + "CEOBG/CEOS")->Children())
            if (c->Name() == "CEO" && c->ActiveSelf() && n++ == i) return c.get();
        return nullptr;
    }
};

TEST_F(ResearchCeoWindowsTest, BuyingResearchPaysItsPriceAndTheRowAndTheCashBarFollow) {
    StoreBuiltFloors(2, 5000);
    LocalSave::SetInt(SaveKeys::UpgradeLv(102), 20);  // Ground Floors at its top level
    StartGame();
    OpenResearch();
    EXPECT_TRUE(Shown(RESEARCH + "Common"));
    EXPECT_FALSE(Shown(RESEARCH + "Epic"));

    UpgradeInfo& prices = *UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0];
    double price = prices.GetCost();
    EXPECT_EQ(RowText("Common", 1, "BG/txtName"), "Better Prices");
    EXPECT_EQ(RowText("Common", 1, "BG/txtDesc"), "All floors earn +10% more per level");
    EXPECT_EQ(RowText("Common", 1, "BG/txtLv"), "LV 0");
    EXPECT_EQ(RowText("Common", 1, "BG/fillBg/Text"), "");  // no bonus yet
    EXPECT_EQ(RowText("Common", 1, "BG/Btns/btnUpgrade/txtCount"), Short(price));
    EXPECT_FALSE(RowShows("Common", 1, "BG/Btns/btnUpgrade/unactive"));
    EXPECT_FALSE(RowShows("Common", 1, "BG/Btns/btnAds"));

    TapRow("Common", 1, "BG/Btns/btnUpgrade");
    EXPECT_EQ(prices.Lv(), 1);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 5000 - std::nearbyint(price));
    EXPECT_EQ(TextAt(BAR + "BG/Coin/Text"), Short(CurrencyMgr::Instance().Gold()));
    EXPECT_EQ(RowText("Common", 1, "BG/txtLv"), "LV 1");
    EXPECT_EQ(RowText("Common", 1, "BG/fillBg/Text"), "+10%");
    EXPECT_FLOAT_EQ(Row("Common", 1)->Find("BG/fillBg/fill")->GetComponent<engine::Image>()->fillAmount, 1.f / 25);
    EXPECT_EQ(RowText("Common", 1, "BG/Btns/btnUpgrade/txtCount"), Short(prices.GetCost()));

    // At its top level a row shows its frame and no buy button.
    EXPECT_TRUE(RowShows("Common", 2, "BG/over"));
    EXPECT_FALSE(RowShows("Common", 2, "BG/Btns/btnUpgrade"));
    EXPECT_FALSE(RowShows("Common", 1, "BG/over"));
}

TEST_F(ResearchCeoWindowsTest, UnaffordableCommonRowsOfferAFreeLevelAndLaterWorldsAreCovered) {
    StoreBuiltFloors(1, 0);
    StoreDiamonds(0);
    StartGame();
    OpenResearch();
    // Cash runs short: the buy button looks disabled, does nothing, and the ad offer shows.
    EXPECT_TRUE(RowShows("Common", 1, "BG/Btns/btnUpgrade/unactive"));
    EXPECT_TRUE(RowShows("Common", 1, "BG/Btns/btnAds"));
    EXPECT_EQ(RowText("Common", 1, "BG/Btns/btnAds/Text"), "level+1");
    EXPECT_FALSE(RowShows("Common", 1, "unactive"));
    TapRow("Common", 1, "BG/Btns/btnUpgrade");
    EXPECT_EQ(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0]->Lv(), 0);
    // No ad is ready in tests: the tap on the offer says so.
    TapRow("Common", 1, "BG/Btns/btnAds");
    EXPECT_EQ(Tip(), "Please wait, AD not ready");

    // Epic rows never offer it, even unaffordable.
    Tap(RESEARCH + "btnEpic");
    Frame();
    EXPECT_TRUE(RowShows("Epic", 1, "BG/Btns/btnUpgrade/unactive"));
    EXPECT_FALSE(RowShows("Epic", 1, "BG/Btns/btnAds"));

    // The common list goes on with the research of the next two worlds, under the lock cover
    // and without the offer; rows are reused while scrolling, never added per row.
    Tap(RESEARCH + "btnCommon");
    Frame();
    auto* scroll = At(RESEARCH + "Common/panel")->GetComponent<engine::ScrollRect>();
    std::size_t items = scroll->Content()->ChildCount();
    int rows = List("Common")->Count();
    EXPECT_EQ(rows, 18);
    scroll->SetNormalizedPosition({0, 0});
    Frame();
    ASSERT_NE(Row("Common", rows), nullptr);
    EXPECT_EQ(Row("Common", 1), nullptr);
    EXPECT_EQ(RowText("Common", rows, "BG/txtName"), "Treasure Hunt");
    EXPECT_TRUE(RowShows("Common", rows, "unactive"));
    EXPECT_FALSE(RowShows("Common", rows, "BG/Btns/btnAds"));
    EXPECT_EQ(scroll->Content()->ChildCount(), items);
    // The next worlds' research bears this world's names: the cover names the research and
    // the world it opens in, which tells the rows apart.
    const RefUpgrade& last = *UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[rows - 1]->refUpgrade;
    ASSERT_NE(RefWorld::GetRef(last.WorldID), nullptr);
    EXPECT_EQ(RowText("Common", rows, "unactive/txtName"), "Treasure Hunt");
    EXPECT_EQ(RowText("Common", rows, "unactive/Text"), "Opens in " + RefWorld::GetRef(last.WorldID)->WorldName);
}

TEST_F(ResearchCeoWindowsTest, EveryDiamondPriceOutOfReachLooksSoUntilTheDiamondsArrive) {
    StoreBuiltFloors(1, 0);
    LocalSave::SetInt(SaveKeys::CEOLv(1), 2);
    LocalSave::SetInt(SaveKeys::HireCEOCount, 1);
    StoreDiamonds(1);
    StartGame();
    ASSERT_GE(CEOMgr::Instance().HireCount(), 1) << "the hire is no longer free";
    OpenResearch();
    Tap(RESEARCH + "btnEpic");
    Frame();
    EXPECT_TRUE(LooksUnpaid(Row("Epic", 1)->Find("BG/Btns/btnUpgrade")));
    TapRow("Epic", 1, "BG/Btns/btnUpgrade");
    EXPECT_EQ(Tip(), "Not much diamonds");
    CurrencyMgr::Instance().AddDiamond(1000);
    EXPECT_FALSE(LooksUnpaid(Row("Epic", 1)->Find("BG/Btns/btnUpgrade")));
    Tap(RESEARCH + "btnClose");
    Frame();

    CurrencyMgr::Instance().AddDiamond(1 - CurrencyMgr::Instance().Diamond());
    Tap(TOP + "/LeftPanel/CEO/Ceo00/BtnCeo");
    Run(0.4);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("CEOWindow"));
    EXPECT_TRUE(LooksUnpaid(At(CEOS + "hire/btnHire")));
    EXPECT_TRUE(LooksUnpaid(Card(0)->Find("BG/btnCollect")));
    // The diamonds arriving while the window is open clear the look at once.
    CurrencyMgr::Instance().AddDiamond(1000);
    EXPECT_FALSE(LooksUnpaid(At(CEOS + "hire/btnHire")));
    EXPECT_FALSE(LooksUnpaid(Card(0)->Find("BG/btnCollect")));
    WindowMgr::Instance().CloseWindow("CEOWindow");

    CurrencyMgr::Instance().AddDiamond(1 - CurrencyMgr::Instance().Diamond());
    CEOUpgradeWindow::OpenWindow(&Ceo(0));
    Frame();
    EXPECT_TRUE(LooksUnpaid(At(DETAIL + "btnHire")));
    CurrencyMgr::Instance().AddDiamond(1000);
    EXPECT_FALSE(LooksUnpaid(At(DETAIL + "btnHire")));
}

TEST_F(ResearchCeoWindowsTest, TheChosenTabStaysForTheNextOpeningAndTheListStartsAtTheTop) {
    StoreBuiltFloors(1, 0);
    StoreDiamonds(100);
    StartGame();
    OpenResearch();
    Tap(RESEARCH + "btnEpic");
    Frame();
    EXPECT_TRUE(Shown(RESEARCH + "Epic"));
    EXPECT_FALSE(Shown(RESEARCH + "Common"));
    EXPECT_EQ(RowText("Epic", 1, "BG/txtName"), "Golden Touch");
    // A diamond purchase refreshes the epic rows in view.
    TapRow("Epic", 1, "BG/Btns/btnUpgrade");
    EXPECT_EQ(RowText("Epic", 1, "BG/txtLv"), "LV 1");
    EXPECT_EQ(TextAt(BAR + "BG/Diamond/Text"), Short(70));

    At(RESEARCH + "Epic/panel")->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 0});
    Frame();
    Tap(RESEARCH + "btnClose");
    Frame();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    OpenResearch();
    EXPECT_TRUE(Shown(RESEARCH + "Epic"));
    EXPECT_FALSE(Shown(RESEARCH + "Common"));
    EXPECT_NE(Row("Epic", 1), nullptr);  // back at the top
    EXPECT_NEAR(At(RESEARCH + "Epic/panel")->GetComponent<engine::ScrollRect>()->NormalizedPosition().y, 1, 1e-3);
    // The tab buttons stay wired once only: a tap switches once.
    Tap(RESEARCH + "btnCommon");
    Frame();
    EXPECT_EQ(UpgradeWindow::Instance()->upgradeType, UpgradeType::Common);
    EXPECT_TRUE(Shown(RESEARCH + "Common"));
}

TEST_F(ResearchCeoWindowsTest, HiringIsFreeFirstThenPricedAndTheHireAreaGoesWhenAllAreHired) {
    StoreBuiltFloors(1, 0);
    StoreDiamonds(30);
    StartGame();
    Tap(TOP + "/LeftPanel/CEO/Ceo00/BtnCeo");
    Run(0.4);  // the window grows in
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("CEOWindow"));
    // More cards than fit: they scroll, and each opening shows them from the top.
    EXPECT_NEAR(At(CEOS + "CEOBG")->GetComponent<engine::ScrollRect>()->NormalizedPosition().y, 1, 1e-3);
    std::size_t count = CEOMgr::Instance().InfoList().size();
    ASSERT_NE(Card(count - 1), nullptr);
    EXPECT_EQ(Card(count), nullptr);
    EXPECT_TRUE(Card(0)->Find("unactive")->ActiveSelf());
    EXPECT_EQ(TextAt(CEOS + "hire/btnHire/txtCount"), "Free");

    Tap(CEOS + "hire/btnHire");  // the first hire is the first CEO, for nothing
    EXPECT_EQ(Ceo(0).Lv(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 30);
    EXPECT_FALSE(Card(0)->Find("unactive")->ActiveSelf());
    EXPECT_EQ(Card(0)->Find("BG/Text")->GetComponent<engine::Text>()->text, "Lv 1");
    EXPECT_EQ(Card(0)->Find("BG/Text (1)")->GetComponent<engine::Text>()->text, Ceo(0).refCEO->Name);
    EXPECT_EQ(Card(0)->Find("BG/Text (2)")->GetComponent<engine::Text>()->text, Ceo(0).GetSkillText());
    EXPECT_TRUE(Card(0)->Find("BG/btnCollect")->ActiveSelf());
    EXPECT_EQ(Card(0)->Find("BG/btnCollect/txtCount")->GetComponent<engine::Text>()->text, Short(Ceo(0).refCEO->Cost));
    EXPECT_FALSE(Card(1)->Find("BG/btnCollect")->ActiveSelf());  // not hired: no level-up
    EXPECT_EQ(TextAt(CEOS + "hire/btnHire/txtCount"), "20");

    Tap(CEOS + "hire/btnHire");  // 20 of 30
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10);
    Tap(CEOS + "hire/btnHire");
    EXPECT_EQ(Tip(), "Not much diamonds");
    EXPECT_EQ(CEOMgr::Instance().HireCount(), 2);

    // With every CEO hired there is nobody left to hire.
    for (std::size_t i = 0; i < count; ++i)
        if (Ceo(i).Lv() == 0) Ceo(i).Upgrade(true);
    EXPECT_FALSE(Shown(CEOS + "hire"));
}

TEST_F(ResearchCeoWindowsTest, ACeoIsLevelledInItsOwnWindowUpToMax) {
    StoreBuiltFloors(1, 0);
    LocalSave::SetInt(SaveKeys::CEOLv(1), 3);
    StoreDiamonds(0);
    StartGame();
    CEOInfo& fred = Ceo(0);
    int cost = fred.refCEO->Cost;
    CurrencyMgr::Instance().AddDiamond(cost + 4);  // level 3 to 4
    // The strip's portrait opens the window with that CEO.
    Tap(TOP + "/LeftPanel/CEO/Ceo00 (1)#2/BtnCeo");
    Frame();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("CEOUpgradeWindow"));
    EXPECT_EQ(TextAt(DETAIL + "title"), fred.refCEO->Name);
    EXPECT_EQ(TextAt(DETAIL + "Text (1)"), fred.refCEO->Desc);
    EXPECT_EQ(TextAt(DETAIL + "Text (2)"), fred.GetSkillUpgradeText());
    EXPECT_EQ(TextAt(DETAIL + "txtLevel"), "Level 3 \u2192 4");
    EXPECT_EQ(TextAt(DETAIL + "btnHire/txtCount"), Short(cost + 4));
    std::string before = fred.GetSkillText();

    Tap(DETAIL + "btnHire");
    EXPECT_EQ(fred.Lv(), 4);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    EXPECT_NE(TextAt(DETAIL + "Text (2)"), before);
    EXPECT_EQ(TextAt(DETAIL + "Text (2)"), fred.GetSkillUpgradeText());
    EXPECT_EQ(TextAt(DETAIL + "btnHire/txtCount"), Short(cost + 6));
    Tap(DETAIL + "btnHire");
    EXPECT_EQ(Tip(), "Not much diamonds");
    EXPECT_EQ(fred.Lv(), 4);

    CurrencyMgr::Instance().AddDiamond(cost + 6);
    Tap(DETAIL + "btnHire");
    EXPECT_EQ(fred.Lv(), 5);
    EXPECT_EQ(TextAt(DETAIL + "btnHire/txtCount"), "Max");
    EXPECT_EQ(TextAt(DETAIL + "txtLevel"), "Level 5 (top)");
    EXPECT_EQ(TextAt(DETAIL + "Text (2)"), fred.GetSkillText());  // nothing comes next
    EXPECT_FALSE(Shown(DETAIL + "btnHire"));
    CEOUpgradeWindow::Instance()->OnHireClick();  // at the top nothing more is bought
    EXPECT_EQ(fred.Lv(), 5);
}

}  // namespace
