#include "krax/help_pager.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <tuple>

#include "krax/console_output.h"
#include "platform/console/keyboard.h"
#include "platform/dos/file.h"

namespace krax {
namespace {

constexpr std::size_t kBlockBytes = 1000;
constexpr int kWindowRows = 20;
constexpr std::size_t kShownColumns = 79;  // column 80 of a line is never shown

// The decoded help text: at most 300 lines of 80 columns.
class HelpText {
 public:
  static constexpr int kLines = 300;
  static constexpr int kColumns = 80;
  static constexpr char kEndMark = 0x1A;

  HelpText();
  // Decodes the next bytes of the file: CR ends a line, an LF right after it and a lone LF are
  // dropped, 1Ah ends the text. False once the text has ended, by the end mark or at 300 lines.
  bool Take(std::string_view block);
  // Line `number` (from 1) as 80 columns; blank past the last line ended by a CR.
  std::string_view Line(int number) const;

  int line_count = 0;

 private:
  void Store(char byte);

  std::array<std::array<char, kColumns>, kLines> lines_;
  int column_ = 1;
  bool after_cr_ = false;
};

HelpText::HelpText() {
  for (auto& line : lines_)
    line.fill(' ');
}

std::string_view HelpText::Line(int number) const {
  static constexpr std::array<char, kColumns> kBlankLine = [] {
    std::array<char, kColumns> blank{};
    blank.fill(' ');
    return blank;
  }();
  const auto& line = number >= 1 && number <= line_count ? lines_[number - 1] : kBlankLine;
  return std::string_view(line.data(), line.size());
}

bool HelpText::Take(std::string_view block) {
  for (const char byte : block) {
    if (after_cr_) {
      // Whatever follows a CR but an LF is text, even another CR or the end mark.
      after_cr_ = false;
      if (byte != '\n') Store(byte);
    } else if (byte == kEndMark) {
      return false;
    } else if (byte == '\r') {
      ++line_count;
      column_ = 1;
      if (line_count == kLines) return false;
      after_cr_ = true;
    } else if (byte != '\n') {
      Store(byte);
    }
  }
  return true;
}

// Lines are cut at 80 columns; the rest of the slot stays blank.
void HelpText::Store(char byte) {
  if (column_ > kColumns) return;
  lines_[line_count][column_ - 1] = byte;
  ++column_;
}

// Reads the help file into the text in blocks, until its end, the end mark or a full buffer.
void LoadHelp(dos::File& file, HelpText& text) {
  std::array<char, kBlockBytes> block;
  std::size_t read = 0;
  while (!dos::Failed(file.Read(block.data(), block.size(), read)) && read > 0) {
    if (!text.Take(std::string_view(block.data(), read))) break;
  }
}

class Pager {
 public:
  Pager(Krax& krax, const HelpText& text) : krax_(krax), text_(text) {}

  // Shows the first page and handles keys until Esc.
  void Run();

 private:
  void ShowLine(int row, int line);
  void Redraw();
  void Bell() { krax_.screen.Write("\a"); }
  // A text shorter than a window is all on the first page, so it never scrolls down.
  bool AtTop() const { return top_line_ <= 1; }
  bool AtBottom() const { return top_line_ + kWindowRows - 1 >= text_.line_count; }
  int LastTopLine() const { return text_.line_count - kWindowRows + 1; }

  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();
  void ToStart();
  void ToEnd();
  void ExtendedKey(int scan_code);

