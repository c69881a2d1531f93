/*
 * Copies the open progress store into dated files beside it, thins them out, and puts one back
 * over the live progress. The file names carry the ordering: Files turns them into sort keys and
 * returns the backups newest first, which Rotate, List and RestoreDamaged rely on. MakeDaily and
 * KeepCurrent both end in Make, which writes a file and then rotates. Restore replaces the
 * progress of a running game and announces it, while RestoreDamaged refills the store directly and
 * leaves a message that TakeNotice hands over once.
 */
#include "features/SaveBackups.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"
#include "features/Launch.h"
#include "features/SaveFormat.h"
#include "features/SaveReplace.h"
#include "sdk/UtcDate.h"

namespace fs = std::filesystem;

namespace SaveBackups {
namespace {

// Carries the message from RestoreDamaged, which sets it, to TakeNotice, which empties it.
std::optional<std::string>& PendingNotice() {
    static std::optional<std::string> notice;
    return notice;
}

struct Stamp {
    int y = 0, m = 0, d = 0;
    std::int64_t secondsInDay = 0;
};

// Splits the wall clock into a UTC date and the seconds since that day's midnight: the date is
// turned back into a day number, and that many days of 86400 seconds are taken off.
Stamp Now() {
    std::int64_t secs = engine::WallClock::NowMicros() / 1'000'000;
    Stamp s;
    UtcDate::CivilFromDays(UtcDate::DayOfSeconds(secs), s.y, s.m, s.d);
    s.secondsInDay = secs - UtcDate::DaysFromCivil(s.y, s.m, s.d) * 86400;
    return s;
}

std::string DayName(const Stamp& s) { return fmt::format("progress-{:04}-{:02}-{:02}", s.y, s.m, s.d); }

// A backup's name: progress-YYYY-MM-DD.db, progress-YYYY-MM-DD-HHMMSS.db or
// progress-YYYY-MM-DD-HHMMSS-N.db. The sort key orders backups by when they were made (a
// day's snapshot is the first of its day); the date is shown to the player.
bool ParseName(const std::string& name, std::string& key, std::string& date) {
    auto digits = [&](std::size_t at, std::size_t n) {
        if (at + n > name.size()) return false;
        for (std::size_t i = at; i < at + n; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        return true;
    };
    const std::string prefix = "progress-", suffix = ".db";
    // The shortest name has 22 characters (9 of prefix, 10 of date, 3 of suffix), so the fixed
    // positions read below exist.
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 10 + suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    std::size_t p = prefix.size();
    if (!digits(p, 4) || name[p + 4] != '-' || !digits(p + 5, 2) || name[p + 7] != '-' || !digits(p + 8, 2))
        return false;
    date = name.substr(p, 10);
    std::string time = "000000", n;
    std::size_t rest = p + 10, end = name.size() - suffix.size();
    if (rest != end) {
        // The six digits cannot reach into ".db", so moving rest on by 7 takes it to end at the
        // furthest.
        if (name[rest] != '-' || !digits(rest + 1, 6)) return false;
        time = name.substr(rest + 1, 6);
        date += fmt::format(" {}:{}:{}", time.substr(0, 2), time.substr(2, 2), time.substr(4, 2));
        rest += 7;
        if (rest != end) {
            // end - rest counts the dash too, so 2 to 6 means a dash and one to five digits.
            if (name[rest] != '-' || end - rest < 2 || end - rest > 6 || !digits(rest + 1, end - rest - 1)) return false;
            n = name.substr(rest + 1, end - rest - 1);
        }
    }
    // Fixed widths make text order the order of making. N is right-aligned to six places, so 2 and
    // 10 compare as "     2" and "    10"; a space sorts below a digit, which puts 10 after 2 and
    // a name without N before both.
    key = fmt::format("{}{}{:>6}", name.substr(p, 10), time, n);
    return true;
}

struct Found {
    std::string key, name, date;
    fs::path path;
};

// Gathers the regular files whose names ParseName accepts; a missing folder gives an empty list.
// Other files in the folder are passed over, which also keeps Rotate from deleting them.
std::vector<Found> Files() {
    std::vector<Found> found;
    std::error_code ec;
    fs::path dir = Folder();
    if (!fs::is_directory(dir, ec)) return found;
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        std::string name = item.path().filename().string(), key, date;
        if (!ParseName(name, key, date) || !item.is_regular_file(ec)) continue;
        found.push_back({key, name, date, item.path()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.key > b.key; });
    return found;
}

void Rotate() {
    std::vector<Found> files = Files();
    std::error_code ec;
    // The list is newest first, so of seven files those at 5 and 6, the two oldest, go.
    for (std::size_t i = KEEP; i < files.size(); ++i) {
        fs::remove(files[i].path, ec);
        engine::Log::Info("Backup removed (only the newest are kept): " + files[i].name);
    }
}

// Rotates after the copy has succeeded, so a failed backup does not cost an older one its place.
// On failure why holds the reason.
bool Make(const fs::path& file, std::string& why) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!engine::Prefs().BackupTo(file, why)) return false;
    engine::Log::Info("Backup made: " + file.filename().string());
    Rotate();
    return true;
}

// Reads the file to judge it. One that cannot be read keeps healthy false and a default summary,
// so List still shows it.
Backup Describe(const Found& f) {
    Backup b;
    b.name = f.name;
    b.date = f.date;
    b.path = f.path;
    std::string why;
    if (auto snap = engine::PrefStore::ReadFile(f.path, why)) {
        b.healthy = true;
        b.summary = SaveTransfer::Summarize(snap->values);
        auto seen = snap->meta.find(engine::WallClock::SEEN_META);
        // The stored reading is in microseconds and the summary takes seconds; 0 stands for no
        // reading.
        b.summary.exportedAt = seen != snap->meta.end() ? seen->second / 1'000'000 : 0;
        b.summary.version = snap->formatVersion == 0 ? SaveFormat::UNVERSIONED : snap->formatVersion;
    }
    return b;
}

}  // namespace

