#include "brenvi/Scramble.h"

#include <fstream>

namespace {

constexpr std::uint8_t kLibraryKey = 0x6B;
constexpr std::uint8_t kWeatherKey = 0xC4;
constexpr std::size_t kBlockSize = 255;

} // namespace

std::uint8_t ScrambleKey(ScrambleRule rule)
{
    return rule == ScrambleRule::Library ? kLibraryKey : kWeatherKey;
}

void ScrambleBytes(unsigned char* data, std::size_t n, std::uint64_t position, ScrambleRule rule)
{
    const std::uint8_t key = ScrambleKey(rule);
    for (std::size_t k = 0; k < n; ++k, ++position) {
        const auto low = std::uint8_t(position);
        const auto second = rule == ScrambleRule::Library ? low : std::uint8_t(position / 2);
        data[k] ^= std::uint8_t(key + low);
        data[k] ^= second;
    }
}

bool ScrambleFile(const std::filesystem::path& source, const std::filesystem::path& target,
                  ScrambleRule rule)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    unsigned char block[kBlockSize];
    std::uint64_t position = 0;
    while (in) {
        in.read(reinterpret_cast<char*>(block), kBlockSize);
        const auto got = std::size_t(in.gcount());
        ScrambleBytes(block, got, position, rule);
        out.write(reinterpret_cast<const char*>(block), std::streamsize(got));
        position += got;
    }
    out.close();
    return !in.bad() && out.good();
}
