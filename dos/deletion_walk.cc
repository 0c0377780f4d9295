#include "dos/deletion_walk.h"

#include <string>

#include "dos/console_output.h"
#include "dos/keys.h"
#include "dos/questions.h"
#include "dos/text.h"
#include "platform/deletion/date_bounds.h"
#include "platform/deletion/path_line.h"
#include "platform/deletion/special_attributes.h"
#include "platform/deletion/zero_fill.h"
#include "platform/dos/attributes.h"
#include "platform/dos/find_record.h"

namespace krax {

namespace {

constexpr std::uint8_t kSpecialBits = dos::attr::ReadOnly | dos::attr::Hidden | dos::attr::System;
constexpr int kLabelChars = 14;  // every result label has this length

std::string EntryPath(Krax& krax, std::string_view name) {
  return deletion::PathLine(krax.fs.CurrentDirectory(), name);
}

bool IsDotEntry(const std::string& name) {
  return name == "." || name == "..";
}

void GoToColumnOne(Krax& krax) {
  krax.screen.GotoXY(1, krax.screen.WhereY());
}

void PollForEsc(Krax& krax) {
  if (krax.keyboard.KeyWaiting() && ReadWholeKey(krax.keyboard) == console::kEsc) StopRun(krax);
}

bool WithinDateLimits(const RunState& state, std::int32_t stamp) {
  return deletion::WithinDateBounds(state.OlderLimit, state.NewerLimit, stamp);
}

bool TakesAttributes(const RunState& state, std::uint8_t attributes) {
  return state.SpecialFiles || (attributes & kSpecialBits) == 0;
}

void ReportNotDeleted(Krax& krax) {
  if (krax.state.Verbose) SayLine(krax, Pick(krax.state, " - NOT deleted", " - NON détruit"));
  krax.state.WarningFlag = true;
}

void ReportCannotChange(Krax& krax, const std::string& path) {
  PageTick(krax);
  SayLine(krax, Concat({path, Pick(krax.state, " - Cannot change to this directory",
                                   " - Répertoire inaccessible")}));
}

// Back up from a subdirectory the walk entered from `parent`. If the way back does not lead
// there (the tree was moved meanwhile), the walk must not go on deleting wherever it is.
bool ReturnTo(Krax& krax, const std::string& parent) {
  if (!dos::Failed(krax.fs.ChangeDirectory("..")) && krax.fs.CurrentDirectory() == parent) {
    return true;
  }
  ReportCannotChange(krax, parent);
  return false;
}

// Enters the subdirectory, scans it with the mask and comes back; false when the walk of the
// current directory cannot go on.
bool ScanSubdirectory(Krax& krax, const std::string& name, std::string_view mask) {
  const std::string parent = krax.fs.CurrentDirectory();
  if (dos::Failed(krax.fs.EnterSubdirectory(name))) {
    ReportCannotChange(krax, EntryPath(krax, name));
    return false;
  }
  ScanDirectory(krax, mask);
  return ReturnTo(krax, parent);
}

void CountDeleted(Krax& krax, std::int64_t& count, std::uint64_t size) {
  ++count;
  krax.state.ByteTotal += static_cast<std::int64_t>(size);
}

// Counts the result line toward the pause and writes it: whole when the entry is only listed
// (then true), or without its ending under Verbose, for the result label to follow.
bool StartResultLine(Krax& krax, const std::string& line) {
  PageTick(krax);
  if (krax.state.ListOnly) {
    SayLine(krax, line);
    return true;
  }
  if (krax.state.Verbose) Say(krax, line);
  return false;
}

void HandleFile(Krax& krax, const dos::FindRecord& entry) {
  RunState& state = krax.state;
  bool selected = WithinDateLimits(state, entry.stamp) && TakesAttributes(state, entry.attrib);
  bool zero_fill = state.ZeroFill;
  GoToColumnOne(krax);
  const bool asked = selected && state.ConfirmEach && !state.ListOnly;
  if (asked) {
    const std::string question =
        Concat({EntryPath(krax, entry.name),
                Pick(state, " - Delete (Y/Z/N) ? ", " - Effacer (O/Z/N) ? ")});
    const char answer = Ask(krax, question, Question::File);
    selected = answer != 'N';
    zero_fill = zero_fill || answer == 'Z';
  }
  if (!selected) return;

  const std::string line = EntryPath(krax, entry.name) + " - " + std::to_string(entry.size);
  if (StartResultLine(krax, line)) return CountDeleted(krax, state.FileCount, entry.size);
  // The erase decides; the result of clearing the attributes is not looked at.
  deletion::ClearSpecialAttributes(krax.fs, entry);
  deletion::ZeroFillResult zero_result = deletion::ZeroFillResult::Zeroed;
  if (zero_fill) {
    if (state.Verbose) {
      Say(krax, Pick(state, " - Zeroing    ", " - Mise à zéro"));
      MoveCursorBack(krax, kLabelChars);
    }
    zero_result = deletion::ZeroFile(krax.fs, entry.name);
  }
  // After a question, a pause or a change made to the file, its name must still lead to the
  // file the search found; otherwise nothing came between the search's look and the erase.
  const bool recheck = asked || state.Paginate || zero_fill || (entry.attrib & kSpecialBits) != 0;
  const bool erased = !dos::Failed(krax.fs.DeleteFound(entry, recheck));
  if (!erased || zero_result != deletion::ZeroFillResult::Zeroed) return ReportNotDeleted(krax);
  CountDeleted(krax, state.FileCount, entry.size);
  if (state.Verbose) {
    SayLine(krax, zero_fill ? Pick(state, " - Erased     ", " - Effacé     ")
                            : Pick(state, " - Deleted    ", " - Détruit    "));
  }
}

void RemoveEmptiedDirectory(Krax& krax, const dos::FindRecord& entry) {
  RunState& state = krax.state;
  EndLineIfNeeded(krax);
  GoToColumnOne(krax);
  if (StartResultLine(krax, EntryPath(krax, entry.name))) {
    return CountDeleted(krax, state.DirectoryCount, entry.size);
  }
  deletion::ClearSpecialAttributes(krax.fs, entry);
  if (dos::Failed(krax.fs.RemoveDirectory(entry.name))) return ReportNotDeleted(krax);
  CountDeleted(krax, state.DirectoryCount, entry.size);
  if (state.Verbose) SayLine(krax, Pick(state, " - Deleted    ", " - Détruit    "));
}

// False when the directory could not be entered or left: the rest of this level is skipped.
bool HandleDirectory(Krax& krax, const dos::FindRecord& entry) {
  RunState& state = krax.state;
  if (!state.Recursive) {
    EndLineIfNeeded(krax);
    GoToColumnOne(krax);
    SayLine(krax, Concat({EntryPath(krax, entry.name), Pick(state, " - Directory : NOT deleted.",
                                                            " - Répertoire : NON détruit.")}));
    return true;
  }
  bool selected = TakesAttributes(state, entry.attrib);
  if (selected && (state.ConfirmEach || state.ConfirmDirectories) && !state.ListOnly) {
    EndLineIfNeeded(krax);
    GoToColumnOne(krax);
    const std::string question =
        Concat({EntryPath(krax, entry.name),
                Pick(state, " - Delete directory (Y/N) ? ", " - Effacer répertoire (O/N) ? ")});
    const char answer = Ask(krax, question, Question::Directory);
    selected = answer != 'N';
  }
  if (!selected) return true;
  if (!ScanSubdirectory(krax, entry.name, "*.*")) return false;
  if (!state.KeepDirectories) RemoveEmptiedDirectory(krax, entry);
  return true;
}

// The search of the other subdirectories for the same mask.
void SearchSubdirectories(Krax& krax, std::string_view mask) {
  dos::FindRecord entry;
  for (dos::Error found =
           krax.fs.FindFirst("*.*", dos::attr::Directory, entry, dos::SearchFor::Subdirectories);
       !dos::Failed(found); found = krax.fs.FindNext(entry)) {
    if ((entry.attrib & dos::attr::Directory) == 0 || IsDotEntry(entry.name)) continue;
    if (!ScanSubdirectory(krax, entry.name, mask)) return;
  }
}

}  // namespace

void ScanDirectory(Krax& krax, std::string_view mask) {
  dos::FindRecord entry;
  for (dos::Error found = krax.fs.FindFirst(mask, dos::attr::AllEntries, entry);
       !dos::Failed(found); found = krax.fs.FindNext(entry)) {
    PollForEsc(krax);
    if ((entry.attrib & dos::attr::Directory) == 0) {
      HandleFile(krax, entry);
    } else if (!IsDotEntry(entry.name) && !HandleDirectory(krax, entry)) {
      return;
    }
  }
  const RunState& state = krax.state;
  if (state.Recursive && !state.FirstLevelOnly && mask != "*.*") SearchSubdirectories(krax, mask);
}

}  // namespace krax
