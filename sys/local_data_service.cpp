/*
 * Answers the JVLink calls from the files of a feed folder. JVOpen and JVRTOpen list files, drop
 * those whose stamp does not fit and hand the rest to OpenRequest, which fills request_, the only
 * request held at a time. JVStatus, JVRead, JVSkip and JVFiledelete then work on request_, with
 * fileIndex as the reading position, until JVClose or another open clears it. JVInit has to
 * succeed before these calls do anything, and a planned fault can replace their result.
 */
#include "sys/local_data_service.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "sys/silks_bitmap.h"
#include "sys/text.h"

namespace sys {
namespace {

// Checks the form only, so a month of 13 passes. The fixed width is what lets stamps be compared
// as plain strings, in time order.
bool IsTimeStamp(const std::string& text) {
  return text.size() == 14 && IsAllDigits(text);
}

// A realtime key without its trailing blanks; empty when it is not 8 to 16
// ASCII letters and digits.
std::string RealtimeKey(const std::string& key) {
  const size_t end = key.find_last_not_of(' ');
  // An empty or all-blank key gives npos here, becomes "" and fails the length test.
  const std::string trimmed = end == std::string::npos ? "" : key.substr(0, end + 1);
  if (trimmed.size() < 8 || trimmed.size() > 16) return "";
  for (char c : trimmed) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return "";
  }
  return trimmed;
}

}  // namespace

std::string LocalClockStamp() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0: 5 March 2024, 07:08:09 becomes 20240305070809.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::unique_ptr<JVLink> CreateLocalDataService() {
  const std::string feedDir = FeedDir();
  if (!ReadFeedSettings(feedDir).installed) return nullptr;
  // The lambda looks ServiceClock up at each call. Passing ServiceClock itself would copy it, and
  // a clock assigned later would go unnoticed.
  return std::make_unique<LocalDataService>(feedDir, [] { return ServiceClock(); });
}

// settings_ is read from the member feedDir_, as the parameter has been moved from by then. This
// needs feedDir_ to stay declared before settings_.
LocalDataService::LocalDataService(std::string feedDir, Clock clock)
    : feedDir_(std::move(feedDir)), clock_(std::move(clock)), settings_(ReadFeedSettings(feedDir_)) {}

std::optional<FeedFault> LocalDataService::Fault(const char* call, const std::string& spec) {
  return TakeFeedFault(feedDir_, call, spec);
}

// Replacing the whole Request resets position, counters and flags together, and drops held along
// with the reader whose buffer it points into.
void LocalDataService::CloseRequest() { request_ = Request{}; }

// Sets only some of the fields, so callers run CloseRequest first; otherwise fileIndex and
// statusCalls would carry over from the previous request.
int LocalDataService::OpenRequest(bool stored, const std::string& spec, std::vector<FeedFile> files) {
  if (files.empty()) return kJVNoData;
  request_.open = true;
  request_.stored = stored;
  request_.spec = spec;
  request_.files = std::move(files);
  // Fixed at opening: JVFiledelete may shorten files later, but the count reported stays the same.
  request_.downloadCount = static_cast<int>(request_.files.size());
  return kJVOk;
}

int LocalDataService::JVInit(const std::string& softwareId) {
  if (std::optional<FeedFault> fault = Fault("JVInit", "")) return fault->code;
  // The limit of 32 is in characters, not bytes. A refused id leaves initialised_ as it was, so it
  // does not undo an earlier success.
  if (softwareId.empty() || SjisCharCount(softwareId) > 32) return kJVBadParameter;
  initialised_ = true;
  return kJVOk;
}

std::string LocalDataService::Version() const { return settings_.version; }

std::string LocalDataService::SaveFolder() const { return feedDir_ + "/Save"; }

int LocalDataService::JVSetUIProperties() {
  if (!initialised_) return kJVNotInitialised;
  if (std::optional<FeedFault> fault = Fault("JVSetUIProperties", "")) return fault->code;
  // An unset std::function tests false; calling it would throw.
  if (ServiceSettingsWindow && ServiceSettingsWindow()) {
    // An open request is not closed here and goes on with the files it has already listed.
    feedDir_ = FeedDir();
    settings_ = ReadFeedSettings(feedDir_);
  }
  return kJVOk;
}

