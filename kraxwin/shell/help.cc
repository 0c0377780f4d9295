#include "kraxwin/shell/help.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "kraxwin/shell/help_window.h"
#include "platform/win/cursor.h"
#include "platform/win/message_box.h"
#include "platform/win/program_start.h"

namespace kraxwin {

bool BLD_HELPEXEFUNC(const Application& application, QWidget* owner) {
  // The program's path is a host path: its directory ends at the last '/'. It is not cut.
  const std::string& program = application.program_path;
  const std::size_t slash = program.rfind('/');
  const std::string command =
      "notepad.exe " +
      (slash == std::string::npos ? std::string() : program.substr(0, slash) + "/") +
      "krax_enw.hlp";
  const int help = open(command.c_str() + 12, O_RDONLY | O_CLOEXEC);
  const win::Module& resources = application.resources;
  if (help < 0) {
    AFFICHERMESSAGE(resources, owner, message::kHelpFileNotFound, std::nullopt,
                    win::MB_ICONASTERISK);
    return true;
  }
  close(help);
  const std::string notepad = win::NotepadProgram();
  // With no program of the user's choice the help shows in the program's own window.
  if (notepad.empty()) return ShowHelpWindow(command.substr(12), owner);
  const win::Cursor previous = win::SetCursor(win::Cursor::Wait);
  if (win::WinExec(command) <= 32) {
    AFFICHERMESSAGE(resources, owner, message::kCannotRun, notepad, win::MB_ICONASTERISK);
    win::SetCursor(previous);
    return false;
  }
  win::SetCursor(previous);
  return true;
}

}  // namespace kraxwin
