/*
 * Mirrors a SQLite table of typed preferences in a map. OpenAt checks the file, loads the rows
 * into values_ and prepares the write statements; Open adds a second try after moving an unusable
 * file aside. From then on the preference getters touch only the map, while Set and DeleteAll
 * change the map and then the database, inside a transaction that Begin starts on the first write
 * and Commit ends. Statements and transaction belong to one connection, so Close commits before
 * Finalize releases it.
 */
#include "engine/PrefStore.h"

#include <sqlite3.h>

#include <chrono>

#include <fmt/format.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Marks a database file as ours ("IDLF").
constexpr int kApplicationId = 0x49444C46;
// These numbers are stored in the kind column of existing files, so they must keep their meaning.
// A row with another number is loaded as a string.
constexpr int kKindInt = 0, kKindFloat = 1, kKindString = 2;

// Builds an unused name from the current Unix second, adding a counter while the name is taken: at
// second 100, "p" becomes "p.corrupt-100", then "p.corrupt-100-1". An error from exists counts as
// not taken and ends the search.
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

}  // namespace

PrefStore& Prefs() {
    static PrefStore store;
    return store;
}

PrefStore::~PrefStore() { Close(); }

bool PrefStore::Exec(const char* sql, std::string* error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before being freed; without one, the text
        // for the result code is used.
        if (error) *error = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// Statements go before the connection, because sqlite3_close refuses to close while prepared
// statements remain. Null handles are skipped and all are reset, so this works after a
// half-finished OpenAt and when called twice.
void PrefStore::Finalize() {
    if (upsert_) sqlite3_finalize(upsert_);
    if (deleteAll_) sqlite3_finalize(deleteAll_);
    upsert_ = deleteAll_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

bool PrefStore::OpenAt(const std::filesystem::path& path, std::string& error) {
    values_.clear();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it carries the message and
        // still has to be closed.
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        Finalize();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);

    // Is the file ours? A new file has no tables and no application id yet.
    sqlite3_stmt* q = nullptr;
    // These stay at -1 when a query fails. That is how a file that is no database shows up, since
    // opening alone does not read its contents.
    int appId = -1, tables = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
        appId = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
    q = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
        tables = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
    if (appId < 0 || tables < 0) {
        error = sqlite3_errmsg(db_);
        Finalize();
        return false;
    }
    // Accepts a file already marked, or one that is completely empty. An unmarked file with 3
    // tables is refused before anything is written to it.
    if (appId != kApplicationId && !(appId == 0 && tables == 0)) {
        error = "not a preference store of this game";
        Finalize();
        return false;
    }

    // The id is written before the tables are created, so a file left half set up by a killed
    // process still passes the ownership test above. The opens row starts at 1 and rises by one on
    // each later open, so a third open leaves 3.
    if (!Exec("PRAGMA journal_mode=WAL", &error) || !Exec("PRAGMA synchronous=NORMAL", &error) ||
        !Exec(fmt::format("PRAGMA application_id={}", kApplicationId).c_str(), &error) ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value NOT NULL)",
              &error) ||
        !Exec("CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
              &error) ||
        !Exec("INSERT INTO meta(name, value) VALUES('opens', 1) "
              "ON CONFLICT(name) DO UPDATE SET value = value + 1",
              &error)) {
        Finalize();
        return false;
    }
    // An integrity check catches files damaged inside (torn pages) as well.
    q = nullptr;
    std::string check;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
        check = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    // An intact file yields the single row "ok". The text stays empty when the check itself could
    // not run, which is refused as well.
    if (check != "ok") {
        error = check.empty() ? "integrity check failed" : check;
        Finalize();
        return false;
    }

    q = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM meta WHERE name='opens'", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
        openCount_ = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);

    q = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        Finalize();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        switch (sqlite3_column_int(q, 1)) {
            case kKindInt: values_[key] = sqlite3_column_int(q, 2); break;
            case kKindFloat: values_[key] = static_cast<float>(sqlite3_column_double(q, 2)); break;
            default: {
                const unsigned char* t = sqlite3_column_text(q, 2);
                values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
    }
    sqlite3_finalize(q);
    // Only SQLITE_DONE means that the whole table was read. Going on after another code would
    // present a partly loaded map as the full store.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        Finalize();
        return false;
    }

    // Prepared once per connection and reused by Set and DeleteAll. The upsert replaces kind
    // together with value, so a key may change its type.
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &deleteAll_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        Finalize();
        return false;
    }
    return true;
}

