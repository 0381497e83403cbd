// The exact decoding's naming of what differs: for every field of the core's
// table in which the image and the record made from the text again differ,
// what each of them holds, in the words of the field.

#include <cstdio>

#include "exact.h"

namespace {

using Describer = void (*)(const Record r, band b, char *buf, size_t size);

// Builds one line such as "modes 1 5" from the scan list's bit mask, where bit 0 stands for mode
// 1: the mask 0x11 gives modes 1 and 5.
void scanlistof(const Record r, band b, char *buf, size_t size)
{
    Recordfields f = readrecord(r, b);
    size_t len = 0;
    buf[0] = 0;
    // snprintf returns the length it wanted, so len could run past the buffer; the test stops the
    // list before size - len can wrap. A later entry takes three characters at most, as in " 32",
    // plus the closing zero.
    for (int mode = 1; mode <= 32; mode++)
        if ((f.scanlist & (1u << (mode - 1))) != 0 && len + 4 < size)
            len += static_cast<size_t>(snprintf(buf + len, size - len, "%s%d", len ? " " : "modes ", mode));
    if (len == 0)
        snprintf(buf, size, "no scan list");
}

void describesquelch(bool tx, const Squelchfields &q, char *buf, size_t size)
{
    if (q.kind == SQUELCHNONE) {
        if (q.first == 0xFF && (q.second & 0x1F) == 0x1F)
            snprintf(buf, size, "no code");
        else
            snprintf(buf, size, "no code, with the bytes %02X %02X", q.first, q.second & 0x7F);
    } else if (q.kind == SQUELCHDPL) {
        snprintf(buf, size, "DPL %03o%s, extra bits %u", q.dpl, q.inverted ? " inverted" : "", q.second & 7u);
    } else if (tx) {
        snprintf(buf, size, "PL count %u%s", q.count & 0x1FFF, (q.second & TXCOUNTBIT13) ? "" : ", byte 5 bit 5 clear");
    } else {
        snprintf(buf, size, "PL count %u", q.count);
    }
}

void txsquelchof(const Record r, band b, char *buf, size_t size)
{
    describesquelch(true, readrecord(r, b).tx, buf, size);
}

void rxsquelchof(const Record r, band b, char *buf, size_t size)
{
    describesquelch(false, readrecord(r, b).rx, buf, size);
}

// A one-part field by its word; a value without one, by its code.
void wordof(const Recordfield &f, const Record r, char *buf, size_t size)
{
    unsigned v = fieldvalue(f, r);
    const char *w = fieldword(f.id, v);
    if (w != nullptr)
        snprintf(buf, size, "%s", w);
    else
        snprintf(buf, size, "code %u, which no %s statement gives", v, f.name);
}

void reffreqof(const Record r, band, char *buf, size_t size)
{
    if (fieldvalue(recordfield(FREFFREQ), r) == 1)
        snprintf(buf, size, "code 1, which only greffreq gives");
    else
        wordof(recordfield(FREFFREQ), r, buf, size);
}

void frequencyof(const Record r, band b, bool tx, char *buf, size_t size)
{
    Recordfields f = readrecord(r, b);
    const Recordcounters &k = tx ? f.txk : f.rxk;
    if (k.null) {
        snprintf(buf, size, "no frequency");
        return;
    }
    // In the low band the receive prescaler bits hold the extender setting, which rxextenderof
    // reports.
    int len = b == LOWBAND && !tx ? snprintf(buf, size, "a %u, b %u", k.a, k.b)
                                  : snprintf(buf, size, "a %u, b %u, prescaler code %u", k.a, k.b, k.c);
    // Without a reference frequency the counters stand for no frequency.
    if (f.reffreq == 0 || len < 0 || static_cast<size_t>(len) >= size)
        return;
    char text[32];
    long long hz = tx ? f.txhz : f.rxhz;
    // decimaltext takes no negative value: -1500000 would come out as "-1.-500000".
    if (hz < 0)
        snprintf(text, sizeof text, "-%lld Hz", -hz);
    else
        decimaltext(hz, text, sizeof text);
    snprintf(buf + len, size - static_cast<size_t>(len), " (%s)", text);
}

void txfreqof(const Record r, band b, char *buf, size_t size)
{
    frequencyof(r, b, true, buf, size);
}

void rxfreqof(const Record r, band b, char *buf, size_t size)
{
    frequencyof(r, b, false, buf, size);
}

// How the fields of the core's table are told: a number that the record's
// reader gives, with its unit, or a describer of the field's own. Every
// other field is told by the words of the core's table.
struct Telling {
    fieldid id;
    Describer own;
    long long (*number)(const Recordfields &f);
    const char *before;
    const char *after;
};
constexpr Telling tellings[] = {
    {FSCANLIST, scanlistof, nullptr, "", ""},
    {FTXSQUELCH, txsquelchof, nullptr, "", ""},
    {FRXSQUELCH, rxsquelchof, nullptr, "", ""},
    {FTIMEOUT, nullptr, [](const Recordfields &f) -> long long { return f.timeout; }, "", " seconds"},
    {FREFFREQ, reffreqof, nullptr, "", ""},
    {FP2SCANMODE, nullptr, [](const Recordfields &f) -> long long { return f.p2scanmode; }, "", ""},
    {FP1SCANMODE, nullptr, [](const Recordfields &f) -> long long { return f.p1scanmode; }, "", ""},
    {FTXRANGE, nullptr, [](const Recordfields &f) -> long long { return f.txvbits; }, "VCO range ", ""},
    {FRXRANGE, nullptr, [](const Recordfields &f) -> long long { return f.rxvbits; }, "VCO range ", ""},
    {FTXFREQ, txfreqof, nullptr, "", ""},
    {FRXFREQ, rxfreqof, nullptr, "", ""},
};

void describe(const Recordfield &f, const Record r, band b, char *buf, size_t size)
{
    for (const Telling &t : tellings) {
        if (t.id != f.id)
            continue;
        if (t.own != nullptr)
            t.own(r, b, buf, size);
        else
            snprintf(buf, size, "%s%lld%s", t.before, t.number(readrecord(r, b)), t.after);
        return;
    }
    wordof(f, r, buf, size);
}

} // namespace

void warnfields(Decoder &d, int mode, band b, const Record r, const Record again)
{
    for (const Recordfield &f : recordfields) {
        if ((f.bands >> b & 1) == 0 || !fielddiffers(f, r, again))
            continue;
        char held[160];
        char given[160];
        describe(f, r, b, held, sizeof held);
        describe(f, again, b, given, sizeof given);
        notef(d, Severity::warning, 0, mode, 0, "mode %d: %s: the image holds %s, the text gives %s", mode, f.name, held,
              given);
    }
}
