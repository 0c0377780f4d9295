#include "platform/dos/alias_map.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/dos/short_name.h"

namespace dos {
namespace {

std::map<std::string, std::string> DosNames(const AliasMap& names,
                                            const std::vector<std::string>& hosts) {
  std::map<std::string, std::string> result;
  for (const std::string& host : hosts) {
    const std::optional<std::uint32_t> index = names.FindHost(host);
    result[host] = index ? names.at(*index).dos : "<none>";
  }
  return result;
}

TEST(ShortNameTest, LegalNames) {
  const std::pair<const char*, bool> cases[] = {
      {"README.TXT", true}, {"A", true},      {"ABCDEFGH.ABC", true}, {"ABCDEFGHI", false},
      {"A.ABCD", false},    {"A.B.C", false}, {".PROFILE", false},    {"A.", false},
      {"A B", false},       {"A+B", false},   {"A~1", true},          {"\xc3\xa9T\xc3\xa9", false},
      {"", false},          {"$$$.{}", true},
  };
  for (const auto& [name, legal] : cases)
    EXPECT_EQ(IsShortName(name), legal) << name;
}

struct AliasCase {
  const char* what;
  std::vector<std::string> hosts;
  std::map<std::string, std::string> expected;
};

TEST(AliasMapTest, GivesNamesAndAliasesInByteOrder) {
  const AliasCase cases[] = {
      {"legal names are upper-cased",
       {"readme.txt", "Makefile"},
       {{"readme.txt", "README.TXT"}, {"Makefile", "MAKEFILE"}}},
      {"too long", {"longfilename.txt"}, {{"longfilename.txt", "LONGFI~1.TXT"}}},
      {"case twins both get aliases, numbered in byte order",
       {"Readme.txt", "README.TXT"},
       {{"README.TXT", "README~1.TXT"}, {"Readme.txt", "README~2.TXT"}}},
      {"leading dot dropped",
       {".bashrc", ".config.old"},
       {{".bashrc", "BASHRC~1"}, {".config.old", "CONFIG~1.OLD"}}},
      {"several dots, extension after the last",
       {"archive.tar.gz"},
       {{"archive.tar.gz", "ARCHIV~1.GZ"}}},
      {"refused characters", {"a b+c.t;xt"}, {{"a b+c.t;xt", "A_B_C~1.T_X"}}},
      {"an alias never takes a real name",
       {"LONGFI~1.TXT", "longfilename.txt"},
       {{"LONGFI~1.TXT", "LONGFI~1.TXT"}, {"longfilename.txt", "LONGFI~2.TXT"}}},
      {"nothing left of the name", {"..."}, {{"...", "_~1"}}},
  };
  for (const AliasCase& c : cases) {
    EXPECT_EQ(DosNames(AliasMap(c.hosts), c.hosts), c.expected) << c.what;
  }
}

TEST(AliasMapTest, TenthAliasShortensTheBase) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 11; ++i)
    hosts.push_back("document" + std::to_string(100 + i) + ".txt");
  const AliasMap names(hosts);
  EXPECT_EQ(names.at(*names.FindHost("document100.txt")).dos, "DOCUME~1.TXT");
  EXPECT_EQ(names.at(*names.FindHost("document109.txt")).dos, "DOCUM~10.TXT");
  EXPECT_EQ(names.at(*names.FindHost("document110.txt")).dos, "DOCUM~11.TXT");
}

TEST(AliasMapTest, LookupIsCaseInsensitiveAndOnlyThroughTheMap) {
  const AliasMap names({"longfilename.txt", "short.txt"});
  EXPECT_TRUE(names.FindDos("longfi~1.txt"));
  EXPECT_TRUE(names.FindDos("SHORT.TXT"));
  EXPECT_FALSE(names.FindDos("longfilename.txt"));  // host names are not DOS names
}

TEST(AliasMapTest, AliasesOutliveRefreshes) {
  AliasMap names({"longname1.txt", "longname2.txt", "longname3.txt"});
  const std::string third = names.at(*names.FindHost("longname3.txt")).dos;
  names.Remove(*names.FindHost("longname1.txt"));
  names.Refresh({"longname0.txt", "longname2.txt", "longname3.txt"});

  EXPECT_EQ(names.at(*names.FindHost("longname3.txt")).dos, third);
  EXPECT_EQ(names.at(*names.FindHost("longname0.txt")).dos, "LONGNA~4.TXT");
  EXPECT_FALSE(names.FindDos("LONGNA~1.TXT"));  // gone, and its name is not handed on
  // A name that comes back gets its old alias again.
  names.Refresh({"longname1.txt", "longname2.txt"});
  EXPECT_EQ(names.at(*names.FindDos("LONGNA~1.TXT")).host, "longname1.txt");
  EXPECT_FALSE(names.FindDos("LONGNA~3.TXT"));
}

TEST(AliasMapTest, ANameThatWasItsOwnIsFreeAgainOnceItsEntryWent) {
  AliasMap names({"a.txt", "longname1.txt"});
  names.Remove(*names.FindHost("a.txt"));
  names.Remove(*names.FindHost("longname1.txt"));
  names.Refresh({"A.TXT", "longname2.txt"});
  EXPECT_EQ(names.at(*names.FindDos("A.TXT")).host, "A.TXT");
  EXPECT_EQ(names.at(*names.FindDos("LONGNA~2.TXT")).host, "longname2.txt");
  EXPECT_FALSE(names.FindDos("LONGNA~1.TXT"));
}

TEST(AliasMapTest, SameListingGivesSameNames) {
  const std::vector<std::string> listing = {"b-long-name.c", "a-long-name.c", "Z.C", "z.c"};
  std::vector<std::string> reversed(listing.rbegin(), listing.rend());
  EXPECT_EQ(DosNames(AliasMap(listing), listing), DosNames(AliasMap(reversed), listing));
}

}  // namespace
}  // namespace dos
