#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/file_system.h"
#include "platform/dos/find_record.h"

namespace deletion {

// Which special attributes keep an entry out of a run: an entry bearing every bit of one of the
// masks is left alone. No mask: every entry is taken.
struct AttributeFilter {
  std::array<std::uint8_t, 3> refused{};

  bool Takes(std::uint8_t attributes) const;
};

// How a walk deletes, fixed when the run starts: nothing the user does during the run changes
// it.
struct WalkRules {
  bool list_only = false;  // nothing is changed; every entry that would go is reported listed
  bool recursive = false;  // matching directories go with their contents, and the mask is
                           // looked for in every other subdirectory too
  bool first_level_only = false;  // with recursive: the mask is not looked for further down
  bool keep_directories = false;  // with recursive: emptied directories stay
  bool ask_files = false;         // a question before each file
  bool ask_directories = false;   // a question before each directory taken with its contents
  bool zero_fill = false;         // every file's data is overwritten once its name is gone
  // The host may pause between the search's look at a file and its erase (a paged screen):
  // the file is then looked at once more before it goes.
  bool pauses_before_erase = false;
  // Files stamped strictly between the bounds are taken (packed DOS date-times, 0: no bound).
  std::int32_t older = 0;
  std::int32_t newer = 0;
  AttributeFilter files;
  AttributeFilter directories;
  // What a directory adds to the byte total; its entry's own size when none.
  std::optional<std::uint64_t> directory_bytes;
  // When the way back up from a directory no longer leads to its parent (the tree was moved),
  // the whole run stops; otherwise that level ends too and the walk tries the next way up.
  bool stop_when_way_back_fails = false;
};

// What walks have done, added up over a run.
struct Totals {
  std::int64_t files = 0;
  std::int64_t directories = 0;
  std::int64_t bytes = 0;
  bool warning = false;  // something selected could not be deleted, or was refused
  // A directory could not be entered or read, or a specification selected nothing.
  bool failure = false;
  std::int64_t matches = 0;  // entries the masks matched, whatever the filters then said
};

// The answer to a question about an entry.
enum class Answer {
  Take,
  TakeWithZeroFill,  // this file's data is overwritten too
  Skip,
  EndLevel,  // nothing more in this directory; the level above goes on
  Stop,      // the whole run stops
};

// What became of an entry the walk handled.
enum class Outcome {
  Listed,          // list only: the entry would have been deleted
  Deleted,         // gone; a file with its data overwritten when `zero_fill`
  NotDeleted,      // still there, for `reason`
  NotTaken,        // a directory met without recursion
  Unreadable,      // found but its status could not be read: nothing is known of it, nothing done
  AttributesKept,  // its special attributes could not be cleared; the erase or removal follows
};

// One entry of a walk as its host sees it.
struct Event {
  const dos::FindRecord& entry;
  std::string_view directory;  // the current directory as DOS reports it
  bool is_directory = false;
  bool zero_fill = false;  // its data is overwritten when it goes
  Outcome outcome = Outcome::Listed;
  int reason = 0;  // errno value of a failure, 0 when none or unknown
};

// The program a walk works for: it asks the user, shows what happens and says when the user
// stopped the run. Texts, pages and lists are the host's. A false answer stops the run.
class WalkHost {
 public:
  virtual ~WalkHost() = default;

  // A question about a file or a directory the rules take; only when the rules ask.
  virtual Answer Ask(const Event& entry) = 0;
  // Before an entry taken is listed, erased or removed (its outcome is not known yet).
  virtual bool Starting(const Event& entry) = 0;
  // What became of an entry.
  virtual bool Report(const Event& entry) = 0;
  // A directory that could not be entered, read or gone back up to.
  virtual bool CannotEnter(std::string_view path, int reason) = 0;
  // An exact name several entries of one directory bear: the level's files are refused.
  virtual bool Ambiguous(std::string_view path, const std::vector<std::string>& host_names) = 0;
  // Polled before every entry and when the walk ends: whether the user stopped the run.
  virtual bool StopRequested() = 0;
};

enum class [[nodiscard]] WalkEnd{Finished, Stopped};

// Lists or deletes what the mask matches in the current directory: files through the dates,
// the attribute filter and the questions; with recursion the matching directories with their
// whole contents, then the same mask in every other subdirectory (unless first level only or
// the mask is "*.*"). An exact mask two entries of a directory bear takes neither. Returns in
// the directory it started in, unless the way back up was lost. The levels are kept on the
// heap, so no depth of tree can exhaust the stack.
WalkEnd WalkDirectory(dos::FileSystem& fs, std::string_view mask, const WalkRules& rules,
                      WalkHost& host, Totals& totals);

}  // namespace deletion
