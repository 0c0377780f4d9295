/*
 * Builds a throwaway directory under the host's temp path, with helpers that create, time-stamp,
 * protect, test and read entries by paths relative to its root. Failures to create the root,
 * write, link or stamp are non-fatal test failures, so the test goes on. Teardown gives write
 * permission back before it removes the tree.
 */
#include "tests/support/temp_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace test {

TempTree::TempTree() {
  // mkdtemp replaces the six trailing Xs in place with a unique suffix, so the string must be
  // writable and the chosen name is read back from it.
  std::string pattern = (fs::temp_directory_path() / "krax-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  root_ = pattern;
}

TempTree::~TempTree() {
  // The error_code overloads used in teardown keep the destructor from throwing.
  std::error_code ignored;
  // Give back the write bits first, so that nothing read-only is left behind.
  for (auto it = fs::recursive_directory_iterator(root_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // Links are skipped because fs::permissions would follow them and change their targets, which
    // may lie outside the tree.
    if (!it->is_symlink())
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

std::string TempTree::Path(std::string_view relative) const {
  return root_ + "/" + std::string(relative);
}

void TempTree::WriteFile(std::string_view relative, std::string_view content) {
  const fs::path path = Path(relative);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

void TempTree::MakeDirectory(std::string_view relative) {
  fs::create_directories(Path(relative));
}

void TempTree::MakeLink(std::string_view relative, std::string_view target) {
  fs::create_directories(fs::path(Path(relative)).parent_path());
  if (symlink(std::string(target).c_str(), Path(relative).c_str()) != 0) {
    ADD_FAILURE() << "cannot link " << relative;
  }
}

void TempTree::SetModified(std::string_view relative, std::time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  // Both the access and the modification time get `when`; AT_SYMLINK_NOFOLLOW stamps a link
  // itself, not what it points to.
  if (utimensat(AT_FDCWD, Path(relative).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    ADD_FAILURE() << "cannot set the time of " << relative;
  }
}

void TempTree::SetReadOnly(std::string_view relative, bool read_only) {
  fs::permissions(Path(relative), fs::perms::owner_write,
                  read_only ? fs::perm_options::remove : fs::perm_options::add);
}

bool TempTree::Exists(std::string_view relative) const {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as existing.
  return fs::exists(fs::symlink_status(Path(relative), ignored));
}

std::string TempTree::ReadFile(std::string_view relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  // With -1, mktime decides from the host's zone whether daylight saving applies on that date;
  // LocalTime(1992, 3, 5, 0, 0, 0) fills tm_year 92 and tm_mon 2.
  when.tm_isdst = -1;
  return std::mktime(&when);
}

}  // namespace test
