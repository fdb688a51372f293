#include "store/finders.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/file_stamp.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kKindOffset = Head::DataKubun.pos - 1;
constexpr int kMaxCourseRecords = 1000;
constexpr std::size_t kCourseRecordTextMax = 51;

// The record-holder fields of a course record that are read, the name as
// 18 bytes.
constexpr Field kRCBamei{RC::UmaBamei.At(1).pos, 18, FieldKind::kZenText};
constexpr Field kRCDate{RC::RaceKey.pos, 8, FieldKind::kDigits};
constexpr Field kRCFutanKisyu{RC::UmaFutan.At(1).pos, 8, FieldKind::kDigits};

// Bytes that must fill a field of a record.
struct KeyCheck {
  Field field;
  std::string_view bytes;
};

// The whole records of path that offsets reach (32-bit), read through the
// store's reader; empty when there is no file, or when it is damaged or
// cannot be read (noted in faults). bytes holds them while they are used.
std::string_view WholeRecords(const std::string& path, std::size_t length, StoreFaults& faults,
                              std::shared_ptr<const std::string>& bytes) {
  bytes = path.empty() ? nullptr : StoreBytesAt(path, faults);
  if (!bytes) return {};
  const std::size_t reach = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / length + 1;
  return std::string_view(*bytes).substr(0, std::min(bytes->size() / length, reach) * length);
}

// Calls visit(rec, offset) for each whole record of path until visit
// returns false.
void VisitRecords(const std::string& path, int length, StoreFaults& faults,
                  const std::function<bool(std::string_view, std::int32_t)>& visit) {
  std::shared_ptr<const std::string> held;
  const std::size_t size = static_cast<std::size_t>(length);
  const std::string_view records = WholeRecords(path, size, faults, held);
  for (std::size_t at = 0; at < records.size(); at += size) {
    if (!visit(records.substr(at, size), static_cast<std::int32_t>(at))) return;
  }
}

bool Matches(std::string_view head, std::initializer_list<KeyCheck> checks) {
  for (const KeyCheck& check : checks) {
    if (check.bytes.size() != static_cast<std::size_t>(check.field.width)) return false;
    if (FieldText(head, check.field) != check.bytes) return false;
  }
  return true;
}

// Offset of the first live record of path with every check; -1 when none.
std::int32_t Scan(const std::string& path, int length, std::initializer_list<KeyCheck> checks,
                  StoreFaults& faults) {
  std::int32_t found = -1;
  VisitRecords(path, length, faults, [&](std::string_view head, std::int32_t offset) {
    if (!Matches(head, checks) || head[kKindOffset] == '0') return true;
    found = offset;
    return false;
  });
  return found;
}

std::string_view Part(const std::string& text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return {};
  return std::string_view(text).substr(pos, count);
}

// The person of code (field codeField) in the year files of type.
std::int32_t FindPerson(std::string_view type, int length, Field codeField, const std::string& date,
                        const std::string& code, std::string& path, StoreFaults& faults) {
  const std::vector<std::string> years = PersonFileYears(date);
  path = YearFilePath(JraDataDir, type, years.front());
  if (code.size() != static_cast<std::size_t>(codeField.width)) return -1;
  for (const std::string& year : years) {
    path = YearFilePath(JraDataDir, type, year);
    if (const std::int32_t found = Scan(path, length, {{codeField, code}}, faults); found >= 0) return found;
  }
  return -1;
}

// Everything of name up to and including its first "．" removed.
std::string AfterFirstDot(const std::string& name) {
  const std::size_t dot = SjisFind(name, "．");
  return dot == std::string::npos ? name : name.substr(dot + 2);
}

std::string CutBefore(const std::string& text, std::string_view what) {
  const std::size_t at = SjisFind(text, what);
  return at == std::string::npos ? text : text.substr(0, at);
}

