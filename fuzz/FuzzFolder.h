// FuzzFolder.h: the fuzz targets' scratch folder, made current once, and the file they feed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexigrid::fuzz {

// Makes a fresh folder under /tmp the current folder on the first call, then writes the
// input to name in it, replacing what the previous input left.
void WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// Writes one more file of the same input beside the first, leaving the others.
void AddInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// Ends the run so libFuzzer reports the input: a property of the readers did not hold.
[[noreturn]] void Broken(const char* what);

}  // namespace lexigrid::fuzz
