/*
 * Checks MatchesMask against a table of masks and names, each first turned into its template.
 * Matching therefore follows fixed-width name and extension fields rather than free text: '?' also
 * matches padding, '*' fills the rest of its field, and letters past a field's width are dropped.
 */
#include "platform/dos/wildcard.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

struct WildcardCase {
  const char* mask;
  const char* name;
  bool matches;
};

TEST(WildcardTest, MatchesAsDosDoes) {
  const WildcardCase cases[] = {
      {"*.*", "README.TXT", true},
      {"*.*", "README", true},
      {"*.*", "..", true},
      {"*", "README", true},
      {"*", "README.TXT", false},
      {"*.", "README", true},
      {"*.", "README.TXT", false},
      {"A*", "ABC", true},
      {"A*", "ABC.TXT", false},
      {"A*", "BAC", false},
      {"A?", "A", true},  // '?' matches the blank padding
      {"A?", "AB", true},
      {"A?", "ABC", false},
      {"*.BAK", "OLD.BAK", true},
      {"*.bak", "OLD.BAK", true},
      {"*.BAK", "OLD.BAKX", true},  // what does not fit the field is dropped
      {"*.B?K", "OLD.BK", false},
      {"*.B?", "OLD.B", true},
      {"FILE?.TXT", "FILE1.TXT", true},
      {"FILE?.TXT", "FILE.TXT", true},
      {"FILE?.TXT", "FILE12.TXT", false},
      {"AB*CD.*", "ABXYZ.C", true},  // '*' ends its field: "CD" is ignored
      {"LONGNAME1.TXT", "LONGNAME.TXT", true},
      {"", "README", false},
      {"?", ".", true},
      {"*", ".", true},
      {"A*.*", ".", false},
  };
  // One loop runs every row, so each failure prints its own mask and name.
  for (const WildcardCase& c : cases) {
    EXPECT_EQ(MatchesMask(MaskTemplate(c.mask), EntryTemplate(c.name)), c.matches)
        << "mask " << c.mask << " name " << c.name;
  }
}

}  // namespace
}  // namespace dos
