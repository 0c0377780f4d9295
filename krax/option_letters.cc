#include "krax/option_letters.h"

namespace krax {

bool* OptionFlag(RunState& state, char letter) {
  switch (letter) {
    case 'C':
      return &state.ConfirmEach;
    case 'D':
      return &state.ConfirmDirectories;
    case 'K':
      return &state.KeepDirectories;
    case 'L':
      return &state.ListOnly;
    case 'P':
      return &state.Paginate;
    case 'R':
      return &state.Recursive;
    case 'S':
      return &state.SpecialFiles;
    case 'V':
      return &state.Verbose;
    case 'X':
      return &state.AcrossDrives;
    case 'Z':
      return &state.ZeroFill;
    case '1':
      return &state.FirstLevelOnly;
    default:
      return nullptr;
  }
}

}  // namespace krax
