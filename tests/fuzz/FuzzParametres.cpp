// Fuzz target: any settings file content is read without a crash, and what a valid one
// holds writes back as a valid file that reads back to the same bytes.
#include <cstdint>
#include <string>

#include "app/FichierParametres.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (!DecoderParametres(std::string_view(reinterpret_cast<const char*>(donnees), taille))) return 0;
  const std::string reecrit = EncoderParametres();
  if (!DecoderParametres(reecrit) || EncoderParametres() != reecrit) __builtin_trap();
  return 0;
}
