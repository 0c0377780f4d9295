#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/find_record.h"

namespace deletion {

// The line every result, question and warning of a walk starts with: the current directory as
// DOS reports it (C:\ at a root, C:\DIR below), a `\` unless it already ends in one, the name.
std::string PathLine(std::string_view directory, std::string_view name);

// The same for an entry a search found, followed by its host name in brackets when that is more
// than its 8.3 name in other letter case, so that the user sees what an alias stands for:
// C:\TMP\RE~3NS0U.TXT (report_2021.txt), but C:\TMP\README.TXT for readme.txt.
std::string PathLine(std::string_view directory, const dos::FindRecord& record);

// Host names for a message, each shown safely, separated by ", ".
std::string HostNameList(const std::vector<std::string>& host_names);

// " (host name)" when the host name is more than the 8.3 name in other letter case, else empty.
std::string HostNameNote(std::string_view dos_name, std::string_view host_name);

}  // namespace deletion
