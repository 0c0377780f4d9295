/*
 * Shows the help text in a top-level window of the program's own: a read-only plain-text view
 * above a search line that stays hidden until it is asked for. Shortcuts open the search line,
 * repeat a search that goes on from the top after the end, and close first the search line and
 * then the window. ShowHelpWindow reads the file and finds an earlier help window by its object
 * name among the owner window's children. It reuses that window, which keeps the text it was made
 * with, or makes a new one.
 */
#include "kraxwin/shell/help_window.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

namespace kraxwin {

namespace {

// The name ShowHelpWindow looks the window up by, so there is only one help window per main
// window.
constexpr const char* kObjectName = "help";
// The starting size, in characters: width is 'M' times 84 and height is line spacing times 32. For
// example, 'M' = 8 px and spacing = 16 px give 672 x 512.
constexpr int kColumns = 84;
constexpr int kRows = 32;

}  // namespace

HelpWindow::HelpWindow(const QString& text, QWidget* owner)
    : QWidget(owner, Qt::Window), text_(new QPlainTextEdit(this)), search_(new QLineEdit(this)) {
  setObjectName(kObjectName);
  // Closing frees the window, so the next ShowHelpWindow finds none and reads the file again.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Notepad - KRAX_ENW.HLP");
  text_->setPlainText(text);
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Lines stay as the file has them; long ones scroll sideways.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setAccessibleName("Help");
  search_->setAccessibleName("Find");
  search_->setPlaceholderText("Find");
  search_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(text_);
  layout->addWidget(search_);
  const QFontMetrics metrics(text_->font());
  resize(metrics.horizontalAdvance('M') * kColumns, metrics.lineSpacing() * kRows);

  // The shortcuts belong to this window, so they work wherever focus is inside it.
  new QShortcut(QKeySequence::Find, this, this, &HelpWindow::OpenSearch);
  new QShortcut(QKeySequence::FindNext, this, this, &HelpWindow::FindNext);
  new QShortcut(Qt::Key_Escape, this, this, &HelpWindow::Escape);
  connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
  // Focus starts in the text, so the arrow keys scroll at once.
  text_->setFocus();
}

void HelpWindow::OpenSearch() {
  search_->show();
  search_->setFocus(Qt::ShortcutFocusReason);
  search_->selectAll();
}

void HelpWindow::FindNext() {
  const QString wanted = search_->text();
  // With nothing to look for, F3 or Enter opens the search line instead.
  if (wanted.isEmpty()) return OpenSearch();
  if (text_->find(wanted)) return;
  // Round the end: on from the top.
  const QTextCursor kept = text_->textCursor();
  text_->moveCursor(QTextCursor::Start);
  if (!text_->find(wanted)) {
    text_->setTextCursor(kept);
    QApplication::beep();
  }
}

void HelpWindow::Escape() {
  // Esc acts in two steps: it first hides an open search line and gives focus back to the text,
  // and only a second Esc closes the window.
  if (search_->isVisible()) {
    search_->hide();
    text_->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  close();
}

bool ShowHelpWindow(const std::string& path, QWidget* owner) {
  QFile file(QString::fromLocal8Bit(path.c_str()));
  // An unreadable file answers false, and no window is made.
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A DOS text: CR LF line ends, one byte a character.
  const QString text = QString::fromLatin1(file.readAll()).remove('\r');
  // With no owner, the window is made without a parent, so it is not found later and each call
  // makes a new one.
  QWidget* main_window = owner ? owner->window() : nullptr;
  // findChild also searches grandchildren; the help window is a direct child that has its own
  // frame because of Qt::Window.
  auto* window = main_window ? main_window->findChild<HelpWindow*>(kObjectName) : nullptr;
  if (!window) {
    window = new HelpWindow(text, main_window);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

}  // namespace kraxwin
