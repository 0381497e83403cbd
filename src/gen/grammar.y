%{
// The grammar of the code plug description file: global statements set the
// settings, each mode block fills the scratch record, which is committed to
// the mode table when the block ends. A pure parser: all it fills is the
// context g it is given, and the scanner's too.
//
// A fatal value is reported where it is found and stops the parse with
// YYABORT, before the action changes anything; gfatal tells the caller the
// status to end the run with. The short helpers stay above the rules, the
// longer ones go out of line below them: the parser's trace (-y) names each
// rule by its line, and the rules keep their lines.

#include <cstdarg>
#include <cstring>
#include <mutex>
#include <shared_mutex>

#include "vellorygen.h"
%}

%code requires {
#include <cstdio>
struct Gen;
// A token's place: the line the scanner stood on when it handed it on; a
// rule's, its last symbol's (the actions name the token read last, LINE).
struct Where {
    long long line;
};
#define YYLLOC_DEFAULT(Cur, Rhs, N) ((Cur) = YYRHSLOC(Rhs, N))
}

%code provides {
int yylex(YYSTYPE *lval, YYLTYPE *lloc, Gen &g);
void yyerror(YYLTYPE *lloc, Gen &g, const char *s);
// The trace of -y, one piece at a time, to the messages of the run that
// traces (see tracedparse).
[[gnu::format(printf, 2, 3)]] void tracef(FILE *, const char *fmt, ...);
#define YYFPRINTF tracef
}

