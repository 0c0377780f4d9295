/*
 * Builds the bracketed reason shown after a failure line by looking the errno value up in a small
 * table of DOS texts, with the host's strerror text for any other value.
 */
#include "platform/deletion/failure_text.h"

#include <cerrno>
#include <cstring>

namespace deletion {

namespace {

// One errno value with its DOS message in English and in French; EACCES and EPERM share one text.
struct DosText {
  int reason;
  const char* english;
  const char* french;
};

// The host's errors that have a DOS error of their own.
constexpr DosText kDosTexts[] = {
    {ENOENT, "File not found", "Fichier non trouvé"},
    {ENOTDIR, "Path not found", "Chemin non trouvé"},
    {EMFILE, "Too many open files", "Trop de fichiers ouverts"},
    {EACCES, "Access denied", "Accès refusé"},
    {EPERM, "Access denied", "Accès refusé"},
    {ENOMEM, "Insufficient memory", "Mémoire insuffisante"},
};

}  // namespace

std::string ReasonSuffix(int reason, bool english) {
  if (reason == 0) return {};
  for (const DosText& text : kDosTexts) {
    if (text.reason == reason)
      return std::string(" (") + (english ? text.english : text.french) + ")";
  }
  // A value missing from the table, such as EIO, gets the host's own text.
  return std::string(" (") + std::strerror(reason) + ")";
}

}  // namespace deletion