// A person name of the course record as the old-format export writes it:
// 8 bytes, pairs of blanks as "　".
std::string ExportName(std::string_view field) {
  std::string name = AfterFirstDot(SjisRemoveAll(field, "　"));
  name = sys::SjisSafeLeft(name + std::string(8, ' '), 8);
  name.resize(8, ' ');
  for (std::size_t at = name.find("  "); at != std::string::npos; at = name.find("  ", at + 2)) {
    name.replace(at, 2, "　");
  }
  return name;
}

// The text of one course record in the race card's list.
std::string CourseRecordText(std::string_view rec) {
  const std::string_view time = FieldText(rec, RC::RecTime);
  std::string text;
  if (time.size() == 4) {
    text += std::string(time.substr(0, 1)) + "分" + std::string(time.substr(1, 2)) + "秒" +
            std::string(time.substr(3, 1)) + " ";
  }
  text += CutBefore(CutBefore(std::string(FieldText(rec, kRCBamei)), "　"), " ");
  const std::string_view weight = FieldText(rec, RC::UmaFutan.At(1));
  if (weight.size() == 3) {
    std::string shown;
    if (weight[2] == '0') {
      shown = ToZenkaku(std::string(weight.substr(0, 2)));
    } else {
      shown = std::string(weight.substr(0, 2)) + "." + std::string(weight.substr(2, 1));
    }
    if (shown != "００") text += shown;
  }
  const std::string jockey =
      AfterFirstDot(SjisRemoveAll(FieldText(rec, RC::UmaKisyuName.At(1)), "　"));
  text += sys::SjisSafeLeft(jockey, 8) + " ";
  const std::string_view date = FieldText(rec, kRCDate);
  if (date.size() == 8) {
    text += std::string(date.substr(0, 4)) + "." + std::string(date.substr(4, 2)) + "." +
            std::string(date.substr(6, 2));
  }
  return sys::SjisSafeLeft(text, kCourseRecordTextMax);
}

// The horse number of the record holder's runner record: the first live
// record of the race day's runner file with the horse id, as
// FindSERecordByUma finds it; "00" when there is none.
std::string HolderUmaban(const std::string& raceKey, const std::string& horseCode, StoreFaults& faults) {
  if (horseCode.size() != 10 || raceKey.size() != RaceKey::kSize) return "00";
  const RaceDayFiles day = ReadRaceDayFilesOf(raceKey, kRunnerFile);
  faults.Note(day);
  const std::string_view records = day.Records(kRunnerFile);
  for (std::size_t at = 0; at + SE::kLength <= records.size(); at += SE::kLength) {
    const std::string_view rec = records.substr(at, SE::kLength);
    if (rec[kKindOffset] != '0' && Matches(rec, {{SE::KettoNum, horseCode}}) && day.RaceWhole(rec))
      return std::string(FieldText(rec, SE::Umaban));
  }
  return "00";
}

// The newest course record as the old-format export writes it (84 bytes).
std::string CourseRecordExport(std::string_view rec, const std::string& trackCode, StoreFaults& faults) {
  std::string text;
  const std::string_view recordClass = FieldText(rec, RC::RecKubun);
  text += recordClass >= "3" ? "1" : recordClass;
  text += FieldText(rec, RC::RecTime);
  const std::string raceKey(FieldText(rec, RC::RaceKey));
  text += raceKey;
  const bool dirt = trackCode == "23" || trackCode == "24";
  text += FieldText(rec, dirt ? RC::DirtBabaCD : RC::SibaBabaCD);
  text += FieldText(rec, RC::TenkoCD);
  const std::string horseCode(FieldText(rec, RC::UmaKettoNum.At(1)));
  text += HolderUmaban(raceKey, horseCode, faults);
  text += horseCode;
  // The name's first 18 bytes, a double-byte character that does not fit
  // left out.
  std::string name = sys::SjisSafeLeft(FieldText(rec, RC::UmaBamei.At(1)), 18);
  name.resize(18, ' ');
  text += name;
  text += FieldText(rec, RC::UmaSexCD.At(1));
  text += FieldText(rec, kRCFutanKisyu);
  text += ExportName(FieldText(rec, RC::UmaKisyuName.At(1)));
  text += "0";
  text += FieldText(rec, RC::UmaChokyosiCode.At(1));
  text += ExportName(FieldText(rec, RC::UmaChokyosiName.At(1)));
  return text;
}

