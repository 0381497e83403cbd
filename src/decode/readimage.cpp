// The readers of the four image forms. Each fills bigbuf and tells the
// caller how far the image reaches; none of them ends the run.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vellorydecode.h"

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

uint64_t imagesize(const Decoder &d)
{
    return static_cast<uint64_t>(d.recordlimit) * RECORDSIZE;
}

// A byte beyond the buffer is dropped and flagged, unless it is the blank
// padding of a chip and the run takes that as no part of the image.
void store(Decoder &d, uint64_t address, unsigned value)
{
    if (address >= d.imageextent)
        d.imageextent = address + 1;
    if (address >= imagesize(d)) {
        if (!(d.blanktail && value == 0xFF))
            d.overflow = 1;
        return;
    }
    d.bigbuf[address / RECORDSIZE][address % RECORDSIZE] = value;
}

// The end of what a data record covers, as maxused counts it: the buffer
// holds no more.
int reach(const Decoder &d, uint64_t end)
{
    return static_cast<int>(end < imagesize(d) ? end : imagesize(d));
}

// What a refused Intel HEX line looks like, when it is in another form.
void namelook(Decoder &d, const char *inbuf, long long lineno, const char *name)
{
    imagelook look = looksof(reinterpret_cast<const unsigned char *>(inbuf), strlen(inbuf), true);
    if (look != LOOKSNONE && look != LOOKSINTEL)
        errf(d, "warning: line %lld of %s: it looks like %s\n", lineno, name, lookname(look));
}

// The refused line, and what it looks like.
void namerefused(Decoder &d, const char *inbuf, long long lineno, int infmt, const char *name)
{
    std::size_t n = strlen(inbuf);
    imagelook look = looksof(reinterpret_cast<const unsigned char *>(inbuf), n, true);
    const char *what = infmt == IMAGESREC ? "no S-record" : "not sixteen hex numbers";
    if (look != LOOKSNONE)
        errf(d, "warning: line %lld of %s: it looks like %s\n", lineno, name, lookname(look));
    else if (strcmp(inbuf, "\n") == 0 || strcmp(inbuf, "\r\n") == 0)
        errf(d, "warning: line %lld of %s: an empty line\n", lineno, name);
    else
        errf(d, "warning: line %lld of %s: %s\n", lineno, name, what);
}

int readerror(Decoder &d, const Input &in, const char *name)
{
    int err = in.readerror != 0 ? in.readerror : EIO;
    errf(d, "%s: %s\n", name, strerror(err));
    return err;
}

// Reads as fgets reads a line: up to size - 1 bytes, through a LF. False at
// the end of the input.
bool getsline(char *buf, std::size_t size, Input &in)
{
    std::size_t n = 0;
    int c = EOF;
    while (n + 1 < size && (c = nextbyte(in)) != EOF) {
        buf[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buf[n] = '\0';
    return n > 0;
}

} // namespace

int hexbin(Decoder &d, const char *inbuf)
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
    if (d.offset >= d.recordlimit) {
        // The line after the last one, as far as the input reaches.
        uint64_t at = d.imageextent > imagesize(d) ? d.imageextent : imagesize(d);
        for (unsigned e : record)
            store(d, at++, e);
        return d.offset * RECORDSIZE;
    }
    std::memcpy(d.bigbuf[d.offset], record, sizeof record);
    d.offset++;
    return d.offset * RECORDSIZE;
}

int srecbin(Decoder &d, const char *inbuf)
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
        return d.maxused;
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
        return d.maxused;
    // The count takes in the address and checksum bytes; a count smaller
    // than those leaves no data bytes.
    uint64_t overhead = addrdigits / 2 + 1;
    if (length < overhead)
        return d.maxused;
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
            store(d, address + i, static_cast<unsigned>(byte));
        else if (address + i >= imagesize(d))
            // A byte the line does not hold is no blank padding.
            store(d, address + i, 0);
    }
    int end = reach(d, address + payloadlen);
    return end > d.maxused ? end : d.maxused;
}

