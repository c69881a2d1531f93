#include "scene/SoundCues.h"

#include "core/GameSounds.h"
#include "core/Send.h"
#include "economy/FactoryMgr.h"

void SoundCues::Init() {
    Send& bus = Send::Instance();
    subs_ += bus.Subscribe<SendType::FloorUpgrade>(this, &SoundCues::OnFloorUpgrade);
    subs_ += bus.Subscribe<SendType::UnlockFloorSuccess>(this, &SoundCues::OnUnlockFloorSuccess);
    subs_ += bus.Subscribe<SendType::RefreshFloorView>(this, &SoundCues::OnRefreshFloorView);
    subs_ += bus.Subscribe<SendType::FloorPrestigeUpgrade>(this, &SoundCues::OnFloorPrestigeUpgrade);
    subs_ += bus.Subscribe<SendType::WorldChange>(this, &SoundCues::OnWorldChange);
    // Countdowns that ran out while the game was closed are not news.
    NoteCountdowns(false);
}

void SoundCues::OnFloorUpgrade(const FloorUpgradeArgs& args) {
    // The same message follows a build (level 1, which has its own sound) and a skipped
    // countdown (still level 0); only a real level-up gets this one.
    const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(args.factoryId);
    const FloorInfo* floor = factory ? factory->GetFloorInfoFromID(args.floorId) : nullptr;
    if (floor && floor->Level() > 1) GameSounds::Play(GameSounds::LEVEL_UP);
}

void SoundCues::OnUnlockFloorSuccess(const UnlockFloorSuccessArgs&) { GameSounds::Play(GameSounds::FLOOR_BUILT); }

void SoundCues::OnRefreshFloorView(const NoArgs&) { NoteCountdowns(true); }

void SoundCues::OnFloorPrestigeUpgrade(const NoArgs&) { GameSounds::Play(GameSounds::PRESTIGE); }

void SoundCues::OnWorldChange(const WorldChangeArgs&) { GameSounds::Play(GameSounds::NEW_WORLD); }

void SoundCues::NoteCountdowns(bool playForNew) {
    bool fresh = false;
    for (const auto& factory : FactoryMgr::Instance().Factories()) {
        for (const auto& floor : factory->Floors()) {
            if (floor->State == FloorState::CompleteCutDown)
                fresh |= countdownsDone_.insert(floor.get()).second;
            else
                countdownsDone_.erase(floor.get());
        }
    }
    if (fresh && playForNew) GameSounds::Play(GameSounds::COUNTDOWN_DONE);
}
