/*
 * Loads the whole set of tables the way start-up does and checks the order, the record counts and
 * the effect of a missing table. Use writes the tables to a temporary folder and makes it the
 * resource root, so it has to run before anything loads. The records end up in each class's static
 * cacheMap, where the tests look for them, while the captured log shows the order of the loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RefdataSupport.h"

namespace {

using namespace refdata_test;

class RefDataMgrTest : public RefdataTest {
protected:
    void Use(const Tables& tables) {
        WriteTables(dir.Path(), tables);
        engine::Resources::SetRoot(dir.Path());
    }
    // A member rather than a local of Use, so the folder object lasts through loads that run later
    // in the test.
    TempDir dir;
};

// Searching backwards from position 0 can match only at the start, so this keeps lines that begin
// with either prefix, in log order, and ignores the rest.
std::vector<std::string> LoadingLines(const engine::LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& l : capture.Lines())
        if (l.text.rfind("RefDataMgr", 0) == 0 || l.text.rfind("LoadTable:", 0) == 0) out.push_back(l.text);
    return out;
}

TEST_F(RefDataMgrTest, LoadsTheSixteenTablesInOrder) {
    Use(MiniTables());
    engine::LogCapture capture;
    LoadAllTables();
    // The full list is compared, so an added, dropped or moved table fails here. The count of 20
    // floors is two factories of ten.
    EXPECT_EQ(LoadingLines(capture), (std::vector<std::string>{
                                         "RefDataMgr Init Start!!!",
                                         "LoadTable:<floor> end !!! cnt:20",
                                         "LoadTable:<product> end !!! cnt:3",
                                         "LoadTable:<units> end !!! cnt:4",
                                         "LoadTable:<world> end !!! cnt:2",
                                         "LoadTable:<map> end !!! cnt:2",
                                         "LoadTable:<ceo> end !!! cnt:1",
                                         "LoadTable:<ceoskill> end !!! cnt:2",
                                         "LoadTable:<boost> end !!! cnt:1",
                                         "LoadTable:<shop> end !!! cnt:2",
                                         "LoadTable:<mission> end !!! cnt:2",
                                         "LoadTable:<spin> end !!! cnt:2",
                                         "LoadTable:<upgrade> end !!! cnt:2",
                                         "LoadTable:<achievement> end !!! cnt:2",
                                         "LoadTable:<tipgift> end !!! cnt:1",
                                         "LoadTable:<tipguide> end !!! cnt:1",
                                         "LoadTable:<tipnews> end !!! cnt:1",
                                         "RefDataMgr Init End!!!",
                                     }));
    EXPECT_TRUE(ProblemLines(capture).empty());
    // These two record classes exist, but their tables are not among the sixteen, so their caches
    // stay empty.
    EXPECT_TRUE(RefSign::cacheMap.empty());
    EXPECT_TRUE(RefTask::cacheMap.empty());
    // The number text now has the units table's suffixes; the last record is never shown.
    EXPECT_EQ(ToolMgr::Instance().GetUnit(1), "K");
    EXPECT_EQ(ToolMgr::Instance().GetUnit(3), "B");
    EXPECT_EQ(ToolMgr::Instance().GetUnit(4), "");
}

TEST_F(RefDataMgrTest, AMissingTableLoadsEmptyAndStartUpGoesOn) {
    Tables tables = MiniTables();
    // Removing the entry makes the load itself fail, with one message; the table then counts as
    // loaded with 0 records.
    tables.erase("spin");
    Use(tables);
    engine::LogCapture capture;
    LoadAllTables();
    EXPECT_EQ(ProblemLines(capture), std::vector<std::string>{"Failed Load_RefData from refdata/spin"});
    EXPECT_TRUE(capture.Contains("LoadTable:<spin> end !!! cnt:0"));
    EXPECT_TRUE(capture.Contains("RefDataMgr Init End!!!"));
    EXPECT_TRUE(RefSpin::cacheMap.empty());
    // The upgrade table comes right after spin in the load order, so its two records show that the
    // later loads still ran.
    EXPECT_EQ(RefUpgrade::cacheMap.size(), 2u);
}

TEST_F(RefDataMgrTest, TheStartUpTaskWaitsForTheTables) {
    Use(MiniTables());
    // As start-up does it: the tables are one task, the rest waits for it.
    bool initialised = false;
    // The first step waits for the coroutine that runs Init, and the second may start only when
    // that has finished. The flag and the lambda's captures are locals, so the sequence must end
    // within this test.
    CoDelegator::Coroutine(
        engine::Sequence({[] { return engine::Wait::For(CoDelegator::Coroutine(RefDataMgr::Instance().Init())); },
                          [&] {
                              // The tipnews table is the last to load, so a filled cache here
                              // means the others had their turn before this step.
                              initialised = !RefTipNews::cacheMap.empty();
                              return engine::Wait::Finished();
                          }}));
    // Both steps have to be done by the end of this single tick.
    engine::Tasks().Tick(1, 1);
    EXPECT_TRUE(initialised);
}

}  // namespace
