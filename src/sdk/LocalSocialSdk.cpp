/*
 * Writes social app events and activations as JSON lines and imitates an initialisation that
 * finishes one frame after Init. Two flags carry that state: initPending_ covers the wait, and
 * initialized_ is set at its end. Events are written before that point as well.
 */
#include "sdk/LocalSocialSdk.h"

#include "engine/time/Tasks.h"
#include "sdk/LocalAnalyticsService.h"

namespace services {

LocalSocialSdk::LocalSocialSdk(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::make_unique<JsonLinesFile>(std::move(file), "social events", maxBytes)) {}

void LocalSocialSdk::Write(const std::string& kind, const std::string& name, nlohmann::json parameters) {
    if (file_) file_->Append(EventLine(kind, name, parameters));
}

void LocalSocialSdk::Init(const std::string&, std::function<void(bool)>, std::function<void()> onInitComplete) {
    // A call made during the wait is ignored together with its callback; one made after completion
    // runs the whole sequence again.
    if (initPending_) return;
    initPending_ = true;
    std::weak_ptr<bool> weak = alive_;
    engine::Tasks().Start(engine::Sequence({
                              [] { return engine::Wait::NextFrame(); },
                              [this, weak, done = std::move(onInitComplete)] {
                                  if (!weak.lock()) return engine::Wait::Finished();
                                  // Both flags are settled before the callback, which can
                                  // therefore see IsInitialized as true or call Init again.
                                  initPending_ = false;
                                  initialized_ = true;
                                  if (done) done();
                                  return engine::Wait::Finished();
                              },
                          }),
                          "LocalSocialSdk.Init");
}

void LocalSocialSdk::ActivateApp() { Write("activate_app", "", nlohmann::json::object()); }

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const std::optional<EventProperties>& parameters) {
    // Missing parameters become an empty object, so valueToSum can be added either way; it
    // overwrites a parameter of the same name.
    nlohmann::json p = parameters ? ToJson(*parameters) : nlohmann::json::object();
    if (valueToSum) p["valueToSum"] = *valueToSum;
    Write("app_event", name, std::move(p));
}

}  // namespace services
