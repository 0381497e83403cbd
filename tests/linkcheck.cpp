// Another program that uses the library: built from the archives with src/
// on its include path and -pthread alone, it generates an image and
// decodes it again.
#include <cstdio>

#include "vellory.h"

int main()
{
    vellory::Result r = vellory::generate("nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n", {"-x"});
    if (r.status != 0 || r.out != "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n") {
        std::fprintf(stderr, "status %d, image %s, messages %s\n", r.status, r.out.c_str(), r.err.c_str());
        return 1;
    }
    vellory::Result back = vellory::decode(r.out, {"-e"});
    if (back.status != 0 || back.out.find("nmodes 1;\n") == std::string::npos ||
        back.out.find("\ttxfreq 146.52;\n") == std::string::npos || !back.err.empty()) {
        std::fprintf(stderr, "status %d, text %s, messages %s\n", back.status, back.out.c_str(), back.err.c_str());
        return 1;
    }
    return 0;
}
