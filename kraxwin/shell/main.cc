#include "kraxwin/shell/main_window.h"

int main(int argc, char** argv) {
  return kraxwin::WINMAIN(argc, argv);
}
