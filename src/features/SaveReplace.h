#pragma once
// Replaces every stored value of the running game's store at once (an import, a restored
// backup), for the game to be started afresh on them.
#include <cstdint>
#include <map>
#include <string>

#include "core/SaveSchema.h"

namespace SaveReplace {

// Writes `values` in place of every stored value in one commit, with the current format
// version and the store's clock reading raised to at least `clockMicros`; then stops this
// run from writing (its owners still hold the replaced game). False with the reason when
// the commit failed; the store on disk is then unchanged.
bool ReplaceAll(const std::map<std::string, SaveSchema::Value>& values, std::int64_t clockMicros, std::string& error);

}  // namespace SaveReplace
