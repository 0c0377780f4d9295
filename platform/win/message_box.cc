/*
 * Maps Windows message box style bits onto a QMessageBox: the low four bits pick the buttons and
 * the Esc answer, the next four the icon, and the DEFBUTTON bits the default button. When a test
 * answerer is set, it takes each request instead and no box is shown. The answerer lives in one
 * function-local static that is shared by MessageBox and SetMessageBoxAnswerer.
 */
#include "platform/win/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <array>

namespace win {
namespace {

// A function-local static is built on first use, so an answerer can be set before any box without
// depending on the order in which files are initialized.
MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

struct ButtonSet {
  std::array<int, 3> answers{};  // 0: no button
  int escape = 0;                // 0: Esc does nothing
};

ButtonSet ButtonsOf(unsigned style) {
  // Only the low four bits name the button set; any other value, MB_OK included, gives a lone OK
  // button.
  switch (style & 0x000F) {
    case MB_OKCANCEL:
      return {{IDOK, IDCANCEL, 0}, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, IDRETRY, IDIGNORE}, 0};
    case MB_YESNOCANCEL:
      return {{IDYES, IDNO, IDCANCEL}, IDCANCEL};
    case MB_YESNO:
      return {{IDYES, IDNO, 0}, 0};
    case MB_RETRYCANCEL:
      return {{IDRETRY, IDCANCEL, 0}, IDCANCEL};
    default:
      return {{IDOK, 0, 0}, IDOK};
  }
}

QString ButtonText(int answer) {
  switch (answer) {
    case IDCANCEL:
      return "Cancel";
    case IDABORT:
      return "&Abort";
    case IDRETRY:
      return "&Retry";
    case IDIGNORE:
      return "&Ignore";
    case IDYES:
      return "&Yes";
    case IDNO:
      return "&No";
    default:
      return "OK";
  }
}

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & 0x00F0) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, unsigned style) {
  if (Answerer()) return Answerer()({owner, std::string(text), std::string(caption), style});
  if (!owner) owner = QApplication::activeWindow();
  QMessageBox box(IconOf(style), QString::fromStdString(std::string(caption)),
                  QString::fromStdString(std::string(text)), QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleName(box.windowTitle());
  box.setAccessibleDescription(box.text());
  if (style & MB_SYSTEMMODAL) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  const ButtonSet set = ButtonsOf(style);
  // DEFBUTTON3 wins when both bits are set; on a box with fewer buttons the chosen slot is null
  // (MB_YESNO with DEFBUTTON3 gives index 2), and then no default is set here.
  const int default_index = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
  std::array<QPushButton*, 3> buttons{};
  for (std::size_t i = 0; i < set.answers.size() && set.answers[i] != 0; ++i) {
    // Every button takes AcceptRole, because the answer comes from which pointer was clicked and
    // not from the role.
    buttons[i] = box.addButton(ButtonText(set.answers[i]), QMessageBox::AcceptRole);
    if (set.answers[i] == set.escape) box.setEscapeButton(buttons[i]);
  }
  if (buttons[default_index]) box.setDefaultButton(buttons[default_index]);
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] && box.clickedButton() == buttons[i]) return set.answers[i];
  }
  // This is reached when the box closes with no button clicked: it gives the Esc answer, or the
  // first button for Abort/Retry/Ignore and Yes/No.
  return set.escape != 0 ? set.escape : set.answers[0];
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer() = std::move(answerer);
}

void MessageBeep() {
  QApplication::beep();
}

}  // namespace win
