// Which host entries a DOS name selects, whatever was made, removed or replaced beside them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "platform/dos/file.h"
#include "platform/dos/short_name.h"
#include "tests/platform/dos/drive_fixture.h"

namespace dos {
namespace {

using NamesTest = DriveFixture;

std::string Joined(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names)
    joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

// Each file holds its own host name, so that what a name opens tells which entry it reached.
void WriteNamed(test::TempTree& tree, const std::string& host) {
  tree.WriteFile(host, std::filesystem::path(host).filename().string());
}

// What an exact name reaches: the host name the file holds, "ambiguous: ..." with the host
// names it stands for, or "none".
std::string Reaches(FileSystem& fs, std::string_view name) {
  if (const auto bearers = fs.AmbiguousHostNames(name); !bearers.empty()) {
    return "ambiguous: " + Joined(bearers);
  }
  File file;
  if (Failed(fs.OpenForReading(name, file))) return "none";
  char text[256] = {};
  std::size_t read = 0;
  std::ignore = file.Read(text, sizeof text - 1, read);
  std::ignore = file.Close();
  return std::string(text, read);
}

// The host names a mask selects.
std::string Selects(FileSystem& fs, std::string_view mask) {
  std::vector<std::string> hosts;
  FindRecord record;
  for (Error error = fs.FindFirst(mask, 0x37, record); !Failed(error);
       error = fs.FindNext(record)) {
    if (record.name != "." && record.name != "..") hosts.push_back(record.host_name);
  }
  return Joined(hosts);
}

// How both programs upper-case what the user writes and what names are matched by: the ASCII
// letters a-z only, every other byte (code page or UTF-8) kept.
TEST(UpperAscii, OnlyTheLettersAToZ) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"report_2021.txt", "REPORT_2021.TXT"},
      {"c:\\tmp\\*.bak", "C:\\TMP\\*.BAK"},
      {"C:\\W\xe9\\s\xe9"
       "b\\",
       "C:\\W\xe9\\S\xe9"
       "B\\"},
      {"r\xc3\xa9sum\xc3\xa9.txt", "R\xc3\xa9SUM\xc3\xa9.TXT"},
      {"@[`{az}AZ", "@[`{AZ}AZ"},
      {"", ""},
  };
  for (const auto& [text, upper] : cases)
    EXPECT_EQ(UpperAscii(text), upper) << text;
}

TEST_F(NamesTest, WhatEachNameSelects) {
  const std::string alias = HashAlias("report_2021.txt");
  struct Case {
    const char* what;
    std::vector<std::string> files;
    // Done on the host after a first listing, while the file system stays open.
    std::function<void(test::TempTree&, const std::string& in)> meanwhile;
    std::string name;
    std::string reaches;  // by the exact name
    std::string selects;  // by the name as a mask
  };
  const Case cases[] = {
      {"case twins",
       {"README.TXT", "readme.txt"},
       nullptr,
       "README.TXT",
       "ambiguous: README.TXT readme.txt",
       "README.TXT readme.txt"},
      {"an alias twin",
       {"report_2021.txt", alias},
       nullptr,
       alias,
       "ambiguous: " + Joined({alias, "report_2021.txt"}),
       Joined({alias, "report_2021.txt"})},
      {"a long name alone",
       {"report_2021.txt", "notes.txt"},
       nullptr,
       alias,
       "report_2021.txt",
       "report_2021.txt"},
      {"a host name is no DOS name", {"report_2021.txt"}, nullptr, "report_2021.txt", "none", ""},
      {"a newcomer during the run",
       {"readme.txt"},
       [](test::TempTree& disk, const std::string& in) { WriteNamed(disk, in + "README.TXT"); },
       "README.TXT",
       "ambiguous: README.TXT readme.txt",
       "README.TXT readme.txt"},
      {"a twin removed between runs",
       {"README.TXT", "readme.txt"},
       [](test::TempTree& disk, const std::string& in) {
         ASSERT_EQ(unlink(disk.Path(in + "README.TXT").c_str()), 0);
       },
       "README.TXT",
       "readme.txt",
       "readme.txt"},
      {"a file removed between runs",
       {"report_2021.txt", "report_2022.txt"},
       [](test::TempTree& disk, const std::string& in) {
         ASSERT_EQ(unlink(disk.Path(in + "report_2021.txt").c_str()), 0);
       },
       alias,
       "none",
       ""},
      {"a directory replaced from outside",
       {"tmp/old.txt"},
       [](test::TempTree& disk, const std::string& in) {
         // Made before the old one goes, so that it cannot reuse its inode number.
         WriteNamed(disk, in + "tmp2/new.txt");
         std::filesystem::remove_all(disk.Path(in + "tmp"));
         std::filesystem::rename(disk.Path(in + "tmp2"), disk.Path(in + "tmp"));
       },
       "TMP\\NEW.TXT",
       "new.txt",
       "new.txt"},
      {"a directory whose inode a new one may reuse",
       {"tmp/old.txt"},
       [](test::TempTree& disk, const std::string& in) {
         std::filesystem::remove_all(disk.Path(in + "tmp"));
         WriteNamed(disk, in + "tmp/new.txt");
       },
       "TMP\\NEW.TXT",
       "new.txt",
       "new.txt"},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = "case" + std::to_string(++number) + "/";
    tree.MakeDirectory(in);
    for (const std::string& file : c.files)
      WriteNamed(tree, in + file);
    Mount(in.substr(0, in.size() - 1));
    // The first listing looks at every entry, down to the directory replaced.
    Selects(*fs, "*.*");
    Selects(*fs, "TMP\\*.*");
    if (!Failed(fs->ChangeDirectory("TMP"))) {
      ASSERT_EQ(fs->ChangeDirectory(".."), Error::None);
    }
    if (c.meanwhile) c.meanwhile(tree, in);
    EXPECT_EQ(Reaches(*fs, c.name), c.reaches);
    EXPECT_EQ(Selects(*fs, c.name), c.selects);
  }
}

