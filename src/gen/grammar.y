%{
// The grammar of the code plug description file: global statements set the
// global settings, each mode block fills the scratch record, which is
// committed to the mode table when the block ends.
//
// A fatal value is reported where it is found and stops the parse with
// YYABORT, before the action changes anything; gfatal tells main the status
// to end the run with. The short helpers stay above the rules, the longer
// ones go out of line below them: the parser's trace (-y) names each rule
// by its line, and the rules keep their lines.

#include <cstdio>
#include <cstring>

#include "vellorygen.h"
%}

%code provides {
int yylex();
void yyerror(const char *s);
}

%code {
namespace {

int scanlistcut;    // the excess of this block's scan lists was reported

// The checks of fatal values report the value, then stop the parse: they
// return false, and the action aborts.
bool fatal()
{
    parsefailed(EXITBAD);
    return false;
}

bool setgreffreq(double v)
{
    // Cut toward zero, it must be a positive int: every mode without a
    // reference frequency of its own is divided by it.
    if (!(v >= 1.0 && v < 2147483648.0)) {
        fprintf(stderr, "global reference frequency %f is invalid at line %lld\n", v, glineno);
        return fatal();
    }
    greffreq = static_cast<int>(v);
    return true;
}

bool setnmodes(int n)
{
    if (n > MAXMODES) {
        fprintf(stderr, "nmodes %d is larger than MAXMODES (%d) at line %lld\n", n, MAXMODES, glineno);
        return fatal();
    }
    gnmodes = n;
    return true;
}

bool commitmode(int n)
{
    if (n > MAXMODES) {
        fprintf(stderr, "mode %d is larger than MAXMODES (%d) at line %lld\n", n, MAXMODES, glineno);
        return fatal();
    }
    if (n < 1) {
        fprintf(stderr, "mode %d is smaller than 1 at line %lld\n", n, glineno);
        return fatal();
    }
    gmodedef[n - 1] = gscratchmodedef;
    gmodedef[n - 1].defined = 1;
    gscratchlistsize = 0;
    scanlistcut = 0;
    initmode(&gscratchmodedef);
    return true;
}

void setlabel(const char *s)
{
    memset(gscratchmodedef.label, 0, sizeof gscratchmodedef.label);
    memcpy(gscratchmodedef.label, s, labelkeeps(s));
}

void addscan(int mode)
{
    if (gscratchlistsize < MAXMODES) {
        gscratchlist[gscratchlistsize++] = mode;
        return;
    }
    if (!scanlistcut)
        fprintf(stderr, "scan list longer than %d entries at line %lld; the rest is dropped\n",
                MAXMODES, glineno);
    scanlistcut = 1;
}

void endscanlist()
{
    for (int i = 0; i < gscratchlistsize; i++)
        gscratchmodedef.npscanlist[i] = gscratchlist[i];
    gscratchmodedef.scanlistsize = gscratchlistsize;
}

// A word where the grammar wants another token: the word, when the scanner
// kept it, and what was wanted, when the rule knows it. Out of line at the
// end of this file, with the reason for %expect.
void unexpected(const char *word, const char *expecting);

// The digits of a DPL code as the file writes them. Out of line at the end.
void setdpl(int value, int *code);

// A DPL code and a PL tone of one direction exclude each other; the value
// of the one given up stays in its field.
void settxdpl(int value)
{
    gscratchmodedef.txdplflag = 1;
    gscratchmodedef.txplflag = 0;
    setdpl(value, &gscratchmodedef.txdpl);
}

void settxpl(double hz)
{
    gscratchmodedef.txplflag = 1;
    gscratchmodedef.txdplflag = 0;
    gscratchmodedef.txpl = hz;
}

void setrxdpl(int value)
{
    gscratchmodedef.rxdplflag = 1;
    gscratchmodedef.rxplflag = 0;
    setdpl(value, &gscratchmodedef.rxdpl);
}

void setrxpl(double hz)
{
    gscratchmodedef.rxplflag = 1;
    gscratchmodedef.rxdplflag = 0;
    gscratchmodedef.rxpl = hz;
}

bool settimeout(int secs)
{
    if (secs % 15 != 0 || secs > 465) {
        fprintf(stderr, "timeout value %d invalid at line %lld; must be 0-465, evenly divisible by 15 seconds\n",
                secs, glineno);
        return fatal();
    }
    gscratchmodedef.timeout = secs;
    return true;
}

bool setrefreq(int hz)
{
    if (hz != 4166 && hz != 5000 && hz != 6250) {
        fprintf(stderr, "reference frequency %d is invalid at line %lld\n", hz, glineno);
        return fatal();
    }
    gscratchmodedef.refreq = hz;
    return true;
}

// A value word that was an unknown word (-1) leaves the field as it was.
void setword(int *field, int value)
{
    if (value >= 0)
        *field = value;
}

} // namespace
}

