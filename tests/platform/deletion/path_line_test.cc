#include "platform/deletion/path_line.h"

#include <gtest/gtest.h>

namespace deletion {
namespace {

// A directory and a name joined with one `\`: the lines of both walks, the directories they go
// down into, and the entries kraxwin's panel adds from its lists.
TEST(PathLine, OneBackslashBetweenDirectoryAndName) {
  struct Case {
    const char* directory;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\", "A.TXT", "C:\\A.TXT"},  // a root already ends in one
      {"C:\\TMP", "A.TXT", "C:\\TMP\\A.TXT"},
      {"C:\\TMP\\SUB", "OLD", "C:\\TMP\\SUB\\OLD"},
      {"C:\\WORK", "SUB\\", "C:\\WORK\\SUB\\"},  // a directory the listing answers
      {"C:\\", "SUB\\", "C:\\SUB\\"},
      {"", "A.TXT", "\\A.TXT"},
      {"C:\\TMP", "", "C:\\TMP\\"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(PathLine(test.directory, test.name), test.expected) << test.directory;
}

TEST(PathLine, AnEntryCarriesItsHostNameWhereItsNameIsAnAlias) {
  struct Case {
    const char* name;
    const char* host_name;
    const char* expected;
  };
  const Case cases[] = {
      {"RE~3NS0U.TXT", "report_2021.txt", "C:\\TMP\\RE~3NS0U.TXT (report_2021.txt)"},
      {"README.TXT", "readme.txt", "C:\\TMP\\README.TXT"},  // letter case alone
      {"README.TXT", "README.TXT", "C:\\TMP\\README.TXT"},
      {"NE~ABCDE", "new\nline", "C:\\TMP\\NE~ABCDE (new\\x0Aline)"},
  };
  for (const Case& test : cases) {
    dos::FindRecord record;
    record.name = test.name;
    record.host_name = test.host_name;
    EXPECT_EQ(PathLine("C:\\TMP", record), test.expected) << test.host_name;
  }
  EXPECT_EQ(HostNameList({"README.TXT", "readme.txt", "a\\b"}), "README.TXT, readme.txt, a\\x5Cb");
}

}  // namespace
}  // namespace deletion
