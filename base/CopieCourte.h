// Copies of the short pieces conjugated forms are made of, without a library call per
// piece: fixed-size moves the compiler turns into plain loads and stores.
#pragma once

#include <cstddef>
#include <cstring>

inline void CopierCourt(char* destination, const char* source, std::size_t n) {
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) std::memcpy(destination + i, source + i, 8);
    if (i < n) std::memcpy(destination + n - 8, source + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(destination, source, 4);
    std::memcpy(destination + n - 4, source + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(destination, source, 2);
    std::memcpy(destination + n - 2, source + n - 2, 2);
  } else if (n == 1) {
    *destination = *source;
  }
}
