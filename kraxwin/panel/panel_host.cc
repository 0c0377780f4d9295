/*
 * Serves as the engine's host over the panel dialog for one run. Lines from the engine are
 * buffered and moved into the result list in batches, flushed before any message box, totals
 * change or destruction. StopRequested lets Qt process pending events at most every 15 ms.
 * Meanwhile the application-wide event filter swallows user input to the panel's window and turns
 * a left release over the quit button, or a close request, into a stop flag that the next poll
 * reports.
 */
#include "kraxwin/panel/panel_host.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "kraxwin/engine/date_field_reading.h"
#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/win/cursor.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"

namespace kraxwin {

namespace {

// How often the stop poll lets the window repaint: often enough for a smooth result list,
// seldom enough that a run of small files does not spend its time painting.
constexpr qint64 kEventIntervalMs = 15;

unsigned BoxStyle(MessageStyle style) {
  switch (style) {
    case MessageStyle::Plain:
      return win::MB_OK;
    case MessageStyle::Warning:
      return win::MB_ICONEXCLAMATION;
    case MessageStyle::Error:
      return win::MB_ICONHAND;
  }
  // Reached only for a value outside the enumerators, which gets a plain OK box.
  return win::MB_OK;
}

// Pointer, key, touch, tablet, shortcut and input-method events count as input. Paints, timers and
// every other event pass the filter.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

PanelHost::PanelHost(win::Dialog& panel, const win::Module& resources,
                     std::string windows_directory)
    : panel_(panel), resources_(resources), windows_directory_(std::move(windows_directory)) {
  // Counts the lines already in the list so that FlushLines scrolls from the right index. After
  // Run's reset this count is 0.
  lines_in_list_ = panel_.ListCount(id::kResultList);
  // Installed on the application so that input reaching any widget of the panel's window is seen
  // before that widget gets it.
  QCoreApplication::instance()->installEventFilter(this);
}

PanelHost::~PanelHost() {
  // Lines still buffered after the engine's last poll would be lost without this flush.
  FlushLines();
  QCoreApplication::instance()->removeEventFilter(this);
  if (wait_cursor_shown_) win::SetCursor(win::Cursor::Arrow);
}

bool PanelHost::IsChecked(OptionBox box) {
  // The OptionBox value is used directly as the control id.
  return panel_.IsButtonChecked(static_cast<int>(box));
}

Answer PanelHost::Ask(std::string_view question) {
  // Flushed first so that the list shows every line up to the question.
  FlushLines();
  switch (win::MessageBox(&panel_, question, "KRAX", win::MB_YESNOCANCEL)) {
    case win::IDYES:
      return Answer::Yes;
    case win::IDNO:
      return Answer::No;
    // Cancel and any other result, such as closing the box, count as Cancel.
    default:
      return Answer::Cancel;
  }
}

void PanelHost::Warn(std::string_view text) {
  FlushLines();
  win::MessageBox(&panel_, text, "KRAX", win::MB_ICONEXCLAMATION);
}

void PanelHost::ShowMessage(unsigned id, MessageStyle style) {
  FlushLines();
  AFFICHERMESSAGE(resources_, &panel_, id, std::nullopt, BoxStyle(style));
}

LineAdded PanelHost::AppendLine(std::string_view line) {
  pending_lines_.emplace_back(line);
  // Always reported as added; the list receives the line at the next flush.
  return LineAdded::Added;
}

bool PanelHost::StopRequested() {
  // The first poll always runs LetWindowLive, since the timer is not yet valid. Later polls run it
  // only once 15 ms have passed.
  if (!since_events_.isValid() || since_events_.elapsed() >= kEventIntervalMs) LetWindowLive();
  // The flag is cleared as it is read, so one click is reported once.
  return std::exchange(stop_clicked_, false);
}

void PanelHost::ShowCursor(Cursor cursor) {
  const bool wait = cursor == Cursor::Wait;
  // Only a change touches the cursor, which is why the destructor restores the arrow only when the
  // wait cursor was shown.
  if (wait == wait_cursor_shown_) return;
  win::SetCursor(wait ? win::Cursor::Wait : win::Cursor::Arrow);
  wait_cursor_shown_ = wait;
}

std::string PanelHost::DateText() {
  return panel_.GetItemText(id::kDate, kDateFieldSize);
}

std::string PanelHost::SelectionText() {
  // One more than the text length, leaving room for the terminating character.
  return panel_.GetItemText(id::kSelection, panel_.EditLength(id::kSelection) + 1);
}

void PanelHost::SetSelectionText(std::string_view text) {
  panel_.SetItemText(id::kSelection, text);
}

void PanelHost::SetTotalsText(std::string_view text) {
  // Flushed first so that the totals follow the last listed line.
  FlushLines();
  panel_.SetItemText(id::kTotals, text);
}

void PanelHost::SetQuitButtonText(std::string_view text) {
  panel_.SetItemText(id::kQuit, text);
}

std::string PanelHost::WindowsDirectory() {
  return windows_directory_;
}

void PanelHost::DestroyWindows() {
  // The windows go once the run has returned to the panel, which closes them.
  close_requested_ = true;
}

bool PanelHost::eventFilter(QObject* watched, QEvent* event) {
  if (IsUserInput(event->type()) && InPanelWindow(watched)) {
    NoteStopClick(*event);
    // Input meant for the panel's window is consumed, so no other panel command can run during the
    // run.
    return true;
  }
  if (event->type() == QEvent::Close && InPanelWindow(watched)) {
    close_requested_ = true;
    stop_clicked_ = true;
    // The close is ignored and consumed: the window stays open, the run stops at the next poll,
    // and Run closes the panel afterwards.
    event->ignore();
    return true;
  }
  return false;
}

bool PanelHost::InPanelWindow(QObject* object) const {
  QWidget* window = panel_.window();
  // Widgets count by their top-level window. A message box is a window of its own, so it keeps its
  // input.
  if (auto* widget = qobject_cast<QWidget*>(object)) return widget->window() == window;
  if (auto* handle = qobject_cast<QWindow*>(object)) return handle == window->windowHandle();
  return false;
}

void PanelHost::NoteStopClick(const QEvent& event) {
  if (event.type() != QEvent::MouseButtonRelease) return;
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  if (mouse.button() != Qt::LeftButton) return;
  const QWidget* stop = panel_.Item(id::kQuit);
  if (!stop) return;
  const QRect on_screen(stop->mapToGlobal(QPoint(0, 0)), stop->size());
  // The button's rectangle is compared in global coordinates, so the test holds whichever widget
  // of the window received the release.
  if (on_screen.contains(mouse.globalPosition().toPoint())) stop_clicked_ = true;
}

void PanelHost::FlushLines() {
  if (pending_lines_.empty()) return;
  panel_.ListAddMany(id::kResultList, pending_lines_);
  lines_in_list_ += static_cast<int>(pending_lines_.size());
  pending_lines_.clear();
  const int newest = lines_in_list_ - 1;
  if (newest >= 6) panel_.ListSetTopIndex(id::kResultList, newest - 4);
}

void PanelHost::LetWindowLive() {
  FlushLines();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Restarted after processing, so the 15 ms count from the end of this pass.
  since_events_.restart();
}

}  // namespace kraxwin
