// Another program that uses the library: built from the archives with src/
// on its include path and -pthread alone, it generates an image.
#include <cstdio>

#include "vellory.h"

int main()
{
    vellory::Result r = vellory::generate("nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n", {"-x"});
    if (r.status != 0 || r.out != "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n") {
        std::fprintf(stderr, "status %d, image %s, messages %s\n", r.status, r.out.c_str(), r.err.c_str());
        return 1;
    }
    return 0;
}
