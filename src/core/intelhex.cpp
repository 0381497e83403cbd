// Intel HEX: data records of 16 bytes at 16-bit addresses and the end
// record; read also with the extended address records of larger images.

#include <cstring>

#include "image.h"

namespace {

// The two's complement that makes the sum of the record's bytes 0.
unsigned char ihexchecksum(unsigned bytecount, unsigned address, unsigned type, const unsigned char *data, int n)
{
    unsigned sum = bytecount + (address >> 8) + (address & 0xFFu) + type;
    for (int i = 0; i < n; i++)
        sum += data[i];
    return static_cast<unsigned char>(0x100u - (sum & 0xFFu));
}

// One record, its line end left off: the new value of used, or READBAD
// with why set.
int ihexrecord(Image &image, std::string_view line, const char **why)
{
    std::size_t len = line.size();
    *why = "no colon at its start";
    if (len == 0 || line[0] != ':')
        return READBAD;
    *why = "not pairs of hex digits after the colon";
    unsigned char bytes[IHEXMAXBYTES];
    std::size_t n = (len - 1) / 2;
    if ((len - 1) % 2 != 0 || n > IHEXMAXBYTES)
        return READBAD;
    unsigned sum = 0;
    for (std::size_t i = 0; i < n; i++) {
        std::uint64_t v = 0;
        if (hexfield(line.data(), len, 1 + 2 * i, 2, &v) != Field::read)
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
        // A record of no data covers no bytes: the image ends where it did.
        if (count == 0)
            return image.used;
        std::uint64_t start = image.ihexbase + address;
        for (unsigned i = 0; i < count; i++)
            store(image, start + i, data[i]);
        int end = reach(image, start + count);
        return end > image.used ? end : image.used;
    }
    case 0x01:
        image.ihexended = true;
        return image.used;
    case 0x02:
    case 0x04:
        if (count != 2)
            return READBAD;
        image.ihexbase = (256ul * data[0] + data[1]) << (bytes[3] == 0x02 ? 4 : 16);
        return image.used;
    case 0x03:
    case 0x05:
        // Where a processor would start: nothing of the image.
        return image.used;
    default:
        *why = "an unknown record type";
        return READBAD;
    }
}

} // namespace

void writeihex(const Image &image, std::string &out)
{
    for (int at = 0; at + RECORDSIZE <= image.used; at += RECORDSIZE) {
        const unsigned char *record = image.bytes.data() + at;
        auto address = static_cast<unsigned>(at);
        appendf(out, ":10%04X00", address);
        for (int i = 0; i < RECORDSIZE; i++)
            appendf(out, "%02X", record[i]);
        appendf(out, "%02X\n", ihexchecksum(0x10, address, 0x00, record, RECORDSIZE));
    }
    out += ":00000001FF\n";
}

// ":" and hex digits to the line end, at least those of the end record.
bool intelline(const unsigned char *p, std::size_t n)
{
    if (n < 11 || p[0] != ':')
        return false;
    std::size_t i = 1;
    while (i < n && hexvalue(static_cast<char>(p[i])) >= 0)
        i++;
    return i >= 11 && (i == n || p[i] == '\n' || p[i] == '\r');
}

int ihexbin(Image &image, const char *inbuf, const char **why)
{
    std::string_view line(inbuf);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return ihexrecord(image, line, why);
}

int readihex(std::string_view input, Image &image)
{
    startreading(image);
    std::size_t pos = 0;
    while (!image.ihexended && pos < input.size()) {
        image.line++;
        // LF, CR LF and CR alone each end a line.
        std::size_t end = input.find_first_of("\r\n", pos);
        std::size_t next = end == std::string_view::npos ? input.size() : end + 1;
        if (end != std::string_view::npos && input[end] == '\r' && next < input.size() && input[next] == '\n')
            next++;
        std::string_view whole = input.substr(pos, next - pos);
        std::string_view line = input.substr(pos, (end == std::string_view::npos ? input.size() : end) - pos);
        pos = next;
        const char *why = "longer than any record";
        // The longest record and its CR LF.
        int n = whole.size() > IHEXLINEMAX + 2 ? READBAD : ihexrecord(image, line, &why);
        if (n == READBAD) {
            appendf(image.err, "invalid Intel HEX input line %lld: %s\n", image.line, why);
            image.refused = std::string(whole.substr(0, IHEXLINEMAX + 3));
            image.refusedline = image.line;
            return READBAD;
        }
        image.used = n;
    }
    if (!image.ihexended && image.readerror != 0)
        return readfailed(image);
    // A file cut short loses its last records without a sign but this.
    if (image.line > 0 && !image.ihexended)
        image.err += "warning: the Intel HEX input has no end record; it may be cut short\n";
    return 0;
}
