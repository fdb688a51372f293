#include "store/file_memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "core/folders.h"
#include "core/race_key.h"
#include "store/layouts_race.h"
#include "store/store_layout.h"
#include "store/record.h"
#include "store/record_store.h"
#include "store/store_catalogue.h"
#include "store/store_file_checks.h"
#include "store/store_file_read.h"
#include "store/store_files.h"
#include "sys/file_stamp.h"
#include "sys/folder_watch.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// What an entry of a map costs beside its key and value: the node, its
// link and its share of the buckets.
constexpr std::size_t kNodeRoom = 48;

// A race key as a runner record carries it.
using RunKey = std::array<char, 16>;

// A horse's live runs in one runner file: its id and the race key of each
// run, sorted by horse.
using HorseRuns = std::vector<std::pair<std::uint64_t, RunKey>>;

// A live record of a day file: its race as the file names it (date,
// racecourse and race number: yyyymmdd JJ RR) in two numbers, and its
// offset. Ordered by race, in file order within a race.
struct RaceOffset {
  std::uint64_t date = 0;
  std::uint32_t race = 0;
  std::uint32_t at = 0;
};

// The race of a file key (12 characters), as a RaceOffset holds it: the
// characters read as big-endian numbers, so that the numbers order as the
// text does and a file written race by race needs no sort.
RaceOffset RaceOffsetOf(const char* date, const char* jyo, const char* number, std::uint32_t at) {
  RaceOffset offset;
  char race[4] = {jyo[0], jyo[1], number[0], number[1]};
  std::memcpy(&offset.date, date, 8);
  std::memcpy(&offset.race, race, 4);
  if constexpr (std::endian::native == std::endian::little) {
    offset.date = __builtin_bswap64(offset.date);
    offset.race = __builtin_bswap32(offset.race);
  }
  offset.at = at;
  return offset;
}

bool RaceBefore(const RaceOffset& a, const RaceOffset& b) { return a.date != b.date ? a.date < b.date : a.race < b.race; }

// A day file's live records by race, sorted by race.
using RaceOffsets = std::vector<RaceOffset>;

struct FileEntry {
  // Read as stamp says: what the read found stands.
  bool known = false;
  std::optional<sys::FileStamp> stamp;  // as looked at before the read; none: missing
  std::uint64_t lookedIn = 0;           // the look (Memory::looks) it was last looked at in
  // Its folders were watched when its stamp was last taken, and no notice
  // of it has come since: its stamp stands without a look.
  bool watched = false;
  StoreFileRead::State state = StoreFileRead::State::kMissing;
  bool vouched = false;                      // kRead: the catalogue vouches for it
  FileFault fault;                           // kDamaged, kUnreadable
  std::shared_ptr<const std::string> bytes;  // kRead; null once dropped
  // A day file: what its check found (null until checked).
  std::shared_ptr<const DayFileFindings> findings;
  std::shared_ptr<const HorseRuns> runs;  // a runner file: its runs (null until asked)
  // A day file the catalogue vouches for, read without its bytes held: its
  // live records by race, read again race by race as they are asked.
  std::shared_ptr<const RaceOffsets> races;
  // A race of it was read from the file since it was read whole: the next
  // race asked reads it whole again, and holds it.
  bool racesReadAlone = false;
  // Its stamp is to be taken from its next read (Look's readNext).
  bool stampAtRead = false;
  // Its bytes were asked for once (lent to the reader, or held only for the
  // piece of work under way): asked for again, they are held, within the
  // bytes' share of the cap.
  bool lent = false;
  // Its bytes are held only until the outermost piece of work ends (what
  // a piece of work read stands for all of it).
  bool forPiece = false;
  std::uint64_t lastUse = 0;
  std::uint64_t read = 0;  // which read: moves when the file is read afresh
  std::size_t weight = 0;  // counted against the cap (Weigh)
  std::size_t heldBytes = 0;  // of weight, its bytes: counted against their share too
};

struct FolderEntry {
  std::uint64_t lookedIn = 0;
  bool watched = false;  // as FileEntry::watched, for its listing
  std::vector<std::string> names;
  std::uint64_t lastUse = 0;
  std::size_t weight = 0;
};

// The runs of the runner files of the days from `from` on, by horse, and
// the files they were taken from (by day) with the runs each gave.
struct RunsIndex {
  std::string from;  // yyyymmdd; empty: nothing gathered
  std::map<std::string, std::vector<std::pair<std::string, std::shared_ptr<const HorseRuns>>>> byDay;
  std::unordered_map<std::uint64_t, std::vector<RunKey>> byHorse;
  // The days from validFrom on were found standing in the look validIn.
  std::string validFrom;
  std::uint64_t validIn = 0;
  std::uint64_t lastUse = 0;
  std::size_t weight = 0;
};

// A room for the bytes of a file read and not kept: those of the read
// `read` of path (empty: none).
struct ScratchRoom {
  std::string bytes;
  std::string path;
  std::uint64_t read = 0;
  std::uint64_t lastUse = 0;
};

// Rooms of lent bytes given back: at most kSpareRooms, each of up to
// kSpareRoomBytes.
struct SpareRooms {
  std::vector<std::string> rooms;
};
constexpr std::size_t kSpareRooms = 4;
constexpr std::size_t kSpareRoomBytes = std::size_t{4} << 20;

