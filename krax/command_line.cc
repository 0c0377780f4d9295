#include "krax/command_line.h"

#include <algorithm>
#include <cstdio>
#include <optional>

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
#include "platform/deletion/path_line.h"

namespace krax {

namespace {

constexpr std::string_view kCommandLineLetters = "1?ACDFHIKLNOPRSVXZ";

// A message that refuses the command line: on the screen, and for scripts on standard error
// too when the screen goes to a pipe or a file.
void Refuse(Krax& krax, std::string_view message) {
  SayLine(krax, message);
  if (krax.plain_output) std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
}

bool AnyPending(const RunState& state) {
  return state.PendingF || state.PendingN || state.PendingO;
}

void ClearPending(RunState& state) {
  state.PendingF = state.PendingN = state.PendingO = false;
}

void SetPending(RunState& state, char letter) {
  if (letter == 'F') state.PendingF = true;
  if (letter == 'N') state.PendingN = true;
  if (letter == 'O') state.PendingO = true;
}

// Pass B on the letters of one option parameter.
bool CheckOptionLetters(Krax& krax, std::string_view letters) {
  RunState& state = krax.state;
  for (const char letter : letters) {
    if (kCommandLineLetters.find(letter) == std::string_view::npos) {
      Refuse(krax, Concat({Pick(state, "Unknown option '", "Option inconnue '"),
                           std::string_view(&letter, 1), "'"}));
      return false;
    }
    SetPending(state, letter);
  }
  if (int(state.PendingF) + int(state.PendingN) + int(state.PendingO) >= 2) {
    Refuse(krax, Pick(state, "F, N and O options are not combinable.",
                      "Les options F, N et O ne sont pas combinables."));
    return false;
  }
  return true;
}

// Pass B on the parameter an F, N or O option waits for.
bool CheckOptionValue(Krax& krax, const std::string& parameter) {
  RunState& state = krax.state;
  if (IsOptionParameter(parameter)) {
    Refuse(krax, Pick(state, "F, N and O options must be followed by the corresponding parameter.",
                      "Les options F, N et O doivent être suivies du paramètre correspondant."));
    return false;
  }
  if ((state.PendingN || state.PendingO) && !ReadDate(parameter, state.English)) {
    Refuse(krax, Concat({Pick(state, "Incorrect date specification with N or O option : ",
                              "Spécification de date incorrecte avec l'option N ou O : "),
                         parameter}));
    return false;
  }
  dos::TextReader list;
  if (state.PendingF && dos::Failed(krax.fs.OpenText(parameter, list))) {
    Refuse(krax, ListFileNotFound(state, parameter));
    return false;
  }
  if (list.IsOpen()) list.Close();
  return true;
}

// An argument that the split at blanks would make into several parameters: a quoted path
// holding a blank would become two specifications. A DOS name never holds a blank.
bool CheckNoInnerBlank(Krax& krax, std::string_view argument) {
  const auto blank = [](char c) { return IsBlankOrControl(c); };
  const auto first = std::find_if_not(argument.begin(), argument.end(), blank);
  const auto last = std::find_if_not(argument.rbegin(), argument.rend(), blank).base();
  if (first >= last || std::find_if(first, last, blank) == last) return true;
  Refuse(krax,
         Concat({Pick(krax.state, "Blank inside a parameter : '", "Blanc dans un paramètre : '"),
                 argument, "'"}));
  Refuse(krax,
         Pick(krax.state, "A DOS name holds no blank: type the short name that KRAX /L shows.",
              "Un nom DOS n'a pas de blanc : tapez le nom court que montre KRAX /L."));
  return false;
}

// A specification whose last part the split would cut names another file than the one typed.
bool CheckNotCut(Krax& krax, const std::string& specification) {
  if (!WouldBeCut(specification)) return true;
  Refuse(krax, Concat({Pick(krax.state, "Not a DOS 8.3 name : ", "Pas un nom DOS 8.3 : "),
                       specification}));
  Refuse(krax, Pick(krax.state, "It would be cut: type the short name that KRAX /L shows.",
                    "Il serait coupé : tapez le nom court que montre KRAX /L."));
  std::string host;
  const std::string short_name = krax.fs.ShortNameOfHostName(specification, &host);
  if (!short_name.empty()) {
    Refuse(krax, Concat({dos::ShownHostName(host), Pick(krax.state, " is ", " est "), short_name}));
  }
  return false;
}

// Pass C on the letters of one option parameter.
void ApplyOptionLetters(RunState& state, std::string_view letters) {
  for (const char letter : letters) {
    if (bool* flag = OptionFlag(state, letter)) *flag = !*flag;
    SetPending(state, letter);
  }
}

void SetDateLimit(RunState& state, const std::string& parameter) {
  const std::optional<dos::DateTime> day = ReadDate(parameter, state.English);
  if (!day) return;  // refused by pass B
  if (state.PendingO) state.OlderLimit = deletion::OlderBoundOf(*day);
  if (state.PendingN) state.NewerLimit = deletion::NewerBoundOf(*day);
}

}  // namespace

std::vector<std::string> SplitCommandTail(const std::vector<std::string>& arguments) {
  std::vector<std::string> parameters;
  for (const std::string& argument : arguments) {
    std::size_t at = 0;
    while (at < argument.size()) {
      while (at < argument.size() && IsBlankOrControl(argument[at]))
        ++at;
      std::size_t end = at;
      while (end < argument.size() && !IsBlankOrControl(argument[end]))
        ++end;
      if (end > at)
        parameters.push_back(UpperCase(std::string_view(argument).substr(at, end - at)));
      at = end;
    }
  }
  return parameters;
}

bool IsOptionParameter(std::string_view parameter) {
  return !parameter.empty() && (parameter[0] == '/' || parameter[0] == '-');
}

bool ServeHelpOrEditor(Krax& krax) {
  for (const std::string& parameter : krax.state.Parameters) {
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
        ShowHelp(krax, krax.state.English ? "EN" : "FR");
        return true;
      default:
        break;
    }
  }
  return false;
}

