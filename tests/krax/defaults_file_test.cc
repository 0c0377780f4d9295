// Where KRAX.CFG is read from and saved to, and the language when none is saved.
#include "krax/defaults_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "krax/start_up.h"
#include "tests/krax/krax_fixture.h"
#include "tests/krax/page_fixture.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/scripted_keyboard.h"

namespace krax {
namespace {

TEST(UserDefaultsDirectory, XdgConfigHomeElseHomeDotConfig) {
  const struct {
    const char* xdg_config_home;
    const char* home;
    const char* directory;
  } cases[] = {
      {"/x/config", "/home/u", "/x/config/krax"},
      {nullptr, "/home/u", "/home/u/.config/krax"},
      {"", "/home/u", "/home/u/.config/krax"},
      {"relative/config", "/home/u", "/home/u/.config/krax"},  // not absolute: ignored
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.xdg_config_home ? c.xdg_config_home : "(unset)") + " " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(UserDefaultsDirectory(c.xdg_config_home, c.home), c.directory);
  }
}

TEST(FrenchLocale, TheFirstOfLcAllLcMessagesAndLangThatIsSet) {
  const struct {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    bool french;
  } cases[] = {
      {nullptr, nullptr, "fr_FR.UTF-8", true},
      {nullptr, nullptr, "fr", true},
      {nullptr, nullptr, "fr_CA.UTF-8", true},
      {nullptr, nullptr, "en_GB.UTF-8", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, nullptr, false},
      {"C", nullptr, "fr_FR.UTF-8", false},  // LC_ALL wins
      {"fr_BE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", true},
      {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", true},  // LC_MESSAGES before LANG
      {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", false},
      {"", "", "fr_FR.UTF-8", true},  // empty is unset
      {nullptr, nullptr, "french", true},
      {nullptr, nullptr, "FR_fr", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                 (c.lc_messages ? c.lc_messages : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(FrenchLocale(c.lc_all, c.lc_messages, c.lang), c.french);
  }
}

// The program's directory comes first, then the user's configuration directory, found through
// XDG_CONFIG_HOME or else HOME. The title shows which file was read: R beside the program,
// C in the user's directory.
TEST_F(KraxTest, DefaultsAreReadBesideTheProgramElseFromTheUsersDirectory) {
  test::TempTree& config = program.user_config();
  const struct {
    const char* name;
    const char* beside;  // KRAX.CFG beside the program, if any
    const char* user;    // the user's file, relative to the configuration tree, if any
    std::vector<std::string> environment;
    const char* title;
  } cases[] = {
      {"beside only", "R", nullptr, {}, "KRAX [/R] /V *.XYZ"},
      {"beside wins", "R", "krax/KRAX.CFG", {}, "KRAX [/R] /V *.XYZ"},
      {"user only", nullptr, "krax/KRAX.CFG", {}, "KRAX [/C] /V *.XYZ"},
      {"neither", nullptr, nullptr, {}, "KRAX /V *.XYZ"},
      {"through HOME",
       nullptr,
       ".config/krax/KRAX.CFG",
       {"XDG_CONFIG_HOME", "HOME=" + config.root()},
       "KRAX [/C] /V *.XYZ"},
      {"a relative XDG_CONFIG_HOME is ignored",
       nullptr,
       ".config/krax/KRAX.CFG",
       {"XDG_CONFIG_HOME=krax-config", "HOME=" + config.root()},
       "KRAX [/C] /V *.XYZ"},
      {"nowhere to look", nullptr, nullptr, {"XDG_CONFIG_HOME", "HOME"}, "KRAX /V *.XYZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(program.directory().Path("KRAX.CFG"));
    std::filesystem::remove_all(config.Path("krax"));
    std::filesystem::remove_all(config.Path(".config"));
    if (c.beside) WriteDefaults(c.beside);
    if (c.user) config.WriteFile(c.user, "C\r\n");
    const test::KraxOutput out = Krax({"/V", "*.XYZ"}, "", c.environment);
    ASSERT_GE(out.lines.size(), 3u) << out.Text();
    EXPECT_EQ(out.lines[2], c.title) << out.Text();
  }
}

// With no language saved, the locale chooses; a saved KRAX.CFG, English (no E) or French (E),
// wins over it.
TEST_F(KraxTest, TheLocaleChoosesTheLanguageUnlessOneIsSaved) {
  const struct {
    const char* name;
    const char* defaults;  // KRAX.CFG beside the program, if any
    std::vector<std::string> environment;
    bool french;
  } cases[] = {
      {"no locale", nullptr, {}, false},
      {"French LANG", nullptr, {"LANG=fr_FR.UTF-8"}, true},
      {"French LC_MESSAGES", nullptr, {"LC_MESSAGES=fr_FR.UTF-8", "LANG=en_US.UTF-8"}, true},
      {"LC_ALL before LANG", nullptr, {"LC_ALL=C.UTF-8", "LANG=fr_FR.UTF-8"}, false},
      {"English saved", "RV", {"LANG=fr_FR.UTF-8"}, false},
      {"French saved", "E", {"LANG=en_US.UTF-8"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(program.directory().Path("KRAX.CFG"));
    if (c.defaults) WriteDefaults(c.defaults);
    const test::KraxOutput out = Krax({"*.XYZ"}, "", c.environment);
    EXPECT_TRUE(out.Has(c.french ? "Détruits : 0 Fichiers - 0 Répertoires - 0 Octets."
                                 : "Deleted : 0 Files - 0 Directories - 0 Bytes."))
        << out.Text();
  }
}

// An installed program, bin/krax beside share/krax/, finds its help there, and saves a new
// KRAX.CFG in the user's directory rather than in bin/.
TEST(InstalledKraxTest, FindsItsHelpInShareAndSavesDefaultsForTheUser) {
  test::KraxProgram installed(KRAX_EXECUTABLE, true);
  installed.CopyFromBuild("KRAX_END.HLP");
  test::TempTree drive;
  const test::KraxOutput help =
      test::Run(installed, {{"/H"}, "C=" + drive.root(), drive.root(), ""});
  EXPECT_GT(help.lines.size(), 100u) << help.Text();
  test::Run(installed, {{"/I"}, "C=" + drive.root(), drive.root(), "r\n\n"});
  EXPECT_EQ(installed.user_config().ReadFile("krax/KRAX.CFG"), "R\r\n");
  EXPECT_FALSE(installed.directory().Exists("bin/KRAX.CFG"));
}

// Saving goes where the file was read; a new file goes beside a program run from its build tree
// but to the user's directory (made as needed) for an installed one, and there too when the
// program's directory cannot be written.
class SaveDefaultsTest : public test::PageFixture {
 protected:
  SaveDefaultsTest() { tree_.MakeDirectory("share"); }

  dos::Error Save(bool installed) {
    data_ = dos::ProgramDirectory::At(tree_.Path("share"));
    Krax krax = MakeKrax(keyboard_);
    krax.user_defaults_directory = tree_.Path("home/.config/krax");
    if (installed) krax.data = data_.get();
    return SaveDefaultsFile(krax, "RV\r\n");
  }

  std::unique_ptr<dos::ProgramDirectory> data_;
  console::ScriptedKeyboard keyboard_;
};

TEST_F(SaveDefaultsTest, GoesWhereItWasReadElseBesideABuiltProgramElseToTheUser) {
  constexpr char kBeside[] = "program/KRAX.CFG";
  constexpr char kUser[] = "home/.config/krax/KRAX.CFG";
  const struct {
    const char* name;
    const char* existing;  // the file read, if any
    bool installed;
    bool program_directory_fails;
    const char* saved;
  } cases[] = {
      {"read beside", kBeside, false, false, kBeside},
      {"read beside, installed", kBeside, true, false, kBeside},
      {"read from the user", kUser, false, false, kUser},
      {"none, built", nullptr, false, false, kBeside},
      {"none, installed", nullptr, true, false, kUser},
      {"none, the program's directory fails", nullptr, false, true, kUser},
      {"read beside, which fails", kBeside, false, true, kUser},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(tree_.Path(kBeside));
    std::filesystem::remove_all(tree_.Path("home"));
    if (c.existing) tree_.WriteFile(c.existing, "old\r\n");
    // The first write is the one in the program's directory.
    int writes = 0;
    test::ScopedFaults faults(*seam_, [&](dos::HostCall call, std::string_view) {
      return call == dos::HostCall::Write && c.program_directory_fails && ++writes == 1 ? EROFS : 0;
    });
    EXPECT_EQ(Save(c.installed), dos::Error::None);
    EXPECT_EQ(tree_.ReadFile(c.saved), "RV\r\n");
    for (const char* other : {kBeside, kUser}) {
      if (other == c.saved) continue;
      EXPECT_EQ(tree_.Exists(other) ? tree_.ReadFile(other) : "",
                c.existing == other ? "old\r\n" : "")
          << other;
    }
  }
}

TEST_F(SaveDefaultsTest, FailsWithoutAUserDirectoryWhenTheProgramsCannotBeWritten) {
  test::ScopedFaults faults(*seam_, [](dos::HostCall call, std::string_view) {
    return call == dos::HostCall::Write ? EIO : 0;
  });
  Krax krax = MakeKrax(keyboard_);
  EXPECT_NE(SaveDefaultsFile(krax, "RV\r\n"), dos::Error::None);
  krax.user_defaults_directory = tree_.Path("home/.config/krax");
  EXPECT_NE(SaveDefaultsFile(krax, "RV\r\n"), dos::Error::None);
  EXPECT_FALSE(tree_.Exists("program/KRAX.CFG"));
  EXPECT_FALSE(tree_.Exists("home/.config/krax/KRAX.CFG"));
}

}  // namespace
}  // namespace krax