struct Memory {
  std::unordered_map<std::string, FileEntry> files;
  std::unordered_map<std::string, FolderEntry> folders;
  RunsIndex runs;
  FileMemorySettings settings;
  std::string storeDir;
  std::uint64_t generation = 0;
  // Moves when what was looked at may have changed: at every use outside a
  // scope, at a scope's start, when the store moved on.
  std::uint64_t looks = 1;
  // Moves whenever what the memory answered with may have changed: at a
  // look after one that met a file the watch does not vouch for (or a
  // failed read), at a look that takes notices of its files, when the store
  // moved on and when entries are dropped (StandingFileMemoryLook).
  std::uint64_t standing = 1;
  // Since standing last moved, an answer stood on a file that could change
  // unheard or was not read: the next look moves standing.
  bool loose = false;
  // The store's folders watched for changes, and what is known of each
  // folder the memory's files lie in: watched (its changes and its going
  // are told) or not.
  std::unique_ptr<sys::FolderWatch> watch = std::make_unique<sys::FolderWatch>();
  std::unordered_map<std::string, bool> watchedFolders;
  std::uint64_t noticesIn = 0;  // the look whose first use took the notices
  int scopes = 0;
  std::uint64_t uses = 0;
  std::uint64_t reads = 0;
  // What every entry held counts for against the cap (Weigh), and of it,
  // what the files' bytes count for against their share.
  std::size_t weight = 0;
  std::size_t bytes = 0;
  // The files whose bytes count against their share (heldBytes), for the
  // trim of the share to look at them alone.
  std::unordered_set<std::string> holding;
  // The files whose bytes are held for the piece of work under way.
  std::vector<std::string> pieceHeld;
  // The bytes of the files read last and not kept, each in a room of its
  // own until a later such read takes the room: a day's race, runner and
  // payout files read for their check are at hand for their records.
  std::array<ScratchRoom, 3> scratch;
  std::uint64_t scratchUses = 0;
  // The rooms of bytes lent to readers that let them go, for the next
  // lent reads: room already present and warm rather than fresh memory.
  // Shared with the lent bytes' deleters, which give their room back while
  // the memory keeps these (not after a restart).
  std::shared_ptr<SpareRooms> spare = std::make_shared<SpareRooms>();
};

Memory& TheMemory() {
  static Memory memory;
  return memory;
}

// What the watch tells of changes since the last look, taken at the first
// use of a file in a look: a file it names, or that lies in a folder that
// came, went or moved, is looked at again, and the folders are listed
// again when an entry was made, removed or renamed; when it cannot tell,
// everything is. What the memory answered with stands
// on (standing) moves when a notice touched a file or folder it holds.
void TakeNotices(Memory& m) {
  if (m.noticesIn == m.looks) return;
  m.noticesIn = m.looks;
  const sys::FolderWatch::Changes changes = m.watch->Take();
  if (changes.all) {
    for (auto& [path, entry] : m.files) entry.watched = false;
    for (auto& [key, entry] : m.folders) entry.watched = false;
    m.watchedFolders.clear();
    ++m.standing;
    return;
  }
  bool touched = false;
  for (const std::string& path : changes.paths)
    if (const auto it = m.files.find(path); it != m.files.end()) {
      it->second.watched = false;
      touched = true;
    }
  // A folder that came, went or moved: every file in or below it is looked
  // at again (the folder is watched afresh as the listings are below).
  for (const std::string& folder : changes.folders) {
    const std::string below = folder + "/";
    for (auto& [path, entry] : m.files)
      if (entry.watched && (path == folder || path.starts_with(below))) {
        entry.watched = false;
        touched = true;
      }
  }
  if (changes.named) {
    for (auto& [key, entry] : m.folders) entry.watched = false;
    m.watchedFolders.clear();
    touched = touched || !m.folders.empty();
  }
  if (touched) ++m.standing;
}

// A new look: what was looked at is to be looked at again as the rule
// says. What the memory answered with stands on (standing) while every
// file it answered with is watched and no notice touched one (the notices
// are taken at the look's first use).
void NewLook(Memory& m) {
  ++m.looks;
  if (m.loose || !m.settings.trustWatch) {
    m.loose = false;
    ++m.standing;
  }
}

// The largest folder that is watched (its size as the system tells it: a
// folder of some thousand entries).
constexpr std::uint64_t kWatchedFolderBytes = 32 * 1024;

// Whether every change of what folder holds is told from now on: folder
// and each folder above it up to the store's are watched (a folder that
// does not exist yet counts, as its making is told in the one above). A
// path not plainly under the store's folder is not watched.
bool WatchedFolder(Memory& m, const std::string& folder) {
  if (folder == m.storeDir) {
    if (const auto it = m.watchedFolders.find(folder); it != m.watchedFolders.end()) return it->second;
    return m.watchedFolders[folder] = m.watch->Watch(folder);
  }
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos || folder.size() <= m.storeDir.size() || folder.compare(0, m.storeDir.size(), m.storeDir) != 0)
    return false;
  if (const auto it = m.watchedFolders.find(folder); it != m.watchedFolders.end()) return it->second;
  const std::string name = folder.substr(slash + 1);
  bool watched = false;
  if (!name.empty() && name != "." && name != ".." && name.find('\\') == std::string::npos &&
      WatchedFolder(m, folder.substr(0, slash))) {
    // A folder of many entries (the race indexes of a year, say) is not
    // watched: the kernel walks every entry it holds in memory when a watch
    // is set, which costs more than looking at the few files of it an
    // action reads.
    const std::optional<sys::FileStamp> stamp = sys::StampOf(folder);
    watched = !stamp ? true : stamp->folder && stamp->size <= kWatchedFolderBytes && m.watch->Watch(folder);
  }
  // A folder not there yet is looked for again once one is made.
  m.watchedFolders[folder] = watched;
  return watched;
}

// Whether the file at path lies in a watched folder.
bool WatchedFile(Memory& m, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // A name with a backslash (a separator, or a trail byte the watch's names
  // may not match) is looked at by its stamp.
  return slash != std::string::npos && slash + 1 < path.size() && path.find('\\', slash) == std::string::npos &&
         WatchedFolder(m, path.substr(0, slash));
}

// A fresh memory: what outlives its contents (the pieces of work under
// way, the settings) kept, its looks going on from where they were.
void Restart(Memory& m) {
  const int scopes = m.scopes;
  const FileMemorySettings settings = m.settings;
  const std::uint64_t looks = m.looks + 1;
  const std::uint64_t standing = m.standing + 1;
  m = Memory{};
  m.scopes = scopes;
  m.settings = settings;
  m.looks = looks;
  m.standing = standing;
}

