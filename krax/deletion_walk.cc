/*
 * Runs one deletion walk for a mask. RulesOf turns the options and date limits into the walk's
 * rules, and ConsoleHost answers the walk's calls on the console. Under Verbose, Starting writes
 * an entry's path without ending the line and Report ends it with a result label, all labels being
 * the same width. ScanDirectory turns the walk's end into a RunEnd, while the walk adds to
 * krax.totals.
 */
#include "krax/deletion_walk.h"

#include <optional>
#include <string>

#include "krax/console_output.h"
#include "krax/keys.h"
#include "krax/questions.h"
#include "krax/text.h"
#include "platform/deletion/failure_text.h"
#include "platform/deletion/path_line.h"
#include "platform/deletion/walk.h"
#include "platform/dos/attributes.h"

namespace krax {

namespace {

// " - Zeroing    " is 14 characters, so stepping back 14 puts the Erased label exactly over it.
constexpr int kLabelChars = 14;  // every result label has this length

deletion::WalkRules RulesOf(const Options& options, const DateLimits& limits) {
  // Without S, any one of read-only, hidden and system keeps an entry out.
  const deletion::AttributeFilter special =
      options.special_files ? deletion::AttributeFilter{}
                            : deletion::AttributeFilter{
                                  {dos::attr::kReadOnly, dos::attr::kHidden, dos::attr::kSystem}};
  return deletion::WalkRules{
      .list_only = options.list_only,
      .recursive = options.recursive,
      .first_level_only = options.first_level_only,
      .keep_directories = options.keep_directories,
      .ask_files = options.confirm_each,
      .ask_directories = options.confirm_each || options.confirm_directories,
      .zero_fill = options.zero_fill,
      .pauses_before_erase = options.paginate,
      .older = limits.older,
      .newer = limits.newer,
      .files = special,
      .directories = special,
      .directory_bytes = std::nullopt,
      .stop_when_way_back_fails = false,
  };
}

// The walk's host on the console: questions on the cursor's row, one result line an entry
// (under Verbose, or when only listing), pauses when paginating, Esc to stop.
class ConsoleHost : public deletion::WalkHost {
 public:
  explicit ConsoleHost(Krax& krax) : krax_(krax) {}

  deletion::Answer Ask(const deletion::Event& entry) override;
  bool Starting(const deletion::Event& entry) override;
  bool Report(const deletion::Event& entry) override;
  bool CannotEnter(std::string_view path, int reason) override;
  // The message and the warning flag are all this does. It returns true, as the other reports do
  // when the run goes on.
  bool Ambiguous(std::string_view path, const std::vector<std::string>& host_names) override {
    ReportAmbiguousName(krax_, path, host_names);
    return true;
  }
  bool StopRequested() override { return EscWaiting(krax_.keyboard); }

 private:
  std::string_view Pick(std::string_view english, std::string_view french) const {
    return krax::Pick(krax_.options, english, french);
  }
  // A directory's lines start on a line of their own, after a file's unfinished one.
  void GoToLineStart(const deletion::Event& entry) {
    if (entry.is_directory) EndLineIfNeeded(krax_);
    // Column 1 of the current row, so the question or line writes over what was there.
    krax_.screen.GotoXY(1, krax_.screen.WhereY());
  }
  // The entry's path, and a file's size.
  static std::string Line(const deletion::Event& entry) {
    std::string line = deletion::PathLine(entry.directory, entry.entry);
    if (!entry.is_directory) line.append(" - ").append(std::to_string(entry.entry.size));
    return line;
  }
  std::string NotDeleted(int reason) const {
    return Concat({Pick(" - NOT deleted", " - NON détruit"),
                   deletion::ReasonSuffix(reason, krax_.options.english)});
  }

