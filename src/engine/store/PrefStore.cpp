#include "engine/store/PrefStore.h"

#include <sqlite3.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <tuple>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Marks a database file as ours ("IDLF").
constexpr int kApplicationId = 0x49444C46;
constexpr int kKindInt = 0, kKindFloat = 1, kKindString = 2;

// The write-ahead log is written back into the store once it passes this size, so that
// the save needs little more room on the disk than the store itself (SQLite's own default,
// about 4 MB, fills a nearly full disk long before the store would).
constexpr std::int64_t kFoldLogBytes = 256 * 1024;
// A log that cannot be written back (a store file made immutable) would grow for ever:
// past this size no more commits are made until it can.
constexpr std::int64_t kMaxLogBytes = 1024 * 1024;
// Pages of a store made from scratch. A commit writes whole pages to the log, and most
// commits change one value of a dozen bytes: a small page makes each one a quarter of
// SQLite's default, so the log fills, is written back and synced four times less often.
// (A store already on disk keeps the page size it was made with.)
constexpr int kNewStorePageBytes = 1024;

std::filesystem::path AsideName(const std::filesystem::path& path) {
    using namespace std::chrono;
    auto stamp = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = path;
    aside += fmt::format(".corrupt-{}", stamp);
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    return aside;
}

// RAII for one prepared statement.
struct Stmt {
    sqlite3_stmt* q = nullptr;
    int rc = SQLITE_OK;
    Stmt(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &q, nullptr); }
    ~Stmt() { sqlite3_finalize(q); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool Ok() const { return rc == SQLITE_OK && q; }
};

void BindValue(sqlite3_stmt* q, const PrefStore::Value& value) {
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(q, 2, kKindInt);
        sqlite3_bind_int(q, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(q, 2, kKindFloat);
        sqlite3_bind_double(q, 3, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(q, 2, kKindString);
        sqlite3_bind_text(q, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

// Reads every row of the prefs table into `values`; rows without a key are counted in
// `skipped`. A file written by someone else may break our own constraints: such rows are
// skipped, never trusted. Returns SQLite's last result code (SQLITE_DONE when all went well).
int ReadPrefRows(sqlite3* db, std::map<std::string, PrefStore::Value>& values, int& skipped) {
    Stmt q(db, "SELECT key, kind, value FROM prefs");
    if (!q.Ok()) return q.rc == SQLITE_OK ? SQLITE_ERROR : q.rc;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(q.q)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(q.q, 0);
        if (!k) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(k), static_cast<std::size_t>(sqlite3_column_bytes(q.q, 0)));
        switch (sqlite3_column_int(q.q, 1)) {
            case kKindInt: {
                // Held as a 32-bit int: a larger stored number is clamped, not wrapped.
                sqlite3_int64 v = sqlite3_column_int64(q.q, 2);
                values[key] = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
                break;
            }
            case kKindFloat: values[key] = static_cast<float>(sqlite3_column_double(q.q, 2)); break;
            default: {
                const unsigned char* t = sqlite3_column_text(q.q, 2);
                values[key] = t ? std::string(reinterpret_cast<const char*>(t),
                                              static_cast<std::size_t>(sqlite3_column_bytes(q.q, 2)))
                                : std::string();
            }
        }
    }
    return rc;
}

int ReadIntPragma(sqlite3* db, const char* sql, int& out) {
    Stmt q(db, sql);
    if (!q.Ok()) return q.rc == SQLITE_OK ? SQLITE_ERROR : q.rc;
    int rc = sqlite3_step(q.q);
    if (rc != SQLITE_ROW) return rc;
    out = sqlite3_column_int(q.q, 0);
    return SQLITE_OK;
}

}  // namespace

PrefStore& Prefs() {
    static PrefStore store;
    return store;
}

PrefStore::~PrefStore() { Close(); }

bool PrefStore::IsDamage(int sqliteCode) {
    int primary = sqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string PrefStore::Describe(int code, const std::string& message) const {
    // SQLite classes some writes that found the disk full as plain I/O errors: the
    // system's reason tells them apart.
    int primary = code & 0xff;
    int sys = 0;
    if (db_ && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)) {
        // SQLite's own record of errno is often cleared by the time it reports; the files
        // keep theirs, and the log is the file that grows.
        sys = sqlite3_system_errno(db_);
        sqlite3_file* log = nullptr;
        if (sys == 0 && sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
            log->pMethods)
            log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &sys);
        if (sys == 0) sqlite3_file_control(db_, "main", SQLITE_FCNTL_LAST_ERRNO, &sys);
    }
    if (sys == ENOSPC || sys == EDQUOT) return fmt::format("database or disk is full ({})", std::strerror(sys));
    if (sys == EFBIG)
        return fmt::format("{} ({}: the file size limit set for this process is reached)", message,
                           std::strerror(sys));
    if (sys != 0) return fmt::format("{} ({})", message, std::strerror(sys));
    return message;
}