std::size_t FindingsWeight(const DayFileFindings& findings) {
  std::size_t weight = sizeof findings + findings.races.capacity() * sizeof(RaceDamage) +
                       findings.held.capacity() * sizeof(RaceNumber) +
                       findings.live.capacity() * sizeof(DayFileFindings::LiveRace) +
                       findings.runners.capacity() * sizeof(DayFileFindings::RaceRunners);
  for (const RaceDamage& damage : findings.races) weight += damage.reason.capacity();
  return weight;
}

// What an entry held under key counts for: all it holds, shared blocks
// counted whole.
std::size_t WeightOf(const std::string& key, const FileEntry& entry) {
  constexpr std::size_t kShared = 32;  // a shared block's count
  std::size_t weight = kNodeRoom + sizeof key + key.capacity() + sizeof entry + entry.fault.path.capacity() +
                       entry.fault.damage.capacity();
  if (entry.bytes) weight += kShared + sizeof(std::string) + entry.bytes->capacity();
  if (entry.findings) weight += kShared + FindingsWeight(*entry.findings);
  if (entry.runs) weight += kShared + sizeof(HorseRuns) + entry.runs->capacity() * sizeof(HorseRuns::value_type);
  if (entry.races)
    weight += kShared + sizeof(RaceOffsets) + entry.races->capacity() * sizeof(RaceOffsets::value_type);
  return weight;
}

std::size_t WeightOf(const std::string& key, const FolderEntry& entry) {
  std::size_t weight = kNodeRoom + sizeof key + key.capacity() + sizeof entry +
                       entry.names.capacity() * sizeof(std::string);
  for (const std::string& name : entry.names) weight += name.capacity();
  return weight;
}

std::size_t WeightOf(const RunsIndex& index) {
  std::size_t weight = sizeof index + index.byHorse.bucket_count() * sizeof(void*);
  for (const auto& [horse, keys] : index.byHorse)
    weight += kNodeRoom + sizeof horse + sizeof keys + keys.capacity() * sizeof(RunKey);
  for (const auto& [day, files] : index.byDay) {
    weight += kNodeRoom + sizeof day + day.capacity() + sizeof files + files.capacity() * sizeof files.front();
    for (const auto& [path, runs] : files) weight += path.capacity();
  }
  return weight;
}

// Counts what entry (of key) holds now instead of what it held.
template <class Entry>
void Weigh(Memory& m, const std::string& key, Entry& entry) {
  m.weight -= entry.weight;
  entry.weight = WeightOf(key, entry);
  m.weight += entry.weight;
  if constexpr (std::is_same_v<Entry, FileEntry>) {
    const std::size_t before = entry.heldBytes;
    m.bytes -= entry.heldBytes;
    entry.heldBytes = entry.bytes && entry.lent && !entry.forPiece ? entry.bytes->capacity() : 0;
    m.bytes += entry.heldBytes;
    if (before == 0 && entry.heldBytes > 0) m.holding.insert(key);
    if (before > 0 && entry.heldBytes == 0) m.holding.erase(key);
  }
}

void DropRuns(Memory& m) {
  m.weight -= m.runs.weight;
  m.runs = RunsIndex{};
}

void WeighRuns(Memory& m) {
  m.weight -= m.runs.weight;
  m.runs.weight = WeightOf(m.runs);
  m.weight += m.runs.weight;
}

void DropBytes(Memory& m, const std::string& path, FileEntry& entry) {
  if (!entry.bytes) return;
  entry.bytes.reset();
  Weigh(m, path, entry);
}

void Forget(Memory& m, const std::string& path, FileEntry& entry) {
  entry.bytes.reset();
  entry.known = false;
  entry.state = StoreFileRead::State::kMissing;
  entry.vouched = false;
  entry.fault = FileFault{};
  entry.findings.reset();
  entry.runs.reset();
  entry.races.reset();
  entry.racesReadAlone = false;
  entry.lent = false;
  entry.forPiece = false;
  Weigh(m, path, entry);
}

// The file at path changed by the program: looked at and read afresh at its
// next use.
void ForgetFile(Memory& m, const std::string& path) {
  const auto it = m.files.find(path);
  if (it == m.files.end()) return;
  Forget(m, path, it->second);
  it->second.watched = false;
  it->second.lookedIn = 0;
}

// Every use starts here: records an import still holds go to their files,
// the files the program changed are forgotten, and what the memory holds
// is to be looked at again as the rule says.
Memory& Begin() {
  FlushStoreFiles();
  Memory& m = TheMemory();
  const ForgottenStoreFiles forgotten = TakeForgottenStoreFiles();
  if (m.storeDir != JraDataDir || forgotten.all) {
    Restart(m);
    m.storeDir = JraDataDir;
    m.generation = StoreGeneration;
  } else if (m.generation != StoreGeneration) {
    m.generation = StoreGeneration;
    ++m.looks;
    ++m.standing;
  } else if (m.scopes == 0) {
    NewLook(m);
  }
  for (const std::string& path : forgotten.paths) ForgetFile(m, path);
  return m;
}

// What the scratch rooms and the spare rooms hold.
std::size_t RoomBytes(const Memory& m) {
  std::size_t bytes = 0;
  for (const ScratchRoom& room : m.scratch) bytes += room.bytes.capacity();
  for (const std::string& room : m.spare->rooms) bytes += room.capacity();
  return bytes;
}

// Empties the scratch rooms and gives their room back (the spare rooms,
// which hold no file's bytes, stay).
void DropScratchRooms(Memory& m) {
  for (ScratchRoom& room : m.scratch) {
    std::string().swap(room.bytes);
    room.path.clear();
    room.read = 0;
  }
}