std::string CourseRecordFiller() {
  std::string zen9, zen4;
  for (int i = 0; i < 9; ++i) zen9 += "　";
  for (int i = 0; i < 4; ++i) zen4 += "　";
  return std::string(35, '0') + zen9 + std::string(9, '0') + zen4 + std::string(6, '0') + zen4;
}

// Breed class 2 for a race type beginning with "2" (else 1), age class 2
// when its second character is "1" (else 0).
int BreedClass(std::string_view type) { return !type.empty() && type[0] == '2' ? 2 : 1; }
int AgeClass(std::string_view type) { return type.size() > 1 && type[1] == '1' ? 2 : 0; }

}  // namespace

std::int32_t FindUMRecord(const std::string& horseName, const std::string& horseCode,
                          std::string& path, StoreFaults& faults) {
  path = UMFilePath(JraDataDir, Part(horseCode, 0, 4), KanaFileCode(horseName));
  if (horseCode.size() != 10) return -1;
  return Scan(path, UM::kLength, {{UM::KettoNum, horseCode}}, faults);
}

std::string UmaSexText(const std::string& horseName, const std::string& horseCode, StoreFaults& faults) {
  std::string path, rec;
  const std::int32_t at = FindUMRecord(horseName, horseCode, path, faults);
  if (ReadStoredRecord(path, at, UM::kLength, rec, faults) != ReadResult::kFound) return "？";
  const std::string_view code = FieldText(rec, UM::SexCD);
  if (code == "1") return "牡";
  if (code == "2") return "牝";
  if (code == "3") return "ｾﾝ";
  return "？";
}

std::int32_t FindHSRecord(const std::string& horseCode, std::string& path, StoreFaults& faults) {
  path = YearFilePath(JraDataDir, "HS", Part(horseCode, 0, 4));
  if (horseCode.size() != 10) return -1;
  std::int32_t found = -1;
  std::string best = "00000000";
  VisitRecords(path, HS::kLength, faults, [&](std::string_view head, std::int32_t offset) {
    if (head[kKindOffset] == '0' || FieldText(head, HS::KettoNum) != horseCode) return true;
    const std::string_view saleDate = FieldText(head, HS::FromDate);
    if (saleDate >= best) {
      best = saleDate;
      found = offset;
    }
    return true;
  });
  return found;
}

std::int32_t FindHNRecord(std::int32_t fileNumber, const std::string& breedingNumber,
                          std::string& path, StoreFaults& faults) {
  path = HNFilePath(JraDataDir, std::to_string(fileNumber), Part(breedingNumber, 8, 2));
  if (breedingNumber.size() != 10) return -1;
  return Scan(path, HN::kLength, {{HN::HansyokuNum, breedingNumber}}, faults);
}

std::vector<std::string> PersonFileYears(const std::string& date) {
  const std::string firstYear(Part(date, 0, 4));
  std::vector<std::string> years{firstYear};
  const std::string thisYear = TodayStr.substr(0, std::min<std::size_t>(4, TodayStr.size()));
  if (thisYear.size() != 4 || !sys::IsAllDigits(thisYear)) return years;
  if (thisYear != firstYear) years.push_back(thisYear);
  const std::string lastYear = std::to_string(std::stoi(thisYear) - 1);
  if (lastYear != firstYear) years.push_back(lastYear);
  return years;
}

std::int32_t FindKSRecord(const std::string& date, const std::string& code, std::string& path,
                          StoreFaults& faults) {
  return FindPerson("KS", KS::kLength, KS::KisyuCode, date, code, path, faults);
}

std::int32_t FindCHRecord(const std::string& date, const std::string& code, std::string& path,
                          StoreFaults& faults) {
  return FindPerson("CH", CH::kLength, CH::ChokyosiCode, date, code, path, faults);
}

