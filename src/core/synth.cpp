// The synthesizer's numbers of a mode: the VCO range bits, the reference
// frequency and its code, the receive offset and the divider counters, and
// the frequencies the counters hold.

#include <cstdio>

#include "encoder.h"
#include "numbers.h"
#include "warn.h"

// Frequencies, counters and their wrap-around are 32-bit unsigned arithmetic.
static_assert(sizeof(unsigned) == 4);

namespace {

constexpr double txdefaultsplit[] = {47.1, 161.8, 459.5, 459.5, 825.0, 825.0};
constexpr double rxdefaultsplit[] = {47.1, 150.0, 459.5, 459.5, 825.0, 825.0};

// The split in force: the one set, or the default of this call's band.
unsigned splitinforce(double split, const double (&defaults)[6], band b)
{
    return splittohertz(split == -1.0 ? defaults[b] : split);
}

} // namespace

double txsplitdefault(band b)
{
    return txdefaultsplit[b];
}

double rxsplitdefault(band b)
{
    return rxdefaultsplit[b];
}

Settings firstsplits(const Settings &s, unsigned txhz, unsigned rxhz)
{
    Settings f = s;
    if (f.txvcosplit == -1.0)
        f.txvcosplit = txdefaultsplit[bandof(txhz)];
    if (f.rxvcosplit == -1.0)
        f.rxvcosplit = rxdefaultsplit[bandof(rxhz)];
    return f;
}

// Splits the divide ratio of one direction into its counters.
Counters dividers(unsigned vcofreq, unsigned refreq, bool lowband)
{
    unsigned n = vcofreq / refreq;
    Counters k{};
    k.cix = n % 3;
    unsigned n1 = n;
    if (!lowband)
        n1 = n / 3 - (k.cix == 0 ? 1u : 0u);
    k.a = n1 % 63;
    if (k.a == 0) {
        k.a = 63;
        n1 -= 63;
    }
    k.b = n1 / 63 - k.a;
    return k;
}

long long dividerratio(unsigned a, unsigned b, unsigned c, bool lowband)
{
    long long n1 = 64LL * a + 63LL * b;
    return lowband ? n1 : 3 * n1 + prescalercount[c & 3u];
}

namespace {

// The VCO frequency the counters hold: the divide ratio that the record's
// fields make again, times the reference frequency.
long long heldvco(unsigned vco, unsigned ref, bool low)
{
    Counters k = dividers(vco, ref, low);
    return dividerratio(k.a & 0x3Fu, k.b & 0x3FFu, prescalercode[k.cix], low) * ref;
}

} // namespace

long long heldtx(unsigned tx, band b, unsigned ref)
{
    if (b == LOWBAND)
        return static_cast<long long>(LBTXBASE) - heldvco(LBTXBASE - tx, ref, true);
    if (!halved(tx))
        return heldvco(tx, ref, false);
    return 2 * heldvco(tx / 2, ref, false);
}

long long heldrx(unsigned rx, band b, unsigned ref)
{
    unsigned off = rxoffset(b);
    unsigned s = rx + off;
    long long vco = halved(rx) ? 2 * heldvco(s / 2, ref, false) : heldvco(s, ref, b == LOWBAND);
    return vco - static_cast<int>(off);
}

unsigned lbtxvbits(const Settings &s, unsigned txfreq)
{
    auto tx = static_cast<double>(txfreq);
    if (tx < s.lbvco1splittx)
        return 3;
    if (tx < s.lbvco2splittx)
        return 1;
    if (tx < s.lbvco3splittx)
        return 2;
    return 0;
}

unsigned lbrxvbits(const Settings &s, unsigned rxfreq)
{
    auto rx = static_cast<double>(rxfreq);
    if (rx < s.lbvco1splitrx)
        return 0;
    if (rx < s.lbvco2splitrx)
        return 2;
    if (rx < s.lbvco3splitrx)
        return 1;
    return 3;
}