// The bytes of the read `read` of path in a scratch room; null when no room
// holds them.
const std::string* InScratch(Memory& m, const std::string& path, std::uint64_t read) {
  for (ScratchRoom& room : m.scratch)
    if (room.read == read && room.path == path) return &room.bytes;
  return nullptr;
}

// The room a read of path takes: the one that held path, else the one
// used longest ago; emptied of what it held.
ScratchRoom& ScratchRoomFor(Memory& m, const std::string& path) {
  ScratchRoom* taken = &m.scratch.front();
  for (ScratchRoom& room : m.scratch) {
    if (room.path == path) {
      taken = &room;
      break;
    }
    if (room.lastUse < taken->lastUse) taken = &room;
  }
  taken->path.clear();
  taken->read = 0;
  taken->lastUse = ++m.scratchUses;
  return *taken;
}

// A room for bytes to be lent: one given back, else a fresh one.
std::string SpareRoom(Memory& m) {
  std::string room;
  if (!m.spare->rooms.empty()) {
    room = std::move(m.spare->rooms.back());
    m.spare->rooms.pop_back();
  }
  return room;
}

// bytes lent: their room goes back to the memory's spare rooms once the
// reader lets them go.
std::shared_ptr<const std::string> Lend(Memory& m, std::string bytes) {
  const std::weak_ptr<SpareRooms> spare = m.spare;
  return std::shared_ptr<const std::string>(new std::string(std::move(bytes)), [spare](const std::string* lent) {
    std::unique_ptr<std::string> room(const_cast<std::string*>(lent));
    const std::shared_ptr<SpareRooms> rooms = spare.lock();
    if (rooms && rooms->rooms.size() < kSpareRooms && room->capacity() <= kSpareRoomBytes) {
      room->clear();
      rooms->rooms.push_back(std::move(*room));
    }
  });
}

// Past their share, the bytes of the files used longest ago are dropped
// (what was found of them stays, and what was answered with them stands)
// until a quarter of the share is free.
void TrimBytes(Memory& m) {
  if (m.bytes <= m.settings.bytesCap) return;
  struct Held {
    std::uint64_t lastUse;
    const std::string* path;  // the files map's own key
    FileEntry* entry;
  };
  std::vector<Held> held;
  for (const std::string& path : m.holding)
    if (auto it = m.files.find(path); it->second.lastUse != m.uses) held.push_back({it->second.lastUse, &it->first, &it->second});
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.lastUse < b.lastUse; });
  const std::size_t goal = m.settings.bytesCap / 4 * 3;
  for (const Held& h : held) {
    if (m.bytes <= goal) break;
    DropBytes(m, *h.path, *h.entry);
  }
}

// Past the cap, the entries used longest ago are dropped whole (not the
// one used last, which is being answered with) until a quarter of the cap
// is free.
void Trim(Memory& m) {
  TrimBytes(m);
  if (m.weight + RoomBytes(m) <= m.settings.cap) return;
  DropScratchRooms(m);
  m.spare->rooms.clear();
  if (m.weight <= m.settings.cap) return;
  ++m.standing;
  enum class Kind { kFile, kFolder, kRuns };
  struct Held {
    std::uint64_t lastUse;
    Kind kind;
    const std::string* key;
  };
  std::vector<Held> held;
  held.reserve(m.files.size() + m.folders.size() + 1);
  for (const auto& [path, entry] : m.files)
    if (entry.lastUse != m.uses) held.push_back({entry.lastUse, Kind::kFile, &path});
  for (const auto& [key, entry] : m.folders) held.push_back({entry.lastUse, Kind::kFolder, &key});
  if (!m.runs.from.empty()) held.push_back({m.runs.lastUse, Kind::kRuns, nullptr});
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.lastUse < b.lastUse; });
  const std::size_t goal = m.settings.cap / 4 * 3;
  for (const Held& h : held) {
    if (m.weight <= goal) break;
    if (h.kind == Kind::kRuns) {
      DropRuns(m);
    } else if (h.kind == Kind::kFolder) {
      const auto it = m.folders.find(*h.key);
      m.weight -= it->second.weight;
      m.folders.erase(it);
    } else {
      const auto it = m.files.find(*h.key);
      m.weight -= it->second.weight;
      m.bytes -= it->second.heldBytes;
      if (it->second.heldBytes > 0) m.holding.erase(it->first);
      m.files.erase(it);
    }
  }
}

// Whether what entry (a file's or a folder's) holds stands in this look
// without a look at the disk: it was looked at in it already, or its
// folders are watched and no notice of it came before the look (the
// notices are taken now, as a look at its stamp would see the change).
template <class Entry>
bool Stands(Memory& m, Entry& entry) {
  if (entry.lookedIn == m.looks) return true;
  if (entry.lookedIn == 0 || !entry.watched) return false;
  TakeNotices(m);
  if (!entry.watched) return false;
  entry.lookedIn = m.looks;
  return true;
}

