#include "kraxwin/engine/directory_scan.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/deletion/date_bounds.h"
#include "platform/deletion/erase.h"
#include "platform/deletion/failure_text.h"
#include "platform/deletion/path_line.h"
#include "platform/deletion/special_attributes.h"
#include "platform/dos/attributes.h"
#include "platform/dos/failure_reason.h"
#include "platform/dos/find_record.h"

namespace kraxwin {

namespace {

constexpr std::uint64_t kDirectoryBytes = 2048;  // what a directory adds to the byte total
constexpr std::uint8_t kHiddenSystem = dos::attr::kHidden | dos::attr::kSystem;
constexpr std::uint8_t kSpecialBits = dos::attr::kReadOnly | kHiddenSystem;

// One level of the walk: the directory it scans, as the path lines show it, and the bounds.
struct Level {
  Engine& engine;
  std::string directory;
  std::int32_t older;
  std::int32_t newer;

  std::string Path(const dos::FindRecord& entry) const {
    return deletion::PathLine(directory, entry);
  }
};

bool IsDotEntry(const std::string& name) {
  return name == "." || name == "..";
}

// Finishes the line with its suffix and adds it to the result list; false when the list
// refused it, which stops the run.
bool REMPLILBXDELETED(Engine& engine, std::string line, std::string_view suffix) {
  line += suffix;
  switch (engine.host.AppendLine(line)) {
    case LineAdded::Added:
      ++engine.state.line_count;
      return true;
    case LineAdded::OutOfSpace:
      engine.host.ShowMessage(message::kOutOfMemory, MessageStyle::Error);
      break;
    case LineAdded::Refused:
      engine.host.ShowMessage(message::kSendMessage, MessageStyle::Error);
      break;
  }
  engine.state.cancelled = true;
  return false;
}

ScanStatus AddLine(Engine& engine, const std::string& line, std::string_view suffix) {
  return REMPLILBXDELETED(engine, line, suffix) ? ScanStatus::Done : ScanStatus::Stopped;
}

// Adds the line of an item handled and counts it: a deleted item in any case (it is gone), a
// listed one only when its line was added.
ScanStatus ReportHandled(Engine& engine, const std::string& line, std::string_view suffix,
                         std::int64_t& counter, std::uint64_t bytes) {
  RunState& state = engine.state;
  const auto count = [&] {
    ++counter;
    state.total_bytes += static_cast<std::int64_t>(bytes);
  };
  if (!state.list_only) count();
  const bool added = REMPLILBXDELETED(engine, line, suffix);
  if (added && state.list_only) count();
  return added ? ScanStatus::Done : ScanStatus::Stopped;
}

// A question about an item the walk found; whatever the answer, the run found something.
Answer AskAbout(Engine& engine, const std::string& question) {
  engine.state.asked = true;
  return engine.host.Ask(question);
}

// After every entry: the wait cursor again, and the stop poll.
bool StopClicked(Engine& engine) {
  engine.host.ShowCursor(Cursor::Wait);
  if (!engine.host.StopRequested()) return false;
  engine.state.cancelled = true;
  return true;
}

// `reason`: the errno value of the failure, 0 when unknown.
void WarnCannotChange(Engine& engine, const std::string& path, int reason) {
  engine.host.Warn(path + " - Cannot change to this directory" +
                   deletion::ReasonSuffix(reason, true));
}

// Clears the special attributes before an erase or a removal; they are not restored if that
// fails.
void ClearAttributes(Engine& engine, const dos::FindRecord& entry) {
  if (dos::Failed(deletion::ClearSpecialAttributes(engine.fs, entry))) {
    engine.host.ShowMessage(message::kSetFileAttributes, MessageStyle::Error);
  }
}

// `asked`: the user was asked about the file.
ScanStatus EraseFile(Level& level, const dos::FindRecord& entry, const std::string& line,
                     bool asked) {
  Engine& engine = level.engine;
  ClearAttributes(engine, entry);
  const bool zero_fill = engine.state.file_boxes.fill_with_zeroes;
  // After a question or a change made to the file, its name must still lead to the file the
  // search found; otherwise nothing came between the search's look and the erase.
  const bool recheck = asked || zero_fill || (entry.attrib & kSpecialBits) != 0;
  // The zero fill comes after the erase, on the data whose name is gone; a file whose fill
  // failed is still reported not deleted.
  if (const deletion::EraseOutcome outcome =
          deletion::EraseFoundFile(engine.fs, entry, recheck, zero_fill);
      !outcome.Succeeded()) {
    return AddLine(engine, line, " - NOT Deleted" + deletion::ReasonSuffix(outcome.reason, true));
  }
  return ReportHandled(engine, line + (zero_fill ? " - Erased" : " - Deleted"), " ",
                       engine.state.file_count, entry.size);
}

ScanStatus HandleFile(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  bool selected = deletion::WithinDateBounds(level.older, level.newer, entry.stamp);
  const RunState::FileBoxes& boxes = engine.state.file_boxes;
  if (!boxes.hidden_system_files && (entry.attrib & kHiddenSystem) == kHiddenSystem) {
    selected = false;
  }
  if (!boxes.read_only_files && (entry.attrib & dos::attr::kReadOnly)) {
    selected = false;
  }
  const bool asked = selected && !engine.state.list_only && boxes.confirm_files;
  if (asked) {
    const Answer answer = AskAbout(engine, level.Path(entry) + " - Delete ?");
    if (answer == Answer::Cancel) return ScanStatus::LevelEnded;
    selected = answer == Answer::Yes;
  }
  if (!selected) return ScanStatus::Done;
  const std::string line = level.Path(entry) + " - " + std::to_string(entry.size);
  if (engine.state.list_only)
    return ReportHandled(engine, line, " ", engine.state.file_count, entry.size);
  return EraseFile(level, entry, line, asked);
}

// Removes (or lists) a directory the walk has emptied, its line after those of its contents.
ScanStatus RemoveEmptiedDirectory(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  const std::string line = level.Path(entry);
  std::int64_t& counter = engine.state.directory_count;
  if (engine.state.list_only)
    return ReportHandled(engine, line, " - Dir.", counter, kDirectoryBytes);
  // A read-only directory taken with its box checked is removed as such a file is erased.
  ClearAttributes(engine, entry);
  if (dos::Failed(engine.fs.RemoveDirectory(entry.name))) {
    return AddLine(engine, line,
                   " - Dir. NOT Deleted" + deletion::ReasonSuffix(dos::LastFailure(), true));
  }
  return ReportHandled(engine, line, " - Dir. Deleted", counter, kDirectoryBytes);
}

// What the walk does after an entry: go on with its status, or first walk the entry, a
// directory, with a mask.
struct Next {
  Next(ScanStatus with = ScanStatus::Done) : status(with) {}  // NOLINT: a status is a Next
  Next(std::string walk_mask, bool remove)
      : descend(true), mask(std::move(walk_mask)), remove_after(remove) {}

