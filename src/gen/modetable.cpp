// The generator's context: the mode table and the settings, filled by the
// grammar and settled once before the encoder reads them.

#include <cstdarg>

#include "hints.h"
#include "lint.h"
#include "numbers.h"
#include "vellorygen.h"

Gen::Gen() : gscratchlist{}
{
    for (Modestruct &m : gmodedef)
        initmode(&m);
    initmode(&gscratchmodedef);
}

Gen::~Gen() = default;

std::unique_ptr<Gen> newgen(Diagnostics *messages, bool lint)
{
    auto g = std::make_unique<Gen>();
    g->messages = messages;
    g->glint = lint;
    // Every run takes the notes and keeps the tokens: what the image holds
    // otherwise than written is said by default. About 3 MB together: the
    // heap's, not the stack's, and only the pages in use are ever touched.
    g->notes = zeroed<lintcheck::Lintnotes>();
    g->hints = zeroed<Hints>();
    return g;
}

void parsefailed(Gen &g, int status)
{
    g.gfatal = status;
    // The trace ends where the run used to end, at the failure.
    if (g.trace)
        yydebug = 0;
}

void say(Gen &g, Severity severity, long long line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vreportf(g.messages, severity, line, 0, 0, fmt, ap);
    va_end(ap);
}

void settleencoding(Gen &g)
{
    bool first = true;
    for (int k = 0; k < g.gnmodes && k < MAXMODES; k++) {
        Modestruct &m = g.gmodedef[k];
        if (!m.defined)
            continue;
        if (first) {
            Settings s = firstsplits(g.settings, tohertz(m.txfreq), tohertz(m.rxfreq));
            g.settings.txvcosplit = s.txvcosplit;
            g.settings.rxvcosplit = s.rxvcosplit;
            first = false;
        }
        m = heldsquelch(m);
    }
}
