#include "krax/start_up.h"

#include "krax/command_line.h"
#include "krax/console_output.h"
#include "krax/directories.h"
#include "krax/option_letters.h"
#include "krax/text.h"

namespace krax {

namespace {
constexpr std::size_t kDefaultsLineChars = 128;
constexpr std::size_t kTitleOptionsChars = 12;
constexpr std::string_view kTitleOrder = "CDKLPRSVX1Z";
}  // namespace

void ApplyDefaults(RunState& state, std::string_view line) {
  for (const char letter : line) {
    if (bool* flag = OptionFlag(state, letter)) *flag = !*flag;
    if (letter == 'E') state.English = !state.English;
    if (letter == 'Y') state.DefaultAnswer = 'Y';
  }
}

std::string TitleOptionsOf(const RunState& state) {
  RunState copy = state;  // OptionFlag hands out flags to change; this one only reads them
  std::string letters;
  for (const char letter : kTitleOrder) {
    if (*OptionFlag(copy, letter)) letters += letter;
  }
  if (letters.empty()) return {};
  return ("[/" + letters + "]").substr(0, kTitleOptionsChars);
}

void ReadDefaults(Krax& krax) {
  dos::TextReader defaults;
  if (dos::Failed(krax.program.OpenText("KRAX.CFG", defaults))) return;
  std::string line;
  defaults.ReadLine(line, kDefaultsLineChars);
  defaults.Close();
  ApplyDefaults(krax.state, UpperCase(line));
  krax.state.TitleOptions = TitleOptionsOf(krax.state);
}

int RunKrax(Krax& krax, const std::vector<std::string>& arguments) {
  RunState& state = krax.state;
  SayLine(krax, kBanner);
  SayLine(krax, "");
  state.Arguments = arguments;
  state.Parameters = SplitCommandTail(arguments);
  if (state.Parameters.empty()) {
    SayLine(krax, "Type  KRAX /H for english help");
    SayLine(krax, "Tapez KRAX /A pour de l'aide en français");
    return kExitDone;
  }
  state.StartDirectory = krax.fs.CurrentDirectory();
  ReadDefaults(krax);
  if (ServeHelpOrEditor(krax)) return kExitDone;
  if (!CheckParameters(krax)) return kExitRefused;
  if (!state.English && state.DefaultAnswer == 'Y') state.DefaultAnswer = 'O';
  const RunEnd end = DoParameters(krax);
  if (end == RunEnd::Finished) {
    ShowSummary(krax);
    RestoreStartDirectory(krax);
  }
  const bool clean = !state.WarningFlag && !state.FailureFlag;
  return end == RunEnd::Finished && clean ? kExitDone : kExitWarning;
}

}  // namespace krax
