// Decoding of one 16-byte mode record into the statements of a mode block.

#include <cstdint>

#include "vellorydecode.h"

unsigned radio = RADIOHIGH;

constexpr char rtype[6][16] = {
    "invalid", "low band", "high band", "UHF range 1", "UHF ranges 2-5", "800",
};

// A stored 3-bit group of a DPL code to its octal digit; the table is its own
// inverse, so it is the encoder's table too.
constexpr unsigned char dpltable[8] = {7, 3, 5, 1, 6, 2, 4, 0};

// Prescaler code to the count it adds to the divide ratio.
constexpr unsigned ctable[4] = {0, 1, 3, 2};

namespace {

constexpr unsigned reffreqs[4] = {6250, 0, 4166, 5000};
constexpr const char *reffreqlines[4] = {
    "\treffreq 6250;\n", "\treffreq invalid;\n", "\treffreq 4166;\n", "\treffreq 5000;\n",
};
constexpr const char *scantypelines[4] = {
    "\tscantype dblpri;\n", "\tscantype sglpri;\n", "\tscantype none;\n", "\tscantype nonpri;\n",
};
constexpr const char *squelchlines[4] = {
    "\tsquelchtype andor;\n", "\tsquelchtype andstd;\n", "\tsquelchtype invalid;\n",
    "\tsquelchtype stdstd;\n",
};

constexpr unsigned SQUELCHPLMASK = 0x2;     // kind bit 6: 0 for a PL tone
constexpr unsigned SQUELCHNONE = 2;
constexpr unsigned TONEMAX = 16383;         // the 14-bit complemented tone count

// One direction's coded squelch from its byte pair: "dpl no" and "pl no", a
// PL tone, or a DPL code. Only the receive tone is narrowed to single
// precision before it is printed; the printed digits depend on it.
void squelch(FILE *out, const char *dir, unsigned first, unsigned second, bool rx)
{
    unsigned kind = (second >> 5) & 3;
    if (kind == SQUELCHNONE) {
        fprintf(out, "\t%sdpl no;\n\t%spl no;\n", dir, dir);
    } else if ((kind & SQUELCHPLMASK) == 0) {
        unsigned n = tonecount(first, second);
        double pl = rx ? static_cast<float>(n / RXTONEDIV) : n / TXTONEDIV;
        fprintf(out, "\t%spl %5.1f;\n", dir, pl);
    } else {
        fprintf(out, "\t%sdpl %03o;\n", dir, dplcode(first, second));
    }
    // MPL bit 7 of the second byte is active-low.
    fprintf(out, "\t%smpl %s;\n", dir, (second & 0x80) ? "no" : "yes");
}

// The VCO frequency from the counters; products wrap modulo 2^32 like the
// radio's own arithmetic.
uint32_t vco(uint32_t refreq, uint32_t a, uint32_t b, uint32_t c)
{
    if (radio == RADIOLOW)
        return refreq * (64 * a + 63 * b);
    return refreq * (192 * a + 189 * b + ctable[c]);
}

void frequency(FILE *out, const char *dir, int32_t hz)
{
    const char *format = radio == RADIO800 ? "\t%sfreq %10.6f;\n" : "\t%sfreq %8.4f;\n";
    fprintf(out, format, dir, hz / 1000000.0);
}

} // namespace

// DPL digits from the first byte of the pair (its bits 6-0) and bits 4-3 of
// the second, read as the octal number they spell.
unsigned dplcode(unsigned first, unsigned second)
{
    unsigned low = dpltable[(first >> 4) & 7];
    unsigned middle = dpltable[(first >> 1) & 7];
    unsigned high = dpltable[((first & 1) << 2) | ((second >> 3) & 3)];
    return 64 * high + 8 * middle + low;
}

// The tone count stands complemented in the low 14 bits of the pair, low
// byte first.
unsigned tonecount(unsigned first, unsigned second)
{
    return TONEMAX - (((second & 0x3F) << 8) | (first & 0xFF));
}

void decode(std::span<unsigned, RECORDSIZE> binbuf)
{
    decode(binbuf, stdout);
}

