// Writes result lines the way the deletion walk does (work line, label, line end) into the
// 80 x 25 screen with its work window, shown by the plain or the terminal presentation on
// standard output. bench/console.sh times it against awk writing the same lines.
// Usage: console_bench plain|terminal LINES
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console/plain_screen.h"
#include "platform/console/screen.h"
#include "platform/console/terminal_screen.h"
#include "platform/console/terminfo.h"

namespace {

std::unique_ptr<console::Presentation> OpenPresentation(std::string_view kind,
                                                        const console::Screen& screen) {
  if (kind == "plain") return std::make_unique<console::PlainScreen>(screen, STDOUT_FILENO);
  std::string error;
  std::optional<console::Terminfo> terminfo = console::Terminfo::Load(STDOUT_FILENO, error);
  if (!terminfo) {
    std::fprintf(stderr, "console_bench: %s\n", error.c_str());
    return nullptr;
  }
  return std::make_unique<console::TerminalScreen>(screen, STDOUT_FILENO, *terminfo,
                                                   console::kRows);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: console_bench plain|terminal LINES\n");
    return 2;
  }
  console::Screen screen;
  const std::unique_ptr<console::Presentation> presentation = OpenPresentation(argv[1], screen);
  if (!presentation) return 1;
  screen.SetObserver(presentation.get());
  screen.SetWindow(1, 6, console::kColumns, console::kRows);
  const long lines = std::atol(argv[2]);
  for (long line = 0; line < lines; ++line) {
    screen.Write("C:\\DATA\\DIR" + std::to_string(line / 1000) + "\\F" +
                 std::to_string(line % 1000) + ".DAT - " + std::to_string(line * 37 % 100000));
    screen.Write(" - Deleted    \r\n");
  }
  presentation->Finish();
}
