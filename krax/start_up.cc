/*
 * Starts krax: shows the banner and keeps the arguments both as passed and as split. When there
 * are parameters, it then saves the start directory, reads the defaults line, and goes through
 * help or the editor, the parameter check and the parameter passes in that order; each of these
 * can end the run.
 */
#include "krax/start_up.h"

#include <cstdlib>
#include <tuple>

#include "krax/command_line.h"
#include "krax/console_output.h"
#include "krax/defaults_file.h"
#include "krax/directories.h"
#include "krax/option_letters.h"
#include "krax/text.h"
#include "platform/dos/short_name.h"

namespace krax {

namespace {
constexpr std::size_t kDefaultsLineChars = 128;
// With up to 9 letters the whole text fits, since "[/" and "]" take 3 of the 12.
constexpr std::size_t kTitleOptionsChars = 12;
constexpr std::string_view kTitleOrder = "CDKLPRSVX1Z";
}  // namespace

void ApplyDefaults(Options& options, std::string_view line) {
  for (const char letter : line) {
    // A letter given twice flips back: "DD" leaves D as it started.
    if (bool* flag = OptionFlag(options, letter)) *flag = !*flag;
    if (letter == 'E') options.english = !options.english;
    if (letter == 'Y') options.default_answer = 'Y';
  }
}

std::string TitleOptionsOf(const Options& options) {
  Options copy = options;  // OptionFlag hands out flags to change; this one only reads them
  std::string letters;
  for (const char letter : kTitleOrder) {
    if (*OptionFlag(copy, letter)) letters += letter;
  }
  if (letters.empty()) return {};
  return ("[/" + letters + "]").substr(0, kTitleOptionsChars);
}

bool FrenchLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    // The first set, non-empty variable decides alone: LC_ALL="en_US" with LANG="fr_FR" gives
    // false.
    if (value != nullptr && value[0] != '\0') return std::string_view(value).starts_with("fr");
  }
  return false;
}

void ReadDefaults(Krax& krax) {
  dos::TextReader defaults;
  if (dos::Failed(OpenDefaults(krax, defaults))) {
    krax.options.english =
        !FrenchLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return;
  }
  std::string line;
  defaults.ReadLine(line, kDefaultsLineChars);
  std::ignore = defaults.Close();  // only read: nothing to lose
  // Upper-cased first, so "y" in the file acts as 'Y'.
  ApplyDefaults(krax.options, dos::UpperAscii(line));
  krax.title_options = TitleOptionsOf(krax.options);
}

int RunKrax(Krax& krax, const std::vector<std::string>& arguments) {
  SayLine(krax, kBanner);
  SayLine(krax, "");
  krax.arguments.as_passed = arguments;
  krax.arguments.parameters = SplitCommandTail(arguments);
  // No parameters: exit 0 before the directory is saved or the defaults are read.
  if (krax.arguments.parameters.empty()) {
    SayLine(krax, "Type  KRAX /H for english help");
    SayLine(krax, "Tapez KRAX /A pour de l'aide en français");
    return kExitDone;
  }
  krax.start_directory = krax.fs.SaveCurrentDirectory();
  ReadDefaults(krax);
  if (ServeHelpOrEditor(krax)) return kExitDone;
  if (!CheckParameters(krax)) return kExitRefused;
  // Runs after help and the check: a 'Y' default answer becomes 'O' unless English.
  if (!krax.options.english && krax.options.default_answer == 'Y')
    krax.options.default_answer = 'O';
  const RunEnd end = DoParameters(krax);
  // A stopped run skips the summary and stays where it stopped.
  if (end == RunEnd::Finished) {
    ShowSummary(krax);
    RestoreStartDirectory(krax);
  }
  const bool clean = !krax.totals.warning && !krax.totals.failure;
  // Exit 0 needs a finished run with neither totals flag set; anything else gives 1.
  return end == RunEnd::Finished && clean ? kExitDone : kExitWarning;
}

}  // namespace krax
