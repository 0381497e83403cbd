// Raw binary: the image's bytes as they are, 16 a record.

#include "image.h"

void writebinary(const Image &image, std::string &out)
{
    out.append(reinterpret_cast<const char *>(image.bytes.data()), static_cast<std::size_t>(image.used));
}

bool binarybytes(const unsigned char *p, std::size_t n)
{
    for (std::size_t i = 0; i < n; i++) {
        unsigned char c = p[i];
        bool text = (c >= ' ' && c < 0x7F) || c == '\t' || c == '\n' || c == '\r';
        if (!text)
            return true;
    }
    return false;
}

int readbinary(std::string_view input, Image &image)
{
    startreading(image);
    std::uint64_t size = imagesize(image);
    std::size_t n = input.size() < size ? input.size() : static_cast<std::size_t>(size);
    std::size_t pos = n;
    // What follows the buffer is read only to see whether it is blank, and
    // as far as the largest chip to see how far it reaches.
    while (pos < input.size() && (!image.overflow || pos < CHIPMAXBYTES)) {
        store(image, pos, static_cast<unsigned char>(input[pos]));
        pos++;
    }
    if (pos == input.size() && image.readerror != 0)
        return readfailed(image);
    if (n < RECORDSIZE) {
        image.err += "short binary file\n";
        return READBAD;
    }
    for (std::size_t i = 0; i < n; i++)
        store(image, i, static_cast<unsigned char>(input[i]));
    image.used = static_cast<int>(n);
    return 0;
}
