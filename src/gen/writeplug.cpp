// The image: the mode records of modes 1 to g.gnmodes, padded with blank
// records to the size of a chip on request, written into a string by the
// core's writer of the form asked; and the chip sizes of -p.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vellorygen.h"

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
int imagerecords(const Gen &g)
{
    if (g.gnmodes > MAXMODES)
        return MAXMODES;
    return g.gnmodes < 0 ? 0 : g.gnmodes;
}

void writeplug(Gen &g, int outfmt, std::string &out)
{
    writeplug(g, outfmt, out, 0);
}

void writeplug(Gen &g, int outfmt, std::string &out, int chiprecords)
{
    int nmodes = imagerecords(g);
    int nrecords = chiprecords > nmodes ? chiprecords : nmodes;

    const Settings settings = g.settings;
    Image image;
    // Records past the defined modes are blank: all bits 1.
    image.bytes.assign(static_cast<std::size_t>(nrecords) * RECORDSIZE, 0xFF);
    image.used = nrecords * RECORDSIZE;
    for (int k = 0; k < nmodes; k++)
        if (g.gmodedef[k].defined)
            calcbits(&g.gmodedef[k], settings, image.bytes.data() + static_cast<std::size_t>(k) * RECORDSIZE,
                     g.messages);
    writeimage(static_cast<imageform>(outfmt), image, out);
}
