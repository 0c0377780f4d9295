#include "platform/dos/look_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/dos/attributes.h"
#include "tests/platform/dos/drive_fixture.h"

namespace dos {
namespace {

// Large directories, whose searches look ahead on a second thread: what they return and what
// they delete must be what a search looking at each entry in its turn returns and deletes,
// which the look-ahead switched off gives.
class LookAheadTest : public DriveFixture {
 protected:
  using Seen = std::tuple<std::string, std::uint8_t, std::uint64_t>;

  static std::string Name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%03d.txt", i);
    return name;
  }

  // 300 files of growing sizes in `directory`, every 7th read-only, every 13th hidden by a
  // leading dot, every 31st a subdirectory.
  void Fill(const std::string& directory) {
    for (int i = 0; i < 300; ++i) {
      const std::string path = directory + (i % 13 == 0 ? "." : "") + Name(i);
      if (i % 31 == 0) {
        tree.MakeDirectory(path);
        continue;
      }
      tree.WriteFile(path, std::string(std::size_t(i), 'x'));
      if (i % 7 == 0) tree.SetReadOnly(path, true);
    }
  }

  // Every entry a search returns; with `delete_files`, each file is deleted as it comes, and
  // each subdirectory is searched the same way as it comes.
  std::vector<Seen> Walk(std::uint8_t attributes, bool delete_files) {
    std::vector<Seen> seen;
    FindRecord record;
    for (Error error = fs->FindFirst("*.*", attributes, record); !Failed(error);
         error = fs->FindNext(record)) {
      const bool directory = record.attrib & attr::kDirectory;
      seen.emplace_back(record.name, record.attrib, record.size);
      if (!delete_files || record.name == "." || record.name == "..") continue;
      if (directory) {
        EXPECT_EQ(fs->EnterSubdirectory(record.name), Error::None);
        for (Seen& inner : Walk(attributes, true))
          seen.push_back(std::move(inner));
        EXPECT_EQ(fs->ChangeDirectory(".."), Error::None);
      } else {
        const Error deleted = fs->DeleteFound(record, false);
        EXPECT_EQ(deleted, record.attrib & attr::kReadOnly ? Error::AccessDenied : Error::None)
            << record.name;
      }
    }
    return seen;
  }

