// The image: the mode records of modes 1 to gnmodes, padded with blank
// records to the size of a chip on request, written by the core in the form
// asked. A failed write leaves the stream in error; the driver checks that
// when it closes the stream.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vellorygen.h"

namespace {

struct Chip {
    const char *name;
    long bytes;
};

constexpr Chip chips[] = {
    {"2716", 2048}, {"2732", 4096}, {"2764", 8192}, {"27128", 16384}, {"27256", 32768}, {"27512", 65536},
};

} // namespace

long chipbytes(const char *arg)
{
    for (const Chip &c : chips)
        if (std::strcmp(arg, c.name) == 0)
            return c.bytes;
    if (*arg < '0' || *arg > '9')
        return CHIPNONE;
    long bytes = 0;
    for (const char *p = arg; *p != 0; p++) {
        if (*p < '0' || *p > '9')
            return CHIPNONE;
        // Past the largest size, only whether it is a number still counts.
        if (bytes <= CHIPMAX)
            bytes = bytes * 10 + (*p - '0');
    }
    if (bytes == 0)
        return CHIPNONE;
    if (bytes > CHIPMAX)
        return CHIPHUGE;
    if (bytes % 16 != 0)
        return CHIPODD;
    return bytes;
}

// The table holds MAXMODES entries whatever the description file asked for.
int imagerecords()
{
    if (gnmodes > MAXMODES)
        return MAXMODES;
    return gnmodes < 0 ? 0 : gnmodes;
}

void writeplug(int outfmt, FILE *outfile)
{
    writeplug(outfmt, outfile, 0);
}

void writeplug(int outfmt, FILE *outfile, int chiprecords)
{
    std::string out;
    writeplug(outfmt, out, chiprecords);
    std::fwrite(out.data(), 1, out.size(), outfile);
}

void writeplug(int outfmt, std::string &out, int chiprecords)
{
    int nmodes = imagerecords();
    int nrecords = chiprecords > nmodes ? chiprecords : nmodes;

    const Settings settings = gensettings();
    Image image;
    // Records past the defined modes are blank: all bits 1.
    image.bytes.assign(static_cast<std::size_t>(nrecords) * RECORDSIZE, 0xFF);
    image.used = nrecords * RECORDSIZE;
    for (int k = 0; k < nmodes; k++)
        if (gmodedef[k].defined)
            calcbits(&gmodedef[k], settings, image.bytes.data() + static_cast<std::size_t>(k) * RECORDSIZE, stderr);
    writeimage(static_cast<imageform>(outfmt), image, out);
}
