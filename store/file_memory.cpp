#include "store/file_memory.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/record_store.h"
#include "store/store_file_read.h"
#include "store/store_files.h"
#include "sys/file_stamp.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Past this many bytes held, the bytes of the files used longest ago go.
constexpr std::size_t kMaxHeldBytes = std::size_t{256} << 20;

struct FileEntry {
  // Read as stamp says: what the read found stands.
  bool known = false;
  std::optional<sys::FileStamp> stamp;  // as looked at before the read; none: missing
  std::uint64_t lookedIn = 0;           // the look (Memory::looks) it was last looked at in
  StoreFileRead::State state = StoreFileRead::State::kMissing;
  FileFault fault;                           // kDamaged, kUnreadable
  std::shared_ptr<const std::string> bytes;  // kRead; null once dropped
  // A day file: what its check found (null until checked).
  std::shared_ptr<const DayFileFindings> findings;
  std::shared_ptr<const HorseRuns> runs;  // a runner file: its runs (null until asked)
  std::uint64_t lastUse = 0;
};

struct FolderEntry {
  std::uint64_t lookedIn = 0;
  std::vector<std::string> names;
};

struct Memory {
  std::unordered_map<std::string, FileEntry> files;
  std::unordered_map<std::string, FolderEntry> folders;
  std::string storeDir;
  std::uint64_t generation = 0;
  // Moves when what was looked at may have changed: at every use outside a
  // scope, at a scope's start, when the store moved on.
  std::uint64_t looks = 1;
  int scopes = 0;
  std::uint64_t uses = 0;
  std::size_t bytesHeld = 0;
};

Memory& TheMemory() {
  static Memory memory;
  return memory;
}

// Every use starts here: records an import still holds go to their files,
// and what the memory holds is to be looked at again as the rule says.
Memory& Begin() {
  FlushStoreFiles();
  Memory& m = TheMemory();
  if (m.storeDir != JraDataDir) {
    const int scopes = m.scopes;
    m = Memory{};
    m.scopes = scopes;
    m.storeDir = JraDataDir;
    m.generation = StoreGeneration;
  } else if (m.generation != StoreGeneration || m.scopes == 0) {
    m.generation = StoreGeneration;
    ++m.looks;
  }
  return m;
}

void DropBytes(Memory& m, FileEntry& entry) {
  if (!entry.bytes) return;
  m.bytesHeld -= entry.bytes->size();
  entry.bytes.reset();
}

void Forget(Memory& m, FileEntry& entry) {
  DropBytes(m, entry);
  entry.known = false;
  entry.state = StoreFileRead::State::kMissing;
  entry.fault = FileFault{};
  entry.findings.reset();
  entry.runs.reset();
}

// Past the limit, the bytes of the files used longest ago go (not those of
// keep, which is being read).
void DropPastTheLimit(Memory& m, const FileEntry& keep) {
  if (m.bytesHeld <= kMaxHeldBytes) return;
  std::vector<FileEntry*> holding;
  for (auto& [path, entry] : m.files)
    if (entry.bytes && &entry != &keep) holding.push_back(&entry);
  std::sort(holding.begin(), holding.end(),
            [](const FileEntry* a, const FileEntry* b) { return a->lastUse < b->lastUse; });
  for (FileEntry* entry : holding) {
    if (m.bytesHeld <= kMaxHeldBytes / 4 * 3) break;
    DropBytes(m, *entry);
  }
}

// The entry of path, its stamp looked at as the rule says: what it held is
// forgotten when the stamp moved or could not tell a change.
FileEntry& Look(Memory& m, const std::string& path) {
  FileEntry& entry = m.files[path];
  entry.lastUse = ++m.uses;
  if (entry.lookedIn == m.looks && entry.known) return entry;
  entry.lookedIn = m.looks;
  const std::optional<sys::FileStamp> stamp = path.empty() ? std::nullopt : sys::StampOf(path);
  if (entry.known && stamp == entry.stamp && (!stamp || sys::Settled(*stamp))) return entry;
  Forget(m, entry);
  entry.stamp = stamp;
  return entry;
}

