#pragma once

namespace dos {

// The error codes DOS returns with the carry flag set; callers test them as DOS callers do.
enum class [[nodiscard]] Error : int{
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    InsufficientMemory = 8,
    InvalidDrive = 15,
    CurrentDirectory = 16,  // removing the current directory
    NoMoreFiles = 18,
    WriteFault = 29,
    ReadFault = 30,
    GeneralFailure = 31,
};

inline bool Failed(Error error) {
  return error != Error::None;
}

}  // namespace dos
