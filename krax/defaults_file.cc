/*
 * Finds and writes KRAX.CFG in one of two places: the program's directory or the user's
 * configuration directory. Reading tries the program's directory first. Saving writes where a file
 * already is, preferring the program's directory, and falls back to the user's directory, made as
 * needed, when writing beside the program fails or is not chosen.
 */
#include "krax/defaults_file.h"

#include <memory>

#include "platform/dos/program_directory.h"

namespace krax {

namespace {

bool HoldsDefaults(dos::ProgramDirectory& directory) {
  dos::File file;
  return !dos::Failed(directory.OpenForReading(kDefaultsFile, file));
}

std::unique_ptr<dos::ProgramDirectory> UserDirectory(const Krax& krax) {
  if (krax.user_defaults_directory.empty()) return nullptr;
  return dos::ProgramDirectory::At(krax.user_defaults_directory, krax.program.host_calls());
}

}  // namespace

std::string UserDefaultsDirectory(const char* xdg_config_home, const char* home) {
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/') {
    return std::string(xdg_config_home) + "/krax";
  }
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/krax";
  return {};
}

dos::Error OpenDefaults(Krax& krax, dos::TextReader& reader) {
  const dos::Error beside = krax.program.OpenText(kDefaultsFile, reader);
  if (!dos::Failed(beside)) return beside;
  const std::unique_ptr<dos::ProgramDirectory> user = UserDirectory(krax);
  // Without a user directory, the error from the program's directory is the answer.
  return user ? user->OpenText(kDefaultsFile, reader) : beside;
}

dos::Error SaveDefaultsFile(Krax& krax, std::string_view content) {
  const bool installed = krax.data != nullptr;
  const std::unique_ptr<dos::ProgramDirectory> user = UserDirectory(krax);
  // The program's directory is used when it already holds the file, or, for a program that is not
  // installed, when the user's directory holds none.
  const bool beside =
      HoldsDefaults(krax.program) || (!installed && !(user && HoldsDefaults(*user)));
  // PathNotFound is returned when nothing was tried beside the program and there is no user
  // directory.
  dos::Error error = dos::Error::PathNotFound;
  if (beside) {
    error = krax.program.ReplaceFile(kDefaultsFile, content);
    if (!dos::Failed(error)) return error;
  }
  if (krax.user_defaults_directory.empty()) return error;
  const std::unique_ptr<dos::ProgramDirectory> made =
      dos::ProgramDirectory::MadeAt(krax.user_defaults_directory, krax.program.host_calls());
  return made ? made->ReplaceFile(kDefaultsFile, content) : dos::Error::PathNotFound;
}

}  // namespace krax