int rawbin(Decoder &d, Input &in)
{
    std::size_t n = std::min<std::size_t>(imagesize(d), in.bytes.size() - in.pos);
    const auto *cinbuf = reinterpret_cast<const unsigned char *>(in.bytes.data() + in.pos);
    in.pos += n;
    if (n == imagesize(d)) {
        // What follows the buffer is read only to see whether it is blank,
        // and as far as the largest chip to see how far it reaches.
        int c;
        uint64_t at = imagesize(d);
        while ((!d.overflow || at < CHIPMAXBYTES) && (c = nextbyte(in)) != EOF)
            store(d, at++, static_cast<unsigned>(c));
    }
    if (d.formhints)
        d.binlook = looksof(cinbuf, n, false);
    if (n < RECORDSIZE)
        return READBAD;
    for (size_t i = 0; i < n; i++)
        store(d, i, cinbuf[i]);
    return static_cast<int>(n);
}

int ihexbin(Decoder &d, const char *inbuf, const char **why)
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
        uint64_t start = d.ihexbase + address;
        for (unsigned i = 0; i < count; i++)
            store(d, start + i, data[i]);
        int end = reach(d, start + count);
        return end > d.maxused ? end : d.maxused;
    }
    case 0x01:
        d.ihexended = 1;
        return d.maxused;
    case 0x02:
    case 0x04:
        if (count != 2)
            return READBAD;
        d.ihexbase = (256ul * data[0] + data[1]) << (bytes[3] == 0x02 ? 4 : 16);
        return d.maxused;
    case 0x03:
    case 0x05:
        // Where a processor would start: nothing of the image.
        return d.maxused;
    default:
        *why = "an unknown record type";
        return READBAD;
    }
}

int readline(char *inbuf, Input &in)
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
                    getback(in);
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
            getback(in);
    }
    if (c != EOF)
        inbuf[n++] = '\n';
    inbuf[n] = 0;
    return 1;
}

int readimage(Decoder &d, Input &in, int infmt, const char *name)
{
    if (infmt == IMAGEBINARY) {
        int n = rawbin(d, in);
        if (readfailed(in))
            return readerror(d, in, name);
        if (n == READBAD)
            errtext(d, "short binary file\n");
        if (d.formhints && d.binlook != LOOKSBINARY && d.binlook != LOOKSNONE)
            errf(d, "warning: %s is no binary image: it looks like %s\n", name, lookname(d.binlook));
        if (n == READBAD)
            return EXITBAD;
        d.maxused = n;
    } else if (infmt == IMAGEINTEL) {
        // The longest record, its CR LF and the terminating zero, and one
        // character more to tell a longer line.
        char inbuf[IHEXLINEMAX + 4];
        long long lineno = 0;
        while (!d.ihexended && getsline(inbuf, sizeof inbuf, in)) {
            lineno++;
            const char *why = "longer than any record";
            size_t len = strlen(inbuf);
            int n = len > IHEXLINEMAX + 2 ? READBAD : ihexbin(d, inbuf, &why);
            if (n == READBAD) {
                errf(d, "invalid Intel HEX input line %lld: %s\n", lineno, why);
                if (d.formhints)
                    namelook(d, inbuf, lineno, name);
                return EXITBAD;
            }
            d.maxused = n;
        }
        if (readfailed(in))
            return readerror(d, in, name);
        // A file cut short loses its last records without a sign but this.
        if (lineno > 0 && !d.ihexended)
            errtext(d, "warning: the Intel HEX input has no end record; it may be cut short\n");
    } else {
        char inbuf[INBUFSIZE];
        long long lineno = 1;
        while (readline(inbuf, in)) {
            int n = infmt == IMAGESREC ? srecbin(d, inbuf) : hexbin(d, inbuf);
            if (n == READBAD) {
                errtext(d, "invalid hex input line format\n");
                if (d.formhints)
                    namerefused(d, inbuf, lineno, infmt, name);
                return EXITBAD;
            }
            d.maxused = n;
            // A long line comes in pieces; the line count moves at its end.
            std::size_t len = strlen(inbuf);
            if (len > 0 && inbuf[len - 1] == '\n')
                lineno++;
        }
        if (readfailed(in))
            return readerror(d, in, name);
    }
    if (d.overflow)
        errf(d, "warning: the image holds more than %d records; records beyond %d were not decoded\n",
             d.recordlimit, d.recordlimit);
    return EXITOK;
}