  ScanStatus status = ScanStatus::Done;
  bool descend = false;
  std::string mask;
  bool remove_after = false;  // the directory is removed (or listed) once walked
};

Next HandleDirectory(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  const RunState& state = engine.state;
  if (!state.recursively) {
    return {
        AddLine(engine, level.Path(entry), state.list_only ? " - Dir." : " - Dir. NOT Deleted.")};
  }
  // The system bit plays no part for directories.
  const RunState::FileBoxes& boxes = state.file_boxes;
  if ((!boxes.hidden_system_files && (entry.attrib & dos::attr::kHidden)) ||
      (!boxes.read_only_files && (entry.attrib & dos::attr::kReadOnly))) {
    return {};
  }
  if (state.confirm_directories && !state.list_only) {
    const Answer answer = AskAbout(engine, level.Path(entry) + " - Delete directory ?");
    if (answer == Answer::Cancel) return {ScanStatus::LevelEnded};
    if (answer == Answer::No) return {};
  }
  // Inside a directory that matched, every entry is a candidate.
  return Next("*.*", !state.keep_directories);
}

// An entry of the main pass.
Next HandleEntry(Level& level, const dos::FindRecord& entry, bool readable) {
  // Nothing is known of it, so nothing is done to it.
  if (!readable) {
    return {AddLine(level.engine, level.Path(entry),
                    " - NOT Deleted" + deletion::ReasonSuffix(dos::LastFailure(), true))};
  }
  if ((entry.attrib & dos::attr::kDirectory) == 0) return {HandleFile(level, entry)};
  if (IsDotEntry(entry.name)) return {};
  return HandleDirectory(level, entry);
}

// An entry of the subdirectory pass: the same mask in every subdirectory that is neither hidden
// nor system, at every depth.
Next HandleSubdirectory(Level& level, const dos::FindRecord& entry, bool readable,
                        const std::string& mask) {
  if (!readable) {
    WarnCannotChange(level.engine, level.Path(entry), dos::LastFailure());
    return {ScanStatus::LevelEnded};
  }
  if ((entry.attrib & dos::attr::kDirectory) == 0 || IsDotEntry(entry.name)) return {};
  return Next(mask, false);
}

// One directory of the walk: its level, its mask and search, and what waits for the
// subdirectory being walked below it.
struct Frame {
  Frame(Level at, std::string walked_mask) : level(std::move(at)), mask(std::move(walked_mask)) {}

