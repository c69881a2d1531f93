/*
 * Maps the two price refusals to their tips; every other result, Done included, gives an empty
 * string.
 */
#include "features/CommandResult.h"

namespace commands {

std::string TipOf(CommandResult r) {
    switch (r) {
        case CommandResult::NotEnoughCash: return "Not much cash";
        case CommandResult::NotEnoughDiamonds: return "Not much diamonds";
        default: return {};
    }
}

}  // namespace commands
