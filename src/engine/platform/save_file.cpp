/*
 * Keeps the preferences in an SQLite database with a write-ahead log, beside a second database as
 * a spare. Opening locks the folder, then checks and reads the file; on damage it moves the file
 * aside and puts the spare in its place, or starts with an empty one. Each commit is one
 * transaction. The spare is refreshed after opening, and again at closing if anything was
 * committed. SQLite failures travel as SqliteError, which becomes a SaveError on opening and a
 * returned reason on commit.
 */
#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/base/log.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
  explicit SqliteError(int code) : runtime_error(sqlite3_errstr(code)), code(code) {}

  /// Whether the file itself is at fault, and not the disk or the permissions.
  bool IsDamage() const {
    // SQLITE_ERROR counts because reading a file whose schema lacks `prefs` or its columns fails
    // with that code.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }
  bool MayBeFullDisk() const { return code == SQLITE_FULL || code == SQLITE_IOERR; }

  int code;
};

int Check(int code) {
  // A step reports success as SQLITE_ROW or SQLITE_DONE, so these pass as well.
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code);
  return code;
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) {
    Check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr));
  }
  ~Statement() { sqlite3_finalize(handle_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, int64_t value) { Check(sqlite3_bind_int64(handle_, index, value)); }
  void Bind(int index, double value) { Check(sqlite3_bind_double(handle_, index, value)); }
  void Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a caller may pass a temporary, as CopyTo
    // does.
    Check(sqlite3_bind_text64(handle_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
  }

  bool NextRow() { return Check(sqlite3_step(handle_)) == SQLITE_ROW; }
  void Run() {
    NextRow();
    // The reset lets the statement be bound and run again, as Apply does for key after key.
    sqlite3_reset(handle_);
  }

  std::string Text(int column) {
    // The text is fetched before its length, since fetching may convert the column and the length
    // must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
  }
  std::optional<SavedValue> Value(int column) {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(handle_, column));
      case SQLITE_FLOAT:
        return sqlite3_column_double(handle_, column);
      case SQLITE_TEXT:
        return Text(column);
      default:
        // Nulls and blobs have no counterpart in SavedValue.
        return std::nullopt;
    }
  }

 private:
  sqlite3_stmt* handle_ = nullptr;
};

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

}  // namespace

/// The kernel drops the lock with the process, so a killed game leaves none behind.
class SaveFile::FolderLock {
 public:
  explicit FolderLock(const fs::path& folder)
      : file_(open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (file_ < 0) {
      throw SaveError(fmt::format("Cannot write in {}: {}. Choose another folder with --data-dir.",
                                  folder.string(), std::strerror(errno)));
    }
    // Does not wait for the lock. Only EWOULDBLOCK means that another holder has it; other
    // failures do not stop the game.
    if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      // A constructor that throws gets no destructor call, so the file is closed by hand.
      close(file_);
      throw SaveError(fmt::format(
          "Kolvar is already running on {}. Close it, or choose another folder with --data-dir.",
          folder.string()));
    }
  }
  ~FolderLock() { close(file_); }

 private:
  int file_;
};

/// One connection. Every operation throws SqliteError.
class SaveFile::Database {
 public:
  /// An exclusive connection needs no index file beside the log, so it can read on a full disk.
  Database(const fs::path& path, bool exclusive) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    // sqlite3_open can hand out a connection even when it fails, so it is owned before the check
    // can throw.
    handle_.reset(handle);
    Check(result);
    SetWritesOnClose(false);
    if (exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
  }

  SavedValues ReadAll() {
    Statement check(handle_.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);

    SavedValues values;
    // A new file has an empty schema: it is sound and gives no values, but `has_table_` stays
    // false.
    if (Statement(handle_.get(), "SELECT 1 FROM sqlite_schema").NextRow()) {
      for (Statement rows(handle_.get(), "SELECT key, value FROM prefs"); rows.NextRow();) {
        if (auto value = rows.Value(1)) {
          values.emplace(rows.Text(0), std::move(*value));
        } else {
          Log::Warning("The save's {} holds neither a number nor a text, and is left out",
                       rows.Text(0));
        }
      }
      has_table_ = true;
    }
    // Only now that the file is known to be sound may SQLite fold the log into it.
    SetWritesOnClose(true);
    return values;
  }

  bool HasTable() const { return has_table_; }

  void Write(const SavedChanges& changes, bool to_disk) {
    try {
      // Runs once per connection. The failure path below lowers the flag, so the next attempt sets
      // the mode again.
      if (!std::exchange(in_wal_mode_, true)) Execute("PRAGMA journal_mode = WAL");
      // SQLite does not allow this change inside a transaction, so it comes before BEGIN. With a
      // write-ahead log, FULL syncs the log at each commit and NORMAL does not.
      Execute(to_disk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
      Execute("BEGIN IMMEDIATE");
      if (!has_table_) Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
      Apply(changes);
      Execute("COMMIT");
      // Set only after the commit, since a rollback undoes the table's creation too.
      has_table_ = true;
    } catch (const SqliteError&) {
      // Called directly, without Check: if BEGIN itself failed there is nothing to roll back, and
      // that second error must not replace the first.
      sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      in_wal_mode_ = false;
      throw;
    }
  }

  void CopyTo(const fs::path& path) {
    // Includes what is still in the log. It fails when the target already holds data, which is why
    // RefreshCopy removes an old draft first.
    Statement copy(handle_.get(), "VACUUM INTO ?");
    copy.Bind(1, path.string());
    copy.Run();
  }

 private:
  void Execute(const char* sql) {
    Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
  }

  void SetWritesOnClose(bool writes) {
    // The option is a negative one: 1 forbids folding the log into the file at closing.
    sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, writes ? 0 : 1, nullptr);
  }

