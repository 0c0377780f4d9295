#include "krax/specifications.h"

#include <string>
#include <tuple>

#include "krax/console_output.h"
#include "krax/deletion_walk.h"
#include "krax/directories.h"
#include "krax/file_spec.h"
#include "krax/keys.h"
#include "krax/text.h"
#include "platform/dos/drive_directory.h"
#include "platform/dos/file_spec.h"
#include "platform/dos/short_name.h"

namespace krax {

namespace {

bool AppliesAcrossDrives(const Options& options, std::string_view specification) {
  return options.across_drives && !specification.empty() && specification[0] == '\\' &&
         !(specification.size() > 1 && specification[1] == ':');
}

// Drives that cannot be entered do not count as present and are passed over silently.
// An exact name that several host entries bear, as the specification's name or a directory on
// its path, could mean either: the specification is refused before it touches anything, with
// the host names it stands for. True when refused.
bool RefusedAsAmbiguous(Krax& krax, const dos::FileSpec& spec) {
  const std::string path = spec.DriveAndDirectory() + spec.Mask();
  const std::vector<std::string> hosts = krax.fs.AmbiguousHostNames(path);
  if (hosts.empty()) return false;
  ReportAmbiguousName(krax, path, hosts);
  return true;
}

RunEnd WalkOnEveryDrive(Krax& krax, std::string_view specification, char first_drive) {
  for (char letter = first_drive; letter <= 'Z'; ++letter) {
    const dos::FileSpec spec =
        dos::SplitSpecification(std::string{letter, ':'}.append(specification));
    if (RefusedAsAmbiguous(krax, spec)) continue;
    const std::string directory = WithoutTrailingBackslash(spec.DriveAndDirectory());
    if (dos::Failed(dos::ChangeDriveAndDirectory(krax.fs, directory))) continue;
    if (ScanDirectory(krax, spec.Mask()) == RunEnd::Stopped) return RunEnd::Stopped;
  }
  return RunEnd::Finished;
}

RunEnd WalkOnce(Krax& krax, std::string_view specification) {
  const dos::FileSpec spec = dos::SplitSpecification(specification);
  if (RefusedAsAmbiguous(krax, spec)) return RunEnd::Finished;
  if (const std::string path = spec.DriveAndDirectory(); !path.empty()) {
    const std::string directory = WithoutTrailingBackslash(path);
    if (dos::Failed(dos::ChangeDriveAndDirectory(krax.fs, directory))) {
      krax.totals.failure = true;
      if (krax.options.verbose) {
        SayLine(krax, Concat({Pick(krax.options, "Directory ", "Répertoire "), directory,
                              Pick(krax.options, " not found.", " non trouvé.")}));
      }
      return RunEnd::Finished;
    }
  }
  return ScanDirectory(krax, spec.Mask());
}

// A specification that matches nothing (on no drive, across drives) is a failure, as a
// missing name is to rm, though its run ends as any other.
RunEnd WalkSpecification(Krax& krax, std::string_view specification, char first_drive) {
  const std::int64_t matched_before = krax.totals.matches;
  const RunEnd end = AppliesAcrossDrives(krax.options, specification)
                         ? WalkOnEveryDrive(krax, specification, first_drive)
                         : WalkOnce(krax, specification);
  if (krax.totals.matches == matched_before) krax.totals.failure = true;
  return end;
}

void ReportStartDirectoryGone(Krax& krax) {
  EndLineIfNeeded(krax);
  SayLine(krax, Pick(krax.options, "Current directory deleted. KRAX stopped.",
                     "Répertoire courant détruit. Arrêt KRAX."));
}

// An entry that names nothing that can be done: the line is passed over, and the run ends
// with the warning, since something listed was not handled.
void ReportSkippedEntry(Krax& krax, std::string_view list, std::size_t line, std::string_view why) {
  EndLineIfNeeded(krax);
  SayLine(krax, Concat({Pick(krax.options, "List file ", "Fichier liste "), list,
                        Pick(krax.options, ", line ", ", ligne "), std::to_string(line),
                        Pick(krax.options, " skipped: ", " ignorée : "), why}));
  krax.totals.warning = true;
}

// The reason a line's entry is not walked, with the 8.3 name to write instead of a long one
// when there is one; empty when the entry is walked.
std::string SkipReason(Krax& krax, std::string_view line, const std::string& entry) {
  if (!entry.empty() && dos::WouldBeCut(entry)) {
    std::string why(Pick(krax.options, "not a DOS 8.3 name, it would be cut",
                         "pas un nom DOS 8.3, il serait coupé"));
    if (const std::string answer = ShortNameToType(krax, entry); !answer.empty())
      why += Concat({Pick(krax.options, "; ", " ; "), answer});
    return why;
  }
  if (entry.empty() && line.size() > kListLineChars) {
    return std::string(
        Pick(krax.options, "longer than 4096 characters", "plus de 4096 caractères"));
  }
  return {};
}

}  // namespace

RunEnd ResolveSpecification(Krax& krax, std::string_view specification) {
  if (WalkSpecification(krax, specification, 'A') == RunEnd::Stopped) return RunEnd::Stopped;
  if (RestoreStartDirectory(krax)) return RunEnd::Finished;
  if (krax.options.verbose) ReportStartDirectoryGone(krax);
  ShowSummary(krax);
  return RunEnd::StartDirectoryGone;
}

std::string ShortNameToType(Krax& krax, std::string_view specification) {
  std::string host;
  const std::string short_name = krax.fs.ShortNameOfHostName(specification, &host);
  if (short_name.empty()) return {};
  return Concat({dos::ShownHostName(host), Pick(krax.options, " is ", " est "), short_name});
}

std::string ListFileNotFound(const Options& options, std::string_view name) {
  return Concat(
      {Pick(options, "File ", "Fichier "), name, Pick(options, " not found.", " non trouvé.")});
}

std::string ListEntry(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlankOrControl(line[end]))
    ++end;
  // A cut entry would name another path than the one written: take nothing rather.
  if (end > kListLineChars) return {};
  return WithDosSeparators(dos::UpperAscii(line.substr(0, end)));
}

RunEnd WorkThroughListFile(Krax& krax, std::string_view name) {
  dos::TextReader list;
  if (dos::Failed(krax.fs.OpenText(name, list))) {
    // Checked before the run: an earlier specification deleted it.
    SayLine(krax, ListFileNotFound(krax.options, name));
    krax.totals.warning = true;
    return RunEnd::Finished;
  }
  std::string line;
  for (std::size_t number = 1; list.ReadLine(line, kListLineChars + 1); ++number) {
    if (EscWaiting(krax.keyboard)) return RunEnd::Stopped;
    const std::string entry = ListEntry(line);
    if (const std::string why = SkipReason(krax, line, entry); !why.empty()) {
      ReportSkippedEntry(krax, name, number, why);
      continue;
    }
    if (entry.empty()) continue;
    if (WalkSpecification(krax, entry, 'C') == RunEnd::Stopped) return RunEnd::Stopped;
    if (!RestoreStartDirectory(krax)) {
      ReportStartDirectoryGone(krax);
      return RunEnd::StartDirectoryGone;
    }
  }
  std::ignore = list.Close();  // only read: nothing to lose
  return RunEnd::Finished;
}

}  // namespace krax