bool PrefStore::Exec(const char* sql, std::string* error, int* code) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (error) *error = msg ? msg : sqlite3_errstr(rc);
        if (code) *code = rc;
        sqlite3_free(msg);
        return false;
    }
    return true;
}

void PrefStore::Finalize() {
    sqlite3_finalize(upsertPref_);
    sqlite3_finalize(upsertMeta_);
    sqlite3_finalize(updatePref_);
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    upsertPref_ = upsertMeta_ = updatePref_ = begin_ = commit_ = nullptr;
    // close_v2: statements still alive on a failure path are finalized afterwards.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PrefStore::LockFolder(const std::filesystem::path& path, std::string& error) {
    // One game per save folder: a second instance would interleave its progress with ours.
    // The lock is an advisory lock on a file beside the store, released by the system
    // when the process ends, however it ends. It sits beside the real file, so that a
    // store reached through a symbolic link is the same store as the one it points to.
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    lockPath_ = ec || real.empty() ? path : real;
    lockPath_ += ".lock";
    // A link in the lock's place would have the game create a file wherever it points.
    lockFd_ = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lockFd_ < 0) {
        int err = errno;
        error = fmt::format("cannot create the lock file {}: {}", lockPath_.string(),
                            err == ELOOP ? "it is a symbolic link, which the game does not follow" : std::strerror(err));
        return false;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(lockFd_);
        lockFd_ = -1;
        if (err == EWOULDBLOCK)
            error = fmt::format("the save folder {} is in use by another instance of the game",
                                path.parent_path().string());
        else
            error = fmt::format("cannot lock {}: {}", lockPath_.string(), std::strerror(err));
        return false;
    }
    return true;
}

void PrefStore::Unlock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

PrefStore::OpenStatus PrefStore::OpenAt(const std::filesystem::path& path, const OpenOptions& options,
                                        std::string& error) {
    values_.clear();
    meta_.clear();
    pending_.clear();
    pendingMeta_.clear();
    companionMeta_.clear();
    riding_.clear();
    deleteAllPending_ = false;
    deletedMeta_.clear();
    pendingFormat_.reset();
    formatVersion_ = 0;
    writingStopped_ = false;
    commitError_.clear();
    openCount_ = 0;
    logFrames_ = 0;
    commitCount_ = 0;
    auto fail = [&](int code, const std::string& why) {
        error = Describe(code, why);
        Finalize();
        return IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Refused;
    };
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path.string().c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);
    // Replaces SQLite's automatic checkpoints, whose failures nobody hears of: Commit
    // writes the log back itself and treats a log that cannot be written back as a
    // failed save.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<PrefStore*>(self)->logFrames_ = frames;
            return SQLITE_OK;
        },
        this);
#ifndef __EMSCRIPTEN__
    // Set before the first read, so that SQLite keeps the log's index in this process's
    // memory and maps no shared "-shm" file: a mapped file that another program truncates
    // or makes unwritable kills the game with SIGBUS. Only one game ever opens a store
    // (see LockFolder), so nothing needs the sharing.
    if (!Exec("PRAGMA locking_mode=EXCLUSIVE", &error, &rc)) return fail(rc, error);
