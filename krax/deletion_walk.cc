#include "krax/deletion_walk.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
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

constexpr std::uint8_t kSpecialBits =
    dos::attr::kReadOnly | dos::attr::kHidden | dos::attr::kSystem;
constexpr int kLabelChars = 14;  // every result label has this length

// The current directory as DOS reports it, kept up to date as the walk goes down and up, so
// that a deep tree never costs a rebuilding of the path from its root.
class WalkPath {
 public:
  explicit WalkPath(std::string directory) : path_(std::move(directory)) {}

  const std::string& directory() const { return path_; }
  // The path line of an entry of the current directory.
  std::string Of(const dos::FindRecord& entry) const { return deletion::PathLine(path_, entry); }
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

bool WithinDateLimits(const DateLimits& limits, std::int32_t stamp) {
  return deletion::WithinDateBounds(limits.older, limits.newer, stamp);
}

bool TakesAttributes(const Options& options, std::uint8_t attributes) {
  return options.special_files || (attributes & kSpecialBits) == 0;
}

// `reason`: the errno value of the failure, 0 when unknown.
void ReportNotDeleted(Krax& krax, int reason) {
  if (krax.options.verbose) {
    SayLine(krax, Concat({Pick(krax.options, " - NOT deleted", " - NON détruit"),
                          deletion::ReasonSuffix(reason, krax.options.english)}));
  }
  krax.totals.warning = true;
}

void CountDeleted(Krax& krax, std::int64_t& count, std::uint64_t size) {
  ++count;
  krax.totals.bytes += static_cast<std::int64_t>(size);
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
    const Options& options = krax_.options;
    return !level.searching_subdirectories && options.recursive && !options.first_level_only &&
           level.mask != "*.*";
  }
  bool Step(Level& level);
  bool HandleFile(const dos::FindRecord& entry);
  bool HandleUnreadable(Level& level);
  Choice HandleDirectory(const dos::FindRecord& entry);
  bool RemoveEmptiedDirectory(const dos::FindRecord& entry);
  Line StartResultLine(const dos::FindRecord& entry, std::string_view size);
  bool Descend(const dos::FindRecord& entry, std::string mask);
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
      level.searching_subdirectories ? dos::attr::kDirectory : dos::attr::kAllEntries;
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
      krax_.totals.warning = true;
      if (!ReportCannotChange(path_.directory(), dos::LastFailure())) return false;
    }
    return EndLevel();
  }

  const dos::FindRecord& entry = level.record;
  const bool directory = (entry.attrib & dos::attr::kDirectory) != 0;
  if (level.searching_subdirectories) {
    return !directory || IsDotEntry(entry.name) || Descend(entry, level.mask);
  }
  if (EscWaiting(krax_.keyboard)) return false;
  if (IsDotEntry(entry.name)) return true;
  ++krax_.totals.matches;
  if (!directory) return HandleFile(entry);
  switch (HandleDirectory(entry)) {
    case Choice::Stop:
      return false;
    case Choice::Skip:
      return true;
    case Choice::Enter:
      level.removing = true;
      return Descend(entry, "*.*");
  }
  return true;
}

// Counts the result line toward the pause and writes it: whole when the entry is only listed,
// or without its ending under Verbose, for the result label to follow.
Walk::Line Walk::StartResultLine(const dos::FindRecord& entry, std::string_view size) {
  if (!PageTick(krax_)) return Line::Stopped;
  if (krax_.options.list_only) {
    SayLine(krax_, path_.Of(entry).append(size));
    return Line::Listed;
  }
  if (krax_.options.verbose) Say(krax_, path_.Of(entry).append(size));
  return Line::Started;
}

bool Walk::HandleFile(const dos::FindRecord& entry) {
  const Options& options = krax_.options;
  bool selected =
      WithinDateLimits(krax_.limits, entry.stamp) && TakesAttributes(options, entry.attrib);
  bool zero_fill = options.zero_fill;
  GoToColumnOne(krax_);
  const bool asked = selected && options.confirm_each && !options.list_only;
  if (asked) {
    const std::optional<char> answer =
        Ask(krax_,
            path_.Of(entry).append(Pick(options, " - Delete (Y/Z/N) ? ", " - Effacer (O/Z/N) ? ")),
            Question::File);
    if (!answer) return false;
    selected = *answer != 'N';
    zero_fill = zero_fill || *answer == 'Z';
  }
  if (!selected) return true;

  const Line line = StartResultLine(entry, " - " + std::to_string(entry.size));
  if (line == Line::Stopped) return false;
  if (line == Line::Listed) {
    CountDeleted(krax_, krax_.totals.files, entry.size);
    return true;
  }
  // The erase decides; the result of clearing the attributes is not looked at.
  std::ignore = deletion::ClearSpecialAttributes(krax_.fs, entry);
  if (zero_fill && options.verbose) {
    Say(krax_, Pick(options, " - Zeroing    ", " - Mise à zéro"));
    MoveCursorBack(krax_, kLabelChars);
  }
  // After a question, a pause or a change made to the file, its name must still lead to the
  // file the search found; otherwise nothing came between the search's look and the erase.
  const bool recheck = asked || options.paginate || zero_fill || (entry.attrib & kSpecialBits) != 0;
  if (const deletion::EraseOutcome outcome =
          deletion::EraseFoundFile(krax_.fs, entry, recheck, zero_fill);
      !outcome.Succeeded()) {
    ReportNotDeleted(krax_, outcome.reason);
    return true;
  }
  CountDeleted(krax_, krax_.totals.files, entry.size);
  if (options.verbose) {
    SayLine(krax_, zero_fill ? Pick(options, " - Erased     ", " - Effacé     ")
                             : Pick(options, " - Deleted    ", " - Détruit    "));
  }
  return true;
}

