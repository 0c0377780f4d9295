#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krax {

// The program-wide state of one run: options, limits, totals and texts. Set up at start,
// changed by the defaults file and then by the command line, read by every part of the program.
struct RunState {
  // Option flags; each command-line or defaults-file letter flips its flag.
  bool ConfirmEach = false;         // C
  bool ConfirmDirectories = false;  // D
  bool KeepDirectories = false;     // K
  bool ListOnly = false;            // L
  bool Paginate = false;            // P
  bool Recursive = false;           // R
  bool SpecialFiles = false;        // S
  bool Verbose = false;             // V
  bool AcrossDrives = false;        // X
  bool ZeroFill = false;            // Z
  bool FirstLevelOnly = false;      // 1
  bool English = true;              // E, defaults file only

  char DefaultAnswer = 'N';  // shown after every question, taken by Enter

  // Set while an F, N or O option waits for its parameter.
  bool PendingF = false;
  bool PendingN = false;
  bool PendingO = false;

  // Packed DOS date-times; 0 means no limit. Never cleared during a run.
  std::int32_t OlderLimit = 0;
  std::int32_t NewerLimit = 0;

  std::string StartDirectory;           // drive and directory at start, as C:\WORK
  std::string TitleOptions;             // "[/...]" from the defaults file, at most 12 characters
  std::vector<std::string> Arguments;   // the command line as the shell passed it
  std::vector<std::string> Parameters;  // the command line, each parameter upper-cased

  // Totals. Wider than DOS's 16 and 32 bits, so that large runs report true figures.
  std::int64_t FileCount = 0;
  std::int64_t DirectoryCount = 0;
  std::int64_t ByteTotal = 0;
  bool WarningFlag = false;
  // Ends the program with exit code 1 without the warning line: a directory could not be
  // entered, or a specification selected nothing.
  bool FailureFlag = false;
  std::int64_t MatchCount = 0;  // entries the masks matched, whatever the filters then said
  int PageCounter = 0;
};

// How a run, or a part of it, ended: every part returns to the program's entry with it, which
// alone decides how the program ends.
enum class RunEnd {
  Finished,
  Stopped,             // Esc, Ctrl+C or SIGTERM: the run stopped where it was
  StartDirectoryGone,  // the run deleted the directory it started in
};

// The text of the language in force.
inline std::string_view Pick(const RunState& state, std::string_view english,
                             std::string_view french) {
  return state.English ? english : french;
}

}  // namespace krax
