#pragma once

namespace sys {

// This process's id, kept rather than asked of the system at every call
// (each ask is a system call); a child made by fork gets its own.
int ProcessId();

}  // namespace sys
