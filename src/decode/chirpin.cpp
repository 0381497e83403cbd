// vellorydecode -c: a CHIRP channel list in, the description file of its
// channels out, for the radio type of the run. Every row read into its
// channel (chirprows.cpp) is checked by encoding it with the generator's
// encoder and reading back what the record holds, and every field the image
// holds otherwise than the list says is named on standard error with its
// line and column.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "chirpin.h"
#include "encoder.h"
#include "numbers.h"
#include "record.h"

namespace chirp {
namespace {

// ---- What the image holds ---------------------------------------------------
// The one place that asks the core: the row's statements encoded as the
// generator encodes them, and the record read back as a radio of the band
// of the run reads it.

struct Held {
    long long rxhz;
    long long txhz;
    Squelch tx;
    Squelch rx;
    double txtone;      // hertz, as the tone count stands for
    double rxtone;
};

void rowsquelch(const Squelchfields &f, bool tx, Squelch *s, double *tone)
{
    *s = Squelch{};
    if (f.kind == SQUELCHNONE)
        return;
    if (f.kind == SQUELCHDPL) {
        s->kind = SQCODE;
        s->code = static_cast<int>(f.dpl);
        s->inverted = f.inverted;
        return;
    }
    s->kind = SQTONE;
    *tone = f.count / (tx ? TXTONEFACTOR : RXTONEFACTOR);
}

void setsquelch(const Squelch &s, int *dplflag, int *dpl, int *dplinv, int *plflag, double *pl)
{
    if (s.kind == SQCODE) {
        *dplflag = 1;
        *dpl = s.code;
        *dplinv = s.inverted ? 1 : 0;
    } else if (s.kind == SQTONE) {
        *plflag = 1;
        *pl = exactvalue(s.tone);
    }
}

void holds(unsigned radio, const Channel &ch, Held *h)
{
    Modestruct m;
    initmode(&m);
    m.defined = 1;
    // Hertz are the millionths of a megahertz, as the scanner keeps them.
    m.rxfreq = exactvalue(ch.rxhz);
    m.txfreq = exactvalue(ch.txhz);
    setsquelch(ch.tx, &m.txdplflag, &m.txdpl, &m.txdplinv, &m.txplflag, &m.txpl);
    setsquelch(ch.rx, &m.rxdplflag, &m.rxdpl, &m.rxdplinv, &m.rxplflag, &m.rxpl);
    m.refreq = ch.refreq;
    Settings s = firstsplits(defaultsettings, tohertz(m.txfreq), tohertz(m.rxfreq));
    Modebytes rec = encodemode(s, m);
    Recordfields f = readrecord(rec.data(), radioband(radio));
    h->rxhz = f.rxhz;
    h->txhz = f.txhz;
    rowsquelch(f.tx, true, &h->tx, &h->txtone);
    rowsquelch(f.rx, false, &h->rx, &h->rxtone);
}

// ---- Checking and printing -------------------------------------------------

void squelchtext(const Squelch &s, double tone, char *buf, size_t size)
{
    if (s.kind == SQNONE)
        snprintf(buf, size, "no tone or code");
    else if (s.kind == SQTONE)
        snprintf(buf, size, "the tone %.1f Hz", tone);
    else
        snprintf(buf, size, "the code %03o%s", static_cast<unsigned>(s.code), s.inverted ? " inverted" : "");
}

// Names every field of a channel that the image holds otherwise.
void check(Listreader &l, const Channel &ch)
{
    Held h;
    holds(l.d->radio, ch, &h);
    char want[32], held[32];
    if (h.rxhz != ch.rxhz) {
        decimaltext(ch.rxhz, want, sizeof want);
        decimaltext(h.rxhz, held, sizeof held);
        name(l, ch.line, FREQUENCY, want, "off the radio's channel steps: the image holds %s MHz", held);
    }
    if (h.txhz != ch.txhz) {
        decimaltext(ch.txhz, want, sizeof want);
        decimaltext(h.txhz, held, sizeof held);
        name(l, ch.line, ch.txcolumn, "",
             "the transmit frequency %s MHz is off the radio's channel steps: the image holds %s MHz", want, held);
    }
    struct {
        const Squelch &want;
        const Squelch &held;
        double tone;
        bool tx;
    } sides[2] = {{ch.tx, h.tx, h.txtone, true}, {ch.rx, h.rx, h.rxtone, false}};
    for (const auto &s : sides) {
        bool same = s.want.kind == s.held.kind;
        if (same && s.want.kind == SQTONE)
            same = std::fabs(s.tone - static_cast<double>(s.want.tone) / 1e6) < 0.1;
        if (same && s.want.kind == SQCODE)
            same = s.want.code == s.held.code && s.want.inverted == s.held.inverted;
        if (same)
            continue;
        char w[48], hd[48];
        squelchtext(s.want, static_cast<double>(s.want.tone) / 1e6, w, sizeof w);
        squelchtext(s.held, s.tone, hd, sizeof hd);
        name(l, ch.line, TONE, "", "%s on %s: the image holds %s", w, s.tx ? "transmit" : "receive", hd);
    }
}

void printsquelch(std::string &out, const char *dir, const Squelch &s)
{
    char text[32];
    if (s.kind == SQTONE) {
        decimaltext(s.tone, text, sizeof text);
        appendf(out, "\t%spl %s;\n", dir, text);
    } else if (s.kind == SQCODE && s.code != 0) {
        // Code 000 is no code to the encoder; the check has named it.
        appendf(out, "\t%sdpl %03o;\n", dir, static_cast<unsigned>(s.code));
        if (s.inverted)
            appendf(out, "\t%sdplinv yes;\n", dir);
    }
}

} // namespace
} // namespace chirp

