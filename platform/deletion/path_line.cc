/*
 * Builds the path lines a walk shows and the host-name notes added to them, with
 * dos::ShowsHostName deciding when a host name is worth showing.
 */
#include "platform/deletion/path_line.h"

#include "platform/dos/short_name.h"

namespace deletion {

std::string PathLine(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path.append(name);
}

std::string PathLine(std::string_view directory, const dos::FindRecord& record) {
  return PathLine(directory, record.name) + HostNameNote(record.name, record.host_name);
}

std::string HostNameNote(std::string_view dos_name, std::string_view host_name) {
  if (!dos::ShowsHostName(dos_name, host_name)) return {};
  return " (" + dos::ShownHostName(host_name) + ")";
}

std::string HostNameList(const std::vector<std::string>& host_names) {
  std::string list;
  for (const std::string& host : host_names)
    list.append(list.empty() ? "" : ", ").append(dos::ShownHostName(host));
  return list;
}

}  // namespace deletion
