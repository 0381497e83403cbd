// The channel list of -c: the modes of the image as a CHIRP CSV, one row
// per defined mode, every column as the record holds it. Whatever CHIRP has
// no column for goes into the row's Comment, as the statements that give
// it, and is named on standard error.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "chirpwords.h"
#include "csv.h"
#include "encoder.h"
#include "numbers.h"
#include "record.h"
#include "textout.h"
#include "vellorygen.h"

namespace {

// The tones CHIRP takes in rToneFreq and cToneFreq: a row with any other
// tone is dropped when CHIRP reads the list.
constexpr double chirptones[] = {
    67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,  85.4,  88.5,  91.5,  94.8,  97.4,  100.0, 103.5, 107.2,
    110.9, 114.8, 118.8, 123.0, 127.3, 131.8, 136.5, 141.3, 146.2, 151.4, 156.7, 159.8, 162.2, 165.5, 167.9,
    171.3, 173.8, 177.3, 179.9, 183.5, 186.2, 189.9, 192.8, 196.6, 199.5, 203.5, 206.5, 210.7, 218.1, 225.7,
    229.1, 233.6, 241.8, 250.3, 254.1, 56.0,  57.0,  58.0,  59.0,  60.0,  61.0,  62.0,  62.5,  63.0,  64.0,
};

// CHIRP's own values for the tone columns a row does not use.
constexpr const char *unusedtone = "88.5";
constexpr const char *unusedcode = "023";

enum sqkind { SQNONE, SQTONE, SQCODE };

// One direction's coded squelch as the record holds it.
struct Squelch {
    sqkind kind;
    double tone;        // a tone of chirptones, or the mode's own tone when none matches
    bool inlist;        // the tone is one of chirptones
    unsigned code;      // the DPL code, its octal digits
    bool inverted;
};

// The reference frequency the encoder divided by: the record's code names
// it, except code 1, which stands for any other; that one is chosen as the
// encoder chooses it.
long long refof(const Settings &s, const Modestruct &m, const Record rec)
{
    unsigned code = rec[8] & 3u;
    if (code != 1)
        return refofcode[code];
    unsigned tx = tohertz(m.txfreq);
    int wanted = wantedrefreq(s, m, bandof(tx));
    if (wanted <= 0)
        wanted = static_cast<int>(bandrefreq(bandof(tx)));
    refit fit;
    return pickrefreq(static_cast<unsigned>(wanted), tx, &fit);
}

// The frequency one direction's counters stand for, in hertz, by the
// frequency the mode was written with: the synthesizer halves above
// 550 MHz, in the 800 band and above it alike.
long long heldhz(const Settings &s, const Modestruct &m, const Record rec, bool tx)
{
    unsigned written = tohertz(tx ? m.txfreq : m.rxfreq);
    band b = bandof(written);
    if (halved(written))
        b = BAND800;
    else if (b == BAND800 || b == ABOVEBANDS)
        b = UHF25;
    return counterhz(rec, b, tx, refof(s, m, rec));
}

// The encoder's tone bits of a direction: the first byte of the pair and
// the low six bits of the second.
unsigned tonebits(bool tx, double tone)
{
    unsigned short answer = tx ? txplookup(tosingle(tone), nullptr) : rxplookup(tosingle(tone), nullptr);
    return (answer & 0xFF00u) | (answer & 0x3Fu);
}

Squelch listsquelch(const Modestruct &m, const Record rec, bool tx)
{
    const unsigned char *pair = rec + (tx ? 4 : 6);
    Recordfields f = readrecord(rec, HIGHBAND);
    const Squelchfields &q = tx ? f.tx : f.rx;
    Squelch s{};
    if (q.kind == SQUELCHNONE)
        return s;
    if (q.kind == SQUELCHDPL) {
        s.kind = SQCODE;
        s.code = q.dpl;
        s.inverted = q.inverted;
        return s;
    }
    s.kind = SQTONE;
    s.tone = tx ? m.txpl : m.rxpl;
    unsigned held = (static_cast<unsigned>(pair[0]) << 8) | (pair[1] & 0x3Fu);
    // The mode's own tone first: of two tones with one count it is the one
    // the user wrote.
    if (tonebits(tx, s.tone) == held)
        for (double t : chirptones)
            if (t == s.tone)
                s.inlist = true;
    for (const double *t = chirptones; !s.inlist && t != std::end(chirptones); t++) {
        if (tonebits(tx, *t) == held) {
            s.tone = *t;
            s.inlist = true;
        }
    }
    return s;
}

// A tone as the description file writes it: the decimals it needs, one at
// least.
void tonetext(double tone, char *buf, size_t size)
{
    snprintf(buf, size, "%.6f", tone);
    char *end = buf + strlen(buf);
    while (end[-1] == '0' && end[-2] != '.')
        *--end = 0;
}

// The row's Comment, and the values in it named on standard error.
struct Comment {
    char text[1024];
    size_t len;
    Diagnostics *messages;
};

void addcomment(Comment *c, const char *csvname, int mode, const char *why, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));

