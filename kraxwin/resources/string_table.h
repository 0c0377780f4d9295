/*
 * A constant table that pairs each message id from resource_ids.h with its English text. Being
 * inline constexpr, it is one definition shared by every file that includes it, and it is built at
 * compile time, so it needs no start-up work.
 */
#pragma once

#include "kraxwin/resources/resource_ids.h"

namespace kraxwin {

// One numbered message: the id it is looked up by and its text.
struct StringEntry {
  // One of the message:: constants; the table holds each of these once.
  unsigned id;
  // Points to a string literal, which lives for the whole program, so an entry never owns or frees
  // its text.
  const char* text;
};

// The numbered messages; most texts end in a blank, which is part of them.
inline constexpr StringEntry kStringTable[] = {
    {message::kMemoryLock, "Error Memory Lock "},
    {message::kMemoryReallocation, "Error Memory Reallocation "},
    {message::kMaximumAllocation, "Maximum Allocation "},
    {message::kOutOfMemory, "Out of Memory "},
    {message::kAlreadySelected, "File or Directory already selected "},
    {message::kNoFileToDelete, "No file or directory to delete "},
    {message::kNoDirectorySelected, "No directory selected "},
    {message::kNoFileSelected, "No file selected "},
    {message::kIncorrectDate, "Incorrect date specification "},
    {message::kKraxStopped, "KRAX Stopped "},
    {message::kSetFileAttributes, "Error Set File Attributes "},
    {message::kSendMessage, "Error Send message "},
    {message::kPathTooLong, "Path too long (4095 char MAX) "},
    {message::kNoFilesFound, "No files found ! "},
    {message::kOperationCancelled, "KRAX Operation Cancelled ! "},
    {message::kHelpFileNotFound, "KRAX help file KRAX_ENW.HLP not found !"},
    {message::kCannotRun, "Cannot run "},
    {message::kCannotCreateDialog, "Cannot create dialog box "},
    {message::kCannotLoadMenu, "Cannot load menu "},
    {message::kCannotLoadIcon, "Cannot load icon "},
    {message::kCannotLoadBitmap, "Cannot load bitmap "},
};

}  // namespace kraxwin
