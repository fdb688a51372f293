#include "store/store_catalogue.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <libdeflate.h>

#include <cerrno>

#include "core/folders.h"
#include "store/store_error.h"
#include "sys/fs.h"
#include "sys/native_path.h"
#include "sys/process_id.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Statements a connection keeps prepared.
enum Statement {
  kLookup, kMark, kSettle, kForget, kForgetBelow, kWriting, kMadeGet, kMadeSet,
  kUnstamp, kUnstampBelow, kStamp, kStatements
};

constexpr const char* kStatementTexts[kStatements] = {
    "SELECT f.writing, f.length, f.crc, s.device, s.inode, s.length, s.modified, s.changed"
    " FROM files f LEFT JOIN stamps s ON s.path = f.path WHERE f.path = ?1",
    "INSERT INTO files (path, writing, length, crc, marked) VALUES (?1, 1, 0, 0, ?2) "
    "ON CONFLICT (path) DO UPDATE SET writing = 1, marked = ?2 WHERE writing = 0",
    "INSERT INTO files (path, writing, length, crc, marked) VALUES (?1, 0, ?2, ?3, 0) "
    "ON CONFLICT (path) DO UPDATE SET writing = 0, length = ?2, crc = ?3, marked = 0",
    "DELETE FROM files WHERE path = ?1",
    "DELETE FROM files WHERE path >= ?1 AND path < ?2",
    "SELECT path FROM files WHERE writing = 1 ORDER BY marked, path",
    "SELECT value FROM meta WHERE key = 'made'",
    "INSERT INTO meta (key, value) VALUES ('made', '1') ON CONFLICT (key) DO UPDATE SET value = '1'",
    "DELETE FROM stamps WHERE path = ?1",
    "DELETE FROM stamps WHERE path >= ?1 AND path < ?2",
    "INSERT OR REPLACE INTO stamps (path, device, inode, length, modified, changed)"
    " SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE EXISTS"
    " (SELECT 1 FROM files WHERE path = ?1 AND writing = 0 AND length = ?4 AND crc = ?7)",
};

constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, writing INTEGER NOT NULL, length INTEGER NOT NULL,"
    " crc INTEGER NOT NULL, marked INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS stamps (path TEXT PRIMARY KEY, device INTEGER NOT NULL, inode INTEGER NOT NULL,"
    " length INTEGER NOT NULL, modified INTEGER NOT NULL, changed INTEGER NOT NULL) WITHOUT ROWID;";

struct Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* statements[kStatements] = {};
  std::string storeDir;  // the JraDataDir it was opened for
  std::string nativeDir;  // the same in the system's form, with a '/' at its end
  int owner = 0;
  // The file opened: one made anew in its place (the store emptied and
  // begun again, by this process or another) is opened afresh.
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t marks = 0;  // the order of marks in this run
  std::vector<SeenStamp> seen;  // stamps queued for NoteSeenStamps
  // The reader's look (CataloguedFileInLook) and whether a read
  // transaction is held for it: its lookups see the catalogue as it stood
  // at the transaction's start, and share its locks.
  std::uint64_t look = 0;
  bool reading = false;
  // The last lookup of the read transaction, for a reader that asks of the
  // same file twice in a row (where to read it, then what to hold it to).
  std::string lastKey;
  std::optional<CatalogueEntry> lastEntry;
};

constexpr std::size_t kSeenStampsQueued = 128;

Connection connection;

std::string CatalogueFile(const std::string& storeDir) { return storeDir + "/" + kCatalogueFileName; }

bool NoteSeen(Connection& c, const std::vector<SeenStamp>& seen);

void Close(Connection& c) {
  // A child made by fork must not touch the parent's connection: it is left
  // as it is (the parent goes on with it).
  if (c.owner == sys::ProcessId()) {
    if (c.db) NoteSeen(c, c.seen);
    for (sqlite3_stmt*& statement : c.statements) {
      sqlite3_finalize(statement);
      statement = nullptr;
    }
    if (c.db) sqlite3_close_v2(c.db);
  }
  c = Connection{};
}

// The system's error number as it stood right after the catalogue's last
// call that failed (SQLite does not keep it for every failure).
int failedErrno = 0;

