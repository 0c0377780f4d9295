#pragma once

#include <optional>
#include <string_view>

#include "platform/win/module.h"

class QWidget;

namespace kraxwin {

// Shows message `id` of the string table of `resources` in a box captioned "KRAX", owned by
// `owner`, followed by a blank and `complement` when both fit in 200 characters. Id 0 starts
// from an empty text. A missing text shows "Message d'erreur inconnu" in a system-modal box
// with the hand icon instead, and answers 0; otherwise answers the box's answer.
int AFFICHERMESSAGE(const win::Module& resources, QWidget* owner, unsigned id,
                    std::optional<std::string_view> complement, unsigned box_style);

// The same with the caption "KRAX Windows" and the failure text "Cannot load string.".
int BLDDISPLAYMESSAGE(const win::Module& resources, QWidget* owner, unsigned id,
                      std::optional<std::string_view> complement, unsigned box_style);

}  // namespace kraxwin