  Krax& krax_;
  const HelpText& text_;
  int top_line_ = 1;
};

void Pager::ShowLine(int row, int line) {
  krax_.screen.GotoXY(1, row);
  krax_.screen.Write(text_.Line(line).substr(0, kShownColumns));
}

void Pager::Redraw() {
  for (int row = 1; row <= kWindowRows; ++row)
    ShowLine(row, top_line_ + row - 1);
}

void Pager::LineUp() {
  --top_line_;
  krax_.screen.GotoXY(1, 1);
  krax_.screen.InsertLine();
  ShowLine(1, top_line_);
}

// Ending the bottom row scrolls the window up by one.
void Pager::LineDown() {
  ++top_line_;
  krax_.screen.GotoXY(HelpText::kColumns, kWindowRows);
  krax_.screen.Write("\r\n");
  ShowLine(kWindowRows, top_line_ + kWindowRows - 1);
}

void Pager::PageUp() {
  top_line_ = std::max(top_line_ - kWindowRows, 1);
  Redraw();
}

void Pager::PageDown() {
  top_line_ += kWindowRows;
  if (top_line_ + kWindowRows >= text_.line_count) top_line_ = LastTopLine();
  Redraw();
}

void Pager::ToStart() {
  top_line_ = 1;
  Redraw();
}

void Pager::ToEnd() {
  top_line_ = LastTopLine();
  Redraw();
}

// A key that would move past the first or the last line only rings; other extended keys do
// nothing.
void Pager::ExtendedKey(int scan_code) {
  static constexpr struct {
    int scan_code;
    bool downward;
    void (Pager::*move)();
  } kScrollKeys[] = {
      {console::scan::kUp, false, &Pager::LineUp},
      {console::scan::kDown, true, &Pager::LineDown},
      {console::scan::kPgUp, false, &Pager::PageUp},
      {console::scan::kPgDn, true, &Pager::PageDown},
      {console::scan::kCtrlPgUp, false, &Pager::ToStart},
      {console::scan::kCtrlPgDn, true, &Pager::ToEnd},
      {console::scan::kHome, false, &Pager::ToStart},
      {console::scan::kEnd, true, &Pager::ToEnd},
  };
  for (const auto& key : kScrollKeys) {
    if (key.scan_code != scan_code) continue;
    if (key.downward ? AtBottom() : AtTop()) {
      Bell();
    } else {
      (this->*key.move)();
    }
    return;
  }
}

void Pager::Run() {
  Redraw();
  for (;;) {
    krax_.screen.GotoXY(1, 1);
    const int key = krax_.keyboard.ReadKey();
    // q and Space are what pagers answer to on Linux.
    if (key == console::kEsc || key == 'q' || key == 'Q') return;
    if (key == 0) {
      ExtendedKey(krax_.keyboard.ReadKey());
    } else if (key == ' ') {
      ExtendedKey(console::scan::kPgDn);
    } else {
      Bell();
    }
  }
}

// For a pipe or a file, where paging makes no sense: every line, as `less` or a file wants it.
void WriteWholeText(Krax& krax, const HelpText& text) {
  for (int line = 1; line <= text.line_count; ++line) {
    std::string_view characters = text.Line(line);
    characters.remove_suffix(characters.size() - (characters.find_last_not_of(' ') + 1));
    krax.screen.Write(characters);
    krax.screen.Write("\r\n");
  }
}

}  // namespace

void ShowHelp(Krax& krax, std::string_view code) {
  const std::string name = "KRAX_" + std::string(code) + "D.HLP";
  // Read access is enough, and an installed help file is not writable by its users.
  dos::File file;
  if (dos::Failed(krax.program.OpenForReading(name, file))) {
    Say(krax, Pick(krax.options, "Help file ", "Fichier d'aide "));
    Say(krax, name);
    SayLine(krax, Pick(krax.options, " not found", " introuvable"));
    return;
  }
  const std::unique_ptr<HelpText> text(new (std::nothrow) HelpText);
  if (!text) return;
  LoadHelp(file, *text);
  std::ignore = file.Close();  // only read: nothing to lose
  if (krax.console != nullptr && !krax.console->FullScreen()) return WriteWholeText(krax, *text);

  DrawTitle(krax, TitleMode::Help);
  Pager(krax, *text).Run();
  krax.screen.SetWindow(1, 1, console::kColumns, krax.screen.rows());
  krax.screen.Clear();
}

}  // namespace krax
