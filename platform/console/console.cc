#include "platform/console/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/console/plain_screen.h"
#include "platform/console/prompt_echo.h"
#include "platform/console/signals.h"
#include "platform/console/stdin_keyboard.h"
#include "platform/console/terminal_keyboard.h"
#include "platform/console/terminal_restore.h"
#include "platform/console/terminal_screen.h"
#include "platform/console/terminfo.h"

namespace console {

namespace {

// Shows the screen before each key read may wait, and now and then at key polls.
class ShowingKeyboard : public Keyboard {
 public:
  ShowingKeyboard(std::unique_ptr<Keyboard> keyboard, Presentation& presentation,
                  std::unique_ptr<PromptEcho> prompt)
      : keyboard_(std::move(keyboard)), presentation_(presentation), prompt_(std::move(prompt)) {}

  bool KeyWaiting() override {
    presentation_.FlushIfStale();
    return keyboard_->KeyWaiting();
  }
  int ReadKey() override {
    presentation_.Flush();
    if (!prompt_) return keyboard_->ReadKey();
    prompt_->Show();
    const int key = keyboard_->ReadKey();
    prompt_->Wipe();
    return key;
  }

 private:
  std::unique_ptr<Keyboard> keyboard_;
  Presentation& presentation_;
  std::unique_ptr<PromptEcho> prompt_;
};

class ProcessConsole : public Console {
 public:
  explicit ProcessConsole(int rows) : screen_(rows) {}
  ~ProcessConsole() override { Finish(); }
  ProcessConsole(const ProcessConsole&) = delete;
  ProcessConsole& operator=(const ProcessConsole&) = delete;

  // The presentation shows this console's screen.
  void Attach(std::unique_ptr<Presentation> presentation, bool full_screen,
              std::unique_ptr<Keyboard> keyboard, std::unique_ptr<PromptEcho> prompt) {
    presentation_ = std::move(presentation);
    full_screen_ = full_screen;
    keyboard_ =
        std::make_unique<ShowingKeyboard>(std::move(keyboard), *presentation_, std::move(prompt));
    screen_.SetObserver(presentation_.get());
  }

  Screen& screen() override { return screen_; }
  Keyboard& keyboard() override { return *keyboard_; }
  bool FullScreen() const override { return full_screen_; }
  void Flush() override { presentation_->Flush(); }

  // Ends the presentation and gives the terminal back; runs once, at exit or destruction.
  void Finish();

 private:
  Screen screen_;
  std::unique_ptr<Presentation> presentation_;
  std::unique_ptr<ShowingKeyboard> keyboard_;
  bool full_screen_ = false;
  bool finished_ = false;
};

// The open console, finished by the exit handler when the program ends with std::exit.
ProcessConsole* open_console = nullptr;

void FinishOpenConsole() {
  if (open_console) open_console->Finish();
}

void ProcessConsole::Finish() {
  if (finished_) return;
  finished_ = true;
  if (presentation_) presentation_->Finish();
  RestoreTerminalMode();
  SetEmergencyReset(-1, {});
  if (open_console == this) open_console = nullptr;
}

// The terminal's size, from the terminal itself, else from its description.
void TerminalSize(int fd, const Terminfo& terminfo, int& rows, int& columns) {
  winsize size{};
  const bool known = ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0;
  rows = known ? size.ws_row : terminfo.height;
  columns = known ? size.ws_col : terminfo.width;
}

// What the full-screen presentation needs of the output terminal: its description and its
// height. Without a description the screen goes out as plain lines.
struct FullScreenTerminal {
  std::optional<Terminfo> terminfo;
  int rows = 0;
};

// Only a terminal that can address the cursor gets the full screen: one that cannot (TERM=dumb,
// an unknown TERM), like a pipe or a file, gets plain lines. Nullopt, with `error` saying why,
// for a terminal too small for the screen.
std::optional<FullScreenTerminal> ProbeTerminal(std::string& error) {
  FullScreenTerminal terminal;
  if (!isatty(STDOUT_FILENO)) return terminal;
  std::string no_cursor_addressing;
  terminal.terminfo = Terminfo::Load(STDOUT_FILENO, no_cursor_addressing);
  if (!terminal.terminfo) return terminal;
  int columns = 0;
  TerminalSize(STDOUT_FILENO, *terminal.terminfo, terminal.rows, columns);
  if (terminal.rows < kFewestRows || columns < kColumns) {
    error = "the terminal has " + std::to_string(columns) + " columns and " +
            std::to_string(terminal.rows) + " rows; it needs at least " + std::to_string(kColumns) +
            " columns and " + std::to_string(kFewestRows) + " rows";
    return std::nullopt;
  }
  return terminal;
}

std::unique_ptr<Keyboard> OpenTerminalKeyboard(std::string& error) {
  std::vector<KeySequence> sequences = CommonKeySequences();
  std::string ignored;
  // The terminal's own description comes first, so that its forms win where they differ.
  if (std::optional<Terminfo> terminfo = Terminfo::Load(STDIN_FILENO, ignored)) {
    sequences.insert(sequences.begin(), terminfo->keys.begin(), terminfo->keys.end());
  }
  if (!EnterRawMode(STDIN_FILENO, error)) return nullptr;
  return std::make_unique<TerminalKeyboard>(STDIN_FILENO, KeyDecoder(std::move(sequences)));
}

}  // namespace

std::unique_ptr<Console> Console::Open(std::string& error) {
  if (open_console) {
    error = "the console is already open";
    return nullptr;
  }
  static const bool exit_handler_set = std::atexit(FinishOpenConsole) == 0;
  static_cast<void>(exit_handler_set);
  InstallSignalHandlers();

  std::optional<FullScreenTerminal> terminal = ProbeTerminal(error);
  if (!terminal) return nullptr;
  const bool full_screen = terminal->terminfo.has_value();
  auto console =
      std::make_unique<ProcessConsole>(full_screen ? std::min(terminal->rows, kRows) : kRows);
  std::unique_ptr<Keyboard> keyboard = isatty(STDIN_FILENO)
                                           ? OpenTerminalKeyboard(error)
                                           : std::make_unique<StdinKeyboard>(STDIN_FILENO);
  if (!keyboard) return nullptr;
  std::unique_ptr<Presentation> presentation;
  std::unique_ptr<PromptEcho> prompt;
  if (full_screen) {
    SetEmergencyReset(STDOUT_FILENO, terminal->terminfo->normal + "\r\n");
    auto screen = std::make_unique<TerminalScreen>(console->screen(), STDOUT_FILENO,
                                                   std::move(*terminal->terminfo), terminal->rows);
    screen->Start();
    presentation = std::move(screen);
  } else {
    presentation = std::make_unique<PlainScreen>(console->screen(), STDOUT_FILENO);
    // Keys typed at a terminal while the screen goes elsewhere, or to a terminal that shows
    // lines only once finished: show what they answer.
    const int echo_fd = isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDERR_FILENO;
    if (isatty(STDIN_FILENO) && isatty(echo_fd)) {
      prompt = std::make_unique<PromptEcho>(console->screen(), echo_fd);
    }
  }
  console->Attach(std::move(presentation), full_screen, std::move(keyboard), std::move(prompt));
  open_console = console.get();
  return console;
}

}  // namespace console
