/*
 * Tests the DOS file layer against a temporary host tree. It covers a text reader that splits CR
 * LF and LF lines and cuts long ones, whole-file replacement that keeps the old file's mode and
 * refuses what may not be written, and the errors a File without a handle reports. Each test
 * builds its tree, opens it as a ProgramDirectory, and checks the result both through the layer
 * and on the host.
 */
#include "platform/dos/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos/program_directory.h"
#include "tests/support/temp_tree.h"

namespace dos {
namespace {

// Failures are recorded as non-fatal expectations, so the lines read so far are still returned for
// comparison.
std::vector<std::string> Lines(ProgramDirectory& directory, std::string_view name,
                               std::size_t max_chars) {
  TextReader reader;
  EXPECT_EQ(directory.OpenText(name, reader), Error::None);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line, max_chars))
    lines.push_back(line);
  EXPECT_EQ(reader.Close(), Error::None);
  return lines;
}

TEST(TextReaderTest, ReadsCrLfAndLfLinesCuttingLongOnes) {
  test::TempTree tree;
  // Mixes CR LF, a bare LF, an empty CR LF line, a 5000-character line and a last line with no
  // line end.
  tree.WriteFile("krax.cfg", "RV\r\nsecond line\n\r\n" + std::string(5000, 'x') + "\r\nlast");
  auto directory = ProgramDirectory::At(tree.root());
  ASSERT_TRUE(directory);
  // The upper-case name reaches the lower-case file. The 5000-x line yields 128 x's and its rest
  // is dropped rather than returned as further lines, since "last" follows directly.
  EXPECT_EQ(Lines(*directory, "KRAX.CFG", 128),
            (std::vector<std::string>{"RV", "second line", "", std::string(128, 'x'), "last"}));
  // With a limit of 4, "second line" becomes "seco", while "RV" comes back whole.
  EXPECT_EQ(Lines(*directory, "krax.cfg", 4),
            (std::vector<std::string>{"RV", "seco", "", "xxxx", "last"}));
}

TEST(ProgramDirectoryTest, ReplacesAFileWhole) {
  test::TempTree tree;
  tree.WriteFile("Krax.cfg", "old");
  // The mode is set beforehand so the check below can show the replacement kept it.
  chmod(tree.Path("Krax.cfg").c_str(), 0640);
  auto directory = ProgramDirectory::At(tree.root());
  ASSERT_TRUE(directory);
  ASSERT_EQ(directory->ReplaceFile("KRAX.CFG", "RVZ\r\n"), Error::None);
  EXPECT_EQ(tree.ReadFile("Krax.cfg"), "RVZ\r\n");
  struct stat status {};
  ASSERT_EQ(stat(tree.Path("Krax.cfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);

  ASSERT_EQ(directory->ReplaceFile("new.cfg", "x"), Error::None);
  // A file that did not exist is created under the upper-cased DOS name.
  EXPECT_EQ(tree.ReadFile("NEW.CFG"), "x");
  // Only the two files remain, so no temporary file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()), {}), 2);
}

TEST(ProgramDirectoryTest, RefusesWhatMayNotBeWritten) {
  test::TempTree tree;
  tree.WriteFile("ro.cfg", "keep");
  tree.SetReadOnly("ro.cfg", true);
  tree.MakeDirectory("dir.cfg");
  tree.MakeLink("link.cfg", tree.Path("ro.cfg"));
  tree.MakeDirectory("locked");
  tree.SetReadOnly("locked", true);
  auto directory = ProgramDirectory::At(tree.root());
  ASSERT_TRUE(directory);
  EXPECT_EQ(directory->ReplaceFile("RO.CFG", "x"), Error::AccessDenied);
  EXPECT_EQ(directory->ReplaceFile("DIR.CFG", "x"), Error::AccessDenied);
  EXPECT_EQ(directory->ReplaceFile("LINK.CFG", "x"), Error::AccessDenied);
  EXPECT_EQ(tree.ReadFile("ro.cfg"), "keep");
  // KRAX.INI names the read-only file of that very name, never its case twin krax.ini.
  tree.WriteFile("KRAX.INI", "precious");
  tree.SetReadOnly("KRAX.INI", true);
  tree.WriteFile("krax.ini");
  EXPECT_EQ(directory->ReplaceFile("KRAX.INI", "replaced"), Error::AccessDenied);
  EXPECT_EQ(tree.ReadFile("KRAX.INI"), "precious");
  // A refused replacement leaves no temporary file under the dotted name with the process id.
  EXPECT_FALSE(tree.Exists(".KRAX.INI." + std::to_string(getpid()) + ".tmp"));
  auto locked = ProgramDirectory::At(tree.Path("locked"));
  ASSERT_TRUE(locked);
  // A read-only directory cannot take the new file, and it refuses a file that does not yet exist.
  EXPECT_EQ(locked->ReplaceFile("KRAX.CFG", "x"), Error::AccessDenied);
  EXPECT_FALSE(tree.Exists("locked/KRAX.CFG"));
  tree.SetReadOnly("locked", false);
  tree.WriteFile("locked/KRAX.INI", "keep");
  tree.SetReadOnly("locked/KRAX.INI", true);
  tree.SetReadOnly("locked", true);
  // A read-only file in a read-only directory can be neither replaced nor written over in place.
  EXPECT_EQ(locked->ReplaceFile("KRAX.INI", "x"), Error::AccessDenied);
  EXPECT_EQ(tree.ReadFile("locked/KRAX.INI"), "keep");

  File file;
  EXPECT_EQ(directory->OpenForReading("MISSING.CFG", file), Error::FileNotFound);
  // Opening through a link reports the file as not found.
  EXPECT_EQ(directory->OpenForReading("LINK.CFG", file), Error::FileNotFound);
}

// A read-only directory takes no new file, so the one that is there is written over in place.
TEST(ProgramDirectoryTest, WritesInPlaceWhereTheDirectoryIsReadOnlyButTheFileIsNot) {
  test::TempTree tree;
  tree.MakeDirectory("program");
  tree.WriteFile("program/KRAX.CFG", "CDKLPRSV\r\n");
  tree.SetReadOnly("program", true);
  auto directory = ProgramDirectory::At(tree.Path("program"));
  ASSERT_TRUE(directory);
  ASSERT_EQ(directory->ReplaceFile("KRAX.CFG", "RV\r\n"), Error::None);
  EXPECT_EQ(tree.ReadFile("program/KRAX.CFG"), "RV\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Path("program")), {}), 1);
}

TEST(FileTest, ClosingTwiceReportsABadHandle) {
  File file;
  // A default-constructed File has no handle. Read also sets the count to 0, though it was 1
  // before the call.
  EXPECT_EQ(file.Close(), Error::InvalidHandle);
  char byte;
  std::size_t read = 1;
  EXPECT_EQ(file.Read(&byte, 1, read), Error::InvalidHandle);
  EXPECT_EQ(read, 0u);
  EXPECT_EQ(file.Write(&byte, 1), Error::InvalidHandle);
}

}  // namespace
}  // namespace dos