void addcomment(Comment *c, const char *csvname, int mode, const char *why, const char *fmt, ...)
{
    char stmt[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(stmt, sizeof stmt, fmt, ap);
    va_end(ap);
    if (c->len < sizeof c->text)
        c->len += static_cast<size_t>(
            snprintf(c->text + c->len, sizeof c->text - c->len, "%s%s", c->len != 0 ? " " : "", stmt));
    if (c->len > sizeof c->text)
        c->len = sizeof c->text;
    // The statement without its semicolon.
    stmt[strlen(stmt) - 1] = 0;
    reportf(c->messages, Severity::warning, 0, mode, 0, "%s: mode %d: %s: %s; it is in Comment", csvname, mode, stmt,
            why);
}

void mhz(std::string &f, long long hz)
{
    if (hz < 0) {
        f += '-';
        hz = -hz;
    }
    appendf(f, "%lld.%06lld", hz / 1000000, hz % 1000000);
}

// The scan list of a record, as a 32-bit word of modes 1 (bit 31) to 32.
unsigned scanword(const Record rec)
{
    return ~(static_cast<unsigned>(rec[0]) << 24 | static_cast<unsigned>(rec[1]) << 16 |
             static_cast<unsigned>(rec[2]) << 8 | rec[3]);
}

// Names each byte of a record that the list gives back otherwise; a mode
// whose transmit frequency is in another band than its receive one does
// not come back at all (vellorydecode -c reads one band).
void saylost(Diagnostics *messages, const char *csvname, int mode, const Modebytes &image, const Modebytes &back,
             long long tx, long long rx)
{
    if (tx < 0 || tx > 0xFFFFFFFFll || bandof(static_cast<unsigned>(tx)) != bandof(static_cast<unsigned>(rx))) {
        reportf(messages, Severity::warning, 0, mode, 0, "%s: mode %d: the transmit frequency is in another band than the "
                "receive one: vellorydecode -c leaves the row out", csvname, mode);
        return;
    }
    for (size_t i = 0; i < image.size(); i++)
        if (image[i] != back[i])
            reportf(messages, Severity::warning, 0, mode, 0, "%s: mode %d: byte %u of its record: the image holds %02X, the "
                    "list gives back %02X; no column of the list carries it", csvname, mode, static_cast<unsigned>(i + 1),
                    image[i], back[i]);
}

// The label as the list holds it: valid UTF-8, a byte of no character
// written as '?', and named; a label a spreadsheet would run as a formula
// named too, and written as it is, since CHIRP would take a leading quote
// into the channel's name.
std::string listlabel(Diagnostics *messages, const char *csvname, int mode, const char *label)
{
    std::string out;
    bool bad = false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(label); *p != 0;) {
        size_t n = utf8char(p);
        if (n == 0) {
            out += '?';
            bad = true;
            p++;
        } else {
            out.append(reinterpret_cast<const char *>(p), n);
            p += n;
        }
    }
    if (bad)
        reportf(messages, Severity::warning, 0, mode, 0, "%s: mode %d: label \"%s\": bytes that are no UTF-8, which CHIRP "
                "refuses the whole list for; the list holds ? for each", csvname, mode, out.c_str());
    if (!out.empty() && strchr("=+-@", out[0]) != nullptr)
        reportf(messages, Severity::warning, 0, mode, 0, "%s: mode %d: label \"%s\": opened in a spreadsheet, it is a "
                "formula; the list holds it as written, as CHIRP reads it", csvname, mode, out.c_str());
    return out;
}

