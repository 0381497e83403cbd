// The readers of the three image forms. Each fills bigbuf and tells the
// caller how far the image reaches; none of them ends the run.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vellorydecode.h"

unsigned bigbuf[EXACTRECORDS][RECORDSIZE];
int recordlimit = MAXRECORDS;
int offset;
int maxused;
int overflow;
int formhints;

namespace {

int hexvalue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads the ndigits hex digits at pos of a line of len characters into
// value. False when the line ends first or one of them is no hex digit.
bool hexfield(const char *line, size_t len, size_t pos, size_t ndigits, uint64_t *value)
{
    if (pos > len || ndigits > len - pos)
        return false;
    uint64_t v = 0;
    for (size_t i = pos; i < pos + ndigits; i++) {
        int d = hexvalue(line[i]);
        if (d < 0)
            return false;
        v = v * 16 + static_cast<uint64_t>(d);
    }
    *value = v;
    return true;
}

void store(uint64_t address, unsigned value)
{
    bigbuf[address / RECORDSIZE][address % RECORDSIZE] = value;
}

imagelook binlook;      // the look of the binary input, under formhints

// The refused line, and what it looks like.
void namerefused(const char *inbuf, long long lineno, int infmt, const char *name)
{
    std::size_t n = strlen(inbuf);
    imagelook look = looksof(reinterpret_cast<const unsigned char *>(inbuf), n, true);
    const char *what = infmt == IMAGESREC ? "no S-record" : "not sixteen hex numbers";
    if (look != LOOKSNONE)
        fprintf(stderr, "warning: line %lld of %s: it looks like %s\n", lineno, name, lookname(look));
    else if (strcmp(inbuf, "\n") == 0 || strcmp(inbuf, "\r\n") == 0)
        fprintf(stderr, "warning: line %lld of %s: an empty line\n", lineno, name);
    else
        fprintf(stderr, "warning: line %lld of %s: %s\n", lineno, name, what);
}

int readfailed(const char *name)
{
    int err = errno != 0 ? errno : EIO;
    fprintf(stderr, "%s: %s\n", name, strerror(err));
    return err;
}

} // namespace

int hexbin(const char *inbuf)
{
    unsigned record[RECORDSIZE];
    const char *p = inbuf;
    for (unsigned &e : record) {
        char *end = nullptr;
        unsigned long v = strtoul(p, &end, 16);
        // A value above FF is no byte of a record.
        if (end == p || v > 0xFF)
            return READBAD;
        e = static_cast<unsigned>(v);
        p = end;
    }
    if (offset >= recordlimit) {
        overflow = 1;
        return offset * RECORDSIZE;
    }
    std::memcpy(bigbuf[offset], record, sizeof record);
    offset++;
    return offset * RECORDSIZE;
}

int srecbin(const char *inbuf)
{
    if (inbuf[0] != 'S')
        return READBAD;
    size_t addrdigits = 0;
    switch (inbuf[1]) {
    case '1':
        addrdigits = 4;
        break;
    case '2':
        addrdigits = 6;
        break;
    case '3':
        addrdigits = 8;
        break;
    default:
        return maxused;
    }
    size_t len = strlen(inbuf);
    uint64_t length = 0;
    uint64_t address = 0;
    if (!hexfield(inbuf, len, 2, 2, &length) || !hexfield(inbuf, len, 4, addrdigits, &address))
        return maxused;
    // The count takes in the address and checksum bytes; a count smaller
    // than those leaves no data bytes.
    uint64_t overhead = addrdigits / 2 + 1;
    if (length < overhead)
        return maxused;
    uint64_t payloadlen = length - overhead;
    size_t data = 4 + addrdigits;
    auto imagesize = static_cast<uint64_t>(recordlimit) * RECORDSIZE;
    for (uint64_t i = 0; i < payloadlen && address + i < imagesize; i++) {
        uint64_t byte = 0;
        if (hexfield(inbuf, len, data + 2 * i, 2, &byte))
            store(address + i, static_cast<unsigned>(byte));
    }
    // 64 bits: an S3 address near 2^32 plus its count must not wrap.
    uint64_t end = address + payloadlen;
    if (end > imagesize) {
        overflow = 1;
        end = imagesize;
    }
    return static_cast<int>(end) > maxused ? static_cast<int>(end) : maxused;
}

int rawbin(FILE *in)
{
    unsigned char cinbuf[EXACTRECORDS * RECORDSIZE];
    auto imagesize = static_cast<size_t>(recordlimit) * RECORDSIZE;
    size_t n = fread(cinbuf, 1, imagesize, in);
    if (n == imagesize && getc(in) != EOF)
        overflow = 1;
    if (formhints)
        binlook = looksof(cinbuf, n, false);
    if (n < RECORDSIZE)
        return READBAD;
    for (size_t i = 0; i < n; i++)
        store(i, cinbuf[i]);
    return static_cast<int>(n);
}

int readline(char *inbuf, FILE *in)
{
    if (fgets(inbuf, LINEMAX + 1, in) == nullptr)
        return 0;
    // A line of exactly LINEMAX characters is one line, not a piece followed
    // by an empty one.
    size_t n = strlen(inbuf);
    if (n == LINEMAX && inbuf[n - 1] != '\n') {
        int c = getc(in);
        if (c != '\n' && c != EOF)
            ungetc(c, in);
    }
    return 1;
}

int readimage(FILE *in, int infmt, const char *name)
{
    errno = 0;
    if (infmt == IMAGEBINARY) {
        int n = rawbin(in);
        if (ferror(in))
            return readfailed(name);
        if (n == READBAD)
            fputs("short binary file\n", stderr);
        if (formhints && binlook != LOOKSBINARY && binlook != LOOKSNONE)
            fprintf(stderr, "warning: %s is no binary image: it looks like %s\n", name, lookname(binlook));
        if (n == READBAD)
            return EXITBAD;
        maxused = n;
    } else {
        char inbuf[INBUFSIZE];
        long long lineno = 1;
        while (readline(inbuf, in)) {
            int n = infmt == IMAGESREC ? srecbin(inbuf) : hexbin(inbuf);
            if (n == READBAD) {
                fputs("invalid hex input line format\n", stderr);
                if (formhints)
                    namerefused(inbuf, lineno, infmt, name);
                return EXITBAD;
            }
            maxused = n;
            // A long line comes in pieces; the line count moves at its end.
            std::size_t len = strlen(inbuf);
            if (len > 0 && inbuf[len - 1] == '\n')
                lineno++;
        }
        if (ferror(in))
            return readfailed(name);
    }
    if (overflow)
        fprintf(stderr, "warning: the image holds more than %d records; records beyond %d were not decoded\n",
                recordlimit, recordlimit);
    return EXITOK;
}