#endif
    if (options.maxPageCount > 0)
        Exec(fmt::format("PRAGMA max_page_count={}", options.maxPageCount).c_str());

    // Is the file ours? A new file has no tables and no application id yet.
    int appId = -1, tables = -1;
    {
        Stmt q(db_, "PRAGMA application_id");
        if (!q.Ok()) return fail(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
        if ((rc = sqlite3_step(q.q)) != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        appId = sqlite3_column_int(q.q, 0);
    }
    {
        Stmt q(db_, "SELECT count(*) FROM sqlite_master");
        if (!q.Ok()) return fail(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
        if ((rc = sqlite3_step(q.q)) != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        tables = sqlite3_column_int(q.q, 0);
    }
    if (appId != kApplicationId && !(appId == 0 && tables == 0))
        return fail(SQLITE_NOTADB, "not a preference store of this game");
    // Only a file without any page yet takes it; it must come before the journal mode,
    // which writes the first page.
    if (tables == 0) Exec(fmt::format("PRAGMA page_size={}", kNewStorePageBytes).c_str());
    // A newer game's store is left exactly as it is: this game cannot know what it means.
    if ((rc = ReadIntPragma(db_, "PRAGMA user_version", formatVersion_)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(db_));
    if (formatVersion_ > options.newestFormat) {
        error = fmt::format("its format version {} is newer than this game's {}", formatVersion_,
                            options.newestFormat);
        Finalize();
        return OpenStatus::TooNew;
    }

    // An integrity check catches files damaged inside (torn pages) as well. It runs before
    // anything is written, so that a damaged file is never made worse.
    {
        Stmt q(db_, "PRAGMA quick_check");
        if (!q.Ok()) return fail(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
        rc = sqlite3_step(q.q);
        if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        const unsigned char* t = sqlite3_column_text(q.q, 0);
        std::string check = t ? reinterpret_cast<const char*>(t) : "";
        if (check != "ok") return fail(SQLITE_CORRUPT, check.empty() ? "integrity check failed" : check);
    }

    int code = 0;
#ifdef __EMSCRIPTEN__
    // In a browser the folder lives in memory and is copied whole, file by file, to
    // IndexedDB: a write-ahead log would grow to megabytes copied at every sync, while a
    // rollback journal exists only during a commit. (An existing log converts here.)
    const char* journal = "PRAGMA journal_mode=DELETE";
#else
    const char* journal = "PRAGMA journal_mode=WAL";
#endif
    if (!Exec(journal, &error, &code) || !Exec("PRAGMA synchronous=NORMAL", &error, &code) ||
        !Exec(fmt::format("PRAGMA journal_size_limit={}", kFoldLogBytes).c_str(), &error, &code) ||
        // (Written only when missing: every write to the header counts as a change of the file.)
        (appId != kApplicationId &&
         !Exec(fmt::format("PRAGMA application_id={}", kApplicationId).c_str(), &error, &code)) ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value NOT NULL)",
              &error, &code) ||
        !Exec("CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)", &error,
              &code) ||
        (options.countOpen && !Exec("INSERT INTO meta(name, value) VALUES('opens', 1) "
                                    "ON CONFLICT(name) DO UPDATE SET value = value + 1",
                                    &error, &code))) {
        std::string why = error;
        return fail(code, why);
    }

    {
        Stmt q(db_, "PRAGMA page_size");
        if (q.Ok() && sqlite3_step(q.q) == SQLITE_ROW) frameBytes_ = sqlite3_column_int64(q.q, 0) + 24;
    }
    // A table of ours without its key constraint (written by another tool) would make
    // every later commit fail: rebuild it with the constraint, keeping the last row of
    // each key and dropping rows without one.
    for (const auto& [table, columns, create] :
         {std::tuple<const char*, const char*, const char*>{
              "prefs", "key, coalesce(kind, 2), coalesce(value, '')",
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL"},
          {"meta", "name, coalesce(value, 0)", "name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL"}}) {
        std::string sql;
        {
            Stmt q(db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
            if (q.Ok()) {
                sqlite3_bind_text(q.q, 1, table, -1, SQLITE_STATIC);
                if (sqlite3_step(q.q) == SQLITE_ROW && sqlite3_column_text(q.q, 0))
                    sql = reinterpret_cast<const char*>(sqlite3_column_text(q.q, 0));
            }
        }
        if (sql.find("PRIMARY KEY") != std::string::npos) continue;
        std::string key = std::string(columns).substr(0, std::string(columns).find(','));
        std::string rebuild = fmt::format(
            "BEGIN; CREATE TABLE rebuilt_{0}({1}); INSERT OR REPLACE INTO rebuilt_{0} SELECT {2} FROM {0} "
            "WHERE {3} IS NOT NULL ORDER BY rowid; DROP TABLE {0}; ALTER TABLE rebuilt_{0} RENAME TO {0}; COMMIT",
            table, create, columns, key);
        if (!Exec(rebuild.c_str(), &error, &code)) {
            if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
            std::string why = error;
            return fail(code, why);
        }
        Log::Warning(fmt::format("Preference store {}: rebuilt the table {}, which had no key constraint",
                                 path.string(), table));
    }

    {
        Stmt q(db_, "SELECT name, value FROM meta");
        if (!q.Ok()) return fail(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
        while ((rc = sqlite3_step(q.q)) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(q.q, 0);
            if (name) meta_[reinterpret_cast<const char*>(name)] = sqlite3_column_int64(q.q, 1);
        }
        if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
        if (auto it = meta_.find("opens"); it != meta_.end()) openCount_ = it->second;
    }

    int skipped = 0;
    rc = ReadPrefRows(db_, values_, skipped);
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
    if (skipped > 0) Log::Warning(fmt::format("Preference store {}: skipped {} row(s) without a key", path.string(), skipped));
    return OpenStatus::Ok;
}

bool PrefStore::Open(const std::filesystem::path& path, const OpenOptions& options) {
    Close();
    path_ = path;
    movedAside_.reset();
    openError_.clear();
    tooNew_ = false;
    bool memory = path == ":memory:";
    if (!memory && !LockFolder(path, openError_)) return false;
    std::string error;
    OpenStatus status = OpenAt(path, options, error);
    if (status == OpenStatus::Ok) return true;
    if (memory || status == OpenStatus::Refused || status == OpenStatus::TooNew) {
        tooNew_ = status == OpenStatus::TooNew;
        // The file may hold the player's progress: it stays as it is.
        openError_ = error;
        Unlock();
        return false;
    }

    // The file is damaged or someone else's: keep it for inspection and start afresh.
    std::filesystem::path aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        openError_ = fmt::format("{} is unusable ({}) and could not be moved aside: {}", path.string(), error,
                                 ec.message());
        Log::Error("Preference store " + openError_);
        Unlock();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideAside, ec);
    }
    movedAside_ = aside;
    Log::Error(fmt::format("Preference store {} is unusable ({}); moved aside to {}", path.string(), error,
                           aside.string()));
    std::string again;
    if (OpenAt(path, options, again) == OpenStatus::Ok) return true;
    openError_ = fmt::format("cannot create {}: {}", path.string(), again);
    Log::Error("Preference store: " + openError_);
    Unlock();
    return false;
}

bool PrefStore::Close() {
    bool ok = true;
    for (const auto& [name, value] : companionMeta_) SetMeta(name, value);
    companionMeta_.clear();
    QueueRiding();
    if (db_) ok = Commit();
    Finalize();
    Unlock();
    return ok;
}

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<int> PrefStore::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<float> PrefStore::GetFloat(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
    return std::get<float>(it->second);
}

std::optional<std::string> PrefStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

void PrefStore::Set(const std::string& key, Value value) {
    // Written for real, a value goes with this frame even when it repeats one still riding.
    if (!riding_.empty()) {
        auto r = riding_.find(key);
        if (r != riding_.end()) {
            riding_.erase(r);
            if (db_ && !writingStopped_) pending_[key] = value;
            values_[key] = std::move(value);
            return;
        }
    }
    auto it = values_.find(key);
    // Owners rewrite unchanged values every frame; only changes reach the disk.
    if (it != values_.end() && it->second == value) return;
    if (db_ && !writingStopped_) pending_[key] = value;
    values_[key] = std::move(value);
}

void PrefStore::SetStringWithWrites(const std::string& key, std::string value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* s = std::get_if<std::string>(&it->second); s && *s == value) return;
    }
    if (db_ && !writingStopped_) {
        // A real write of the key already queued takes the newer value with it.
        if (auto p = pending_.find(key); p != pending_.end())
            p->second = value;
        else
            riding_[key] = value;
    }
    values_[key] = std::move(value);
}

bool PrefStore::Riding(const std::string& key) const { return riding_.count(key) != 0; }

void PrefStore::QueueRiding() {
    // The entries move over whole (no copy of the keys, nothing allocated).
    while (!riding_.empty()) {
        auto moved = pending_.insert(riding_.extract(riding_.begin()));
        if (!moved.inserted) moved.position->second = std::move(moved.node.mapped());
    }
}

void PrefStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    riding_.clear();
    if (db_ && !writingStopped_) deleteAllPending_ = true;
}

std::optional<std::int64_t> PrefStore::GetMeta(const std::string& name) const {
    auto it = meta_.find(name);
    if (it == meta_.end()) return std::nullopt;
    return it->second;
}

void PrefStore::SetMeta(const std::string& name, std::int64_t value) {
    auto it = meta_.find(name);
    if (it != meta_.end() && it->second == value) return;
    meta_[name] = value;
    deletedMeta_.erase(name);
    if (db_ && !writingStopped_) pendingMeta_[name] = value;
}

void PrefStore::DeleteMeta(const std::string& name) {
    if (!meta_.erase(name)) return;
    pendingMeta_.erase(name);
    if (db_ && !writingStopped_) deletedMeta_.insert(name);
}

void PrefStore::SetFormatVersion(int version) {
    formatVersion_ = version;
    if (db_ && !writingStopped_) pendingFormat_ = version;
}

void PrefStore::StopWriting() {
    writingStopped_ = true;
    pending_.clear();
    pendingMeta_.clear();
    companionMeta_.clear();
    riding_.clear();
    deletedMeta_.clear();
    pendingFormat_.reset();
    deleteAllPending_ = false;
}

bool PrefStore::BackupTo(const std::filesystem::path& file, std::string& error) {
    if (!db_) {
        error = "the store is not open";
        return false;
    }
    if (!writingStopped_ && !Commit()) {
        error = "cannot commit the store first: " + commitError_;
        return false;
    }
    std::filesystem::path part = file;
    part += ".part";
    std::error_code ec;
    std::filesystem::remove(part, ec);
    char* sql = sqlite3_mprintf("VACUUM INTO %Q", part.string().c_str());
    int code = 0;
    bool ok = Exec(sql, &error, &code);
    sqlite3_free(sql);
    if (!ok) {
        error = Describe(code, error);
        std::filesystem::remove(part, ec);
        return false;
    }
    // A copy stands on its own: no log beside it, whatever journal the store itself keeps.
    sqlite3* copy = nullptr;
    ok = sqlite3_open_v2(part.string().c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
         sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) error = copy ? sqlite3_errmsg(copy) : "cannot open the copy";
    sqlite3_close(copy);
    if (ok) std::filesystem::rename(part, file, ec);
    if (ok && ec) {
        ok = false;
        error = ec.message();
    }
    if (!ok) std::filesystem::remove(part, ec);
    return ok;
}

std::optional<PrefStore::Snapshot> PrefStore::ReadFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    sqlite3* db = nullptr;
    Snapshot snap;
    auto done = [&](bool ok) {
        if (!ok && error.empty()) error = db ? sqlite3_errmsg(db) : "cannot open";
        // close_v2: a statement still alive here (the rows' query) is finalized after the
        // return, and the connection closes with it; plain close would refuse and leak it.
        sqlite3_close_v2(db);
        return ok ? std::optional<Snapshot>(std::move(snap)) : std::nullopt;
    };
    if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return done(false);
    int appId = 0;
    if (ReadIntPragma(db, "PRAGMA application_id", appId) != SQLITE_OK) return done(false);
    if (appId != kApplicationId) {
        error = "not a preference store of this game";
        return done(false);
    }
    {
        Stmt q(db, "PRAGMA quick_check");
        if (!q.Ok() || sqlite3_step(q.q) != SQLITE_ROW) return done(false);
        const unsigned char* t = sqlite3_column_text(q.q, 0);
        if (!t || std::string(reinterpret_cast<const char*>(t)) != "ok") {
            error = t ? reinterpret_cast<const char*>(t) : "integrity check failed";
            return done(false);
        }
    }
    if (ReadIntPragma(db, "PRAGMA user_version", snap.formatVersion) != SQLITE_OK) return done(false);
    int skipped = 0;
    if (ReadPrefRows(db, snap.values, skipped) != SQLITE_DONE) return done(false);
    Stmt q(db, "SELECT name, value FROM meta");
    if (!q.Ok()) return done(false);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(q.q)) == SQLITE_ROW)
        if (const unsigned char* name = sqlite3_column_text(q.q, 0))
            snap.meta[reinterpret_cast<const char*>(name)] = sqlite3_column_int64(q.q, 1);
    return done(rc == SQLITE_DONE);
}

