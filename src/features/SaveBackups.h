#pragma once
// Snapshots of the progress store kept in the save folder, as backups/progress-YYYY-MM-DD.db
// (one a day, made at start) and backups/progress-YYYY-MM-DD-HHMMSS.db (the progress kept
// before an import or a restore replaced it). The newest KEEP are kept; each is a store of
// its own, made by SQLite's VACUUM INTO. In the browser the save folder, and so the
// backups, live in the page's storage with the store.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "features/SaveTransfer.h"

namespace SaveBackups {

inline constexpr int KEEP = 5;

struct Backup {
    std::string name;           // the file's name, which Restore takes
    std::string date;           // "2027-01-02" or "2027-01-02 07:04:05"
    std::filesystem::path path;
    bool healthy = false;       // a store that opens and passes its integrity check
    SaveTransfer::Summary summary;  // of a healthy one
};

// The folder of the running game's backups (beside its store).
std::filesystem::path Folder();
// Newest first.
std::vector<Backup> List();
// The daily snapshot, when today's is not there yet and the store holds any progress.
// False with why when it could not be made (the game plays on).
bool MakeDaily(std::string& why);
// Keeps the current progress as a backup of its own (before it is replaced); the file.
std::optional<std::filesystem::path> KeepCurrent(std::string& why);
// Restores a backup listed by List: keeps the current progress first, replaces every
// value, stops this run from writing (as SaveTransfer::Import does). Refused with a
// message when the backup is missing, damaged or newer than this game.
SaveTransfer::ImportResult Restore(const std::string& name);

// At start, when the store was found damaged (and a fresh one made in its place): fills it
// from the newest healthy backup. The message for the player, or nothing when there was
// no healthy backup (a new game starts, as before).
std::optional<std::string> RestoreDamaged();
// The message of a restoration at start, once, for the presentation (Launch posts it as
// SaveNotice when the main screen is up).
std::optional<std::string> TakeNotice();
// Shown after a damaged store was restored ("{}": the backup's date).
inline const std::string RESTORED_MESSAGE = "Your progress was damaged; it was restored from the backup of {}";

}  // namespace SaveBackups