// The entry of path, its stamp looked at as the rule says: what it held is
// forgotten when the stamp moved or could not tell a change. readNext: the
// caller reads the file next (Read), which takes the stamp of a file it
// knew nothing of from the file it opens, rather than from a look first.
FileEntry& Look(Memory& m, const std::string& path, bool readNext = false) {
  const auto [it, added] = m.files.try_emplace(path);
  FileEntry& entry = it->second;
  if (added) Weigh(m, path, entry);
  entry.lastUse = ++m.uses;
  // A stamp taken stands as the rule says, whether the file was read or
  // only looked at (a card's snapshot asks the stamps of files it does not
  // read).
  if (entry.lookedIn != 0 && Stands(m, entry)) return entry;
  entry.lookedIn = m.looks;
  // Watched before the stamp is taken: a change after it is told. A file
  // that could change without a notice (another name of it, a link, a
  // file system the kernel does not see every change of) is looked at
  // again at every look.
  sys::FolderWatch::FileLook look;
  if (m.settings.trustWatch && !path.empty() && WatchedFile(m, path)) look = m.watch->LookAt(path);
  entry.watched = look.toldEveryChange;
  // What the memory's standing vouches for is what the readers of the days
  // derived from their files: a day file the watch does not vouch for has
  // it move at the next look (another file is looked at again by its own
  // readers at every action).
  if (!entry.watched && StoreFileKindOf(path).family == StoreFileKind::Family::kDayFile) m.loose = true;
  // A file outside the watch that nothing is known of is read at once: its
  // stamp is that of the file the read opens (links followed, as here).
  if (readNext && !entry.known && !look.stamped && !path.empty()) {
    Forget(m, path, entry);
    entry.stamp.reset();
    entry.stampAtRead = true;
    return entry;
  }
  // The look at the file told its stamp too, unless it is a link.
  const std::optional<sys::FileStamp> stamp =
      look.stamped ? look.stamp : path.empty() ? std::nullopt : sys::StampOf(path);
  if (entry.known && stamp == entry.stamp && (!stamp || sys::Settled(*stamp))) return entry;
  Forget(m, path, entry);
  entry.stamp = stamp;
  return entry;
}

// Which bytes of a file read are held: all, none (they stand in the
// memory's scratch until the next such read), those of a file the
// catalogue does not vouch for (to be checked by its readers), or none
// while the reader is lent them (their own block, its reader's alone).
enum class Keep { kAll, kNone, kUnvouched, kLend };

// Bytes held for the piece of work asked for again in it: held on, within
// the bytes' share.
void AskedAgain(Memory& m, const std::string& path, FileEntry& entry) {
  if (!entry.forPiece || !entry.bytes) return;
  entry.forPiece = false;
  Weigh(m, path, entry);
}

// The bytes held for the piece of work that ended, unless asked for again
// in it, are dropped.
void EndPiece(Memory& m) {
  for (const std::string& path : m.pieceHeld) {
    const auto it = m.files.find(path);
    if (it == m.files.end() || !it->second.forPiece) continue;
    it->second.forPiece = false;
    DropBytes(m, path, it->second);
  }
  m.pieceHeld.clear();
}

// The entry read when it is not known, or its bytes read again when they
// were dropped (what was found of them stands: the stamp is the same); its
// bytes, or null when it has none, held as keep says (kLend: in *lent).
const std::string* Read(Memory& m, FileEntry& entry, const std::string& path, Keep keep = Keep::kAll,
                        std::shared_ptr<const std::string>* lent = nullptr) {
  if (entry.known && entry.state != StoreFileRead::State::kRead) return nullptr;
  if (entry.known && entry.bytes) return entry.bytes.get();
  // A missing file is asked about too: one the store wrote is damage.
  // Bytes dropped and read again: vouched for as they were while the stamp
  // the memory keeps them by stays.
  const sys::FileStamp* vouchedAt = entry.known && entry.vouched && entry.stamp ? &*entry.stamp : nullptr;
  // A file the catalogue does not know is read straight into the bytes held.
  if (keep == Keep::kUnvouched && !vouchedAt) {
    const std::optional<CatalogueEntry> known = CataloguedFileInLook(path, m.looks);
    if (!known || known->writing) keep = Keep::kAll;
  }
  const bool own = keep == Keep::kAll || keep == Keep::kLend;
  ScratchRoom* room = own ? nullptr : &ScratchRoomFor(m, path);
  std::string spare = keep == Keep::kLend ? SpareRoom(m) : std::string();
  StoreFileRead read = keep == Keep::kAll ? ReadStoreFile(path, vouchedAt, m.looks)
                       : keep == Keep::kLend ? ReadStoreFileInto(path, spare, vouchedAt, m.looks)
                                             : ReadStoreFileInto(path, room->bytes, vouchedAt, m.looks);
  if (entry.known && read.state != StoreFileRead::State::kRead) {
    // Gone meanwhile: read afresh.
    Forget(m, path, entry);
  }
  if (!entry.known) entry.read = read.state == StoreFileRead::State::kMissing ? 0 : ++m.reads;
  if (entry.stampAtRead) {
    entry.stamp = read.stamp;
    entry.stampAtRead = false;
  }
  entry.state = read.state;
  entry.vouched = read.vouched;
  entry.fault = read.fault;
  // A failed read is not kept: the next use tries again.
  entry.known = read.state != StoreFileRead::State::kUnreadable;
  if (!entry.known) m.loose = true;
  if (read.state != StoreFileRead::State::kRead) return nullptr;
  if (keep == Keep::kNone || (keep == Keep::kUnvouched && read.vouched)) {
    room->path = path;
    room->read = entry.read;
    return &room->bytes;
  }
  if (keep == Keep::kLend) {
    entry.lent = true;
    *lent = Lend(m, std::move(spare));
    return lent->get();
  }
  entry.bytes = std::make_shared<const std::string>(keep == Keep::kAll ? std::move(read.bytes) : room->bytes);
  Weigh(m, path, entry);
  return entry.bytes.get();
}

// The live runs of the runner records of bytes, sorted by horse.
HorseRuns RunsIn(std::string_view bytes) {
  HorseRuns runs;
  for (std::size_t at = 0; at + SE::kLength <= bytes.size(); at += SE::kLength) {
    const std::string_view rec = bytes.substr(at, SE::kLength);
    if (DataKind(rec) == '0') continue;
    const std::string_view id = FieldText(rec, SE::KettoNum);
    std::uint64_t horse = 0;
    if (std::from_chars(id.data(), id.data() + id.size(), horse).ec != std::errc()) continue;
    const std::string_view key = FieldText(rec, SE::RaceKey);
    RunKey run{};
    std::copy_n(key.data(), std::min(key.size(), run.size()), run.begin());
    runs.emplace_back(horse, run);
  }
  std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return runs;
}

