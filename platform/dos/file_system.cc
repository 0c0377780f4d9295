/*
 * Implements the DOS file system on a DriveState that holds one directory chain per drive. Each
 * path operation parses the DOS path, resolves its directory part through the drive's chain, looks
 * the last name up in that directory, and then acts on the host entry with calls relative to the
 * directory's descriptor. Entry carries what a lookup found and trims the chain's open descriptors
 * when it goes; the functions that resolve without an Entry trim them by hand. Opening and
 * unlinking an existing entry are first shown to the shared HostCalls, so a test can make them
 * fail.
 */
#include "platform/dos/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_state.h"
#include "platform/dos/entry_attributes.h"
#include "platform/dos/failure_reason.h"
#include "platform/dos/mount_point.h"
#include "platform/dos/search.h"
#include "platform/dos/short_name.h"

namespace dos {
namespace {

// An entry named by a DOS path, found and checked: still the host entry last seen under that
// name. Releases the descriptors its resolution opened when it goes.
struct Entry {
  // Null until FindDirectory sets it, so the destructor trims descriptors only when resolution
  // reached a chain.
  DirectoryChain* chain = nullptr;
  std::shared_ptr<Directory> directory;
  std::uint32_t index = 0;
  // The status Lookup saw. Its id is what OpenChecked compares the opened descriptor against.
  struct stat status {};

