// The lint's notes, taken while the grammar reads the file: where each
// statement of each block and each global statement was written, and the
// few texts the settings keep less of. Without -w nothing is noted.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "lint.h"

int glint;
long long gmodeline;

// The flex scanner's text of the token just read.
extern char *yytext;

namespace lintcheck {

Lintnotes glintnotes;

bool isglobal(int kw)
{
    return kw == GREFFREQ || kw == NMODES || (kw >= TXVCOSPLIT && kw <= LBVCO3SPLITRX);
}

} // namespace lintcheck

using namespace lintcheck;

namespace {

void openblock()
{
    if (!glintnotes.scratchopen)
        glintnotes.scratch.blockseq = ++glintnotes.seq;
    glintnotes.scratchopen = 1;
}

// The long texts of values as written, one after another: a run with -w
// keeps as many as this holds, the later ones are named by their numbers.
char writtenpool[1 << 20];
std::size_t writtenused;

// The number just read, if the token just read is one and long, into the
// pool for s.
void notewritten(Stmt *s)
{
    s->written = -1;
    if (yytext == nullptr || yytext[0] < '0' || yytext[0] > '9')
        return;
    std::size_t len = strlen(yytext);
    if (len < 11)
        return;
    char text[maxwritten + 48];
    if (len > maxwritten)
        snprintf(text, sizeof text, "%.*s... (%llu characters)", static_cast<int>(maxwritten), yytext,
                 static_cast<unsigned long long>(len));
    else
        snprintf(text, sizeof text, "%s", yytext);
    std::size_t n = strlen(text) + 1;
    if (writtenused + n > sizeof writtenpool)
        return;
    memcpy(writtenpool + writtenused, text, n);
    s->written = static_cast<long long>(writtenused);
    writtenused += n;
}

void note(Stmt *s)
{
    s->prev = s->line;
    s->line = glineno;
    s->seq = ++glintnotes.seq;
    notewritten(s);
}

// The DPL digits as the token held them, if the token just read is the
// number the grammar got; otherwise the number itself.
void dpltext(int value, char *text, std::size_t size)
{
    std::size_t n = 0;
    long long v = 0;
    if (yytext != nullptr)
        for (; yytext[n] >= '0' && yytext[n] <= '9' && n + 1 < size; n++)
            v = std::min(v * 10 + (yytext[n] - '0'), 2147483647LL);
    if (n > 0 && v == value && (yytext[n] < '0' || yytext[n] > '9')) {
        memcpy(text, yytext, n);
        text[n] = 0;
    } else
        snprintf(text, size, "%d", value);
}

} // namespace


// The side table costs a run without -w nothing.
void notestmt(int kw)
{
    if (!glint)
        return;
    if (isglobal(kw)) {
        note(&glintnotes.global[kwslot(kw)]);
        return;
    }
    openblock();
    note(&glintnotes.scratch.stmt[kwslot(kw)]);
    glintnotes.scratch.stmtmask |= std::uint64_t{1} << kwslot(kw);
    // A later tone or code replaces the NO before it.
    glintnotes.scratch.no[kwslot(kw)].line = 0;
}

void notereal(int kw, double written)
{
    if (kw == GREFFREQ)
        glintnotes.greffreq = written;
    notestmt(kw);
}

void noteword(int kw, int value)
{
    if (value >= 0)
        notestmt(kw);
}

void noteno(int kw)
{
    if (!glint)
        return;
    openblock();
    note(&glintnotes.scratch.no[kwslot(kw)]);
    glintnotes.scratch.nomask |= std::uint64_t{1} << kwslot(kw);
}

void notedpl(int kw, int value)
{
    if (!glint)
        return;
    dpltext(value, kw == TXDPL ? glintnotes.scratch.txdpl : glintnotes.scratch.rxdpl, sizeof glintnotes.scratch.txdpl);
    notestmt(kw);
}

void notelabel(const char *written)
{
    if (!glint)
        return;
    glintnotes.scratch.labellen = strlen(written);
    glintnotes.scratch.labelchars = textchars(written, glintnotes.scratch.labellen);
    glintnotes.scratch.labelnl = strchr(written, '\n') != nullptr;
    notestmt(LABEL);
}

void notescan()
{
    if (!glint)
        return;
    openblock();
    // An entry beyond the list's room was dropped, with a message.
    if (glintnotes.scratch.scancount >= gscratchlistsize)
        return;
    int i = glintnotes.scratch.scancount++;
    glintnotes.scratch.scanline[i] = glineno;
    glintnotes.scratch.scanseq[i] = ++glintnotes.seq;
}

namespace {

// Block by block the table entries and the scratch are cleared and copied
// only as far as they are in use, so that a file of many small blocks costs
// what its statements cost.
void clearslots(Stmt *slots, std::uint64_t mask)
{
    for (int i = 0; mask != 0; i++, mask >>= 1)
        if (mask & 1)
            slots[i] = Stmt{};
}

void copyslots(Stmt *to, const Stmt *from, std::uint64_t mask)
{
    for (int i = 0; mask != 0; i++, mask >>= 1)
        if (mask & 1)
            to[i] = from[i];
}

void moveblock(Modelines *to, Modelines *from)
{
    clearslots(to->stmt, to->stmtmask);
    clearslots(to->no, to->nomask);
    copyslots(to->stmt, from->stmt, from->stmtmask);
    copyslots(to->no, from->no, from->nomask);
    clearslots(from->stmt, from->stmtmask);
    clearslots(from->no, from->nomask);
    to->stmtmask = from->stmtmask;
    to->nomask = from->nomask;
    to->blockseq = from->blockseq;
    memcpy(to->txdpl, from->txdpl, sizeof to->txdpl);
    memcpy(to->rxdpl, from->rxdpl, sizeof to->rxdpl);
    to->labellen = from->labellen;
    to->labelchars = from->labelchars;
    to->labelnl = from->labelnl;
    to->scancount = from->scancount;
    for (int i = 0; i < from->scancount; i++) {
        to->scanline[i] = from->scanline[i];
        to->scanseq[i] = from->scanseq[i];
    }
    from->stmtmask = from->nomask = 0;
    from->blockseq = 0;
    from->txdpl[0] = from->rxdpl[0] = 0;
    from->labellen = 0;
    from->labelchars = 0;
    from->labelnl = 0;
    from->scancount = 0;
}

} // namespace

void notemode(int n)
{
    if (!glint)
        return;
    openblock();
    Modelines &e = glintnotes.lines[n - 1];
    long long earlier = e.block;
    moveblock(&e, &glintnotes.scratch);
    e.block = gmodeline;
    e.replaced = earlier;
    glintnotes.scratchopen = 0;
}

const char *lintcheck::writtenvalue(const Stmt &s)
{
    return s.written >= 0 ? writtenpool + s.written : nullptr;
}
