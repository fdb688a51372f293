// The data service of this program: the JVLink operations over a feed
// folder written by tavrin-feed (format in docs/feed.md). Stored data are
// the feed's files per data spec, served when newer than the from-time;
// realtime data are the feed's files per spec and key, served once the
// clock has reached the time each file carries. The feed's fault file can
// make any call return a chosen code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sys/feed_faults.h"
#include "sys/feed_files.h"
#include "sys/feed_record_reader.h"
#include "sys/feed_settings.h"
#include "sys/jvlink.h"

namespace sys {

// The local clock's time as yyyymmddhhnnss.
std::string LocalClockStamp();

// The clock that CreateLocalDataService gives the services it makes, read
// at every call: the local clock until the program hands over its own.
inline std::function<std::string()> ServiceClock = LocalClockStamp;

// The stand-in's settings window, which stands in for the control's own
// dialog; the program hands it over. True when the user changed the
// settings (ServiceSettings, the files of feed_settings.h). Unset: no window.
inline std::function<bool()> ServiceSettingsWindow;

class LocalDataService : public JVLink {
 public:
  // Returns "now" as yyyymmddhhnnss.
  using Clock = std::function<std::string()>;

  // Serves feedDir, which need not exist (then there is no data). Its
  // settings are read here; the fault file at every call, except JVRead
  // within a file: once a file has handed out a record, its other reads
  // fire no fault.
  explicit LocalDataService(std::string feedDir, Clock clock = LocalClockStamp);

  // Every call but JVInit, Version and SaveFolder returns kJVNotInitialised
  // until JVInit succeeded.
  int JVInit(const std::string& softwareId) override;
  // The feed's Version setting ("0490" by default).
  std::string Version() const override;
  // feedDir + "/Save". Nothing is kept there: reads come from the feed.
  std::string SaveFolder() const override;
  // Shows ServiceSettingsWindow; when the user changed the settings, the
  // service serves FeedDir() from then on, with its settings read again.
  // 0 either way.
  int JVSetUIProperties() override;
  // Files stamped after fromTime (option 4: at or after it) and not after
  // now. Read and download count are the number of files; the stamp is the
  // newest file's. kJVBadParameter for a spec, time or option (1 to 4) of
  // another form; for a set-up (option 4), kJVServiceDown when the feed
  // holds no stored data at all (a missing or empty feed folder), explained
  // by naming the folder.
  int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount, int& downloadCount,
             std::string& lastFileTimestamp) override;
  // Stored data: climbs to the download count over the feed's StatusSteps
  // calls. Realtime data: the file count at once.
  int JVStatus() override;
  // Files of every key folder of dataSpec whose name begins with key (blanks
  // at its end dropped: 8 to 16 letters and digits), available by now.
  int JVRTOpen(const std::string& dataSpec, const std::string& key) override;
  // −1 between files (fileName then names the file that begins), none
  // before the first or after the last. A malformed record or one longer
  // than size is kJVBrokenFile, a file that cannot be opened
  // kJVUnreadableFile; on any failure the position stays.
  // REQUIRES: size > 0 (else kJVBadParameter).
  int JVRead(std::vector<char>& buffer, int size, std::string& fileName) override;
  // The next read gives the next file's first record, with no −1.
  int JVSkip() override;
  // The current file: its rest is dropped and the next read reports the
  // next file (−1) or the end (0). A file read before: 0. A later file: it
  // is passed over. A file not in the request, or no request: −1.
  int JVFiledelete(const std::string& fileName) override;
  int JVClose() override;
  // DrawSilksBitmap of pattern; −1 for a blank description.
  int JVFukuFile(const std::string& pattern, std::vector<char>& bitmap) override;
  // After kJVServiceDown: the feed folder that holds no data and how to
  // make one; after a broken or unreadable file: the feed file. Every open
  // starts afresh.
  std::vector<std::string> Explanation() const override { return explanation_; }

 private:
  // The open request.
  struct Request {
    bool open = false;
    bool stored = false;
    std::string spec;
    std::vector<FeedFile> files;
    int downloadCount = 0;
    size_t fileIndex = 0;           // the file being read
    bool fileStartPending = false;  // the next read reports that fileIndex begins
    int statusCalls = 0;
    bool recordHandedOut = false;   // a record of fileIndex was read
    FeedRecordReader reader;
    // A record that did not fit the caller's buffer, in the reader's buffer.
    std::optional<std::string_view> held;
  };

  // The fault the fault file sets for call, for spec (or the open request's).
  std::optional<FeedFault> Fault(const char* call, const std::string& spec);
  std::optional<FeedFault> Fault(const char* call) { return Fault(call, request_.spec); }
  void CloseRequest();
  // code (a broken or unreadable file) for the file being read, explained.
  int FileFault(int code);
  // Closes the file being read and makes the next one current.
  void NextFile();
  // Opens a request of files; kJVNoData when there are none.
  int OpenRequest(bool stored, const std::string& spec, std::vector<FeedFile> files);

  std::string feedDir_;
  Clock clock_;
  FeedSettings settings_;
  bool initialised_ = false;
  Request request_;
  std::vector<std::string> explanation_;
};

}  // namespace sys