  Krax& krax_;
};

deletion::Answer ConsoleHost::Ask(const deletion::Event& entry) {
  GoToLineStart(entry);
  const std::string question =
      deletion::PathLine(entry.directory, entry.entry)
          .append(entry.is_directory
                      ? Pick(" - Delete directory (Y/N) ? ", " - Effacer répertoire (O/N) ? ")
                      : Pick(" - Delete (Y/Z/N) ? ", " - Effacer (O/Z/N) ? "));
  const std::optional<char> answer =
      krax::Ask(krax_, question, entry.is_directory ? Question::Directory : Question::File);
  // An empty answer ends the walk with Stop.
  if (!answer) return deletion::Answer::Stop;
  if (*answer == 'N') return deletion::Answer::Skip;
  // Z zero-fills files only; for a directory it counts as a plain yes.
  return *answer == 'Z' && !entry.is_directory ? deletion::Answer::TakeWithZeroFill
                                               : deletion::Answer::Take;
}

// Counts the result line toward the pause; under Verbose writes it without its ending, for the
// result label to follow, with "Zeroing" meanwhile for a long fill.
bool ConsoleHost::Starting(const deletion::Event& entry) {
  GoToLineStart(entry);
  if (!PageTick(krax_)) return false;
  // When listing, Report writes the whole line, and without Verbose nothing is written, so in both
  // cases only the pause count is kept.
  if (krax_.options.list_only || !krax_.options.verbose) return true;
  Say(krax_, Line(entry));
  if (entry.zero_fill) {
    Say(krax_, Pick(" - Zeroing    ", " - Mise à zéro"));
    // The cursor returns to the start of the label, so the label Report writes covers it.
    MoveCursorBack(krax_, kLabelChars);
  }
  return true;
}

bool ConsoleHost::Report(const deletion::Event& entry) {
  const bool verbose = krax_.options.verbose;
  switch (entry.outcome) {
    case deletion::Outcome::Listed:
      SayLine(krax_, Line(entry));
      break;
    case deletion::Outcome::Deleted:
      if (verbose) {
        // The labels are padded to kLabelChars so they cover " - Zeroing    " completely.
        SayLine(krax_, entry.zero_fill ? Pick(" - Erased     ", " - Effacé     ")
                                       : Pick(" - Deleted    ", " - Détruit    "));
      }
      break;
    case deletion::Outcome::NotDeleted:
      if (verbose) SayLine(krax_, NotDeleted(entry.reason));
      break;
    // A directory not taken is always shown, on a line of its own, even without Verbose.
    case deletion::Outcome::NotTaken:
      GoToLineStart(entry);
      SayLine(krax_,
              deletion::PathLine(entry.directory, entry.entry)
                  .append(Pick(" - Directory : NOT deleted.", " - Répertoire : NON détruit.")));
      break;
    case deletion::Outcome::Unreadable:
      // Shown only under Verbose or when listing, as a new line counted toward the pause; Esc at
      // that pause stops the walk.
      if (!verbose && !krax_.options.list_only) break;
      EndLineIfNeeded(krax_);
      GoToLineStart(entry);
      if (!PageTick(krax_)) return false;
      SayLine(krax_, deletion::PathLine(entry.directory, entry.entry) + NotDeleted(entry.reason));
      break;
    case deletion::Outcome::AttributesKept:  // the erase that follows decides
      break;
  }
  return true;
}

bool ConsoleHost::CannotEnter(std::string_view path, int reason) {
  if (!PageTick(krax_)) return false;
  SayLine(krax_,
          Concat({path, Pick(" - Cannot change to this directory", " - Répertoire inaccessible"),
                  deletion::ReasonSuffix(reason, krax_.options.english)}));
  return true;
}

}  // namespace

RunEnd ScanDirectory(Krax& krax, std::string_view mask) {
  ConsoleHost host(krax);
  const deletion::WalkEnd end =
      deletion::WalkDirectory(krax.fs, mask, RulesOf(krax.options, krax.limits), host, krax.totals);
  // Any end other than Stopped counts as Finished.
  return end == deletion::WalkEnd::Stopped ? RunEnd::Stopped : RunEnd::Finished;
}

void ReportAmbiguousName(Krax& krax, std::string_view path,
                         const std::vector<std::string>& host_names) {
  const Options& options = krax.options;
  EndLineIfNeeded(krax);
  SayLine(krax, Concat({Pick(options, "Name of several entries : ", "Nom de plusieurs entrées : "),
                        path, " = ", deletion::HostNameList(host_names)}));
  SayLine(krax, Pick(options, "Nothing done: pick one with a mask and /C, or rename them.",
                     "Rien n'est fait : choisissez avec un masque et /C, ou renommez-les."));
  // The flag adds the warning line to the summary.
  krax.totals.warning = true;
}

}  // namespace krax
