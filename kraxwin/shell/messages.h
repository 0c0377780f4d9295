#pragma once

#include <optional>
#include <string_view>

class QWidget;

namespace kraxwin {

// Shows message `Numero` of the string table in a box captioned "KRAX", owned by `Fenetre`,
// followed by a blank and `Complement` when both fit in 200 characters. Id 0 starts from an
// empty text. A missing text shows "Message d'erreur inconnu" in a system-modal box with the
// hand icon instead, and answers 0; otherwise answers the box's answer.
int AFFICHERMESSAGE(QWidget* Fenetre, unsigned Numero, std::optional<std::string_view> Complement,
                    unsigned TypeBoite);

// The same with the caption "KRAX Windows" and the failure text "Cannot load string.".
int BLDDISPLAYMESSAGE(QWidget* hWnd, unsigned uMsg, std::optional<std::string_view> pContext,
                      unsigned iType);

}  // namespace kraxwin
