// The program's temporary files: one naming rule for every one it makes
// (the atomic writes' files, the write probe, the rewrites of index files),
// so that those a process killed in the middle left behind are found and
// removed at the next start.
//
// A name is ".tavrin-<pid>-<start>-<n>.tmp": the process id, the process's
// start time (clock ticks since the machine started, as the system keeps
// it), and a number of the process's own. A pid alone is not enough: after
// a restart another process may run under it.
#pragma once

#include <cstddef>
#include <string>

namespace sys {

// A name of the rule for a new temporary file of this process, unique in it.
std::string TempFileName();

// Removes the temporary files that the program left in folder (Shift-JIS)
// and in every folder below it, when the process that made them no longer
// runs (a save cut off by a kill). A process with the pid but another start
// time is another process. Names of the rule's earlier forms count too
// (".tavrin-<pid>-<n>.tmp", ".tavrin-probe-<pid>"): having no start time,
// such a file is left when a process of its pid runs that started before the
// file was last written, unless the file was last written before this
// process began and the process of its pid is none of the program's (pid 1,
// which always runs, for one). Below rewrites (Shift-JIS; empty for none), the
// "<name>.tmp" files of earlier rewrites that wrote beside a file "<name>"
// and were cut off go too: those last written before this process started.
// The files of running processes stay; links are not followed. Returns how
// many files were removed.
size_t RemoveStaleTempFiles(const std::string& folder, const std::string& rewrites = "");

}  // namespace sys
