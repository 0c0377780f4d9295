// Runs the control panel offscreen over one drive and reports, on one line:
//   run seconds, result lines, longest gap between paints of the result list (ms), and the
//   time from a click on "Stop !" to the end of the run (ms; 0 when not stopped).
// Usage: panel_bench DRIVE-ROOT list|delete [STOP-AFTER-MS]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kraxwin/panel/panel_dialog.h"
#include "kraxwin/resources/dialogs.h"
#include "kraxwin/resources/module.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/dos/file_system.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"

namespace {

// Notes the time of every paint of one widget.
class PaintClock : public QObject {
 public:
  // Holds the clock by reference, so the marks read the timer that main starts later, and that
  // timer must outlive the filter.
  explicit PaintClock(const QElapsedTimer& clock) : clock_(clock) {}
  // Gaps are measured from last_ms, which starts at zero, the clock's start. Paints at 40 and 250
  // ms with the end marked at 300 ms give gaps of 40, 210 and 50, so this ends at 210.
  qint64 longest_gap_ms = 0;
  qint64 last_ms = 0;

  void Mark(qint64 now_ms) {
    longest_gap_ms = std::max(longest_gap_ms, now_ms - last_ms);
    last_ms = now_ms;
  }

 protected:
  // Returning false lets every paint still reach the viewport, so the filter only watches.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Mark(clock_.elapsed());
    return false;
  }

 private:
  const QElapsedTimer& clock_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: panel_bench DRIVE-ROOT list|delete [STOP-AFTER-MS]\n");
    return 2;
  }
  // An overwrite flag of 0 lets a platform already set in the environment win. This must come
  // before QApplication, which picks the platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const win::Module resources = kraxwin::KraxwinModule();
  const std::string root = argv[1];
  const bool list_only = std::string(argv[2]) == "list";
  const int stop_after_ms = argc > 3 ? std::atoi(argv[3]) : 0;

  std::string error;
  auto file_system = dos::FileSystem::Open("C=" + root, root, error);
  if (!file_system) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Every message box the run raises gets IDOK at once, so no dialog holds the run up.
  win::SetMessageBoxAnswerer([](const win::MessageBoxRequest&) { return win::IDOK; });
  kraxwin::BLD_MAINWINCONTROLSCLPROC procedure(resources, *file_system,
                                               win::Profile(root + "/.windows"), "C:\\");
  win::Dialog* panel = win::CreateDialogIndirect(kraxwin::KraxMainTemplate(), nullptr, procedure);
  panel->show();
  // Paints can only be timed once the panel is exposed, so the benchmark gives up with 1
  // otherwise.
  if (!QTest::qWaitForWindowExposed(panel)) return 1;
  panel->CheckButton(kraxwin::id::kRecursively, true);
  panel->SetItemText(kraxwin::id::kSelection, "C:\\*.*,");

  QElapsedTimer clock;
  PaintClock paints(clock);
  auto* results = qobject_cast<QListView*>(panel->Item(kraxwin::id::kResultList));
  results->viewport()->installEventFilter(&paints);
  // A value of -1 means "Stop !" was never clicked, which is printed as 0.
  qint64 stop_clicked_ms = -1;
  if (stop_after_ms > 0) {
    // The panel is the context, so the shot is dropped if the panel is gone. It can only fire
    // while events are processed during the run that the click below starts.
    QTimer::singleShot(stop_after_ms, panel, [&] {
      stop_clicked_ms = clock.elapsed();
      QTest::mouseClick(panel->Item(kraxwin::id::kQuit), Qt::LeftButton);
    });
  }
  // The clock starts just before the click, so all times count from the start of the run.
  clock.start();
  QTest::mouseClick(panel->Item(list_only ? kraxwin::id::kListOnly : kraxwin::id::kDelete),
                    Qt::LeftButton);
  // Read once the click has returned, this is the end of the run.
  const qint64 end_ms = clock.elapsed();
  // Marking the end also counts the gap from the last paint to the end of the run.
  paints.Mark(end_ms);
  std::printf("%.3f %d %lld %lld\n", static_cast<double>(end_ms) / 1000.0,
              panel->ListCount(kraxwin::id::kResultList),
              static_cast<long long>(paints.longest_gap_ms),
              static_cast<long long>(stop_clicked_ms >= 0 ? end_ms - stop_clicked_ms : 0));
  // The panel is deleted while the application still exists.
  delete panel;
  return 0;
}
