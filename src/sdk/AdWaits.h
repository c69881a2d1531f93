#pragma once
// The small timers that pace ad traffic: WaitRequest holds back the next load of one ad
// kind (1 s after another kind's request, and a back-off of 0, 1, 2, 4, ... seconds
// after consecutive failures); WaitLogEvent lets a "not loaded" report of one kind out
// at most once every 5 s.
#include <cmath>

namespace VantoGames {

enum class RequestType { Inter = 0, Reward = 1, Banner = 2 };

class WaitLogEvent {
public:
    static constexpr float DELAY_TIME = 5;

    explicit WaitLogEvent(RequestType type) : CurType(type) {}
    RequestType CurType;

    bool IsReadyLogEvent() const { return waitTime <= 0; }
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void Update(float deltaTime) {
        if (waitTime > 0) waitTime -= deltaTime;
    }
    void RemoveTime() { waitTime = 0; }
    float WaitTime() const { return waitTime; }

private:
    float waitTime = 0;
};

class WaitRequest {
public:
    static constexpr float DELAY_TIME = 1;

    explicit WaitRequest(RequestType type) : CurType(type) {}
    RequestType CurType;
    int RequestCount = 0;  // consecutive load failures

    bool IsReadyRequest() const { return waitTime <= 0; }
    void Update(float deltaTime) {
        if (waitTime > 0) waitTime -= deltaTime;
    }
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void AddFailTime() {
        waitTime += RequestCount == 0 ? 0.f : std::ldexp(1.f, RequestCount - 1);
        RequestCount += 1;
    }
    void RemoveFailTime() {
        waitTime = 0;
        RequestCount = 0;
    }
    float WaitTime() const { return waitTime; }

private:
    float waitTime = 0;
};

}  // namespace VantoGames
