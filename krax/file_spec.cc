/*
 * Reshapes typed paths for DOS separators: drive-prefixed slashes become backslashes; non-root
 * directories lose a trailing backslash.
 */
#include "krax/file_spec.h"

#include <algorithm>

#include "platform/dos/drive_table.h"

namespace krax {

std::string WithDosSeparators(std::string path) {
  const bool drive = path.size() >= 2 && path[1] == ':' && dos::DriveOfLetter(path[0]) >= 0;
  if (drive) std::replace(path.begin() + 2, path.end(), '/', '\\');
  return path;
}

std::string WithoutTrailingBackslash(std::string_view directory) {
  // Length alone decides: any 3-character directory, such as C:\, keeps its backslash.
  const bool root = directory.size() == 1 || directory.size() == 3;
  if (!root && !directory.empty() && directory.back() == '\\') directory.remove_suffix(1);
  return std::string(directory);
}

}  // namespace krax