// A search that returned one of several entries bearing a name makes that name mean that
// entry, for the walk that acts on it by name, as long as the search is on it.
TEST_F(NamesTest, AWalkActsByNameOnTheEntryItsSearchReturned) {
  WriteNamed(tree, "README.TXT");
  WriteNamed(tree, "readme.txt");
  WriteNamed(tree, "Readme.txt");
  Mount();
  FindRecord record;
  std::vector<std::string> deleted;
  for (Error error = fs->FindFirst("*.*", 0, record); !Failed(error);
       error = fs->FindNext(record)) {
    EXPECT_EQ(Reaches(*fs, record.name), record.host_name);
    ASSERT_EQ(fs->SetAttributes(record.name, 0), Error::None);
    if (record.host_name != "readme.txt") {
      ASSERT_EQ(fs->DeleteFile(record.name), Error::None);
      deleted.push_back(record.host_name);
    }
  }
  EXPECT_EQ(Joined(deleted), "README.TXT Readme.txt");
  EXPECT_TRUE(tree.Exists("readme.txt"));
  EXPECT_EQ(Reaches(*fs, "README.TXT"), "readme.txt");  // the search let go
}

// A directory that shares its name with a sibling is still the one the program started in,
// and a return to the saved directory never finds it by name.
TEST_F(NamesTest, TheSavedDirectoryIsHeldByItsIdentity) {
  const std::string alias = HashAlias("long directory");
  WriteNamed(tree, "long directory/inside.txt");
  WriteNamed(tree, alias + "/decoy.txt");
  WriteNamed(tree, "parent.bak");
  Mount("long directory");
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\" + alias);
  const SavedDirectory start = fs->SaveCurrentDirectory();
  EXPECT_EQ(fs->ChangeDirectory("\\" + alias), Error::AmbiguousName);
  ASSERT_EQ(fs->ChangeDirectory("\\"), Error::None);
  ASSERT_EQ(fs->ReturnTo(start), Error::None);
  EXPECT_EQ(Selects(*fs, "*.*"), "inside.txt");
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\" + alias);

  // Renamed meanwhile, it is still the directory returned to.
  ASSERT_EQ(fs->ChangeDirectory("\\"), Error::None);
  std::filesystem::rename(tree.Path("long directory"), tree.Path("moved"));
  ASSERT_EQ(fs->ReturnTo(start), Error::None);
  EXPECT_EQ(Selects(*fs, "*.*"), "inside.txt");

  // Removed, it cannot be returned to, and nothing changes.
  ASSERT_EQ(fs->ChangeDirectory("\\"), Error::None);
  std::filesystem::remove_all(tree.Path("moved"));
  EXPECT_EQ(fs->ReturnTo(start), Error::PathNotFound);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\");
}

TEST_F(NamesTest, ALongNameTellsItsShortName) {
  WriteNamed(tree, "report_2021.txt");
  WriteNamed(tree, "Twin_Name.txt");
  WriteNamed(tree, "twin_name.TXT");
  Mount();
  EXPECT_EQ(fs->ShortNameOfHostName("REPORT_2021.TXT"), HashAlias("report_2021.txt"));
  EXPECT_EQ(fs->ShortNameOfHostName("C:\\report_2021.txt"), HashAlias("report_2021.txt"));
  EXPECT_EQ(fs->ShortNameOfHostName("TWIN_NAME.TXT"), "");
  EXPECT_EQ(fs->ShortNameOfHostName("report_2022.txt"), "");
}

// Random makings and removals between listings: every name shown in one listing selects, in
// the next, only the entry it was shown for or entries that bear that very name.
TEST_F(NamesTest, ANameShownNeverSelectsAnEntryShownUnderAnotherName) {
  const std::vector<std::string> pool = {"readme.txt",
                                         "README.TXT",
                                         "Readme.txt",
                                         "report_2021.txt",
                                         "report_2022.txt",
                                         "a.txt",
                                         "A.TXT",
                                         "notes.bakup",
                                         "r\xc3\xa9sum\xc3\xa9.txt",
                                         HashAlias("report_2021.txt"),
                                         HashAlias("notes.bakup")};
  Mount();
  std::mt19937 random(21);
  // Makes or removes about one in `one_in` of the pool's names.
  const auto toggle_some = [&](unsigned one_in) {
    for (const std::string& host : pool) {
      if (random() % one_in != 0) continue;
      if (tree.Exists(host)) {
        ASSERT_EQ(unlink(tree.Path(host).c_str()), 0);
      } else {
        WriteNamed(tree, host);
      }
    }
  };
  for (int round = 0; round < 150; ++round) {
    toggle_some(3);
    std::map<std::string, std::string> shown;  // host name -> 8.3 name
    FindRecord record;
    for (Error error = fs->FindFirst("*.*", 0, record); !Failed(error);
         error = fs->FindNext(record)) {
      shown[record.host_name] = record.name;
    }
    toggle_some(4);
    for (const auto& [host, name] : shown) {
      const std::string reached = Reaches(*fs, name);
      if (reached == "none" || reached.starts_with("ambiguous: ")) continue;
      EXPECT_TRUE(reached == host || ShortNameOf(reached).view() == name)
          << name << " was " << host << ", now reaches " << reached;
    }
  }
}

}  // namespace
}  // namespace dos
