#include "platform/deletion/walk.h"

#include <optional>
#include <utility>

#include "platform/deletion/date_bounds.h"
#include "platform/deletion/erase.h"
#include "platform/deletion/path_line.h"
#include "platform/deletion/special_attributes.h"
#include "platform/dos/attributes.h"
#include "platform/dos/failure_reason.h"

namespace deletion {

bool AttributeFilter::Takes(std::uint8_t attributes) const {
  for (const std::uint8_t mask : refused) {
    if (mask != 0 && (attributes & mask) == mask) return false;
  }
  return true;
}

namespace {

bool IsDotEntry(const std::string& name) {
  return name == "." || name == "..";
}

bool HasWildcard(std::string_view mask) {
  return mask.find_first_of("*?") != std::string_view::npos;
}

// The current directory as DOS reports it, kept up to date as the walk goes down and up, so
// that a deep tree never costs a rebuilding of the path from its root.
class WalkPath {
 public:
  explicit WalkPath(std::string directory) : path_(std::move(directory)) {}

  const std::string& directory() const { return path_; }
  void Down(std::string_view name) {
    ends_.push_back(path_.size());
    path_ = PathLine(path_, name);
  }
  void Up() {
    path_.resize(ends_.back());
    ends_.pop_back();
  }

 private:
  std::string path_;
  std::vector<std::size_t> ends_;
};

// One directory of the walk: its search, and what it waits for while a subdirectory is walked.
struct Level {
  explicit Level(std::string walked_mask) : mask(std::move(walked_mask)) {}

  std::string mask;
  bool started = false;
  bool searching_subdirectories = false;  // the second pass: the mask in the other ones
  bool name_checked = false;              // an exact mask was found to name one entry at most
  bool removing = false;  // the subdirectory being walked is the record's, to be removed after
  dos::FindRecord record;
};

// What follows an entry.
enum class Next {
  GoOn,
  EndLevel,     // the rest of the current level is skipped
  Stop,         // the run stops; the walk goes back up to where it started
  WayBackLost,  // the run stops where it is: ".." no longer leads up the walked tree
};

// The walk of one mask from the current directory down, one level at a time on a stack of its
// own.
class Walk {
 public:
  Walk(dos::FileSystem& fs, std::string_view mask, const WalkRules& rules, WalkHost& host,
       Totals& totals)
      : fs_(fs), rules_(rules), host_(host), totals_(totals), path_(fs.CurrentDirectory()) {
    levels_.emplace_back(std::string(mask));
  }

  WalkEnd Run();

 private:
  bool SearchesSubdirectories(const Level& level) const {
    return !level.searching_subdirectories && rules_.recursive && !rules_.first_level_only &&
           level.mask != "*.*";
  }
  Event EventOf(const dos::FindRecord& entry, bool is_directory) const {
    return Event{.entry = entry, .directory = path_.directory(), .is_directory = is_directory};
  }
  Next Step(Level& level);
  Next RefuseAmbiguousName(Level& level);
  Next EndSearch(Level& level);
  Next HandleFile(const dos::FindRecord& entry);
  std::optional<Next> Ask(Event& event);
  Next HandleDirectory(Level& level);
  Next HandleUnreadable(Level& level);
  Next RemoveEmptiedDirectory(const dos::FindRecord& entry);
  Next Erase(Event& event, bool recheck);
  Next Report(Event& event, Outcome outcome, int reason = 0);
  Next Count(Event& event, Outcome outcome, std::int64_t& count, std::uint64_t bytes);
  Next ClearAttributes(Event& event);
  Next Descend(Level& level, std::string mask);
  Next CannotEnter(const std::string& path, int reason);
  Next EndLevel();
  WalkEnd ClimbBack();

