// The image writers: the mode records of modes 1 to gnmodes as raw binary,
// hex lines or S-records. A failed write leaves the stream in error; the
// driver checks that when it closes the stream.

#include <cstdio>

#include "vellorygen.h"

namespace {

unsigned char srecchecksum(unsigned bytecount, unsigned address, const unsigned char *data, int n)
{
    unsigned sum = bytecount + (address >> 8) + (address & 0xFFu);
    for (int i = 0; i < n; i++)
        sum += data[i];
    return static_cast<unsigned char>(~sum);
}

} // namespace

void onebits(unsigned char bitbuf[16])
{
    for (int i = 0; i < 16; i++)
        bitbuf[i] = 0xFF;
}

void writebinary(const unsigned char bitbuf[16], FILE *outfile)
{
    std::fwrite(bitbuf, 1, 16, outfile);
}

void writehex(const unsigned char bitbuf[16], FILE *outfile)
{
    for (int i = 0; i < 16; i++)
        std::fprintf(outfile, i == 0 ? "%02X" : " %02X", bitbuf[i]);
    std::fputc('\n', outfile);
}

int writesrecord(const unsigned char bitbuf[16], FILE *outfile, int offset)
{
    auto address = static_cast<unsigned>(offset);
    std::fprintf(outfile, "S113%04X", address);
    for (int i = 0; i < 16; i++)
        std::fprintf(outfile, "%02X", bitbuf[i]);
    return std::fprintf(outfile, "%02X\n", srecchecksum(0x13, address, bitbuf, 16));
}

void writeplug(int outfmt, FILE *outfile)
{
    // The table holds MAXMODES entries whatever the description file asked
    // for; the S5 count below counts the records actually written.
    int nmodes = gnmodes;
    if (nmodes > MAXMODES)
        nmodes = MAXMODES;
    if (nmodes < 0)
        nmodes = 0;

    if (outfmt == IMAGESREC)
        std::fputs("S00D000076656C6C6F727967656EAB\n", outfile);

    const Settings settings = gensettings();
    unsigned char bitbuf[16];
    int offset = 0;
    for (int k = 0; k < nmodes; k++) {
        if (gmodedef[k].defined)
            calcbits(&gmodedef[k], settings, bitbuf, stderr);
        else
            onebits(bitbuf);
        switch (outfmt) {
        case IMAGEBINARY:
            writebinary(bitbuf, outfile);
            break;
        case IMAGEHEX:
            writehex(bitbuf, outfile);
            break;
        case IMAGESREC:
            writesrecord(bitbuf, outfile, offset);
            offset += 16;
            break;
        default:
            break;
        }
    }

    if (outfmt == IMAGESREC) {
        auto count = static_cast<unsigned>(nmodes);
        std::fprintf(outfile, "S503%04X%02X\n", count, srecchecksum(0x03, count, nullptr, 0));
        std::fputs("S9030000FC\n", outfile);
    }
}
