/*
 * Derives which dependent controls are enabled from the check marks, and keeps the two date radio
 * buttons exclusive after a click.
 */
#include "kraxwin/panel/option_boxes.h"

namespace kraxwin {

OptionEnables EnablesOf(const OptionBoxes& boxes) {
  return {.date_controls = boxes.according_date,
          .recursion_boxes = boxes.recursively,
          .drive_list = boxes.recursively && boxes.across_partitions};
}

void AfterOlderClicked(OptionBoxes& boxes) {
  // Unchecking Older checks Newer and leaves Older unchecked. Checking Older clears Newer.
  boxes.newer = !boxes.older;
  boxes.older = !boxes.newer;
}

void AfterNewerClicked(OptionBoxes& boxes) {
  boxes.older = !boxes.newer;
}

}  // namespace kraxwin
