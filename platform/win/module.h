#pragma once

#include <QImage>
#include <map>
#include <string>
#include <string_view>

#include "platform/win/dialog_template.h"

namespace win {

// The resources of a program, found by name or number as Windows finds them in an
// executable: dialog templates, the string table, and icons and bitmaps kept as .ico and .bmp
// files in Qt's resource system.
class Module {
 public:
  void AddDialog(DialogTemplate dialog_template);
  void AddString(unsigned id, std::string text);
  void AddIcon(std::string name, std::string resource_path);
  void AddBitmap(std::string name, std::string resource_path);

  // Null when there is no such template.
  const DialogTemplate* FindDialog(std::string_view name) const;
  // LoadString: at most size - 1 characters; empty when there is no such string.
  std::string LoadString(unsigned id, std::size_t size) const;
  // LoadIcon and LoadBitmap: a null image when the resource is absent or unreadable.
  QImage LoadIcon(std::string_view name) const;
  QImage LoadBitmap(std::string_view name) const;

 private:
  std::map<std::string, DialogTemplate, std::less<>> dialogs_;
  std::map<unsigned, std::string> strings_;
  std::map<std::string, std::string, std::less<>> icons_;
  std::map<std::string, std::string, std::less<>> bitmaps_;
};

}  // namespace win
