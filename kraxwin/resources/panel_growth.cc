#include "kraxwin/resources/panel_growth.h"

#include <string_view>

namespace kraxwin {
namespace {

using win::Growth;

// A control by its id, or a label without one by its text.
struct GrowingControl {
  int id;
  std::string_view label;
  Growth growth;
};

// Shares in halves of the extra width (x, width) and height (y, height).
constexpr Growth kLeftColumn{.width = 1, .height = 1};           // the directory list
constexpr Growth kRightColumn{.x = 1, .width = 1, .height = 1};  // the file list
constexpr Growth kUnderRightColumn{.x = 1, .y = 1};              // under the file list
constexpr Growth kOverRightColumn{.x = 1};                       // over the file list
constexpr Growth kUnderLists{.y = 1};                            // under the two lists
constexpr Growth kRightEdge{.x = 2};                             // the option boxes
constexpr Growth kUnderListsAtRight{.x = 2, .y = 1};             // beside the selection line
constexpr Growth kFullWidthUnderLists{.y = 1, .width = 2};       // the selection line
constexpr Growth kResults{.y = 1, .width = 2, .height = 1};      // the result list
constexpr Growth kBottomLeft{.y = 2};                            // along the bottom
constexpr Growth kBottomRight{.x = 2, .y = 2};
constexpr Growth kBottomMiddle{.x = 1, .y = 2};
constexpr Growth kWider{.width = 2};  // the path line

constexpr GrowingControl kGrowingControls[] = {
    {10001, "", kLeftColumn},
    {10002, "", kRightColumn},
    {10006, "", kUnderLists},
    {10007, "", kUnderRightColumn},
    {-1, "Files", kOverRightColumn},
    {10026, "", kOverRightColumn},
    {10024, "", kWider},
    {10009, "", kRightEdge},
    {10010, "", kRightEdge},
    {10011, "", kRightEdge},
    {10012, "", kRightEdge},
    {10013, "", kRightEdge},
    {10014, "", kRightEdge},
    {10015, "", kRightEdge},
    {10021, "", kRightEdge},
    {10016, "", kRightEdge},
    {10019, "", kRightEdge},
    {10034, "", kRightEdge},
    {10018, "", kRightEdge},
    {10017, "", kRightEdge},
    {10020, "", kRightEdge},
    {-1, "Files/Directories to delete", kUnderLists},
    {10005, "", kFullWidthUnderLists},
    {10033, "", kUnderListsAtRight},
    {10036, "", kUnderLists},
    {10035, "", kUnderListsAtRight},
    {10004, "", kResults},
    {10003, "", kBottomLeft},
    {10032, "", kBottomRight},
    {10008, "", kBottomRight},
    {10022, "", kBottomRight},
    {-1, "KRAX for Windows - the Omnierase command - version 0.91", kBottomMiddle},
};

}  // namespace

void SetPanelGrowth(win::DialogTemplate& krax_main) {
  for (win::ControlTemplate& control : krax_main.controls) {
    for (const GrowingControl& growing : kGrowingControls) {
      if (growing.id == control.id && (growing.id != -1 || growing.label == control.text)) {
        control.growth = growing.growth;
      }
    }
  }
}

}  // namespace kraxwin
