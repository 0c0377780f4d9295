#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dos {

class Search;  // the state of one find-first / find-next search

// The DOS find record: one per search, so nested searches never disturb each other.
struct FindRecord {
  std::uint8_t attrib = 0;
  std::int32_t stamp = 0;  // packed date-time of the last modification
  std::uint64_t size = 0;  // widened from DOS's 32 bits: a large file keeps its true size
  std::string name;        // the 8.3 name DOS shows, at most 12 characters

  FindRecord();
  ~FindRecord();
  FindRecord(FindRecord&&) noexcept;
  FindRecord& operator=(FindRecord&&) noexcept;
  FindRecord(const FindRecord&) = delete;
  FindRecord& operator=(const FindRecord&) = delete;

  std::unique_ptr<Search> search;
};

}  // namespace dos