%define parse.error verbose
%define parse.trace
%expect 2                       // two conflicts on ERROR, explained at the end

%union {
    const char *sval;
    double dval;
    int ival;
    int keyword;
}

%token END 0 "$end"
%token <dval> DOUBLE
%token <ival> INTEGER
%token <keyword> GREFFREQ NMODES REFFREQ MODE
%token <keyword> TXVCOSPLIT RXVCOSPLIT
%token <keyword> LBVCO1SPLITTX LBVCO2SPLITTX LBVCO3SPLITTX
%token <keyword> LBVCO1SPLITRX LBVCO2SPLITRX LBVCO3SPLITRX
%token <keyword> NPSCANLIST TXDPL TXDPLINV TXPL
%token <keyword> RXDPL RXDPLINV RXPL TXMPL RXMPL
%token <keyword> SCANTYPE TBSCAN TIMEOUT TXPOWER
%token <keyword> P2SCANMODE NPSCANSOURCE SQUELCHTYPE P1SCANMODE
%token <keyword> TXFREQ RXFREQ RXEXTENDER
%token <keyword> HIGH LOW NONE NONPRI SGLPRI DBLPRI
%token <keyword> YES NO SELECTABLE FIXED
%token <keyword> STDSTD ANDSTD ANDOR LABEL
%token <sval> STRING ERROR

%type <ival> hiorlow high low scantype none nonpri sglpri dblpri
%type <ival> yesorno yes no selorfixed selectable fixed sqtype stdstd andstd andor

%printer { fprintf(yyo, "%.6f", $$); } <dval>
%printer { fprintf(yyo, "%d", $$); } <ival>
%printer { fprintf(yyo, "%s", $$); } <sval>

%%

codeplug    : stmtstream
            ;

stmtstream  : %empty
            | stmtstream gstmt
            ;

gstmt       : stmt ';'
            ;

stmt        : %empty
            | GREFFREQ DOUBLE           { if (!setgreffreq($2)) YYABORT; notereal(GREFFREQ, $2); }
            | TXVCOSPLIT DOUBLE         { gtxvcosplit = $2; notestmt(TXVCOSPLIT); }
            | RXVCOSPLIT DOUBLE         { grxvcosplit = $2; notestmt(RXVCOSPLIT); }
            | LBVCO1SPLITTX DOUBLE      { glbvco1splittx = $2; notestmt(LBVCO1SPLITTX); }
            | LBVCO2SPLITTX DOUBLE      { glbvco2splittx = $2; notestmt(LBVCO2SPLITTX); }
            | LBVCO3SPLITTX DOUBLE      { glbvco3splittx = $2; notestmt(LBVCO3SPLITTX); }
            | LBVCO1SPLITRX DOUBLE      { glbvco1splitrx = $2; notestmt(LBVCO1SPLITRX); }
            | LBVCO2SPLITRX DOUBLE      { glbvco2splitrx = $2; notestmt(LBVCO2SPLITRX); }
            | LBVCO3SPLITRX DOUBLE      { glbvco3splitrx = $2; notestmt(LBVCO3SPLITRX); }
            | NMODES INTEGER            { if (!setnmodes($2)) YYABORT; notestmt(NMODES); }
            | MODE INTEGER mstmtblock   { if (!commitmode($2)) YYABORT; notemode($2); }
            | ERROR                     { unexpected($1, "global config statements"); }
            ;

mstmtblock  : '{' mstmtstream '}'
            | ERROR                     { unexpected($1, "a left brace"); }
            ;

mstmtstream : %empty
            | mstmtstream xmstmt
            | ERROR                     { unexpected($1, "mode config statments"); }
            ;

xmstmt      : mstmt ';'
            | ERROR                     { unexpected(nullptr, nullptr); }
            ;

