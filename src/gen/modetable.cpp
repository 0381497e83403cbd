// The mode table and the global settings: filled by the grammar, settled
// once before the encoder reads them.

#include "numbers.h"
#include "vellorygen.h"

Modestruct gmodedef[MAXMODES];
Modestruct gscratchmodedef;
int gscratchlist[MAXMODES];
int gscratchlistsize;

int greffreq;
double gtxvcosplit;
double grxvcosplit;
double glbvco1splittx;
double glbvco2splittx;
double glbvco3splittx;
double glbvco1splitrx;
double glbvco2splitrx;
double glbvco3splitrx;
int gnmodes;
long long glineno;
int gdebug;
int gfatal;

// Has to run before main reads the options, since a later call would clear the gdebug that -d
// sets.
void initglobals()
{
    for (int i = 0; i < MAXMODES; i++) {
        gscratchlist[i] = 0;
        initmode(&gmodedef[i]);
    }
    initmode(&gscratchmodedef);
    gtxvcosplit = -1.0;
    grxvcosplit = -1.0;
    greffreq = -1;
    gscratchlistsize = 0;
    glineno = 1;
    gnmodes = 32;
    gdebug = 0;
    glbvco1splittx = 40200000.0;
    glbvco2splittx = 50000000.0;
    glbvco3splittx = 59000000.0;
    glbvco1splitrx = 38100000.0;
    glbvco2splitrx = 47100000.0;
    glbvco3splitrx = 56900000.0;
}

void parsefailed(int status)
{
    // Only records the status, and a second call would overwrite it; the caller must stop the
    // parse itself.
    gfatal = status;
    // The trace ends where the run used to end, at the failure.
    yydebug = 0;
}

Settings gensettings()
{
    // The order is that of the fields of Settings; two swapped doubles would still compile.
    return {greffreq,       gtxvcosplit,    grxvcosplit,    glbvco1splittx, glbvco2splittx,
            glbvco3splittx, glbvco1splitrx, glbvco2splitrx, glbvco3splitrx};
}

void settleencoding()
{
    bool first = true;
    // With gnmodes at 32 the last entry settled is 31, mode 32; a defined mode 33 is passed over.
    for (int k = 0; k < gnmodes && k < MAXMODES; k++) {
        Modestruct &m = gmodedef[k];
        if (!m.defined)
            continue;
        if (first) {
            // The first defined entry, not necessarily entry 0, supplies the frequencies,
            // converted from the table's megahertz.
            Settings s = firstsplits(gensettings(), tohertz(m.txfreq), tohertz(m.rxfreq));
            gtxvcosplit = s.txvcosplit;
            grxvcosplit = s.rxvcosplit;
            first = false;
        }
        m = heldsquelch(m);
    }
}
