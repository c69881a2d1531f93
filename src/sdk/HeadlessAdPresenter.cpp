/*
 * Plays an ad without showing anything: a task reports the opening in the next frame, waits out
 * the ad's duration in real seconds, then reports the reward and the closing.
 */
#include <memory>

#include "engine/time/Tasks.h"
#include "sdk/AdPresenter.h"

namespace services {

void HeadlessAdPresenter::Present(const AdPresentation& ad, AdPresentationEvents events) {
    // The steps run after this call has returned, so they share ownership of the callbacks instead
    // of referring to the parameter.
    auto ev = std::make_shared<AdPresentationEvents>(std::move(events));
    bool rewarded = ad.format == AdFormat::Rewarded;
    double duration = ad.durationSeconds;
    engine::Tasks().Start(engine::Sequence({
                              [] { return engine::Wait::NextFrame(); },
                              [ev, duration] {
                                  if (ev->opened) ev->opened();
                                  return engine::Wait::RealSeconds(duration);
                              },
                              [ev, rewarded] {
                                  // The reward goes out before closing, and an interstitial skips
                                  // it.
                                  if (rewarded && ev->rewardEarned) ev->rewardEarned();
                                  if (ev->closed) ev->closed();
                                  return engine::Wait::Finished();
                              },
                          }),
                          "HeadlessAdPresenter");
}

}  // namespace services
