/*
 * Keeps a program's resources in maps keyed by name or number, and adding under a key already
 * present replaces the earlier entry. Icons and bitmaps are stored only as resource paths and are
 * read from them again on each load.
 */
#include "platform/win/module.h"

namespace win {
namespace {

QImage LoadImage(const std::map<std::string, std::string, std::less<>>& images,
                 std::string_view name, const char* format) {
  // The transparent comparator lets a string_view look up the map without building a std::string.
  const auto found = images.find(name);
  if (found == images.end()) return {};
  return QImage(QString::fromStdString(found->second), format);
}

}  // namespace

void Module::AddDialog(DialogTemplate dialog_template) {
  // The name is copied out first because the template itself is moved into the map.
  std::string name = dialog_template.name;
  dialogs_.insert_or_assign(std::move(name), std::move(dialog_template));
}

void Module::AddString(unsigned id, std::string text) {
  strings_.insert_or_assign(id, std::move(text));
}

void Module::AddIcon(std::string name, std::string resource_path) {
  icons_.insert_or_assign(std::move(name), std::move(resource_path));
}

void Module::AddBitmap(std::string name, std::string resource_path) {
  bitmaps_.insert_or_assign(std::move(name), std::move(resource_path));
}

const DialogTemplate* Module::FindDialog(std::string_view name) const {
  const auto found = dialogs_.find(name);
  return found == dialogs_.end() ? nullptr : &found->second;
}

std::string Module::LoadString(unsigned id, std::size_t size) const {
  const auto found = strings_.find(id);
  if (found == strings_.end() || size == 0) return {};
  // As with a C buffer of size characters plus its terminator, a size of 5 on "Hello!" gives
  // "Hell".
  return found->second.substr(0, size - 1);
}

QImage Module::LoadIcon(std::string_view name) const {
  return LoadImage(icons_, name, "ICO");
}

QImage Module::LoadBitmap(std::string_view name) const {
  return LoadImage(bitmaps_, name, "BMP");
}

}  // namespace win
