#pragma once

namespace win {

enum class Cursor { Arrow, Wait };

// SetCursor for the whole program: shows `cursor` and answers the one shown before.
Cursor SetCursor(Cursor cursor);

}  // namespace win
