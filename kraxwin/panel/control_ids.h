/*
 * Integer ids of the controls on the panel template, named once under id.
 */
#pragma once

namespace kraxwin {

// The controls of the panel's template "KRAX_MAIN" that the panel works with, by id.
namespace id {
inline constexpr int kDirectoryList = 10001;
inline constexpr int kFileList = 10002;
inline constexpr int kSaveOptions = 10003;
inline constexpr int kResultList = 10004;
// The run splits this text at ',' and ';' into entries.
inline constexpr int kSelection = 10005;
inline constexpr int kAddDirectoryBelow = 10006;
inline constexpr int kAddFilesBelow = 10007;
inline constexpr int kDelete = 10008;
inline constexpr int kConfirmFiles = 10009;
inline constexpr int kHiddenSystem = 10010;
inline constexpr int kReadOnly = 10011;
inline constexpr int kZeroFill = 10012;
inline constexpr int kAccordingDate = 10013;
// A run reads only this box: unchecked, the date bound is a newer one.
inline constexpr int kOlder = 10014;
inline constexpr int kNewer = 10015;
inline constexpr int kRecursively = 10016;
inline constexpr int kKeepDirectories = 10017;
inline constexpr int kConfirmDirectories = 10018;
inline constexpr int kAcrossPartitions = 10019;
inline constexpr int kFirstLevel = 10020;
// A run reads at most the first 8 characters of this field.
inline constexpr int kDate = 10021;
inline constexpr int kQuit = 10022;
inline constexpr int kPath = 10024;
inline constexpr int kAbout = 10025;
inline constexpr int kHelp = 10026;
inline constexpr int kListOnly = 10032;
inline constexpr int kLast = 10033;
inline constexpr int kDriveList = 10034;
// Shows "N Files, N Directories, N Bytes" after a run, and a single blank while it works.
inline constexpr int kTotals = 10035;
inline constexpr int kResultHeading = 10036;  // "Files/Directories deleted" or "... listed"
}  // namespace id

}  // namespace kraxwin
