/*
 * Drives the defaults page with scripted keys and checks what it draws, which keys flip which
 * options, the bells it rings and what KRAX.CFG holds afterwards. Edit makes a Krax on the
 * fixture's screen, runs EditDefaults until the keys end and returns the screen's bell count,
 * which grows over a test, so cases subtract the count taken before. Saved reads the file under
 * the fixture's program directory.
 */
#include "krax/defaults_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "krax/start_up.h"
#include "platform/console/keyboard.h"
#include "tests/krax/page_fixture.h"
#include "tests/support/scripted_keyboard.h"

namespace krax {
namespace {

namespace scan = console::scan;
using console::kEnter;
using console::kEsc;

// Relative to the fixture's temporary tree.
constexpr char kFile[] = "program/KRAX.CFG";

// A page row as the page lays it out: the label from column 4, the colon at column 62 over
// whatever the label put there, the value from column 65.
std::string PageRow(std::string_view label, std::string_view value, bool colon = true) {
  // Converted to CP437 first so that each character is one byte and the indexes below are columns.
  std::string row = console::ToCp437(std::string("   ") + std::string(label));
  row.resize(64, ' ');
  // Index 61 is column 62 and the value starts at index 64, column 65.
  if (colon) row[61] = ':';
  row += console::ToCp437(value);
  // Trailing blanks are dropped, as the page's rows are compared without them.
  row.erase(row.find_last_not_of(' ') + 1);
  return console::ToUtf8(row);
}

class EditDefaultsTest : public test::PageFixture {
 protected:
  // Opens the page on `options` and presses `keys`; the bells the page sounded.
  int Edit(const Options& options, std::vector<int> keys) {
    // When these keys run out the page behaves as if Esc were pressed.
    console::ScriptedKeyboard keyboard(std::move(keys));
    Krax krax = MakeKrax(keyboard);
    krax.options = options;
    EditDefaults(krax);
    return screen_.BellCount();
  }
  // What KRAX.CFG holds, or "none".
  std::string Saved() const { return tree_.Exists(kFile) ? tree_.ReadFile(kFile) : "none"; }
};

Options French() {
  Options options;
  options.english = false;
  return options;
}

TEST_F(EditDefaultsTest, DrawsThePageInEnglish) {
  Options options;
  options.recursive = true;
  Edit(options, {kEsc});
  // No colon is placed here, since this label ends with its own.
  EXPECT_EQ(WindowRow(2), PageRow("Options available on command line :", "On   Off", false));
  // "On" is at column 65 and "Off" at 70, so an X at offset 6 means off and one at offset 1 means
  // on.
  EXPECT_EQ(WindowRow(4), PageRow("C - Confirm each file and directory deletion", "      X"));
  EXPECT_EQ(WindowRow(9), PageRow("R - Delete Recursively files and directories", " X"));
  EXPECT_EQ(WindowRow(14),
            PageRow("1 - Delete recursively but only from the first level", "      X"));
  EXPECT_EQ(WindowRow(15), "");
  EXPECT_EQ(WindowRow(16), "   Other options :");
  EXPECT_EQ(WindowRow(18), PageRow("E - Language (English or French)", "English"));
  EXPECT_EQ(WindowRow(19), PageRow("Y - Default answer for confirmations", "N"));
}

TEST_F(EditDefaultsTest, DrawsThePageInFrenchWithTheColonOverTheLongLabel) {
  Options options = French();
  options.default_answer = 'Y';
  Edit(options, {kEsc});
  EXPECT_EQ(WindowRow(2),
            PageRow("Options disponibles sur la ligne de commande :", "Oui  Non", false));
  // Written out literally: the colon at column 62 overwrites the y of the over-long label, and the
  // X under "Non" shows the option off.
  EXPECT_EQ(WindowRow(10),
            "   S - Supprimer les fichiers invisibles, système et read-onl:        X");
  EXPECT_EQ(WindowRow(16), "   Autres options :");
  EXPECT_EQ(WindowRow(18), PageRow("E - Langue de travail", "Français"));
  EXPECT_EQ(WindowRow(19), PageRow("Y - Réponse par défaut proposée sur confirmation", "O"));
}

TEST_F(EditDefaultsTest, ShowsEachChangeButKeepsTheLabelsOfTheOpeningLanguage) {
  // Lower-case c flips C, V twice cancels itself, and E changes the shown language value while the
  // labels stay English.
  Edit(Options{}, {'c', 'E', 'Y', 'V', 'V'});
  EXPECT_EQ(WindowRow(4), PageRow("C - Confirm each file and directory deletion", " X"));
  EXPECT_EQ(WindowRow(11),
            PageRow("V - Verbose : List all deleted files and directories", "      X"));
  EXPECT_EQ(WindowRow(18), PageRow("E - Language (English or French)", "Français"));
  EXPECT_EQ(WindowRow(19), PageRow("Y - Default answer for confirmations", "O"));
  EXPECT_EQ(Saved(), "none");  // the keys ran out: Esc
}

TEST_F(EditDefaultsTest, KeysToggleAndEnterSavesInTheFileOrder) {
  const struct {
    const char* name;
    std::vector<int> keys;
    const char* line;
    int bells;
  } cases[] = {
      {"letters in any case", {'x', 'C', 'z', 'l'}, "CLXZ", 0},
      {"a letter twice cancels itself", {'R', 'r'}, "", 0},
      {"language and answer", {'y', 'e'}, "EY", 0},
      {"all thirteen letters are kept",
       {'Y', 'E', '1', 'Z', 'X', 'V', 'S', 'R', 'P', 'L', 'K', 'D', 'C'},
       "CDKLPRSVXZ1EY",
       0},
      // An extended key's 0 rings, then its scan code is taken as a typed letter.
      {"Down and Left flip P and K", {0, scan::kDown, 0, scan::kLeft}, "KP", 2},
      {"Ins and Del flip R and S", {0, scan::kIns, 0, scan::kDel}, "RS", 2},
      {"F9 and F10 flip C and D", {0, scan::kF1 + 8, 0, scan::kF1 + 9}, "CD", 2},
      {"other extended keys only ring",
       {0, scan::kUp, 0, scan::kRight, 0, scan::kHome, 0, scan::kEnd, 0, scan::kPgUp, 0,
        scan::kPgDn},
       "",
       12},
      {"other keys ring", {'Q', ' ', '/', 0x82}, "", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from junk, so a passing case proves the file was rewritten whole.
    tree_.WriteFile(kFile, "junk\r\n");
    std::vector<int> keys = c.keys;
    // Enter saves; the file holds the set letters in CDKLPRSVXZ1EY order followed by CR LF.
    keys.push_back(kEnter);
    const int bells_before = screen_.BellCount();
    EXPECT_EQ(Edit(Options{}, keys) - bells_before, c.bells);
    EXPECT_EQ(Saved(), std::string(c.line) + "\r\n");
  }
}

// Reads the file, saves it again with Enter alone, then reads the save into a second Krax to check
// that the options match.
TEST_F(EditDefaultsTest, SavedFileIsReadBackAtTheNextStart) {
  const struct {
    const char* file;
    const char* saved;
  } cases[] = {
      {"svr\r\n", "RSV\r\n"},  // a hand-written line comes back in the file order
      {"RR\r\n", "\r\n"},
      {"\r\n", "\r\n"},
      {"CDKLPRSVXZ1EY\r\n", "CDKLPRSVXZ1EY\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    tree_.WriteFile(kFile, c.file);
    console::ScriptedKeyboard keyboard(std::vector<int>{kEnter});
    Krax krax = MakeKrax(keyboard);
    ReadDefaults(krax);
    const Options before = krax.options;
    EditDefaults(krax);
    EXPECT_EQ(Saved(), c.saved);

    Krax next = MakeKrax(keyboard);
    ReadDefaults(next);
    // Comparing defaults lines checks that the options survive the round trip.
    EXPECT_EQ(DefaultsLine(next.options), DefaultsLine(before));
  }
}

TEST_F(EditDefaultsTest, EscSavesNothing) {
  Edit(Options{}, {'C', kEsc});
  EXPECT_EQ(Saved(), "none");
  tree_.WriteFile(kFile, "svr\r\n");
  // The Esc ends the page first, so the Enter after it saves nothing and the hand-written file
  // stays.
  Edit(Options{}, {'C', kEsc, kEnter});
  EXPECT_EQ(Saved(), "svr\r\n");
}

// Three ways the save can fail; each must ring twice, show the message on window row 20 and leave
// the old state as it was.
TEST_F(EditDefaultsTest, AFileThatCannotBeWrittenRingsTwiceSaysSoAndKeepsTheOldOne) {
  const struct {
    const char* directory;
    const char* file;  // KRAX.CFG as it was: its content, "" for none, or null for a directory
    bool read_only_file;
    bool read_only_directory;
  } cases[] = {
      {"read-only-file", "C\r\n", true, false},
      {"read-only-directory", "", false, true},
      {"directory-in-the-way", nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    const std::string directory = std::string("programs/") + c.directory;
    const std::string file = directory + "/KRAX.CFG";
    tree_.MakeDirectory(directory);
    if (c.file == nullptr) {
      // A directory stands where the file would go.
      tree_.MakeDirectory(file);
    } else if (*c.file) {
      tree_.WriteFile(file, c.file);
    }
    if (c.read_only_file) tree_.SetReadOnly(file, true);
    if (c.read_only_directory) tree_.SetReadOnly(directory, true);
    // Points the program directory, where the file is saved, at this case's directory.
    program_ = dos::ProgramDirectory::At(tree_.Path(directory));

    const int bells_before = screen_.BellCount();
    EXPECT_EQ(Edit(Options{}, {'R', kEnter}) - bells_before, 2);
    EXPECT_EQ(WindowRow(20), "   Cannot save KRAX.CFG : the default options are unchanged.");
    if (c.file == nullptr) {
      EXPECT_TRUE(std::filesystem::is_directory(tree_.Path(file)));
    } else if (*c.file) {
      EXPECT_EQ(tree_.ReadFile(file), c.file);
    } else {
      EXPECT_FALSE(tree_.Exists(file));
    }
    // Nothing half-written is left beside it either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree_.Path(directory)), {}),
              c.file && !*c.file ? 0 : 1);
    // Made writable again so later cases and the tree's cleanup can change it.
    tree_.SetReadOnly(directory, false);
  }
}

// The directory is read-only but the file is writable, and the save still succeeds with no bells
// and no message.
TEST_F(EditDefaultsTest, AReadOnlyDirectoryStillTakesAWritableFileInPlace) {
  tree_.WriteFile(kFile, "C\r\n");
  tree_.SetReadOnly("program", true);
  const int bells_before = screen_.BellCount();
  EXPECT_EQ(Edit(Options{}, {'R', kEnter}) - bells_before, 0);
  EXPECT_EQ(Saved(), "R\r\n");
  EXPECT_EQ(WindowRow(20), "");
  tree_.SetReadOnly("program", false);
}

}  // namespace
}  // namespace krax
