/*
 * Draws the console: the four-line title with the work window under it, program text turned to
 * code page 437 through Say, the pause every kPageLines result lines, and the closing summary of
 * krax.totals. The title and the pause move krax.screen's window and cursor. PageTick keeps its
 * count in krax.page_lines, which callers tick once for each result line.
 */
#include "krax/console_output.h"

#include <string>

#include "krax/directories.h"
#include "krax/keys.h"

namespace krax {

namespace {

// PageTick pauses when its count reaches this value, then starts again from 0.
constexpr int kPageLines = 19;
constexpr int kWorkRows = 20;          // the work window under the title
// That many spaces are written over the prompt, so neither prompt leaves letters behind.
constexpr int kPausePromptChars = 68;  // the longer of the two pause prompts
// A DOS command line fits in two rows; a longer one would run into the rows drawn below it.
constexpr std::size_t kTitleChars = std::size_t{2} * console::kColumns;
constexpr char kHorizontalLine = '\xC4';  // code 196

std::string_view ModeLine(const Options& options, TitleMode mode) {
  switch (mode) {
    case TitleMode::Run:
      return Pick(options, "Type <ESC> to stop KRAX action.", "Tapez <ESC> pour arrêter KRAX.");
    case TitleMode::Help:
      return Pick(options,
                  "↑ and ↓ for line scrolling, ▲ and ▼ for page scrolling, <ESC> to stop help",
                  "↑ / ↓ ou ▲ / ▼ pour défilement par ligne ou par page, <ESC> pour arrêter "
                  "l'aide");
    case TitleMode::Editor:
      return Pick(options,
                  "KRAX Default Options - Letter to toggle option - <┘ to save - <ESC> to quit",
                  "KRAX Options Défaut - Lettre = Basculer option - <┘ = Valider - <ESC> = "
                  "Quitter");
  }
  return {};
}

std::string TitleText(const Krax& krax, TitleMode mode) {
  std::string text = "KRAX ";
  // The options text is added only in Run mode; every parameter then follows with a trailing
  // blank.
  if (mode == TitleMode::Run && !krax.title_options.empty()) text += krax.title_options + " ";
  for (const std::string& parameter : krax.arguments.parameters)
    text += parameter + " ";
  return text.substr(0, kTitleChars);
}

}  // namespace

void Say(Krax& krax, std::string_view text) {
  krax.screen.Write(console::ToCp437(text));
}

void SayLine(Krax& krax, std::string_view text) {
  Say(krax, text);
  krax.screen.Write("\r\n");
}

void EndLineIfNeeded(Krax& krax) {
  if (krax.screen.WhereX() != 1) krax.screen.Write("\r\n");
}

void MoveCursorBack(Krax& krax, int characters) {
  console::Screen& screen = krax.screen;
  // The cursor becomes a 0-based offset from the window's top-left, is stepped back, and is turned
  // back into a column and row, so that going back past column 1 lands on the row above. Example
  // on a screen 80 columns wide: column 5 of row 3, going back 14, gives 2*80+4-14 = 150, which is
  // column 71 of row 2.
  const int offset = (screen.WhereY() - 1) * console::kColumns + screen.WhereX() - 1 - characters;
  // Going back past the window's start stops at its top-left.
  if (offset < 0) return screen.GotoXY(1, 1);
  screen.GotoXY(offset % console::kColumns + 1, offset / console::kColumns + 1);
}

void DrawTitle(Krax& krax, TitleMode mode) {
  console::Screen& screen = krax.screen;
  // The whole screen comes first so that Clear wipes every row and the title lands on rows 1 to 4.
  screen.SetWindow(1, 1, console::kColumns, screen.rows());
  screen.Clear();
  screen.SetIntensity(console::Intensity::High);
  Say(krax, TitleText(krax, mode));
  screen.GotoXY(1, 2);
  Say(krax, kBanner);
  screen.GotoXY(1, 3);
  screen.Write(std::string(console::kColumns, kHorizontalLine));
  screen.GotoXY(1, 4);
  Say(krax, ModeLine(krax.options, mode));
  screen.SetIntensity(console::Intensity::Normal);
  // Row 5 stays empty; a screen of 24 rows leaves it out.
  screen.SetWindow(1, screen.rows() - kWorkRows + 1, console::kColumns, screen.rows());
}

bool PageTick(Krax& krax) {
  // Nothing is counted without pagination; otherwise the pause comes at the 19th line.
  if (!krax.options.paginate || ++krax.page_lines != kPageLines) return true;
  EndLineIfNeeded(krax);
  Say(krax, Pick(krax.options, "Type any key to continue or <ESC> to abort ...",
                 "Tapez une touche quelconque pour continuer ou <ESC> pour arrêter ..."));
  // Back to column 1, so that the spaces written after the key cover the prompt, and then back
  // again for the next line.
  krax.screen.GotoXY(1, krax.screen.WhereY());
  const int key = ReadWholeKey(krax.keyboard);
  krax.screen.Write(std::string(kPausePromptChars, ' '));
  krax.screen.GotoXY(1, krax.screen.WhereY());
  // Esc returns before the count is reset; any other key starts a new page.
  if (key == console::kEsc) return false;
  krax.page_lines = 0;
  return true;
}

void StopRun(Krax& krax) {
  // The start directory is restored before anything is written.
  RestoreStartDirectory(krax);
  EndLineIfNeeded(krax);
  SayLine(krax, Pick(krax.options, "KRAX Stopped.", "Arrêt de KRAX."));
  ShowSummary(krax);
}

void ShowSummary(Krax& krax) {
  EndLineIfNeeded(krax);
  Say(krax, krax.options.list_only ? Pick(krax.options, "Listed : ", "Listés : ")
                                   : Pick(krax.options, "Deleted : ", "Détruits : "));
  Say(krax, std::to_string(krax.totals.files));
  Say(krax, Pick(krax.options, " Files - ", " Fichiers - "));
  Say(krax, std::to_string(krax.totals.directories));
  Say(krax, Pick(krax.options, " Directories - ", " Répertoires - "));
  Say(krax, std::to_string(krax.totals.bytes));
  SayLine(krax, Pick(krax.options, " Bytes.", " Octets."));
  if (krax.totals.warning) {
    SayLine(krax, Pick(krax.options, "WARNING : Some files or directories couldn't be deleted.",
                       "ATTENTION : Certains fichiers ou répertoires n'ont pu être détruits."));
  }
}

}  // namespace krax
