#pragma once
// The persistent preference store: string keys holding an int, a float or a string, kept
// in one SQLite database file. Reads are served from memory; writes update memory at
// once and are written to the database inside one transaction per frame, which the host
// commits at the end of every frame (and the game at save, focus loss and quit). A killed
// process therefore loses at most the frame in progress.
//
// A file that cannot be opened as our database is moved aside (the new name is logged
// as an error) and a fresh store is created in its place.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;

    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens (creating when needed) the database at path; ":memory:" gives a store that
    // lives only as long as this object. False only when no store could be made at all.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }
    // Where a damaged file was moved, when that happened on Open.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }

    bool HasKey(const std::string& key) const;
    std::optional<int> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    const std::map<std::string, Value>& All() const { return values_; }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    // Writes the open transaction to disk.
    void Commit();
    bool HasPendingWrites() const { return inTransaction_; }

    // Store bookkeeping kept beside the preferences: how often this store was opened, and
    // named integers of the platform layer (the simulated clock's last reading).
    std::int64_t OpenCount() const { return openCount_; }
    std::optional<std::int64_t> GetMeta(const std::string& name) const;
    void SetMeta(const std::string& name, std::int64_t value);

private:
    void Set(const std::string& key, Value value);
    bool OpenAt(const std::filesystem::path& path, std::string& error);
    bool Exec(const char* sql, std::string* error = nullptr);
    void Begin();
    void Finalize();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool inTransaction_ = false;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    std::map<std::string, Value> values_;
    std::int64_t openCount_ = 0;
};

// The store used by the running game (set up by the application at start).
PrefStore& Prefs();

}  // namespace engine
