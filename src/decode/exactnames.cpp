// The exact decoding's naming of what differs: for every field of the core's
// table in which the image and the record made from the text again differ,
// what each of them holds, in the words of the field.

#include <cstdio>

#include "exact.h"

namespace {

using Describer = void (*)(const Record r, band b, char *buf, size_t size);

void scanlistof(const Record r, band b, char *buf, size_t size)
{
    Recordfields f = readrecord(r, b);
    size_t len = 0;
    buf[0] = 0;
    for (int mode = 1; mode <= 32; mode++)
        if ((f.scanlist & (1u << (mode - 1))) != 0 && len + 4 < size)
            len += static_cast<size_t>(snprintf(buf + len, size - len, "%s%d", len ? " " : "modes ", mode));
    if (len == 0)
        snprintf(buf, size, "no scan list");
}

void squelchof(bool tx, const Squelchfields &q, char *buf, size_t size)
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
    squelchof(true, readrecord(r, b).tx, buf, size);
}

void rxsquelchof(const Record r, band b, char *buf, size_t size)
{
    squelchof(false, readrecord(r, b).rx, buf, size);
}

// A one-part field by its word; a value without one, by its code.
void wordof(fieldid id, const Record r, char *buf, size_t size, const char *noword)
{
    unsigned v = fieldvalue(recordfield(id), r);
    const char *w = fieldword(id, v);
    if (w != nullptr)
        snprintf(buf, size, "%s", w);
    else
        snprintf(buf, size, "code %u, which no %s statement gives", v, noword);
}

void txmplof(const Record r, band, char *buf, size_t size)
{
    wordof(FTXMPL, r, buf, size, "txmpl");
}

void rxmplof(const Record r, band, char *buf, size_t size)
{
    wordof(FRXMPL, r, buf, size, "rxmpl");
}

void timeoutof(const Record r, band b, char *buf, size_t size)
{
    snprintf(buf, size, "%d seconds", readrecord(r, b).timeout);
}

void txpowerof(const Record r, band, char *buf, size_t size)
{
    wordof(FTXPOWER, r, buf, size, "txpower");
}

void reffreqof(const Record r, band, char *buf, size_t size)
{
    if (fieldvalue(recordfield(FREFFREQ), r) == 1)
        snprintf(buf, size, "code 1, which only greffreq gives");
    else
        wordof(FREFFREQ, r, buf, size, "reffreq");
}

void scantypeof(const Record r, band, char *buf, size_t size)
{
    wordof(FSCANTYPE, r, buf, size, "scantype");
}

void tbscanof(const Record r, band, char *buf, size_t size)
{
    wordof(FTBSCAN, r, buf, size, "tbscan");
}

void p2scanmodeof(const Record r, band b, char *buf, size_t size)
{
    snprintf(buf, size, "%u", readrecord(r, b).p2scanmode);
}

void npscansourceof(const Record r, band, char *buf, size_t size)
{
    wordof(FNPSCANSOURCE, r, buf, size, "npscansource");
}

void squelchtypeof(const Record r, band, char *buf, size_t size)
{
    wordof(FSQUELCHTYPE, r, buf, size, "squelchtype");
}

void p1scanmodeof(const Record r, band b, char *buf, size_t size)
{
    snprintf(buf, size, "%u", readrecord(r, b).p1scanmode);
}

void txrangeof(const Record r, band b, char *buf, size_t size)
{
    snprintf(buf, size, "VCO range %u", readrecord(r, b).txvbits);
}

void rxrangeof(const Record r, band b, char *buf, size_t size)
{
    snprintf(buf, size, "VCO range %u", readrecord(r, b).rxvbits);
}

void frequencyof(const Record r, band b, bool tx, char *buf, size_t size)
{
    Recordfields f = readrecord(r, b);
    const Recordcounters &k = tx ? f.txk : f.rxk;
    if (k.null) {
        snprintf(buf, size, "no frequency");
        return;
    }
    int len = b == LOWBAND && !tx ? snprintf(buf, size, "a %u, b %u", k.a, k.b)
                                  : snprintf(buf, size, "a %u, b %u, prescaler code %u", k.a, k.b, k.c);
    // Without a reference frequency the counters stand for no frequency.
    if (f.reffreq == 0 || len < 0 || static_cast<size_t>(len) >= size)
        return;
    char text[32];
    long long hz = tx ? f.txhz : f.rxhz;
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

void rxextenderof(const Record r, band, char *buf, size_t size)
{
    wordof(FRXEXTENDER, r, buf, size, "rxextender");
}

// By field, in the order of fieldid.
constexpr Describer describers[NFIELDS] = {
    scanlistof,   txsquelchof,  txmplof,    rxsquelchof,    rxmplof,       timeoutof,   txpowerof,
    reffreqof,    scantypeof,   tbscanof,   p2scanmodeof,   npscansourceof, squelchtypeof, p1scanmodeof,
    txrangeof,    rxrangeof,    txfreqof,   rxfreqof,       rxextenderof,
};

} // namespace

void warnfields(Decoder &d, int mode, band b, const Record r, const Record again)
{
    for (const Recordfield &f : recordfields) {
        if ((f.bands >> b & 1) == 0 || !fielddiffers(f, r, again))
            continue;
        char held[160];
        char given[160];
        describers[f.id](r, b, held, sizeof held);
        describers[f.id](again, b, given, sizeof given);
        errf(d, "mode %d: %s: the image holds %s, the text gives %s\n", mode, f.name, held, given);
    }
}
