// The racing data service's control: the operations the program uses of it,
// with the service's return codes. The program holds one instance,
// created at the first activation of the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sys {

class JVLink {
 public:
  virtual ~JVLink() = default;

  // 0 = ready; anything else fails.
  virtual int JVInit(const std::string& softwareId) = 0;
  // The control's version text, compared with "0210" and "0490".
  virtual std::string Version() const = 0;
  // The control's download folder.
  virtual std::string SaveFolder() const = 0;
  // The control's own settings dialog.
  virtual int JVSetUIProperties() = 0;
  // Stored data: 0 = data follow, −1 = nothing new, other negatives fail.
  virtual int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option,
                     int& readCount, int& downloadCount, std::string& lastFileTimestamp) = 0;
  // Files downloaded so far; negative = failure.
  virtual int JVStatus() = 0;
  // Realtime data: 0 = data, −1 = none for this spec.
  virtual int JVRTOpen(const std::string& dataSpec, const std::string& key) = 0;
  // >0 = record length now in buffer, 0 = all read, −1 = a new file begins, below −1 = failure.
  virtual int JVRead(std::vector<char>& buffer, std::string& fileName) = 0;
  virtual int JVSkip() = 0;
  // −1 = the file was not deleted.
  virtual int JVFiledelete(const std::string& fileName) = 0;
  virtual int JVClose() = 0;
  // Racing-silks image: 0 = image in bitmap.
  virtual int JVFukuFile(const std::string& pattern, std::vector<char>& bitmap) = 0;
};

// A data service that is installed and reports version "0490" but has no
// data: every open finds nothing new.
class StandInDataService : public JVLink {
 public:
  int JVInit(const std::string&) override { return 0; }
  std::string Version() const override { return "0490"; }
  std::string SaveFolder() const override { return {}; }
  int JVSetUIProperties() override { return 0; }
  int JVOpen(const std::string&, const std::string&, int, int& readCount, int& downloadCount,
             std::string& lastFileTimestamp) override {
    readCount = downloadCount = 0;
    lastFileTimestamp.clear();
    return -1;
  }
  int JVStatus() override { return 0; }
  int JVRTOpen(const std::string&, const std::string&) override { return -1; }
  int JVRead(std::vector<char>&, std::string& fileName) override {
    fileName.clear();
    return 0;
  }
  int JVSkip() override { return 0; }
  int JVFiledelete(const std::string&) override { return 0; }
  int JVClose() override { return 0; }
  int JVFukuFile(const std::string&, std::vector<char>&) override { return -1; }
};

// Creates the control; null when it is not installed. Tests replace it.
inline std::function<std::unique_ptr<JVLink>()> CreateJVLink = [] {
  return std::unique_ptr<JVLink>(std::make_unique<StandInDataService>());
};

}  // namespace sys
