/*
 * Folds an extended key's two reads into one value and tests for a waiting Esc.
 */
#include "krax/keys.h"

namespace krax {

int ReadWholeKey(console::Keyboard& keyboard) {
  const int key = keyboard.ReadKey();
  if (key != 0) return key;
  return kExtendedKey | keyboard.ReadKey();
}

bool EscWaiting(console::Keyboard& keyboard) {
  // Short-circuit: with no key waiting, nothing is read.
  return keyboard.KeyWaiting() && ReadWholeKey(keyboard) == console::kEsc;
}

int UpperKey(int key) {
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

}  // namespace krax
