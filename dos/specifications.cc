/*
 * Carries each file specification, given directly or read line by line from a list file, through
 * the deletion walk. A specification is walked once from its own directory or, when it starts with
 * a backslash under AcrossDrives, on each drive from a first letter up to Z. After each walk the
 * run goes back to the start directory. If that directory is gone, the run ends with a report.
 */
#include "dos/specifications.h"

#include <string>

#include "dos/console_output.h"
#include "dos/deletion_walk.h"
#include "dos/directories.h"
#include "dos/file_spec.h"
#include "dos/text.h"
#include "platform/deletion/drive_directory.h"

namespace krax {

namespace {

// "\TMP\*.BAK" qualifies, while "C:\TMP\*.BAK" does not because it starts with a drive letter.
bool AppliesAcrossDrives(const RunState& state, std::string_view specification) {
  return state.AcrossDrives && !specification.empty() && specification[0] == '\\' &&
         !(specification.size() > 1 && specification[1] == ':');
}

// Drives that cannot be entered do not count as present and are passed over silently.
void WalkOnEveryDrive(Krax& krax, std::string_view specification, char first_drive) {
  // The first letter is 'A' for a specification resolved directly and 'C' for one from a list
  // file.
  for (char letter = first_drive; letter <= 'Z'; ++letter) {
    // With letter 'D', "\TMP\*.BAK" becomes "D:\TMP\*.BAK".
    const FileSpec spec = SplitSpecification(std::string{letter, ':'}.append(specification));
    const std::string directory = WithoutTrailingBackslash(spec.directory);
    if (dos::Failed(deletion::ChangeDriveAndDirectory(krax.fs, directory))) continue;
    ScanDirectory(krax, spec.Mask());
  }
}

void WalkOnce(Krax& krax, std::string_view specification) {
  const FileSpec spec = SplitSpecification(specification);
  if (!spec.directory.empty()) {
    const std::string directory = WithoutTrailingBackslash(spec.directory);
    if (dos::Failed(deletion::ChangeDriveAndDirectory(krax.fs, directory))) {
      if (krax.state.Verbose) {
        SayLine(krax, Concat({Pick(krax.state, "Directory ", "Répertoire "), directory,
                              Pick(krax.state, " not found.", " non trouvé.")}));
      }
      // Nothing is walked, so the mask is never applied in whatever directory happens to be
      // current.
      return;
    }
  }
  ScanDirectory(krax, spec.Mask());
}

void WalkSpecification(Krax& krax, std::string_view specification, char first_drive) {
  if (AppliesAcrossDrives(krax.state, specification)) {
    WalkOnEveryDrive(krax, specification, first_drive);
  } else {
    WalkOnce(krax, specification);
  }
}

void ReportStartDirectoryGone(Krax& krax) {
  EndLineIfNeeded(krax);
  SayLine(krax, Pick(krax.state, "Current directory deleted. KRAX stopped.",
                     "Répertoire courant détruit. Arrêt KRAX."));
}

}  // namespace

bool ResolveSpecification(Krax& krax, std::string_view specification) {
  WalkSpecification(krax, specification, 'A');
  // Losing the start directory ends the run here, and the summary is shown before false goes back.
  if (RestoreStartDirectory(krax)) return true;
  if (krax.state.Verbose) ReportStartDirectoryGone(krax);
  ShowSummary(krax);
  return false;
}

std::string ListEntry(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlankOrControl(line[end]))
    ++end;
  // A cut entry would name another path than the one written: take nothing rather.
  if (end > kListLineChars) return {};
  return UpperCase(line.substr(0, end));
}

bool WorkThroughListFile(Krax& krax, std::string_view name) {
  dos::TextReader list;
  // A list file that cannot be opened is passed over, and the run goes on.
  if (dos::Failed(krax.fs.OpenText(name, list))) return true;
  std::string line;
  while (list.ReadLine(line, kListLineChars + 1)) {
    const std::string entry = ListEntry(line);
    if (entry.empty()) continue;
    // List entries start at drive C when they apply across drives.
    WalkSpecification(krax, entry, 'C');
    // Unlike ResolveSpecification, this end shows its report without regard to Verbose and shows
    // no summary.
    if (!RestoreStartDirectory(krax)) {
      ReportStartDirectoryGone(krax);
      return false;
    }
  }
  list.Close();
  return true;
}

}  // namespace krax
