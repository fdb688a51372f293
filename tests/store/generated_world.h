// A generated world's stored data written to a feed folder and imported as
// a set-up does, for tests that need a store of real shape.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/data_service.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"
#include "ui/headless/headless_host.h"

namespace tavrin::test {

// Writes the stored files of world under feedDir. False on a file error.
inline bool WriteStoredFeed(const feed::World& world, const std::string& feedDir) {
  return feed::ForEachStoredFile(world, [&](const feed::FeedFileOut& file) {
    const std::string path = feedDir + "/" + file.path;
    return sys::ForceDirectories(path.substr(0, path.rfind('/'))) && sys::WriteWholeFile(path, file.bytes);
  });
}

// Imports specs of the feed at feedDir into JraDataDir with the set-up's
// option (or another), the service's clock at the end of time, running the
// import's slices on host. The run's last outcome.
inline ImportOutcome ImportStoredFeed(const std::string& feedDir, const std::string& specs,
                                      ui::HeadlessHost& host, std::int32_t option = kJVOpenSetup) {
  JVLinkObj = std::make_unique<sys::LocalDataService>(feedDir, [] { return std::string("20991231235959"); });
  if (JVLinkObj->JVInit("Tavrin1.97") != 0) return ImportOutcome::kEnded;
  JVOpenOption = option;
  JVRealtimeSpec = specs;
  if (!StartJVRun()) return ImportOutcome::kEnded;
  ImportStep step = RunJVSlice();
  for (int t = 0; step.outcome == ImportOutcome::kGoOn && t < 600000; ++t) {
    host.Advance(1);
    step = RunJVSlice();
  }
  return step.outcome;
}

}  // namespace tavrin::test
