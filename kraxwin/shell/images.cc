/*
 * Draws owner-drawn buttons from the icon and bitmap resources. An image that will not load is
 * passed to MissingImages. MissingImages delays the message until the event loop is running again
 * and ignores a name while its report is still pending.
 */
#include "kraxwin/shell/images.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>

#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/win/message_box.h"

namespace kraxwin {

void MissingImages::Report(const win::Module& resources, unsigned message,
                           const std::string& name) {
  // The name is already waiting or on screen, so a repaint does not queue a second box.
  if (!reporting_.insert(name).second) return;
  // With waiting_ as the context, Qt drops this call if MissingImages is destroyed first. The
  // resources are captured by reference and must outlive it; the name is copied.
  QTimer::singleShot(0, &waiting_, [this, &resources, message, name] {
    BLDDISPLAYMESSAGE(resources, QApplication::activeWindow(), message, name, win::MB_ICONASTERISK);
    // The name is removed only after the message call returns, so repaints made while the box is
    // up find it and stay quiet.
    reporting_.erase(name);
  });
}

int BLDDRAWICON(const win::Module& resources, MissingImages& missing,
                const win::OwnerDrawItem& item, const char* icon_name) {
  const QImage icon = resources.LoadIcon(icon_name);
  if (icon.isNull()) {
    missing.Report(resources, message::kCannotLoadIcon, icon_name);
    return 0;
  }
  QPainter& painter = *item.painter;
  // save and restore keep the clip from leaking into the caller's later painting.
  painter.save();
  painter.setClipRect(item.rect);
  painter.drawImage(item.rect.topLeft(), icon);
  painter.restore();
  return 1;
}

bool BLDDRAWBITMAP(const win::Module& resources, MissingImages& missing,
                   const win::OwnerDrawItem& item, const char* bitmap_name, bool stretch) {
  QPainter& painter = *item.painter;
  // A painter that is not painting has no engine; this answers false and reports nothing.
  if (!painter.paintEngine()) return false;
  const QImage bitmap = resources.LoadBitmap(bitmap_name);
  if (bitmap.isNull()) {
    missing.Report(resources, message::kCannotLoadBitmap, bitmap_name);
    return false;
  }
  const QRect& rect = item.rect;
  if (stretch) {
    painter.drawImage(rect, bitmap);
  } else {
    // Copies only a button-sized source rectangle from (0,0). A larger bitmap is cut at the
    // button's edge, and a smaller one leaves the rest of the button undrawn.
    painter.drawImage(rect.topLeft(), bitmap, QRect(QPoint(0, 0), rect.size()));
  }
  return true;
}

}  // namespace kraxwin
