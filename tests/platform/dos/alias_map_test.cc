#include "platform/dos/alias_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "platform/dos/short_name.h"

namespace dos {
namespace {

HostNames Listing(const std::vector<std::string>& hosts) {
  HostNames listing;
  for (const std::string& host : hosts)
    listing.Add(host);
  return listing;
}

std::map<std::string, std::string> DosNames(const AliasMap& names,
                                            const std::vector<std::string>& hosts) {
  std::map<std::string, std::string> result;
  for (const std::string& host : hosts) {
    const std::optional<std::uint32_t> index = names.FindHost(host);
    result[host] = index && !names.removed(*index) ? std::string(names.dos(*index)) : "<none>";
  }
  return result;
}

std::string DosName(const AliasMap& names, const std::string& host) {
  return DosNames(names, {host})[host];
}

// The host name an 8.3 name reaches, or "<none>".
std::string Reaches(const AliasMap& names, std::string_view dos_name) {
  const std::optional<std::uint32_t> index = names.FindDos(dos_name);
  return index ? names.host(*index) : "<none>";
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

TEST(ShortNameTest, HashAliasesKeepTheStartOfTheNameAndTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"report_2021.txt", "RE~?????.TXT"}, {".bashrc", "BA~?????"},
      {"archive.tar.gz", "AR~?????.GZ"},   {"a b+c.t;xt", "A_~?????.T_X"},
      {"x.longext", "X~?????.LON"},        {"...", "_~?????"},
  };
  for (const auto& [host, shape] : cases) {
    const std::string alias = HashAlias(host, 0);
    ASSERT_EQ(alias.size(), std::string_view(shape).size()) << host << " " << alias;
    for (std::size_t i = 0; i < alias.size(); ++i) {
      if (shape[i] != '?') {
        EXPECT_EQ(alias[i], shape[i]) << host << " " << alias;
      }
    }
    EXPECT_TRUE(IsShortName(alias)) << alias;
    EXPECT_NE(alias, HashAlias(host, 1));
  }
  EXPECT_NE(HashAlias("report_2021.txt", 0), HashAlias("report_2022.txt", 0));
}

TEST(AliasMapTest, ANameDependsOnItsOwnHostNameOnly) {
  const std::vector<std::string> hosts = {"README.TXT", "notes.txt", "report_2021.txt", ".profile"};
  const std::map<std::string, std::string> alone = {
      {"README.TXT", "README.TXT"},
      {"notes.txt", "NOTES.TXT"},
      {"report_2021.txt", HashAlias("report_2021.txt", 0)},
      {".profile", HashAlias(".profile", 0)}};
  EXPECT_EQ(DosNames(AliasMap(Listing(hosts)), hosts), alone);
  std::vector<std::string> crowded = hosts;
  for (int i = 0; i < 50; ++i)
    crowded.push_back("report_" + std::to_string(2022 + i) + ".txt");
  EXPECT_EQ(DosNames(AliasMap(Listing(crowded)), hosts), alone);
}

TEST(AliasMapTest, ContestedNamesGoToNoneOfTheContenders) {
  struct Case {
    const char* what;
    std::vector<std::string> hosts;
    std::map<std::string, std::string> expected;
  };
  const std::string taken = HashAlias("longfilename.txt", 0);
  const Case cases[] = {
      {"a name that is its own keeps it; its case twin takes its hash alias",
       {"README.TXT", "readme.txt"},
       {{"README.TXT", "README.TXT"}, {"readme.txt", HashAlias("readme.txt", 0)}}},
      {"two case twins: neither is README.TXT",
       {"Readme.txt", "readme.txt"},
       {{"Readme.txt", HashAlias("Readme.txt", 0)}, {"readme.txt", HashAlias("readme.txt", 0)}}},
      {"an alias never takes a host name that is its own 8.3 name",
       {taken, "longfilename.txt"},
       {{taken, taken}, {"longfilename.txt", HashAlias("longfilename.txt", 1)}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DosNames(AliasMap(Listing(c.hosts)), c.hosts), c.expected) << c.what;
  EXPECT_EQ(Reaches(AliasMap(Listing({"Readme.txt", "readme.txt"})), "README.TXT"), "<none>");
}

TEST(AliasMapTest, LookupIsCaseInsensitiveAndOnlyThroughTheMap) {
  const AliasMap names(Listing({"longfilename.txt", "short.txt"}));
  const std::string alias = HashAlias("longfilename.txt", 0);
  EXPECT_EQ(Reaches(names, UpperAscii(alias)), "longfilename.txt");
  EXPECT_EQ(Reaches(names, "short.txt"), "short.txt");
  EXPECT_EQ(Reaches(names, "longfilename.txt"), "<none>");  // host names are not DOS names
}

// Many names of one stem and extension, or many case twins (every first name contested by a
// twin): each still gets a name of its own, with no limit on how many.
TEST(AliasMapTest, EveryNameOfAWideDirectoryGetsAnAliasOfItsOwn) {
  std::vector<std::string> one_stem, twins;
  for (int i = 0; i < 200000; ++i)
    one_stem.push_back("document" + std::to_string(i) + ".txt");
  for (int i = 0; i < 50000; ++i) {
    twins.push_back("f" + std::to_string(i) + ".txt");
    twins.push_back("F" + std::to_string(i) + ".txt");
  }
  for (const std::vector<std::string>& hosts : {one_stem, twins}) {
    const AliasMap names(Listing(hosts));
    std::set<std::string> seen;
    for (const std::string& host : hosts)
      seen.insert(DosName(names, host));
    EXPECT_EQ(seen.size(), hosts.size()) << hosts.front();
    EXPECT_FALSE(seen.contains("<none>"));
    EXPECT_FALSE(seen.contains(""));
  }
}

// The rule that keeps names from moving: between any two listings, an 8.3 name that reaches
// host A in one never reaches another host B that is in both. Random directories of case
// twins and long names, with names added and removed between the two.
TEST(AliasMapTest, NamesNeverMoveBetweenEntriesFromRunToRun) {
  const std::vector<std::string> pool = {"readme.txt",
                                         "README.TXT",
                                         "Readme.txt",
                                         "ReadMe.TXT",
                                         "report_2021.txt",
                                         "report_2022.txt",
                                         "report_2023.txt",
                                         "a.txt",
                                         "A.TXT",
                                         "longer name.txt",
                                         HashAlias("report_2021.txt", 0),
                                         HashAlias("readme.txt", 0),
                                         HashAlias("a.txt", 0)};
  std::mt19937 random(8);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> first, second;
    for (const std::string& host : pool) {
      if (random() % 2) first.push_back(host);
      if (random() % 2) second.push_back(host);
    }
    const AliasMap one(Listing(first)), two(Listing(second));
    for (const std::string& host : first) {
      const std::string name = DosName(one, host);
      if (name.empty()) continue;
      const std::string later = Reaches(two, name);
      const bool in_both = std::find(second.begin(), second.end(), host) != second.end();
      if (later != "<none>" && later != host) {
        EXPECT_FALSE(std::find(first.begin(), first.end(), later) != first.end() && in_both)
            << name << " moved from " << host << " to " << later;
      }
    }
  }
}

TEST(AliasMapTest, WithinARunANameNeverReachesASecondEntry) {
  // The entry that was README.TXT goes: its case twin does not inherit the name.
  AliasMap names(Listing({"README.TXT", "readme.txt"}));
  names.Remove(*names.FindDos("README.TXT"));
  names.Refresh(Listing({"readme.txt"}));
  EXPECT_EQ(Reaches(names, "README.TXT"), "<none>");
  EXPECT_EQ(DosName(names, "readme.txt"), HashAlias("readme.txt", 0));

  // A name lost to a newcomer stays with its first entry even once the newcomer went.
  AliasMap shared(Listing({"readme.txt"}));
  EXPECT_EQ(Reaches(shared, "README.TXT"), "readme.txt");
  shared.Refresh(Listing({"readme.txt", "Readme.txt"}));
  EXPECT_EQ(Reaches(shared, "README.TXT"), "<none>");
  shared.Refresh(Listing({"Readme.txt"}));
  EXPECT_EQ(Reaches(shared, "README.TXT"), "<none>");
  shared.Refresh(Listing({"readme.txt"}));  // the entry itself comes back to it
  EXPECT_EQ(Reaches(shared, "README.TXT"), "readme.txt");

  // The record outlives the map: a new map of the same directory refuses the name too.
  auto retired = std::make_shared<RetiredNames>();
  AliasMap before(Listing({"README.TXT", "readme.txt"}), retired);
  before.Remove(*before.FindDos("README.TXT"));
  const AliasMap after(Listing({"readme.txt"}), retired);
  EXPECT_EQ(Reaches(after, "README.TXT"), "<none>");
}

}  // namespace
}  // namespace dos
