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

// What hexfield found at a place of a line.
enum class Field { read, lineends, nothex };

// Reads the ndigits hex digits at pos of a line of len characters into
// value: Field::lineends when the line ends first, Field::nothex when one
// of them is no hex digit.
Field hexfield(const char *line, size_t len, size_t pos, size_t ndigits, uint64_t *value)
{
    if (pos > len || ndigits > len - pos)
        return Field::lineends;
    uint64_t v = 0;
    for (size_t i = pos; i < pos + ndigits; i++) {
        int d = hexvalue(line[i]);
        if (d < 0)
            return Field::nothex;
        v = v * 16 + static_cast<uint64_t>(d);
    }
    *value = v;
    return Field::read;
}

void store(uint64_t address, unsigned value)
{
    bigbuf[address / RECORDSIZE][address % RECORDSIZE] = value;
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
    // Blanks and the line end after the record are no part of it: a line
    // that ends early only lacks the bytes it does not hold, while a
    // character that is no hex digit would be read as a wrong number.
    size_t len = strlen(inbuf);
    while (len > 0 && strchr(" \t\r\n", inbuf[len - 1]) != nullptr)
        len--;
    uint64_t length = 0;
    uint64_t address = 0;
    Field count = hexfield(inbuf, len, 2, 2, &length);
    Field where = count == Field::read ? hexfield(inbuf, len, 4, addrdigits, &address) : count;
    if (where == Field::nothex)
        return READBAD;
    if (where == Field::lineends)
        return maxused;
    // The count takes in the address and checksum bytes; a count smaller
    // than those leaves no data bytes.
    uint64_t overhead = addrdigits / 2 + 1;
    if (length < overhead)
        return maxused;
    uint64_t payloadlen = length - overhead;
    size_t data = 4 + addrdigits;
    auto imagesize = static_cast<uint64_t>(recordlimit) * RECORDSIZE;
    for (uint64_t i = 0; i < payloadlen; i++) {
        uint64_t byte = 0;
        Field got = hexfield(inbuf, len, data + 2 * i, 2, &byte);
        if (got == Field::nothex)
            return READBAD;
        if (got == Field::read && address + i < imagesize)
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
    if (n < RECORDSIZE)
        return READBAD;
    for (size_t i = 0; i < n; i++)
        store(i, cinbuf[i]);
    return static_cast<int>(n);
}

int readline(char *inbuf, FILE *in)
{
    size_t n = 0;
    int c;
    while ((c = getc(in)) != EOF && c != '\n' && c != '\r') {
        inbuf[n++] = static_cast<char>(c);
        // A line of exactly LINEMAX characters is one line, not a piece
        // followed by an empty one.
        if (n == LINEMAX) {
            c = getc(in);
            if (c != '\n' && c != '\r') {
                if (c != EOF)
                    ungetc(c, in);
                inbuf[n] = 0;
                return 1;
            }
            break;
        }
    }
    if (c == EOF && n == 0)
        return 0;
    // A line ends in LF, in CR LF (Windows) or in CR alone (an old Mac
    // file): read as one line each, no record is lost in a longer line.
    if (c == '\r') {
        int next = getc(in);
        if (next != '\n' && next != EOF)
            ungetc(next, in);
    }
    if (c != EOF)
        inbuf[n++] = '\n';
    inbuf[n] = 0;
    return 1;
}

int readimage(FILE *in, int infmt, const char *name)
{
    errno = 0;
    if (infmt == IMAGEBINARY) {
        int n = rawbin(in);
        if (ferror(in))
            return readfailed(name);
        if (n == READBAD) {
            fputs("short binary file\n", stderr);
            return EXITBAD;
        }
        maxused = n;
    } else {
        char inbuf[INBUFSIZE];
        while (readline(inbuf, in)) {
            int n = infmt == IMAGESREC ? srecbin(inbuf) : hexbin(inbuf);
            if (n == READBAD) {
                fputs("invalid hex input line format\n", stderr);
                return EXITBAD;
            }
            maxused = n;
        }
        if (ferror(in))
            return readfailed(name);
    }
    if (overflow)
        fprintf(stderr, "warning: the image holds more than %d records; records beyond %d were not decoded\n",
                recordlimit, recordlimit);
    return EXITOK;
}
