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

void initmode(Modestruct *m)
{
    m->defined = 0;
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