  void Apply(const SavedChanges& changes) {
    Statement store(handle_.get(), "REPLACE INTO prefs(key, value) VALUES(?, ?)");
    // Deleting a key that the file never held does nothing, so a batch may name keys that lived
    // only in memory.
    Statement erase(handle_.get(), "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
      Statement& statement = value ? store : erase;
      statement.Bind(1, key);
      if (value) std::visit([&store](const auto& typed) { store.Bind(2, typed); }, *value);
      statement.Run();
    }
  }

  // sqlite3_close refuses while a statement is open, so each Statement lives only within one
  // method.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, &sqlite3_close};
  bool has_table_ = false;
  bool in_wal_mode_ = false;
};

SaveFile::SaveFile(const fs::path& folder)
    : path_(folder / "save.db"), copy_path_(folder / "save.backup.db") {
  try {
    fs::create_directories(folder);
    lock_ = std::make_unique<FolderLock>(folder);
    if (!Load()) {
      SetAside();
      if (RestoreCopy()) {
        Log::Warning("{} was damaged; the last sound copy took its place", path_.string());
      } else {
        Log::Warning("{} was damaged and has no sound copy; starting afresh", path_.string());
        // The path is free by now and no copy is left, so Load creates an empty file and accepts
        // it.
        Load();
      }
    }
  } catch (const SaveError&) {
    // These messages are already meant for the player. SaveError is also a runtime_error, so
    // without this handler the next one would wrap it.
    throw;
  } catch (const std::runtime_error& error) {
    throw SaveError(fmt::format("Cannot open the save {}: {}", path_.string(), error.what()));
  }
  // A new file gets its table now; on a full disk, with the first changes that can be stored.
  if (!database_->HasTable()) std::ignore = Commit({}, false);
  RefreshCopy();
}

SaveFile::~SaveFile() {
  // The database and the lock still exist here. Members then go in reverse order, so the database
  // closes before the folder is unlocked.
  if (changed_since_copy_) RefreshCopy();
}

std::optional<std::string> SaveFile::Commit(const SavedChanges& changes, bool to_disk) {
  try {
    database_->Write(changes, to_disk);
  } catch (const SqliteError& error) {
    return error.what();
  }
  changed_since_copy_ = true;
  return std::nullopt;
}

/// False when the file is damaged.
bool SaveFile::Load() {
  // The first round uses an ordinary connection. If it fails as on a full disk, one exclusive
  // round follows, and a failure there other than damage is thrown. Damage ends the loop in either
  // round.
  for (bool exclusive = false;; exclusive = true) {
    try {
      // Closes the earlier connection first; the assignment alone would open the new one while the
      // old still had the file.
      database_.reset();
      database_ = std::make_unique<Database>(path_, exclusive);
      values_ = database_->ReadAll();
      // A copy is only made of a file with the table, so an empty file beside one was cut short.
      if (database_->HasTable() || !fs::exists(copy_path_)) return true;
      break;
    } catch (const SqliteError& error) {
      if (error.IsDamage()) break;
      if (exclusive || !error.MayBeFullDisk()) throw;
    }
  }
  database_.reset();
  return false;
}

void SaveFile::SetAside() const {
  fs::path target;
  // Takes the first free number: with save.damaged-1.db present, the target is save.damaged-2.db.
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = path_.parent_path() / fmt::format("save.damaged-{}.db", number);
  }
  // The log goes first: left behind, it would be played into whichever file came next.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const fs::path file = WithSuffix(path_, suffix);
    if (fs::exists(file)) fs::rename(file, WithSuffix(target, suffix));
  }
  Log::Warning("A damaged save was set aside as {}", target.string());
}

bool SaveFile::RestoreCopy() {
  if (!fs::exists(copy_path_)) return false;
  // Moved, not copied, so that it works on a full disk; the constructor makes a new copy.
  fs::rename(copy_path_, path_);
  if (Load()) return true;
  // The copy is damaged too, so it is set aside under a number of its own, which frees the path
  // for a new file.
  SetAside();
  return false;
}

void SaveFile::RefreshCopy() {
  if (!database_->HasTable()) return;
  const fs::path draft = WithSuffix(copy_path_, ".new");
  std::error_code ignored;
  fs::remove(draft, ignored);
  try {
    database_->CopyTo(draft);
    // The rename replaces the copy in one step, so a draft that fails leaves the former copy
    // whole.
    fs::rename(draft, copy_path_);
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot refresh the save's copy {}: {}", copy_path_.string(), error.what());
    fs::remove(draft, ignored);
  }
}

}  // namespace kolvar