std::int32_t FindBNRecord(const std::string& date, const std::string& code, std::string& path,
                          StoreFaults& faults) {
  return FindPerson("BN", BN::kLength, BN::BanusiCode, date, code, path, faults);
}

std::int32_t GetCourseRecord(const std::string& date, const std::string& jyoCD,
                             const std::string& trackCode, std::int32_t distance,
                             const std::string& raceTypeCode, std::uint8_t mode, std::string& title,
                             std::string& newest, std::string& extra, StoreFaults& faults) {
  // 1. Clear the outputs; mode 3 answers the filler when nothing is found.
  title.clear();
  newest.clear();
  extra = mode == 3 ? CourseRecordFiller() : "";
  if (mode == 1) CourseRecordList.clear();
  const std::string path = RCFilePath(JraDataDir, jyoCD);
  std::shared_ptr<const std::string> held;
  const std::string_view bytes = WholeRecords(path, RC::kLength, faults, held);
  if (!held) return 0;

  // 2. The search key and the classes of the race.
  std::string distanceText = std::to_string(distance);
  if (distance < 1000) distanceText = "0" + distanceText;
  const std::string searchKey = jyoCD + distanceText + trackCode;
  const int breed = BreedClass(raceTypeCode);
  const int age = AgeClass(raceTypeCode);
  title = age == 2 ? "コース２歳レコード " : "コースレコード ";

  // 3. The qualifying records, from the last to the first.
  struct Entry {
    std::int64_t sortValue;
    std::string text;
    std::string time;
    std::string_view rec;
  };
  std::vector<Entry> entries;
  const std::size_t length = RC::kLength;
  for (std::size_t at = bytes.size(); at >= length; at -= length) {
    if (static_cast<int>(entries.size()) >= kMaxCourseRecords) break;
    const std::string_view rec = bytes.substr(at - length, length);
    if (rec[kKindOffset] == '0' || FieldText(rec, RC::RecInfoKubun) != "1") continue;
    const std::string recKey = std::string(FieldText(rec, RC::JyoCD)) +
                               std::string(FieldText(rec, RC::Kyori)) +
                               std::string(FieldText(rec, RC::TrackCD));
    if (recKey != searchKey) continue;
    const std::string_view type = FieldText(rec, RC::SyubetuCD);
    if (BreedClass(type) != breed || AgeClass(type) != age) continue;
    const std::string_view recDate = FieldText(rec, kRCDate);
    if (!(recDate < std::string_view(date))) continue;
    const std::string sortText = std::string(recDate) + std::string(FieldText(rec, RC::RaceNum));
    const std::int64_t sortValue = sys::IsAllDigits(sortText) ? std::stoll(sortText) : 0;
    entries.push_back(
        {sortValue, CourseRecordText(rec), std::string(FieldText(rec, RC::RecTime)), rec});
  }

  // 4.-7. Newest first.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.sortValue > b.sortValue; });
  if (entries.empty()) return 0;
  newest = entries.front().text;
  extra = entries.front().time;
  if (mode == 1) {
    for (const Entry& entry : entries) CourseRecordList.push_back(entry.text);
  }
  if (mode == 3) extra = CourseRecordExport(entries.front().rec, trackCode, faults);
  return static_cast<std::int32_t>(entries.size());
}

