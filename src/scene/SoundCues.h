#pragma once
// The sounds of what happens in the factories, heard from the economy's messages so
// that the model stays silent: a floor levelled up, a floor built, a build countdown run
// out, a floor prestiged, a new world entered. Subscribed once at start-up, after the
// factories are built, for the whole run.
#include <set>

#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"

class FloorInfo;

class SoundCues : public Singleton<SoundCues> {
public:
    void Init();

    void OnFloorUpgrade(const FloorUpgradeArgs& args);
    void OnUnlockFloorSuccess(const UnlockFloorSuccessArgs& args);
    void OnRefreshFloorView(const NoArgs&);
    void OnFloorPrestigeUpgrade(const NoArgs&);
    void OnWorldChange(const WorldChangeArgs&);

private:
    friend class Singleton<SoundCues>;
    SoundCues() = default;
    // Floors whose countdown has run out and that wait to be built: the model says only
    // "refresh", so a countdown counts as finished when its floor first shows up here.
    std::set<const FloorInfo*> countdownsDone_;
    void NoteCountdowns(bool playForNew);
    engine::Subscriptions subs_;
};
