/*
 * Moves the file system's current drive and directory together, selecting the path's drive first
 * and putting the previous drive back when the directory change fails.
 */
#include "platform/dos/drive_directory.h"

#include <tuple>

#include "platform/dos/drive_table.h"

namespace dos {

Error ChangeDriveAndDirectory(FileSystem& fs, std::string_view path) {
  // With no drive letter the change applies to the current drive.
  if (path.size() < 2 || path[1] != ':') return fs.ChangeDirectory(path);
  const int drive = DriveOfLetter(path[0]);
  if (!fs.DriveExists(drive)) return Error::InvalidDrive;
  const int previous = fs.CurrentDrive();
  fs.SelectDrive(drive);
  // "D:" alone only selects the drive.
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

bool ReturnToDirectory(FileSystem& fs, const SavedDirectory& saved) {
  if (!Failed(fs.ReturnTo(saved))) return true;
  std::ignore = ChangeDriveAndDirectory(fs, std::string_view(saved.path).substr(0, 3));
  return false;
}

}  // namespace dos
