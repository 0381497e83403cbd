// The mode definition a block starts from, and the bands.

#include "mode.h"

void initmode(Modestruct *m)
{
    m->defined = 0;
    // This makes the label an empty string; its other bytes are left as they were.
    m->label[0] = 0;
    m->scanlistsize = 0;
    for (int &e : m->npscanlist)
        e = 0;
    m->txdplflag = 0;
    m->txdpl = 0;
    m->txdplinv = 0;
    m->txplflag = 0;
    m->txpl = 0.0;
    m->txmpl = 0;
    m->rxdplflag = 0;
    m->rxdpl = 0;
    m->rxdplinv = 0;
    m->rxplflag = 0;
    m->rxpl = 0.0;
    m->rxmpl = 0;
    m->timeout = 0;
    m->txpower = 1;
    // Not set, so wantedrefreq falls back on the global or the band's value.
    m->refreq = -1;
    m->scantype = 2;
    m->tbscan = 0;
    m->p2scanmode = 32;
    m->npscansource = 1;
    m->squelchtype = 3;
    m->p1scanmode = 32;
    m->txfreq = 0.0;
    m->rxfreq = 0.0;
    m->rxextender = 1;
}

// The tests run upwards, so each needs only its upper limit: 99999999 is LOWBAND, 100000000 is
// HIGHBAND. 0, which tohertz returns for a non-finite frequency, counts as LOWBAND.
band bandof(unsigned f)
{
    if (f <= 99999999u)
        return LOWBAND;
    if (f <= 249999999u)
        return HIGHBAND;
    if (f <= 419999999u)
        return UHF1;
    if (f <= 549999999u)
        return UHF25;
    if (f <= 949999999u)
        return BAND800;
    return ABOVEBANDS;
}
