/*
 * Turns analytics calls into JSON lines: each event method builds a parameters object and passes
 * it to Write, which has EventLine add the current time and appends the result to the file.
 * Revenue takes another path: a handler left on the ad object writes a line when the ad reports a
 * paid impression. Events are written whether or not Initialize has run.
 */
#include "sdk/LocalAnalyticsService.h"

#include "engine/time/WallClock.h"
#include "sdk/UtcDate.h"

namespace services {
namespace {

const char* StatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enumeration.
    return "start";
}

const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded: return "rewarded_video";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Banner: return "banner";
    }
    return "banner";
}

}  // namespace

nlohmann::ordered_json EventLine(const std::string& kind, const std::string& name, const nlohmann::json& parameters) {
    nlohmann::ordered_json line;
    line["time"] = UtcDate::IsoText(engine::WallClock::NowMicros());
    line["kind"] = kind;
    line["name"] = name;
    // The outer members keep the order they were assigned in, but parameters arrives as plain
    // json, which sorts by key: a revenue line lists adType, currency, precision, valueMicros.
    line["parameters"] = nlohmann::ordered_json(parameters);
    return line;
}

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::make_unique<JsonLinesFile>(std::move(file), "analytics events", maxBytes)) {}

void LocalAnalyticsService::Write(const std::string& kind, const std::string& name, nlohmann::json parameters) {
    // A service built without a path has no file and drops the event here.
    if (file_) file_->Append(EventLine(kind, name, parameters));
}

void LocalAnalyticsService::Initialize() {
    // A repeated call must not write a second session line.
    if (initialized_) return;
    initialized_ = true;
    Write("session", "start", nlohmann::json::object());
}

void LocalAnalyticsService::NewDesignEvent(const std::string& eventId) {
    Write("design", eventId, nlohmann::json::object());
}

void LocalAnalyticsService::NewProgressionEvent(ProgressionStatus status, const std::string& level,
                                                std::optional<int> score) {
    nlohmann::json p{{"status", StatusName(status)}};
    // Without a score the key is left out, while a score of 0 is still written.
    if (score) p["score"] = *score;
    Write("progression", level, std::move(p));
}

void LocalAnalyticsService::NewAdEvent(AdAction, AdType type, const std::string& network,
                                       const std::string& placement) {
    Write("ad", placement,
          {{"action", "show"},
           {"adType", type == AdType::Interstitial ? "interstitial" : "rewarded_video"},
           {"network", network}});
}

void LocalAnalyticsService::ListenForImpressionRevenue(AdObject& ad) {
    // Copied now, so the handler does not need to refer back to the ad object.
    std::string unit = ad.UnitId();
    std::string format = FormatName(ad.Format());
    std::weak_ptr<bool> weak = alive_;
    // Assignment replaces the previous handler, so listening twice to one ad still writes one line
    // per impression.
    ad.onPaid = [this, weak, unit, format](const AdValue& value) {
        if (!weak.lock()) return;  // this service was replaced meanwhile
        Write("ad_revenue", unit,
              {{"adType", format},
               {"valueMicros", value.valueMicros},
               {"currency", value.currencyCode},
               {"precision", value.precision}});
    };
}

}  // namespace services
