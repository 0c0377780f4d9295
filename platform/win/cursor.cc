/*
 * Swaps the program-wide cursor by clearing Qt's whole override stack, then pushing a wait cursor
 * only when asked; any other shown override answers Arrow.
 */
#include "platform/win/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace win {

Cursor SetCursor(Cursor cursor) {
  const QCursor* shown = QGuiApplication::overrideCursor();
  const Cursor previous = shown && shown->shape() == Qt::WaitCursor ? Cursor::Wait : Cursor::Arrow;
  while (QGuiApplication::overrideCursor())
    QGuiApplication::restoreOverrideCursor();
  if (cursor == Cursor::Wait) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  return previous;
}

}  // namespace win