  Level level;
  std::string mask;
  bool subdirectory_pass = false;
  bool started = false;
  bool remove_after = false;
  dos::FindRecord record;
};

// The walk from the current directory down, one level at a time on a stack of its own, so that
// no depth of tree can exhaust the program's stack. Each level returns its status to the one
// above, as a recursive walk would.
class Walk {
 public:
  Walk(Engine& engine, std::string_view mask, std::int32_t older, std::int32_t newer) {
    frames_.push_back(
        Frame{Level{engine, engine.fs.CurrentDirectory(), older, newer}, std::string(mask)});
  }

  ScanStatus Run() {
    for (;;) {
      std::optional<ScanStatus> ended = Step(frames_.back());
      while (ended) {
        frames_.pop_back();
        if (frames_.empty()) return *ended;
        ended = BackUp(frames_.back());
      }
    }
  }

 private:
  static bool SearchesSubdirectories(const Frame& frame) {
    const RunState& state = frame.level.engine.state;
    return state.recursively && !state.first_level_only && frame.mask != "*.*";
  }
  // After every entry: the stop poll.
  static std::optional<ScanStatus> AfterEntry(Engine& engine) {
    if (StopClicked(engine)) return ScanStatus::Stopped;
    return std::nullopt;
  }

  // Takes the frame's next entry and handles it. The frame's status when it has ended,
  // nullopt while it goes on (or a level was pushed below it).
  std::optional<ScanStatus> Step(Frame& frame) {
    Engine& engine = frame.level.engine;
    dos::Error found = dos::Error::None;
    if (frame.started) {
      found = engine.fs.FindNext(frame.record);
    } else if (frame.subdirectory_pass) {
      found = engine.fs.FindFirst("*.*", dos::attr::kDirectory, frame.record,
                                  dos::SearchFor::Subdirectories);
    } else {
      found = engine.fs.FindFirst(frame.mask, dos::attr::kAllEntries, frame.record,
                                  dos::SearchFor::Entries);
    }
    frame.started = true;
    const bool readable = found != dos::Error::ReadFault;
    if (dos::Failed(found) && readable) {
      if (found != dos::Error::NoMoreFiles && found != dos::Error::FileNotFound) {
        // A directory that cannot be read is reported as one that cannot be entered.
        WarnCannotChange(engine, frame.level.directory, dos::LastFailure());
        return ScanStatus::LevelEnded;
      }
      if (frame.subdirectory_pass || !SearchesSubdirectories(frame)) return ScanStatus::Done;
      frame.subdirectory_pass = true;
      frame.started = false;
      return std::nullopt;
    }
    const Next next = frame.subdirectory_pass
                          ? HandleSubdirectory(frame.level, frame.record, readable, frame.mask)
                          : HandleEntry(frame.level, frame.record, readable);
    if (next.status != ScanStatus::Done) return next.status;
    if (next.descend) return Descend(frame, next);
    return AfterEntry(engine);
  }

  // Enters the entry just found, to walk it with the mask. When it cannot be entered, the rest
  // of this level is skipped.
  std::optional<ScanStatus> Descend(Frame& frame, const Next& next) {
    Engine& engine = frame.level.engine;
    if (dos::Failed(engine.fs.EnterSubdirectory(frame.record.name))) {
      WarnCannotChange(engine, frame.level.Path(frame.record), dos::LastFailure());
      return ScanStatus::LevelEnded;
    }
    frame.remove_after = next.remove_after;
    Level below{engine, deletion::PathLine(frame.level.directory, frame.record.name),
                frame.level.older, frame.level.newer};
    frames_.push_back(Frame{std::move(below), next.mask});  // `frame` is not used after this
    return std::nullopt;
  }

  // Back up into `parent` from the level it entered, whatever that level's status: the
  // emptied directory is removed when that is what it entered, then the stop poll. The way
  // back is checked by the file layer: it fails when ".." no longer leads to this level (the
  // tree was moved meanwhile), which stops the run: the walk must not go on deleting wherever
  // it now is. A stopped run still goes back up every level.
  std::optional<ScanStatus> BackUp(Frame& parent) {
    Engine& engine = parent.level.engine;
    if (dos::Failed(engine.fs.ChangeDirectory(".."))) {
      WarnCannotChange(engine, parent.level.directory, dos::LastFailure());
      engine.state.cancelled = true;
    }
    const bool remove = std::exchange(parent.remove_after, false);
    if (engine.state.cancelled) return ScanStatus::Stopped;
    if (remove) {
      if (const ScanStatus removed = RemoveEmptiedDirectory(parent.level, parent.record);
          removed != ScanStatus::Done) {
        return removed;
      }
    }
    return AfterEntry(engine);
  }

  std::vector<Frame> frames_;
};

}  // namespace

ScanStatus BALAYER(Engine& engine, std::string_view mask, std::int32_t older, std::int32_t newer) {
  return Walk(engine, mask, older, newer).Run();
}

}  // namespace kraxwin
