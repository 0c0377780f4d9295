#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/attributes.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file.h"
#include "platform/dos/find_record.h"
#include "platform/dos/host_calls.h"
#include "platform/dos/search.h"

namespace dos {

class DriveState;
struct HeldChain;

// A drive and its current directory, saved by FileSystem::SaveCurrentDirectory: held by its open
// descriptor, not by its name.
struct SavedDirectory {
  int drive = -1;
  std::string path;  // as CurrentDirectory() gave it when saved
  std::shared_ptr<const HeldChain> held;
};

// The DOS file system as both programs see it: drives A..Z mapped to host directories, a
// current drive, one current directory per drive, 8.3 upper-case names, attribute bits, and
// DOS error codes. Everything below a drive root is reached through open directory
// descriptors without following symbolic links, so nothing done here leaves the drive's tree.
//
// Paths are DOS paths: an optional drive letter and colon, then names separated by `\`, with
// `.` and `..`; a leading `\` starts at the drive root. Names are matched case-insensitively
// against the 8.3 names of each directory.
class FileSystem {
 public:
  // Builds the drive table from a text such as "C=/;D=/media/usb" (empty: "C=/") and selects
  // the drive and directory holding `host_working_directory`. Null, with `error` naming the
  // faulty entry or the directory, when the table or the working directory is unusable.
  // Every host call goes through `host_calls` (see host_calls.h), shared with the searches
  // and files the file system opens.
  static std::unique_ptr<FileSystem> Open(
      std::string_view drive_table, std::string_view host_working_directory, std::string& error,
      std::shared_ptr<HostCalls> host_calls = HostCalls::Real());
  // The same from the environment variable KRAX_DRIVES and the process's working directory.
  // KRAX_DRIVES set but empty is refused: it names no drive.
  static std::unique_ptr<FileSystem> OpenFromEnvironment(
      std::string& error, std::shared_ptr<HostCalls> host_calls = HostCalls::Real());

  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Current drive, 0 = A.
  int CurrentDrive() const;
  // Selects a drive; an unmapped drive leaves the current drive unchanged.
  void SelectDrive(int drive);
  bool DriveExists(int drive) const;

  // The current directory as DOS reports it: "C:\" at a root, "C:\DIR\SUB" below.
  std::string CurrentDirectory() const;
  std::string CurrentDirectory(int drive) const;
  // How many levels the current directory of the current drive lies below its root.
  std::size_t CurrentDepth() const;

  // Changes the current directory of the path's drive (the current drive without a letter).
  // A path the user gave may cross into other mounted file systems.
  Error ChangeDirectory(std::string_view path);
  // A walk's descent into one subdirectory of the current directory, by name. Refuses what
  // ChangeDirectory refuses and also a directory on another mounted file system.
  Error EnterSubdirectory(std::string_view name);

  // The current drive and its current directory, to come back to with ReturnTo.
  SavedDirectory SaveCurrentDirectory() const;
  // Makes the saved drive and directory current again through the descriptors held, never by
  // looking their names up: whatever was renamed or made beside them meanwhile, it is that very
  // directory. Error::PathNotFound, nothing changed, when it was removed.
  Error ReturnTo(const SavedDirectory& saved);

  // The host names behind a DOS path where one of its names is borne by several host entries
  // of one directory (README.TXT beside readme.txt): a directory on its way, or its last part
  // when that holds no wildcard. Empty when every name of the path names one entry at most;
  // the path's other faults are left to the call that uses it.
  std::vector<std::string> AmbiguousHostNames(std::string_view path);
  // The 8.3 name of the one entry whose host name is the path's last part but for the case of
  // ASCII letters, in the directory the rest of the path leads to: what to type for a long name
  // (report_2021.txt is RE~3NS0U.TXT), that entry's host name in `host_name`. Empty when there
  // is none or more than one.
  std::string ShortNameOfHostName(std::string_view path, std::string* host_name = nullptr);

  // Find first / find next in the current directory (or the mask's own directory), with DOS's
  // wildcard and attribute rules. Error::NoMoreFiles at the end. SearchFor::Subdirectories
  // leaves out every entry but the subdirectories (and "." and ".."), and takes them from the
  // directory's last reading when there was one (see search.h).
  Error FindFirst(std::string_view mask, std::uint8_t attributes, FindRecord& record,
                  SearchFor wanted = SearchFor::Entries);
  Error FindNext(FindRecord& record);

  Error GetAttributes(std::string_view path, std::uint8_t& attributes);
  // Sets read-only, hidden, system and archive from `attributes`; other bits are ignored.
  Error SetAttributes(std::string_view path, std::uint8_t attributes);
  // Fails on a read-only file and on a directory.
  Error DeleteFile(std::string_view path);
  // Deletes the file the record's search returned last, as DeleteFile would, through the
  // search's own directory and without looking its name up again. With `recheck` the entry is
  // looked at once more and must still be the one the search saw: after the user was asked or
  // the listing paused, or after the entry was changed. Without it the search's look decides,
  // as rm's own look does.
  Error DeleteFound(const FindRecord& record, bool recheck);
  // DeleteFound for a file whose data is to be destroyed too: the file is opened for writing
  // first, then its name removed, so that data is only ever overwritten once its name is
  // gone. On success `content` is the open file when it is a regular file that could be
  // opened; it is closed otherwise, and on failure nothing was opened or written. The caller
  // fills it only when it has no other name left (LinkCount() 0). A mount point is refused.
  Error EraseFound(const FindRecord& record, bool recheck, File& content);
  // Fails when the directory is not empty, and on the current directory of any drive.
  Error RemoveDirectory(std::string_view path);

  // Opens an existing regular file for writing, without truncating it, at offset 0. Refuses
  // read-only files and anything that is not a regular file (links included).
  Error OpenForWriting(std::string_view path, File& file);
  // Opens an existing regular file for reading.
  Error OpenForReading(std::string_view path, File& file);
  Error OpenText(std::string_view path, TextReader& reader);
  // Creates a file, or truncates an existing one that may be written.
  Error CreateFile(std::string_view path, File& file);

 private:
  FileSystem();
  std::unique_ptr<DriveState> drives_;
};

}  // namespace dos
