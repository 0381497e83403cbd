// Exact decoding: every record comes back as the statements that the
// generator turns into the same 16 bytes. Nothing is taken on trust: the
// text chosen for each record is encoded by the core's encoder, as the
// generator encodes it, and compared with the image field by field, and
// every field that comes out otherwise is named on the standard error
// stream.

#include <memory>
#include <string>

#include "exact.h"

namespace {

template <typename Byte>
bool isblank(const Byte *r)
{
    for (int i = 0; i < RECORDSIZE; i++)
        if (r[i] != 0xFF)
            return false;
    return true;
}

} // namespace

int definedrecords(const Decoder &d, int nrecords)
{
    int n = nrecords;
    while (n > 0 && isblank(d.bigbuf[n - 1]))
        n--;
    return n;
}

std::string padoption(int nrecords, uint64_t extent)
{
    if (extent <= static_cast<uint64_t>(nrecords) * RECORDSIZE)
        return "";
    for (const Chip &c : chips)
        if (extent == static_cast<uint64_t>(c.bytes))
            return c.name;
    if (extent % RECORDSIZE != 0 || extent > CHIPMAXBYTES)
        return "";
    return std::to_string(extent);
}

void decodeexact(Decoder &d, int nrecords)
{
    // The image and its text take 80 KB: on the heap, not the caller's stack.
    auto held = std::make_unique<Exactimage>();
    Exactimage &x = *held;
    x.radioband = static_cast<band>(d.radio - 1);
    x.n = nrecords < EXACTRECORDS ? nrecords : EXACTRECORDS;
    // Any splits will do for the text of each record: the VCO range bits,
    // which the splits decide, are chosen for all records together.
    const Settings any = firstsplits(defaultsettings, 0, 0);
    for (int i = 0; i < x.n; i++) {
        for (int k = 0; k < RECORDSIZE; k++)
            x.image[i][k] = static_cast<unsigned char>(d.bigbuf[i][k] & 0xFF);
        x.defined[i] = !isblank(x.image[i]);
        if (x.defined[i])
            fromrecord(x.image[i], x.radioband, &x.modes[i], any);
    }
    choosegreffreq(&x, any);
    choosesplits(&x);
    encodeall(&x, x.splits);

    std::string out;
    appendf(out, "nmodes %d;\n", x.n);
    if (x.greffreq > 0)
        appendf(out, "greffreq %d.0;\n", x.greffreq);
    for (int k = 0; k < NSPLITS; k++) {
        if (!x.printsplit[k])
            continue;
        char text[32];
        if (splitsettings[k].megahertz)
            decimaltext(x.splithz[k], text, sizeof text);
        else
            snprintf(text, sizeof text, "%lld.0", x.splithz[k]);
        appendf(out, "%s %s;\n", splitsettings[k].word, text);
    }
    outtext(d, out);
    for (int i = 0; i < x.n; i++) {
        if (!x.defined[i]) {
            outf(d, "# mode %d: a blank record, no mode\n", i + 1);
            continue;
        }
        out.clear();
        appendf(out, "mode %d\n{\n", i + 1);
        printmode(out, x.image[i], x.radioband, x.modes[i]);
        out += "};\n";
        outtext(d, out);
        warnfields(d, i + 1, x.radioband, x.image[i], x.regenerated[i]);
    }
}
