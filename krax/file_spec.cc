#include "krax/file_spec.h"

#include <algorithm>

#include "platform/dos/drive_table.h"

namespace krax {

namespace {
constexpr std::size_t kNameChars = 8;
constexpr std::size_t kExtensionChars = 4;  // the dot and three letters
}  // namespace

FileSpec SplitSpecification(std::string_view specification) {
  const std::size_t end_of_directory = specification.find_last_of("\\:");
  const std::size_t name_at = end_of_directory == std::string_view::npos ? 0 : end_of_directory + 1;
  const std::string_view file = specification.substr(name_at);
  const std::size_t dot = file.find('.');
  FileSpec spec;
  spec.directory = specification.substr(0, name_at);
  spec.name = file.substr(0, std::min(dot, kNameChars));
  if (dot != std::string_view::npos) spec.extension = file.substr(dot, kExtensionChars);
  return spec;
}

std::string WithDosSeparators(std::string path) {
  const bool drive = path.size() >= 2 && path[1] == ':' && dos::DriveOfLetter(path[0]) >= 0;
  if (drive) std::replace(path.begin() + 2, path.end(), '/', '\\');
  return path;
}

bool WouldBeCut(std::string_view specification) {
  const std::size_t end_of_directory = specification.find_last_of("\\:");
  const std::string_view file = end_of_directory == std::string_view::npos
                                    ? specification
                                    : specification.substr(end_of_directory + 1);
  if (file == "." || file == "..") return false;
  const std::size_t dot = file.find('.');
  if (dot == std::string_view::npos) return file.size() > kNameChars;
  return dot > kNameChars || file.size() - dot > kExtensionChars ||
         file.find('.', dot + 1) != std::string_view::npos;
}

std::string WithoutTrailingBackslash(std::string_view directory) {
  const bool root = directory.size() == 1 || directory.size() == 3;
  if (!root && !directory.empty() && directory.back() == '\\') directory.remove_suffix(1);
  return std::string(directory);
}

}  // namespace krax
