/*
 * Maps each option letter to the Options flag it flips, so callers toggle any option through one
 * pointer.
 */
#include "krax/option_letters.h"

namespace krax {

bool* OptionFlag(Options& options, char letter) {
  switch (letter) {
    case 'C':
      return &options.confirm_each;
    case 'D':
      return &options.confirm_directories;
    case 'K':
      return &options.keep_directories;
    case 'L':
      return &options.list_only;
    case 'P':
      return &options.paginate;
    case 'R':
      return &options.recursive;
    case 'S':
      return &options.special_files;
    case 'V':
      return &options.verbose;
    case 'X':
      return &options.across_drives;
    case 'Z':
      return &options.zero_fill;
    case '1':
      return &options.first_level_only;
    // Other letters, E and lower case included, give null; check before dereferencing.
    default:
      return nullptr;
  }
}

}  // namespace krax