void selvbits(const Settings &s, unsigned txfreq, unsigned rxfreq, unsigned *txvbits, unsigned *rxvbits)
{
    *txvbits = 0;
    *rxvbits = 0;
    band txband = bandof(txfreq);
    band rxband = bandof(rxfreq);
    unsigned txvcosplit = splitinforce(s.txvcosplit, txdefaultsplit, txband);
    unsigned rxvcosplit = splitinforce(s.rxvcosplit, rxdefaultsplit, rxband);

    if (rxband == LOWBAND)
        *rxvbits = lbrxvbits(s, rxfreq);

    switch (txband) {
    case LOWBAND:
        *txvbits = lbtxvbits(s, txfreq);
        break;
    case HIGHBAND:
        *txvbits = txfreq < txvcosplit ? 3 : 1;
        *rxvbits = rxfreq < rxvcosplit ? 0 : 2;
        break;
    case UHF1:
        *txvbits = txfreq < txvcosplit ? 2 : 0;
        *rxvbits = rxfreq < rxvcosplit ? 3 : 1;
        break;
    case UHF25:
        *txvbits = txfreq < txvcosplit ? 3 : 1;
        *rxvbits = rxfreq < rxvcosplit ? 2 : 0;
        break;
    case BAND800:
        *txvbits = txfreq <= TURN800 ? 0 : 2;
        *rxvbits = 0;
        break;
    case ABOVEBANDS:
        break;
    }
}

unsigned bandrefreq(band txband)
{
    return txband == HIGHBAND ? 5000 : 6250;
}

int wantedrefreq(const Settings &s, const Modestruct &m, band txband)
{
    auto wanted = static_cast<int>(bandrefreq(txband));
    if (s.reffreq != -1)
        wanted = s.reffreq;
    if (m.refreq != -1)
        wanted = m.refreq;
    return wanted;
}

unsigned pickrefreq(unsigned refreq, unsigned txfreq, refit *fit)
{
    unsigned f = referencefreq(txfreq);
    *fit = REFWANTED;
    if (f % refreq == 0)
        return refreq;
    unsigned alternative = refreq == 5000 ? 6250 : 5000;
    *fit = REFALTERNATIVE;
    if (f % alternative == 0)
        return alternative;
    *fit = REFNONE;
    return refreq;
}

unsigned selrefreq(unsigned refreq, unsigned txfreq, Diagnostics *warnings)
{
    refit fit;
    unsigned r = pickrefreq(refreq, txfreq, &fit);
    // %u: a frequency above 2147483647 Hz is still shown in hertz.
    if (fit == REFALTERNATIVE) {
        if (r == 6250)
            encoderwarn(warnings, "using ref. frequency of 6250 for %u\n", txfreq);
        else
            encoderwarn(warnings, "using ref. frequency of 5000 for %u\n", txfreq);
    } else if (fit == REFNONE)
        encoderwarn(warnings, "no valid ref. frequencies for %u\n", txfreq);
    return r;
}

unsigned encoderefreq(unsigned refreq)
{
    switch (refreq) {
    case 6250:
        return 0;
    case 4166:
        return 2;
    case 5000:
        return 3;
    default:
        return 1;
    }
}

// Above the bands the receive side follows the 800 band, as the transmit
// side does.
unsigned rxoffset(band rxband)
{
    switch (rxband) {
    case LOWBAND:
        return LBRXIF;
    case HIGHBAND:
    case UHF1:
        return RXIF;
    default:
        return RXIFBELOW;
    }
}


// A step of the band's own reference, or of a multiple of it, adds nothing;
// one of the radio's other references (5, 6.25 or 4.166 kHz) or of a
// multiple of it is that reference where it divides the transmit frequency
// (halved above 550 MHz, as the synthesizer halves it). Without one, a
// frequency the band's own reference does not divide takes the other of 5
// and 6.25 kHz, which the encoder would take with a warning.
int steprefreq(long long stepm, long long txhz, bool *known)
{
    long long f = referencefreq(txhz);
    long long own = txhz >= 100000000 && txhz < 250000000 ? 5000 : 6250;
    long long other = own == 5000 ? 6250 : 5000;
    long long wanted = 0;
    long long hz = stepm / 1000;
    *known = true;
    if (stepm == 0)
        wanted = 0;
    else if (hz >= 4160 && hz <= 4170)
        wanted = 4166;
    else if (stepm % 1000 == 0 && hz % own == 0)
        wanted = own;
    else if (stepm % 1000 == 0 && hz % other == 0)
        wanted = other;
    else
        *known = false;
    if (wanted != 0 && wanted != own && f % wanted == 0)
        return static_cast<int>(wanted);
    if (f % own != 0 && f % other == 0)
        return static_cast<int>(other);
    return -1;
}
