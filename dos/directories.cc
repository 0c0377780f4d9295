#include "dos/directories.h"

#include <string>

#include "dos/text.h"

namespace krax {

dos::Error ChangeDriveAndDirectory(dos::FileSystem& fs, std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return fs.ChangeDirectory(path);
  const char letter = UpperCase(path.substr(0, 1))[0];
  const int drive = letter - 'A';
  if (letter < 'A' || letter > 'Z' || !fs.DriveExists(drive)) return dos::Error::InvalidDrive;
  const int previous = fs.CurrentDrive();
  fs.SelectDrive(drive);
  if (path.size() == 2) return dos::Error::None;
  const dos::Error error = fs.ChangeDirectory(path);
  if (dos::Failed(error)) fs.SelectDrive(previous);
  return error;
}

bool RestoreStartDirectory(Krax& krax) {
  const std::string& start = krax.state.StartDirectory;
  if (!dos::Failed(ChangeDriveAndDirectory(krax.fs, start))) return true;
  ChangeDriveAndDirectory(krax.fs, start.substr(0, 3));
  return false;
}

}  // namespace krax
