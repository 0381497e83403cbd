// The lint's notes, taken while the grammar reads the file: where each
// statement of each block and each global statement was written, and the
// few texts the settings keep less of. Every run notes them: the findings
// where the image holds another value than written are said by default.

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "lint.h"

using namespace lintcheck;

namespace {

void openblock(Lintnotes &notes)
{
    if (!notes.scratchopen)
        notes.scratch.blockseq = ++notes.seq;
    notes.scratchopen = 1;
}

// The number just read, if the token just read (yytext) is one and long,
// into the pool for s.
void notewritten(Lintnotes &notes, Stmt *s, const char *yytext)
{
    s->written = nullptr;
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
    if (notes.writtenused + n > sizeof notes.writtenpool)
        return;
    char *to = notes.writtenpool + notes.writtenused;
    memcpy(to, text, n);
    s->written = to;
    notes.writtenused += n;
}

void note(Gen &g, Stmt *s, long long line)
{
    s->prev = s->line;
    s->line = line;
    s->seq = ++g.notes->seq;
    s->sign = tokensigned(g);
    notewritten(*g.notes, s, tokentext(g));
}

// The DPL digits as the token held them, if the token just read (yytext)
// is the number the grammar got; otherwise the number itself.
void dpltext(int value, char *text, std::size_t size, const char *yytext)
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


void notestmt(Gen &g, int kw, long long line)
{
    Lintnotes &notes = *g.notes;
    if (isglobal(kw)) {
        note(g, &notes.global[kwslot(kw)], line);
        return;
    }
    openblock(notes);
    note(g, &notes.scratch.stmt[kwslot(kw)], line);
    notes.scratch.stmtmask |= std::uint64_t{1} << kwslot(kw);
    // A later tone or code replaces the NO before it.
    notes.scratch.no[kwslot(kw)].line = 0;
}

void notereal(Gen &g, int kw, double written, long long line)
{
    if (kw == GREFFREQ)
        g.notes->greffreq = written;
    notestmt(g, kw, line);
}

void noteword(Gen &g, int kw, int value, long long line)
{
    if (value >= 0)
        notestmt(g, kw, line);
}

void noteno(Gen &g, int kw, long long line)
{
    Lintnotes &notes = *g.notes;
    openblock(notes);
    note(g, &notes.scratch.no[kwslot(kw)], line);
    notes.scratch.nomask |= std::uint64_t{1} << kwslot(kw);
}

void notedpl(Gen &g, int kw, int value, long long line)
{
    Modelines &s = g.notes->scratch;
    dpltext(value, kw == TXDPL ? s.txdpl : s.rxdpl, sizeof s.txdpl, tokentext(g));
    notestmt(g, kw, line);
}

void notelabel(Gen &g, const char *written, long long line)
{
    Modelines &s = g.notes->scratch;
    s.labellen = strlen(written);
    s.labelchars = textchars(written, s.labellen);
    s.labelnl = strchr(written, '\n') != nullptr;
    notestmt(g, LABEL, line);
}

void notescan(Gen &g, long long line)
{
    Lintnotes &notes = *g.notes;
    openblock(notes);
    // An entry beyond the list's room was dropped, with a message.
    if (notes.scratch.scancount >= g.gscratchlistsize)
        return;
    int i = notes.scratch.scancount++;
    notes.scratch.scanline[i] = line;
    notes.scratch.scanseq[i] = ++notes.seq;
}

namespace {

// Block by block the table entries and the scratch are cleared and copied
// only as far as they are in use, so that a file of many small blocks costs
// what its statements cost.
// Slot by slot of the mask's set bits, lowest first: a block's few
// statements cost a turn each, not one per slot below the highest.
void clearslots(Stmt *slots, std::uint64_t mask)
{
    for (; mask != 0; mask &= mask - 1)
        slots[std::countr_zero(mask)] = Stmt{};
}

void copyslots(Stmt *to, const Stmt *from, std::uint64_t mask)
{
    for (; mask != 0; mask &= mask - 1) {
        int i = std::countr_zero(mask);
        to[i] = from[i];
    }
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

void notemode(Gen &g, int n)
{
    Lintnotes &notes = *g.notes;
    openblock(notes);
    Modelines &e = notes.lines[n - 1];
    long long earlier = e.block;
    moveblock(&e, &notes.scratch);
    e.block = g.gmodeline;
    e.replaced = earlier;
    notes.scratchopen = 0;
}
