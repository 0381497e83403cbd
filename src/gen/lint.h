// The parts of the lint of option -w: the notes the grammar takes while the
// file is read (lintnotes.cpp), the texts of values in its findings
// (linttext.cpp), the checks of each mode (lintmodes.cpp), and the checks of
// the global settings with the pass that prints every finding in line order
// (lint.cpp). The lint reaches the record only through the core.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keywords.h"
#include "record.h"
#include "vellorygen.h"
#include "grammar.hpp"

namespace lintcheck {

// Keywords index the statement slots by their token codes.
constexpr int firstkw = GREFFREQ;
constexpr int nkw = ERROR - GREFFREQ + 1;

constexpr int kwslot(int kw)
{
    return kw - firstkw;
}

// Where one statement was written: its line and its place among all
// statements, which orders statements that share a line. Line 0: none.
struct Stmt {
    long long line;
    long long seq;
    long long prev;     // line of an earlier statement of the kind in the block
    // The value's text as written, in the notes' pool, where it is long
    // enough (11 characters or more) that the number the grammar holds may
    // show it otherwise: clipped to an int, or in more digits than a double
    // keeps. Null for a shorter one.
    const char *written = nullptr;
    bool sign = false;  // a "-" before the number, which the scanner left out
};

struct Modelines {
    long long block;        // line of the MODE word
    long long blockseq;
    long long replaced;     // line of an earlier block for the same mode
    std::uint64_t stmtmask; // the slots of stmt and no in use
    std::uint64_t nomask;
    Stmt stmt[nkw];
    Stmt no[nkw];           // TXPL NO and its like
    char txdpl[12];         // the digits as written
    char rxdpl[12];
    std::size_t labellen;   // the label as written, before it was cut: bytes
    std::size_t labelchars; // and characters
    int labelnl;            // it holds a line end
    int scancount;
    long long scanline[MAXMODES];
    long long scanseq[MAXMODES];
};
static_assert(nkw <= 64);

// The side table: entry n - 1 for mode n, as the mode table, and the block
// being read; the global statements; the value of greffreq as written,
// before it was cut to whole hertz; the count of statements so far.
struct Lintnotes {
    Modelines lines[MAXMODES];
    Modelines scratch;
    int scratchopen;        // the block being read has its sequence number
    Stmt global[nkw];
    double greffreq;
    long long seq;
    // The long texts of values as written, one after another: a run with -w
    // keeps as many as this holds, the later ones are named by their numbers.
    char writtenpool[1 << 20];
    std::size_t writtenused;
};

// A finding said by default is one where the image holds another value than
// the file writes; the others, a file likely not meant so while every value
// is held as written, are said under -w only.
struct Finding {
    long long line;
    long long seq;
    bool always;
    char text[1024];
};

// A mode has at most a few findings per statement kind and one per scan list
// entry; the global settings a few each.
constexpr int maxmodefindings = 4 * nkw + MAXMODES + 16;
constexpr int maxglobalfindings = 4 * nkw;

// The modes whose VCO range an explicit split outside their band changes:
// counted per split, named at the split's statement.
struct Splituse {
    int count;
    int first;
    long long firstline;
    band firstband;
};

// What one pass of the checks finds.
struct Lintrun {
    Finding mode[maxmodefindings];
    int nmode;
    Finding global[maxglobalfindings];
    int nglobal;
    Splituse txsplituse;
    Splituse rxsplituse;
    Splituse lbsplituse[6];
    int otherband;      // findings of a VCO range that another band's mode left in force
};

[[gnu::format(printf, 6, 7)]] void add(Finding *list, int *count, int cap, const Stmt &at, bool always,
                                       const char *fmt, ...);

// ---- Texts of values
// A value is named as written up to this many characters; a longer one by
// as many and its length.
constexpr std::size_t maxwritten = 400;
struct Text {
    char s[maxwritten + 48];
};
// A real or a whole number as the finding names it: as written where the
// written text is longer than the number shows it, else as the number.
Text shown(double v, const Stmt &s);
Text shownint(long long v, const Stmt &s);
Text kwname(int kw);
Text real(double v);
Text megahertz(long long hz);
const char *bandname(band b);
Text value(int kw, const Modestruct &m, const Modelines &l);
Text globalvalue(const Gen &g, int kw);
// The finding of a number written with a sign: what carries no sign, and
// what the image holds of the value as read.
void signfinding(int kw, const Text &v, char *out, std::size_t size);

// ---- The checks
// The first mode the encoder meets fixes the splits the file leaves unset.
struct Firstmode {
    int n;
    band tx;
    band rx;
};
Firstmode firstencoded(const Gen &g);
// The band of a mode's transmit frequency; usable when the record can be
// made from it.
band bandofmode(const Gen &g, int mode, bool *usable);
void checkmode(const Gen &g, Lintrun *run, int n, const Firstmode &first);

} // namespace lintcheck
