// Walks a host directory mapped as drive C: through find first / find next, as the deletion
// walk does, and prints one line per entry (path, size, packed stamp, attributes), so that its
// time compares with find -printf.
#include <cstdio>
#include <string>
#include <tuple>

#include "platform/dos/attributes.h"
#include "platform/dos/file_system.h"

namespace {

void Enumerate(dos::FileSystem& file_system, std::FILE* out) {
  const std::string directory = file_system.CurrentDirectory();
  const char* separator = directory.ends_with('\\') ? "" : "\\";
  dos::FindRecord record;
  for (dos::Error error = file_system.FindFirst("*.*", dos::attr::kAllEntries, record);
       !dos::Failed(error); error = file_system.FindNext(record)) {
    if (record.name == "." || record.name == "..") continue;
    std::fprintf(out, "%s%s%s %llu %d %02x\n", directory.c_str(), separator, record.name.c_str(),
                 static_cast<unsigned long long>(record.size), record.stamp, record.attrib);
    if ((record.attrib & dos::attr::kDirectory) &&
        !dos::Failed(file_system.EnterSubdirectory(record.name))) {
      Enumerate(file_system, out);
      std::ignore = file_system.ChangeDirectory("..");  // back up to where it entered
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s HOST_DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string error;
  const std::string root = argv[1];
  auto file_system = dos::FileSystem::Open("C=" + root, root, error);
  if (!file_system) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Enumerate(*file_system, stdout);
  return 0;
}
