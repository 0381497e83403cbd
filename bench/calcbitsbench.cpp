// Per-record cost of the encoder. One iteration encodes one record; the
// cases cycle through every band and every kind of coded squelch, with values
// the encoder takes without a warning, so no message is timed.
#include <array>
#include <cstddef>

#include <benchmark/benchmark.h>

#include "numbers.h"
#include "vellorygen.h"

namespace {

struct Benchcase {
    double txfreq;          // megahertz
    double rxfreq;
    int refreq;             // -1: the band default
    double txpl;            // hertz; 0.0: no tone
    int txdpl;              // the code's number; 0: no code
    double rxpl;
    int rxdpl;
    int timeout;
    int scanlistsize;       // the list is modes 1, 2, ...
};

// Every transmit frequency is a multiple of its reference frequency.
constexpr std::array<Benchcase, 8> benchcases = {{
    {146.52, 146.52, -1, 100.0, 0, 0.0, 0, 0, 0},
    {42.0, 42.0, -1, 0.0, 0023, 67.0, 0, 60, 3},
    {462.5625, 467.5625, 6250, 0.0, 0, 0.0, 0754, 120, 0},
    {806.0125, 851.0125, -1, 136.5, 0, 136.5, 0, 30, 12},
    {321.69375, 330.775, 6250, 0.0, 0245, 203.5, 0, 465, 32},
    {146.5125, 155.025, 6250, 0.0, 0, 0.0, 0, 15, 1},
    {53.5, 60.0, 5000, 88.5, 0, 0.0, 0431, 90, 5},
    {925.73, 859.6375, 5000, 0.0, 0, 250.3, 0, 180, 8},
}};

std::array<Modestruct, benchcases.size()> benchmodes;

void setupmodes()
{
    for (std::size_t i = 0; i < benchcases.size(); ++i) {
        const Benchcase &c = benchcases[i];
        Modestruct &m = benchmodes[i];
        initmode(&m);
        m.defined = 1;
        m.txfreq = c.txfreq;
        m.rxfreq = c.rxfreq;
        m.refreq = c.refreq;
        m.txpl = c.txpl;
        m.txplflag = c.txpl != 0.0;
        m.txdpl = c.txdpl;
        m.txdplflag = c.txdpl != 0;
        m.rxpl = c.rxpl;
        m.rxplflag = c.rxpl != 0.0;
        m.rxdpl = c.rxdpl;
        m.rxdplflag = c.rxdpl != 0;
        m.timeout = c.timeout;
        m.scanlistsize = c.scanlistsize;
        for (int k = 0; k < c.scanlistsize; ++k)
            m.npscanlist[k] = k + 1;
        m.scantype = static_cast<int>(i % 4);
        m.rxextender = static_cast<int>(i % 2);
    }
}

void benchcalcbits(benchmark::State &state)
{
    setupmodes();
    // As a generator run encodes them: the first mode fixes the splits.
    const Settings settings = firstsplits(defaultsettings, tohertz(benchmodes[0].txfreq), tohertz(benchmodes[0].rxfreq));
    unsigned char plugbuf[16];
    // Warnings are formatted, as in a run, and dropped.
    Diagnostics dropped{[](const Diagnostic &) {}};
    std::size_t i = 0;
    for (auto _ : state) {
        calcbits(&benchmodes[i], settings, plugbuf, &dropped);
        benchmark::DoNotOptimize(plugbuf);
        if (++i == benchmodes.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

}

BENCHMARK(benchcalcbits)->Name("calcbits");
