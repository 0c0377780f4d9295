#include "kraxwin/shell/images.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <set>
#include <string>

#include "kraxwin/shell/messages.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

// A missing image is reported once the paint under way is over (a message box cannot open
// in the middle of a paint), and only once while its box is up: the box's own repaints of
// the button would otherwise ask again and again.
void ReportMissing(unsigned message, const char* name) {
  static std::set<std::string> reporting;
  if (!reporting.insert(name).second) return;
  QTimer::singleShot(0, [message, name = std::string(name)] {
    BLDDISPLAYMESSAGE(QApplication::activeWindow(), message, name, win::MB_ICONASTERISK);
    reporting.erase(name);
  });
}

}  // namespace

int BLDDRAWICON(const win::OwnerDrawItem& lpDrawItem, const char* pIconName) {
  const QImage icon = HINST->LoadIcon(pIconName);
  if (icon.isNull()) {
    ReportMissing(4003, pIconName);
    return 0;
  }
  QPainter& painter = *lpDrawItem.painter;
  painter.save();
  painter.setClipRect(lpDrawItem.rect);
  painter.drawImage(lpDrawItem.rect.topLeft(), icon);
  painter.restore();
  return 1;
}

bool BLDDRAWBITMAP(const win::OwnerDrawItem& lpDrawItem, const char* pBitmapName, bool bStretch) {
  QPainter& painter = *lpDrawItem.painter;
  if (!painter.paintEngine()) return false;
  const QImage bitmap = HINST->LoadBitmap(pBitmapName);
  if (bitmap.isNull()) {
    ReportMissing(4004, pBitmapName);
    return false;
  }
  const QRect& rect = lpDrawItem.rect;
  if (bStretch) {
    painter.drawImage(rect, bitmap);
  } else {
    painter.drawImage(rect.topLeft(), bitmap, QRect(QPoint(0, 0), rect.size()));
  }
  return true;
}

}  // namespace kraxwin
