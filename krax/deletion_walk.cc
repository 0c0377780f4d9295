#include "krax/deletion_walk.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "krax/console_output.h"
#include "krax/keys.h"
#include "krax/questions.h"
#include "krax/text.h"
#include "platform/deletion/date_bounds.h"
#include "platform/deletion/erase.h"
#include "platform/deletion/failure_text.h"
#include "platform/deletion/path_line.h"
#include "platform/deletion/special_attributes.h"
#include "platform/dos/attributes.h"
#include "platform/dos/failure_reason.h"
#include "platform/dos/find_record.h"

namespace krax {

namespace {

constexpr std::uint8_t kSpecialBits = dos::attr::ReadOnly | dos::attr::Hidden | dos::attr::System;
constexpr int kLabelChars = 14;  // every result label has this length

// The current directory as DOS reports it, kept up to date as the walk goes down and up, so
// that a deep tree never costs a rebuilding of the path from its root.
class WalkPath {
 public:
  explicit WalkPath(std::string directory) : path_(std::move(directory)) {}

  const std::string& directory() const { return path_; }
  // The path line of an entry of the current directory.
  std::string Of(std::string_view name) const { return deletion::PathLine(path_, name); }
  void Down(std::string_view name) {
    ends_.push_back(path_.size());
    if (path_.empty() || path_.back() != '\\') path_ += '\\';
    path_.append(name);
  }
  void Up() {
    path_.resize(ends_.back());
    ends_.pop_back();
  }

 private:
  std::string path_;
  std::vector<std::size_t> ends_;
};

bool IsDotEntry(const std::string& name) {
  return name == "." || name == "..";
}

void GoToColumnOne(Krax& krax) {
  krax.screen.GotoXY(1, krax.screen.WhereY());
}

bool WithinDateLimits(const RunState& state, std::int32_t stamp) {
  return deletion::WithinDateBounds(state.OlderLimit, state.NewerLimit, stamp);
}

bool TakesAttributes(const RunState& state, std::uint8_t attributes) {
  return state.SpecialFiles || (attributes & kSpecialBits) == 0;
}

// `reason`: the errno value of the failure, 0 when unknown.
void ReportNotDeleted(Krax& krax, int reason) {
  if (krax.state.Verbose) {
    SayLine(krax, Concat({Pick(krax.state, " - NOT deleted", " - NON détruit"),
                          deletion::ReasonSuffix(reason, krax.state.English)}));
  }
  krax.state.WarningFlag = true;
}

void CountDeleted(Krax& krax, std::int64_t& count, std::uint64_t size) {
  ++count;
  krax.state.ByteTotal += static_cast<std::int64_t>(size);
}

// One directory of the walk: its search, and what it waits for while a subdirectory is walked.
struct Level {
  explicit Level(std::string walked_mask) : mask(std::move(walked_mask)) {}

  std::string mask;
  bool started = false;
  bool searching_subdirectories = false;  // the second phase: the mask in the other ones
  bool removing = false;  // the subdirectory being walked is the record's, to be removed after
  dos::FindRecord record;
};

// The walk of one mask from the current directory down, one level at a time on a stack of its
// own. Each handler returns false when the user stopped the run.
class Walk {
 public:
  Walk(Krax& krax, std::string_view mask) : krax_(krax), path_(krax.fs.CurrentDirectory()) {
    levels_.emplace_back(std::string(mask));
  }

  RunEnd Run();

 private:
  enum class Line { Stopped, Listed, Started };
  enum class Choice { Stop, Skip, Enter };

  bool SearchesSubdirectories(const Level& level) const {
    const RunState& state = krax_.state;
    return !level.searching_subdirectories && state.Recursive && !state.FirstLevelOnly &&
           level.mask != "*.*";
  }
  bool Step(Level& level);
  bool HandleFile(const dos::FindRecord& entry);
  bool HandleUnreadable(Level& level);
  Choice HandleDirectory(const dos::FindRecord& entry);
  bool RemoveEmptiedDirectory(const dos::FindRecord& entry);
  Line StartResultLine(std::string_view name, std::string_view size);
  bool Descend(const std::string& name, std::string mask);
  bool EndLevel();
  // `reason`: the errno value of the failure, 0 when unknown.
  bool ReportCannotChange(const std::string& path, int reason);

