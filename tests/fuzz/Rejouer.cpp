// Replays every input of a fuzz target's corpus folder: the inputs a fuzzer found stay tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : " << argv[0] << " DOSSIER_DU_CORPUS\n";
    return 2;
  }
  int rejoues = 0;
  for (const auto& entree : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream f(entree.path(), std::ios::binary);
    const std::vector<char> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
    ++rejoues;
  }
  std::cout << rejoues << " entrées rejouées\n";
  return 0;
}