fs::path Folder() { return engine::Prefs().Path().parent_path() / "backups"; }

std::vector<Backup> List() {
    std::vector<Backup> list;
    for (const auto& f : Files()) list.push_back(Describe(f));
    return list;
}

bool MakeDaily(std::string& why) {
    const engine::PrefStore& store = engine::Prefs();
    // Having nothing to copy counts as success. An empty store is left out because its snapshot
    // would take one of the KEEP places.
    if (!store.IsOpen() || store.Path() == ":memory:" || store.All().empty()) return true;
    fs::path file = Folder() / (DayName(Now()) + ".db");
    std::error_code ec;
    if (fs::exists(file, ec)) return true;
    return Make(file, why);
}

std::optional<fs::path> KeepCurrent(std::string& why) {
    const engine::PrefStore& store = engine::Prefs();
    if (!store.IsOpen() || store.Path() == ":memory:") {
        why = "the progress is not kept in a file";
        return std::nullopt;
    }
    // The game as it is this moment, not as the last frame's commit left it.
    Launch::PersistProgress();
    Stamp s = Now();
    // Second 25445 of a day gives 070405: 25445 / 3600 is 7, 424 minutes % 60 is 4, and 25445 % 60
    // is 5.
    std::string base = fmt::format("{}-{:02}{:02}{:02}", DayName(s), s.secondsInDay / 3600, s.secondsInDay / 60 % 60,
                                   s.secondsInDay % 60);
    fs::path file = Folder() / (base + ".db");
    std::error_code ec;
    // A second copy within the same second gets -2, the next -3, so no earlier backup is written
    // over.
    for (int n = 2; fs::exists(file, ec); ++n) file = Folder() / fmt::format("{}-{}.db", base, n);
    if (!Make(file, why)) return std::nullopt;
    return file;
}

