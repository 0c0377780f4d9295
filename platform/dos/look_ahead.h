#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/dos/host_calls.h"

namespace dos {

// What a search learns of an entry by looking at it: its status and its DOS attributes.
struct EntryLook {
  int error = 0;  // errno of the status read; 0 when it was read
  struct stat status {};
  std::uint8_t attributes = 0;
};

// Reads the status of the entry `name` of `directory`, without following a link, and its
// attributes, through `host_calls`, from whichever thread calls it.
EntryLook LookAt(HostCalls& host_calls, int directory, const char* name);

// The clock a look's age is read from, in milliseconds that only go forward. Tests set their
// own, to age a look without waiting; null gives back the system's monotonic clock.
using MonotonicMs = long (*)();
void SetLookAheadClock(MonotonicMs clock);

// Looks at the next entries of a search on a second thread while the caller deals with the
// ones before them: per entry the caller then waits for one system call instead of two or
// more. The caller queues names in the order it will take them and takes their looks in that
// order; a look nobody took yet is taken by the caller itself.
//
// A look must tell what the entry is when the caller acts on it, as it would had the caller
// looked just then: one older than kFreshForMs (the caller asked the user something, paused,
// or wrote a large file meanwhile) is taken again.
//
// One thread serves the look-ahead that asked last, through a descriptor of its own of that
// directory: a walk's deepest search has it, the searches above go on alone until they ask
// again, and the walk holds one descriptor more at most, however deep it goes.
class LookAhead {
 public:
  // How many names may wait to be looked at.
  static constexpr std::size_t kDepth = 128;
  static constexpr long kFreshForMs = 50;

  // Null when the thread cannot be started; the caller then looks at each entry itself. Both
  // threads look through `host_calls`, which the thread holds as long as it may use it.
  static std::unique_ptr<LookAhead> Start(std::shared_ptr<HostCalls> host_calls);
  // Whether searches look ahead (the default); off, each entry is looked at by the caller,
  // for tests and benchmarks that compare the two ways.
  static bool Enabled();
  static void SetEnabled(bool enabled);
  ~LookAhead();

  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;

  bool Full() const;
  // Whether fewer than half the names that may wait are waiting.
  bool Low() const;
  // Queues the entry `name`, known to the caller as `key`; the look-ahead must not be full.
  void Queue(std::size_t key, const char* name);
  // Has the thread look at what was queued, in `directory`.
  void Serve(int directory);
  // The key of the oldest queued entry not yet taken.
  std::optional<std::size_t> NextKey() const;
  // The look of the oldest queued entry, which is then no longer queued; the caller's own looks
  // go through `directory`.
  EntryLook Take(int directory);
  // Forgets the oldest queued entry, which the caller no longer wants.
  void Drop();

  struct Ring;

 private:
  explicit LookAhead(std::shared_ptr<Ring> ring);

  std::shared_ptr<Ring> ring_;
};

}  // namespace dos
