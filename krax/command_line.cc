/*
 * Reads the command line in three passes over the same split parameters. SplitCommandTail cuts the
 * raw arguments into upper-cased parameters. ServeHelpOrEditor opens the help or the options
 * editor when an option asks for it. CheckParameters then refuses a bad line before any file is
 * touched, and DoParameters applies the line in order. Passes B and C each keep their own
 * PendingValue, so after an F, N or O letter the very next parameter is that option's value.
 * Options flip flags in krax.options as they are met, so they act only on the parameters after
 * them.
 */
#include "krax/command_line.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

#include "krax/console_output.h"
#include "krax/date_limits.h"
#include "krax/defaults_editor.h"
#include "krax/file_spec.h"
#include "krax/help_pager.h"
#include "krax/keys.h"
#include "krax/option_letters.h"
#include "krax/specifications.h"
#include "krax/text.h"
#include "platform/deletion/date_bounds.h"
#include "platform/dos/file_spec.h"
#include "platform/dos/short_name.h"

namespace krax {

namespace {

// Every letter an option parameter may hold; pass B refuses any other letter with its message.
constexpr std::string_view kCommandLineLetters = "1?ACDFHIKLNOPRSVXZ";

// A message that refuses the command line: on the screen, and for scripts on standard error
// too when the screen goes to a pipe or a file.
void Refuse(Krax& krax, std::string_view message) {
  SayLine(krax, message);
  // When the flag is set the message also goes to standard error, printed with an explicit length
  // because a string_view need not end in a null.
  if (krax.plain_output) std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
}

// The F, N or O options whose parameter comes next. Each pass keeps its own.
struct PendingValue {
  bool list_file = false;  // F
  bool newer = false;      // N
  bool older = false;      // O