  Entry() = default;
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  // Runs on every return path of the operations below, failures included, so descriptors opened
  // while resolving never pile up.
  ~Entry() {
    if (chain) chain->LimitDescriptors();
  }
  // Needs `directory` set and `index` from a successful Lookup.
  const char* host() const { return directory->Names()->host(index); }
  const std::shared_ptr<HostCalls>& host_calls() const { return directory->host_calls(); }
  EntryId id() const { return IdOf(status); }
};

// The directory part of a path, resolved on its drive.
Error FindDirectory(const DriveState& drives, const DosPath& path, DirectoryChain*& chain,
                    std::shared_ptr<Directory>& directory,
                    std::vector<std::string>* bearers = nullptr) {
  // The chain is set before resolving so that callers can still trim its descriptors when Resolve
  // fails.
  chain = drives.Chain(path.drive);
  if (!chain) return Error::InvalidDrive;
  return chain->Resolve(path.parts, path.absolute, directory, bearers);
}

// What a failure to reach a path's directory is reported as.
Error DirectoryError(Error error) {
  // A missing or non-directory part on the way is reported as PathNotFound; an invalid drive and
  // an ambiguous name pass through unchanged.
  return error == Error::InvalidDrive || error == Error::AmbiguousName ? error
                                                                       : Error::PathNotFound;
}

// On a Lookup failure `entry.directory` stays set to the resolved directory, which CreateFile
// relies on to create a missing file there. A path that does not parse reports FileNotFound.
Error FindEntry(const DriveState& drives, std::string_view path, Entry& entry) {
  const auto parsed = ParseEntryPath(path);
  if (!parsed) return Error::FileNotFound;
  if (const Error error = FindDirectory(drives, parsed->first, entry.chain, entry.directory);
      Failed(error)) {
    return DirectoryError(error);
  }
  return entry.directory->Lookup(parsed->second, entry.index, entry.status);
}

// Write and Truncate both open write-only; only Truncate empties the file, and only after every
// check has passed.
enum class Access { Read, Write, Truncate };

// Opens a checked entry without following a link and makes sure the descriptor is that entry,
// and for writing that it is still not read-only; only then is it truncated.
Error OpenChecked(const Entry& entry, Access access, File& file) {
  const int flags = access == Access::Read ? O_RDONLY : O_WRONLY;
  // An injected fault makes the descriptor -1, so it is reported like a real open failure.
  // O_NOFOLLOW refuses a link put in the entry's place, and O_NONBLOCK keeps the open from
  // waiting, as it would on a FIFO.
  const int descriptor = entry.host_calls()->InjectedFault(HostCall::Open, entry.host()) != 0
                             ? -1
                             : openat(entry.directory->descriptor(), entry.host(),
                                      flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return Error::AccessDenied;
  // Wrapping the descriptor at once means that every early return below closes it.
  File opened(UniqueFd(descriptor), access != Access::Read, entry.host_calls());
  struct stat status {};
  // If the entry was replaced between Lookup and open, the ids differ and the open counts as
  // FileNotFound.
  if (fstat(descriptor, &status) != 0 || IdOf(status) != entry.id()) return Error::FileNotFound;
  // Read-only is checked again on the opened descriptor, since the lookup's status may be stale. A
  // mount root is never opened for writing.
  if (access != Access::Read && (IsReadOnly(status) || IsMountRoot(descriptor))) {
    return Error::AccessDenied;
  }
  // Truncating last means a refused open never loses data.
  if (access == Access::Truncate && ftruncate(descriptor, 0) != 0) return Error::AccessDenied;
  file = std::move(opened);
  return Error::None;
}

}  // namespace

FileSystem::FileSystem() = default;
FileSystem::~FileSystem() = default;

std::unique_ptr<FileSystem> FileSystem::Open(std::string_view drive_table,
                                             std::string_view host_working_directory,
                                             std::string& error,
                                             std::shared_ptr<HostCalls> host_calls) {
  // A null HostCalls stands for the real calls.
  if (!host_calls) host_calls = HostCalls::Real();
  std::unique_ptr<DriveState> drives =
      DriveState::Open(drive_table, host_working_directory, host_calls, error);
  if (!drives) return nullptr;
  std::unique_ptr<FileSystem> file_system(new FileSystem);
  file_system->drives_ = std::move(drives);
  return file_system;
}

std::unique_ptr<FileSystem> FileSystem::OpenFromEnvironment(std::string& error,
                                                            std::shared_ptr<HostCalls> host_calls) {
  // Unset passes an empty table, which Open takes as "C=/". Set but empty is refused because it
  // names no drive.
  const char* table = std::getenv("KRAX_DRIVES");
  if (table != nullptr && *table == '\0') {
    error = "KRAX_DRIVES is set but empty (unset it for C=/)";
    return nullptr;
  }
  // getcwd fails when the path does not fit in PATH_MAX bytes, and that is reported as unreadable.
  char working[PATH_MAX];
  if (getcwd(working, sizeof working) == nullptr) {
    error = "the working directory cannot be read";
    return nullptr;
  }
  return Open(table ? table : "", working, error, std::move(host_calls));
}

int FileSystem::CurrentDrive() const {
  return drives_->current();
}

void FileSystem::SelectDrive(int drive) {
  drives_->Select(drive);
}

bool FileSystem::DriveExists(int drive) const {
  // Negative drives are refused here because Chain(-1) stands for the current drive, as
  // CurrentDepth uses it.
  return drive >= 0 && drives_->Chain(drive) != nullptr;
}

std::string FileSystem::CurrentDirectory() const {
  return CurrentDirectory(CurrentDrive());
}

std::string FileSystem::CurrentDirectory(int drive) const {
  const DirectoryChain* chain = drive >= 0 ? drives_->Chain(drive) : nullptr;
  if (!chain) return {};
  // Drive 2 with chain path "\DIR" gives "C:\DIR".
  return std::string(1, DriveLetter(drive)) + ":" + chain->DosPath();
}

std::size_t FileSystem::CurrentDepth() const {
  return drives_->Chain(-1)->Depth();
}

Error FileSystem::ChangeDirectory(std::string_view path) {
  const std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed) return Error::PathNotFound;
  DirectoryChain* chain = drives_->Chain(parsed->drive);
  if (!chain) return Error::InvalidDrive;
  // The last argument false lets a path the user gave cross mounts; EnterSubdirectory passes true
  // to refuse that.
  return chain->Change(parsed->parts, parsed->absolute, false);
}

Error FileSystem::EnterSubdirectory(std::string_view name) {
  // Only a single real name is accepted, so a walk goes down exactly one level.
  if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string_view::npos) {
    return Error::PathNotFound;
  }
  return drives_->Chain(-1)->Change({std::string(name)}, false, true);
}

SavedDirectory FileSystem::SaveCurrentDirectory() const {
  const DirectoryChain& chain = *drives_->Chain(-1);
  // The path is kept for display only; the held chain's descriptors are what ReturnTo uses.
  return {CurrentDrive(), CurrentDirectory(), std::make_shared<HeldChain>(chain.Save())};
}

Error FileSystem::ReturnTo(const SavedDirectory& saved) {
  // A default SavedDirectory has no held chain and is refused as InvalidDrive.
  DirectoryChain* chain = saved.held ? drives_->Chain(saved.drive) : nullptr;
  if (!chain) return Error::InvalidDrive;
  // The drive is selected only after Restore succeeds, so a failed return leaves the current drive
  // as it was.
  if (const Error error = chain->Restore(*saved.held); Failed(error)) return error;
  drives_->Select(saved.drive);
  return Error::None;
}

