// Version comparison, the advertising identifier and the server choice.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "core/LocalSave.h"
#include "sdk/EnvironmentSettings.h"
#include "sdk/IdfaHelper.h"
#include "sdk/LocalAdvertisingId.h"
#include "sdk/Tracking.h"

namespace {

using namespace sdktest;
using R = VersionComparisonResult;

// Covers three separate helpers: the comparison of version texts, the request for an advertising
// identifier and the stored choice of server. Version comparison is a plain function checked by a
// table. The identifier tests install their own service for each case and must step frames before
// the answer arrives. The server test works through LocalSave, writing choices with
// EnvironmentSettings and reading the raw numbers beside them.
TEST(CompareVersionsTest, ComparesPiecesAsNumbersAndBetasBelowReleases) {
    struct Case {
        const char* a;
        const char* b;
        R expected;
    };
    // Pieces are compared as integers, so 1.2 is below 1.10 because 2 is less than 10, although
    // text order would say otherwise. A missing piece counts as 0, which makes 1.0 equal 1.0.0,
    // and so does an unreadable one such as the a in 2.a. Blanks around a piece are ignored.
    for (const Case& c : std::vector<Case>{
             {"1.2", "1.10", R::Lesser},
             {"1.10", "1.2", R::Greater},
             {"1.0", "1.0.0", R::Equal},
             {"1.0-beta2", "1.0", R::Lesser},
             {"1.0", "1.0-beta2", R::Greater},
             {"1.0-beta2", "1.0-beta10", R::Lesser},
             {"1.0-beta10", "1.0-beta2", R::Greater},
             {"1.0-betaX", "1.0-beta0", R::Equal},  // an unreadable beta number counts as 0
             {"1.1-beta1", "1.0", R::Greater},      // different versions: the beta does not matter
             {"2.a", "2.0", R::Equal},
             {"1.0.7", "1.0.7", R::Equal},
             {" 3 .1", "3.1", R::Equal},
             {"99999999999.1", "0.1", R::Equal},  // out of range reads as 0
             {"", "0", R::Equal},
         })
        EXPECT_EQ(Tracking::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

// Adds nothing to SdkTest; it only gives these tests a suite name of their own.
class AdvertisingIdTest : public SdkTest {};

TEST_F(AdvertisingIdTest, LimitedTrackingAnswersZerosOnlyWhenAskedTo) {
    struct Case {
        bool trackingEnabled;
        bool forceZerosAndroid;
        bool forceZerosIos;
        std::string expected;
    };
    // Zeros need both limited tracking and the Android flag. The second row has the flag but
    // allows tracking, and the third sets only the iOS flag, which has no effect here, so both get
    // the real identifier.
    for (const Case& c : std::vector<Case>{{false, true, false, "00000000-0000-0000-0000-000000000000"},
                                           {true, true, false, "38400000-8cf0-11bd-b23e-10b96e40000d"},
                                           {false, false, true, "38400000-8cf0-11bd-b23e-10b96e40000d"}}) {
        services::Install(std::make_unique<services::LocalAdvertisingId>("38400000-8cf0-11bd-b23e-10b96e40000d",
                                                                         c.trackingEnabled, "none"));
        std::vector<std::string> answers;
        // Starts as the opposite of the expected value, so the last check can pass only if the
        // callback has written it.
        bool tracking = !c.trackingEnabled;
        VantoGames::IdfaHelper::RequestAdvertisingId(
            [&](const std::string& id, bool enabled, const std::string& error) {
                answers.push_back(id + "/" + error);
                tracking = enabled;
            },
            c.forceZerosIos, c.forceZerosAndroid);
        EXPECT_TRUE(answers.empty());  // the answer comes later, never inside the request
        Frames(2);
        // Comparing the whole list also proves that the callback ran exactly once and that the
        // service's error text was passed through.
        EXPECT_EQ(answers, std::vector<std::string>{c.expected + "/none"});
        EXPECT_EQ(tracking, c.trackingEnabled);
    }
}

TEST_F(AdvertisingIdTest, ServerChoiceIsStoredPerApiAndNamedInUrls) {
    using VantoGames::EnvironmentSettings;
    using Api = EnvironmentSettings::Api;
    using Server = EnvironmentSettings::Server;
    // With nothing stored the answer is Tech.
    EXPECT_EQ(EnvironmentSettings::GetServer(Api::Analytics), Server::Tech);
    EnvironmentSettings::SaveRemoteConfigServer(Server::Staging, Api::Analytics);
    EnvironmentSettings::SaveRemoteConfigServer(Server::Dev, Api::RemoteConfig);
    // The choice is saved as the server's number under a key for each API. The default of -1 would
    // reveal a value that was never written.
    EXPECT_EQ(LocalSave::GetInt("AnalyticsServer", -1), 1);
    EXPECT_EQ(LocalSave::GetInt("RemoteConfigServer", -1), 2);
    EXPECT_EQ(EnvironmentSettings::GetServer(Api::Analytics), Server::Staging);
    // Dev was stored for this API, as the 2 above shows, yet GetServer still answers Tech; only
    // the analytics choice takes effect here.
    EXPECT_EQ(EnvironmentSettings::GetServer(Api::RemoteConfig), Server::Tech);
    // Each {0} in the text is replaced, not just the first one.
    EXPECT_EQ(EnvironmentSettings::GetURL("https://{0}.example/api/{0}", Api::Analytics),
              "https://Staging.example/api/Staging");
    // 42 belongs to no server, so the reader must fall back to Tech instead of passing on an
    // invalid enum value.
    LocalSave::SetInt("AnalyticsServer", 42);
    EXPECT_EQ(EnvironmentSettings::GetServer(Api::Analytics), Server::Tech);
}

}  // namespace
