#include "kraxwin/engine/directory_scan.h"

#include <string>

#include "platform/deletion/date_bounds.h"
#include "platform/deletion/path_line.h"
#include "platform/deletion/special_attributes.h"
#include "platform/deletion/zero_fill.h"
#include "platform/dos/attributes.h"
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

void WarnCannotChange(Engine& engine, const std::string& path) {
  engine.host.Warn(path + " - Cannot change to this directory");
}

// Runs `handle` on every entry the search finds, polling for the stop after each. A directory
// that cannot be read is reported as one that cannot be entered.
template <typename Handle>
ScanStatus ForEachEntry(Level& level, std::string_view mask, std::uint8_t attributes,
                        dos::SearchFor wanted, Handle handle) {
  Engine& engine = level.engine;
  dos::FindRecord record;
  dos::Error found = engine.fs.FindFirst(mask, attributes, record, wanted);
  for (; !dos::Failed(found); found = engine.fs.FindNext(record)) {
    if (const ScanStatus status = handle(record); status != ScanStatus::Done) return status;
    if (StopClicked(engine)) return ScanStatus::Stopped;
  }
  if (found == dos::Error::NoMoreFiles || found == dos::Error::FileNotFound) {
    return ScanStatus::Done;
  }
  WarnCannotChange(engine, level.directory);
  return ScanStatus::LevelEnded;
}

// Enters the subdirectory, scans it with the mask and comes back up. A way back that does not
// lead to this level (the tree was moved meanwhile) stops the run: the walk must not go on
// deleting wherever it now is.
ScanStatus ScanSubdirectory(Level& level, const dos::FindRecord& entry, std::string_view mask) {
  Engine& engine = level.engine;
  if (dos::Failed(engine.fs.EnterSubdirectory(entry.name))) {
    WarnCannotChange(engine, level.Path(entry));
    return ScanStatus::LevelEnded;
  }
  BALAYER(engine, mask, level.older, level.newer);
  if (dos::Failed(engine.fs.ChangeDirectory("..")) ||
      engine.fs.CurrentDirectory() != level.directory) {
    WarnCannotChange(engine, level.directory);
    engine.state.cancelled = true;
  }
  return engine.state.cancelled ? ScanStatus::Stopped : ScanStatus::Done;
}

// `asked`: the user was asked about the file.
ScanStatus EraseFile(Level& level, const dos::FindRecord& entry, const std::string& line,
                     bool asked) {
  Engine& engine = level.engine;
  // Attributes cleared are not restored if the erase fails.
  if (dos::Failed(deletion::ClearSpecialAttributes(engine.fs, entry))) {
    engine.host.ShowMessage(message::kSetFileAttributes, MessageStyle::Error);
  }
  const bool zero_fill = engine.host.IsChecked(OptionBox::FillWithZeroes);
  // The erase goes ahead even when the zero fill failed; the file is then reported not
  // deleted.
  const bool zeroed =
      !zero_fill || deletion::ZeroFile(engine.fs, entry.name) == deletion::ZeroFillResult::Zeroed;
  // After a question or a change made to the file, its name must still lead to the file the
  // search found; otherwise nothing came between the search's look and the erase.
  const bool recheck = asked || zero_fill || (entry.attrib & kSpecialBits) != 0;
  const bool erased = !dos::Failed(engine.fs.DeleteFound(entry, recheck));
  if (!zeroed || !erased) return AddLine(engine, line, " - NOT Deleted");
  return ReportHandled(engine, line + (zero_fill ? " - Erased" : " - Deleted"), " ",
                       engine.state.file_count, entry.size);
}

ScanStatus HandleFile(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  EngineHost& host = engine.host;
  bool selected = deletion::WithinDateBounds(level.older, level.newer, entry.stamp);
  if (!host.IsChecked(OptionBox::HiddenSystemFiles) &&
      (entry.attrib & kHiddenSystem) == kHiddenSystem) {
    selected = false;
  }
  if (!host.IsChecked(OptionBox::ReadOnlyFiles) && (entry.attrib & dos::attr::kReadOnly)) {
    selected = false;
  }
  const bool asked = selected && !engine.state.list_only && host.IsChecked(OptionBox::ConfirmFiles);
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
  if (dos::Failed(engine.fs.RemoveDirectory(entry.name))) {
    return AddLine(engine, line, " - Dir. NOT Deleted");
  }
  return ReportHandled(engine, line, " - Dir. Deleted", counter, kDirectoryBytes);
}

ScanStatus HandleDirectory(Level& level, const dos::FindRecord& entry) {
  Engine& engine = level.engine;
  const RunState& state = engine.state;
  EngineHost& host = engine.host;
  if (!state.recursively) {
    return AddLine(engine, level.Path(entry), state.list_only ? " - Dir." : " - Dir. NOT Deleted.");
  }
  // The system bit plays no part for directories.
  if ((!host.IsChecked(OptionBox::HiddenSystemFiles) && (entry.attrib & dos::attr::kHidden)) ||
      (!host.IsChecked(OptionBox::ReadOnlyFiles) && (entry.attrib & dos::attr::kReadOnly))) {
    return ScanStatus::Done;
  }
  if (state.confirm_directories && !state.list_only) {
    const Answer answer = AskAbout(engine, level.Path(entry) + " - Delete directory ?");
    if (answer == Answer::Cancel) return ScanStatus::LevelEnded;
    if (answer == Answer::No) return ScanStatus::Done;
  }
  // Inside a directory that matched, every entry is a candidate.
  if (const ScanStatus status = ScanSubdirectory(level, entry, "*.*"); status != ScanStatus::Done) {
    return status;
  }
  if (state.keep_directories) return ScanStatus::Done;
  return RemoveEmptiedDirectory(level, entry);
}

}  // namespace

ScanStatus BALAYER(Engine& engine, std::string_view mask, std::int32_t older, std::int32_t newer) {
  Level level{engine, engine.fs.CurrentDirectory(), older, newer};
  const ScanStatus main_pass =
      ForEachEntry(level, mask, dos::attr::kAllEntries, dos::SearchFor::Entries,
                   [&](const dos::FindRecord& entry) {
                     if ((entry.attrib & dos::attr::kDirectory) == 0)
                       return HandleFile(level, entry);
                     if (IsDotEntry(entry.name)) return ScanStatus::Done;
                     return HandleDirectory(level, entry);
                   });
  const RunState& state = engine.state;
  if (main_pass != ScanStatus::Done || !state.recursively || state.first_level_only ||
      mask == "*.*") {
    return main_pass;
  }
  // The same mask in every subdirectory that is neither hidden nor system, at every depth.
  return ForEachEntry(level, "*.*", dos::attr::kDirectory, dos::SearchFor::Subdirectories,
                      [&](const dos::FindRecord& entry) {
                        if ((entry.attrib & dos::attr::kDirectory) == 0 || IsDotEntry(entry.name)) {
                          return ScanStatus::Done;
                        }
                        return ScanSubdirectory(level, entry, mask);
                      });
}

}  // namespace kraxwin
