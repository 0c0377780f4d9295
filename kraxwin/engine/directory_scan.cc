#include "kraxwin/engine/directory_scan.h"

#include <string>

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
constexpr std::uint8_t kHiddenSystem = dos::attr::Hidden | dos::attr::System;
constexpr std::uint8_t kSpecialBits = dos::attr::ReadOnly | kHiddenSystem;

// One level of the walk: the directory it scans, as the path lines show it, and the bounds.
struct Level {
  Engine& engine;
  std::string directory;
  std::int32_t older;
  std::int32_t newer;

  std::string Path(std::string_view name) const { return deletion::PathLine(directory, name); }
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

// Runs `handle` on every entry the search finds, polling for the stop after each; it is told
// whether the entry's status could be read. A directory that cannot be read is reported as one
// that cannot be entered.
template <typename Handle>
ScanStatus ForEachEntry(Level& level, std::string_view mask, std::uint8_t attributes,
                        dos::SearchFor wanted, Handle handle) {
  Engine& engine = level.engine;
  dos::FindRecord record;
  dos::Error found = engine.fs.FindFirst(mask, attributes, record, wanted);
  for (; !dos::Failed(found) || found == dos::Error::ReadFault;
       found = engine.fs.FindNext(record)) {
    const bool readable = found != dos::Error::ReadFault;
    if (const ScanStatus status = handle(record, readable); status != ScanStatus::Done) {
      return status;
    }
    if (StopClicked(engine)) return ScanStatus::Stopped;
  }
  if (found == dos::Error::NoMoreFiles || found == dos::Error::FileNotFound) {
    return ScanStatus::Done;
  }
  WarnCannotChange(engine, level.directory, dos::LastFailure());
  return ScanStatus::LevelEnded;
}

// Enters the subdirectory, scans it with the mask and comes back up. The way back is checked by
// the file layer: it fails when ".." no longer leads to this level (the tree was moved
// meanwhile), which stops the run: the walk must not go on deleting wherever it now is.
ScanStatus ScanSubdirectory(Level& level, const std::string& name, std::string_view mask) {
  Engine& engine = level.engine;
  if (dos::Failed(engine.fs.EnterSubdirectory(name))) {
    WarnCannotChange(engine, level.Path(name), dos::LastFailure());
    return ScanStatus::LevelEnded;
  }
  BALAYER(engine, mask, level.older, level.newer);
  if (dos::Failed(engine.fs.ChangeDirectory(".."))) {
    WarnCannotChange(engine, level.directory, dos::LastFailure());
    engine.state.cancelled = true;
  }
  return engine.state.cancelled ? ScanStatus::Stopped : ScanStatus::Done;
}

// SETFATTR. Attributes cleared are not restored if the erase or removal fails.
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
  // RAZFICHIER comes after the erase, on the data whose name is gone; a file whose fill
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
  if (!boxes.read_only_files && (entry.attrib & dos::attr::ReadOnly)) {
    selected = false;
  }
  const bool asked = selected && !engine.state.list_only && boxes.confirm_files;
  if (asked) {
    const Answer answer = AskAbout(engine, level.Path(entry.name) + " - Delete ?");
    if (answer == Answer::Cancel) return ScanStatus::LevelEnded;
    selected = answer == Answer::Yes;
  }
  if (!selected) return ScanStatus::Done;
  const std::string line = level.Path(entry.name) + " - " + std::to_string(entry.size);
  if (engine.state.list_only)
    return ReportHandled(engine, line, " ", engine.state.file_count, entry.size);
  return EraseFile(level, entry, line, asked);
}

// Removes (or lists) a directory the walk has emptied, its line after those of its contents.
ScanStatus RemoveEmptiedDirectory(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  const std::string line = level.Path(entry.name);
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

ScanStatus HandleDirectory(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  const RunState& state = engine.state;
  if (!state.recursively) {
    return AddLine(engine, level.Path(entry.name),
                   state.list_only ? " - Dir." : " - Dir. NOT Deleted.");
  }
  // The system bit plays no part for directories.
  const RunState::FileBoxes& boxes = state.file_boxes;
  if ((!boxes.hidden_system_files && (entry.attrib & dos::attr::Hidden)) ||
      (!boxes.read_only_files && (entry.attrib & dos::attr::ReadOnly))) {
    return ScanStatus::Done;
  }
  if (state.confirm_directories && !state.list_only) {
    const Answer answer = AskAbout(engine, level.Path(entry.name) + " - Delete directory ?");
    if (answer == Answer::Cancel) return ScanStatus::LevelEnded;
    if (answer == Answer::No) return ScanStatus::Done;
  }
  // Inside a directory that matched, every entry is a candidate.
  if (const ScanStatus status = ScanSubdirectory(level, entry.name, "*.*");
      status != ScanStatus::Done) {
    return status;
  }
  if (state.keep_directories) return ScanStatus::Done;
  return RemoveEmptiedDirectory(level, entry);
}

}  // namespace

ScanStatus BALAYER(Engine& engine, std::string_view mask, std::int32_t older, std::int32_t newer) {
  Level level{engine, engine.fs.CurrentDirectory(), older, newer};
  const ScanStatus main_pass = ForEachEntry(
      level, mask, dos::attr::AllEntries, dos::SearchFor::Entries,
      [&](const dos::FindRecord& entry, bool readable) {
        // Nothing is known of it, so nothing is done to it.
        if (!readable) {
          return AddLine(engine, level.Path(entry.name),
                         " - NOT Deleted" + deletion::ReasonSuffix(dos::LastFailure(), true));
        }
        if ((entry.attrib & dos::attr::Directory) == 0) return HandleFile(level, entry);
        if (IsDotEntry(entry.name)) return ScanStatus::Done;
        return HandleDirectory(level, entry);
      });
  const RunState& state = engine.state;
  if (main_pass != ScanStatus::Done || !state.recursively || state.first_level_only ||
      mask == "*.*") {
    return main_pass;
  }
  // The same mask in every subdirectory that is neither hidden nor system, at every depth.
  return ForEachEntry(level, "*.*", dos::attr::Directory, dos::SearchFor::Subdirectories,
                      [&](const dos::FindRecord& entry, bool readable) {
                        if (!readable) {
                          WarnCannotChange(engine, level.Path(entry.name), dos::LastFailure());
                          return ScanStatus::LevelEnded;
                        }
                        if ((entry.attrib & dos::attr::Directory) == 0 || IsDotEntry(entry.name)) {
                          return ScanStatus::Done;
                        }
                        return ScanSubdirectory(level, entry.name, mask);
                      });
}

}  // namespace kraxwin
