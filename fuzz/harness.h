// The entry of a reader's fuzz target. Each target is one program that holds one reader, so that
// the plug-ins' objects, which must not meet in one program, each get their own. The same entry
// runs under libFuzzer (fuzz_main.cpp) and over the kept inputs with the tests
// (regressions_test.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

// Reads the input as the program reads such a file, uses what it loaded as the program would,
// and checks what must then hold. Never throws.
void ReadOne(std::span<const std::uint8_t> input);

// A claim that must hold after any input. The driver decides what a broken one does: libFuzzer
// stops on it and keeps the input, a test reports it and goes on.
void Expect(bool claim, const char* what);

// An input of the seed corpus, as the project's own writers write it.
struct Seed {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
std::vector<Seed> Seeds();

// A folder of the process's own that lasts until it ends, for readers that take a path.
const std::string& ScratchFolder();

// Ends the process with the status, and without destroying its statics. The host of a reader
// lives to the end with its modules attached, which the program's never does: the statics that
// the modules use on their detach may already be gone at the exit.
[[noreturn]] void EndProcess(int status);

// A box that the plug-ins show answers its safe button, and says nothing.
void QuietMessageBoxes();

}  // namespace fuzz
