#pragma once

#include <string>
#include <string_view>

namespace deletion {

// The line every result, question and warning of a walk starts with: the current directory as
// DOS reports it (C:\ at a root, C:\DIR below), a `\` unless it already ends in one, the name.
std::string PathLine(std::string_view directory, std::string_view name);

}  // namespace deletion