// The error number of the catalogue's last failure: the system's, else the
// nearest one (a full disk, a file the system would not let grow, EIO).
int LastError(sqlite3* db) {
  const int system = db ? sqlite3_system_errno(db) : 0;
  if (system != 0) return system;
  if (failedErrno != 0) return failedErrno;
  const int code = db ? sqlite3_errcode(db) : SQLITE_CANTOPEN;
  if (code == SQLITE_FULL) return ENOSPC;
  if (code == SQLITE_READONLY) return EROFS;
  if (code == SQLITE_PERM) return EACCES;
  return EIO;
}

bool Fail(const std::string& storeDir, sqlite3* db, FileOperation operation) {
  return FailStore(CatalogueFile(storeDir), operation, LastError(db));
}

// Opens the catalogue of JraDataDir, made when create and missing. A file in
// its place that is no database (damaged from outside) is kept beside as
// ".damaged" and a new catalogue begun, which the start catalogues again.
bool OpenFor(Connection& c, bool create) {
  const std::string file = CatalogueFile(JraDataDir);
  const std::string native = sys::ToNativePath(file);
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!create && access(native.c_str(), F_OK) != 0) return false;
    if (create) {
      const sys::IoStatus made = sys::ForceDirectories(JraDataDir);
      if (!made) return FailStore(JraDataDir, FileOperation::kCreateFolder, made.Error());
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    errno = 0;
    int rc = sqlite3_open_v2(native.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    failedErrno = rc == SQLITE_OK ? 0 : errno;
    struct stat opened {};
    if (rc == SQLITE_OK && stat(native.c_str(), &opened) != 0) rc = SQLITE_CANTOPEN;
    if (rc == SQLITE_OK) {
      c.db = db;
      c.owner = sys::ProcessId();
      c.device = opened.st_dev;
      c.inode = opened.st_ino;
      c.storeDir = JraDataDir;
      c.nativeDir = sys::ToNativePath(JraDataDir) + "/";
      for (int s = 0; s < kStatements; ++s) {
        if (sqlite3_prepare_v3(db, kStatementTexts[s], -1, SQLITE_PREPARE_PERSISTENT, &c.statements[s], nullptr) !=
            SQLITE_OK) {
          Fail(JraDataDir, db, FileOperation::kOpen);
          Close(c);
          return false;
        }
      }
      return true;
    }
    const bool notADatabase = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
    if (!notADatabase || attempt > 0) {
      Fail(JraDataDir, db, FileOperation::kOpen);
      sqlite3_close_v2(db);
      return false;
    }
    sqlite3_close_v2(db);
    // Kept as it is, under a name that holds nothing yet.
    std::string kept = file + ".damaged";
    for (int n = 2; sys::FileExists(kept); ++n) kept = file + ".damaged" + std::to_string(n);
    if (const sys::IoStatus moved = sys::RenameFile(file, kept); !moved)
      return FailStore(file, FileOperation::kRename, moved.Error());
    sys::DeleteFile(file + "-wal");
    sys::DeleteFile(file + "-shm");
    create = true;
  }
  return false;
}

// The connection of the store's catalogue, opened (made when create) when
// needed; nullptr when there is none (or it cannot be opened: recorded).
Connection* Use(bool create) {
  Connection& c = connection;
  if (c.owner != 0 && c.owner != sys::ProcessId()) Close(c);
  if (c.db && c.storeDir != JraDataDir) Close(c);
  if (c.db) {
    struct stat now {};
    if (stat(sys::ToNativePath(CatalogueFile(JraDataDir)).c_str(), &now) == 0 && now.st_dev == c.device &&
        now.st_ino == c.inode)
      return &c;
    Close(c);
  }
  // Without a catalogue the look for one is made at every use: the writer
  // of a child process may make it.
  return OpenFor(c, create) ? &c : nullptr;
}

