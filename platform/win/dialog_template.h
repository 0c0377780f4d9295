#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace win {

// Window and dialog styles of the template header, with their Windows values, so that a
// template reads as it was written and an embedding can edit its header.
namespace style {
inline constexpr std::uint32_t kPopup = 0x80000000;
inline constexpr std::uint32_t kChild = 0x40000000;
inline constexpr std::uint32_t kMinimize = 0x20000000;
inline constexpr std::uint32_t kVisible = 0x10000000;
inline constexpr std::uint32_t kDisabled = 0x08000000;
inline constexpr std::uint32_t kClipSiblings = 0x04000000;
inline constexpr std::uint32_t kMaximize = 0x01000000;
inline constexpr std::uint32_t kCaption = 0x00C00000;
inline constexpr std::uint32_t kBorder = 0x00800000;
inline constexpr std::uint32_t kDialogFrame = 0x00400000;
inline constexpr std::uint32_t kSystemMenu = 0x00080000;
inline constexpr std::uint32_t kThickFrame = 0x00040000;
inline constexpr std::uint32_t kMinimizeBox = 0x00020000;
inline constexpr std::uint32_t kModalFrame = 0x00000080;
inline constexpr std::uint32_t kSetFont = 0x00000040;
}  // namespace style

enum class ControlKind {
  PushButton,
  DefaultPushButton,
  CheckBox,     // automatic: a click toggles it
  RadioButton,  // automatic, in a group of its own: a click checks it
  Edit,
  ListBox,
  Static,
  OwnerDrawButton,
};

enum class Align { Left, Center, Right };

// How a control follows a dialog made larger than its template, in halves of the extra width
// (x, width) and of the extra height (y, height): 0 keeps its place or size, 1 takes half of
// the extra, 2 all of it. A dialog is never made smaller than its template.
struct Growth {
  int x = 0, y = 0, width = 0, height = 0;
};

// One control of a dialog template. Positions and sizes are in dialog units; the text may
// carry a `&` before its mnemonic letter (`&&` for a plain ampersand).
struct ControlTemplate {
  int id = -1;
  ControlKind kind = ControlKind::Static;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
  bool tab_stop = false;
  bool disabled = false;
  // Edits.
  bool auto_horizontal_scroll = true;  // off: the text cannot grow beyond the field's width
  bool upper_case = false;             // typed letters are converted to upper case
  // List boxes.
  bool sorted = false;
  bool notify = false;  // selection changes and double clicks are reported
  bool multiple_selection = false;
  bool vertical_scroll = true;
  // Static texts.
  Align align = Align::Left;
  bool path_ellipsis = false;  // a text too long for the control is cut at its start
  Growth growth;
};

// A control of `kind` at (x, y) of width x height; a tab stop unless it is a static text or an
// owner-drawn button, as templates usually have them.
inline ControlTemplate MakeControl(int id, ControlKind kind, std::string text, int x, int y,
                                   int width, int height) {
  ControlTemplate control;
  control.id = id;
  control.kind = kind;
  control.text = std::move(text);
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  control.tab_stop = kind != ControlKind::Static && kind != ControlKind::OwnerDrawButton;
  return control;
}

// A dialog template: header and controls in template order, which is also the tab order of
// the controls marked as tab stops.
struct DialogTemplate {
  std::string name;
  std::uint32_t style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string caption;
  int font_points = 0;  // 0: the system font
  std::string font_name;
  std::vector<ControlTemplate> controls;
};

}  // namespace win