int LocalDataService::JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
                             int& downloadCount, std::string& lastFileTimestamp) {
  readCount = downloadCount = 0;
  lastFileTimestamp.clear();
  if (!initialised_) return kJVNotInitialised;
  // The old request ends before the fault and parameter checks, so a failed open leaves none open.
  CloseRequest();
  explanation_.clear();
  if (std::optional<FeedFault> fault = Fault("JVOpen", dataSpec)) return fault->code;
  if (!IsFeedSpec(dataSpec) || !IsTimeStamp(fromTime) || option < 1 || option > 4) return kJVBadParameter;
  if (option == 4 && !HoldsStoredData(feedDir_)) {
    explanation_ = {"データ提供サービスの代わりのフォルダにデータがありません。", feedDir_,
                    "tavrin-feed --out <フォルダ> でデータを作ってください。"};
    return kJVServiceDown;
  }
  // Read once, so that all files are judged against the same moment.
  const std::string now = clock_();
  std::vector<FeedFile> files = ListStoredFiles(feedDir_, dataSpec);
  std::erase_if(files, [&](const FeedFile& file) {
    // With fromTime 20240301000000, a file of exactly that stamp is kept for option 4 and dropped
    // for options 1 to 3.
    const bool newer = option == 4 ? file.stamp >= fromTime : file.stamp > fromTime;
    return !newer || file.stamp > now;
  });
  const int result = OpenRequest(true, dataSpec, std::move(files));
  if (result == kJVOk) {
    readCount = downloadCount = request_.downloadCount;
    // Takes the last file as the newest, which relies on ListStoredFiles returning them in stamp
    // order; erase_if keeps that order.
    lastFileTimestamp = request_.files.back().stamp;
  }
  return result;
}

// REQUIRES: fileIndex is within files. The position is not moved, so a repeated read meets the
// same file.
int LocalDataService::FileFault(int code) {
  const std::string& file = request_.files[request_.fileIndex].path;
  explanation_ = {code == kJVBrokenFile ? "データ提供サービスの代わりのフォルダのファイルが壊れています。"
                                        : "データ提供サービスの代わりのフォルダのファイルを開けません。",
                  file, "tavrin-feed でデータを作り直してください。"};
  return code;
}

int LocalDataService::JVStatus() {
  if (!initialised_) return kJVNotInitialised;
  if (std::optional<FeedFault> fault = Fault("JVStatus")) {
    // With aboveCount the code is added to the count: 5 files and code 1 give 6.
    return fault->aboveCount ? request_.downloadCount + fault->code : fault->code;
  }
  if (!request_.open) return kJVNotOpen;
  if (!request_.stored) return request_.downloadCount;
  // Capped so the result stops at the count: 10 files over 4 steps give 2, 5, 7, 10 and then 10
  // again.
  request_.statusCalls = std::min(request_.statusCalls + 1, settings_.statusSteps);
  return request_.downloadCount * request_.statusCalls / settings_.statusSteps;
}

int LocalDataService::JVRTOpen(const std::string& dataSpec, const std::string& key) {
  if (!initialised_) return kJVNotInitialised;
  CloseRequest();
  explanation_.clear();
  if (std::optional<FeedFault> fault = Fault("JVRTOpen", dataSpec)) return fault->code;
  const std::string keyPrefix = RealtimeKey(key);
  if (!IsFeedSpec(dataSpec) || keyPrefix.empty()) return kJVBadParameter;
  const std::string now = clock_();
  std::vector<FeedFile> files = ListRealtimeFiles(feedDir_, dataSpec, keyPrefix);
  // Files still in the future are left out, so the same key opened later can give more.
  std::erase_if(files, [&](const FeedFile& file) { return file.stamp > now; });
  return OpenRequest(false, dataSpec, std::move(files));
}