  dos::FileSystem& fs_;
  const WalkRules& rules_;
  WalkHost& host_;
  Totals& totals_;
  WalkPath path_;
  std::vector<Level> levels_;
};

WalkEnd Walk::Run() {
  while (!levels_.empty()) {
    switch (Step(levels_.back())) {
      case Next::GoOn:
        break;
      case Next::EndLevel:
        if (const Next next = EndLevel(); next != Next::GoOn) {
          return next == Next::Stop ? ClimbBack() : WalkEnd::Stopped;
        }
        break;
      case Next::Stop:
        return ClimbBack();
      case Next::WayBackLost:
        return WalkEnd::Stopped;
    }
  }
  // A stop asked during the last entry (a long zero fill) is not forgotten.
  return host_.StopRequested() ? WalkEnd::Stopped : WalkEnd::Finished;
}

// A stopped run goes back up every level it entered, removing nothing on the way, so that the
// drive keeps the directory the walk started in.
WalkEnd Walk::ClimbBack() {
  for (std::size_t level = 1; level < levels_.size(); ++level) {
    if (dos::Failed(fs_.ChangeDirectory(".."))) break;
  }
  return WalkEnd::Stopped;
}

// Takes the next entry of the level and handles it.
Next Walk::Step(Level& level) {
  const dos::Error found = level.started ? fs_.FindNext(level.record)
                           : level.searching_subdirectories
                               ? fs_.FindFirst("*.*", dos::attr::kDirectory, level.record,
                                               dos::SearchFor::Subdirectories)
                               : fs_.FindFirst(level.mask, dos::attr::kAllEntries, level.record,
                                               dos::SearchFor::Entries);
  level.started = true;
  if (found == dos::Error::NoMoreFiles || found == dos::Error::FileNotFound) {
    return EndSearch(level);
  }
  if (found == dos::Error::ReadFault) return HandleUnreadable(level);
  if (dos::Failed(found)) {
    // A directory that was entered but cannot be read is not an empty one.
    totals_.warning = true;
    return CannotEnter(path_.directory(), dos::LastFailure());
  }
  // An exact name is looked at more closely only where it names something: most directories
  // of a recursive walk hold none, and cost no second reading. The search lets go of the entry
  // it pinned, so that the look sees every entry bearing the name, and then starts again.
  if (!level.searching_subdirectories && !level.name_checked && !HasWildcard(level.mask)) {
    level.name_checked = true;
    level.record = dos::FindRecord();
    level.started = false;
    return RefuseAmbiguousName(level);
  }
  if (host_.StopRequested()) return Next::Stop;

  const dos::FindRecord& entry = level.record;
  const bool directory = (entry.attrib & dos::attr::kDirectory) != 0;
  if (IsDotEntry(entry.name)) return Next::GoOn;
  if (level.searching_subdirectories) {
    return directory ? Descend(level, level.mask) : Next::GoOn;
  }
  ++totals_.matches;
  return directory ? HandleDirectory(level) : HandleFile(entry);
}

// An exact name two entries of the directory bear could mean either: the level takes no entry
// by it, and its subdirectories are still searched.
Next Walk::RefuseAmbiguousName(Level& level) {
  const std::vector<std::string> host_names = fs_.AmbiguousHostNames(level.mask);
  if (host_names.empty()) return Next::GoOn;
  totals_.warning = true;
  if (!host_.Ambiguous(PathLine(path_.directory(), level.mask), host_names)) return Next::Stop;
  return EndSearch(level);
}

// The level's search has come to its end: the second pass follows, or the way back up.
Next Walk::EndSearch(Level& level) {
  if (!SearchesSubdirectories(level)) return Next::EndLevel;
  level.searching_subdirectories = true;
  level.started = false;
  return Next::GoOn;
}

Next Walk::Report(Event& event, Outcome outcome, int reason) {
  event.outcome = outcome;
  event.reason = reason;
  return host_.Report(event) ? Next::GoOn : Next::Stop;
}

// Reports an entry listed or deleted and counts it: a deleted one in any case (it is gone), a
// listed one once its line was shown.
Next Walk::Count(Event& event, Outcome outcome, std::int64_t& count, std::uint64_t bytes) {
  const auto add = [&] {
    ++count;
    totals_.bytes += static_cast<std::int64_t>(bytes);
  };
  if (outcome == Outcome::Deleted) add();
  const Next next = Report(event, outcome);
  if (outcome == Outcome::Listed && next == Next::GoOn) add();
  return next;
}

// Clears the special attributes before an erase or a removal, which then decides: they are
// not restored if it fails.
Next Walk::ClearAttributes(Event& event) {
  if (!dos::Failed(ClearSpecialAttributes(fs_, event.entry))) return Next::GoOn;
  const Next next = Report(event, Outcome::AttributesKept, dos::LastFailure());
  event.reason = 0;
  return next;
}

Next Walk::HandleFile(const dos::FindRecord& entry) {
  Event event = EventOf(entry, false);
  event.zero_fill = rules_.zero_fill;
  const bool selected =
      WithinDateBounds(rules_.older, rules_.newer, entry.stamp) && rules_.files.Takes(entry.attrib);
  if (!selected) return Next::GoOn;
  const bool asked = rules_.ask_files && !rules_.list_only;
  if (asked) {
    if (const std::optional<Next> declined = Ask(event)) return *declined;
  }
  if (!host_.Starting(event)) return Next::Stop;
  if (rules_.list_only) return Count(event, Outcome::Listed, totals_.files, entry.size);
  // After a question, a pause or a change made to the file, its name must still lead to the
  // file the search found; otherwise nothing came between the search's look and the erase.
  const bool recheck = asked || rules_.pauses_before_erase || event.zero_fill ||
                       (entry.attrib & dos::attr::kSpecial) != 0;
  return Erase(event, recheck);
}

// Asks the user about the entry: nothing when it is taken (a file's answer may add the zero
// fill), else what follows.
std::optional<Next> Walk::Ask(Event& event) {
  switch (host_.Ask(event)) {
    case Answer::TakeWithZeroFill:
      if (!event.is_directory) event.zero_fill = true;
      return std::nullopt;
    case Answer::Take:
      return std::nullopt;
    case Answer::Skip:
      return Next::GoOn;
    case Answer::EndLevel:
      return Next::EndLevel;
    case Answer::Stop:
      break;
  }
  return Next::Stop;
}

Next Walk::Erase(Event& event, bool recheck) {
  if (ClearAttributes(event) == Next::Stop) return Next::Stop;
  const EraseOutcome erased = EraseFoundFile(fs_, event.entry, recheck, event.zero_fill);
  if (!erased.Succeeded()) {
    totals_.warning = true;
    return Report(event, Outcome::NotDeleted, erased.reason);
  }
  return Count(event, Outcome::Deleted, totals_.files, event.entry.size);
}

Next Walk::HandleDirectory(Level& level) {
  Event event = EventOf(level.record, true);
  if (!rules_.recursive) return Report(event, Outcome::NotTaken);
  if (!rules_.directories.Takes(level.record.attrib)) return Next::GoOn;
  if (rules_.ask_directories && !rules_.list_only) {
    if (const std::optional<Next> declined = Ask(event)) return *declined;
  }
  level.removing = !rules_.keep_directories;
  // Inside a directory that matched, every entry is a candidate.
  return Descend(level, "*.*");
}

// An entry the search found but could not look at (its status read failed): nothing is known
// of it, so nothing is done to it, and the run says so. In the search for subdirectories it
// may be one, which cannot be entered.
Next Walk::HandleUnreadable(Level& level) {
  const int reason = dos::LastFailure();
  if (level.searching_subdirectories) {
    return CannotEnter(PathLine(path_.directory(), level.record), reason);
  }
  if (host_.StopRequested()) return Next::Stop;
  ++totals_.matches;
  totals_.warning = true;
  Event event = EventOf(level.record, false);
  return Report(event, Outcome::Unreadable, reason);
}

Next Walk::RemoveEmptiedDirectory(const dos::FindRecord& entry) {
  Event event = EventOf(entry, true);
  if (!host_.Starting(event)) return Next::Stop;
  const std::uint64_t bytes = rules_.directory_bytes.value_or(entry.size);
  if (rules_.list_only) return Count(event, Outcome::Listed, totals_.directories, bytes);
  if (ClearAttributes(event) == Next::Stop) return Next::Stop;
  if (dos::Failed(fs_.RemoveDirectory(entry.name))) {
    totals_.warning = true;
    return Report(event, Outcome::NotDeleted, dos::LastFailure());
  }
  return Count(event, Outcome::Deleted, totals_.directories, bytes);
}

Next Walk::CannotEnter(const std::string& path, int reason) {
  totals_.failure = true;
  return host_.CannotEnter(path, reason) ? Next::EndLevel : Next::Stop;
}

// Enters the level's entry, a subdirectory, to walk it with the mask. When it cannot be
// entered, the rest of the level is skipped.
Next Walk::Descend(Level& level, std::string mask) {
  if (dos::Failed(fs_.EnterSubdirectory(level.record.name))) {
    level.removing = false;
    return CannotEnter(PathLine(path_.directory(), level.record), dos::LastFailure());
  }
  path_.Down(level.record.name);
  levels_.emplace_back(std::move(mask));  // `level` is not used after this
  return Next::GoOn;
}

// The level is done: back up to the one it was entered from, which then removes the emptied
// directory if that is what it entered. The way back is checked by the file layer: it fails
// when ".." no longer leads there (the tree was moved meanwhile), and the walk must not go on
// deleting wherever it is.
Next Walk::EndLevel() {
  for (;;) {
    levels_.pop_back();
    if (levels_.empty()) return Next::GoOn;
    path_.Up();
    Level& parent = levels_.back();
    const bool removing = std::exchange(parent.removing, false);
    if (!dos::Failed(fs_.ChangeDirectory(".."))) {
      return removing ? RemoveEmptiedDirectory(parent.record) : Next::GoOn;
    }
    totals_.failure = true;
    if (!host_.CannotEnter(path_.directory(), dos::LastFailure()) ||
        rules_.stop_when_way_back_fails) {
      return Next::WayBackLost;
    }
  }
}

}  // namespace

WalkEnd WalkDirectory(dos::FileSystem& fs, std::string_view mask, const WalkRules& rules,
                      WalkHost& host, Totals& totals) {
  return Walk(fs, mask, rules, host, totals).Run();
}

}  // namespace deletion
