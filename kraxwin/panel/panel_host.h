#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <string>
#include <vector>

#include "kraxwin/engine/engine_host.h"

namespace win {
class Dialog;
class Module;
}  // namespace win

namespace kraxwin {

// The engine's view of the panel, on the panel's real widgets, for the length of one run.
//
// The run works on the program's one thread, inside the panel's command handler, as the
// panel always has. So that the window does not freeze meanwhile, the stop poll lets Qt
// handle what is pending (paints, timers, the result list's new lines) while this object,
// as an application-wide event filter, drops every mouse and key event meant for the
// panel's window: no other command of the panel can run. A left-button release over the
// quit button ("Stop !") is noted and reported by the next poll; closing the window is
// refused until the run has stopped, then done. Message boxes are windows of their own and
// keep their input.
class PanelHost : public QObject, public EngineHost {
 public:
  PanelHost(win::Dialog& panel, const win::Module& resources, std::string windows_directory);
  ~PanelHost() override;
  PanelHost(const PanelHost&) = delete;
  PanelHost& operator=(const PanelHost&) = delete;

  // The user asked to close the window during the run: close it once the run is over.
  bool close_requested() const { return close_requested_; }
  // "Stop !" pressed otherwise than by the mouse: by a screen reader's action.
  void RequestStop() { stop_clicked_ = true; }

  bool IsChecked(OptionBox box) override;
  Answer Ask(std::string_view question) override;
  void Warn(std::string_view text) override;
  void ShowMessage(unsigned id, MessageStyle style) override;
  LineAdded AppendLine(std::string_view line) override;
  bool StopRequested() override;
  void ShowCursor(Cursor cursor) override;
  std::string DateText() override;
  std::string SelectionText() override;
  void SetSelectionText(std::string_view text) override;
  void SetTotalsText(std::string_view text) override;
  void SetQuitButtonText(std::string_view text) override;
  std::string WindowsDirectory() override;
  void DestroyWindows() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InPanelWindow(QObject* object) const;
  void NoteStopClick(const QEvent& event);
  // Moves the lines kept since the last poll into the result list and scrolls it so that
  // the newest line shows as the 5th visible one.
  void FlushLines();
  // Handles pending paints and timers (input for the panel's window goes to the filter).
  void LetWindowLive();

  win::Dialog& panel_;
  const win::Module& resources_;
  std::string windows_directory_;
  std::vector<std::string> pending_lines_;
  int lines_in_list_ = 0;
  QElapsedTimer since_events_;
  bool stop_clicked_ = false;
  bool close_requested_ = false;
  bool wait_cursor_shown_ = false;
};

}  // namespace kraxwin
