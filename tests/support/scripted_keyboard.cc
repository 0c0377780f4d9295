/*
 * Turns each script character into a key code: newline becomes Enter, other bytes read as 0 to
 * 255.
 */
#include "tests/support/scripted_keyboard.h"

namespace console {

ScriptedKeyboard::ScriptedKeyboard(std::string_view keys) {
  for (const char key : keys)
    codes_.push_back(key == '\n' ? kEnter : static_cast<unsigned char>(key));
}

}  // namespace console