bool Walk::RemoveEmptiedDirectory(const dos::FindRecord& entry) {
  const Options& options = krax_.options;
  EndLineIfNeeded(krax_);
  GoToColumnOne(krax_);
  const Line line = StartResultLine(entry, "");
  if (line == Line::Stopped) return false;
  if (line == Line::Listed) {
    CountDeleted(krax_, krax_.totals.directories, entry.size);
    return true;
  }
  std::ignore = deletion::ClearSpecialAttributes(krax_.fs, entry);  // the removal decides
  if (dos::Failed(krax_.fs.RemoveDirectory(entry.name))) {
    ReportNotDeleted(krax_, dos::LastFailure());
    return true;
  }
  CountDeleted(krax_, krax_.totals.directories, entry.size);
  if (options.verbose) SayLine(krax_, Pick(options, " - Deleted    ", " - Détruit    "));
  return true;
}

Walk::Choice Walk::HandleDirectory(const dos::FindRecord& entry) {
  const Options& options = krax_.options;
  if (!options.recursive) {
    EndLineIfNeeded(krax_);
    GoToColumnOne(krax_);
    SayLine(krax_, path_.Of(entry).append(Pick(options, " - Directory : NOT deleted.",
                                               " - Répertoire : NON détruit.")));
    return Choice::Skip;
  }
  bool selected = TakesAttributes(options, entry.attrib);
  if (selected && (options.confirm_each || options.confirm_directories) && !options.list_only) {
    EndLineIfNeeded(krax_);
    GoToColumnOne(krax_);
    const std::optional<char> answer =
        Ask(krax_,
            path_.Of(entry).append(
                Pick(options, " - Delete directory (Y/N) ? ", " - Effacer répertoire (O/N) ? ")),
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
  const dos::FindRecord& entry = level.record;
  if (level.searching_subdirectories) {
    level.removing = false;
    return ReportCannotChange(path_.Of(entry), dos::LastFailure()) && EndLevel();
  }
  if (EscWaiting(krax_.keyboard)) return false;
  ++krax_.totals.matches;
  krax_.totals.warning = true;
  const Options& options = krax_.options;
  if (!options.verbose && !options.list_only) return true;
  EndLineIfNeeded(krax_);
  GoToColumnOne(krax_);
  if (!PageTick(krax_)) return false;
  SayLine(krax_, Concat({path_.Of(entry), Pick(options, " - NOT deleted", " - NON détruit"),
                         deletion::ReasonSuffix(dos::LastFailure(), options.english)}));
  return true;
}

bool Walk::ReportCannotChange(const std::string& path, int reason) {
  krax_.totals.failure = true;
  if (!PageTick(krax_)) return false;
  SayLine(krax_, Concat({path,
                         Pick(krax_.options, " - Cannot change to this directory",
                              " - Répertoire inaccessible"),
                         deletion::ReasonSuffix(reason, krax_.options.english)}));
  return true;
}

// Enters a subdirectory of the current level to walk it with the mask. When it cannot be
// entered, the rest of the current level is skipped.
bool Walk::Descend(const dos::FindRecord& entry, std::string mask) {
  if (dos::Failed(krax_.fs.EnterSubdirectory(entry.name))) {
    levels_.back().removing = false;
    return ReportCannotChange(path_.Of(entry), dos::LastFailure()) && EndLevel();
  }
  path_.Down(entry.name);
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
      return !removing || krax_.options.keep_directories || RemoveEmptiedDirectory(parent.record);
    }
    if (!ReportCannotChange(path_.directory(), dos::LastFailure())) return false;
  }
}

}  // namespace

RunEnd ScanDirectory(Krax& krax, std::string_view mask) {
  return Walk(krax, mask).Run();
}

}  // namespace krax
