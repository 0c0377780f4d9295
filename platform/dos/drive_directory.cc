#include "platform/dos/drive_directory.h"

#include <tuple>

namespace dos {

Error ChangeDriveAndDirectory(FileSystem& fs, std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return fs.ChangeDirectory(path);
  const char letter = path[0] >= 'a' && path[0] <= 'z' ? char(path[0] - 'a' + 'A') : path[0];
  const int drive = letter - 'A';
  if (letter < 'A' || letter > 'Z' || !fs.DriveExists(drive)) return Error::InvalidDrive;
  const int previous = fs.CurrentDrive();
  fs.SelectDrive(drive);
  if (path.size() == 2) return Error::None;
  const Error error = fs.ChangeDirectory(path);
  if (Failed(error)) fs.SelectDrive(previous);
  return error;
}

bool ReturnToDirectory(FileSystem& fs, std::string_view directory) {
  if (!Failed(ChangeDriveAndDirectory(fs, directory))) return true;
  // The root of its drive at least; failing that, the run stays where it is.
  std::ignore = ChangeDriveAndDirectory(fs, directory.substr(0, 3));
  return false;
}

}  // namespace dos
