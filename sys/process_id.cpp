#include "sys/process_id.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

namespace sys {
namespace {

// The id as last asked; 0 until asked, and again in a child made by fork.
std::atomic<int> known{0};

void ForgetInChild() { known.store(0, std::memory_order_relaxed); }

}  // namespace

int ProcessId() {
  int id = known.load(std::memory_order_relaxed);
  if (id != 0) return id;
  static const bool registered = [] { return pthread_atfork(nullptr, nullptr, ForgetInChild) == 0; }();
  id = static_cast<int>(getpid());
  // Without the fork handler nothing tells a child to ask again: ask every time.
  if (registered) known.store(id, std::memory_order_relaxed);
  return id;
}

}  // namespace sys
