/*
 * Connects one deletion walk to the panel: BALAYER runs deletion::WalkDirectory with a
 * PanelWalkHost built on the engine. Every question, warning, stop poll and result line the walk
 * produces goes through the EngineHost. Results land in the run state: totals from the walk,
 * line_count and asked from the host, and cancelled when the walk ends Stopped. Every result line
 * passes through REMPLILBXDELETED, whose false return travels back to the walk through Report.
 */
#include "kraxwin/engine/directory_scan.h"

#include <string>

#include "platform/deletion/failure_text.h"
#include "platform/deletion/path_line.h"

namespace kraxwin {

namespace {

// Finishes the line with its suffix and adds it to the result list; false when the list
// refused it, which stops the run.
bool REMPLILBXDELETED(Engine& engine, std::string line, std::string_view suffix) {
  line += suffix;
  switch (engine.host.AppendLine(line)) {
    case LineAdded::Added:
      // Only accepted lines count; ShowOutcome reports nothing found when the count stays 0.
      ++engine.state.line_count;
      return true;
    case LineAdded::OutOfSpace:
      engine.host.ShowMessage(message::kOutOfMemory, MessageStyle::Error);
      break;
    case LineAdded::Refused:
      engine.host.ShowMessage(message::kSendMessage, MessageStyle::Error);
      break;
  }
  // A refused line shows its message box and returns false, which Report passes on to the walk.
  return false;
}

// The walk's host on the panel: questions and warnings in boxes, one line an item in the
// result list, the "Stop !" button polled with the wait cursor shown again.
class PanelWalkHost : public deletion::WalkHost {
 public:
  explicit PanelWalkHost(Engine& engine) : engine_(engine) {}

  // Whatever the answer, the run found something.
  deletion::Answer Ask(const deletion::Event& entry) override {
    // Set before the box shows, so a Cancel still counts.
    engine_.state.asked = true;
    const std::string question = deletion::PathLine(entry.directory, entry.entry) +
                                 (entry.is_directory ? " - Delete directory ?" : " - Delete ?");
    switch (engine_.host.Ask(question)) {
      case Answer::Yes:
        return deletion::Answer::Take;
      case Answer::No:
        return deletion::Answer::Skip;
      case Answer::Cancel:
        break;
    }
    return deletion::Answer::EndLevel;
  }
  bool Starting(const deletion::Event& /*entry*/) override { return true; }
  bool Report(const deletion::Event& entry) override;
  bool CannotEnter(std::string_view path, int reason) override {
    engine_.host.Warn(std::string(path) + " - Cannot change to this directory" +
                      deletion::ReasonSuffix(reason, true));
    return true;
  }
  bool Ambiguous(std::string_view path, const std::vector<std::string>& host_names) override {
    WarnAmbiguousName(engine_, path, host_names);
    return true;
  }
  bool StopRequested() override {
    // Polled after each entry, so the wait cursor is shown again each time.
    engine_.host.ShowCursor(Cursor::Wait);
    return engine_.host.StopRequested();
  }

 private:
  // The ending of the line of a file (after its size) or a directory.
  static std::string Ending(const deletion::Event& entry, bool list_only);

  Engine& engine_;
};

std::string PanelWalkHost::Ending(const deletion::Event& entry, bool list_only) {
  const std::string reason = deletion::ReasonSuffix(entry.reason, true);
  switch (entry.outcome) {
    case deletion::Outcome::Listed:
      // A listed file ends with a blank after its size, as " - 120 ".
      return entry.is_directory ? " - Dir." : " ";
    case deletion::Outcome::Deleted:
      if (entry.is_directory) return " - Dir. Deleted";
      return entry.zero_fill ? " - Erased " : " - Deleted ";
    case deletion::Outcome::NotDeleted:
      return (entry.is_directory ? " - Dir. NOT Deleted" : " - NOT Deleted") + reason;
    case deletion::Outcome::NotTaken:
      return list_only ? " - Dir." : " - Dir. NOT Deleted.";
    case deletion::Outcome::Unreadable:
    case deletion::Outcome::AttributesKept:
      break;
  }
  // Unreadable files land here; AttributesKept never does, since Report answers it first.
  return " - NOT Deleted" + reason;
}

bool PanelWalkHost::Report(const deletion::Event& entry) {
  // No result line and so no count; only the message box shows.
  if (entry.outcome == deletion::Outcome::AttributesKept) {
    engine_.host.ShowMessage(message::kSetFileAttributes, MessageStyle::Error);
    return true;
  }
  std::string line = deletion::PathLine(entry.directory, entry.entry);
  // Files get " - size" after the path, but not when unreadable; directories never do.
  const bool sized = !entry.is_directory && entry.outcome != deletion::Outcome::Unreadable;
  if (sized) line.append(" - ").append(std::to_string(entry.entry.size));
  // list_only comes from the rules taken at the start, not from the panel.
  return REMPLILBXDELETED(engine_, std::move(line), Ending(entry, engine_.state.rules.list_only));
}

}  // namespace

deletion::WalkEnd BALAYER(Engine& engine, std::string_view mask) {
  PanelWalkHost host(engine);
  RunState& state = engine.state;
  const deletion::WalkEnd end =
      deletion::WalkDirectory(engine.fs, mask, state.rules, host, state.totals);
  // Only a Stopped end sets cancelled; TakeOptions clears it at the next run.
  if (end == deletion::WalkEnd::Stopped) state.cancelled = true;
  return end;
}

void WarnAmbiguousName(Engine& engine, std::string_view path,
                       const std::vector<std::string>& host_names) {
  engine.host.Warn("Name of several entries, entry skipped :\n" + std::string(path) + " = " +
                   deletion::HostNameList(host_names) +
                   "\nPick one with a mask and Confirm Files, or rename them.");
}

}  // namespace kraxwin
