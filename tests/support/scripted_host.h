#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kraxwin/engine/engine_host.h"

namespace test {

// The engine's host without a window: options and answers given beforehand, result lines
// kept in memory, boxes and texts written down in the order they were shown.
class ScriptedHost : public kraxwin::EngineHost {
 public:
  bool IsChecked(kraxwin::OptionBox box) override { return checked.contains(box); }

  kraxwin::Answer Ask(std::string_view question) override {
    dialogs.push_back("? " + std::string(question));
    if (on_question) on_question(question);
    if (answers.empty()) return kraxwin::Answer::Cancel;
    const kraxwin::Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Warn(std::string_view text) override { dialogs.push_back("! " + std::string(text)); }
  void ShowMessage(unsigned id, kraxwin::MessageStyle) override {
    dialogs.push_back("#" + std::to_string(id));
  }

  kraxwin::LineAdded AppendLine(std::string_view line) override {
    if (lines.size() == refuse_line_at) return refusal;
    lines.emplace_back(line);
    return kraxwin::LineAdded::Added;
  }
  bool StopRequested() override { return ++polls == stop_at_poll; }
  void ShowCursor(kraxwin::Cursor shown) override { cursor = shown; }

  std::string DateText() override { return date_text; }
  std::string SelectionText() override { return selection_text; }
  void SetSelectionText(std::string_view text) override { selection_text = text; }
  void SetTotalsText(std::string_view text) override { totals_text = text; }
  void SetQuitButtonText(std::string_view text) override { quit_button_text = text; }
  std::string WindowsDirectory() override { return windows_directory; }
  void DestroyWindows() override { destroyed = true; }

  // What the run is given.
  std::set<kraxwin::OptionBox> checked;
  std::deque<kraxwin::Answer> answers;  // questions beyond them are answered Cancel
  // Called at each question before it is answered: what the user might do meanwhile.
  std::function<void(std::string_view question)> on_question;
  std::string date_text;
  std::string selection_text;
  std::string windows_directory = "C:\\";
  std::int64_t stop_at_poll = -1;         // the poll (counted from 1) at which "Stop !" is clicked
  std::size_t refuse_line_at = SIZE_MAX;  // the line (counted from 0) the list refuses
  kraxwin::LineAdded refusal = kraxwin::LineAdded::OutOfSpace;

  // What the run showed.
  std::vector<std::string> lines;
  std::vector<std::string> dialogs;  // "? question", "! warning", "#message id"
  std::string totals_text;
  std::string quit_button_text = "&Quit";
  kraxwin::Cursor cursor = kraxwin::Cursor::Arrow;
  std::int64_t polls = 0;
  bool destroyed = false;
};

}  // namespace test
