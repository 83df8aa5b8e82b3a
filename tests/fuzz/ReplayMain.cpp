// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds every file of the directories (or the files) named on the command
// line to the fuzz target once, so that kept findings are replayed by ctest
// in builds without libFuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace {

int Replay(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  if (!In) {
    std::fprintf(stderr, "cannot read %s\n", File.c_str());
    return 1;
  }
  const std::vector<char> Bytes{std::istreambuf_iterator<char>(In), {}};
  // A copy of exactly Size bytes, so that a read past the input is caught
  // by the sanitizers as it would be under libFuzzer.
  std::vector<uint8_t> Input(Bytes.begin(), Bytes.end());
  LLVMFuzzerTestOneInput(Input.data(), Input.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int Failures = 0;
  int Count = 0;
  for (int I = 1; I < argc; ++I) {
    const std::filesystem::path Arg = argv[I];
    if (std::filesystem::is_directory(Arg)) {
      for (const auto& Entry : std::filesystem::directory_iterator(Arg)) {
        if (!Entry.is_regular_file()) continue;
        Failures += Replay(Entry.path());
        ++Count;
      }
    } else {
      Failures += Replay(Arg);
      ++Count;
    }
  }
  if (Count == 0) {
    std::fprintf(stderr, "no corpus files given\n");
    return 1;
  }
  std::printf("replayed %d inputs\n", Count);
  return Failures == 0 ? 0 : 1;
}
