// The image writers: the mode records of modes 1 to g.gnmodes as raw binary,
// hex lines, S-records or Intel HEX, padded with blank records to the size
// of a chip on request. A failed write leaves the stream in error; the
// driver checks that when it closes the stream.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textout.h"
#include "vellorygen.h"

namespace {

unsigned char srecchecksum(unsigned bytecount, unsigned address, const unsigned char *data, int n)
{
    unsigned sum = bytecount + (address >> 8) + (address & 0xFFu);
    for (int i = 0; i < n; i++)
        sum += data[i];
    return static_cast<unsigned char>(~sum);
}

// Intel HEX sums the count, the address, the type and the data, and adds
// the two's complement that makes the sum of the record 0.
unsigned char ihexchecksum(unsigned bytecount, unsigned address, unsigned type, const unsigned char *data, int n)
{
    unsigned sum = bytecount + (address >> 8) + (address & 0xFFu) + type;
    for (int i = 0; i < n; i++)
        sum += data[i];
    return static_cast<unsigned char>(0x100u - (sum & 0xFFu));
}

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

void onebits(unsigned char bitbuf[16])
{
    for (int i = 0; i < 16; i++)
        bitbuf[i] = 0xFF;
}

void writebinary(const unsigned char bitbuf[16], std::string &outfile)
{
    outfile.append(reinterpret_cast<const char *>(bitbuf), 16);
}

void writehex(const unsigned char bitbuf[16], std::string &outfile)
{
    for (int i = 0; i < 16; i++)
        appendf(outfile, i == 0 ? "%02X" : " %02X", bitbuf[i]);
    outfile += '\n';
}

void writesrecord(const unsigned char bitbuf[16], std::string &outfile, int offset)
{
    auto address = static_cast<unsigned>(offset);
    appendf(outfile, "S113%04X", address);
    for (int i = 0; i < 16; i++)
        appendf(outfile, "%02X", bitbuf[i]);
    appendf(outfile, "%02X\n", srecchecksum(0x13, address, bitbuf, 16));
}

void writeihex(const unsigned char bitbuf[16], std::string &outfile, int offset)
{
    auto address = static_cast<unsigned>(offset);
    appendf(outfile, ":10%04X00", address);
    for (int i = 0; i < 16; i++)
        appendf(outfile, "%02X", bitbuf[i]);
    appendf(outfile, "%02X\n", ihexchecksum(0x10, address, 0x00, bitbuf, 16));
}

// The table holds MAXMODES entries whatever the description file asked for.
int imagerecords(const Gen &g)
{
    if (g.gnmodes > MAXMODES)
        return MAXMODES;
    return g.gnmodes < 0 ? 0 : g.gnmodes;
}

void writeplug(Gen &g, int outfmt, std::string &outfile)
{
    writeplug(g, outfmt, outfile, 0);
}

void writeplug(Gen &g, int outfmt, std::string &outfile, int chiprecords)
{
    int nmodes = imagerecords(g);
    // The S5 count below counts the records actually written.
    int nrecords = chiprecords > nmodes ? chiprecords : nmodes;

    if (outfmt == IMAGESREC)
        outfile += "S00D000076656C6C6F727967656EAB\n";

    const Settings settings = g.settings;
    unsigned char bitbuf[16];
    int offset = 0;
    for (int k = 0; k < nrecords; k++) {
        if (k < nmodes && g.gmodedef[k].defined)
            calcbits(&g.gmodedef[k], settings, bitbuf, g.messages);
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
        case IMAGEINTEL:
            writeihex(bitbuf, outfile, offset);
            offset += 16;
            break;
        default:
            break;
        }
    }

    if (outfmt == IMAGESREC) {
        auto count = static_cast<unsigned>(nrecords);
        appendf(outfile, "S503%04X%02X\n", count, srecchecksum(0x03, count, nullptr, 0));
        outfile += "S9030000FC\n";
    }
    if (outfmt == IMAGEINTEL)
        outfile += ":00000001FF\n";
}
