#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// The scrambling of Brenvi's two data files. Byte i of a file (counted over the whole file)
// is combined by exclusive-or with (key + i) mod 256, then with i mod 256 in a library or
// with (i / 2) mod 256 in weather data. Each rule undoes itself, so one function scrambles
// at build time and unscrambles at run time.

enum class ScrambleRule
{
    Library, // uw.dat
    Weather, // ut.dat
};

std::uint8_t ScrambleKey(ScrambleRule rule);

// Scrambles n bytes that begin at byte `position` of their file.
void ScrambleBytes(unsigned char* data, std::size_t n, std::uint64_t position, ScrambleRule rule);

// Writes the scrambled (or unscrambled) copy of a file to a new target. False when the source
// cannot be read or the target written.
bool ScrambleFile(const std::filesystem::path& source, const std::filesystem::path& target,
                  ScrambleRule rule);
