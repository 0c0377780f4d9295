/*
 * Shows numbered messages from the string table in a message box. Both entry points share one
 * routine and differ only in the caption and in the text shown when a message is missing. The text
 * comes from the module that HINST points to, so HINST must be set before either is called.
 */
#include "kraxwin/shell/messages.h"

#include <string>

#include "kraxwin/shell/shell_state.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

// The most characters LoadString may return, and the limit on the text once the complement is
// added.
constexpr std::size_t kMessageRoom = 200;

int ShowNumberedMessage(QWidget* owner, unsigned id, std::optional<std::string_view> complement,
                        unsigned style, const char* caption, const char* failure) {
  // Id 0 skips the lookup, so the box shows only the complement, after a leading blank.
  std::string text = id == 0 ? std::string() : HINST->LoadString(id, kMessageRoom);
  if (id != 0 && text.empty()) {
    // The caller's style is ignored here; the failure box is always system-modal with the hand
    // icon.
    win::MessageBox(owner, failure, caption, win::MB_SYSTEMMODAL | win::MB_ICONHAND);
    return 0;
  }
  // The complement is added whole or not at all. For example, "Cannot run " (11 characters), a
  // blank and a 10-character name make 22, which fits. A complement that would pass 200 is
  // dropped, not cut.
  if (complement && text.size() + complement->size() + 1 <= kMessageRoom) {
    text += ' ';
    text += *complement;
  }
  return win::MessageBox(owner, text, caption, style);
}

}  // namespace

int AFFICHERMESSAGE(QWidget* Fenetre, unsigned Numero, std::optional<std::string_view> Complement,
                    unsigned TypeBoite) {
  return ShowNumberedMessage(Fenetre, Numero, Complement, TypeBoite, "KRAX",
                             "Message d'erreur inconnu");
}

int BLDDISPLAYMESSAGE(QWidget* hWnd, unsigned uMsg, std::optional<std::string_view> pContext,
                      unsigned iType) {
  return ShowNumberedMessage(hWnd, uMsg, pContext, iType, "KRAX Windows", "Cannot load string.");
}

}  // namespace kraxwin
