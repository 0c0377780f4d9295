/*
 * Shows a string-table message by id in a message box, optionally followed by extra text. Both
 * public entry points share one routine and differ only in caption and failure text.
 */
#include "kraxwin/resources/messages.h"

#include <string>

#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

constexpr std::size_t kMessageRoom = 200;

int ShowNumberedMessage(const win::Module& resources, QWidget* owner, unsigned id,
                        std::optional<std::string_view> complement, unsigned box_style,
                        const char* caption, const char* failure) {
  // Id 0 skips the lookup, so the box shows only the complement, after a leading blank.
  std::string text = id == 0 ? std::string() : resources.LoadString(id, kMessageRoom);
  // A failed lookup shows the fixed failure text instead, system-modal with the hand icon, and
  // returns 0 rather than a box answer.
  if (id != 0 && text.empty()) {
    win::MessageBox(owner, failure, caption, win::MB_SYSTEMMODAL | win::MB_ICONHAND);
    return 0;
  }
  // Adds the complement only if the whole result fits in 200 characters. A 150-character text
  // takes a 49-character complement (150 + 1 + 49 = 200) but drops a 50-character one.
  if (complement && text.size() + complement->size() + 1 <= kMessageRoom) {
    text += ' ';
    text += *complement;
  }
  return win::MessageBox(owner, text, caption, box_style);
}

}  // namespace

int AFFICHERMESSAGE(const win::Module& resources, QWidget* owner, unsigned id,
                    std::optional<std::string_view> complement, unsigned box_style) {
  return ShowNumberedMessage(resources, owner, id, complement, box_style, "KRAX",
                             "Message d'erreur inconnu");
}

int BLDDISPLAYMESSAGE(const win::Module& resources, QWidget* owner, unsigned id,
                      std::optional<std::string_view> complement, unsigned box_style) {
  return ShowNumberedMessage(resources, owner, id, complement, box_style, "KRAX Windows",
                             "Cannot load string.");
}

}  // namespace kraxwin
