// What the four image forms share: the form table and the guess of a form,
// the hex digits of a line, and where a reader stores a byte.

#include <cstdio>
#include <cstring>

#include "image.h"

namespace {

inline constexpr Formentry forms[] = {
    {IMAGEBINARY, "a binary image", readbinary, writebinary, binarybytes},
    {IMAGEHEX, "hex lines", readhex, writehex, hexline},
    {IMAGESREC, "S-records", readsrecord, writesrecord, srecline},
    {IMAGEINTEL, "Intel HEX", readihex, writeihex, intelline},
};

bool lineend(unsigned char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

const Formentry *formentry(imageform form)
{
    for (const Formentry &f : forms)
        if (f.form == form)
            return &f;
    return nullptr;
}

imageform guessform(const unsigned char *p, std::size_t n, bool wholeline)
{
    if (binarybytes(p, n))
        return IMAGEBINARY;
    // A reader's line stops at a zero byte, which no text holds.
    if (n == 0 && wholeline)
        return IMAGEBINARY;
    std::size_t first = 0;
    while (first < n && !lineend(p[first]))
        first++;
    for (const Formentry &f : forms)
        if (f.form != IMAGEBINARY && f.recognise(p, first))
            return f.form;
    return IMAGENONE;
}

void writeimage(imageform form, const Image &image, std::string &out)
{
    if (const Formentry *f = formentry(form))
        f->write(image, out);
}

int readimage(std::string_view input, imageform form, Image &image)
{
    const Formentry *f = formentry(form);
    return f != nullptr ? f->read(input, image) : READBAD;
}

bool readstops(std::string_view start, imageform form, const Image &asked)
{
    Image probe;
    probe.recordlimit = asked.recordlimit;
    probe.blanktail = asked.blanktail;
    if (form == IMAGEBINARY) {
        // Past the largest chip the reader stops at the first byte that is
        // not blank.
        readbinary(start, probe);
        return probe.overflow && start.size() > CHIPMAXBYTES;
    }
    // The lines whose line ends are settled: a CR at the end may be the
    // first half of a CR LF.
    std::size_t cut = 0;
    for (std::size_t i = start.size(); i > 0; i--) {
        char c = start[i - 1];
        if (c == '\n' || (c == '\r' && i < start.size() && start[i] != '\n')) {
            cut = i;
            break;
        }
    }
    std::size_t tail = start.size() - cut;
    if (form == IMAGEINTEL) {
        // A line that goes on past the longest record is refused, however
        // it ends.
        if (tail > IHEXLINEMAX + 2)
            return true;
    } else if (tail > LINEMAX) {
        // The reader takes a long line in pieces: each piece followed by a
        // character that ends no line is settled.
        cut += LINEMAX * ((tail - 1) / LINEMAX);
    }
    int got = readimage(start.substr(0, cut), form, probe);
    return got == READBAD || probe.ihexended;
}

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

Field hexfield(const char *line, std::size_t len, std::size_t pos, std::size_t ndigits, std::uint64_t *value)
{
    if (pos > len || ndigits > len - pos)
        return Field::lineends;
    std::uint64_t v = 0;
    for (std::size_t i = pos; i < pos + ndigits; i++) {
        int d = hexvalue(line[i]);
        if (d < 0)
            return Field::nothex;
        v = v * 16 + static_cast<std::uint64_t>(d);
    }
    *value = v;
    return Field::read;
}

std::uint64_t imagesize(const Image &image)
{
    return static_cast<std::uint64_t>(image.recordlimit) * RECORDSIZE;
}

void startreading(Image &image)
{
    if (image.recordlimit < 0)
        image.recordlimit = 0;
    auto size = static_cast<std::size_t>(imagesize(image));
    image.bytes.assign(size, 0);
    image.byteline.assign(size, 0);
    image.used = 0;
    image.overflow = false;
    image.extent = 0;
    image.line = 0;
    image.offset = 0;
    image.ihexbase = 0;
    image.ihexended = false;
    image.refused.clear();
    image.refusedline = 0;
    image.overlapline = 0;
}

void store(Image &image, std::uint64_t address, unsigned value)
{
    if (address >= image.extent)
        image.extent = address + 1;
    if (address >= imagesize(image)) {
        if (!(image.blanktail && value == 0xFF))
            image.overflow = true;
        return;
    }
    // startreading sized both to the buffer.
    auto at = static_cast<std::size_t>(address);
    long long earlier = image.byteline[at];
    // One warning a line: the first address where it overwrites another
    // line's byte with a different one.
    if (earlier != 0 && earlier != image.line && image.bytes[at] != value && image.overlapline != image.line) {
        appendf(image.err,
                "warning: line %lld of %s gives the byte at address 0x%04X the value %02X, which line %lld gave %02X;"
                " the image holds %02X\n",
                image.line, image.name.c_str(), static_cast<unsigned>(at), value, earlier, image.bytes[at], value);
        image.overlapline = image.line;
    }
    image.bytes[at] = static_cast<unsigned char>(value);
    if (image.line != 0)
        image.byteline[at] = image.line;
}

int reach(const Image &image, std::uint64_t end)
{
    return static_cast<int>(end < imagesize(image) ? end : imagesize(image));
}

int readfailed(Image &image)
{
    appendf(image.err, "%s: %s\n", image.name.c_str(), std::strerror(image.readerror));
    return image.readerror;
}

bool nextline(std::string_view input, std::size_t &pos, char inbuf[INBUFSIZE])
{
    auto next = [&]() { return pos < input.size() ? static_cast<unsigned char>(input[pos++]) : EOF; };
    std::size_t n = 0;
    int c;
    while ((c = next()) != EOF && c != '\n' && c != '\r') {
        inbuf[n++] = static_cast<char>(c);
        // A line of exactly LINEMAX characters is one line, not a piece
        // followed by an empty one.
        if (n == LINEMAX) {
            c = next();
            if (c != '\n' && c != '\r') {
                if (c != EOF)
                    pos--;
                inbuf[n] = 0;
                return true;
            }
            break;
        }
    }
    if (c == EOF && n == 0)
        return false;
    // A line ends in LF, in CR LF (Windows) or in CR alone (an old Mac
    // file): read as one line each, no record is lost in a longer line.
    if (c == '\r' && pos < input.size() && input[pos] == '\n')
        pos++;
    if (c != EOF)
        inbuf[n++] = '\n';
    inbuf[n] = 0;
    return true;
}

int readlines(std::string_view input, Image &image, int (*linebin)(Image &image, const char *inbuf))
{
    startreading(image);
    char inbuf[INBUFSIZE];
    std::size_t pos = 0;
    image.line = 1;
    while (nextline(input, pos, inbuf)) {
        int n = linebin(image, inbuf);
        if (n == READBAD) {
            image.err += "invalid hex input line format\n";
            image.refused = inbuf;
            image.refusedline = image.line;
            return READBAD;
        }
        image.used = n;
        // A long line comes in pieces; the line count moves at its end.
        std::size_t len = std::strlen(inbuf);
        if (len > 0 && inbuf[len - 1] == '\n')
            image.line++;
    }
    return image.readerror != 0 ? readfailed(image) : 0;
}
