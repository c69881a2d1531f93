#pragma once
// The persistent preference store: string keys holding an int, a float or a string, kept
// in one SQLite database file. Reads are served from memory; writes update memory at
// once and are queued, and the host commits the queue in one transaction at the end of
// every frame (and the game at save, focus loss and quit). A killed process therefore
// loses at most the frame in progress, and values written in one frame (cash and the
// pile it came from) reach the disk together or not at all.
//
// A commit that fails (a full disk, a file made read-only) keeps its writes queued and is
// tried again at the next commit; the failure is logged once per run of failures and
// reported to whoever listens. The write-ahead log is kept to a few hundred kilobytes by
// writing it back into the store after commits, and once more before a failed commit is
// given up; a log that cannot be written back stops the commits (a failed save) rather
// than grow without bound. Failures name a full disk as such, whatever SQLite called it.
//
// While open the store holds the database file exclusively and maps no shared memory
// file (on the desktop; the browser's store has a rollback journal and no log), so no
// other program can change it under the game, or crash it by trying.
//
// Opening is careful with the player's progress: only a file that SQLite reports as
// damaged or not a database, or a database that is not ours, is moved aside (the new
// name is logged as an error) and replaced by a fresh store. Any other failure (a full
// disk, a read-only or locked file, a folder in use by another instance) keeps the file
// untouched and Open fails with the reason.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;

    struct OpenOptions {
        // How long to wait for a lock another process holds on the database.
        int busyTimeoutMs = 2000;
        // Caps the database's size in pages, so that a full disk can be tried (0: none).
        int maxPageCount = 0;
        // A store whose format version is above this one was written by a newer game: it
        // is refused before anything is written to it (TooNew()), and never moved aside.
        int newestFormat = INT_MAX;
        // Whether this opening counts in OpenCount (a run that only reads the progress
        // leaves the file as it was).
        bool countOpen = true;
    };

    // A store file read without opening it for play: no lock, nothing written.
    struct Snapshot {
        std::map<std::string, Value> values;
        std::map<std::string, std::int64_t> meta;
        int formatVersion = 0;
    };
    // Reads a whole store file read-only. Nothing when it is missing, damaged, fails the
    // integrity check or is not one of ours (error says which).
    static std::optional<Snapshot> ReadFile(const std::filesystem::path& path, std::string& error);

    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens (creating when needed) the database at path; ":memory:" gives a store that
    // lives only as long as this object. On failure OpenError() says why.
    bool Open(const std::filesystem::path& path) { return Open(path, OpenOptions{}); }
    bool Open(const std::filesystem::path& path, const OpenOptions& options);
    // Commits what is queued and closes; false when that last commit failed.
    bool Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }
    const std::string& OpenError() const { return openError_; }
    // Where a damaged file was moved, when that happened on Open.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    // Whether the last Open was refused because the file's format is newer than allowed.
    bool TooNew() const { return tooNew_; }

    // The format version recorded in the file (0: none recorded, as in stores written
    // before versions were kept). Set is written with the next commit, together with the
    // values changed before it.
    int FormatVersion() const { return formatVersion_; }
    void SetFormatVersion(int version);

    // A consistent copy of the store as committed (what is queued is committed first)
    // written to `file` as a store of its own; the file appears whole or not at all.
    bool BackupTo(const std::filesystem::path& file, std::string& error);
    // From now on writes change the values in memory only: the file keeps what it holds.
    // (A run that only exports, and a run whose progress was just replaced on disk.)
    void StopWriting();
    // Writes reach the file again from here on (what changed while they were stopped does
    // not, unless it is written again).
    void ResumeWriting() { writingStopped_ = false; }
    bool WritingStopped() const { return writingStopped_; }

    bool HasKey(const std::string& key) const;
    std::optional<int> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    const std::map<std::string, Value>& All() const { return values_; }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    // A text that rides with the next commit that writes anything else and never makes a
    // transaction of its own (a stamp that only says the game was still running then).
    // Reads see it at once; a later Set of the key writes it with its frame, and Close
    // writes it whatever else is queued. A killed process may leave the older value.
    void SetStringWithWrites(const std::string& key, std::string value);
    // Whether a value set to ride is still waiting for a commit.
    bool Riding(const std::string& key) const;
    void DeleteAll();

    // Writes everything queued in one transaction. False when the disk refused it; the
    // writes stay queued for the next try.
    bool Commit();
    bool HasPendingWrites() const {
        return deleteAllPending_ || !pending_.empty() || !pendingMeta_.empty() || !deletedMeta_.empty() ||
               pendingFormat_.has_value();
    }
    // Transactions written since the store was opened: a frame that changed nothing
    // writes none.
    std::int64_t CommitCount() const { return commitCount_; }
    // The reason of the last failed commit, empty once a commit succeeds again.
    const std::string& CommitError() const { return commitError_; }
    // Called with the reason when a commit fails after one that succeeded, and with an
    // empty text when commits succeed again.
    void SetCommitListener(std::function<void(const std::string&)> listener) { commitListener_ = std::move(listener); }
    // Called at the start of every commit, so that values kept in memory by their owners
    // (coin piles, timers) are written with the frame they belong to.
    void SetBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

    // Caps the open database's size in pages (as OpenOptions::maxPageCount does), so that a
    // disk filling up during a run can be tried.
    void SetMaxPageCount(int pages);

    // Store bookkeeping kept beside the preferences: how often this store was opened, and
    // named integers of the platform layer (the clock's latest reading).
    std::int64_t OpenCount() const { return openCount_; }
    std::optional<std::int64_t> GetMeta(const std::string& name) const;
    void SetMeta(const std::string& name, std::int64_t value);
    void DeleteMeta(const std::string& name);
    // A named integer that goes with the next commit that writes anything else and never
    // makes a transaction of its own (the clock's reading, taken every frame, needs to be
    // on disk only beside the stamps it vouches for). Close writes it whatever else is
    // queued.
    void SetMetaWithWrites(const std::string& name, std::int64_t value);

    // Whether an SQLite result code means the file itself is damaged or not a database
    // (as opposed to the disk, the permissions or a lock standing in the way).
    static bool IsDamage(int sqliteCode);

