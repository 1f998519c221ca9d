// A colour as its red, green and blue bytes: the settings keep some, the displays paint them.
#pragma once

#include <cstdint>

struct TCouleurRvb {
  std::uint8_t Rouge = 0, Vert = 0, Bleu = 0;
};