%code {
// The line of the token read last, where the scanner stands: the messages'.
#define LINE (yylloc.line)

namespace {

// The checks of fatal values report the value, then stop the parse: they
// return false, and the action aborts.
bool fatal(Gen &g)
{
    parsefailed(g, EXITBAD);
    return false;
}

bool setgreffreq(Gen &g, double v, long long line)
{
    // Cut toward zero, it must be a positive int: every mode without a
    // reference frequency of its own is divided by it.
    if (!(v >= 1.0 && v < 2147483648.0)) {
        say(g, Severity::error, line, "global reference frequency %f is invalid at line %lld", v, line);
        return fatal(g);
    }
    g.settings.reffreq = static_cast<int>(v);
    return true;
}

bool setnmodes(Gen &g, int n, long long line)
{
    if (n > MAXMODES) {
        say(g, Severity::error, line, "nmodes %d is larger than MAXMODES (%d) at line %lld", n, MAXMODES, line);
        return fatal(g);
    }
    g.gnmodes = n;
    return true;
}

bool commitmode(Gen &g, int n, long long line)
{
    if (n > MAXMODES) {
        say(g, Severity::error, line, "mode %d is larger than MAXMODES (%d) at line %lld", n, MAXMODES, line);
        return fatal(g);
    }
    if (n < 1) {
        say(g, Severity::error, line, "mode %d is smaller than 1 at line %lld", n, line);
        return fatal(g);
    }
    g.gmodedef[n - 1] = g.gscratchmodedef;
    g.gmodedef[n - 1].defined = 1;
    g.gscratchlistsize = 0;
    g.scanlistcut = false;
    initmode(&g.gscratchmodedef);
    return true;
}

void setlabel(Gen &g, const char *s)
{
    memset(g.gscratchmodedef.label, 0, sizeof g.gscratchmodedef.label);
    memcpy(g.gscratchmodedef.label, s, labelkeeps(s));
}

void addscan(Gen &g, int mode, long long line)
{
    if (g.gscratchlistsize < MAXMODES) {
        g.gscratchlist[g.gscratchlistsize++] = mode;
        return;
    }
    if (!g.scanlistcut)
        say(g, Severity::warning, line, "scan list longer than %d entries at line %lld; the rest is dropped",
            MAXMODES, line);
    g.scanlistcut = true;
}

void endscanlist(Gen &g)
{
    for (int i = 0; i < g.gscratchlistsize; i++)
        g.gscratchmodedef.npscanlist[i] = g.gscratchlist[i];
    g.gscratchmodedef.scanlistsize = g.gscratchlistsize;
}

// A word where the grammar wants another token: the word, when the scanner
// kept it, and what was wanted, when the rule knows it. Out of line at the
// end of this file, with the reason for %expect.
void unexpected(Gen &g, const char *word, const char *expecting, long long line);

// The digits of a DPL code as the file writes them. Out of line at the end.
void setdpl(int value, int *code);

// A DPL code and a PL tone of one direction exclude each other; the value
// of the one given up stays in its field. Out of line at the end.
void settxdpl(Modestruct &m, int value);
void settxpl(Modestruct &m, double hz);
void setrxdpl(Modestruct &m, int value);
void setrxpl(Modestruct &m, double hz);

bool settimeout(Gen &g, int secs, long long line)
{
    if (secs % 15 != 0 || secs > 465) {
        say(g, Severity::error, line,
            "timeout value %d invalid at line %lld; must be 0-465, evenly divisible by 15 seconds", secs, line);
        return fatal(g);
    }
    g.gscratchmodedef.timeout = secs;
    return true;
}

bool setrefreq(Gen &g, int hz, long long line)
{
    if (hz != 4166 && hz != 5000 && hz != 6250) {
        say(g, Severity::error, line, "reference frequency %d is invalid at line %lld", hz, line);
        return fatal(g);
    }
    g.gscratchmodedef.refreq = hz;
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

%define api.pure full
%define api.location.type {Where}
%locations
%param {Gen &g}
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

%printer { YYFPRINTF(yyo, "%.6f", $$); } <dval>
%printer { YYFPRINTF(yyo, "%d", $$); } <ival>
%printer { YYFPRINTF(yyo, "%s", $$); } <sval>

%%

codeplug    : stmtstream
            ;

stmtstream  : %empty
            | stmtstream gstmt
            ;

gstmt       : stmt ';'
            ;

stmt        : %empty
            | GREFFREQ DOUBLE           { if (!setgreffreq(g, $2, LINE)) YYABORT; notereal(g, GREFFREQ, $2, LINE); }
            | TXVCOSPLIT DOUBLE         { g.settings.txvcosplit = $2; notestmt(g, TXVCOSPLIT, LINE); }
            | RXVCOSPLIT DOUBLE         { g.settings.rxvcosplit = $2; notestmt(g, RXVCOSPLIT, LINE); }
            | LBVCO1SPLITTX DOUBLE      { g.settings.lbvco1splittx = $2; notestmt(g, LBVCO1SPLITTX, LINE); }
            | LBVCO2SPLITTX DOUBLE      { g.settings.lbvco2splittx = $2; notestmt(g, LBVCO2SPLITTX, LINE); }
            | LBVCO3SPLITTX DOUBLE      { g.settings.lbvco3splittx = $2; notestmt(g, LBVCO3SPLITTX, LINE); }
            | LBVCO1SPLITRX DOUBLE      { g.settings.lbvco1splitrx = $2; notestmt(g, LBVCO1SPLITRX, LINE); }
            | LBVCO2SPLITRX DOUBLE      { g.settings.lbvco2splitrx = $2; notestmt(g, LBVCO2SPLITRX, LINE); }
            | LBVCO3SPLITRX DOUBLE      { g.settings.lbvco3splitrx = $2; notestmt(g, LBVCO3SPLITRX, LINE); }
            | NMODES INTEGER            { if (!setnmodes(g, $2, LINE)) YYABORT; notestmt(g, NMODES, LINE); }
            | MODE INTEGER mstmtblock   { if (!commitmode(g, $2, LINE)) YYABORT; notemode(g, $2); }
            | ERROR                     { unexpected(g, $1, "global config statements", LINE); }
            ;

mstmtblock  : '{' mstmtstream '}'
            | ERROR                     { unexpected(g, $1, "a left brace", LINE); }
            ;

mstmtstream : %empty
            | mstmtstream xmstmt
            | ERROR                     { unexpected(g, $1, BLOCKSTATEMENTS, LINE); }
            ;

xmstmt      : mstmt ';'
            | ERROR                     { unexpected(g, nullptr, nullptr, LINE); }
            ;

mstmt       : LABEL STRING              { setlabel(g, $2); notelabel(g, $2, LINE); }
            | NPSCANLIST intlist        { endscanlist(g); notestmt(g, NPSCANLIST, LINE); }
            | TXDPL INTEGER             { settxdpl(g.gscratchmodedef, $2); notedpl(g, TXDPL, $2, LINE); }
            | TXDPL NO                  { noteno(g, TXDPL, LINE); }
            | TXDPLINV yesorno          { setword(&g.gscratchmodedef.txdplinv, $2); noteword(g, TXDPLINV, $2, LINE); }
            | TXPL DOUBLE               { settxpl(g.gscratchmodedef, $2); notestmt(g, TXPL, LINE); }
            | TXPL NO                   { noteno(g, TXPL, LINE); }
            | TXMPL yesorno             { setword(&g.gscratchmodedef.txmpl, $2); noteword(g, TXMPL, $2, LINE); }
            | RXDPL INTEGER             { setrxdpl(g.gscratchmodedef, $2); notedpl(g, RXDPL, $2, LINE); }
            | RXDPL NO                  { noteno(g, RXDPL, LINE); }
            | RXDPLINV yesorno          { setword(&g.gscratchmodedef.rxdplinv, $2); noteword(g, RXDPLINV, $2, LINE); }
            | RXPL DOUBLE               { setrxpl(g.gscratchmodedef, $2); notestmt(g, RXPL, LINE); }
            | RXPL NO                   { noteno(g, RXPL, LINE); }
            | RXMPL yesorno             { setword(&g.gscratchmodedef.rxmpl, $2); noteword(g, RXMPL, $2, LINE); }
            | TIMEOUT INTEGER           { if (!settimeout(g, $2, LINE)) YYABORT; notestmt(g, TIMEOUT, LINE); }
            | TXPOWER hiorlow           { g.gscratchmodedef.txpower = $2; notestmt(g, TXPOWER, LINE); }
            | REFFREQ INTEGER           { if (!setrefreq(g, $2, LINE)) YYABORT; notestmt(g, REFFREQ, LINE); }
            | SCANTYPE scantype         { setword(&g.gscratchmodedef.scantype, $2); noteword(g, SCANTYPE, $2, LINE); }
            | TBSCAN yesorno            { setword(&g.gscratchmodedef.tbscan, $2); noteword(g, TBSCAN, $2, LINE); }
            | P2SCANMODE INTEGER        { g.gscratchmodedef.p2scanmode = $2; notestmt(g, P2SCANMODE, LINE); }
            | NPSCANSOURCE selorfixed   { setword(&g.gscratchmodedef.npscansource, $2); noteword(g, NPSCANSOURCE, $2, LINE); }
            | SQUELCHTYPE sqtype        { setword(&g.gscratchmodedef.squelchtype, $2); noteword(g, SQUELCHTYPE, $2, LINE); }
            | P1SCANMODE INTEGER        { g.gscratchmodedef.p1scanmode = $2; notestmt(g, P1SCANMODE, LINE); }
            | TXFREQ DOUBLE             { g.gscratchmodedef.txfreq = $2; notestmt(g, TXFREQ, LINE); }
            | RXFREQ DOUBLE             { g.gscratchmodedef.rxfreq = $2; notestmt(g, RXFREQ, LINE); }
            | RXEXTENDER yesorno        { setword(&g.gscratchmodedef.rxextender, $2); noteword(g, RXEXTENDER, $2, LINE); }
            | ERROR                     { unexpected(g, $1, nullptr, LINE); }
            ;

intlist     : %empty
            | intlist INTEGER           { addscan(g, $2, LINE); notescan(g, LINE); }
            | intlist ERROR             { unexpected(g, $2, "an integer", LINE); }
            | ERROR                     { unexpected(g, $1, "an integer", LINE); }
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
            | ERROR                     { unexpected(g, $1, "scan type", LINE); $$ = -1; }
            ;
none        : NONE                      { $$ = 2; } ;
nonpri      : NONPRI                    { $$ = 3; } ;
sglpri      : SGLPRI                    { $$ = 1; } ;
dblpri      : DBLPRI                    { $$ = 0; } ;

yesorno     : yes
            | no
            | ERROR                     { unexpected(g, $1, "YES or NO", LINE); $$ = -1; }
            ;
yes         : YES                       { $$ = 1; } ;
no          : NO                        { $$ = 0; } ;

selorfixed  : selectable
            | fixed
            | ERROR                     { unexpected(g, $1, "SELECTABLE or FIXED", LINE); $$ = -1; }
            ;
selectable  : SELECTABLE                { $$ = 0; } ;
fixed       : FIXED                     { $$ = 1; } ;

sqtype      : stdstd
            | andstd
            | andor
            | ERROR                     { unexpected(g, $1, "squelch type", LINE); $$ = -1; }
            ;
stdstd      : STDSTD                    { $$ = 3; } ;
andstd      : ANDSTD                    { $$ = 1; } ;
andor       : ANDOR                     { $$ = 0; } ;

%%

// The two conflicts of %expect are both an ERROR token at the start of a
// list: the ERROR alternative of mstmtstream or intlist itself, against an
// empty list followed by the ERROR of an xmstmt or of the list's next entry.
// Bison shifts, so the list's own alternative reports the word.

void yyerror(YYLTYPE *lloc, Gen &g, const char *s)
{
    say(g, Severity::error, lloc->line, "%s on line %lld", s, lloc->line);
    hintsyntax(g, s);
}

namespace {

void unexpected(Gen &g, const char *word, const char *expecting, long long line)
{
    if (word == nullptr)
        say(g, Severity::warning, line, "unexpected token at line %lld", line);
    else if (expecting == nullptr)
        say(g, Severity::warning, line, "unexpected token %s at line %lld", word, line);
    else
        say(g, Severity::warning, line, "unexpected token %s; expecting %s at line %lld", word, expecting, line);
    hintword(g, word, expecting, line);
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

void settxdpl(Modestruct &m, int value)
{
    m.txdplflag = 1;
    m.txplflag = 0;
    setdpl(value, &m.txdpl);
}

void settxpl(Modestruct &m, double hz)
{
    m.txplflag = 1;
    m.txdplflag = 0;
    m.txpl = hz;
}

void setrxdpl(Modestruct &m, int value)
{
    m.rxdplflag = 1;
    m.rxplflag = 0;
    setdpl(value, &m.rxdpl);
}

void setrxpl(Modestruct &m, double hz)
{
    m.rxplflag = 1;
    m.rxdplflag = 0;
    m.rxpl = hz;
}

} // namespace

// The trace of -y. The skeleton writes it through YYFPRINTF, also where it
// is given no context (the stack), and tells it by yydebug, a global: so a
// traced parse holds the trace lock alone, every other parse shares it, and
// the pieces go to the messages of the run that holds it.
namespace {

struct Tracing {
    std::shared_mutex lock;
    Diagnostics *to;
};
Tracing tracing;

} // namespace

void tracef(FILE *, const char *fmt, ...)
{
    // The separator of a location the skeleton prints: the trace keeps the
    // text it had before the tokens carried their lines.
    if (std::strcmp(fmt, ": ") == 0)
        return;
    va_list ap;
    va_start(ap, fmt);
    vreportf(tracing.to, Severity::trace, 0, 0, 0, fmt, ap);
    va_end(ap);
}

int readdescription(Gen &g)
{
    if (!g.trace) {
        std::shared_lock<std::shared_mutex> shared(tracing.lock);
        return parsedescription(g);
    }
    std::unique_lock<std::shared_mutex> alone(tracing.lock);
    // Switched off again however the parse ends, a throw of the caller's
    // messages included.
    struct Traced {
        explicit Traced(Diagnostics *to)
        {
            tracing.to = to;
            yydebug = 1;
        }
        ~Traced()
        {
            yydebug = 0;
            tracing.to = nullptr;
        }
        Traced(const Traced &) = delete;
        Traced &operator=(const Traced &) = delete;
    } traced(g.messages);
    return parsedescription(g);
}
