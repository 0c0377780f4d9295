/*
 * Builds a DriveState from drive table text. Each table root is opened as a directory descriptor
 * and given its own DirectoryChain; then the real path of the host working directory is matched to
 * the drive holding it and entered name by name from that drive's root, which makes both that
 * drive and that directory current. Chain looks up a drive's chain afterwards, -1 meaning the
 * current drive.
 */
#include "platform/dos/drive_state.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace dos {
namespace {

std::shared_ptr<Directory> OpenRoot(const std::string& host_path,
                                    const std::shared_ptr<HostCalls>& host_calls) {
  // O_DIRECTORY makes the open fail on anything but a directory; fstat supplies the device and
  // inode kept as the root's identity.
  UniqueFd descriptor(open(host_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  if (!descriptor.valid() || fstat(descriptor.get(), &status) != 0) return nullptr;
  return std::make_shared<Directory>(std::move(descriptor), IdOf(status), true, host_calls);
}

std::vector<std::string> HostNamesBelow(std::string_view root, std::string_view path) {
  std::vector<std::string> names;
  // For root "/srv" and path "/srv/a/b" the rest is "/a/b", giving "a" and "b"; for root "/" one
  // character is skipped. A path equal to its root gives no names, leaving the root current.
  std::string_view rest = path.substr(root == "/" ? 1 : root.size());
  while (!rest.empty()) {
    if (rest.front() == '/') rest.remove_prefix(1);
    const std::size_t end = rest.find('/');
    names.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  return names;
}

}  // namespace

std::unique_ptr<DriveState> DriveState::Open(std::string_view drive_table,
                                             std::string_view host_working_directory,
                                             const std::shared_ptr<HostCalls>& host_calls,
                                             std::string& error) {
  // Table errors are prefixed with the variable name so the user sees where they came from.
  const std::optional<std::vector<DriveRoot>> roots = ParseDriveTable(drive_table, error);
  if (!roots) {
    error = "KRAX_DRIVES: " + error;
    return nullptr;
  }
  std::unique_ptr<DriveState> state(new DriveState);
  for (const DriveRoot& root : *roots) {
    std::shared_ptr<Directory> directory = OpenRoot(root.host_path, host_calls);
    if (!directory) {
      error = "KRAX_DRIVES: cannot open the directory of drive " +
              std::string(1, DriveLetter(root.drive)) + ": " + root.host_path;
      return nullptr;
    }
    state->chains_[root.drive] = std::make_unique<DirectoryChain>(std::move(directory));
  }

  // realpath gives the working directory the same resolved form as the roots, so DriveHolding can
  // compare prefixes; a failed realpath counts as lying on no drive.
  char real[PATH_MAX];
  const std::string working(host_working_directory);
  const std::optional<DriveRoot> start =
      realpath(working.c_str(), real) ? DriveHolding(*roots, real) : std::nullopt;
  if (!start) {
    error = "the working directory " + working + " lies on no drive of KRAX_DRIVES";
    return nullptr;
  }
  DirectoryChain& chain = *state->chains_[start->drive];
  // A name that cannot be entered, such as one that is no longer there, fails the whole open.
  if (Failed(chain.EnterHostNames(HostNamesBelow(start->host_path, real)))) {
    error = "the working directory " + working + " cannot be reached from drive " +
            std::string(1, DriveLetter(start->drive)) + ":";
    return nullptr;
  }
  state->current_ = start->drive;
  return state;
}

DirectoryChain* DriveState::Chain(int drive) const {
  if (drive < 0) drive = current_;
  // Letters missing from the table hold a null chain, so unmapped drives answer null too.
  return drive < kDriveCount ? chains_[drive].get() : nullptr;
}

}  // namespace dos
