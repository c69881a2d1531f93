#pragma once
// Export and import of progress as a code (SaveCode), as operations of the running game:
// no file is needed to make or read a code.
//
// Export writes the values the owners keep in memory into the store first, so the code
// holds the game as it is at this moment, paid up to the clock's reading it carries.
// Inspect reads and checks a code and says what it holds, changing nothing. Import checks
// it the same way, keeps the current store as a backup, replaces every stored value with
// the code's, raises the store's clock reading to the code's (the game's time never goes
// back, so no time away before the export is paid again) and stops this run from writing
// to the store: the managers still hold the old game, so the game must be started afresh
// to play the imported one (the owners are built from the store as at every start). The
// bus carries SaveReplaced for whoever restarts it.
//
// After an import, the time away counts from the moment of the export: the code's offline
// date is the moment up to which its progress was paid, which is the export's clock
// reading while the game plays.
#include <cstdint>
#include <map>
#include <string>

#include "core/SaveSchema.h"

namespace SaveTransfer {

// What a code or a store holds, for the player to see before it replaces anything.
struct Summary {
    int world = 0;
    int factoriesComplete = 0;
    double cash = 0;
    double diamonds = 0;
    // When the code was made (Unix seconds); for a backup, when it was taken.
    std::int64_t exportedAt = 0;
    int version = 0;
};

struct Inspection {
    bool ok = false;
    std::string error;  // a message for the player when not ok
    Summary summary;
};

struct ImportResult {
    bool ok = false;
    std::string error;       // why nothing changed, when not ok
    Summary summary;
    std::string backupFile;  // where the replaced progress was kept
};

// Shown when a value in the code is outside what the game can use ("{}" is the key).
inline const std::string VALUE_OUT_OF_RANGE = "This code holds a value the game cannot use ({})";
inline const std::string NO_BACKUP = "The current progress could not be kept as a backup, so nothing was replaced ({})";
inline const std::string REPLACED = "Progress imported: the game starts again with it";

// The running game's progress as a code. Needs the store open and the managers ready.
std::string Export();
// Checks a code; nothing changes.
Inspection Inspect(const std::string& code);
// Checks, backs up, replaces. On refusal nothing changes.
ImportResult Import(const std::string& code);

// What a set of stored values holds (factories complete by the design tables loaded).
Summary Summarize(const std::map<std::string, SaveSchema::Value>& values);

// One line for a summary ("World 101, 5 factories complete, cash 1.2M, 30 diamonds,
// exported 2027-01-02 07:04 UTC").
std::string Describe(const Summary& summary);

}  // namespace SaveTransfer
