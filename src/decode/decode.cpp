// Decoding of one 16-byte mode record into the statements of a mode block.

#include <cstdint>

#include "record.h"
#include "vellorydecode.h"

namespace {

// One direction's coded squelch from its byte pair: "dpl no" and "pl no", a
// PL tone, or a DPL code. Only the receive tone is narrowed to single
// precision before it is printed; the printed digits depend on it.
void squelch(std::string &out, const char *dir, const Squelchfields &q, bool rx)
{
    // Kind bit 6 clear: a PL tone.
    constexpr unsigned SQUELCHPLMASK = 0x2;
    if (q.kind == SQUELCHNONE) {
        appendf(out, "\t%sdpl no;\n\t%spl no;\n", dir, dir);
    } else if ((q.kind & SQUELCHPLMASK) == 0) {
        double pl = rx ? static_cast<float>(q.count / RXTONEFACTOR) : q.count / TXTONEFACTOR;
        appendf(out, "\t%spl %5.1f;\n", dir, pl);
    } else {
        appendf(out, "\t%sdpl %03o;\n", dir, q.dpl);
    }
    appendf(out, "\t%smpl %s;\n", dir, q.mpl ? "yes" : "no");
}

void frequency(std::string &out, unsigned radio, const char *dir, long long hz)
{
    // Read as a signed 32-bit number, as the radio's own arithmetic wraps
    // modulo 2^32: a sum past 2^31 prints negative.
    auto wrapped = static_cast<int32_t>(static_cast<uint32_t>(hz));
    const char *format = radio == RADIO800 ? "\t%sfreq %10.6f;\n" : "\t%sfreq %8.4f;\n";
    appendf(out, format, dir, wrapped / 1000000.0);
}

// A one-part field's statement; "invalid" for a value without a word.
void wordline(std::string &out, const char *statement, fieldid id, unsigned value)
{
    const char *w = fieldword(id, value);
    appendf(out, "\t%s %s;\n", statement, w != nullptr ? w : "invalid");
}

} // namespace

void decode(std::string &out, unsigned radio, std::span<const unsigned char, RECORDSIZE> record)
{
    const unsigned char *r = record.data();
    bool valid = radio >= RADIOLOW && radio <= RADIO800;
    Recordfields f = readrecord(r, radioband(radio));

    if (f.scanlist != 0) {
        out += "\tnpscanlist";
        for (int mode = 1; mode <= 32; mode++)
            if (f.scanlist & (1u << (mode - 1)))
                appendf(out, " %d", mode);
        out += ";\n";
    }
    squelch(out, "tx", f.tx, false);
    squelch(out, "rx", f.rx, true);
    appendf(out, "\ttimeout %d;\n", f.timeout);
    wordline(out, "txpower", FTXPOWER, static_cast<unsigned>(f.txpower));
    wordline(out, "reffreq", FREFFREQ, f.refcode);
    wordline(out, "scantype", FSCANTYPE, f.scantype);
    wordline(out, "tbscan", FTBSCAN, f.tbscan ? 0 : 1);
    if (f.scantype <= 1)
        appendf(out, "\tp1scanmode %u;\n", f.p1scanmode);
    if (f.scantype == 0)
        appendf(out, "\tp2scanmode %u;\n", f.p2scanmode);
    wordline(out, "npscansource", FNPSCANSOURCE, f.npscansource);
    wordline(out, "squelchtype", FSQUELCHTYPE, f.squelchtype);
    if (!valid)
        return;
    if (!f.txk.null)
        frequency(out, radio, "tx", f.txhz);
    if (!f.rxk.null)
        frequency(out, radio, "rx", f.rxhz);
    if (radio == RADIOLOW && (f.rxk.c & 1) == 0)
        out += "\trxextender yes;\n";
}
