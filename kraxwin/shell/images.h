#pragma once

#include "platform/win/dialog.h"
#include "platform/win/module.h"

namespace kraxwin {

// Draws icon `icon_name` of `resources` at its natural 32 x 32 size at the top-left corner of
// an owner-drawn button, clipped to it. Non-zero when drawn; a missing icon brings message
// 4003 with its name.
int BLDDRAWICON(const win::Module& resources, const win::OwnerDrawItem& item,
                const char* icon_name);

// Draws bitmap `bitmap_name` of `resources` into an owner-drawn button: scaled to fill the
// button exactly with `stretch`, else unscaled from its top-left pixel and cut to the button.
// True when drawn; a missing bitmap brings message 4004 with its name.
bool BLDDRAWBITMAP(const win::Module& resources, const win::OwnerDrawItem& item,
                   const char* bitmap_name, bool stretch);

}  // namespace kraxwin