mstmt       : LABEL STRING              { setlabel($2); notelabel($2); }
            | NPSCANLIST intlist        { endscanlist(); notestmt(NPSCANLIST); }
            | TXDPL INTEGER             { settxdpl($2); notedpl(TXDPL, $2); }
            | TXDPL NO                  { noteno(TXDPL); }
            | TXDPLINV yesorno          { setword(&gscratchmodedef.txdplinv, $2); noteword(TXDPLINV, $2); }
            | TXPL DOUBLE               { settxpl($2); notestmt(TXPL); }
            | TXPL NO                   { noteno(TXPL); }
            | TXMPL yesorno             { setword(&gscratchmodedef.txmpl, $2); noteword(TXMPL, $2); }
            | RXDPL INTEGER             { setrxdpl($2); notedpl(RXDPL, $2); }
            | RXDPL NO                  { noteno(RXDPL); }
            | RXDPLINV yesorno          { setword(&gscratchmodedef.rxdplinv, $2); noteword(RXDPLINV, $2); }
            | RXPL DOUBLE               { setrxpl($2); notestmt(RXPL); }
            | RXPL NO                   { noteno(RXPL); }
            | RXMPL yesorno             { setword(&gscratchmodedef.rxmpl, $2); noteword(RXMPL, $2); }
            | TIMEOUT INTEGER           { if (!settimeout($2)) YYABORT; notestmt(TIMEOUT); }
            | TXPOWER hiorlow           { gscratchmodedef.txpower = $2; notestmt(TXPOWER); }
            | REFFREQ INTEGER           { if (!setrefreq($2)) YYABORT; notestmt(REFFREQ); }
            | SCANTYPE scantype         { setword(&gscratchmodedef.scantype, $2); noteword(SCANTYPE, $2); }
            | TBSCAN yesorno            { setword(&gscratchmodedef.tbscan, $2); noteword(TBSCAN, $2); }
            | P2SCANMODE INTEGER        { gscratchmodedef.p2scanmode = $2; notestmt(P2SCANMODE); }
            | NPSCANSOURCE selorfixed   { setword(&gscratchmodedef.npscansource, $2); noteword(NPSCANSOURCE, $2); }
            | SQUELCHTYPE sqtype        { setword(&gscratchmodedef.squelchtype, $2); noteword(SQUELCHTYPE, $2); }
            | P1SCANMODE INTEGER        { gscratchmodedef.p1scanmode = $2; notestmt(P1SCANMODE); }
            | TXFREQ DOUBLE             { gscratchmodedef.txfreq = $2; notestmt(TXFREQ); }
            | RXFREQ DOUBLE             { gscratchmodedef.rxfreq = $2; notestmt(RXFREQ); }
            | RXEXTENDER yesorno        { setword(&gscratchmodedef.rxextender, $2); noteword(RXEXTENDER, $2); }
            | ERROR                     { unexpected($1, nullptr); }
            ;

intlist     : %empty
            | intlist INTEGER           { addscan($2); notescan(); }
            | intlist ERROR             { unexpected($2, "an integer"); }
            | ERROR                     { unexpected($1, "an integer"); }
            ;

hiorlow     : high
            | low
            ;
high        : HIGH                      { $$ = 1; } ;
low         : LOW                       { $$ = 0; } ;

scantype    : none
            | nonpri
            | sglpri
            | dblpri
            | ERROR                     { unexpected($1, "scan type"); $$ = -1; }
            ;
none        : NONE                      { $$ = 2; } ;
nonpri      : NONPRI                    { $$ = 3; } ;
sglpri      : SGLPRI                    { $$ = 1; } ;
dblpri      : DBLPRI                    { $$ = 0; } ;

yesorno     : yes
            | no
            | ERROR                     { unexpected($1, "YES or NO"); $$ = -1; }
            ;
yes         : YES                       { $$ = 1; } ;
no          : NO                        { $$ = 0; } ;

selorfixed  : selectable
            | fixed
            | ERROR                     { unexpected($1, "SELECTABLE or FIXED"); $$ = -1; }
            ;
selectable  : SELECTABLE                { $$ = 0; } ;
fixed       : FIXED                     { $$ = 1; } ;

sqtype      : stdstd
            | andstd
            | andor
            | ERROR                     { unexpected($1, "squelch type"); $$ = -1; }
            ;
stdstd      : STDSTD                    { $$ = 3; } ;
andstd      : ANDSTD                    { $$ = 1; } ;
andor       : ANDOR                     { $$ = 0; } ;

%%

// The two conflicts of %expect are both an ERROR token at the start of a
// list: the ERROR alternative of mstmtstream or intlist itself, against an
// empty list followed by the ERROR of an xmstmt or of the list's next entry.
// Bison shifts, so the list's own alternative reports the word.

namespace {

void unexpected(const char *word, const char *expecting)
{
    if (word == nullptr)
        fprintf(stderr, "unexpected token at line %lld\n", glineno);
    else if (expecting == nullptr)
        fprintf(stderr, "unexpected token %s at line %lld\n", word, glineno);
    else
        fprintf(stderr, "unexpected token %s; expecting %s at line %lld\n", word, expecting, glineno);
    if (glint)
        hintword(word, expecting);
}

// The file writes a DPL code as its octal digits, which the scanner read as
// a decimal number: 23 for the code 023. Digits from the first 8 or 9 on
// are not octal and end the code; without any octal digit the code stays.
void setdpl(int value, int *code)
{
    // The decimal digits, at least three, most significant first.
    int digits[10];
    int n = 0;
    do {
        digits[n++] = value % 10;
        value /= 10;
    } while (value != 0 || n < 3);
    int v = 0;
    int octal = 0;
    while (n > 0 && digits[n - 1] < 8) {
        v = v * 8 + digits[--n];
        octal++;
    }
    if (octal > 0)
        *code = v;
}

} // namespace
