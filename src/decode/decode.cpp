// Decoding of one 16-byte mode record into the statements of a mode block.

#include <cstdint>

#include "record.h"
#include "vellorydecode.h"

unsigned radio = RADIOHIGH;

constexpr char rtype[6][16] = {
    "invalid", "low band", "high band", "UHF range 1", "UHF ranges 2-5", "800",
};

namespace {

// One direction's coded squelch from its byte pair: "dpl no" and "pl no", a
// PL tone, or a DPL code. Only the receive tone is narrowed to single
// precision before it is printed; the printed digits depend on it.
void squelch(FILE *out, const char *dir, const Squelchfields &q, bool rx)
{
    // Kind bit 6 clear: a PL tone.
    constexpr unsigned SQUELCHPLMASK = 0x2;
    if (q.kind == SQUELCHNONE) {
        fprintf(out, "\t%sdpl no;\n\t%spl no;\n", dir, dir);
    } else if ((q.kind & SQUELCHPLMASK) == 0) {
        double pl = rx ? static_cast<float>(q.count / RXTONEFACTOR) : q.count / TXTONEFACTOR;
        fprintf(out, "\t%spl %5.1f;\n", dir, pl);
    } else {
        fprintf(out, "\t%sdpl %03o;\n", dir, q.dpl);
    }
    fprintf(out, "\t%smpl %s;\n", dir, q.mpl ? "yes" : "no");
}

void frequency(FILE *out, const char *dir, long long hz)
{
    // Read as a signed 32-bit number, as the radio's own arithmetic wraps
    // modulo 2^32: a sum past 2^31 prints negative.
    auto wrapped = static_cast<int32_t>(static_cast<uint32_t>(hz));
    const char *format = radio == RADIO800 ? "\t%sfreq %10.6f;\n" : "\t%sfreq %8.4f;\n";
    fprintf(out, format, dir, wrapped / 1000000.0);
}

// A one-part field's statement; "invalid" for a value without a word.
void wordline(FILE *out, const char *statement, fieldid id, unsigned value)
{
    const char *w = fieldword(id, value);
    fprintf(out, "\t%s %s;\n", statement, w != nullptr ? w : "invalid");
}

} // namespace

void decode(std::span<unsigned, RECORDSIZE> binbuf)
{
    decode(binbuf, stdout);
}

void decode(std::span<unsigned, RECORDSIZE> binbuf, FILE *out)
{
    unsigned char r[RECORDSIZE];
    for (size_t i = 0; i < RECORDSIZE; i++)
        r[i] = static_cast<unsigned char>(binbuf[i] & 0xFF);
    // The scan bytes are complemented in place, as callers of decode have
    // always found them: it works on their copy.
    for (size_t i = 0; i < 4; i++)
        binbuf[i] = 255 - (binbuf[i] & 0xFF);
    bool valid = radio >= RADIOLOW && radio <= RADIO800;
    Recordfields f = readrecord(r, valid ? static_cast<band>(radio - 1) : HIGHBAND);

    if (f.scanlist != 0) {
        fputs("\tnpscanlist", out);
        for (int mode = 1; mode <= 32; mode++)
            if (f.scanlist & (1u << (mode - 1)))
                fprintf(out, " %d", mode);
        fputs(";\n", out);
    }
    squelch(out, "tx", f.tx, false);
    squelch(out, "rx", f.rx, true);
    fprintf(out, "\ttimeout %d;\n", f.timeout);
    wordline(out, "txpower", FTXPOWER, static_cast<unsigned>(f.txpower));
    wordline(out, "reffreq", FREFFREQ, f.refcode);
    wordline(out, "scantype", FSCANTYPE, f.scantype);
    wordline(out, "tbscan", FTBSCAN, f.tbscan ? 0 : 1);
    if (f.scantype <= 1)
        fprintf(out, "\tp1scanmode %u;\n", f.p1scanmode);
    if (f.scantype == 0)
        fprintf(out, "\tp2scanmode %u;\n", f.p2scanmode);
    wordline(out, "npscansource", FNPSCANSOURCE, f.npscansource);
    wordline(out, "squelchtype", FSQUELCHTYPE, f.squelchtype);
    if (!valid)
        return;
    if (!f.txk.null)
        frequency(out, "tx", f.txhz);
    if (!f.rxk.null)
        frequency(out, "rx", f.rxhz);
    if (radio == RADIOLOW && (f.rxk.c & 1) == 0)
        fputs("\trxextender yes;\n", out);
}