bool CheckParameters(Krax& krax) {
  RunState& state = krax.state;
  for (const std::string& argument : state.Arguments) {
    if (!CheckNoInnerBlank(krax, argument)) return false;
  }
  for (const std::string& parameter : state.Parameters) {
    if (IsOptionParameter(parameter) && !AnyPending(state)) {
      if (!CheckOptionLetters(krax, std::string_view(parameter).substr(1))) return false;
      continue;
    }
    if (AnyPending(state) ? !CheckOptionValue(krax, parameter) : !CheckNotCut(krax, parameter)) {
      return false;
    }
    ClearPending(state);
  }
  ClearPending(state);  // a pending option at the end is ignored
  return true;
}

RunEnd DoParameters(Krax& krax) {
  RunState& state = krax.state;
  for (const std::string& parameter : state.Parameters) {
    if (IsOptionParameter(parameter) && !AnyPending(state)) {
      ApplyOptionLetters(state, std::string_view(parameter).substr(1));
      continue;
    }
    if (state.Verbose || state.ListOnly) DrawTitle(krax, TitleMode::Run);
    RunEnd end = RunEnd::Finished;
    if (state.PendingN || state.PendingO) {
      SetDateLimit(state, parameter);
    } else if (state.PendingF) {
      end = WorkThroughListFile(krax, parameter);
    } else {
      end = ResolveSpecification(krax, parameter);
    }
    if (end == RunEnd::Finished && EscWaiting(krax.keyboard)) end = RunEnd::Stopped;
    if (end == RunEnd::Stopped) StopRun(krax);
    if (end != RunEnd::Finished) return end;
    ClearPending(state);
  }
  return RunEnd::Finished;
}

}  // namespace krax
