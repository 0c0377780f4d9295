#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace test {

// A temporary directory tree on the host, removed with everything in it at the end of the test.
class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // Host path of the tree's root, or of a path relative to it.
  const std::string& root() const { return root_; }
  std::string Path(std::string_view relative) const;

  // Creates a file with the given content, making its parent directories.
  void WriteFile(std::string_view relative, std::string_view content = "");
  void MakeDirectory(std::string_view relative);
  void MakeLink(std::string_view relative, std::string_view target);
  void SetModified(std::string_view relative, std::time_t when);
  // Clears or sets the owner's write bit: DOS's read-only attribute.
  void SetReadOnly(std::string_view relative, bool read_only);

  bool Exists(std::string_view relative) const;
  std::string ReadFile(std::string_view relative) const;

 private:
  std::string root_;
};

// A local time as the host keeps file times.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace test
