// The generator's encoder as the exact decoder uses it to check its text:
// a mode definition given by the values of its printed statements goes
// through the generator's own calcbits. This header depends on neither
// program's header, so the decoder can include it beside its own.
#pragma once

// The global split settings, in the generator's own units: the first two in
// megahertz, the six low band splits in hertz.
enum splitindex {
    TXVCOSPLITX,
    RXVCOSPLITX,
    LBVCO1SPLITTXX,
    LBVCO2SPLITTXX,
    LBVCO3SPLITTXX,
    LBVCO1SPLITRXX,
    LBVCO2SPLITRXX,
    LBVCO3SPLITRXX,
    NSPLITS
};

struct Checksplits {
    double value[NSPLITS];
};

// One mode as its statements set it. Frequencies are whole hertz and tones
// whole millionths of a hertz: what the scanner keeps of a decimal text.
struct Checkmode {
    int scanlist[32];
    int scanlistsize;
    int txdplflag, txdpl, txdplinv, txplflag, txmpl;
    long long txplmillionths;
    int rxdplflag, rxdpl, rxdplinv, rxplflag, rxmpl;
    long long rxplmillionths;
    int timeout, txpower, refreq, scantype, tbscan, p2scanmode, npscansource, squelchtype, p1scanmode;
    int txfreqset, rxfreqset;
    long long txhz, rxhz;
    int rxextender;
};

// A mode with every field at the generator's default.
void checkinit(Checkmode *m);
// The split settings the generator holds once it has encoded its first mode,
// with these frequencies, when the description file sets none.
void checkdefaults(unsigned txhz, unsigned rxhz, Checksplits *s);
// The value the scanner keeps for a decimal text of this many millionths:
// megahertz for a text of hertz.
double checkvalue(long long millionths);
// The VCO range bits the encoder chooses for two frequencies under splits.
void checkvbits(const Checksplits *s, unsigned txhz, unsigned rxhz, unsigned *txvbits, unsigned *rxvbits);
// The 16-bit result of the encoder's tone look-up for a tone text.
unsigned checktone(bool tx, long long millionths);
// Encodes n modes in order as one generator run does, with the given
// splits: the record of mode i goes to records[i]; a mode with defined 0
// is skipped (its record is left as it was).
void checkencode(const Checkmode *modes, const int *defined, int n, const Checksplits *s,
                 unsigned char (*records)[16]);
// While on, the encoder's own warnings go nowhere: the checks expect them,
// the user would only be misled by them.
void checkquiet(bool on);
