/*
 * Answers a request for the advertising identifier one frame later, so the caller has returned
 * before its callback runs.
 */
#include "sdk/LocalAdvertisingId.h"

#include "engine/time/Tasks.h"

namespace services {

void LocalAdvertisingId::RequestAdvertisingId(Answer answer) {
    std::weak_ptr<bool> weak = alive_;
    engine::Tasks().Start(engine::Sequence({
                              [] { return engine::Wait::NextFrame(); },
                              [this, weak, answer = std::move(answer)] {
                                  // The token is tested before the members are read, since this
                                  // object may be gone by then.
                                  if (weak.lock() && answer) answer(id_, trackingEnabled_, error_);
                                  return engine::Wait::Finished();
                              },
                          }),
                          "LocalAdvertisingId");
}

}  // namespace services
