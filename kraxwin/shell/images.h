#pragma once

#include "platform/win/dialog.h"

namespace kraxwin {

// Draws icon `pIconName` at its natural 32 x 32 size at the top-left corner of an owner-drawn
// button, clipped to it. Non-zero when drawn; a missing icon brings message 4003 with its name.
int BLDDRAWICON(const win::OwnerDrawItem& lpDrawItem, const char* pIconName);

// Draws bitmap `pBitmapName` into an owner-drawn button: scaled to fill the button exactly
// with `bStretch`, else unscaled from its top-left pixel and cut to the button. True when
// drawn; a missing bitmap brings message 4004 with its name.
bool BLDDRAWBITMAP(const win::OwnerDrawItem& lpDrawItem, const char* pBitmapName, bool bStretch);

}  // namespace kraxwin
