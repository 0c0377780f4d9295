#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace kraxwin {

// The help text in a window of the program's own, as Notepad would show it: titled
// "Notepad - KRAX_ENW.HLP", read-only, scrollable, searched with Ctrl+F (Enter and F3 find
// the next place, round the end), closed with Esc (which first closes an open search line).
// It lives beside the main window, which takes it along when it closes.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow(const QString& text, QWidget* owner);

  QPlainTextEdit* text() const { return text_; }
  QLineEdit* search() const { return search_; }

 private:
  void OpenSearch();
  void FindNext();
  void Escape();

  QPlainTextEdit* text_;
  QLineEdit* search_;
};

// Shows the help file `path` in the help window of `owner`'s window, opening one when there is
// none and bringing it to the front when there is. False when the file cannot be read.
bool ShowHelpWindow(const std::string& path, QWidget* owner);

}  // namespace kraxwin
