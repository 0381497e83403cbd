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
int blanktail;
uint64_t imageextent;
unsigned long ihexbase;
int ihexended;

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

uint64_t imagesize()
{
    return static_cast<uint64_t>(recordlimit) * RECORDSIZE;
}

// A byte beyond the buffer is dropped and flagged, unless it is the blank
// padding of a chip and the run takes that as no part of the image.
void store(uint64_t address, unsigned value)
{
    if (address >= imageextent)
        imageextent = address + 1;
    if (address >= imagesize()) {
        if (!(blanktail && value == 0xFF))
            overflow = 1;
        return;
    }
    bigbuf[address / RECORDSIZE][address % RECORDSIZE] = value;
}

// The end of what a data record covers, as maxused counts it: the buffer
// holds no more.
int reach(uint64_t end)
{
    return static_cast<int>(end < imagesize() ? end : imagesize());
}

imagelook binlook;      // the look of the binary input, under formhints

// What a refused Intel HEX line looks like, when it is in another form.
void namelook(const char *inbuf, long long lineno, const char *name)
{
    imagelook look = looksof(reinterpret_cast<const unsigned char *>(inbuf), strlen(inbuf), true);
    if (look != LOOKSNONE && look != LOOKSINTEL)
        fprintf(stderr, "warning: line %lld of %s: it looks like %s\n", lineno, name, lookname(look));
}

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
        // The line after the last one, as far as the input reaches.
        uint64_t at = imageextent > imagesize() ? imageextent : imagesize();
        for (unsigned e : record)
            store(at++, e);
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
    // A refused line leaves the image as it was.
    uint64_t byte = 0;
    for (uint64_t i = 0; i < payloadlen; i++)
        if (hexfield(inbuf, len, data + 2 * i, 2, &byte) == Field::nothex)
            return READBAD;
    // 64 bits: an S3 address near 2^32 plus its count must not wrap.
    for (uint64_t i = 0; i < payloadlen; i++) {
        if (hexfield(inbuf, len, data + 2 * i, 2, &byte) == Field::read)
            store(address + i, static_cast<unsigned>(byte));
        else if (address + i >= imagesize())
            // A byte the line does not hold is no blank padding.
            store(address + i, 0);
    }
    int end = reach(address + payloadlen);
    return end > maxused ? end : maxused;
}

int rawbin(FILE *in)
{
    unsigned char cinbuf[EXACTRECORDS * RECORDSIZE];
    size_t n = fread(cinbuf, 1, imagesize(), in);
    if (n == imagesize()) {
        // What follows the buffer is read only to see whether it is blank,
        // and as far as the largest chip to see how far it reaches.
        int c;
        uint64_t at = imagesize();
        while ((!overflow || at < CHIPMAXBYTES) && (c = getc(in)) != EOF)
            store(at++, static_cast<unsigned>(c));
    }
    if (formhints)
        binlook = looksof(cinbuf, n, false);
    if (n < RECORDSIZE)
        return READBAD;
    for (size_t i = 0; i < n; i++)
        store(i, cinbuf[i]);
    return static_cast<int>(n);
}

int ihexbin(const char *inbuf, const char **why)
{
    size_t len = strlen(inbuf);
    while (len > 0 && (inbuf[len - 1] == '\n' || inbuf[len - 1] == '\r'))
        len--;
    *why = "no colon at its start";
    if (len == 0 || inbuf[0] != ':')
        return READBAD;
    *why = "not pairs of hex digits after the colon";
    unsigned char bytes[IHEXMAXBYTES];
    size_t n = (len - 1) / 2;
    if ((len - 1) % 2 != 0 || n > IHEXMAXBYTES)
        return READBAD;
    unsigned sum = 0;
    for (size_t i = 0; i < n; i++) {
        uint64_t v = 0;
        if (hexfield(inbuf, len, 1 + 2 * i, 2, &v) != Field::read)
            return READBAD;
        bytes[i] = static_cast<unsigned char>(v);
        sum += bytes[i];
    }
    *why = "its byte count differs from the bytes it holds";
    if (n < 5 || bytes[0] != n - 5)
        return READBAD;
    *why = "its checksum is wrong";
    if ((sum & 0xFFu) != 0)
        return READBAD;
    unsigned count = bytes[0];
    unsigned address = 256u * bytes[1] + bytes[2];
    const unsigned char *data = bytes + 4;
    *why = "an address record of the wrong length";
    switch (bytes[3]) {
    case 0x00: {
        uint64_t start = ihexbase + address;
        for (unsigned i = 0; i < count; i++)
            store(start + i, data[i]);
        int end = reach(start + count);
        return end > maxused ? end : maxused;
    }
    case 0x01:
        ihexended = 1;
        return maxused;
    case 0x02:
    case 0x04:
        if (count != 2)
            return READBAD;
        ihexbase = (256ul * data[0] + data[1]) << (bytes[3] == 0x02 ? 4 : 16);
        return maxused;
    case 0x03:
    case 0x05:
        // Where a processor would start: nothing of the image.
        return maxused;
    default:
        *why = "an unknown record type";
        return READBAD;
    }
}

namespace {

// A line is read byte by byte, to see each line end; the stream's lock is
// taken once a line, not once a byte, where the system lets it.
#ifdef _WIN32
int nextbyte(FILE *in)
{
    return getc(in);
}
void lockstream(FILE *) {}
void unlockstream(FILE *) {}
#else
int nextbyte(FILE *in)
{
    return getc_unlocked(in);
}
void lockstream(FILE *in)
{
    flockfile(in);
}
void unlockstream(FILE *in)
{
    funlockfile(in);
}
#endif

int readlocked(char *inbuf, FILE *in)
{
    size_t n = 0;
    int c;
    while ((c = nextbyte(in)) != EOF && c != '\n' && c != '\r') {
        inbuf[n++] = static_cast<char>(c);
        // A line of exactly LINEMAX characters is one line, not a piece
        // followed by an empty one.
        if (n == LINEMAX) {
            c = nextbyte(in);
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
        int next = nextbyte(in);
        if (next != '\n' && next != EOF)
            ungetc(next, in);
    }
    if (c != EOF)
        inbuf[n++] = '\n';
    inbuf[n] = 0;
    return 1;
}

} // namespace

int readline(char *inbuf, FILE *in)
{
    lockstream(in);
    int got = readlocked(inbuf, in);
    unlockstream(in);
    return got;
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
    } else if (infmt == IMAGEINTEL) {
        // The longest record, its CR LF and the terminating zero, and one
        // character more to tell a longer line.
        char inbuf[IHEXLINEMAX + 4];
        long long lineno = 0;
        while (!ihexended && fgets(inbuf, sizeof inbuf, in) != nullptr) {
            lineno++;
            const char *why = "longer than any record";
            size_t len = strlen(inbuf);
            int n = len > IHEXLINEMAX + 2 ? READBAD : ihexbin(inbuf, &why);
            if (n == READBAD) {
                fprintf(stderr, "invalid Intel HEX input line %lld: %s\n", lineno, why);
                if (formhints)
                    namelook(inbuf, lineno, name);
                return EXITBAD;
            }
            maxused = n;
        }
        if (ferror(in))
            return readfailed(name);
        // A file cut short loses its last records without a sign but this.
        if (lineno > 0 && !ihexended)
            fputs("warning: the Intel HEX input has no end record; it may be cut short\n", stderr);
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
