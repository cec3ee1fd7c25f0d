// scramble <library|weather> <source> <target>: writes the scrambled copy of a file as
// Brenvi expects it in the program folder (uw.dat, ut.dat); the same rule unscrambles.
#include "brenvi/Scramble.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4 ||
        (std::strcmp(argv[1], "library") != 0 && std::strcmp(argv[1], "weather") != 0)) {
        std::fprintf(stderr, "usage: scramble <library|weather> <source> <target>\n");
        return 2;
    }
    const ScrambleRule rule =
        std::strcmp(argv[1], "library") == 0 ? ScrambleRule::Library : ScrambleRule::Weather;
    if (!ScrambleFile(argv[2], argv[3], rule)) {
        std::fprintf(stderr, "scramble: cannot copy %s to %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
