#include "platform/dos/look_ahead.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "platform/dos/entry_attributes.h"
#include "platform/dos/unique_fd.h"

namespace dos {

EntryLook LookAt(HostCalls& host_calls, int directory, const char* name) {
  EntryLook look;
  if (const int fault = host_calls.InjectedFault(HostCall::Stat, name); fault != 0) {
    look.error = fault;
    return look;
  }
  if (fstatat(directory, name, &look.status, AT_SYMLINK_NOFOLLOW) != 0) {
    look.error = errno;
    return look;
  }
  look.attributes = ReadAttributes(directory, name, look.status);
  return look;
}

namespace {

long SystemMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

std::atomic<MonotonicMs> clock_in_use{SystemMs};

long NowMs() {
  return clock_in_use.load(std::memory_order_relaxed)();
}

// A queued name goes Queued -> Claimed (by the thread or the caller, whichever comes first)
// -> Looked, and back to Empty when the caller has taken it.
enum class SlotState : std::uint8_t { Empty, Queued, Claimed, Looked };

}  // namespace

struct LookAhead::Ring {
  explicit Ring(std::shared_ptr<HostCalls> calls) : host_calls(std::move(calls)) {}

  struct Slot {
    std::atomic<SlotState> state{SlotState::Empty};
    std::size_t key = 0;
    std::string name;
    EntryLook look;
    long looked_at_ms = 0;
  };

  Slot& At(std::size_t position) { return slots[position % kDepth]; }
  // Looks at the slot's entry through `directory_fd` if nobody has yet; true when this call did.
  bool Claim(Slot& slot, int directory_fd) {
    SlotState queued = SlotState::Queued;
    if (!slot.state.compare_exchange_strong(queued, SlotState::Claimed,
                                            std::memory_order_acquire)) {
      return false;
    }
    // Stamped before the look, so that a look is never taken for fresher than it is.
    slot.looked_at_ms = NowMs();
    slot.look = LookAt(*host_calls, directory_fd, slot.name.c_str());
    slot.state.store(SlotState::Looked, std::memory_order_release);
    slot.state.notify_one();
    return true;
  }
  // Waits while the thread looks at the slot's entry.
  static void AwaitLook(const Slot& slot) {
    slot.state.wait(SlotState::Claimed, std::memory_order_acquire);
  }
  // Waits while the thread looks at the entry at `position`, looking at the ones queued after
  // it meanwhile.
  void AwaitLookHelping(std::size_t position, int directory_fd) {
    std::size_t ahead = position + 1;
    while (At(position).state.load(std::memory_order_acquire) == SlotState::Claimed) {
      if (ahead == tail.load(std::memory_order_relaxed)) return AwaitLook(At(position));
      Claim(At(ahead++), directory_fd);
    }
  }

  // Both threads' looks go through it; the thread keeps the ring, and with it this, while it
  // looks.
  const std::shared_ptr<HostCalls> host_calls;
  std::array<Slot, kDepth> slots;
  std::atomic<std::size_t> head{0};  // the oldest slot not taken: the caller's
  std::atomic<std::size_t> tail{0};  // the next slot to queue in: the caller's
  // The thread's own, changed only while it does not look through this ring.
  UniqueFd directory;            // its own, while the ring is served
  bool close_when_done = false;  // no longer served: closed once the thread lets go
  std::size_t served_up_to = 0;
};

namespace {

// The thread that looks ahead, and the ring it serves: started at the first need, it lives as
// long as the process and sleeps while nothing waits.
class Looker {
 public:
  static Looker* Get() {
    // Never destroyed: the thread may still sleep on it while the process ends.
    static Looker* const looker = Launch();
    return looker;
  }

  void Serve(const std::shared_ptr<LookAhead::Ring>& ring, int directory) {
    {
      const std::lock_guard lock(mutex_);
      if (current_ != ring) {
        if (current_) Release(*current_);
        ring->close_when_done = false;
        // A descriptor of its own, not a duplicate: the two threads' calls then share no
        // open file's count.
        if (!ring->directory.valid()) {
          ring->directory.Reset(openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        // Without a descriptor to spare, the caller looks at each entry itself.
        current_ = ring->directory.valid() ? ring : nullptr;
        generation_.fetch_add(1, std::memory_order_relaxed);
      }
    }
    wake_.notify_one();
  }

  void Forget(LookAhead::Ring& ring) {
    const std::lock_guard lock(mutex_);
    if (current_.get() != &ring) return;
    Release(ring);
    current_.reset();
    generation_.fetch_add(1, std::memory_order_relaxed);
  }

 private:
  static Looker* Launch() {
    auto* looker = new Looker;
    // Signals stay with the program's own thread, whose waits they are meant to end.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    pthread_t thread;
    const bool started = pthread_create(&thread, nullptr, &Looker::Run, looker) == 0;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (!started) {
      delete looker;
      return nullptr;
    }
    pthread_detach(thread);
    return looker;
  }

  static void* Run(void* self) {
    static_cast<Looker*>(self)->Loop();
    return nullptr;
  }

  // The ring is served no more: its descriptor is closed, now or when the thread lets go.
  void Release(LookAhead::Ring& ring) {
    if (working_on_ == &ring) {
      ring.close_when_done = true;
    } else {
      ring.directory.Reset();
    }
  }

  bool HasWork() const {
    if (!current_) return false;
    const std::size_t from =
        std::max(current_->served_up_to, current_->head.load(std::memory_order_acquire));
    return from < current_->tail.load(std::memory_order_acquire);
  }

  [[noreturn]] void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return HasWork(); });
      const std::shared_ptr<LookAhead::Ring> ring = current_;
      const std::uint64_t generation = generation_.load(std::memory_order_relaxed);
      working_on_ = ring.get();
      lock.unlock();
      Work(*ring, generation);
      lock.lock();
      working_on_ = nullptr;
      if (ring->close_when_done) {
        ring->directory.Reset();
        ring->close_when_done = false;
      }
    }
  }