int decodechirp(Decoder &d, Inbytes &in, const char *inname)
{
    using namespace chirp;
    Csvreader reader{};
    auto held = std::make_unique<Csvrow>();
    Csvrow &row = *held;
    auto list = std::make_unique<Listreader>();
    list->d = &d;
    Channel *channels = list->channels;

    int at[NCOLUMNS];
    for (int &i : at)
        i = -1;
    bool header = false;
    int rows = 0;
    while (readcsvrow(in, &reader, &row)) {
        bool empty = row.nulfield < 0 && row.openquote == 0;
        for (int i = 0; i < row.nfields; i++)
            empty = empty && blank(row.field[i]);
        if (empty)
            continue;
        if (!header) {
            header = true;
            reader.body = true;
            // A header cut short would leave columns unread, or read
            // a column's name as another's.
            const char *cut = row.toolong ? "is longer than 4096 bytes or 64 fields"
                              : row.openquote != 0 ? "has a quotation mark that no quotation mark closes"
                              : row.nulfield >= 0 ? "holds a NUL byte"
                              : nullptr;
            if (cut != nullptr) {
                errf(d, "line %lld: the header %s: its columns cannot be told\n", row.line, cut);
                return EXITBAD;
            }
            for (int i = 0; i < row.nfields; i++) {
                std::string word = trimmed(row.field[i]);
                for (int c = 0; c < NCOLUMNS; c++)
                    if (strcasecmp(word.c_str(), columnnames[c]) == 0 && at[c] < 0)
                        at[c] = i;
            }
            for (int c = 0; c < NCOLUMNS; c++) {
                std::string word = at[c] >= 0 ? trimmed(row.field[at[c]]) : "";
                if (at[c] >= 0 && word != columnnames[c])
                    name(*list, row.line, c, word.c_str(), "read as %s, without regard to case; CHIRP reads a "
                                "column by its exact name and leaves this one out", columnnames[c]);
            }
            if (at[FREQUENCY] < 0) {
                saynotes(*list);
                errf(d, "line %lld: a CHIRP channel list has a Frequency column, this header none\n", row.line);
                return EXITBAD;
            }
            continue;
        }
        Row r{&row, at, list.get()};
        readrow(r, rows++);
    }
    if (readfailed(in)) {
        saynotes(*list);
        int err = in.readerror;
        errf(d, "%s: %s\n", inname, strerror(err));
        return err;
    }
    if (!header) {
        errtext(d, "line 1: no header; a CHIRP channel list begins with one\n");
        return EXITBAD;
    }

    // A list from Location 0 moves up by one: mode n is Location n - 1.
    int shift = channels[0].used ? 1 : 0;
    if (shift && channels[MAXLOCATION].used) {
        namerow(*list, channels[MAXLOCATION].who);
        name(*list, channels[MAXLOCATION].line, LOCATION, "256",
             "the list begins at 0, and the image holds modes 1 to 256; the row is left out");
        channels[MAXLOCATION].used = false;
    }
    int last = 0;
    double topwatts = 0.0;
    bool anyskip = false;
    int nmembers = 0;
    int members[32];
    for (int loc = 0; loc <= MAXLOCATION; loc++) {
        const Channel &ch = channels[loc];
        if (!ch.used)
            continue;
        last = loc + shift;
        if (ch.power == POWERWATTS && ch.watts > topwatts)
            topwatts = ch.watts;
        if (ch.skip == SKIPS)
            anyskip = true;
    }
    // Skip S leaves a channel out of the one scan of the radio: when the
    // list has any, every mode scans the channels without it.
    for (int loc = 0; anyskip && loc <= MAXLOCATION; loc++) {
        const Channel &ch = channels[loc];
        if (!ch.used || ch.skip == SKIPS)
            continue;
        int mode = loc + shift;
        if (mode > 32) {
            char text[16];
            snprintf(text, sizeof text, "%s", ch.skip == SKIPP ? "P" : "");
            namerow(*list, ch.who);
            name(*list, ch.line, SKIP, text, "the scan list holds modes 1 to 32: a mode past 32 is not scanned");
        } else {
            members[nmembers++] = mode;
        }
    }
    for (int loc = 0; loc <= MAXLOCATION; loc++) {
        const Channel &ch = channels[loc];
        if (!ch.used)
            continue;
        namerow(*list, ch.who);
        if (ch.skip == SKIPP)
            name(*list, ch.line, SKIP, "P", "the radio has no priority channel of its own: the image scans it as any other");
        if (anyskip && nmembers == 0 && ch.skip == SKIPS)
            name(*list, ch.line, SKIP, "S", "no channel of the list is scanned: the image holds no scan list");
    }

    if (shift)
        outtext(d, "# The list begins at Location 0: mode n is Location n - 1.\n");
    outf(d, "nmodes %d;\n", last);
    for (int loc = 0; loc <= MAXLOCATION; loc++) {
        const Channel &ch = channels[loc];
        if (!ch.used)
            continue;
        namerow(*list, ch.who);
        check(*list, ch);
        std::string out;
        appendf(out, "mode %d\n{\n", loc + shift);
        if (ch.haslabel)
            appendf(out, "\tlabel \"%s\";\n", ch.label);
        if (!ch.comment.empty())
            appendf(out, "\t# %s\n", ch.comment.c_str());
        char text[32];
        decimaltext(ch.rxhz, text, sizeof text);
        appendf(out, "\trxfreq %s;\n", text);
        decimaltext(ch.txhz, text, sizeof text);
        appendf(out, "\ttxfreq %s;\n", text);
        printsquelch(out, "tx", ch.tx);
        printsquelch(out, "rx", ch.rx);
        bool high = ch.power == POWERHIGH || (ch.power == POWERWATTS && ch.watts >= topwatts);
        if (ch.power != POWERNONE)
            appendf(out, "\ttxpower %s;\n", high ? "high" : "low");
        if (ch.refreq != -1)
            appendf(out, "\treffreq %d;\n", ch.refreq);
        if (nmembers > 0) {
            out += "\tscantype nonpri;\n\tnpscanlist";
            for (int i = 0; i < nmembers; i++)
                appendf(out, " %d", members[i]);
            out += ";\n";
        }
        out += "};\n";
        outtext(d, out);
    }
    saynotes(*list);
    return list->malformed ? EXITBAD : EXITOK;
}
