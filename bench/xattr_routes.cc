// Times the ways of reading user.DOSATTRIB of every entry of a directory relative to its
// descriptor, interleaved over several rounds, and prints the median per route:
//   getxattrat, lgetxattr through /proc/self/fd, and open + fgetxattr;
// and, beside them, the status read every listed entry costs anyway (fstatat).
// Usage: bench_xattr_routes DIRECTORY [ROUNDS]
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/dos_attrib.h"
#include "platform/dos/xattr_at.h"

namespace {

std::vector<std::string> Names(int directory) {
  std::vector<std::string> names;
  DIR* stream = fdopendir(dup(directory));
  if (stream == nullptr) return names;
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(stream);
  return names;
}

// Seconds to read every entry's attribute by `route`, or its status when there is none.
double ReadAll(int directory, const std::vector<std::string>& names, const dos::XattrRoute* route) {
  char value[256];
  struct stat status {};
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& name : names) {
    if (route) {
      dos::GetXattrAt(directory, name.c_str(), dos::kDosAttribName, value, sizeof value, *route);
    } else {
      fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW);
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_xattr_routes DIRECTORY [ROUNDS]\n");
    return 2;
  }
  const int directory = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) {
    std::perror(argv[1]);
    return 1;
  }
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::vector<std::string> names = Names(directory);
  const dos::XattrRoute syscall = dos::XattrRoute::Syscall, proc = dos::XattrRoute::ProcPath,
                        opened = dos::XattrRoute::OpenEntry;
  const struct {
    const char* label;
    const dos::XattrRoute* route;
  } routes[] = {{"getxattrat", &syscall},
                {"/proc/self/fd + lgetxattr", &proc},
                {"open + fgetxattr", &opened},
                {"fstatat (the status)", nullptr}};
  constexpr int kRoutes = sizeof routes / sizeof routes[0];
  std::vector<double> times[kRoutes];
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < kRoutes; ++i)
      times[i].push_back(ReadAll(directory, names, routes[i].route));
  }
  for (int i = 0; i < kRoutes; ++i) {
    std::sort(times[i].begin(), times[i].end());
    const double median = times[i][times[i].size() / 2];
    std::printf("%-26s %8.3f s for %zu entries, %6.0f ns each (median of %d)\n", routes[i].label,
                median, names.size(), median * 1e9 / double(names.size()), rounds);
  }
  return 0;
}
