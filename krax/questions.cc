/*
 * Asks a question with the default answer appended, holds the cursor on that answer until an
 * accepted key, then blanks the question's rows.
 */
#include "krax/questions.h"

#include <algorithm>
#include <string>

#include "krax/console_output.h"
#include "krax/keys.h"

namespace krax {

namespace {

// Earlier rows are blanked fully; the answer row only this far.
constexpr int kClearedColumns = 79;

bool IsAnswer(int key) {
  return key == 'Y' || key == 'O' || key == 'Z' || key == 'N' || key == console::kEnter ||
         key == console::kEsc;
}

// Blanks the rows the question covers, from its first row to the answer's.
void ClearQuestion(Krax& krax, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) {
    krax.screen.GotoXY(1, row);
    krax.screen.Write(std::string(row < last_row ? console::kColumns : kClearedColumns, ' '));
  }
  krax.screen.GotoXY(1, first_row);
}

}  // namespace

std::optional<char> Ask(Krax& krax, std::string_view question, Question kind) {
  console::Screen& screen = krax.screen;
  const std::string text = console::ToCp437(question) + krax.options.default_answer;
  screen.Write(text);
  // Puts the cursor on the default answer character, where keys are awaited.
  MoveCursorBack(krax, 1);
  const int answer_column = screen.WhereX();
  const int answer_row = screen.WhereY();
  if (kind == Question::Directory && answer_column < kClearedColumns) {
    screen.GotoXY(answer_column + 1, answer_row);
    screen.Write(std::string(kClearedColumns - answer_column, ' '));
  }
  // E.g. 100 characters: (100-1)/80 = 1, so the question began one row above the answer; clamped
  // at row 1.
  const int first_row = std::max(1, answer_row - int(text.size() - 1) / console::kColumns);

  int key = 0;
  do {
    screen.GotoXY(answer_column, answer_row);
    // Upper-casing accepts y or n; extended keys carry kExtendedKey and so never match.
    key = UpperKey(ReadWholeKey(krax.keyboard));
  } while (!IsAnswer(key));
  ClearQuestion(krax, first_row, answer_row);

  if (key == console::kEsc) return std::nullopt;
  if (key == console::kEnter) return krax.options.default_answer;
  return static_cast<char>(key);
}

}  // namespace krax
