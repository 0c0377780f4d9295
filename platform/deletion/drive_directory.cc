/*
 * Changes the current drive and directory together from a path that may begin with a drive letter,
 * and returns to the previous drive when the directory change fails.
 */
#include "platform/deletion/drive_directory.h"

namespace deletion {

dos::Error ChangeDriveAndDirectory(dos::FileSystem& fs, std::string_view path) {
  // A path without a drive prefix, such as TMP or \TMP, changes only the current drive's
  // directory.
  if (path.size() < 2 || path[1] != ':') return fs.ChangeDirectory(path);
  const char letter = path[0] >= 'a' && path[0] <= 'z' ? char(path[0] - 'a' + 'A') : path[0];
  const int drive = letter - 'A';
  if (letter < 'A' || letter > 'Z' || !fs.DriveExists(drive)) return dos::Error::InvalidDrive;
  const int previous = fs.CurrentDrive();
  fs.SelectDrive(drive);
  // A bare "C:" selects the drive and keeps its current directory.
  if (path.size() == 2) return dos::Error::None;
  const dos::Error error = fs.ChangeDirectory(path);
  if (dos::Failed(error)) fs.SelectDrive(previous);
  return error;
}

bool ReturnToDirectory(dos::FileSystem& fs, std::string_view directory) {
  if (!dos::Failed(ChangeDriveAndDirectory(fs, directory))) return true;
  // The fallback is the first three characters: for C:\TMP that is the root, C:\.
  ChangeDriveAndDirectory(fs, directory.substr(0, 3));
  return false;
}

}  // namespace deletion
