#include "platform/deletion/path_line.h"

namespace deletion {

std::string PathLine(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path.append(name);
}

}  // namespace deletion
