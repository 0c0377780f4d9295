#include "krax/defaults_editor.h"

#include <string>
#include <string_view>

#include "krax/console_output.h"
#include "krax/keys.h"
#include "krax/option_letters.h"
#include "platform/console/keyboard.h"

namespace krax {
namespace {

constexpr std::string_view kDefaultsFile = "KRAX.CFG";

// Page layout, in window rows and columns.
constexpr int kLabelColumn = 4;
constexpr int kColonColumn = 62;
constexpr int kValueColumn = 65;
constexpr int kHeadingRow = 2;
constexpr int kOtherOptionsRow = 16;
constexpr int kLanguageRow = 18;
constexpr int kAnswerRow = 19;
constexpr int kKeyRow = 20;

struct OptionRow {
  char letter;
  int row;
  std::string_view english;
  std::string_view french;
};

// In the order the letters are saved.
constexpr OptionRow kOptionRows[] = {
    {'C', 4, "C - Confirm each file and directory deletion",
     "C - Confirmer la destruction des fichiers"},
    {'D', 5, "D - Confirm only each directory deletion",
     "D - Confirmer la destruction des répertoires"},
    {'K', 6, "K - Do not delete directories", "K - Ne pas détruire les répertoires"},
    {'L', 7, "L - Only List files without deletion", "L - Lister sans détruire"},
    {'P', 8, "P - Paginate list of files (with /L or /V)",
     "P - Paginer la liste des fichiers détruits"},
    {'R', 9, "R - Delete Recursively files and directories",
     "R - Récursif : Balayer les sous-répertoires"},
    {'S', 10, "S - Delete Special files (Invisible, System or Read-only)",
     "S - Supprimer les fichiers invisibles, système et read-only"},
    {'V', 11, "V - Verbose : List all deleted files and directories",
     "V - Verbose : Lister tous les fichiers détruits"},
    {'X', 12, "X - Apply deletion across visible disks/partitions",
     "X - Traiter toutes les partitions/disques accessibles"},
    {'Z', 13, "Z - Rewrite files with Zeroes before deletion",
     "Z - Remise à zéro des fichiers avant destruction"},
    {'1', 14, "1 - Delete recursively but only from the first level",
     "1 - Suppression récursive avec recherche sur le 1er niveau"},
};

void WriteAt(Krax& krax, int column, int row, std::string_view text) {
  krax.screen.GotoXY(column, row);
  Say(krax, text);
}

void Bell(Krax& krax) {
  krax.screen.Write("\a");
}

// The X stands under "On" or under "Off".
void ShowMark(Krax& krax, const OptionRow& option) {
  WriteAt(krax, kValueColumn, option.row,
          *OptionFlag(krax.options, option.letter) ? " X      " : "      X ");
}

void ShowLanguage(Krax& krax) {
  WriteAt(krax, kValueColumn, kLanguageRow, krax.options.english ? "English " : "Français");
}

// The answer letter follows the language chosen now: O for yes in French.
void ShowAnswer(Krax& krax) {
  const bool yes = krax.options.default_answer == 'Y';
  WriteAt(krax, kValueColumn, kAnswerRow, yes ? Pick(krax.options, "Y", "O") : "N");
}

void DrawPage(Krax& krax) {
  DrawTitle(krax, TitleMode::Editor);
  WriteAt(krax, kLabelColumn, kHeadingRow,
          Pick(krax.options, "Options available on command line :",
               "Options disponibles sur la ligne de commande :"));
  for (const OptionRow& option : kOptionRows) {
    WriteAt(krax, kLabelColumn, option.row, Pick(krax.options, option.english, option.french));
  }
  WriteAt(krax, kLabelColumn, kOtherOptionsRow,
          Pick(krax.options, "Other options :", "Autres options :"));
  WriteAt(krax, kLabelColumn, kLanguageRow,
          Pick(krax.options, "E - Language (English or French)", "E - Langue de travail"));
  WriteAt(krax, kLabelColumn, kAnswerRow,
          Pick(krax.options, "Y - Default answer for confirmations",
               "Y - Réponse par défaut proposée sur confirmation"));

  // The colons go over the labels, so a label that reaches column 62 loses its last letter.
  for (const OptionRow& option : kOptionRows)
    WriteAt(krax, kColonColumn, option.row, ":");
  WriteAt(krax, kColonColumn, kLanguageRow, ":");
  WriteAt(krax, kColonColumn, kAnswerRow, ":");

  WriteAt(krax, kValueColumn, kHeadingRow, Pick(krax.options, "On   Off", "Oui  Non"));
  for (const OptionRow& option : kOptionRows)
    ShowMark(krax, option);
  ShowLanguage(krax);
  ShowAnswer(krax);
}

// Flips the setting of an upper-cased key and shows its new value; false for any other key.
bool ToggleOption(Krax& krax, int key) {
  for (const OptionRow& option : kOptionRows) {
    if (key == option.letter) {
      bool& flag = *OptionFlag(krax.options, option.letter);
      flag = !flag;
      ShowMark(krax, option);
      return true;
    }
  }
  if (key == 'E') {
    krax.options.english = !krax.options.english;
    ShowLanguage(krax);
    return true;
  }
  if (key == 'Y') {
    krax.options.default_answer = krax.options.default_answer == 'Y' ? 'N' : 'Y';
    ShowAnswer(krax);
    return true;
  }
  return false;
}

// A failure leaves the old file whole. Two bells and a line on the page say so: the bells
// alone are easily missed.
void SaveDefaults(Krax& krax) {
  const std::string content = DefaultsLine(krax.options) + "\r\n";
  if (!dos::Failed(krax.program.ReplaceFile(kDefaultsFile, content))) return;
  krax.screen.Write("\a\a");
  WriteAt(krax, kLabelColumn, kKeyRow,
          Pick(krax.options, "Cannot save KRAX.CFG : the default options are unchanged.",
               "Impossible d'enregistrer KRAX.CFG : options par défaut inchangées."));
}

}  // namespace

std::string DefaultsLine(const Options& options) {
  Options flags = options;  // OptionFlag hands out writable flags
  std::string line;
  for (const OptionRow& option : kOptionRows) {
    if (*OptionFlag(flags, option.letter)) line += option.letter;
  }
  if (!options.english) line += 'E';
  if (options.default_answer == 'Y') line += 'Y';
  return line;
}

void EditDefaults(Krax& krax) {
  DrawPage(krax);
  for (;;) {
    krax.screen.GotoXY(1, kKeyRow);
    // The 0 of an extended key rings; its scan code then comes as a key of its own.
    const int key = UpperKey(krax.keyboard.ReadKey());
    if (key == console::kEsc) return;
    if (key == console::kEnter) {
      SaveDefaults(krax);
      return;
    }
    if (!ToggleOption(krax, key)) Bell(krax);
  }
}

}  // namespace krax
