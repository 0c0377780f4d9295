#pragma once

namespace kraxwin {

struct StringEntry {
  unsigned id;
  const char* text;
};

// The numbered messages; most texts end in a blank, which is part of them.
inline constexpr StringEntry kStringTable[] = {
    {20000, "Error Memory Lock "},
    {20001, "Error Memory Reallocation "},
    {20002, "Maximum Allocation "},
    {20003, "Out of Memory "},
    {20004, "File or Directory already selected "},
    {20005, "No file or directory to delete "},
    {20006, "No directory selected "},
    {20007, "No file selected "},
    {20008, "Incorrect date specification "},
    {20009, "KRAX Stopped "},
    {20010, "Error Set File Attributes "},
    {20011, "Error Send message "},
    {20012, "Path too long (4095 char MAX) "},
    {20013, "No files found ! "},
    {20014, "KRAX Operation Cancelled ! "},
    {20015, "KRAX help file KRAX_ENW.HLP not found !"},
    {4000, "Cannot run "},
    {4001, "Cannot create dialog box "},
    {4002, "Cannot load menu "},
    {4003, "Cannot load icon "},
    {4004, "Cannot load bitmap "},
};

}  // namespace kraxwin