// The word of a field's value, as the record's field table has it;
// "invalid" for a value without one.
const char *wordof(fieldid id, unsigned value)
{
    const char *w = fieldword(id, value);
    return w != nullptr ? w : "invalid";
}

} // namespace

void writechirpcsv(Gen &g, std::string &csv, const char *csvname)
{
    int nmodes = imagerecords(g);
    const Settings settings = g.settings;
    Modebytes records[MAXMODES];
    for (int k = 0; k < nmodes; k++)
        if (g.gmodedef[k].defined)
            records[k] = encodemode(settings, g.gmodedef[k]);

    // CHIRP's Skip says which channels the one scan of the radio takes in:
    // it holds the scan of an image whose every mode scans the same list,
    // or of one in which no mode scans.
    bool commonscan = true;
    bool first = true;
    unsigned commontype = 2;
    unsigned common = 0;
    for (int k = 0; k < nmodes; k++) {
        if (!g.gmodedef[k].defined)
            continue;
        const unsigned char *rec = records[k].data();
        unsigned type = rec[9] >> 6;
        unsigned word = scanword(rec);
        if (!(type == 2 && word == 0) && !(type == 3 && word != 0))
            commonscan = false;
        if (!first && (type != commontype || word != common))
            commonscan = false;
        commontype = type;
        common = word;
        first = false;
    }
    // vellorydecode -c gives every mode the modes without S as its list,
    // and no list where no row has S: a list that names a mode the image
    // leaves blank, or every mode of the list, cannot come back by Skip.
    unsigned defined32 = 0;
    bool past32 = false;
    for (int k = 0; k < nmodes; k++) {
        if (g.gmodedef[k].defined && k < 32)
            defined32 |= 1u << (31 - k);
        past32 = past32 || (g.gmodedef[k].defined && k >= 32);
    }
    if (common != 0 && ((common & ~defined32) != 0 || ((defined32 & ~common) == 0 && !past32)))
        commonscan = false;

    // The settings the list's description file is encoded under: the
    // defaults, with the VCO splits of its first mode's frequencies.
    Settings backsettings = defaultsettings;
    for (int k = 0; k < nmodes; k++) {
        if (!g.gmodedef[k].defined)
            continue;
        const unsigned char *rec = records[k].data();
        backsettings = firstsplits(defaultsettings, static_cast<unsigned>(heldhz(settings, g.gmodedef[k], rec, true)),
                                   static_cast<unsigned>(heldhz(settings, g.gmodedef[k], rec, false)));
        break;
    }

    int lastdefined = 0;
    for (int k = 0; k < nmodes; k++)
        if (g.gmodedef[k].defined)
            lastdefined = k + 1;

    csv += chirp::header();
    for (int k = 0; k < nmodes; k++) {
        const Modestruct &m = g.gmodedef[k];
        if (!m.defined)
            continue;
        const unsigned char *rec = records[k].data();
        int mode = k + 1;
        Comment comment{{}, 0, g.messages};
        const char *nocolumn = "CHIRP has no column for it";
        // The mode as the list gives it back through vellorydecode -c, with
        // what Comment holds written back: what differs from the image
        // after that is lost without a word, and is named below.
        Modestruct back;
        initmode(&back);
        back.defined = 1;

        long long rx = heldhz(settings, m, rec, false);
        long long tx = heldhz(settings, m, rec, true);
        Squelch txs = listsquelch(m, rec, true);
        Squelch rxs = listsquelch(m, rec, false);
        char tt[32];
        for (Squelch *s : {&txs, &rxs}) {
            bool side = s == &txs;
            if (s->kind == SQTONE && !s->inlist) {
                tonetext(s->tone, tt, sizeof tt);
                addcomment(&comment, csvname, mode, "no tone of CHIRP's list, which drops a row that has one",
                           "%s %s;", side ? "txpl" : "rxpl", tt);
                s->kind = SQNONE;
                (side ? back.txplflag : back.rxplflag) = 1;
                (side ? back.txpl : back.rxpl) = side ? m.txpl : m.rxpl;
            } else if (s->kind == SQTONE) {
                (side ? back.txplflag : back.rxplflag) = 1;
                (side ? back.txpl : back.rxpl) = s->tone;
            } else if (s->kind == SQCODE) {
                (side ? back.txdplflag : back.rxdplflag) = 1;
                (side ? back.txdpl : back.rxdpl) = static_cast<int>(s->code);
                (side ? back.txdplinv : back.rxdplinv) = s->inverted ? 1 : 0;
            }
        }

        // Which of CHIRP's tone modes says exactly what the record does.
        const char *tmode = "";
        std::string cross = chirp::unusedcross;
        char rtone[16], ctone[16], dtcs[8], rxdtcs[8];
        snprintf(rtone, sizeof rtone, "%s", unusedtone);
        snprintf(ctone, sizeof ctone, "%s", unusedtone);
        snprintf(dtcs, sizeof dtcs, "%s", unusedcode);
        snprintf(rxdtcs, sizeof rxdtcs, "%s", unusedcode);
        if (txs.kind == SQTONE && rxs.kind == SQNONE) {
            tmode = chirp::tonemodes.tone;
            snprintf(rtone, sizeof rtone, "%.1f", txs.tone);
        } else if (txs.kind == SQTONE && rxs.kind == SQTONE && txs.tone == rxs.tone) {
            tmode = chirp::tonemodes.tsql;
            snprintf(ctone, sizeof ctone, "%.1f", txs.tone);
        } else if (txs.kind == SQCODE && rxs.kind == SQCODE && txs.code == rxs.code) {
            tmode = chirp::tonemodes.dtcs;
            snprintf(dtcs, sizeof dtcs, "%03o", txs.code);
            snprintf(rxdtcs, sizeof rxdtcs, "%03o", rxs.code);
        } else if (txs.kind != SQNONE || rxs.kind != SQNONE) {
            tmode = chirp::tonemodes.cross;
            cross = chirp::crosssides[txs.kind];
            cross += chirp::crossarrow;
            cross += chirp::crosssides[rxs.kind];
            if (txs.kind == SQTONE)
                snprintf(rtone, sizeof rtone, "%.1f", txs.tone);
            if (txs.kind == SQCODE)
                snprintf(dtcs, sizeof dtcs, "%03o", txs.code);
            if (rxs.kind == SQTONE)
                snprintf(ctone, sizeof ctone, "%.1f", rxs.tone);
            if (rxs.kind == SQCODE)
                snprintf(rxdtcs, sizeof rxdtcs, "%03o", rxs.code);
        }
        char polarity[3] = {txs.kind == SQCODE && txs.inverted ? 'R' : 'N',
                            rxs.kind == SQCODE && rxs.inverted ? 'R' : 'N', 0};

        // Scan, timer, squelch and the MPL flags: CHIRP has no column.
        unsigned type = rec[9] >> 6;
        unsigned word = scanword(rec);
        if (!commonscan) {
            back.scantype = static_cast<int>(type);
            back.scanlistsize = m.scanlistsize;
            for (int i = 0; i < m.scanlistsize; i++)
                back.npscanlist[i] = m.npscanlist[i];
            back.p1scanmode = type <= 1 ? m.p1scanmode : back.p1scanmode;
            back.p2scanmode = type == 0 ? m.p2scanmode : back.p2scanmode;
            if (type != 2)
                addcomment(&comment, csvname, mode, nocolumn, "scantype %s;", wordof(FSCANTYPE, type));
            if (word != 0) {
                char list[160] = "npscanlist";
                for (int i = 1; i <= 32; i++)
                    if (word & (1u << (32 - i)))
                        snprintf(list + strlen(list), sizeof list - strlen(list), " %d", i);
                addcomment(&comment, csvname, mode, nocolumn, "%s;", list);
            }
            if (type <= 1)
                addcomment(&comment, csvname, mode, nocolumn, "p1scanmode %u;", (rec[10] & 0x1Fu) + 1);
            if (type == 0)
                addcomment(&comment, csvname, mode, nocolumn, "p2scanmode %u;", (rec[9] & 0x1Fu) + 1);
        } else if (common != 0) {
            back.scantype = 3;
            for (int i = 1; i <= 32; i++)
                if (common & (1u << (32 - i)))
                    back.npscanlist[back.scanlistsize++] = i;
        }
        back.tbscan = m.tbscan;
        back.npscansource = m.npscansource;
        back.squelchtype = m.squelchtype;
        back.timeout = m.timeout;
        back.txmpl = m.txmpl;
        back.rxmpl = m.rxmpl;
        back.rxextender = m.rxextender;
        if ((rec[9] & 0x20u) == 0)
            addcomment(&comment, csvname, mode, nocolumn, "tbscan yes;");
        if ((rec[10] & 0x80u) == 0)
            addcomment(&comment, csvname, mode, nocolumn, "npscansource selectable;");
        if (((rec[10] >> 5) & 3u) != 3)
            addcomment(&comment, csvname, mode, nocolumn, "squelchtype %s;",
                       wordof(FSQUELCHTYPE, (rec[10] >> 5) & 3u));
        if ((rec[8] >> 3) != 31)
            addcomment(&comment, csvname, mode, nocolumn, "timeout %u;", 465 - 15 * (rec[8] >> 3));
        if ((rec[5] & 0x80u) == 0)
            addcomment(&comment, csvname, mode, nocolumn, "txmpl yes;");
        if ((rec[7] & 0x80u) == 0)
            addcomment(&comment, csvname, mode, nocolumn, "rxmpl yes;");
        if (bandof(tohertz(m.rxfreq)) == LOWBAND && (rec[11] & 1u) != 0)
            addcomment(&comment, csvname, mode, nocolumn, "rxextender no;");

        appendf(csv, "%d,", mode);
        csvfield(csv, listlabel(g.messages, csvname, mode, m.label).c_str());
        csv += ',';
        mhz(csv, rx);
        // Duplex and Offset give the transmit frequency; a transmit
        // frequency in another band than the receive one is a split.
        if (tx == rx) {
            csv += ",,0.000000,";
        } else if (tx <= 0 || bandof(tohertz(m.txfreq)) != bandof(tohertz(m.rxfreq))) {
            csv += ",split,";
            mhz(csv, tx);
            csv += ',';
        } else {
            csv += tx > rx ? ",+," : ",-,";
            mhz(csv, tx > rx ? tx - rx : rx - tx);
            csv += ',';
        }
        // The step of the reference frequency, 4166 Hz as CHIRP rounds it.
        char step[16];
        snprintf(step, sizeof step, "%.2f", static_cast<double>(refof(settings, m, rec)) / 1000.0);
        const char *skip = commonscan && common != 0 && (mode > 32 || (common & (1u << (32 - mode))) == 0) ? "S" : "";
        appendf(csv, "%s,%s,%s,%s,%s,%s,%s,FM,%s,%s,%s,", tmode, rtone, ctone, dtcs, polarity, rxdtcs, cross.c_str(), step,
                skip, (rec[8] & 4u) != 0 ? "High" : "Low");
        comment.text[comment.len < sizeof comment.text ? comment.len : sizeof comment.text - 1] = 0;
        csvfield(csv, comment.text);
        csv += ",,,,\n";

        back.rxfreq = exactvalue(rx);
        back.txfreq = exactvalue(tx);
        back.txpower = (rec[8] & 4u) != 0 ? 1 : 0;
        bool known;
        back.refreq = steprefreq(llround(strtod(step, nullptr) * 1e6), tx, &known);
        saylost(g.messages, csvname, mode, records[k], encodemode(backsettings, back), tx, rx);
    }
    if (lastdefined != nmodes)
        reportf(g.messages, Severity::warning, 0, 0, 0,
                "%s: the image holds %d records, the list gives back %d: CHIRP has no column for nmodes %d", csvname,
                nmodes, lastdefined, nmodes);
}
