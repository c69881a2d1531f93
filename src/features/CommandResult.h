#pragma once
// What a player action answers: done, or why nothing changed. The refusals the player is
// told about carry the tip the game shows for them; the others are quiet (the button that
// asked should not have been there).
#include <string>

#include "core/EnumNames.h"

namespace commands {

enum class CommandResult {
    Done = 0,
    NotEnoughCash = 1,      // "Not much cash"
    NotEnoughDiamonds = 2,  // "Not much diamonds"
    Locked = 3,             // not reachable yet (another world, not hired, not built)
    AtMax = 4,              // nothing left to buy or level
    NotReady = 5,           // not yet: a countdown runs, a goal is not reached
    AlreadyTaken = 6,       // an offer pays once
    NoOffer = 7,            // nothing on offer, or the thing asked for is missing
};

inline bool Ok(CommandResult r) { return r == CommandResult::Done; }

// The tip the game shows for a refusal, or an empty text for a quiet one.
std::string TipOf(CommandResult r);

}  // namespace commands

template <>
struct EnumTraits<commands::CommandResult> {
    static constexpr const char* typeName = "CommandResult";
    static constexpr std::pair<commands::CommandResult, const char*> members[] = {
        {commands::CommandResult::Done, "Done"},
        {commands::CommandResult::NotEnoughCash, "NotEnoughCash"},
        {commands::CommandResult::NotEnoughDiamonds, "NotEnoughDiamonds"},
        {commands::CommandResult::Locked, "Locked"},
        {commands::CommandResult::AtMax, "AtMax"},
        {commands::CommandResult::NotReady, "NotReady"},
        {commands::CommandResult::AlreadyTaken, "AlreadyTaken"},
        {commands::CommandResult::NoOffer, "NoOffer"}};
};
