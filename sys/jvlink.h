// The racing data service's control: the operations the program uses of it,
// with the service's return codes. The program holds one instance,
// created at the first activation of the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sys {

// Return codes that the service gives by itself. Others (key refused,
// server busy ...) come from the data service's side; see docs/feed.md.
inline constexpr int kJVOk = 0;
inline constexpr int kJVNoData = -1;            // open: nothing; read: a new file begins
inline constexpr int kJVBadParameter = -100;    // a spec, time, option, key or id of the wrong form
inline constexpr int kJVNotInitialised = -201;  // called before JVInit succeeded
inline constexpr int kJVNotOpen = -203;         // no request is open
inline constexpr int kJVBrokenFile = -402;      // a data file is cut off or holds a malformed record
inline constexpr int kJVUnreadableFile = -403;  // a data file cannot be opened
inline constexpr int kJVServiceDown = -504;     // the service cannot serve now (not tried again)

// Size of the byte array the program hands to JVRead.
inline constexpr int kJVReadSize = 131072;

// One request is open at a time: an open (stored or realtime) ends the
// request open before it, whether or not it was closed.
class JVLink {
 public:
  virtual ~JVLink() = default;

  // softwareId: at most 32 characters. 0 = ready; anything else fails.
  virtual int JVInit(const std::string& softwareId) = 0;
  // The control's version text, compared with "0210" and "0490".
  virtual std::string Version() const = 0;
  // The control's download folder.
  virtual std::string SaveFolder() const = 0;
  // The control's own settings dialog.
  virtual int JVSetUIProperties() = 0;
  // Stored data of dataSpec (4 characters) newer than fromTime
  // (yyyymmddhhnnss); option 1 update, 4 set-up. Gives back the files to
  // read, the files to download and the last file's time stamp.
  // 0 = data follow, −1 = nothing new, other negatives fail.
  virtual int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
                     int& downloadCount, std::string& lastFileTimestamp) = 0;
  // Files downloaded so far for the open stored request; negative = failure.
  virtual int JVStatus() = 0;
  // Realtime data of dataSpec for key (a race key, or a date).
  // 0 = data, −1 = none for this spec, other negatives fail.
  virtual int JVRTOpen(const std::string& dataSpec, const std::string& key) = 0;
  // Reads the next record into buffer, which is resized to size bytes, and
  // names the file it came from. >0 = the record's length, 0 = all read,
  // −1 = a new file begins, below −1 = failure (the position stays).
  virtual int JVRead(std::vector<char>& buffer, int size, std::string& fileName) = 0;
  // Passes over the rest of the current file.
  virtual int JVSkip() = 0;
  // Deletes a downloaded file that JVRead named. −1 = the file was not deleted.
  virtual int JVFiledelete(const std::string& fileName) = 0;
  // Ends the open request; called after every open.
  virtual int JVClose() = 0;
  // Racing-silks image of a silks description: 0 = a 24-bit bitmap in
  // bitmap (54-byte header, then the pixel rows); anything else = none.
  virtual int JVFukuFile(const std::string& pattern, std::vector<char>& bitmap) = 0;

  // What the service itself says about its last failure, as message lines
  // (the stand-in names its feed folder or the feed file at fault); none by
  // default.
  virtual std::vector<std::string> Explanation() const { return {}; }
};

// A data service that is installed and reports version "0490" but has no
// data: every open finds nothing new.
class StandInDataService : public JVLink {
 public:
  int JVInit(const std::string&) override { return kJVOk; }
  std::string Version() const override { return "0490"; }
  std::string SaveFolder() const override { return {}; }
  int JVSetUIProperties() override { return kJVOk; }
  int JVOpen(const std::string&, const std::string&, int, int& readCount, int& downloadCount,
             std::string& lastFileTimestamp) override {
    readCount = downloadCount = 0;
    lastFileTimestamp.clear();
    return kJVNoData;
  }
  int JVStatus() override { return 0; }
  int JVRTOpen(const std::string&, const std::string&) override { return kJVNoData; }
  int JVRead(std::vector<char>&, int, std::string& fileName) override {
    fileName.clear();
    return 0;
  }
  int JVSkip() override { return kJVOk; }
  int JVFiledelete(const std::string&) override { return kJVOk; }
  int JVClose() override { return kJVOk; }
  int JVFukuFile(const std::string&, std::vector<char>&) override { return kJVNoData; }
};

// The data service of this machine: a LocalDataService over FeedDir() on
// ServiceClock; null when the feed's settings say it is not installed.
// Defined in sys/local_data_service.cpp.
std::unique_ptr<JVLink> CreateLocalDataService();

// Creates the control; null when it is not installed. Tests replace it.
inline std::function<std::unique_ptr<JVLink>()> CreateJVLink = CreateLocalDataService;

}  // namespace sys