namespace {

// What FindFileInSubdirs answered for a path, with the stamps of the folders
// that decided it (the folder, then its sub-folders up to the one that held
// the file): the answer holds while none of them changes.
struct SubdirAnswer {
  std::string found;
  std::vector<std::pair<std::string, sys::FileStamp>> folders;  // system paths
};

// The answers kept; a path asked again (the archive of the same day, looked
// for at every card) costs a stat of each folder.
std::unordered_map<std::string, SubdirAnswer>& SubdirAnswers() {
  static std::unordered_map<std::string, SubdirAnswer> answers;
  return answers;
}
constexpr std::size_t kMaxSubdirAnswers = 4096;

// The folder stamps taken while a FolderStampsHeld lives, and how many live.
struct HeldStamps {
  int holds = 0;
  std::unordered_map<std::string, std::optional<sys::FileStamp>> byFolder;
  std::unordered_map<std::string, std::string> answers;  // every answer given meanwhile
};

HeldStamps& Held() {
  static HeldStamps held;
  return held;
}

// The stamp of the folder at native (a system path), taken once while a
// hold lives.
std::optional<sys::FileStamp> FolderStamp(const std::string& native) {
  HeldStamps& held = Held();
  if (held.holds == 0) return sys::StampOfNative(native);
  const auto it = held.byFolder.find(native);
  if (it != held.byFolder.end()) return it->second;
  return held.byFolder.emplace(native, sys::StampOfNative(native)).first->second;
}

bool StillHolds(const SubdirAnswer& answer) {
  for (const auto& [native, stamp] : answer.folders) {
    const std::optional<sys::FileStamp> now = FolderStamp(native);
    if (!now || !(*now == stamp)) return false;
  }
  return true;
}

}  // namespace

std::string FindFileInSubdirs(const std::string& path) {
  // A "\" may be the trail byte of a double-byte character: find the last
  // separator by characters.
  std::size_t separator = std::string::npos;
  for (std::size_t i = 0; i < path.size();
       i += static_cast<std::size_t>(sys::SjisCharLength(path, i))) {
    if (path[i] == '/' || path[i] == '\\') separator = i;
  }
  if (separator == std::string::npos) return sys::FileExists(path) ? path : "";
  HeldStamps& held = Held();
  if (held.holds > 0) {
    if (const auto it = held.answers.find(path); it != held.answers.end()) return it->second;
  }
  auto& answers = SubdirAnswers();
  if (const auto it = answers.find(path); it != answers.end()) {
    if (StillHolds(it->second)) {
      if (held.holds > 0) held.answers[path] = it->second.found;
      return it->second.found;
    }
    answers.erase(it);
  }
  const std::string folder = path.substr(0, separator);
  const std::string name = path.substr(separator + 1);
  // Each folder's stamp is taken before it is looked into; the answer is
  // kept only when every stamp will move with the folder's next change.
  SubdirAnswer answer;
  bool firm = true;
  auto stamp = [&](const std::string& dir) {
    std::string native = sys::ToNativePath(dir);
    const std::optional<sys::FileStamp> s = FolderStamp(native);
    firm = firm && s && sys::Settled(*s);
    if (s) answer.folders.emplace_back(std::move(native), *s);
  };
  stamp(folder);
  if (sys::FileExists(path)) {
    answer.found = path;
  } else {
    for (const std::string& sub : sys::ListDirs(folder)) {
      stamp(folder + "/" + sub);
      const std::string candidate = folder + "/" + sub + "/" + name;
      if (sys::FileExists(candidate)) {
        answer.found = candidate;
        break;
      }
    }
  }
  if (firm) {
    if (answers.size() >= kMaxSubdirAnswers) answers.clear();
    answers[path] = answer;
  }
  if (held.holds > 0) held.answers[path] = answer.found;
  return answer.found;
}

FolderStampsHeld::FolderStampsHeld() { ++Held().holds; }

FolderStampsHeld::~FolderStampsHeld() {
  HeldStamps& held = Held();
  if (--held.holds == 0) {
    held.byFolder.clear();
    held.answers.clear();
  }
}

void ResetFinderGlobals() { CourseRecordList.clear(); }

ReadResult ReadStoredRecord(const std::string& path, std::int32_t offset, int length, std::string& rec,
                            StoreFaults& faults) {
  if (offset < 0 || path.empty()) return ReadResult::kMissing;
  StoreFaults met;
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, met);
  if (met.Any()) {
    faults.Add(met);
    return ReadResult::kFailed;
  }
  const std::size_t at = static_cast<std::size_t>(offset);
  const std::size_t size = static_cast<std::size_t>(length);
  if (!bytes || at > bytes->size() || bytes->size() - at < size) return ReadResult::kMissing;
  rec.assign(*bytes, at, size);
  return ReadResult::kFound;
}

}  // namespace tavrin