  Krax& krax_;
  WalkPath path_;
  std::vector<Level> levels_;
};

RunEnd Walk::Run() {
  while (!levels_.empty()) {
    if (!Step(levels_.back())) return RunEnd::Stopped;
  }
  // A stop asked during the last entry (a long zero fill) is not forgotten.
  return EscWaiting(krax_.keyboard) ? RunEnd::Stopped : RunEnd::Finished;
}

// Takes the next entry of the level and handles it; at the end of its search goes on with the
// second phase or back up.
bool Walk::Step(Level& level) {
  const char* mask = level.searching_subdirectories ? "*.*" : level.mask.c_str();
  const std::uint8_t attributes =
      level.searching_subdirectories ? dos::attr::Directory : dos::attr::AllEntries;
  const dos::SearchFor kind =
      level.searching_subdirectories ? dos::SearchFor::Subdirectories : dos::SearchFor::Entries;
  const dos::Error found = level.started ? krax_.fs.FindNext(level.record)
                                         : krax_.fs.FindFirst(mask, attributes, level.record, kind);
  level.started = true;
  if (found == dos::Error::NoMoreFiles && SearchesSubdirectories(level)) {
    level.searching_subdirectories = true;
    level.started = false;
    return true;
  }
  if (found == dos::Error::ReadFault) return HandleUnreadable(level);
  if (dos::Failed(found)) {
    // A directory that was entered but cannot be read is not an empty one.
    if (found != dos::Error::NoMoreFiles) {
      krax_.state.WarningFlag = true;
      if (!ReportCannotChange(path_.directory(), dos::LastFailure())) return false;
    }
    return EndLevel();
  }

  const dos::FindRecord& entry = level.record;
  const bool directory = (entry.attrib & dos::attr::Directory) != 0;
  if (level.searching_subdirectories) {
    return !directory || IsDotEntry(entry.name) || Descend(entry.name, level.mask);
  }
  if (EscWaiting(krax_.keyboard)) return false;
  if (IsDotEntry(entry.name)) return true;
  ++krax_.state.MatchCount;
  if (!directory) return HandleFile(entry);
  switch (HandleDirectory(entry)) {
    case Choice::Stop:
      return false;
    case Choice::Skip:
      return true;
    case Choice::Enter:
      level.removing = true;
      return Descend(entry.name, "*.*");
  }
  return true;
}

// Counts the result line toward the pause and writes it: whole when the entry is only listed,
// or without its ending under Verbose, for the result label to follow.
Walk::Line Walk::StartResultLine(std::string_view name, std::string_view size) {
  if (!PageTick(krax_)) return Line::Stopped;
  if (krax_.state.ListOnly) {
    SayLine(krax_, path_.Of(name).append(size));
    return Line::Listed;
  }
  if (krax_.state.Verbose) Say(krax_, path_.Of(name).append(size));
  return Line::Started;
}

bool Walk::HandleFile(const dos::FindRecord& entry) {
  RunState& state = krax_.state;
  bool selected = WithinDateLimits(state, entry.stamp) && TakesAttributes(state, entry.attrib);
  bool zero_fill = state.ZeroFill;
  GoToColumnOne(krax_);
  const bool asked = selected && state.ConfirmEach && !state.ListOnly;
  if (asked) {
    const std::optional<char> answer = Ask(
        krax_,
        path_.Of(entry.name).append(Pick(state, " - Delete (Y/Z/N) ? ", " - Effacer (O/Z/N) ? ")),
        Question::File);
    if (!answer) return false;
    selected = *answer != 'N';
    zero_fill = zero_fill || *answer == 'Z';
  }
  if (!selected) return true;

  const Line line = StartResultLine(entry.name, " - " + std::to_string(entry.size));
  if (line == Line::Stopped) return false;
  if (line == Line::Listed) {
    CountDeleted(krax_, state.FileCount, entry.size);
    return true;
  }
  // The erase decides; the result of clearing the attributes is not looked at.
  deletion::ClearSpecialAttributes(krax_.fs, entry);
  if (zero_fill && state.Verbose) {
    Say(krax_, Pick(state, " - Zeroing    ", " - Mise à zéro"));
    MoveCursorBack(krax_, kLabelChars);
  }
  // After a question, a pause or a change made to the file, its name must still lead to the
  // file the search found; otherwise nothing came between the search's look and the erase.
  const bool recheck = asked || state.Paginate || zero_fill || (entry.attrib & kSpecialBits) != 0;
  if (const deletion::EraseOutcome outcome =
          deletion::EraseFoundFile(krax_.fs, entry, recheck, zero_fill);
      !outcome.Succeeded()) {
    ReportNotDeleted(krax_, outcome.reason);
    return true;
  }
  CountDeleted(krax_, state.FileCount, entry.size);
  if (state.Verbose) {
    SayLine(krax_, zero_fill ? Pick(state, " - Erased     ", " - Effacé     ")
                             : Pick(state, " - Deleted    ", " - Détruit    "));
  }
  return true;
}

bool Walk::RemoveEmptiedDirectory(const dos::FindRecord& entry) {
  RunState& state = krax_.state;
  EndLineIfNeeded(krax_);
  GoToColumnOne(krax_);
  const Line line = StartResultLine(entry.name, "");
  if (line == Line::Stopped) return false;
  if (line == Line::Listed) {
    CountDeleted(krax_, state.DirectoryCount, entry.size);
    return true;
  }
  deletion::ClearSpecialAttributes(krax_.fs, entry);
  if (dos::Failed(krax_.fs.RemoveDirectory(entry.name))) {
    ReportNotDeleted(krax_, dos::LastFailure());
    return true;
  }
  CountDeleted(krax_, state.DirectoryCount, entry.size);
  if (state.Verbose) SayLine(krax_, Pick(state, " - Deleted    ", " - Détruit    "));
  return true;
}

Walk::Choice Walk::HandleDirectory(const dos::FindRecord& entry) {
  RunState& state = krax_.state;
  if (!state.Recursive) {
    EndLineIfNeeded(krax_);
    GoToColumnOne(krax_);
    SayLine(krax_, path_.Of(entry.name)
                       .append(Pick(state, " - Directory : NOT deleted.",
                                    " - Répertoire : NON détruit.")));
    return Choice::Skip;
  }
  bool selected = TakesAttributes(state, entry.attrib);
  if (selected && (state.ConfirmEach || state.ConfirmDirectories) && !state.ListOnly) {
    EndLineIfNeeded(krax_);
    GoToColumnOne(krax_);
    const std::optional<char> answer = Ask(
        krax_,
        path_.Of(entry.name)
            .append(Pick(state, " - Delete directory (Y/N) ? ", " - Effacer répertoire (O/N) ? ")),
        Question::Directory);
    if (!answer) return Choice::Stop;
    selected = *answer != 'N';
  }
  return selected ? Choice::Enter : Choice::Skip;
}

// An entry the search found but could not look at (its status read failed): nothing is known
// of it, so nothing is done to it, and the run says so. In the search for subdirectories it
// may be one, which cannot be entered.
bool Walk::HandleUnreadable(Level& level) {
  const std::string& name = level.record.name;
  if (level.searching_subdirectories) {
    level.removing = false;
    return ReportCannotChange(path_.Of(name), dos::LastFailure()) && EndLevel();
  }
  if (EscWaiting(krax_.keyboard)) return false;
  ++krax_.state.MatchCount;
  RunState& state = krax_.state;
  state.WarningFlag = true;
  if (!state.Verbose && !state.ListOnly) return true;
  EndLineIfNeeded(krax_);
  GoToColumnOne(krax_);
  if (!PageTick(krax_)) return false;
  SayLine(krax_, Concat({path_.Of(name), Pick(state, " - NOT deleted", " - NON détruit"),
                         deletion::ReasonSuffix(dos::LastFailure(), state.English)}));
  return true;
}

bool Walk::ReportCannotChange(const std::string& path, int reason) {
  krax_.state.FailureFlag = true;
  if (!PageTick(krax_)) return false;
  SayLine(
      krax_,
      Concat({path,
              Pick(krax_.state, " - Cannot change to this directory", " - Répertoire inaccessible"),
              deletion::ReasonSuffix(reason, krax_.state.English)}));
  return true;
}

// Enters a subdirectory of the current level to walk it with the mask. When it cannot be
// entered, the rest of the current level is skipped.
bool Walk::Descend(const std::string& name, std::string mask) {
  if (dos::Failed(krax_.fs.EnterSubdirectory(name))) {
    levels_.back().removing = false;
    return ReportCannotChange(path_.Of(name), dos::LastFailure()) && EndLevel();
  }
  path_.Down(name);
  levels_.emplace_back(std::move(mask));
  return true;
}

// The level is done: back up to the one it was entered from, which then removes the emptied
// directory if that is what it entered. The way back is checked by the file layer: it fails
// when ".." no longer leads there (the tree was moved meanwhile), and the walk must not go on
// deleting wherever it is: that level ends too.
bool Walk::EndLevel() {
  for (;;) {
    levels_.pop_back();
    if (levels_.empty()) return true;
    path_.Up();
    Level& parent = levels_.back();
    const bool removing = std::exchange(parent.removing, false);
    if (!dos::Failed(krax_.fs.ChangeDirectory(".."))) {
      return !removing || krax_.state.KeepDirectories || RemoveEmptiedDirectory(parent.record);
    }
    if (!ReportCannotChange(path_.directory(), dos::LastFailure())) return false;
  }
}

}  // namespace

RunEnd ScanDirectory(Krax& krax, std::string_view mask) {
  return Walk(krax, mask).Run();
}

}  // namespace krax
