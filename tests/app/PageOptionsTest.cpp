// The options a web page's address carries: checked as the command line checks them, a
// bad one reported and without effect.
#include <gtest/gtest.h>

#include <string>

#include "app/PageOptions.h"

namespace {

struct QueryCase {
    const char* query;
    std::optional<std::uint64_t> seed;
    const char* ads;
    engine::LogLevel logLevel;
    int problems;
    const char* reported;  // a fragment of the notes, or ""
};

TEST(PageOptionsTest, TheAddressesOptionsAreCheckedAsOnTheCommandLine) {
    using L = engine::LogLevel;
    const QueryCase cases[] = {
        {"", std::nullopt, "", L::Info, 0, ""},
        {"&&", std::nullopt, "", L::Info, 0, ""},
        {"seed=42", 42, "", L::Info, 0, ""},
        {"seed=4%32", 42, "", L::Info, 0, ""},
        {"seed=abc", std::nullopt, "", L::Info, 1, "seed=abc is not used: --seed: not a whole decimal number: abc"},
        {"seed=-1", std::nullopt, "", L::Info, 1, "seed=-1"},
        {"seed=0x10", std::nullopt, "", L::Info, 1, "seed=0x10"},
        {"seed=", std::nullopt, "", L::Info, 1, "seed="},
        {"seed", std::nullopt, "", L::Info, 1, "seed is not used: it has no value"},
        {"seed=--help", std::nullopt, "", L::Info, 1, "seed=--help"},
        // A later bad value keeps the earlier good one.
        {"seed=7&seed=x", 7, "", L::Info, 1, "seed=x"},
        {"ads=fill%3D0.5%2Clatency%3D2", std::nullopt, "fill=0.5,latency=2", L::Info, 0, ""},
        {"ads=fill=0.5,fail-message=No+fill", std::nullopt, "fill=0.5,fail-message=No fill", L::Info, 0, ""},
        {"ads=off", std::nullopt, "off", L::Info, 0, ""},
        {"ads=fill=2", std::nullopt, "", L::Info, 1, "ads=fill=2 is not used"},
        {"log-level=warning&seed=3", 3, "", L::Warning, 0, ""},
        {"log-level=loud", std::nullopt, "", L::Info, 1, "log-level=loud"},
        // Words that are no game option (a campaign's, a share's) are only mentioned.
        {"utm_source=news&seed=5", 5, "", L::Info, 0, "\"utm_source\" is no game option"},
        {"headless=1&save-dir=/tmp", std::nullopt, "", L::Info, 0, "\"save-dir\" is no game option"},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.query);
        Options opt;
        testing::internal::CaptureStdout();
        auto notes = ApplyPageQuery(c.query, opt);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no help text, whatever the value
        EXPECT_EQ(opt.seed, c.seed);
        EXPECT_EQ(opt.ads, c.ads);
        EXPECT_EQ(opt.logLevel, c.logLevel);
        EXPECT_FALSE(opt.headless);
        EXPECT_EQ(opt.saveDir, "");
        int problems = 0;
        std::string all;
        for (const auto& n : notes) {
            problems += n.problem ? 1 : 0;
            all += n.text + "\n";
        }
        EXPECT_EQ(problems, c.problems) << all;
        EXPECT_NE(all.find(c.reported), std::string::npos) << all;
    }
}

}  // namespace