sqlite3_stmt* Statement(Connection& c, Statement s) {
  sqlite3_stmt* statement = c.statements[s];
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return statement;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs statement to its end; false on a failure.
bool Run(sqlite3_stmt* statement) {
  errno = 0;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  failedErrno = rc == SQLITE_DONE ? 0 : errno;
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

// Runs sql; false on a failure.
bool Exec(sqlite3* db, const char* sql) {
  errno = 0;
  const bool done = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  failedErrno = done ? 0 : errno;
  return done;
}

// Ends the read transaction held for the reader's look: a write, or a
// question that must see the catalogue as it stands now, comes next.
void EndReading(Connection& c) {
  c.lastKey.clear();
  if (!c.reading) return;
  c.reading = false;
  if (!sqlite3_get_autocommit(c.db) && sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Holds a read transaction for the lookups to come: they share its locks,
// which cost more than a lookup itself (EndReading ends it).
void BeginReading(Connection& c) {
  if (!c.reading) c.reading = sqlite3_exec(c.db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A transaction: begun at its making, committed by Commit, rolled back
// when left without.
class Transaction {
 public:
  explicit Transaction(Connection& c) : c_(c) {
    EndReading(c_);
    begun_ = Exec(c_.db, "BEGIN IMMEDIATE");
  }
  ~Transaction() {
    if (begun_) sqlite3_exec(c_.db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool Begun() const { return begun_; }
  bool Commit() {
    const bool done = Exec(c_.db, "COMMIT");
    if (done) begun_ = false;
    return done;
  }

 private:
  Connection& c_;
  bool begun_ = false;
};

// Drops the stamp a reader saw of key: its file is changed or gone.
bool Unstamp(Connection& c, const std::string& key) {
  sqlite3_stmt* unstamp = Statement(c, kUnstamp);
  BindText(unstamp, 1, key);
  return Run(unstamp);
}

// Records the stamp (found) the file of key was found (or left) with,
// unless its entry no longer holds the length and crc it was found with.
bool RunStamp(Connection& c, const std::string& key, const sys::FileStamp& found, std::uint64_t length,
              std::uint32_t crc) {
  sqlite3_stmt* stamp = Statement(c, kStamp);
  BindText(stamp, 1, key);
  sqlite3_bind_int64(stamp, 2, static_cast<sqlite3_int64>(found.device));
  sqlite3_bind_int64(stamp, 3, static_cast<sqlite3_int64>(found.inode));
  sqlite3_bind_int64(stamp, 4, static_cast<sqlite3_int64>(length));
  sqlite3_bind_int64(stamp, 5, found.modifiedNs);
  sqlite3_bind_int64(stamp, 6, found.changedNs);
  sqlite3_bind_int64(stamp, 7, crc);
  return Run(stamp);
}

// The catalogue's key of path for connection c (or for JraDataDir).
std::string KeyIn(const std::string& nativeDir, const std::string& path) {
  const std::string native = sys::ToNativePath(path);
  if (native.size() <= nativeDir.size() || native.compare(0, nativeDir.size(), nativeDir) != 0) return {};
  return native.substr(nativeDir.size());
}

// The stamp in the row's columns from first on: device, inode, length,
// modified, changed.
sys::FileStamp StampAt(sqlite3_stmt* row, int first) {
  sys::FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(sqlite3_column_int64(row, first));
  stamp.inode = static_cast<std::uint64_t>(sqlite3_column_int64(row, first + 1));
  stamp.size = static_cast<std::uint64_t>(sqlite3_column_int64(row, first + 2));
  stamp.modifiedNs = sqlite3_column_int64(row, first + 3);
  stamp.changedNs = sqlite3_column_int64(row, first + 4);
  return stamp;
}

// The entry in the row's columns from first on: writing, length, crc, then
// the seen stamp (null when none).
CatalogueEntry EntryAt(sqlite3_stmt* row, int first) {
  CatalogueEntry entry{sqlite3_column_int(row, first) != 0,
                       static_cast<std::uint64_t>(sqlite3_column_int64(row, first + 1)),
                       static_cast<std::uint32_t>(sqlite3_column_int64(row, first + 2)), std::nullopt};
  if (sqlite3_column_type(row, first + 3) != SQLITE_NULL) entry.seen = StampAt(row, first + 3);
  return entry;
}

// The entry of key asked of the catalogue itself.
std::optional<CatalogueEntry> LookUp(Connection& c, const std::string& key) {
  sqlite3_stmt* lookup = Statement(c, kLookup);
  BindText(lookup, 1, key);
  std::optional<CatalogueEntry> entry;
  if (sqlite3_step(lookup) == SQLITE_ROW) entry = EntryAt(lookup, 0);
  sqlite3_reset(lookup);
  return entry;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  // The same sum as zlib's crc32, about twice as fast where the processor
  // has a carry-less multiply.
  return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

std::string CatalogueKey(const std::string& path) {
  if (JraDataDir.empty()) return {};
  return KeyIn(sys::ToNativePath(JraDataDir) + "/", path);
}

std::optional<CatalogueEntry> CataloguedFile(const std::string& path) {
  Connection* c = Use(false);
  if (!c) return std::nullopt;
  const std::string key = KeyIn(c->nativeDir, path);
  if (key.empty()) return std::nullopt;
  EndReading(*c);
  return LookUp(*c, key);
}

std::vector<std::optional<CatalogueEntry>> CataloguedFiles(const std::vector<std::string>& paths) {
  std::vector<std::optional<CatalogueEntry>> entries(paths.size());
  Connection* c = paths.empty() ? nullptr : Use(false);
  if (!c) return entries;
  EndReading(*c);
  BeginReading(*c);
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (const std::string key = KeyIn(c->nativeDir, paths[i]); !key.empty()) entries[i] = LookUp(*c, key);
  EndReading(*c);
  return entries;
}

std::optional<CatalogueEntry> CataloguedFileInLook(const std::string& path, std::uint64_t look) {
  if (look == 0) return CataloguedFile(path);
  Connection& held = connection;
  // Within the look the connection is taken as it was found at its start.
  const bool standing = held.db && held.look == look && held.owner == sys::ProcessId() && held.storeDir == JraDataDir;
  Connection* c = standing ? &held : Use(false);
  if (!c) return std::nullopt;
  if (!standing) {
    EndReading(*c);
    c->look = look;
  }
  // One read transaction for the look's lookups, begun again after a write
  // of this process ended it.
  BeginReading(*c);
  std::string key = KeyIn(c->nativeDir, path);
  if (key.empty()) return std::nullopt;
  if (c->reading && !c->lastKey.empty() && c->lastKey == key) return c->lastEntry;
  std::optional<CatalogueEntry> entry = LookUp(*c, key);
  if (c->reading) {
    c->lastKey = std::move(key);
    c->lastEntry = entry;
  }
  return entry;
}

bool MarkWriting(const std::vector<std::string>& paths) {
  std::vector<std::string> keys;
  std::string nativeDir = JraDataDir.empty() ? std::string() : sys::ToNativePath(JraDataDir) + "/";
  for (const std::string& path : paths)
    if (std::string key = nativeDir.empty() ? std::string() : KeyIn(nativeDir, path); !key.empty())
      keys.push_back(std::move(key));
  if (keys.empty()) return true;
  Connection* c = Use(true);
  if (!c) return false;
  Transaction transaction(*c);
  if (!transaction.Begun()) return Fail(c->storeDir, c->db, FileOperation::kWrite);
  for (const std::string& key : keys) {
    sqlite3_stmt* mark = Statement(*c, kMark);
    BindText(mark, 1, key);
    sqlite3_bind_int64(mark, 2, ++c->marks);
    if (!Run(mark) || !Unstamp(*c, key)) return Fail(c->storeDir, c->db, FileOperation::kWrite);
  }
  return transaction.Commit() || Fail(c->storeDir, c->db, FileOperation::kWrite);
}

bool MarkWriting(const std::string& path) { return MarkWriting(std::vector<std::string>{path}); }

bool Settle(const std::vector<WrittenFile>& files) {
  if (files.empty()) return true;
  Connection* c = Use(true);
  if (!c) return false;
  Transaction transaction(*c);
  if (!transaction.Begun()) return Fail(c->storeDir, c->db, FileOperation::kWrite);
  for (const WrittenFile& file : files) {
    const std::string key = KeyIn(c->nativeDir, file.path);
    if (key.empty()) continue;
    sqlite3_stmt* settle = Statement(*c, kSettle);
    BindText(settle, 1, key);
    sqlite3_bind_int64(settle, 2, static_cast<sqlite3_int64>(file.length));
    sqlite3_bind_int64(settle, 3, file.crc);
    if (!Run(settle) || !Unstamp(*c, key)) return Fail(c->storeDir, c->db, FileOperation::kWrite);
    if (file.stamp && !RunStamp(*c, key, *file.stamp, file.length, file.crc))
      return Fail(c->storeDir, c->db, FileOperation::kWrite);
  }
  return transaction.Commit() || Fail(c->storeDir, c->db, FileOperation::kWrite);
}

bool ForgetCatalogued(const std::string& path) {
  Connection* c = Use(false);
  if (!c) return true;
  EndReading(*c);
  const std::string key = KeyIn(c->nativeDir, path);
  if (key.empty()) return true;
  sqlite3_stmt* forget = Statement(*c, kForget);
  BindText(forget, 1, key);
  return (Run(forget) && Unstamp(*c, key)) || Fail(c->storeDir, c->db, FileOperation::kWrite);
}

bool ForgetCataloguedBelow(const std::string& folder) {
  Connection* c = Use(false);
  if (!c) return true;
  EndReading(*c);
  std::string key = KeyIn(c->nativeDir, folder);
  if (key.empty()) {
    // The store's own folder: everything.
    if (sys::ToNativePath(folder) + "/" != c->nativeDir) return true;
    return Exec(c->db, "DELETE FROM files; DELETE FROM stamps") || Fail(c->storeDir, c->db, FileOperation::kWrite);
  }
  key += '/';
  // Every key below the folder sorts from "folder/" up to "folder0" ('/' + 1).
  std::string end = key;
  end.back() = '0';
  for (const enum Statement below : {kForgetBelow, kUnstampBelow}) {
    sqlite3_stmt* forget = Statement(*c, below);
    BindText(forget, 1, key);
    BindText(forget, 2, end);
    if (!Run(forget)) return Fail(c->storeDir, c->db, FileOperation::kWrite);
  }
  return true;
}

bool NoteSeenStamps(const std::vector<SeenStamp>& seen) {
  if (seen.empty()) return true;
  Connection* c = Use(false);
  return c && NoteSeen(*c, seen);
}

void QueueSeenStamp(SeenStamp seen) {
  Connection& c = connection;
  if (!c.db || c.owner != sys::ProcessId() || c.storeDir != JraDataDir) return;
  c.seen.push_back(std::move(seen));
  if (c.seen.size() >= kSeenStampsQueued) FlushSeenStamps();
}

void EndCatalogueReading() {
  Connection& c = connection;
  if (c.db && c.owner == sys::ProcessId()) EndReading(c);
}

void FlushSeenStamps() {
  Connection& c = connection;
  if (c.seen.empty()) return;
  std::vector<SeenStamp> seen;
  seen.swap(c.seen);
  NoteSeenStamps(seen);
}

namespace {

bool NoteSeen(Connection& c, const std::vector<SeenStamp>& seen) {
  if (seen.empty()) return true;
  // Only a help: a catalogue another process is writing is not waited for.
  sqlite3_busy_timeout(c.db, 0);
  Transaction transaction(c);
  sqlite3_busy_timeout(c.db, 2000);
  if (!transaction.Begun()) return false;
  for (const SeenStamp& file : seen) {
    const std::string key = KeyIn(c.nativeDir, file.path);
    if (!key.empty() && !RunStamp(c, key, file.stamp, file.length, file.crc)) return false;
  }
  return transaction.Commit();
}

}  // namespace

std::vector<std::string> FilesBeingWritten() {
  std::vector<std::string> paths;
  Connection* c = Use(false);
  if (!c) return paths;
  EndReading(*c);
  sqlite3_stmt* writing = Statement(*c, kWriting);
  while (sqlite3_step(writing) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(writing, 0));
    const int size = sqlite3_column_bytes(writing, 0);
    // The key is in the system's form: back to the program's.
    paths.push_back(JraDataDir + "/" + sys::Utf8ToSjis(std::string_view(text, static_cast<std::size_t>(size))));
  }
  sqlite3_reset(writing);
  return paths;
}

bool CatalogueMade() {
  Connection* c = Use(false);
  if (!c) return false;
  EndReading(*c);
  sqlite3_stmt* made = Statement(*c, kMadeGet);
  const bool found = sqlite3_step(made) == SQLITE_ROW;
  sqlite3_reset(made);
  return found;
}

bool NoteCatalogueMade() {
  Connection* c = Use(true);
  if (!c) return false;
  EndReading(*c);
  return Run(Statement(*c, kMadeSet)) || Fail(c->storeDir, c->db, FileOperation::kWrite);
}

bool CatalogueExists() { return Use(false) != nullptr; }

void CloseStoreCatalogue() { Close(connection); }

}  // namespace tavrin
