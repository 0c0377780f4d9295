// Makes the trees the benchmarks delete and list, quickly and the same way for every tool:
//   bench_fixtures tree DIR DIRECTORIES FILES BAK_EVERY   DIRECTORIES x FILES empty files, every
//                                                          BAK_EVERY-th one named *.bak (0: none)
//   bench_fixtures wide DIR FILES                          one directory of FILES empty files
//   bench_fixtures deep DIR LEVELS                         LEVELS nested directories, a file last
//   bench_fixtures big FILE MIB                            a file of MIB MiB of data, flushed
// DIR (or FILE) must not exist yet. The names are Linux names (long, lower case), so the DOS
// layer shows most of them through 8.3 aliases.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Fail(const std::string& what) {
  std::fprintf(stderr, "bench_fixtures: %s: %s\n", what.c_str(), std::strerror(errno));
  return false;
}

bool MakeFile(int directory, const char* name) {
  const int fd = openat(directory, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(name);
  close(fd);
  return true;
}

// A new directory `name` in `parent`, opened; -1 on failure.
int MakeDirectory(int parent, const char* name) {
  if (mkdirat(parent, name, 0755) != 0) return Fail(name), -1;
  const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(name);
  return fd;
}

bool MakeFiles(int directory, long files, long bak_every) {
  char name[64];
  for (long i = 1; i <= files; ++i) {
    const bool bak = bak_every > 0 && i % bak_every == 0;
    std::snprintf(name, sizeof name, "file-%06ld.%s", i, bak ? "bak" : "data");
    if (!MakeFile(directory, name)) return false;
  }
  return true;
}

bool MakeTree(const char* path, long directories, long files, long bak_every) {
  const int root = MakeDirectory(AT_FDCWD, path);
  if (root < 0) return false;
  bool made = true;
  char name[64];
  for (long d = 1; d <= directories && made; ++d) {
    std::snprintf(name, sizeof name, "directory-%03ld", d);
    const int directory = MakeDirectory(root, name);
    made = directory >= 0 && MakeFiles(directory, files, bak_every);
    if (directory >= 0) close(directory);
  }
  close(root);
  return made;
}

bool MakeWide(const char* path, long files) {
  const int root = MakeDirectory(AT_FDCWD, path);
  if (root < 0) return false;
  const bool made = MakeFiles(root, files, 0);
  close(root);
  return made;
}

bool MakeDeep(const char* path, long levels) {
  int directory = MakeDirectory(AT_FDCWD, path);
  for (long level = 1; level < levels && directory >= 0; ++level) {
    const int below = MakeDirectory(directory, "d");
    close(directory);
    directory = below;
  }
  if (directory < 0) return false;
  const bool made = MakeFile(directory, "last.data");
  close(directory);
  return made;
}

bool MakeBig(const char* path, long mib) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(path);
  const std::vector<char> block(1 << 20, 'x');
  bool made = true;
  for (long i = 0; i < mib && made; ++i)
    made = write(fd, block.data(), block.size()) == ssize_t(block.size()) || Fail(path);
  made = made && (fsync(fd) == 0 || Fail(path));
  close(fd);
  return made;
}

long Number(const char* text) {
  return std::strtol(text, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  bool made = false;
  if (kind == "tree" && argc == 6) {
    made = MakeTree(argv[2], Number(argv[3]), Number(argv[4]), Number(argv[5]));
  } else if (kind == "wide" && argc == 4) {
    made = MakeWide(argv[2], Number(argv[3]));
  } else if (kind == "deep" && argc == 4) {
    made = MakeDeep(argv[2], Number(argv[3]));
  } else if (kind == "big" && argc == 4) {
    made = MakeBig(argv[2], Number(argv[3]));
  } else {
    std::fprintf(stderr,
                 "usage: bench_fixtures tree DIR DIRECTORIES FILES BAK_EVERY | wide DIR FILES |\n"
                 "                      deep DIR LEVELS | big FILE MIB\n");
    return 2;
  }
  return made ? 0 : 1;
}
