#pragma once

// The numbers of the program's resources, each named once: the control ids of its dialog
// templates and the ids of its string table. Templates, string table, panel, shell and engine
// all take them from here.
namespace kraxwin {

namespace id {
// The answer buttons of every dialog, and the labels no code reaches.
inline constexpr int kOk = 1;
inline constexpr int kStatic = -1;

// "KRAX_MAIN", the control panel.
inline constexpr int kDirectoryList = 10001;
inline constexpr int kFileList = 10002;
inline constexpr int kSaveOptions = 10003;
inline constexpr int kResultList = 10004;
inline constexpr int kSelection = 10005;
inline constexpr int kAddDirectoryBelow = 10006;
inline constexpr int kAddFilesBelow = 10007;
inline constexpr int kDelete = 10008;
inline constexpr int kConfirmFiles = 10009;
inline constexpr int kHiddenSystem = 10010;
inline constexpr int kReadOnly = 10011;
inline constexpr int kZeroFill = 10012;
inline constexpr int kAccordingDate = 10013;
inline constexpr int kOlder = 10014;
inline constexpr int kNewer = 10015;
inline constexpr int kRecursively = 10016;
inline constexpr int kKeepDirectories = 10017;
inline constexpr int kConfirmDirectories = 10018;
inline constexpr int kAcrossPartitions = 10019;
inline constexpr int kFirstLevel = 10020;
inline constexpr int kDate = 10021;
inline constexpr int kQuit = 10022;
inline constexpr int kPath = 10024;
inline constexpr int kAbout = 10025;
inline constexpr int kHelp = 10026;
inline constexpr int kListOnly = 10032;
inline constexpr int kLast = 10033;
inline constexpr int kDriveList = 10034;
inline constexpr int kTotals = 10035;
inline constexpr int kResultHeading = 10036;  // "Files/Directories deleted" or "... listed"

// "KRAX_ABOUT" and "GROS_LOGO".
inline constexpr int kSmallLogo = 3999;
inline constexpr int kBigLogo = 3998;
inline constexpr int kSameLogoText = 101;
}  // namespace id

// The string table.
namespace message {
inline constexpr unsigned kMemoryLock = 20000;
inline constexpr unsigned kMemoryReallocation = 20001;
inline constexpr unsigned kMaximumAllocation = 20002;
inline constexpr unsigned kOutOfMemory = 20003;
inline constexpr unsigned kAlreadySelected = 20004;
inline constexpr unsigned kNoFileToDelete = 20005;
inline constexpr unsigned kNoDirectorySelected = 20006;
inline constexpr unsigned kNoFileSelected = 20007;
inline constexpr unsigned kIncorrectDate = 20008;
inline constexpr unsigned kKraxStopped = 20009;
inline constexpr unsigned kSetFileAttributes = 20010;
inline constexpr unsigned kSendMessage = 20011;
inline constexpr unsigned kPathTooLong = 20012;
inline constexpr unsigned kNoFilesFound = 20013;
inline constexpr unsigned kOperationCancelled = 20014;
inline constexpr unsigned kHelpFileNotFound = 20015;
inline constexpr unsigned kCannotRun = 4000;
inline constexpr unsigned kCannotCreateDialog = 4001;
inline constexpr unsigned kCannotLoadMenu = 4002;
inline constexpr unsigned kCannotLoadIcon = 4003;
inline constexpr unsigned kCannotLoadBitmap = 4004;
}  // namespace message

}  // namespace kraxwin
