#pragma once

#include <string>
#include <string_view>

namespace krax {

// A file specification split as DOS splits a path: the directory up to and including the last
// `\` or `:`, the name up to the first `.` (at most 8 characters) and the extension, the `.`
// and what follows (at most 4 characters).
struct FileSpec {
  std::string directory;
  std::string name;
  std::string extension;

  // What the walk matches: name and extension, wildcards included.
  std::string Mask() const { return name + extension; }
};

FileSpec SplitSpecification(std::string_view specification);

// A path as a Linux user types it: after a drive letter, `/` separates directories as `\` does
// (C:/TMP/*.* is C:\TMP\*.*). Without a drive letter `/` stays as it is: a parameter that
// begins with it holds options.
std::string WithDosSeparators(std::string path);

// Whether splitting would cut the last part of the specification, so that it would name
// another file than the one typed: a name over 8 characters, an extension over 3, a second
// dot. "." and ".." are not cut.
bool WouldBeCut(std::string_view specification);

// The directory without its trailing `\`, which is kept on a bare `\` or a drive root (C:\),
// that is on a directory of 1 or 3 characters.
std::string WithoutTrailingBackslash(std::string_view directory);

}  // namespace krax