private:
    enum class OpenStatus { Ok, Damaged, Refused, TooNew };
    void Set(const std::string& key, Value value);
    OpenStatus OpenAt(const std::filesystem::path& path, const OpenOptions& options, std::string& error);
    bool Exec(const char* sql, std::string* error = nullptr, int* code = nullptr);
    // SQLite's message for a failed call, with the system's reason when it had one.
    std::string Describe(int code, const std::string& message) const;
    bool WritePending(std::string& error);
    // Puts the riding values in the queue of the next transaction.
    void QueueRiding();
    // The statement kept in `kept`, prepared on first use; null when SQLite refuses it.
    sqlite3_stmt* Prepared(sqlite3_stmt*& kept, const char* sql);
    // Steps the kept statement once to its end (a statement without rows).
    bool Run(sqlite3_stmt*& kept, const char* sql, std::string& error, int& code);
    // Writes the log back into the store and empties it (cut to nothing, for a disk that
    // needs the room).
    bool FoldLog(std::string& error);
    // The same without cutting the file: the log is written over from its start, which
    // spares the file system giving the room back and finding it again at every commit
    // (journal_size_limit still caps the file).
    bool RewindLog();
    std::int64_t LogBytes() const;
    bool LockFolder(const std::filesystem::path& path, std::string& error);
    void Unlock();
    void Finalize();

    sqlite3* db_ = nullptr;
    // Prepared once per open database and finalised with it: preparing them every frame
    // cost more than the writes.
    sqlite3_stmt* upsertPref_ = nullptr;
    sqlite3_stmt* upsertMeta_ = nullptr;
    sqlite3_stmt* updatePref_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::int64_t commitCount_ = 0;
    int lockFd_ = -1;
    std::filesystem::path lockPath_;
    std::filesystem::path path_;
    std::string openError_;
    std::optional<std::filesystem::path> movedAside_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> pending_;
    std::map<std::string, std::int64_t> meta_;
    std::map<std::string, std::int64_t> pendingMeta_;
    std::map<std::string, std::int64_t> companionMeta_;
    std::map<std::string, Value> riding_;
    bool deleteAllPending_ = false;
    std::set<std::string> deletedMeta_;
    int formatVersion_ = 0;
    std::optional<int> pendingFormat_;
    bool tooNew_ = false;
    bool writingStopped_ = false;
    std::string commitError_;
    std::function<void(const std::string&)> commitListener_;
    std::function<void()> beforeCommit_;
    bool inBeforeCommit_ = false;
    std::int64_t openCount_ = 0;
    // Frames in the write-ahead log after the last commit, and the size of one.
    std::int64_t logFrames_ = 0;
    std::int64_t frameBytes_ = 4096 + 24;
};

// The store used by the running game (set up by the application at start).
PrefStore& Prefs();

}  // namespace engine