std::vector<std::string> FileSystem::AmbiguousHostNames(std::string_view path) {
  std::optional<DosPath> parsed = ParseDosPath(path);
  if (!parsed || parsed->parts.empty()) return {};
  // The last part is split off so that only the directories before it are resolved; `bearers`
  // collects host names when a part is ambiguous.
  const std::string last = std::move(parsed->parts.back());
  parsed->parts.pop_back();
  DirectoryChain* chain = nullptr;
  std::shared_ptr<Directory> directory;
  std::vector<std::string> bearers;
  Error error = FindDirectory(*drives_, *parsed, chain, directory, &bearers);
  // A last part with a wildcard is a mask, not a name, so it is not looked up.
  if (!Failed(error) && last.find_first_of("*?") == std::string::npos) {
    std::uint32_t index = 0;
    struct stat status {};
    error = directory->Lookup(last, index, status, &bearers);
  }
  if (chain) chain->LimitDescriptors();
  // Every other failure gives an empty list, leaving it to the call that uses the path.
  return error == Error::AmbiguousName ? bearers : std::vector<std::string>();
}

std::string FileSystem::ShortNameOfHostName(std::string_view path, std::string* host_name) {
  const auto parsed = ParseEntryPath(path);
  if (!parsed) return {};
  DirectoryChain* chain = nullptr;
  std::shared_ptr<Directory> directory;
  std::string name;
  // The directory is read again before matching, so a host name made since the last reading is
  // seen. A failed reading gives an empty name.
  if (!Failed(FindDirectory(*drives_, parsed->first, chain, directory)) && directory->Reload()) {
    const std::vector<std::uint32_t> found =
        directory->Names()->FindHostIgnoringCase(parsed->second);
    // Exactly one match is required; none or several give an empty name.
    if (found.size() == 1) {
      name = directory->Names()->dos(found.front());
      if (host_name) *host_name = directory->Names()->host(found.front());
    }
  }
  if (chain) chain->LimitDescriptors();
  return name;
}

Error FileSystem::FindFirst(std::string_view mask, std::uint8_t attributes, FindRecord& record,
                            SearchFor wanted) {
  // Resetting first makes a failed FindFirst leave no search behind, so FindNext then reports
  // NoMoreFiles.
  record.search.reset();
  const auto parsed = ParseEntryPath(mask);
  if (!parsed) return Error::NoMoreFiles;
  DirectoryChain* chain = nullptr;
  std::shared_ptr<Directory> directory;
  Error error = FindDirectory(*drives_, parsed->first, chain, directory);
  if (!Failed(error)) {
    // Search::Start is told whether the directory is other than the drive's current one.
    const bool current = directory == chain->Current();
    error = Search::Start(std::move(directory), !current, parsed->second, attributes, wanted,
                          record.search);
  }
  if (chain) chain->LimitDescriptors();
  if (Failed(error)) return DirectoryError(error);
  // The first entry comes from FindNext, so a mask matching nothing returns NoMoreFiles.
  return FindNext(record);
}

Error FileSystem::FindNext(FindRecord& record) {
  return record.search ? record.search->Next(record) : Error::NoMoreFiles;
}

Error FileSystem::GetAttributes(std::string_view path, std::uint8_t& attributes) {
  Entry entry;
  if (const Error error = FindEntry(*drives_, path, entry); Failed(error)) return error;
  attributes = ReadAttributes(entry.directory->descriptor(), entry.host(), entry.status);
  return Error::None;
}

Error FileSystem::SetAttributes(std::string_view path, std::uint8_t attributes) {
  Entry entry;
  if (const Error error = FindEntry(*drives_, path, entry); Failed(error)) return error;
  return WriteAttributes(entry.directory->descriptor(), entry.host(), entry.id(), attributes);
}

