#pragma once
// When the rating prompt opens: design floor 1 reaching level 15 while the first
// factory's second floor is not built yet (the floor model only reports level-ups in
// that situation). Nothing is stored, so it opens again whenever that recurs. The
// prompt's "yes" hands over to the store's rating dialog. The prompt is asked for with
// ShowRatePrompt; the presentation opens it.
#include <map>

#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"

class RateMgr : public Singleton<RateMgr> {
public:
    // Floor → the level at which the prompt opens.
    const std::map<int, int> floorLvDic{{1, 15}};

    void Init() { InitMsg(); }
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    // The prompt's "yes": the native rating request.
    void ShowRate();

    void OnShowRate(const ShowRateArgs& args);

private:
    friend class Singleton<RateMgr>;
    RateMgr() = default;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