int LocalDataService::JVRead(std::vector<char>& buffer, int size, std::string& fileName) {
  fileName.clear();
  if (!initialised_) return kJVNotInitialised;
  Request& r = request_;
  // Within a file the fault file is not looked at: it would cost a file
  // access for every record.
  if (!r.recordHandedOut) {
    if (std::optional<FeedFault> fault = Fault("JVRead")) return fault->code;
  }
  if (!r.open) return kJVNotOpen;
  if (size <= 0) return kJVBadParameter;
  if (r.fileIndex >= r.files.size()) return 0;
  fileName = r.files[r.fileIndex].name;
  // Set by JVFiledelete only; a file that ends in a normal read has its successor announced
  // further down, in the same call.
  if (r.fileStartPending) {
    r.fileStartPending = false;
    return kJVNoData;
  }
  if (!r.held) {
    if (!r.reader.IsOpen() && !r.reader.Open(r.files[r.fileIndex].path)) return FileFault(kJVUnreadableFile);
    std::string_view record;
    switch (r.reader.Next(record)) {
      case FeedRecordReader::Result::kRecord:
        r.held = record;
        break;
      case FeedRecordReader::Result::kBroken:
        return FileFault(kJVBrokenFile);
      case FeedRecordReader::Result::kEnd:
        NextFile();
        if (r.fileIndex >= r.files.size()) {
          fileName.clear();
          return 0;
        }
        fileName = r.files[r.fileIndex].name;
        return kJVNoData;
    }
  }
  // held stays set, so a repeated call with a larger size gets this record without reading on.
  if (r.held->size() > static_cast<size_t>(size)) return FileFault(kJVBrokenFile);
  // The buffer takes the caller's size, not the record's. Bytes past the returned length are not
  // cleared.
  if (buffer.size() != static_cast<size_t>(size)) buffer.resize(size);
  std::memcpy(buffer.data(), r.held->data(), r.held->size());
  const int length = static_cast<int>(r.held->size());
  r.held.reset();
  r.recordHandedOut = true;
  return length;
}

// held views the reader's buffer, so it is dropped together with the reader's file.
// fileStartPending is left to the callers, which differ in whether the new file is announced.
void LocalDataService::NextFile() {
  request_.reader.Close();
  request_.held.reset();
  request_.recordHandedOut = false;
  ++request_.fileIndex;
}

int LocalDataService::JVSkip() {
  if (!initialised_) return kJVNotInitialised;
  if (std::optional<FeedFault> fault = Fault("JVSkip")) return fault->code;
  if (!request_.open) return kJVNotOpen;
  request_.fileStartPending = false;
  if (request_.fileIndex < request_.files.size()) NextFile();
  return kJVOk;
}

int LocalDataService::JVFiledelete(const std::string& fileName) {
  if (!initialised_) return kJVNotInitialised;
  if (std::optional<FeedFault> fault = Fault("JVFiledelete")) return fault->code;
  Request& r = request_;
  if (!r.open) return kJVNoData;
  const auto found =
      std::find_if(r.files.begin(), r.files.end(), [&](const FeedFile& file) { return file.name == fileName; });
  if (found == r.files.end()) return kJVNoData;
  const size_t index = static_cast<size_t>(found - r.files.begin());
  // Erasing behind the position leaves fileIndex valid. An earlier file is not erased, since that
  // would shift the current one. Only the list changes; nothing is deleted on disk.
  if (index > r.fileIndex) {
    r.files.erase(found);
  } else if (index == r.fileIndex) {
    NextFile();
    r.fileStartPending = r.fileIndex < r.files.size();
  }
  return kJVOk;
}

int LocalDataService::JVClose() {
  if (!initialised_) return kJVNotInitialised;
  if (std::optional<FeedFault> fault = Fault("JVClose")) return fault->code;
  CloseRequest();
  return kJVOk;
}

int LocalDataService::JVFukuFile(const std::string& pattern, std::vector<char>& bitmap) {
  if (!initialised_) return kJVNotInitialised;
  if (std::optional<FeedFault> fault = Fault("JVFukuFile", "")) return fault->code;
  std::optional<std::vector<char>> picture = DrawSilksBitmap(pattern);
  if (!picture) return kJVNoData;
  bitmap = std::move(*picture);
  return kJVOk;
}

}  // namespace sys