  // The same walk on two copies of the tree, with and without looking ahead.
  void ExpectSameWithAndWithoutLookAhead(std::uint8_t attributes, bool delete_files) {
    Mount("ahead");
    const std::vector<Seen> ahead = Walk(attributes, delete_files);
    Mount("one-by-one");
    LookAhead::SetEnabled(false);
    const std::vector<Seen> one_by_one = Walk(attributes, delete_files);
    LookAhead::SetEnabled(true);
    EXPECT_GT(ahead.size(), 200u);
    EXPECT_EQ(ahead, one_by_one);
  }
};

TEST_F(LookAheadTest, ReturnsAndDeletesWhatLookingOneByOneDoes) {
  for (const char* copy : {"ahead/", "one-by-one/"}) {
    Fill(copy);
    Fill(std::string(copy) + Name(31) + "/");  // a nested large search
  }
  ExpectSameWithAndWithoutLookAhead(0, false);
  ExpectSameWithAndWithoutLookAhead(attr::kAllEntries, false);
  ExpectSameWithAndWithoutLookAhead(attr::kAllEntries, true);
  // Left: the read-only files, the directories emptied of all but theirs.
  EXPECT_TRUE(tree.Exists("ahead/" + Name(7)));
  EXPECT_FALSE(tree.Exists("ahead/" + Name(8)));
  EXPECT_FALSE(tree.Exists("ahead/." + Name(13)));
  EXPECT_FALSE(tree.Exists("ahead/" + Name(31) + "/" + Name(1)));
  EXPECT_TRUE(tree.Exists("ahead/" + Name(31) + "/" + Name(14)));
}

// Descending from a large directory into another, the search above stops being served and
// gives back its descriptor: a deep walk holds one descriptor more at most.
TEST_F(LookAheadTest, ADeepWalkHoldsOneDescriptorMoreAtMost) {
  std::string level;
  for (int depth = 0; depth < 20; ++depth) {
    for (int i = 0; i < 70; ++i)
      tree.WriteFile(level + Name(i));
    level += "zz/";
  }
  tree.MakeDirectory(level);
  // The descriptors open at the bottom of the walk, each level's search still under way.
  const auto deepest = [this](std::uint8_t attributes) {
    std::size_t open = 0;
    std::vector<FindRecord> records(21);
    for (int depth = 0; depth <= 20; ++depth) {
      FindRecord& record = records[std::size_t(depth)];
      for (Error error = fs->FindFirst("*.*", attributes, record);
           !Failed(error) && record.name != "ZZ"; error = fs->FindNext(record)) {
      }
      if (depth < 20) {
        EXPECT_EQ(fs->EnterSubdirectory("ZZ"), Error::None);
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      (void)entry;
      ++open;
    }
    return open;
  };
  Mount();
  const std::size_t ahead = deepest(attr::kDirectory);
  Mount();
  LookAhead::SetEnabled(false);
  const std::size_t one_by_one = deepest(attr::kDirectory);
  LookAhead::SetEnabled(true);
  EXPECT_LE(ahead, one_by_one + 1);
}

// A clock the test moves by hand, in force while the guard lives.
std::atomic<long> hand_clock_ms{0};
struct HandClock {
  HandClock() {
    SetLookAheadClock([] { return hand_clock_ms.load(); });
  }
  ~HandClock() { SetLookAheadClock(nullptr); }
  HandClock(const HandClock&) = delete;
  HandClock& operator=(const HandClock&) = delete;
  static void Advance(long ms) { hand_clock_ms += ms; }
};

// While the program waits on the user, entries change: what the search returns after the wait
// is what they are then, not what the thread saw before it.
TEST_F(LookAheadTest, ALookTakenBeforeAWaitIsTakenAgain) {
  const HandClock clock;
  Fill("");
  Mount();
  FindRecord record;
  ASSERT_EQ(fs->FindFirst("*.*", 0, record), Error::None);
  // The changes come before the clock moves on: the thread may still be looking meanwhile, and
  // only a look that began after them may count as fresh.
  tree.SetReadOnly(Name(20), true);
  tree.WriteFile(Name(40), "grown");
  ASSERT_EQ(std::remove(tree.Path(Name(60)).c_str()), 0);
  HandClock::Advance(4 * LookAhead::kFreshForMs);
  std::vector<std::string> names;
  for (Error error = fs->FindNext(record); !Failed(error); error = fs->FindNext(record)) {
    names.push_back(record.name);
    if (record.name == "F020.TXT") {
      EXPECT_TRUE(record.attrib & attr::kReadOnly);
    }
    if (record.name == "F040.TXT") {
      EXPECT_EQ(record.size, 5u);
    }
  }
  EXPECT_EQ(std::count(names.begin(), names.end(), "F020.TXT"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "F060.TXT"), 0);
}

// The look-ahead's thread makes its calls through the file system's own seam: a status read
// that fails in a large directory is a failure of that entry, whichever thread read it. The
// test's thread waits in its first look until the other thread has looked too, so both
// threads' looks are seen.
TEST_F(LookAheadTest, TheThreadLooksThroughTheFileSystemsSeam) {
  Fill("");
  Mount();
  const std::thread::id test_thread = std::this_thread::get_id();
  std::mutex mutex;
  std::condition_variable looked;
  bool thread_looked = false;
  bool waited = false;
  test::ScopedFaults faults(*seam, [&](HostCall call, std::string_view name) {
    if (call != HostCall::Stat) return 0;
    std::unique_lock lock(mutex);
    if (std::this_thread::get_id() != test_thread) {
      thread_looked = true;
      looked.notify_all();
    } else if (!waited) {
      waited = true;
      // Bounded only so that a thread which never comes fails the test instead of hanging it.
      looked.wait_for(lock, std::chrono::seconds(30), [&] { return thread_looked; });
    }
    // Every entry numbered odd fails (f001.txt, .f013.txt).
    return (name[name.size() - 5] - '0') % 2 == 1 ? EIO : 0;
  });
  FindRecord record;
  std::size_t unreadable = 0;
  std::size_t found = 0;
  for (Error error = fs->FindFirst("*.*", attr::kAllEntries, record);
       !Failed(error) || error == Error::ReadFault; error = fs->FindNext(record)) {
    ++(error == Error::ReadFault ? unreadable : found);
  }
  EXPECT_TRUE(thread_looked);
  EXPECT_EQ(unreadable, 150u);
  EXPECT_EQ(found, 150u);
}

}  // namespace
}  // namespace dos
