// The decoder's reading of an image: the input read whole, then the core's
// reader of the form asked for; after a refused line the form the input
// looks like and the option that reads it, so that the user does not take a
// wrong option for a broken file.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "vellorydecode.h"

namespace {

// The option that reads each form.
struct Formoption {
    imageform form;
    const char *text;
};
inline constexpr Formoption formoptions[] = {
    {IMAGEBINARY, "a binary image, which -b reads"},
    {IMAGEHEX, "hex lines, which -h reads"},
    {IMAGESREC, "S-records, which -s reads"},
    {IMAGEINTEL, "Intel HEX, which -i reads"},
};

imageform lineform(const std::string &line)
{
    return guessform(reinterpret_cast<const unsigned char *>(line.data()), line.size(), true);
}

// The refused line, and what it looks like: every look with formhints, and
// by default a binary image, which no reader of lines can take for a
// broken file of its form.
void namerefused(Decoder &d, int infmt, bool formhints)
{
    const Image &image = d.image;
    imageform look = lineform(image.refused);
    const char *name = image.name.c_str();
    long long line = image.refusedline;
    bool named = formhints ? look != infmt : look == IMAGEBINARY;
    if (look != IMAGENONE && named) {
        errf(d, "warning: line %lld of %s: it looks like %s\n", line, name, lookname(look));
        return;
    }
    // The Intel HEX reader says why it refused its line.
    if (!formhints || infmt == IMAGEINTEL)
        return;
    const char *what = infmt == IMAGESREC ? "no S-record" : "not sixteen hex numbers";
    if (look != IMAGENONE)
        errf(d, "warning: line %lld of %s: it looks like %s\n", line, name, lookname(look));
    else if (image.refused == "\n" || image.refused == "\r\n")
        errf(d, "warning: line %lld of %s: an empty line\n", line, name);
    else
        errf(d, "warning: line %lld of %s: %s\n", line, name, what);
}

} // namespace

const char *lookname(imageform look)
{
    for (const Formoption &f : formoptions)
        if (f.form == look)
            return f.text;
    return "";
}

int readall(FILE *in, std::string &bytes, int infmt, const Image &asked)
{
    errno = 0;
    char buf[65536];
    std::size_t n;
    // The reader is asked whether it stops at sizes that double, so that
    // asking costs a few readings of the input at most.
    std::size_t ask = sizeof buf;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0) {
        bytes.append(buf, n);
        if (infmt != IMAGENONE && bytes.size() >= ask) {
            if (readstops(bytes, static_cast<imageform>(infmt), asked))
                return 0;
            ask = 2 * bytes.size();
        }
    }
    if (ferror(in))
        return errno != 0 ? errno : EIO;
    return 0;
}

int loadimage(Decoder &d, std::string_view input, int readerror, int infmt, bool formhints)
{
    Image &image = d.image;
    image.readerror = readerror;
    int got = readimage(input, static_cast<imageform>(infmt), image);
    // The reader's lines, each a message.
    for (std::size_t at = 0; at < image.err.size();) {
        std::size_t end = image.err.find('\n', at);
        end = end == std::string::npos ? image.err.size() : end + 1;
        errtext(d, std::string_view(image.err).substr(at, end - at));
        at = end;
    }
    if (got > 0)
        return got;
    if (infmt == IMAGEBINARY) {
        // Hex lines read as binary decode to records no radio holds.
        std::size_t n = std::min(input.size(), image.bytes.size());
        imageform look = guessform(reinterpret_cast<const unsigned char *>(input.data()), n, false);
        if (look != IMAGEBINARY && look != IMAGENONE)
            errf(d, "warning: %s is no binary image: it looks like %s\n", image.name.c_str(), lookname(look));
    } else if (got == READBAD) {
        namerefused(d, infmt, formhints);
    }
    if (got == READBAD)
        return EXITBAD;
    if (image.overflow)
        errf(d, "warning: the image holds more than %d records; records beyond %d were not decoded\n",
             image.recordlimit, image.recordlimit);
    return EXITOK;
}
