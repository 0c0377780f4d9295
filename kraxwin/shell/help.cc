#include "kraxwin/shell/help.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "kraxwin/shell/help_window.h"
#include "kraxwin/shell/messages.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/win/cursor.h"
#include "platform/win/message_box.h"
#include "platform/win/program_start.h"

namespace kraxwin {

bool BLD_HELPEXEFUNC(QWidget* hWnd) {
  // The program's path is a host path: its directory ends at the last '/'. It is not cut.
  const std::size_t slash = MODULEFILENAME.rfind('/');
  const std::string NotePad =
      "notepad.exe " +
      (slash == std::string::npos ? std::string() : MODULEFILENAME.substr(0, slash) + "/") +
      "krax_enw.hlp";
  const int help = open(NotePad.c_str() + 12, O_RDONLY | O_CLOEXEC);
  if (help < 0) {
    AFFICHERMESSAGE(hWnd, 20015, std::nullopt, win::MB_ICONASTERISK);
    return true;
  }
  close(help);
  const std::string notepad = win::NotepadProgram();
  // With no program of the user's choice the help shows in the program's own window.
  if (notepad.empty()) return ShowHelpWindow(NotePad.substr(12), hWnd);
  const win::Cursor previous = win::SetCursor(win::Cursor::Wait);
  if (win::WinExec(NotePad) <= 32) {
    AFFICHERMESSAGE(hWnd, 4000, notepad, win::MB_ICONASTERISK);
    win::SetCursor(previous);
    return false;
  }
  win::SetCursor(previous);
  return true;
}

}  // namespace kraxwin