// The live records of the day file bytes (of type) by race.
RaceOffsets RaceOffsetsIn(std::string_view bytes, DayFileType type) {
  const std::size_t length = static_cast<std::size_t>(DayFileRecordLength(type));
  RaceOffsets races;
  races.reserve(bytes.size() / length);
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    const std::string_view rec = bytes.substr(at, length);
    if (DataKind(rec) == '0') continue;
    const char* key = FieldText(rec, RA::RaceKey).data();
    races.push_back(RaceOffsetOf(key, key + 8, key + 14, static_cast<std::uint32_t>(at)));
  }
  if (std::is_sorted(races.begin(), races.end(), RaceBefore)) return races;
  // A day file holds its records race by race, in the order they were
  // delivered (a racecourse's races after another's): the runs of one race
  // are put in order, each kept whole and in file order.
  struct Run {
    RaceOffset race;
    std::size_t from, to;
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < races.size(); ++i) {
    if (runs.empty() || RaceBefore(runs.back().race, races[i]) || RaceBefore(races[i], runs.back().race))
      runs.push_back(Run{races[i], i, i});
    runs.back().to = i + 1;
  }
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return RaceBefore(a.race, b.race); });
  RaceOffsets sorted;
  sorted.reserve(races.size());
  for (const Run& run : runs) sorted.insert(sorted.end(), races.begin() + run.from, races.begin() + run.to);
  return sorted;
}

// The entry of the day file at path read and checked (one the catalogue
// vouches for only when withFindings); its bytes read again when withBytes
// and they were dropped, lent the first time (into *lent; once: in a piece
// of work too) and held once asked for again. Bytes read only to be
// checked are not held. A file read afresh byRace for neither is held only
// when the catalogue does not vouch for it: of one it vouches for, the
// records by race are kept instead.
FileEntry& Checked(Memory& m, const std::string& path, DayFileType type, bool withBytes, bool withFindings,
                   bool byRace, std::shared_ptr<const std::string>* lent, bool once = false) {
  // A file not known is read below, whichever way it is asked for.
  FileEntry& entry = Look(m, path, true);
  const auto needsCheck = [&] {
    return entry.state == StoreFileRead::State::kRead && !entry.findings && (!entry.vouched || withFindings);
  };
  const std::string* bytes = entry.bytes.get();
  if (withBytes && entry.known) AskedAgain(m, path, entry);
  if (!entry.known && byRace && !withBytes && !withFindings) {
    bytes = Read(m, entry, path, Keep::kUnvouched);
    if (bytes && entry.vouched && !entry.bytes)
      entry.races = std::make_shared<const RaceOffsets>(RaceOffsetsIn(*bytes, type));
  }
  if (!entry.known || (withBytes && !entry.bytes) || needsCheck()) {
    // Bytes asked for are lent the first time, so that a file a reader
    // takes once and keeps what it derives (a walk over days, a
    // computation) costs the memory nothing, and held once asked for
    // again. Inside a piece of work they are held the first time too,
    // until it ends: it is answered with the file as it first read it.
    const bool forPiece = withBytes && !entry.lent && m.scopes > 0 && !once;
    const Keep keep = !withBytes ? Keep::kNone : entry.lent || forPiece ? Keep::kAll : Keep::kLend;
    bytes = Read(m, entry, path, keep, lent);
    if (forPiece && entry.bytes) {
      entry.lent = true;
      entry.forPiece = true;
      m.pieceHeld.push_back(path);
    }
  }
  if (needsCheck() && bytes)
    entry.findings = std::make_shared<const DayFileFindings>(CheckDayFile(path, *bytes, type));
  Weigh(m, path, entry);
  return entry;
}

// The runs of the runner file at path, derived once from its bytes while
// the file stays the same (none when it is missing or damaged as a whole).
std::shared_ptr<const HorseRuns> RunsAt(Memory& m, const std::string& path) {
  FileEntry& entry = Look(m, path);
  if (entry.known && entry.runs) return entry.runs;
  // The runs are all that is taken of the file here: its bytes are not held
  // for them (a reader of its records reads them again).
  const std::string* bytes = Read(m, entry, path, Keep::kNone);
  if (bytes && !entry.findings)
    entry.findings = std::make_shared<const DayFileFindings>(CheckDayFile(path, *bytes, DayFileType::kRunner));
  const bool sound = bytes && entry.findings && !entry.findings->whole.Failed();
  entry.runs = std::make_shared<const HorseRuns>(sound ? RunsIn(*bytes) : HorseRuns{});
  Weigh(m, path, entry);
  return entry.runs;
}

// The store's year folders, sorted, listed once a look.
const std::vector<std::string>& Years(Memory& m) {
  FolderEntry& entry = m.folders[""];
  entry.lastUse = ++m.uses;
  if (Stands(m, entry)) return entry.names;
  entry.lookedIn = m.looks;
  entry.watched = m.settings.trustWatch && WatchedFolder(m, JraDataDir);
  if (!entry.watched) m.loose = true;
  entry.names.clear();
  for (const std::string& year : sys::ListDirs(JraDataDir, "????"))
    if (sys::IsAllDigits(year)) entry.names.push_back(year);
  std::sort(entry.names.begin(), entry.names.end());
  Weigh(m, "", entry);
  return entry.names;
}

// The runner files (SE and SEb) of year, each as its day and path, sorted,
// listed once a look.
const std::vector<std::string>& RunnerFilesOf(Memory& m, const std::string& year) {
  FolderEntry& entry = m.folders[year];
  entry.lastUse = ++m.uses;
  if (Stands(m, entry)) return entry.names;
  entry.lookedIn = m.looks;
  entry.watched = m.settings.trustWatch && WatchedFolder(m, JraDataDir + "/" + year + "/SE") &&
                  WatchedFolder(m, JraDataDir + "/" + year + "/SEb");
  if (!entry.watched) m.loose = true;
  entry.names.clear();
  for (const char* type : {"SE", "SEb"}) {
    const std::string prefix = type;
    const std::string folder = JraDataDir + "/" + year + "/" + type;
    for (const std::string& name : sys::ListFiles(folder, prefix + "*.dat")) {
      const std::string date = name.substr(prefix.size(), name.size() - prefix.size() - 4);
      // The day first: the files sort by day.
      if (date.size() == 8 && sys::IsAllDigits(date)) entry.names.push_back(date + folder + "/" + name);
    }
  }
  std::sort(entry.names.begin(), entry.names.end());
  Weigh(m, year, entry);
  return entry.names;
}

