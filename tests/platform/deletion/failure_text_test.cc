#include "platform/deletion/failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace deletion {
namespace {

// DOS's own text in the run's language where DOS has one, the host's text otherwise.
TEST(FailureTextTest, DosTextsInTheLanguageElseTheHostsText) {
  struct Case {
    int reason;
    bool english;
    const char* suffix;
  };
  const Case cases[] = {
      {0, true, ""},
      {ENOENT, true, " (File not found)"},
      {ENOENT, false, " (Fichier non trouvé)"},
      {EACCES, true, " (Access denied)"},
      {EPERM, false, " (Accès refusé)"},
      {EBUSY, true, " (Device or resource busy)"},
      {EBUSY, false, " (Device or resource busy)"},
      {ENOTEMPTY, true, " (Directory not empty)"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ReasonSuffix(test.reason, test.english), test.suffix) << test.reason << test.english;
  }
}

}  // namespace
}  // namespace deletion