bool PrefStore::Open(const std::filesystem::path& path) {
    // Commits and releases the previous store before its path is replaced.
    Close();
    path_ = path;
    movedAside_.reset();
    std::string error;
    if (OpenAt(path, error)) return true;
    if (path == ":memory:") return false;

    // The file is damaged or someone else's: keep it for inspection and start afresh.
    std::filesystem::path aside = AsideName(path);
    std::error_code ec;
    // OpenAt closes its handle on each failure path, so this store no longer holds the file when
    // it is renamed.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::Error(fmt::format("Preference store {} is unusable ({}) and could not be moved aside: {}",
                               path.string(), error, ec.message()));
        return false;
    }
    // SQLite pairs these side files with a database by name. They move along so that the old data
    // stays together and the fresh file does not meet a foreign log.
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
    if (OpenAt(path, again)) return true;
    Log::Error(fmt::format("Cannot create preference store {}: {}", path.string(), again));
    return false;
}

void PrefStore::Close() {
    if (db_) Commit();
    Finalize();
}

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// Types must match exactly and nothing is converted: after SetInt with 5, GetFloat returns
// nothing, just as for an absent key.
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

// Does nothing inside an open transaction, so the writes up to the next Commit share one. If BEGIN
// fails, the flag stays false and the write that follows is committed by SQLite on its own.
void PrefStore::Begin() {
    if (!db_ || inTransaction_) return;
    std::string error;
    if (Exec("BEGIN", &error))
        inTransaction_ = true;
    else
        Log::Error("Preference store: cannot begin a transaction: " + error);
}

// Memory is updated even when no database is open, so later reads see the value, but it is then
// not kept on disk.
void PrefStore::Set(const std::string& key, Value value) {
    values_[key] = value;
    if (!db_) return;
    Begin();
    // SQLite rejects binding to a statement that was stepped and not reset, and the previous call
    // left it stepped. SQLITE_TRANSIENT makes SQLite copy the text, so no pointer to key or value
    // outlives this call.
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kKindInt);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kKindFloat);
        sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kKindString);
        sqlite3_bind_text(upsert_, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        Log::Error(fmt::format("Preference store: cannot write {}: {}", key, sqlite3_errmsg(db_)));
}

// Empties the preferences only; the meta table keeps the open count and the named integers.
void PrefStore::DeleteAll() {
    values_.clear();
    if (!db_) return;
    Begin();
    sqlite3_reset(deleteAll_);
    if (sqlite3_step(deleteAll_) != SQLITE_DONE)
        Log::Error(fmt::format("Preference store: cannot delete all keys: {}", sqlite3_errmsg(db_)));
}

// Reads the database instead of the map. It uses the writing connection, so it also sees a SetMeta
// that is not yet committed.
std::optional<std::int64_t> PrefStore::GetMeta(const std::string& name) const {
    if (!db_) return std::nullopt;
    sqlite3_stmt* q = nullptr;
    std::optional<std::int64_t> out;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM meta WHERE name = ?1", -1, &q, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(q, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(q) == SQLITE_ROW) out = sqlite3_column_int64(q, 0);
    }
    sqlite3_finalize(q);
    return out;
}

void PrefStore::SetMeta(const std::string& name, std::int64_t value) {
    if (!db_) return;
    Begin();
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO meta(name, value) VALUES(?1, ?2) "
                           "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                           -1, &q, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(q, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(q, 2, value);
        if (sqlite3_step(q) != SQLITE_DONE)
            Log::Error(fmt::format("Preference store: cannot write {}: {}", name, sqlite3_errmsg(db_)));
    }
    sqlite3_finalize(q);
}

void PrefStore::Commit() {
    // Begin alone sets the flag, so a frame without writes costs no disk access.
    if (!db_ || !inTransaction_) return;
    std::string error;
    if (!Exec("COMMIT", &error)) Log::Error("Preference store: cannot commit: " + error);
    inTransaction_ = false;
}

}  // namespace engine