// The runner files of the days from first up to the day before stop (all
// days on when stop is empty), each as its day and path, sorted.
std::vector<std::string> RunnerFilesBetween(Memory& m, const std::string& first, const std::string& stop) {
  std::vector<std::string> files;
  for (const std::string& year : Years(m)) {
    if (year < first.substr(0, 4) || (!stop.empty() && year > stop.substr(0, 4))) continue;
    for (const std::string& file : RunnerFilesOf(m, year)) {
      const std::string_view day = std::string_view(file).substr(0, 8);
      if (day >= first && (stop.empty() || day < stop)) files.push_back(file);
    }
  }
  return files;
}

// Adds the runs of the days from first up to the day before stop (all days
// on when stop is empty) to index.
void GatherRuns(Memory& m, RunsIndex& index, const std::string& first, const std::string& stop) {
  for (const std::string& file : RunnerFilesBetween(m, first, stop)) {
    const std::string path = file.substr(8);
    std::shared_ptr<const HorseRuns> runs = RunsAt(m, path);
    for (const auto& [horse, key] : *runs) index.byHorse[horse].push_back(key);
    index.byDay[file.substr(0, 8)].emplace_back(path, std::move(runs));
  }
}

// Whether the days of the index from first up to the day before stop (all
// days on when stop is empty) stand: the same runner files, each still
// giving the runs it gave.
bool RunsStandBetween(Memory& m, const RunsIndex& index, const std::string& first, const std::string& stop) {
  const std::vector<std::string> files = RunnerFilesBetween(m, first, stop);
  std::size_t at = 0;
  for (auto kept = index.byDay.lower_bound(first); kept != index.byDay.end() && (stop.empty() || kept->first < stop);
       ++kept) {
    for (const auto& [path, runs] : kept->second) {
      if (at == files.size() || std::string_view(files[at]).substr(8) != path) return false;
      if (RunsAt(m, path) != runs) return false;
      ++at;
    }
  }
  return at == files.size();
}

}  // namespace

namespace {

// Gives held the bytes entry holds, or those lent when it holds none.
void Give(HeldDayFile& held, const FileEntry& entry, std::shared_ptr<const std::string> lent) {
  held.bytes = entry.bytes ? entry.bytes : std::move(lent);
}

// The day file entry holds, as the memory answers it; its bytes those held,
// or lent when it holds none.
HeldDayFile HeldOf(const FileEntry& entry, bool withBytes, bool withFindings,
                   std::shared_ptr<const std::string> lent) {
  HeldDayFile held;
  held.read = entry.read;
  switch (entry.state) {
    case StoreFileRead::State::kMissing:
      return held;
    case StoreFileRead::State::kDamaged:
      held.state = HeldDayFile::State::kDamaged;
      held.fault = entry.fault;
      return held;
    case StoreFileRead::State::kUnreadable:
      held.state = HeldDayFile::State::kUnreadable;
      held.fault = entry.fault;
      return held;
    case StoreFileRead::State::kRead:
      break;
  }
  if (entry.vouched && !entry.findings && !withFindings) {
    held.state = HeldDayFile::State::kSound;
    held.vouched = true;
    if (withBytes) Give(held, entry, std::move(lent));
    return held;
  }
  if (!entry.findings) {
    // The bytes could not be read again (gone meanwhile).
    return held;
  }
  if (entry.findings->whole.Failed()) {
    held.state = HeldDayFile::State::kDamaged;
    held.fault = entry.findings->whole;
    return held;
  }
  held.state = HeldDayFile::State::kSound;
  held.findings = entry.findings;
  held.vouched = entry.vouched;
  if (withBytes) Give(held, entry, std::move(lent));
  return held;
}

// The runs index brought up to the days from first on, as they stand.
void BringRunsUpTo(Memory& m, const std::string& first) {
  RunsIndex& index = m.runs;
  index.lastUse = ++m.uses;
  bool changed = false;
  // The days asked for are looked at once a look (once for a piece of work):
  // a runner file changed, added or gone among them gathers them afresh.
  if (!index.from.empty()) {
    const std::string from = std::max(first, index.from);
    const bool stands = index.validIn != m.looks ? RunsStandBetween(m, index, from, {})
                        : from >= index.validFrom || RunsStandBetween(m, index, from, index.validFrom);
    if (!stands) DropRuns(m);
    changed = index.from.empty();
  }
  if (index.from.empty() || first < index.from) {
    GatherRuns(m, index, first, index.from);
    index.from = first;
    changed = true;
  }
  if (index.validIn != m.looks) {
    index.validIn = m.looks;
    index.validFrom = first;
  } else {
    index.validFrom = std::min(index.validFrom, first);
  }
  index.lastUse = ++m.uses;
  if (changed) WeighRuns(m);
}

}  // namespace

HeldDayFile HeldDayFileAt(const std::string& path, DayFileType type, bool withBytes, bool withFindings,
                          bool byRace, bool once) {
  Memory& m = Begin();
  std::shared_ptr<const std::string> lent;
  FileEntry& entry = Checked(m, path, type, withBytes, withFindings, byRace, &lent, once);
  HeldDayFile held = HeldOf(entry, withBytes, withFindings, std::move(lent));
  Trim(m);
  return held;
}