Error FileSystem::DeleteFile(std::string_view path) {
  Entry entry;
  if (const Error error = FindEntry(*drives_, path, entry); Failed(error)) return error;
  // A directory or a read-only file is refused, as judged by the lookup's status.
  if (S_ISDIR(entry.status.st_mode) || IsReadOnly(entry.status)) return Error::AccessDenied;
  if (entry.host_calls()->InjectedFault(HostCall::Unlink, entry.host()) != 0 ||
      unlinkat(entry.directory->descriptor(), entry.host(), 0) != 0) {
    // ENOENT means the entry vanished after the lookup; any other failure, an injected one
    // included (it sets errno), is AccessDenied.
    return errno == ENOENT ? Error::FileNotFound : Error::AccessDenied;
  }
  // Drops the name from the directory's name table, so later lookups miss it without a new
  // reading.
  entry.directory->Names()->Remove(entry.index);
  return Error::None;
}

Error FileSystem::DeleteFound(const FindRecord& record, bool recheck) {
  return record.search ? record.search->DeleteLast(recheck, nullptr) : Error::FileNotFound;
}

Error FileSystem::EraseFound(const FindRecord& record, bool recheck, File& content) {
  // Cleared first, so that on failure no file from an earlier call is left in `content`.
  content = File();
  return record.search ? record.search->DeleteLast(recheck, &content) : Error::FileNotFound;
}

Error FileSystem::RemoveDirectory(std::string_view path) {
  Entry entry;
  if (const Error error = FindEntry(*drives_, path, entry); Failed(error)) {
    // For RemoveDirectory a missing last part is a missing path; the errno reason travels with the
    // error.
    return FailedWith(error == Error::FileNotFound ? Error::PathNotFound : error, ENOENT);
  }
  if (!S_ISDIR(entry.status.st_mode)) return FailedWith(Error::PathNotFound, ENOTDIR);
  // Every drive is checked, by id rather than by name, so a directory current through another
  // drive's mapping is still refused.
  for (int drive = 0; drive < kDriveCount; ++drive) {
    const DirectoryChain* chain = drives_->Chain(drive);
    if (chain && chain->Current()->id() == entry.id()) {
      return FailedWith(Error::CurrentDirectory, EBUSY);
    }
  }
  if (IsReadOnly(entry.status)) return FailedWith(Error::AccessDenied, EACCES);
  if (entry.host_calls()->InjectedFault(HostCall::Unlink, entry.host()) != 0 ||
      unlinkat(entry.directory->descriptor(), entry.host(), AT_REMOVEDIR) != 0) {
    const int reason = errno;
    return FailedWith(reason == ENOENT ? Error::PathNotFound : Error::AccessDenied, reason);
  }
  entry.directory->Names()->Remove(entry.index);
  return Error::None;
}

Error FileSystem::OpenForWriting(std::string_view path, File& file) {
  Entry entry;
  if (const Error error = FindEntry(*drives_, path, entry); Failed(error)) return error;
  if (!S_ISREG(entry.status.st_mode) || IsReadOnly(entry.status)) return Error::AccessDenied;
  return OpenChecked(entry, Access::Write, file);
}

Error FileSystem::OpenForReading(std::string_view path, File& file) {
  Entry entry;
  if (const Error error = FindEntry(*drives_, path, entry); Failed(error)) return error;
  if (!S_ISREG(entry.status.st_mode)) return Error::AccessDenied;
  return OpenChecked(entry, Access::Read, file);
}

Error FileSystem::OpenText(std::string_view path, TextReader& reader) {
  File file;
  if (const Error error = OpenForReading(path, file); Failed(error)) return error;
  reader = TextReader(std::move(file));
  return Error::None;
}

Error FileSystem::CreateFile(std::string_view path, File& file) {
  Entry entry;
  const Error error = FindEntry(*drives_, path, entry);
  if (!Failed(error)) {
    if (!S_ISREG(entry.status.st_mode) || IsReadOnly(entry.status)) return Error::AccessDenied;
    return OpenChecked(entry, Access::Truncate, file);
  }
  // Creating goes on only when just the last name was missing, which leaves `entry.directory` set.
  if (error != Error::FileNotFound || !entry.directory) return error;
  // The name is upper-cased and must be a valid 8.3 name. ParseEntryPath already succeeded inside
  // FindEntry, so dereferencing it holds.
  const std::string name = UpperAscii(ParseEntryPath(path)->second);
  if (!IsShortName(name)) return Error::PathNotFound;
  const int descriptor =
      openat(entry.directory->descriptor(), name.c_str(),
             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) return Error::AccessDenied;
  file = File(UniqueFd(descriptor), true, entry.host_calls());
  // Read again so the new name enters the directory's table.
  entry.directory->Reload();
  return Error::None;
}

}  // namespace dos