  bool Any() const { return list_file || newer || older; }
  bool Date() const { return newer || older; }
  // The count comes from one parameter only, since letters are read only while nothing is pending:
  // /FN counts 2.
  int Count() const { return int(list_file) + int(newer) + int(older); }
  void Clear() { list_file = newer = older = false; }
  // Any other letter leaves the fields as they are, so /RF still waits for a list file.
  void Set(char letter) {
    if (letter == 'F') list_file = true;
    if (letter == 'N') newer = true;
    if (letter == 'O') older = true;
  }
};

// Pass B on the letters of one option parameter.
bool CheckOptionLetters(Krax& krax, PendingValue& pending, std::string_view letters) {
  const Options& options = krax.options;
  for (const char letter : letters) {
    if (kCommandLineLetters.find(letter) == std::string_view::npos) {
      Refuse(krax, Concat({Pick(options, "Unknown option '", "Option inconnue '"),
                           std::string_view(&letter, 1), "'"}));
      return false;
    }
    pending.Set(letter);
  }
  // Example: /FN sets list_file and newer, the count is 2, and the line is refused.
  if (pending.Count() >= 2) {
    Refuse(krax, Pick(options, "F, N and O options are not combinable.",
                      "Les options F, N et O ne sont pas combinables."));
    return false;
  }
  return true;
}

// Pass B on the parameter an F, N or O option waits for.
bool CheckOptionValue(Krax& krax, const PendingValue& pending, const std::string& parameter) {
  const Options& options = krax.options;
  // An option right after F, N or O is refused rather than taken as a file name or a date: in "/F
  // /V", /V is refused here.
  if (IsOptionParameter(parameter)) {
    Refuse(krax,
           Pick(options, "F, N and O options must be followed by the corresponding parameter.",
                "Les options F, N et O doivent être suivies du paramètre correspondant."));
    return false;
  }
  // The date is read as SetDateLimit reads it in pass C, so pass C can count on it being readable.
  if (pending.Date() && !ReadDate(parameter, options.english)) {
    Refuse(krax, Concat({Pick(options, "Incorrect date specification with N or O option : ",
                              "Spécification de date incorrecte avec l'option N ou O : "),
                         parameter}));
    return false;
  }
  dos::TextReader list;
  // The list file is opened only to learn whether it opens; nothing is read from it here.
  if (pending.list_file && dos::Failed(krax.fs.OpenText(parameter, list))) {
    Refuse(krax, ListFileNotFound(options, parameter));
    return false;
  }
  if (list.IsOpen()) std::ignore = list.Close();  // only read: nothing to lose
  return true;
}

// An argument that the split at blanks would make into several parameters: a quoted path
// holding a blank would become two specifications. A DOS name never holds a blank.
bool CheckNoInnerBlank(Krax& krax, std::string_view argument) {
  const auto blank = [](char c) { return IsBlankOrControl(c); };
  // first and last bound the argument without its leading and trailing blanks, and only a blank
  // between them is refused. Example: " A.TXT " passes and "MY FILE" fails. An all-blank or empty
  // argument gives first >= last and passes, because the split drops it anyway.
  const auto first = std::find_if_not(argument.begin(), argument.end(), blank);
  const auto last = std::find_if_not(argument.rbegin(), argument.rend(), blank).base();
  if (first >= last || std::find_if(first, last, blank) == last) return true;
  Refuse(krax,
         Concat({Pick(krax.options, "Blank inside a parameter : '", "Blanc dans un paramètre : '"),
                 argument, "'"}));
  Refuse(krax,
         Pick(krax.options, "A DOS name holds no blank: type the short name that KRAX /L shows.",
              "Un nom DOS n'a pas de blanc : tapez le nom court que montre KRAX /L."));
  return false;
}

// A specification whose last part the split would cut names another file than the one typed.
bool CheckNotCut(Krax& krax, const std::string& specification) {
  if (!dos::WouldBeCut(specification)) return true;
  Refuse(krax, Concat({Pick(krax.options, "Not a DOS 8.3 name : ", "Pas un nom DOS 8.3 : "),
                       specification}));
  Refuse(krax, Pick(krax.options, "It would be cut: type the short name that KRAX /L shows.",
                    "Il serait coupé : tapez le nom court que montre KRAX /L."));
  // ShortNameToType may give one more line for the user; an empty answer adds nothing.
  if (const std::string answer = ShortNameToType(krax, specification); !answer.empty())
    Refuse(krax, answer);
  return false;
}

// Pass C on the letters of one option parameter.
void ApplyOptionLetters(Options& options, PendingValue& pending, std::string_view letters) {
  for (const char letter : letters) {
    // Letters without a flag, such as F, N and O, give null and only mark pending. Each occurrence
    // flips the flag, so /VV leaves V as it was.
    if (bool* flag = OptionFlag(options, letter)) *flag = !*flag;
    pending.Set(letter);
  }
}

void SetDateLimit(DateLimits& limits, const PendingValue& pending, bool english,
                  const std::string& parameter) {
  const std::optional<dos::DateTime> day = ReadDate(parameter, english);
  if (!day) return;  // refused by pass B
  // Both fields are tested without an else, although pass B lets only one of them be set.
  if (pending.older) limits.older = deletion::OlderBoundOf(*day);
  if (pending.newer) limits.newer = deletion::NewerBoundOf(*day);
}

}  // namespace

std::vector<std::string> SplitCommandTail(const std::vector<std::string>& arguments) {
  std::vector<std::string> parameters;
  for (const std::string& argument : arguments) {
    std::size_t at = 0;
    // Each argument is cut at blanks and control characters: "A B" gives two parameters, and an
    // all-blank argument gives none.
    while (at < argument.size()) {
      while (at < argument.size() && IsBlankOrControl(argument[at]))
        ++at;
      std::size_t end = at;
      while (end < argument.size() && !IsBlankOrControl(argument[end]))
        ++end;
      if (end > at) {
        parameters.push_back(
            WithDosSeparators(dos::UpperAscii(std::string_view(argument).substr(at, end - at))));
      }
      at = end;
    }
  }
  return parameters;
}

bool IsOptionParameter(std::string_view parameter) {
  // The empty test keeps [0] in range for any caller.
  return !parameter.empty() && (parameter[0] == '/' || parameter[0] == '-');
}

bool ServeHelpOrEditor(Krax& krax) {
  for (const std::string& parameter : krax.arguments.parameters) {
    // Only the second character counts: /IV opens the editor and /VI does not. The first match
    // wins.
    if (!IsOptionParameter(parameter) || parameter.size() < 2) continue;
    switch (parameter[1]) {
      case 'I':
        EditDefaults(krax);
        return true;
      case 'A':
        ShowHelp(krax, "FR");
        return true;
      case 'H':
        ShowHelp(krax, "EN");
        return true;
      case '-':
        // --help, as Linux users type it; -h is /H already.
        if (parameter != "--HELP") break;
        ShowHelp(krax, "EN");
        return true;
      case '?':
        // The language of the help follows the options already in force.
        ShowHelp(krax, krax.options.english ? "EN" : "FR");
        return true;
      default:
        break;
    }
  }
  return false;
}

bool CheckParameters(Krax& krax) {
  // The blank check runs on the arguments as passed, because after the split the blank is gone.
  for (const std::string& argument : krax.arguments.as_passed) {
    if (!CheckNoInnerBlank(krax, argument)) return false;
  }
  PendingValue pending;  // one pending at the end is ignored
  for (const std::string& parameter : krax.arguments.parameters) {
    // An option parameter is read as letters only while nothing waits for a value. Otherwise it
    // reaches CheckOptionValue, which refuses it.
    if (IsOptionParameter(parameter) && !pending.Any()) {
      if (!CheckOptionLetters(krax, pending, std::string_view(parameter).substr(1))) return false;
      continue;
    }
    if (pending.Any() ? !CheckOptionValue(krax, pending, parameter)
                      : !CheckNotCut(krax, parameter)) {
      return false;
    }
    pending.Clear();
  }
  return true;
}

RunEnd DoParameters(Krax& krax) {
  PendingValue pending;
  // The walk matches pass B's, with its own pending, so each parameter plays the same role it was
  // checked for.
  for (const std::string& parameter : krax.arguments.parameters) {
    if (IsOptionParameter(parameter) && !pending.Any()) {
      ApplyOptionLetters(krax.options, pending, std::string_view(parameter).substr(1));
      continue;
    }
    // The title is redrawn before each value or specification is worked through.
    if (krax.options.verbose || krax.options.list_only) DrawTitle(krax, TitleMode::Run);
    RunEnd end = RunEnd::Finished;
    if (pending.Date()) {
      SetDateLimit(krax.limits, pending, krax.options.english, parameter);
    } else if (pending.list_file) {
      end = WorkThroughListFile(krax, parameter);
    } else {
      end = ResolveSpecification(krax, parameter);
    }
    // Esc waiting after a finished step stops the run before the next parameter.
    if (end == RunEnd::Finished && EscWaiting(krax.keyboard)) end = RunEnd::Stopped;
    // Only a stop shows the stop message and totals; any other end that is not Finished returns
    // without them.
    if (end == RunEnd::Stopped) StopRun(krax);
    if (end != RunEnd::Finished) return end;
    pending.Clear();
  }
  return RunEnd::Finished;
}

}  // namespace krax
