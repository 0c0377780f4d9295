/*
 * Tests the naming layer of the DOS drive: which strings are legal 8.3 names, how hash aliases are
 * shaped, how host names are printed on one line, and how AliasMap links host names and DOS names
 * in both directions. Each AliasMap is built from a HostNames listing. DosNames and Reaches turn
 * its answers into plain strings, so one EXPECT_EQ compares a whole mapping and a failure prints
 * all of it. The last test drives Refresh through random subsets of hosts and checks it against a
 * map built afresh each round.
 */
#include "platform/dos/alias_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "platform/dos/short_name.h"

namespace dos {
namespace {

// Adds the hosts in the order given; each map below is built from this listing, not from the
// vector.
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

// The host names an 8.3 name reaches, in order, or "<none>".
std::string Reaches(const AliasMap& names, std::string_view dos_name) {
  std::string hosts;
  // Names are joined with single blanks in the order FindDos yields them, so the expected strings
  // below pin that order too.
  for (const std::uint32_t index : names.FindDos(dos_name))
    hosts += (hosts.empty() ? "" : " ") + std::string(names.host(index));
  return hosts.empty() ? "<none>" : hosts;
}

TEST(ShortNameTest, LegalNames) {
  // Legal names have one to eight characters, optionally a dot and one to three more, and no
  // blank, '+' or non-ASCII byte; '~', '$' and braces pass. A trailing dot with nothing after it,
  // a leading dot and a second dot are all refused.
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
  // '?' marks the hash characters, which the loop skips, and the rest pins the shape. Up to two
  // leading characters of the name, upper-cased, come before '~' and five hash characters.
  // Characters DOS refuses become '_', and the extension comes from the last dot, cut to three. A
  // leading dot starts no extension, and "..." leaves only "_".
  const std::pair<const char*, const char*> cases[] = {
      {"report_2021.txt", "RE~?????.TXT"}, {".bashrc", "BA~?????"},
      {"archive.tar.gz", "AR~?????.GZ"},   {"a b+c.t;xt", "A_~?????.T_X"},
      {"x.longext", "X~?????.LON"},        {"...", "_~?????"},
  };
  for (const auto& [host, shape] : cases) {
    const std::string alias = HashAlias(host);
    ASSERT_EQ(alias.size(), std::string_view(shape).size()) << host << " " << alias;
    for (std::size_t i = 0; i < alias.size(); ++i) {
      if (shape[i] != '?') {
        EXPECT_EQ(alias[i], shape[i]) << host << " " << alias;
      }
    }
    EXPECT_TRUE(IsShortName(alias)) << alias;
  }
  // Host names one digit apart get different aliases, so the hash part depends on more than the
  // kept prefix.
  EXPECT_NE(HashAlias("report_2021.txt"), HashAlias("report_2022.txt"));
}

// What a line shows of a host name: valid UTF-8 as it is, anything that could break the line
// or the terminal escaped.
TEST(ShortNameTest, HostNamesAreShownSafelyOnOneLine) {
  // Valid UTF-8, multi-byte included, passes as it is. Control characters, DEL and the backslash
  // become \xHH with upper-case hex. So does each byte of a sequence that is cut, overlong, a
  // stray byte, or that encodes a C1 control or a surrogate.
  const std::pair<std::string, std::string> cases[] = {
      {"report_2021.txt", "report_2021.txt"},
      {"r\xc3\xa9sum\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
       "r\xc3\xa9sum\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"a\nb\tc\x1b[2J", "a\\x0Ab\\x09c\\x1B[2J"},
      {"back\\slash*?", "back\\x5Cslash*?"},
      {"\x7f", "\\x7F"},
      {"\xff\xfe", "\\xFF\\xFE"},
      {"cut \xc3", "cut \\xC3"},
      {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
      {"C1 \xc2\x85", "C1 \\xC2\\x85"},
      {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
  };
  for (const auto& [host, shown] : cases)
    EXPECT_EQ(ShownHostName(host), shown) << host;
  // ShowsHostName is false when the DOS name differs from the host name only in case, and for
  // "..". It is true for a hash alias.
  EXPECT_FALSE(ShowsHostName("README.TXT", "readme.txt"));
  EXPECT_TRUE(ShowsHostName(HashAlias("report_2021.txt"), "report_2021.txt"));
  EXPECT_FALSE(ShowsHostName("..", ".."));
}

TEST(AliasMapTest, ANameDependsOnItsOwnHostNameOnly) {
  const std::vector<std::string> hosts = {"README.TXT", "notes.txt", "report_2021.txt", ".profile"};
  // A legal 8.3 name keeps itself, a lower-case one is only upper-cased, and anything else takes
  // its hash alias.
  const std::map<std::string, std::string> alone = {
      {"README.TXT", "README.TXT"},
      {"notes.txt", "NOTES.TXT"},
      {"report_2021.txt", HashAlias("report_2021.txt")},
      {".profile", HashAlias(".profile")}};
  EXPECT_EQ(DosNames(AliasMap(Listing(hosts)), hosts), alone);
  std::vector<std::string> crowded = hosts;
  // Fifty more hosts whose aliases share report_2021.txt's leading characters; none of the
  // expected names may move.
  for (int i = 0; i < 50; ++i)
    crowded.push_back("report_" + std::to_string(2022 + i) + ".txt");
  EXPECT_EQ(DosNames(AliasMap(Listing(crowded)), hosts), alone);
}

// Two entries may bear one name; each keeps the name its own host name gives it.
TEST(AliasMapTest, TwinsBearTheSameNameAndAreBothReached) {
  struct Case {
    const char* what;
    std::vector<std::string> hosts;
    const char* name;
    const char* reaches;
  };
  const std::string alias = HashAlias("report_2021.txt");
  // The host literally named like the alias comes first, then the long name it stands for; every
  // expected list here is in ascending byte order of host name.
  const std::string alias_twin = alias + " report_2021.txt";
  const Case cases[] = {
      {"case twins",
       {"readme.txt", "README.TXT", "Readme.txt"},
       "readme.txt",
       "README.TXT Readme.txt readme.txt"},
      {"a host name that looks like an alias",
       {"report_2021.txt", alias},
       alias.c_str(),
       alias_twin.c_str()},
      {"one entry alone", {"readme.txt", "notes.txt"}, "README.TXT", "readme.txt"},
      {"a host name is not a DOS name", {"longfilename.txt"}, "longfilename.txt", "<none>"},
  };
  for (const Case& c : cases) {
    const AliasMap names(Listing(c.hosts));
    EXPECT_EQ(Reaches(names, c.name), c.reaches) << c.what;
  }
}

TEST(AliasMapTest, LongNamesAreFoundIgnoringCase) {
  const AliasMap names(Listing({"report_2021.txt", "Report_2022.txt", "REPORT_2022.TXT"}));
  const auto hosts = [&](std::string_view name) {
    std::string found;
    for (const std::uint32_t index : names.FindHostIgnoringCase(name))
      found += (found.empty() ? "" : " ") + std::string(names.host(index));
    return found;
  };
  EXPECT_EQ(hosts("REPORT_2021.TXT"), "report_2021.txt");
  EXPECT_EQ(hosts("report_2022.txt"), "REPORT_2022.TXT Report_2022.txt");
  EXPECT_EQ(hosts("report_2023.txt"), "");
}

// However entries come and go, a map brought up to date answers as a map made afresh: a name
// reaches exactly the live entries whose own host name gives it.
TEST(AliasMapTest, ARefreshedMapAnswersAsANewOne) {
  // Case twins, 8.3 names, long names and hosts equal to another host's alias, so that names are
  // shared and contested as entries come and go.
  const std::vector<std::string> pool = {
      "readme.txt",      "README.TXT",      "Readme.txt",
      "report_2021.txt", "report_2022.txt", "a.txt",
      "A.TXT",           "longer name.txt", HashAlias("report_2021.txt"),
      HashAlias("a b")};
  // A fixed seed makes all 500 rounds repeat exactly.
  std::mt19937 random(8);
  AliasMap kept(Listing({}));
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> now;
    for (const std::string& host : pool) {
      // Each pool host is present in a round with chance one half, so entries leave and return
      // across rounds.
      if (random() % 2) now.push_back(host);
    }
    kept.Refresh(Listing(now));
    const AliasMap fresh(Listing(now));
    for (const std::string& host : pool) {
      // Every pool host's name is asked, present or not, so a stale entry left by Refresh would
      // show up as an extra host.
      const std::string name(ShortNameOf(host).view());
      EXPECT_EQ(Reaches(kept, name), Reaches(fresh, name)) << name;
    }
  }
}

}  // namespace
}  // namespace dos