SaveTransfer::ImportResult Restore(const std::string& name) {
    SaveTransfer::ImportResult r;
    std::vector<Found> files = Files();
    // The name is compared with the files found, not made into a path, so it can pick nothing
    // outside the list.
    auto it = std::find_if(files.begin(), files.end(), [&](const Found& f) { return f.name == name; });
    if (it == files.end()) {
        r.error = "There is no such backup";
        return r;
    }
    std::string why;
    auto snap = engine::PrefStore::ReadFile(it->path, why);
    if (!snap) {
        r.error = "This backup is damaged and cannot be restored";
        engine::Log::Warning(fmt::format("Backup {} not restored: {}", name, why));
        return r;
    }
    if (snap->formatVersion > SaveFormat::CURRENT_VERSION) {
        r.error = SaveFormat::NEWER_STORE_MESSAGE;
        return r;
    }
    // The snapshot and the summary must both be read before KeepCurrent: its Rotate may delete the
    // chosen backup when that is the oldest of the five.
    r.summary = Describe(*it).summary;
    Found chosen = *it;
    auto kept = KeepCurrent(why);
    if (!kept) {
        r.error = fmt::format(fmt::runtime(SaveTransfer::NO_BACKUP), why);
        return r;
    }
    r.backupFile = kept->string();
    auto seen = snap->meta.find(engine::WallClock::SEEN_META);
    if (!SaveReplace::ReplaceAll(snap->values, seen != snap->meta.end() ? seen->second : 0, r.error)) return r;
    r.ok = true;
    engine::Log::Info(fmt::format("Backup {} restored; the replaced progress is kept in {}", chosen.name, r.backupFile));
    // Sent last, once the values are replaced; each earlier return leaves ok unset and sends
    // nothing.
    Send::Instance().SendMsg<SendType::SaveReplaced>();
    return r;
}

// Walks from the newest backup to the oldest, passing over those that are unreadable or of a newer
// format, and copies the first usable one into the store value by value.
std::optional<std::string> RestoreDamaged() {
    for (const auto& f : Files()) {
        std::string why;
        auto snap = engine::PrefStore::ReadFile(f.path, why);
        if (!snap) {
            engine::Log::Warning(fmt::format("Backup {} is unusable ({}); trying an older one", f.name, why));
            continue;
        }
        if (snap->formatVersion > SaveFormat::CURRENT_VERSION) continue;
        engine::PrefStore& store = engine::Prefs();
        store.DeleteAll();
        for (const auto& [key, value] : snap->values) {
            if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
            else if (auto* x = std::get_if<float>(&value)) store.SetFloat(key, *x);
            else store.SetString(key, std::get<std::string>(value));
        }
        // The larger number wins, so the clock's latest reading cannot move back to the backup's
        // time. The store keeps its own "opens".
        for (const auto& [name, value] : snap->meta)
            if (name != "opens") store.SetMeta(name, std::max(value, store.GetMeta(name).value_or(0)));
        // The values were copied as they stand, so they keep the backup's version;
        // SaveFormat::Migrate picks its steps by this number.
        store.SetFormatVersion(snap->formatVersion);
        // A failed write ends the search without a notice, and no older backup is tried.
        if (!store.Commit()) {
            engine::Log::Error("The backup " + f.name + " could not be written into the store: " + store.CommitError());
            return std::nullopt;
        }
        std::string message = fmt::format(fmt::runtime(RESTORED_MESSAGE), f.date);
        engine::Log::Warning(message + " (" + f.name + ")");
        PendingNotice() = message;
        return message;
    }
    return std::nullopt;
}

std::optional<std::string> TakeNotice() {
    std::optional<std::string> notice;
    // Swapping with an empty value hands the message over and clears it, so a second call returns
    // nothing.
    notice.swap(PendingNotice());
    return notice;
}

}  // namespace SaveBackups
