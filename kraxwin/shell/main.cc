#include <cstdio>
#include <cstring>

#include "build_info.h"
#include "kraxwin/shell/main_window.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it needs no display.
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--version") == 0) {
      std::printf("kraxwin %s\n", build_info::kVersion);
      return 0;
    }
  }
  return kraxwin::WINMAIN(argc, argv);
}
