#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/keyboard.h"
#include "platform/console/signals.h"
#include "platform/console/stdin_keyboard.h"
#include "tests/support/scripted_keyboard.h"

namespace console {
namespace {

// A keyboard reading the bytes written into a pipe, then the pipe's end.
class PipeKeyboard {
 public:
  explicit PipeKeyboard(std::string_view bytes) : keyboard_(ReadEndHolding(bytes)) {}
  ~PipeKeyboard() { close(read_end_); }
  PipeKeyboard(const PipeKeyboard&) = delete;
  PipeKeyboard& operator=(const PipeKeyboard&) = delete;
  StdinKeyboard& keyboard() { return keyboard_; }

 private:
  int ReadEndHolding(std::string_view bytes) {
    int fds[2] = {-1, -1};
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fds[1]);
    return read_end_ = fds[0];
  }

  int read_end_ = -1;
  StdinKeyboard keyboard_;
};

// Answers come by lines: the bytes of a line are keys, the LF ending a line with keys is none,
// an empty line is Enter, and the end of the input is Esc.
TEST(StdinKeyboardTest, ReadsAnswersByLines) {
  const struct {
    std::string_view input;
    std::vector<int> keys;
  } cases[] = {
      {"y\ny\ny\n", {'y', 'y', 'y', kEsc, kEsc}},  // as `yes` writes them
      {"y\n\ny\n", {'y', kEnter, 'y', kEsc}},
      {"\n\nN", {kEnter, kEnter, 'N', kEsc}},
      {std::string_view("yN\n\0P\n", 6), {'y', 'N', 0, 'P', kEsc}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.input)));
    PipeKeyboard input(c.input);
    StdinKeyboard& keyboard = input.keyboard();
    for (const int expected : c.keys) {
      EXPECT_FALSE(keyboard.KeyWaiting());
      EXPECT_EQ(keyboard.ReadKey(), expected);
    }
  }
}

TEST(StdinKeyboardTest, AStopRequestReadsAsEscAtOnce) {
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        PipeKeyboard input("yyy");
        std::raise(SIGTERM);
        const bool waiting = input.keyboard().KeyWaiting();
        std::exit(waiting && input.keyboard().ReadKey() == kEsc ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(ScriptedKeyboardTest, GivesItsKeysThenEsc) {
  ScriptedKeyboard text("Y\n");
  for (const int expected : std::initializer_list<int>{'Y', kEnter, kEsc, kEsc})
    EXPECT_EQ(text.ReadKey(), expected);

  ScriptedKeyboard codes({0, scan::kDown, 'a'});
  EXPECT_FALSE(codes.KeyWaiting());
  codes.ReportWaitingKeys(true);
  EXPECT_TRUE(codes.KeyWaiting());
  for (const int expected : std::initializer_list<int>{0, scan::kDown, 'a'})
    EXPECT_EQ(codes.ReadKey(), expected);
  EXPECT_FALSE(codes.KeyWaiting());
  EXPECT_EQ(codes.KeysLeft(), 0u);
}

}  // namespace
}  // namespace console
