#include "platform/win/program_start.h"

#include <strings.h>

#include <QProcess>
#include <cstdlib>

#include "platform/dos/drive_table.h"
#include "platform/dos/file_system.h"

namespace win {
namespace {

constexpr int kStarted = 33;
constexpr int kFileNotFound = 2;

// The desktop program standing for a Windows program name, or empty when there is none.
QString DesktopProgram(std::string_view name) {
  if (name.size() != 11 || strncasecmp(name.data(), "notepad.exe", 11) != 0) return {};
  return QString::fromStdString(NotepadProgram());
}

}  // namespace

std::string NotepadProgram() {
  const char* viewer = std::getenv("KRAX_NOTEPAD");
  return viewer ? viewer : "";
}

int WinExec(std::string_view command_line) {
  const std::size_t blank = command_line.find(' ');
  const QString program = DesktopProgram(command_line.substr(0, blank));
  if (program.isEmpty()) return kFileNotFound;
  QStringList arguments;
  if (blank != std::string_view::npos) {
    const std::string_view argument = command_line.substr(blank + 1);
    arguments << QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
  }
  // startDetached runs the program itself (no shell) and reports a program that cannot be
  // started; the viewer then lives on its own.
  return QProcess::startDetached(program, arguments) ? kStarted : kFileNotFound;
}

std::string WindowsDirectoryAsDos(const dos::FileSystem& file_system, std::string_view drive_table,
                                  const std::string& windows_directory) {
  // A second view of the same drives, opened at the Windows directory, tells its DOS path.
  std::string error;
  const std::unique_ptr<dos::FileSystem> view =
      dos::FileSystem::Open(drive_table, windows_directory, error);
  if (view) return view->CurrentDirectory();
  return std::string(1, dos::DriveLetter(file_system.CurrentDrive())) + ":\\";
}

}  // namespace win