// The entry read when it is not known, or its bytes read again when they
// were dropped (what was found of them stands: the stamp is the same).
void Read(Memory& m, FileEntry& entry, const std::string& path) {
  if (entry.known && (entry.state != StoreFileRead::State::kRead || entry.bytes)) return;
  StoreFileRead read = entry.stamp ? ReadStoreFile(path) : StoreFileRead{};
  if (entry.known && read.state != StoreFileRead::State::kRead) {
    // Gone meanwhile: read afresh.
    Forget(m, entry);
  }
  entry.state = read.state;
  entry.fault = read.fault;
  // A failed read is not kept: the next use tries again.
  entry.known = read.state != StoreFileRead::State::kUnreadable;
  if (read.state != StoreFileRead::State::kRead) return;
  entry.bytes = std::make_shared<const std::string>(std::move(read.bytes));
  m.bytesHeld += entry.bytes->size();
  DropPastTheLimit(m, entry);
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
    runs.emplace_back(horse, std::string(FieldText(rec, SE::RaceKey)));
  }
  std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return runs;
}

// The entry of the day file at path read and checked; its bytes read again
// when withBytes and they were dropped.
FileEntry& Checked(Memory& m, const std::string& path, DayFileType type, bool withBytes) {
  FileEntry& entry = Look(m, path);
  if (!entry.known || (withBytes && !entry.bytes) || (entry.state == StoreFileRead::State::kRead && !entry.findings))
    Read(m, entry, path);
  if (entry.state == StoreFileRead::State::kRead && !entry.findings && entry.bytes)
    entry.findings = std::make_shared<const DayFileFindings>(CheckDayFile(path, *entry.bytes, type));
  return entry;
}

}  // namespace

HeldDayFile HeldDayFileAt(const std::string& path, DayFileType type, bool withBytes) {
  Memory& m = Begin();
  const FileEntry& entry = Checked(m, path, type, withBytes);
  HeldDayFile held;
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
  if (withBytes) held.bytes = entry.bytes;
  return held;
}

HeldBytes HeldBytesAt(const std::string& path) {
  Memory& m = Begin();
  FileEntry& entry = Look(m, path);
  Read(m, entry, path);
  return {entry.bytes, entry.fault};
}

std::shared_ptr<const HorseRuns> HeldRunsAt(const std::string& path) {
  Memory& m = Begin();
  FileEntry& entry = Look(m, path);
  if (entry.known && entry.runs) return entry.runs;
  Checked(m, path, DayFileType::kRunner, true);
  const bool sound = entry.findings && !entry.findings->whole.Failed() && entry.bytes;
  entry.runs = std::make_shared<const HorseRuns>(sound ? RunsIn(*entry.bytes) : HorseRuns{});
  return entry.runs;
}

std::vector<std::string> HeldFolderFiles(const std::string& folder) {
  Memory& m = Begin();
  FolderEntry& entry = m.folders[folder];
  if (entry.lookedIn != m.looks) {
    entry.lookedIn = m.looks;
    entry.names = sys::ListFiles(folder);
    std::sort(entry.names.begin(), entry.names.end());
  }
  return entry.names;
}

void EnterFileMemoryScope() {
  Memory& m = TheMemory();
  if (m.scopes++ == 0) ++m.looks;
}

void LeaveFileMemoryScope() {
  Memory& m = TheMemory();
  if (m.scopes > 0) --m.scopes;
}

void DropFileMemoryBytes() {
  Memory& m = TheMemory();
  for (auto& [path, entry] : m.files) DropBytes(m, entry);
}

void ResetFileMemory() {
  const int scopes = TheMemory().scopes;
  TheMemory() = Memory{};
  TheMemory().scopes = scopes;
}

}  // namespace tavrin