  // Looks at the queued entries in order while this ring stays the one served.
  void Work(LookAhead::Ring& ring, std::uint64_t generation) {
    std::size_t position = std::max(ring.served_up_to, ring.head.load(std::memory_order_acquire));
    while (position < ring.tail.load(std::memory_order_acquire) &&
           generation_.load(std::memory_order_relaxed) == generation) {
      ring.Claim(ring.At(position), ring.directory.get());
      ring.served_up_to = ++position;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<LookAhead::Ring> current_;
  const LookAhead::Ring* working_on_ = nullptr;
  std::atomic<std::uint64_t> generation_{0};
};

}  // namespace

namespace {
std::atomic<bool> look_ahead_enabled{true};
}  // namespace

bool LookAhead::Enabled() {
  return look_ahead_enabled.load(std::memory_order_relaxed);
}

void LookAhead::SetEnabled(bool enabled) {
  look_ahead_enabled.store(enabled, std::memory_order_relaxed);
}

void SetLookAheadClock(MonotonicMs clock) {
  clock_in_use.store(clock ? clock : SystemMs, std::memory_order_relaxed);
}

std::unique_ptr<LookAhead> LookAhead::Start(std::shared_ptr<HostCalls> host_calls) {
  if (!Looker::Get()) return nullptr;
  return std::unique_ptr<LookAhead>(new LookAhead(std::make_shared<Ring>(std::move(host_calls))));
}

LookAhead::LookAhead(std::shared_ptr<Ring> ring) : ring_(std::move(ring)) {}

LookAhead::~LookAhead() {
  Looker::Get()->Forget(*ring_);
}

bool LookAhead::Full() const {
  return ring_->tail.load(std::memory_order_relaxed) -
             ring_->head.load(std::memory_order_relaxed) >=
         kDepth;
}

bool LookAhead::Low() const {
  return ring_->tail.load(std::memory_order_relaxed) - ring_->head.load(std::memory_order_relaxed) <
         kDepth / 2;
}

void LookAhead::Queue(std::size_t key, const char* name) {
  const std::size_t tail = ring_->tail.load(std::memory_order_relaxed);
  Ring::Slot& slot = ring_->At(tail);
  slot.key = key;
  slot.name = name;
  slot.state.store(SlotState::Queued, std::memory_order_release);
  ring_->tail.store(tail + 1, std::memory_order_release);
}

void LookAhead::Serve(int directory) {
  Looker::Get()->Serve(ring_, directory);
}

std::optional<std::size_t> LookAhead::NextKey() const {
  const std::size_t head = ring_->head.load(std::memory_order_relaxed);
  if (head == ring_->tail.load(std::memory_order_relaxed)) return std::nullopt;
  return ring_->At(head).key;
}

EntryLook LookAhead::Take(int directory) {
  const std::size_t head = ring_->head.load(std::memory_order_relaxed);
  Ring::Slot& slot = ring_->At(head);
  if (!ring_->Claim(slot, directory)) ring_->AwaitLookHelping(head, directory);
  EntryLook look = slot.look;
  if (NowMs() - slot.looked_at_ms > kFreshForMs)
    look = LookAt(*ring_->host_calls, directory, slot.name.c_str());
  slot.state.store(SlotState::Empty, std::memory_order_relaxed);
  ring_->head.store(head + 1, std::memory_order_release);
  return look;
}

void LookAhead::Drop() {
  const std::size_t head = ring_->head.load(std::memory_order_relaxed);
  Ring::Slot& slot = ring_->At(head);
  SlotState queued = SlotState::Queued;
  if (!slot.state.compare_exchange_strong(queued, SlotState::Empty, std::memory_order_acquire)) {
    Ring::AwaitLook(slot);
  }
  slot.state.store(SlotState::Empty, std::memory_order_relaxed);
  ring_->head.store(head + 1, std::memory_order_release);
}

}  // namespace dos
