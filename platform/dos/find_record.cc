/*
 * Defines the special members here, where Search is complete, so unique_ptr<Search> can destroy
 * it.
 */
#include "platform/dos/find_record.h"

#include "platform/dos/search.h"

namespace dos {

FindRecord::FindRecord() = default;
FindRecord::~FindRecord() = default;
FindRecord::FindRecord(FindRecord&&) noexcept = default;
FindRecord& FindRecord::operator=(FindRecord&&) noexcept = default;

}  // namespace dos