HeldRaceRecords HeldRaceRecordsAt(const std::string& path, DayFileType type, std::string_view fileKey) {
  Memory& m = Begin();
  FileEntry& entry = Checked(m, path, type, false, false, true, nullptr);
  HeldRaceRecords held;
  held.read = entry.read;
  if (entry.state != StoreFileRead::State::kRead || !entry.vouched || fileKey.size() != RaceKey::kFileKeySize) {
    Trim(m);
    return held;
  }
  // The bytes at hand, if any: held, or in the scratch from this read.
  const std::string* whole = entry.bytes ? entry.bytes.get() : InScratch(m, path, entry.read);
  // A file asked race by race again and again is held whole, as its other
  // readers hold it, while the bytes' share of the cap has room for it.
  // Past that its races are read alone: a walk over more days than the
  // share holds would otherwise read each file whole again and again, each
  // read putting out another.
  const bool room = entry.stamp && m.bytes + entry.stamp->size <= m.settings.bytesCap;
  if (!whole && (!entry.races || (entry.racesReadAlone && room))) {
    const bool hold = entry.races != nullptr;
    whole = Read(m, entry, path, hold ? Keep::kAll : Keep::kNone);
    if (!whole) {
      // Gone or changed meanwhile: what was answered from it no longer stands.
      ++m.standing;
      Trim(m);
      return {};
    }
    if (hold) {
      entry.lent = true;
      Weigh(m, path, entry);
    }
  }
  if (!entry.races) {
    entry.races = std::make_shared<const RaceOffsets>(RaceOffsetsIn(*whole, type));
    Weigh(m, path, entry);
  }
  const RaceOffset key = RaceOffsetOf(fileKey.data(), fileKey.data() + 8, fileKey.data() + 10, 0);
  const auto [first, last] = std::equal_range(entry.races->begin(), entry.races->end(), key, RaceBefore);
  const std::size_t length = static_cast<std::size_t>(DayFileRecordLength(type));
  auto records = std::make_shared<std::string>();
  records->reserve(static_cast<std::size_t>(last - first) * length);
  if (whole) {
    for (auto it = first; it != last; ++it) records->append(*whole, it->at, length);
  } else if (first != last) {
    std::vector<std::uint32_t> offsets;
    for (auto it = first; it != last; ++it) offsets.push_back(it->at);
    entry.racesReadAlone = true;
    if (!entry.stamp || !ReadVouchedRecords(path, *entry.stamp, offsets, length, *records)) {
      // Another file stands there now: looked at and read afresh at its
      // next use, and what was answered from it no longer stands.
      ForgetFile(m, path);
      ++m.standing;
      Trim(m);
      return {};
    }
  }
  held.vouched = true;
  held.records = std::move(records);
  Trim(m);
  return held;
}

HeldBytes HeldBytesAt(const std::string& path) {
  Memory& m = Begin();
  FileEntry& entry = Look(m, path, true);
  Read(m, entry, path);
  Weigh(m, path, entry);
  HeldBytes held{entry.bytes, entry.fault, entry.bytes != nullptr && entry.vouched};
  Trim(m);
  return held;
}

std::optional<sys::FileStamp> HeldStampOf(const std::string& path) {
  Memory& m = Begin();
  const std::optional<sys::FileStamp> stamp = Look(m, path).stamp;
  Trim(m);
  return stamp;
}

std::vector<std::string> HeldRunsOf(std::uint64_t horse, const std::string& first, const std::string& stop) {
  Memory& m = Begin();
  BringRunsUpTo(m, first);
  std::vector<std::string> keys;
  if (const auto it = m.runs.byHorse.find(horse); it != m.runs.byHorse.end())
    for (const RunKey& key : it->second) {
      const std::string_view text(key.data(), std::find(key.begin(), key.end(), '\0') - key.begin());
      const std::string_view date = text.substr(0, 8);
      if (date >= first && date < stop) keys.emplace_back(text);
    }
  // A race key begins with its date: in key order the runs go by day.
  std::sort(keys.begin(), keys.end());
  Trim(m);
  return keys;
}

std::vector<std::string> HeldYears() {
  Memory& m = Begin();
  std::vector<std::string> years = Years(m);
  Trim(m);
  return years;
}

std::string HeldLastRunnerDay(const std::string& year) {
  Memory& m = Begin();
  const std::vector<std::string>& files = RunnerFilesOf(m, year);
  std::string day = files.empty() ? std::string() : files.back().substr(0, 8);
  Trim(m);
  return day;
}

std::uint64_t StandingFileMemoryLook() {
  FlushStoreFiles();
  Memory& m = TheMemory();
  if (m.scopes == 0 || m.storeDir != JraDataDir || m.generation != StoreGeneration) return 0;
  // What the watch told since the piece of work's look began is taken
  // before anything is answered.
  TakeNotices(m);
  // A file the program changed meanwhile moves the store on: StoreGeneration.
  return m.standing;
}

void EnterFileMemoryScope() {
  Memory& m = TheMemory();
  if (m.scopes++ == 0) NewLook(m);
}

bool LeaveFileMemoryScope() {
  Memory& m = TheMemory();
  if (m.scopes > 0) --m.scopes;
  if (m.scopes > 0) return false;
  EndPiece(m);
  TrimBytes(m);
  return true;
}

void DropFileMemoryBytes() {
  Memory& m = TheMemory();
  ++m.standing;
  for (auto& [path, entry] : m.files) {
    DropBytes(m, path, entry);
    entry.lent = false;
    entry.forPiece = false;
  }
  m.pieceHeld.clear();
  DropScratchRooms(m);
}

void ResetFileMemory() { Restart(TheMemory()); }

FileMemorySettings FileMemorySettingsNow() { return TheMemory().settings; }

void SetFileMemorySettings(const FileMemorySettings& settings) {
  Memory& m = TheMemory();
  Restart(m);
  m.settings = settings;
}

FileMemoryHolding FileMemoryHolds() {
  const Memory& m = TheMemory();
  return {m.files.size(), m.weight + RoomBytes(m)};
}

}  // namespace tavrin
