#pragma once

#include <string>
#include <string_view>

namespace dos {

// A file specification split as DOS splits a path.
struct FileSpec {
  std::string drive;      // "C:" when the specification starts with a drive, else empty
  std::string directory;  // after the drive, up to and including the last `\` or `:`
  std::string name;       // up to the first `.`, at most 8 characters, wildcards kept
  std::string extension;  // the `.` and what follows, at most 4 characters
  // Whether the name or the extension had to be cut, so that the specification would name other
  // files than the one written: a name over 8 characters, an extension over a dot and 3, a
  // second dot. Blanks past those limits are dropped as DOS drops them; "." and ".." are not
  // cut.
  bool cut = false;

  // What a walk matches: name and extension, wildcards included.
  std::string Mask() const { return name + extension; }
  // The directory with its drive, as a change of directory takes it: "C:\TMP\", "C:", "".
  std::string DriveAndDirectory() const { return drive + directory; }
};

// Splits `specification`, its leading blanks skipped.
FileSpec SplitSpecification(std::string_view specification);

inline bool WouldBeCut(std::string_view specification) {
  return SplitSpecification(specification).cut;
}

}  // namespace dos