void decode(std::span<unsigned, RECORDSIZE> binbuf, FILE *out)
{
    // Bytes 0-3: the scan list, active-low, mode 1 in bit 7 of byte 0.
    bool anyscan = false;
    for (size_t i = 0; i < 4; i++) {
        binbuf[i] = 255 - (binbuf[i] & 0xFF);
        anyscan = anyscan || binbuf[i] != 0;
    }
    if (anyscan) {
        fputs("\tnpscanlist", out);
        for (size_t i = 0; i < 4; i++)
            for (unsigned bit = 8; bit-- > 0;)
                if (binbuf[i] & (1u << bit))
                    fprintf(out, " %u", static_cast<unsigned>(8 * i) + 8 - bit);
        fputs(";\n", out);
    }

    squelch(out, "tx", binbuf[4], binbuf[5], false);
    squelch(out, "rx", binbuf[6], binbuf[7], true);

    // Byte 8: timer code in bits 7-3, power in bit 2, reference code in 1-0.
    unsigned tot = (binbuf[8] >> 3) & 0x1F;
    fprintf(out, "\ttimeout %d;\n", static_cast<int>(465 - 15 * tot));
    fputs((binbuf[8] & 0x04) ? "\ttxpower high;\n" : "\ttxpower low;\n", out);
    unsigned refcode = binbuf[8] & 3;
    fputs(reffreqlines[refcode], out);
    uint32_t refreq = reffreqs[refcode];

    // Byte 9: scan type in bits 7-6, tbscan bit 5 (active-low), p2scanmode
    // minus one in 4-0. Byte 10: npscansource bit 7, squelch type in 6-5,
    // p1scanmode minus one in 4-0.
    unsigned scantype = (binbuf[9] >> 6) & 3;
    fputs(scantypelines[scantype], out);
    fputs((binbuf[9] & 0x20) ? "\ttbscan no;\n" : "\ttbscan yes;\n", out);
    if (scantype <= 1)
        fprintf(out, "\tp1scanmode %u;\n", (binbuf[10] & 0x1F) + 1);
    if (scantype == 0)
        fprintf(out, "\tp2scanmode %u;\n", (binbuf[9] & 0x1F) + 1);
    fputs((binbuf[10] & 0x80) ? "\tnpscansource fixed;\n" : "\tnpscansource selectable;\n", out);
    fputs(squelchlines[(binbuf[10] >> 5) & 3], out);

    // Bytes 11-15: prescaler codes in byte 11, the transmit counters in the
    // high halves of bytes 12-15, the receive counters in the low halves.
    uint32_t txc = (binbuf[11] >> 4) & 3;
    uint32_t rxc = binbuf[11] & 3;
    uint32_t txb = ((binbuf[12] >> 4) & 0xF) << 6 | ((binbuf[13] >> 4) & 0xF) << 2
                   | ((binbuf[14] >> 6) & 3);
    uint32_t rxb = (binbuf[12] & 0xF) << 6 | (binbuf[13] & 0xF) << 2 | ((binbuf[14] >> 2) & 3);
    uint32_t txa = ((binbuf[14] >> 4) & 3) << 4 | ((binbuf[15] >> 4) & 0xF);
    uint32_t rxa = (binbuf[14] & 3) << 4 | (binbuf[15] & 0xF);
    bool txnull = txa == 63 && txb == 1023;
    bool rxnull = rxa == 63 && rxb == 1023;
    if (radio < RADIOLOW || radio > RADIO800)
        return;

    uint32_t txvco = vco(refreq, txa, txb, txc);
    uint32_t rxvco = vco(refreq, rxa, rxb, rxc);
    uint32_t ftx = txvco;
    uint32_t frx = rxvco - RXIF;
    if (radio == RADIOLOW) {
        ftx = LBTXBASE - txvco;
        frx = rxvco - LBRXIF;
    } else if (radio == RADIOUHF25) {
        frx = rxvco + RXIF;
    } else if (radio == RADIO800) {
        ftx = 2 * txvco;
        frx = 2 * rxvco + RXIF;
    }
    // Read as signed 32-bit numbers: a sum past 2^31 prints negative.
    if (!txnull)
        frequency(out, "tx", static_cast<int32_t>(ftx));
    if (!rxnull)
        frequency(out, "rx", static_cast<int32_t>(frx));
    if (radio == RADIOLOW && (rxc & 1) == 0)
        fputs("\trxextender yes;\n", out);
}
