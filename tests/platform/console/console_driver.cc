// Draws a title and a scrolling work area like krax does, with an inserted line, then shows the
// codes of the keys it reads until Esc, and ends with std::exit from inside the key loop. With the
// argument "abort" it crashes instead of reading keys. The tmux test drives it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/console/console.h"

namespace {

void DrawTitle(console::Screen& screen) {
  screen.SetWindow(1, 1, console::kColumns, console::kRows);
  screen.Clear();
  screen.SetIntensity(console::Intensity::High);
  screen.Write("KRAX /V *.BAK ");
  screen.GotoXY(1, 2);
  screen.Write(console::ToCp437("Arrows ↑↓▲▼ corner ┘ accents éèà"));
  screen.GotoXY(1, 3);
  screen.Write(std::string(console::kColumns, '\xC4'));
  screen.SetIntensity(console::Intensity::Normal);
  screen.SetWindow(1, 6, console::kColumns, console::kRows);
}

[[noreturn]] void ShowKeysUntilEsc(console::Console& console) {
  console::Screen& screen = console.screen();
  screen.Write("keys:");
  for (int key; (key = console.keyboard().ReadKey()) != console::kEsc;) {
    screen.Write(" ");
    screen.Write(std::to_string(key));
  }
  screen.Write("\r\nbye\r\n");
  std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::unique_ptr<console::Console> console = console::Console::Open(error);
  if (!console) {
    std::fprintf(stderr, "console_driver: %s\n", error.c_str());
    return 1;
  }
  console::Screen& screen = console->screen();
  screen.Write("banner line\r\n");
  DrawTitle(screen);
  for (int line = 1; line <= 30; ++line)
    screen.Write("line " + std::to_string(line) + "\r\n");
  // A row inserted under the window's first row, then one more scroll.
  screen.GotoXY(1, 2);
  screen.InsertLine();
  screen.Write("inserted");
  screen.GotoXY(1, 20);
  screen.Write("\r\n");
  if (argc > 1 && std::string_view(argv[1]) == "abort") {
    screen.Write("keys:");
    console->Flush();
    std::abort();
  }
  ShowKeysUntilEsc(*console);
}
