// The design data the game ships with. These fail while the data is being written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RefdataSupport.h"
#include "app/DataCheck.h"
#include "engine/resources/Resources.h"

namespace {

using namespace refdata_test;

class ShippedDataTest : public RefdataTest {};

TEST_F(ShippedDataTest, LoadsWithoutAProblemAndEveryTableHasRows) {
    // The root must be set before loading, so that the tables come from the shipped assets.
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
    engine::LogCapture capture;
    LoadAllTables();
    EXPECT_EQ(ProblemLines(capture), std::vector<std::string>{});
    ForEachLoadedRefTable([](auto tag) {
        using T = typename decltype(tag)::type;
        EXPECT_FALSE(T::cacheMap.empty()) << T::TableName();
    });
    // Runs after the load because it checks the records now in the maps, including references
    // between tables.
    EXPECT_EQ(CheckDesignData(), std::vector<std::string>{});
}

// Runs the game binary and returns its exit code, with what it printed in `out`.
int RunCommand(const std::string& command, std::string& out) {
    // The pipe carries standard output only. It is read to its end before pclose waits for the
    // process, and the text is appended to what the caller's string already holds. A command that
    // cannot be started or does not exit normally gives -1.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ShippedDataTest, CheckDataOptionFailsOnABrokenReference) {
    const std::filesystem::path binary = IDLEFACTORY_BINARY;
    if (!std::filesystem::exists(binary)) GTEST_SKIP() << "the game binary is not built";
    TempDir copy;
    // Works on a copy, so the edit below never touches the shipped tables.
    std::filesystem::copy(std::filesystem::path(IDLEFACTORY_ASSETS) / "refdata", copy.Path() / "refdata");

    std::string out;
    // The unedited copy has to pass first, which ties the later exit code 1 to the changed cell.
    EXPECT_EQ(RunCommand(binary.string() + " --check-data --assets " + copy.Path().string(), out), 0) << out;

    auto ceo = engine::Resources::ReadFile(copy.Path() / "refdata" / "ceo");
    ASSERT_TRUE(ceo.has_value());
    std::ofstream(copy.Path() / "refdata" / "ceo", std::ios::binary) << SetCell(*ceo, 0, "Skills", "9999");
    // RunCommand appends, so the first run's output must be removed before the search.
    out.clear();
    EXPECT_EQ(RunCommand(binary.string() + " --check-data --assets " + copy.Path().string(), out), 1);
    EXPECT_NE(out.find("skill 9999 does not exist"), std::string::npos) << out;
}

}  // namespace
