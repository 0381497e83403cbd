// The bridge from the exact decoder to the generator's encoder.

#include <cmath>
#include <cstdio>

#include "encodecheck.h"
#include "numbers.h"
#include "vellorygen.h"

namespace {

// Maps a splitindex to the generator's global. The entries must stay in the enum's order, and k
// must be below NSPLITS; an enumerator added without its address here would yield a null pointer.
double *splitsetting(int k)
{
    double *const settings[NSPLITS] = {
        &gtxvcosplit,    &grxvcosplit,    &glbvco1splittx, &glbvco2splittx,
        &glbvco3splittx, &glbvco1splitrx, &glbvco2splitrx, &glbvco3splitrx,
    };
    return settings[k];
}

// The values stay in the generator's globals after the call, until something sets them again.
void setsplits(const Checksplits *s)
{
    for (int k = 0; k < NSPLITS; k++)
        *splitsetting(k) = s->value[k];
}

void tomode(const Checkmode *c, Modestruct *m)
{
    // Defaults come first, so a field that Checkmode does not carry still holds a valid setting.
    initmode(m);
    m->defined = 1;
    m->scanlistsize = c->scanlistsize;
    // The size is not checked here: the caller keeps it within the 32 entries of scanlist.
    for (int i = 0; i < c->scanlistsize; i++)
        m->npscanlist[i] = c->scanlist[i];
    m->txdplflag = c->txdplflag;
    m->txdpl = c->txdpl;
    m->txdplinv = c->txdplinv;
    m->txplflag = c->txplflag;
    m->txpl = checkvalue(c->txplmillionths);
    m->txmpl = c->txmpl;
    m->rxdplflag = c->rxdplflag;
    m->rxdpl = c->rxdpl;
    m->rxdplinv = c->rxdplinv;
    m->rxplflag = c->rxplflag;
    m->rxpl = checkvalue(c->rxplmillionths);
    m->rxmpl = c->rxmpl;
    m->timeout = c->timeout;
    m->txpower = c->txpower;
    m->refreq = c->refreq;
    m->scantype = c->scantype;
    m->tbscan = c->tbscan;
    m->p2scanmode = c->p2scanmode;
    m->npscansource = c->npscansource;
    m->squelchtype = c->squelchtype;
    m->p1scanmode = c->p1scanmode;
    // 146520000 Hz becomes 146.52 MHz; a frequency that was not set becomes 0.0, whatever txhz
    // holds.
    m->txfreq = c->txfreqset ? checkvalue(c->txhz) : 0.0;
    m->rxfreq = c->rxfreqset ? checkvalue(c->rxhz) : 0.0;
    m->rxextender = c->rxextender;
}

} // namespace

void checkinit(Checkmode *m)
{
    Modestruct d;
    initmode(&d);
    *m = Checkmode{};
    // Only these settings are taken from initmode; the scan list, tones, codes and frequencies
    // stay zero.
    m->timeout = d.timeout;
    m->txpower = d.txpower;
    m->refreq = d.refreq;
    m->scantype = d.scantype;
    m->tbscan = d.tbscan;
    m->p2scanmode = d.p2scanmode;
    m->npscansource = d.npscansource;
    m->squelchtype = d.squelchtype;
    m->p1scanmode = d.p1scanmode;
    m->rxextender = d.rxextender;
}

void checkdefaults(unsigned txhz, unsigned rxhz, Checksplits *s)
{
    initglobals();
    unsigned txvbits;
    unsigned rxvbits;
    // The bits are dropped: the call is made for the splits it leaves in the globals, so they are
    // read after it.
    selvbits(txhz, rxhz, &txvbits, &rxvbits);
    for (int k = 0; k < NSPLITS; k++)
        s->value[k] = *splitsetting(k);
}

double checkvalue(long long millionths)
{
    return exactvalue(millionths);
}

void checkvbits(const Checksplits *s, unsigned txhz, unsigned rxhz, unsigned *txvbits, unsigned *rxvbits)
{
    setsplits(s);
    selvbits(txhz, rxhz, txvbits, rxvbits);
}

// A tone is narrowed to single precision on its way to the look-up, as
// calcbits narrows it.
unsigned checktone(bool tx, long long millionths)
{
    auto tone = static_cast<float>(checkvalue(millionths));
    return tx ? txplookup(tone) : rxplookup(tone);
}

void checkencode(const Checkmode *modes, const int *defined, int n, const Checksplits *s,
                 unsigned char (*records)[16])
{
    // Of the global settings the encoder reads only these: the description
    // files of the exact decoding set no greffreq.
    greffreq = -1;
    // Set once, before the loop, so that a change one mode's encoding makes to the splits carries
    // over to the next.
    setsplits(s);
    for (int i = 0; i < n; i++) {
        if (!defined[i])
            continue;
        // calcbits works on this copy, so flags it clears do not reach the caller's modes.
        Modestruct m;
        tomode(&modes[i], &m);
        calcbits(&m, records[i]);
    }
}

void checkquiet(bool on)
{
    // The setting lasts until the next call, so a caller that turns it on must turn it off again.
    gencquiet = on;
}
