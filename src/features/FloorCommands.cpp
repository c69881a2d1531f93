/*
 * Carries out the actions on floors, factories and worlds. Each command opens a journal Entry,
 * returns NoOffer if playback refuses it, and then tests its conditions one at a time, so the
 * first that fails decides the answer. Only after the last test does it call the operation of the
 * floor, factory or FactoryMgr that changes the model.
 */
#include "features/FloorCommands.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "features/CommandJournal.h"

namespace commands {

CommandResult BuildFloor(FloorInfo* floor) {
    const CommandJournal::Entry journal({CommandKind::BuildFloor, floor});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!floor) return CommandResult::NoOffer;
    // Unlock is the state of a floor that is already built, so there is nothing left to buy.
    if (floor->State == FloorState::Unlock) return CommandResult::AtMax;
    // A running countdown is already paid for: opening it here would skip it for nothing.
    if (floor->State == FloorState::WaitCutDown) return CommandResult::NotReady;
    if (!floor->CanUnlock()) return CommandResult::NotEnoughCash;
    floor->TryUnlock(false, false);
    return CommandResult::Done;
}

CommandResult LevelFloor(FloorInfo* floor) {
    const CommandJournal::Entry journal({CommandKind::LevelFloor, floor});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!floor) return CommandResult::NoOffer;
    if (floor->State != FloorState::Unlock) return CommandResult::Locked;
    // Two limits apply, the floor's own and the factory's: with a MaxFloorLevel of 50, level 49
    // may still rise and level 50 answers AtMax.
    if (floor->IsMax() || floor->Level() >= floor->factoryInfo->MaxFloorLevel()) return CommandResult::AtMax;
    if (!floor->CanUpgrade()) return CommandResult::NotEnoughCash;
    return floor->TryUpgrade() ? CommandResult::Done : CommandResult::NotEnoughCash;
}

CommandResult SkipCountdown(FloorInfo* floor, UnLockType payment) {
    // The payment goes into the note's number; without it a recording could not tell a diamond
    // skip from an ad skip.
    const CommandJournal::Entry journal({CommandKind::SkipCountdown, floor, static_cast<std::int64_t>(payment)});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!floor) return CommandResult::NoOffer;
    if (floor->UnlockTime() <= 0) return CommandResult::NotReady;  // no countdown runs
    // Only the diamond payment has a price to check; an ad goes straight to TrySkipUnlockTime.
    if (payment == UnLockType::Diamond && !floor->CanSkipUnlockTime()) return CommandResult::NotEnoughDiamonds;
    return floor->TrySkipUnlockTime(payment) ? CommandResult::Done : CommandResult::NotReady;
}

CommandResult CollectFactory(FactoryInfo* factory) {
    const CommandJournal::Entry journal({CommandKind::CollectFactory, factory});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!factory) return CommandResult::NoOffer;
    // An empty pile is refused, so Done means there was coin to collect.
    if (factory->Coin() <= 0) return CommandResult::NoOffer;
    factory->CollectCoin();
    return CommandResult::Done;
}

CommandResult PrestigeFloor(FloorInfo* floor) {
    const CommandJournal::Entry journal({CommandKind::PrestigeFloor, floor});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!floor) return CommandResult::NoOffer;
    // Tested before the level, so a floor out of prestige levels answers AtMax even while its
    // level is low.
    if (floor->IsPrestigeMax()) return CommandResult::AtMax;
    if (floor->State != FloorState::Unlock || floor->Level() < floor->factoryInfo->MaxFloorLevel())
        return CommandResult::NotReady;
    floor->PrestigeUpgrade();
    return CommandResult::Done;
}

CommandResult GoToFactory(int factoryID) {
    // A factory is chosen by ID, so the note has no target and carries the ID as its number.
    const CommandJournal::Entry journal({CommandKind::GoToFactory, nullptr, factoryID});
    if (journal.Refused()) return CommandResult::NoOffer;
    FactoryMgr& factories = FactoryMgr::Instance();
    // 0 is turned away before the lookup and so can never become the current factory.
    if (factoryID == 0 || !factories.GetFacotryInfoFromID(factoryID)) return CommandResult::NoOffer;
    factories.SetCurFactoryID(factoryID);
    return CommandResult::Done;
}

CommandResult EnterNextWorld(double* banked) {
    const CommandJournal::Entry journal({CommandKind::EnterNextWorld});
    if (journal.Refused()) return CommandResult::NoOffer;
    FactoryMgr& factories = FactoryMgr::Instance();
    if (!factories.IsCanPortal()) return CommandResult::Locked;
    double coin = factories.EnterNextWorld();
    // Written only after the move; a refusal leaves the caller's value untouched.
    if (banked) *banked = coin;
    return CommandResult::Done;
}

}  // namespace commands
