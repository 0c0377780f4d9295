#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace win {

// Message box styles and answers, with their Windows 3.0 values.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_RETRYCANCEL = 0x0005;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x0200;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// One message box as it was asked for.
struct MessageBoxRequest {
  QWidget* owner = nullptr;
  std::string text;
  std::string caption;
  unsigned style = MB_OK;
};

// Shows a message box owned by `owner` (null: the active window) and answers the button
// pressed: IDOK, IDCANCEL, IDYES, IDNO... Esc answers IDCANCEL where the box has Cancel, IDOK
// for a lone OK button; a Yes/No box has no Esc answer.
int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, unsigned style);

// Tests answer message boxes without a screen: while an answerer is set, MessageBox hands it
// each request and answers what it answers. An empty function restores the real boxes.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// The system's default beep (MessageBeep).
void MessageBeep();

}  // namespace win
