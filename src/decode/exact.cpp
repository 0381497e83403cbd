// Exact decoding: every record comes back as the statements that the
// generator turns into the same 16 bytes. Nothing is taken on trust: the
// text chosen for each record is encoded by the core's encoder, as the
// generator encodes it, and compared with the image field by field, and
// every field that comes out otherwise is named on the standard error
// stream.

#include <cstring>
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

int definedrecords(const Image &image, int nrecords)
{
    int n = nrecords;
    while (n > 0 && isblank(image.bytes.data() + static_cast<std::size_t>(n - 1) * RECORDSIZE))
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

namespace {

// Any splits will do for the text of each record: the VCO range bits,
// which the splits decide, are chosen for all records together.
Settings anysplits()
{
    return firstsplits(defaultsettings, 0, 0);
}

// A frequency of the text in its band; the 800 band's rules also encode
// receive frequencies above it.
bool inband(const Checkmode &m, bool tx, band b)
{
    if (!(tx ? m.txfreqset : m.rxfreqset))
        return true;
    band at = bandof(hzarg(m, tx));
    return at == b || (b == BAND800 && at == ABOVEBANDS);
}

// The text of each of the first nrecords records of the image for a radio of
// band b. With inbandonly, false at the first frequency of a text outside
// the band, the records after it left without a text; the frequencies of
// the reference code 1 wait for the greffreq chosen for all records.
bool recordtexts(Exactimage &x, const Image &image, int nrecords, band b, bool inbandonly)
{
    const Settings any = anysplits();
    x = Exactimage{};
    x.radioband = b;
    x.n = nrecords < EXACTRECORDS ? nrecords : EXACTRECORDS;
    for (int i = 0; i < x.n; i++) {
        for (int k = 0; k < RECORDSIZE; k++)
            x.image[i][k] = image.bytes[static_cast<std::size_t>(i * RECORDSIZE + k)];
        x.defined[i] = !isblank(x.image[i]);
        if (!x.defined[i])
            continue;
        fromrecord(x.image[i], x.radioband, &x.modes[i], any);
        if (inbandonly && fieldvalue(recordfield(FREFFREQ), x.image[i]) != 1 &&
            !(inband(x.modes[i], true, b) && inband(x.modes[i], false, b)))
            return false;
    }
    return true;
}

// The global statements of the text, and the records the generator makes
// of it again.
void imagetext(Exactimage &x)
{
    choosegreffreq(&x, anysplits());
    choosesplits(&x);
    encodeall(&x, x.splits);
}

// Whether every record comes back from the text as it is.
bool rebuilt(const Exactimage &x)
{
    for (int i = 0; i < x.n; i++)
        if (x.defined[i] && std::memcmp(x.image[i], x.regenerated[i], RECORDSIZE) != 0)
            return false;
    return true;
}

// Whether the counters of every record that tells a band stand for
// frequencies so far inside band b that any text the exact decoding could
// choose for them (a reference step or two from the counters' frequency)
// lies in b too: then the band named fits, and no record's text need be
// worked out to say so. Anything else is left to the full check, the 800
// band whole, whose counters also read as the unhalved frequency below it.
bool plainlyinband(const Image &image, int nrecords, band b)
{
    constexpr long long margin = 1000000;
    if (b == BAND800)
        return false;
    int n = nrecords < EXACTRECORDS ? nrecords : EXACTRECORDS;
    for (int i = 0; i < n; i++) {
        const unsigned char *r = image.bytes.data() + static_cast<std::size_t>(i) * RECORDSIZE;
        if (isblank(r))
            continue;
        Recordfields f = readrecord(r, b);
        if (f.refcode == 1)
            continue;
        for (bool tx : {true, false}) {
            long long hz = tx ? f.txhz : f.rxhz;
            if ((tx ? f.txk : f.rxk).null || hz < bandlowest[b] + margin || hz >= bandlowest[b + 1] - margin)
                return false;
        }
    }
    return true;
}

} // namespace

void warnband(Decoder &d, int nrecords)
{
    const Image &image = d.image;
    unsigned radiotype = d.radio;
    band named = radioband(radiotype);
    if (plainlyinband(image, nrecords, named))
        return;
    auto x = std::make_unique<Exactimage>();
    // Records of the reference code 1 tell no band: their frequencies scale
    // with the greffreq chosen, and one image may read in two bands (or the
    // text of wrapped counters lie in another band). They need only come
    // back in the band that the others fit.
    if (recordtexts(*x, image, nrecords, named, true))
        return;
    char others[160] = "";
    for (int b = LOWBAND; b < ABOVEBANDS; b++) {
        if (b == named)
            continue;
        if (!recordtexts(*x, image, nrecords, static_cast<band>(b), true))
            continue;
        imagetext(*x);
        if (!rebuilt(*x))
            continue;
        size_t len = std::strlen(others);
        snprintf(others + len, sizeof others - len, "%s%s (-%c), %s", len ? ", or as " : "", rtype[b + RADIOLOW],
                 bandoption[b], bandtexts[b].range);
    }
    if (others[0] != '\0')
        errf(d,
             "warning: the records' frequencies lie outside the band named, %s (-%c); decoded as %s,"
             " every frequency lies in that band and every record comes back exactly\n",
             rtype[radiotype], bandoption[named], others);
}

void decodeexact(Decoder &d, int nrecords)
{
    // The image and its text take 80 KB: on the heap, not the caller's stack.
    auto held = std::make_unique<Exactimage>();
    Exactimage &x = *held;
    recordtexts(x, d.image, nrecords, radioband(d.radio), false);
    imagetext(x);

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
