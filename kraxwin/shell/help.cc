#include "kraxwin/shell/help.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "build_info.h"
#include "kraxwin/shell/messages.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/dos/program_directory.h"
#include "platform/win/cursor.h"
#include "platform/win/message_box.h"
#include "platform/win/program_start.h"

namespace kraxwin {

bool BLD_HELPEXEFUNC(QWidget* hWnd) {
  // The program's path is a host path: its directory ends at the last '/'. It is not cut. An
  // installed program keeps its help in its data directory.
  const std::size_t slash = MODULEFILENAME.rfind('/');
  const std::string directory =
      slash == std::string::npos ? std::string() : MODULEFILENAME.substr(0, slash + 1);
  const std::string data = dos::InstalledDataDirectory(directory, build_info::kDataFromProgram);
  const std::string NotePad =
      "notepad.exe " + (data.empty() ? directory : data + "/") + "krax_enw.hlp";
  const int help = open(NotePad.c_str() + 12, O_RDONLY | O_CLOEXEC);
  if (help < 0) {
    AFFICHERMESSAGE(hWnd, 20015, std::nullopt, win::MB_ICONASTERISK);
    return true;
  }
  close(help);
  const win::Cursor previous = win::SetCursor(win::Cursor::Wait);
  if (win::WinExec(NotePad) <= 32) {
    AFFICHERMESSAGE(hWnd, 4000, "NotePad.exe", win::MB_ICONASTERISK);
    win::SetCursor(previous);
    return false;
  }
  win::SetCursor(previous);
  return true;
}

}  // namespace kraxwin
