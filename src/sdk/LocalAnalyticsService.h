#pragma once
// The local analytics stand-in: every named, progression and ad event, and every paid
// impression, becomes one JSON line {"time", "kind", "name", "parameters"} in
// analytics.jsonl of the save folder (bounded, see JsonLinesFile). Without a file it
// keeps nothing.
#include <filesystem>
#include <memory>
#include <optional>

#include "sdk/AnalyticsService.h"
#include "sdk/JsonLinesFile.h"

namespace services {

class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* NAME = "LocalAnalytics";
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    LocalAnalyticsService() = default;
    explicit LocalAnalyticsService(std::filesystem::path file,
                                   std::uintmax_t maxBytes = JsonLinesFile::DEFAULT_MAX_BYTES);

    std::string Name() const override { return NAME; }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void NewDesignEvent(const std::string& eventId) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& level, std::optional<int> score) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) override;
    void ListenForImpressionRevenue(AdObject& ad) override;

private:
    void Write(const std::string& kind, const std::string& name, nlohmann::json parameters);

    std::unique_ptr<JsonLinesFile> file_;
    bool initialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The line every local service writes: {"time": ISO-8601 UTC, "kind", "name", "parameters"}.
nlohmann::ordered_json EventLine(const std::string& kind, const std::string& name, const nlohmann::json& parameters);

}  // namespace services
