/*
 * Turns the JSON text of the settings record into a struct whose defaults are in place before the
 * first field is read, so a partial or partly wrong record still gives a usable result. Load
 * fetches the text and hands it to Parse, which gives nothing when the text as a whole is not a
 * JSON object and turns smaller faults into warnings. Parse writes no log itself: it hands back
 * its findings through error and warnings, and Load passes them to the engine log.
 */
#include "sdk/SDKBundleSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace VantoGames {
namespace {

using nlohmann::json;

// Copies single fields from one JSON object into typed variables. It holds references to the
// object and to the warning list, so both must outlive it. The prefix goes before the key in
// warnings, which makes a nested field read as "localAds.fill".
struct FieldReader {
    const json& obj;
    std::string prefix;
    std::vector<std::string>& warnings;

    template <class T>
    void Read(const char* key, T& out) {
        auto it = obj.find(key);
        // An absent key is no fault: the variable keeps the default it came with and no warning is
        // added.
        if (it == obj.end()) return;
        bool ok = false;
        if constexpr (std::is_same_v<T, bool>) {
            ok = it->is_boolean();
        } else if constexpr (std::is_same_v<T, std::string>) {
            ok = it->is_string();
        } else {
            // Whole numbers pass as well as fractions, so 60 fills a float field. A number in
            // quotes is a string in JSON and does not pass.
            ok = it->is_number() && std::isfinite(it->template get<double>());
        }
        if (!ok) {
            // With "enableFPS": 1 the line reads "enableFPS should be true or false, not 1; the
            // default is used". A JSON null is refused in the same way, since the key is there but
            // has no fitting type.
            warnings.push_back(prefix + key + " should be " + Kind<T>() + ", not " + it->dump() +
                               "; the default is used");
            return;
        }
        out = it->template get<T>();
    }
    template <class T>
    static const char* Kind() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        else if constexpr (std::is_same_v<T, std::string>) return "a text";
        else return "a number";
    }
};

}  // namespace

std::optional<SDKBundleSettings> SDKBundleSettings::Parse(std::string_view text, std::string& error,
                                                          std::vector<std::string>& warnings) {
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value, which the next check catches.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SDKBundleSettings s;
    FieldReader r{j, "", warnings};
    r.Read("enableFPS", s.enableFPS);
    r.Read("analyticsAndroidGameKey", s.analyticsAndroidGameKey);
    r.Read("analyticsAndroidSecretKey", s.analyticsAndroidSecretKey);
    r.Read("analyticsIosGameKey", s.analyticsIosGameKey);
    r.Read("analyticsIosSecretKey", s.analyticsIosSecretKey);
    r.Read("socialAppId", s.socialAppId);
    r.Read("enableAds", s.enableAds);
    r.Read("interstitialIntervalTime", s.interstitialIntervalTime);
    r.Read("androidAdsAppID", s.androidAdsAppID);
    r.Read("androidRewardAdUnitID", s.androidRewardAdUnitID);
    r.Read("androidInterstitialAdUnitID", s.androidInterstitialAdUnitID);
    r.Read("androidBannerAdUnitID", s.androidBannerAdUnitID);
    r.Read("iOSAdsAppID", s.iOSAdsAppID);
    r.Read("iOSRewardAdUnitID", s.iOSRewardAdUnitID);
    r.Read("iOSInterstitialAdUnitID", s.iOSInterstitialAdUnitID);
    r.Read("iOSBannerAdUnitID", s.iOSBannerAdUnitID);
    r.Read("EditorIdfa", s.EditorIdfa);
    // Anything in this file ships readable inside the game; a secret found here is not
    // secret any more. Say so (without its value) so that it gets moved out.
    for (auto [name, value] : {std::pair{"analyticsAndroidSecretKey", &s.analyticsAndroidSecretKey},
                               std::pair{"analyticsIosSecretKey", &s.analyticsIosSecretKey}}) {
        if (!value->empty())
            warnings.push_back(std::string(name) +
                               " is filled in; secret keys belong in the analytics SDK's own configuration, "
                               "not in a shipped file");
    }
    if (auto it = j.find("localAds"); it != j.end()) {
        if (!it->is_object()) {
            warnings.push_back("localAds should be an object; the defaults are used");
        } else {
            FieldReader a{*it, "localAds.", warnings};
            services::LocalAdConfig& c = s.localAds;
            a.Read("enabled", c.enabled);
            a.Read("fill", c.fill);
            a.Read("latency", c.latencySeconds);
            a.Read("failMessage", c.failMessage);
            a.Read("rewardedDuration", c.rewardedSeconds);
            a.Read("interstitialDuration", c.interstitialSeconds);
            // Checked after the read, since a number of the right type can still be out of range.
            // Both ends are allowed: 0 and 1 stay, while 1.5 goes back to the default.
            if (c.fill < 0 || c.fill > 1) {
                warnings.push_back("localAds.fill should be from 0 to 1; the default is used");
                c.fill = services::LocalAdConfig{}.fill;
            }
            // Pointers let the loop change the three fields in place. A negative value becomes 0
            // rather than the default, so -2 gives 0, and each negative field adds its own
            // warning.
            for (double* seconds : {&c.latencySeconds, &c.rewardedSeconds, &c.interstitialSeconds}) {
                if (*seconds < 0) {
                    warnings.push_back("localAds durations and latency cannot be negative; 0 is used");
                    *seconds = 0;
                }
            }
        }
    }
    return s;
}

std::optional<SDKBundleSettings> SDKBundleSettings::Load() {
    auto text = engine::Resources::LoadText(RESOURCE);
    // A missing resource adds no message here; the caller sees only the empty result.
    if (!text) return std::nullopt;
    std::string error;
    std::vector<std::string> warnings;
    auto settings = Parse(*text, error, warnings);
    // Parse adds no warnings before either of its failing returns, so leaving here loses none.
    if (!settings) {
        engine::Log::Error("The settings record " + RESOURCE + " cannot be read: " + error);
        return std::nullopt;
    }
    for (const auto& w : warnings) engine::Log::Warning("The settings record " + RESOURCE + ": " + w);
    return settings;
}

}  // namespace VantoGames