void PrefStore::SetMetaWithWrites(const std::string& name, std::int64_t value) {
    if (!db_) {
        SetMeta(name, value);
        return;
    }
    companionMeta_[name] = value;
}

void PrefStore::SetMaxPageCount(int pages) {
    if (db_) Exec(fmt::format("PRAGMA max_page_count={}", pages).c_str());
}

bool PrefStore::Run(sqlite3_stmt*& kept, const char* sql, std::string& error, int& code) {
    sqlite3_stmt* q = Prepared(kept, sql);
    if (!q) {
        code = sqlite3_extended_errcode(db_);
        error = sqlite3_errmsg(db_);
        return false;
    }
    int rc = sqlite3_step(q);
    if (rc != SQLITE_DONE) {
        code = rc;
        error = sqlite3_errmsg(db_);
    }
    sqlite3_reset(q);
    return rc == SQLITE_DONE;
}

sqlite3_stmt* PrefStore::Prepared(sqlite3_stmt*& kept, const char* sql) {
    if (!kept && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr) != SQLITE_OK) {
        sqlite3_finalize(kept);
        kept = nullptr;
    }
    return kept;
}

bool PrefStore::WritePending(std::string& error) {
    int code = SQLITE_OK;
    auto failed = [&](int rc, const std::string& why) {
        code = rc;
        error = why;
    };
    bool ok = Run(begin_, "BEGIN IMMEDIATE", error, code);
    if (ok && deleteAllPending_) ok = Exec("DELETE FROM prefs", &error, &code);
    if (ok && !pending_.empty()) {
        // Nearly every write changes a key that is there already: a plain update finds its
        // row with one look-up, and only a key that is new is inserted.
        sqlite3_stmt* change = Prepared(updatePref_, "UPDATE prefs SET kind = ?2, value = ?3 WHERE key = ?1");
        sqlite3_stmt* up = Prepared(upsertPref_,
                                    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        ok = change != nullptr && up != nullptr;
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            for (sqlite3_stmt* q : {change, up}) {
                sqlite3_reset(q);
                // The queue outlives the statement's use of the text (reset below, before
                // the queue is cleared), so SQLite need not copy it.
                sqlite3_bind_text(q, 1, it->first.c_str(), static_cast<int>(it->first.size()), SQLITE_STATIC);
                BindValue(q, it->second);
                ok = sqlite3_step(q) == SQLITE_DONE;
                if (!ok || sqlite3_changes(db_) > 0) break;
            }
        }
        // A kept statement holds no read or write while it waits for the next commit.
        if (change) sqlite3_reset(change);
        if (up) sqlite3_reset(up);
        if (!ok) failed(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    }
    if (ok && pendingFormat_)
        ok = Exec(fmt::format("PRAGMA user_version={}", *pendingFormat_).c_str(), &error, &code);
    for (auto it = deletedMeta_.begin(); ok && it != deletedMeta_.end(); ++it) {
        Stmt del(db_, "DELETE FROM meta WHERE name = ?1");
        ok = del.Ok();
        if (ok) {
            sqlite3_bind_text(del.q, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(del.q) == SQLITE_DONE;
        }
        if (!ok) failed(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    }
    if (ok && !pendingMeta_.empty()) {
        sqlite3_stmt* up = Prepared(upsertMeta_,
                                    "INSERT INTO meta(name, value) VALUES(?1, ?2) "
                                    "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
        ok = up != nullptr;
        for (auto it = pendingMeta_.begin(); ok && it != pendingMeta_.end(); ++it) {
            sqlite3_reset(up);
            sqlite3_bind_text(up, 1, it->first.c_str(), static_cast<int>(it->first.size()), SQLITE_STATIC);
            sqlite3_bind_int64(up, 2, it->second);
            ok = sqlite3_step(up) == SQLITE_DONE;
        }
        if (up) sqlite3_reset(up);
        if (!ok) failed(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    }
    if (ok) ok = Run(commit_, "COMMIT", error, code);
    if (!ok) {
        // Named before the rollback, which would replace the system's reason.
        error = Describe(code, error);
        if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    }
    return ok;
}

bool PrefStore::FoldLog(std::string& error) {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = Describe(rc, sqlite3_errmsg(db_));
        return false;
    }
    logFrames_ = 0;
    return true;
}

bool PrefStore::RewindLog() {
    int logged = 0, copied = 0;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) != SQLITE_OK) return false;
    // Everything written back: the next commit starts the log afresh.
    if (logged >= 0 && copied == logged) logFrames_ = 0;
    return logFrames_ == 0;
}

std::int64_t PrefStore::LogBytes() const { return logFrames_ * frameBytes_; }

bool PrefStore::Commit() {
    if (beforeCommit_ && !inBeforeCommit_) {
        inBeforeCommit_ = true;
        beforeCommit_();
        inBeforeCommit_ = false;
    }
    if (!db_ || writingStopped_ || !HasPendingWrites()) return commitError_.empty();
    for (const auto& [name, value] : companionMeta_) SetMeta(name, value);
    companionMeta_.clear();
    // Riding values join the transaction; should it fail they stay queued with the rest.
    QueueRiding();
    std::string error;
    bool ok = false;
    if (LogBytes() >= kMaxLogBytes && !FoldLog(error)) {
        error = fmt::format("cannot write the log back into {}: {}", path_.filename().string(), error);
    } else {
        ok = WritePending(error);
        // A disk that filled may have room again once the log is written back and cut.
        std::string ignored;
        if (!ok && FoldLog(ignored)) ok = WritePending(error);
    }
    if (!ok) {
        if (error.empty()) error = "unknown error";
        // One line per run of failures, not one per frame; the writes stay queued.
        if (commitError_.empty()) {
            Log::Error("Preference store: cannot commit: " + error);
            commitError_ = error;
            if (commitListener_) commitListener_(error);
        }
        return false;
    }
    // The commit is safe in the log; writing it back can wait for a later commit when it
    // fails now.
    if (LogBytes() > kFoldLogBytes) RewindLog();
    pending_.clear();
    pendingMeta_.clear();
    deletedMeta_.clear();
    pendingFormat_.reset();
    deleteAllPending_ = false;
    ++commitCount_;
    if (!commitError_.empty()) {
        commitError_.clear();
        Log::Info("Preference store: saved again");
        if (commitListener_) commitListener_(std::string());
    }
    return true;
}

}  // namespace engine
