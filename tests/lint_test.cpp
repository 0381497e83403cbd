// The lint, run as a user runs it: each case is a small description file and
// the findings it must print, naming line and mode. Those where the image
// holds another value than written are said by default, the others under -w
// only. Every file runs both ways, and the mode dump, the image, the
// reference card, the other messages and the status must be the same.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runprogram.h"
#include "testrandom.h"

namespace fs = std::filesystem;

namespace {

// What one run of the generator leaves behind. run() fills it as an aggregate in the order of the
// fields, so a field added or moved here needs the same change in that initialiser; two strings
// swapped would still compile.
struct Run {
    int status = -1;
    std::string out;    // the mode dump and the image
    // Findings and other messages mixed, as the program printed them; warnings() parts the two.
    std::string err;
    // The text of the reference card, taken from the file the program wrote, since it does not
    // come with the standard output.
    std::string card;
};

// Runs the generator once on the description given as input, in a temporary directory of its own,
// so that the card of one run cannot be taken for that of another. The options are the same both
// ways except for -w, so any difference between two runs of one input comes from the lint.
Run run(const std::string &input, bool lint)
{
    // mkdtemp writes the name it chose over the six X's, so this must be a writable array and not
    // a pointer to a literal.
    char tmpl[] = "/tmp/linttest.XXXXXX";
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns one.
    EXPECT_NE(mkdtemp(tmpl), nullptr);
    fs::path dir = tmpl;
    // The first entry is the program's own name, as argv has it. The card is named without a
    // directory, so it is looked for in dir below.
    std::vector<std::string> argv = {"vellorygen", "-d", "-r", "card"};
    // Put in behind the program's name: the arguments become vellorygen -w -d -r card.
    if (lint)
        argv.insert(argv.begin() + 1, "-w");
    Runresult r = runprogram(VELLORYGEN_PATH, argv, {dir, {}, input, {}});
    // The card has to be read here, before the directory that holds it is removed.
    Run result = {r.status, r.out, r.err, readfile(dir / "card")};
    fs::remove_all(dir);
    return result;
}

// The findings of a run; the other messages (the scanner's and the
// encoder's) are returned in rest.
std::string warnings(const std::string &err, std::string *rest)
{
    // Parts the messages line by line and keeps the order within each part. A last line without a
    // line end gets one, in both runs alike, so the texts stay comparable.
    std::istringstream lines(err);
    std::string found;
    std::string line;
    // Lines are appended below, so whatever the caller's string held must go first.
    rest->clear();
    while (std::getline(lines, line)) {
        // rfind with position 0 can match at the start of the line alone, so it is a test for a
        // prefix: a message that has "warning: " further on counts among the others.
        if (line.rfind("warning: ", 0) == 0)
            found += line + "\n";
        else
            *rest += line + "\n";
    }
    return found;
}

// The findings of one file under both settings, without the other messages, which findings() has
// already compared by the time it returns this.
struct Said {
    std::string withw;      // the findings of a run with -w
    std::string plain;      // and of one without
};

// Runs the file both ways and returns the findings of each.
Said findings(const std::string &input)
{
    // Both runs get the same text. The checks that follow are EXPECTs, so a file that breaks
    // several of them reports them all, and the caller still gets the findings to compare.
    Run plain = run(input, false);
    Run lint = run(input, true);
    // The lint may add messages but must not turn an accepted file into a refused one, or the
    // reverse.
    EXPECT_EQ(lint.status, plain.status);
    EXPECT_EQ(lint.out, plain.out) << "the dump and the image";
    EXPECT_EQ(lint.card, plain.card) << "the reference card";
    std::string lintrest;
    std::string plainrest;
    // The braces evaluate their items from left to right and in the order of Said's fields: withw
    // from the run with -w, then plain. This statement also fills lintrest and plainrest, so it
    // must come before they are compared.
    Said said{warnings(lint.err, &lintrest), warnings(plain.err, &plainrest)};
    // With the findings taken out, what remains must be equal. A finding printed without its
    // "warning: " prefix would land here and show as a difference if one run alone prints it.
    EXPECT_EQ(lintrest, plainrest) << "the other messages";
    return said;
}

// A valid file: nothing said, with -w or without.
void expectquiet(const std::string &input)
{
    // Goes through findings(), so a quiet file is also checked for the same image, card and status
    // both ways. The other messages are compared between the runs but need not be empty.
    Said said = findings(input);
    EXPECT_EQ(said.withw, "") << "with -w";
    EXPECT_EQ(said.plain, "") << "without -w";
}

// A case's findings without -w: the same as with it, none, or those given.
const char *const bydefault = nullptr;
// Compared as text with the findings of the plain run, whereas bydefault is recognised by its null
// pointer and never compared as text.
const char *const underw = "";

// One row of the table below. The strings are literals, so the rows hold plain pointers that stay
// valid for the whole run.
struct Case {
    const char *name;
    const char *input;
    // The whole text expected under -w: the findings in the order they are printed, each with its
    // line end.
    const char *warnings;
    // Either bydefault, underw, or a text of its own where a file gives findings of both kinds and
    // the plain run says a part of them.
    const char *plain;
};

// What a mode of the high band hears of the split a mode of UHF ranges 2-5
// left in force.
#define SPLIT                                                                                                  \
    "compared with the transmit VCO split 459.5 that mode 1 of UHF ranges 2-5 leaves in force: the image holds " \
    "the other VCO range than the high band's split 161.8 gives"

// The values said to be in the image can be worked out from the input. 5000.0 MHz is 5000000000
// Hz; less 2 to the 32nd, 4294967296, that leaves 705032704. Scan entry 40 becomes mode 8, which
// is 40 less 32, and entry 0 becomes 32. Of a DPL code the digits before the first 8 or 9 count:
// 028 gives 002, 149 gives 014, 800 gives none. Of more than three digits the last three stay, so
// 1234 gives 234.
const Case cases[] = {
    {"a mode beyond nmodes", "nmodes 8;\nmode 9 { txfreq 146.52; rxfreq 146.52; };\n",
     "warning: line 2: mode 9: a block for mode 9, the image holds modes 1 to 8: it is not in the image\n", bydefault},
    {"a second block for a mode",
     "mode 1 {\n\ttxfreq 146.52;\n\trxfreq 146.52;\n};\nmode 1 {\n\ttxfreq 146.55;\n\trxfreq 146.55;\n};\n",
     "warning: line 5: mode 1: a second block for mode 1, it replaces the block of line 1 whole\n", underw},
    {"a transmit frequency above the bands", "mode 1 { rxfreq 146.52;\n txfreq 1200.0; };\n",
     "warning: line 2: mode 1: txfreq 1200.0, above every band of the radio (the 800 band ends below 950 MHz): "
     "it is programmed with the 800 band's formulas\n", underw},
    {"a receive frequency above the bands", "mode 1 { txfreq 851.0125; rxfreq 980.0; };\n",
     "warning: line 1: mode 1: rxfreq 980.0, above every band of the radio (the 800 band ends below 950 MHz): "
     "it is programmed with the 800 band's formulas\n", underw},
    {"a frequency past 32 bits of hertz", "mode 1 { txfreq 5000.0; rxfreq 146.52; };\n",
     "warning: line 1: mode 1: txfreq 5000.0, more hertz than the record's 32 bits hold: the image holds "
     "705.032704 MHz\n", bydefault},
    {"transmit and receive in two bands", "mode 1 {\n txfreq 146.52;\n rxfreq 446.0;\n};\n",
     "warning: line 3: mode 1: rxfreq 446.0, in UHF ranges 2-5, and txfreq 146.52 (line 2) in the high band: "
     "one radio holds one band\n", underw},
    {"no receive frequency", "\n\nmode 2 { txfreq 146.52; };\n",
     "warning: line 3: mode 2: no rxfreq, the image holds a receive frequency of 0 Hz\n", underw},
    {"no transmit frequency", "mode 3 {\n rxfreq 146.52;\n};\n",
     "warning: line 1: mode 3: no txfreq, the image holds a transmit frequency of 0 Hz\n", underw},
    {"a DPL digit 8", "mode 1 { txfreq 146.52; rxfreq 146.52;\n txdpl 028; };\n",
     "warning: line 2: mode 1: txdpl 028, 8 is not an octal digit: the image holds code 002\n", bydefault},
    {"a DPL digit 9", "mode 4 { txfreq 146.52; rxfreq 146.52; rxdpl 149; };\n",
     "warning: line 1: mode 4: rxdpl 149, 9 is not an octal digit: the image holds code 014\n", bydefault},
    {"a DPL code with a leading 8", "mode 1 { txfreq 146.52; rxfreq 146.52; rxdpl 800; };\n",
     "warning: line 1: mode 1: rxdpl 800, 8 is not an octal digit: the image holds no code\n", bydefault},
    {"a DPL code of four digits", "mode 1 { txfreq 146.52; rxfreq 146.52; rxdpl 0234; txdpl 1234; };\n",
     "warning: line 1: mode 1: rxdpl 0234, more than three digits: the image holds code 234\n"
     "warning: line 1: mode 1: txdpl 1234, more than three digits: the image holds code 234\n", bydefault},
    {"no standard DPL code", "mode 1 { txfreq 146.52; rxfreq 146.52; txdpl 024; };\n",
     "warning: line 1: mode 1: txdpl 024, not a standard code: it is programmed as written\n", underw},
    {"DPL code 000", "mode 1 { txfreq 146.52; rxfreq 146.52; txdpl 000; };\n",
     "warning: line 1: mode 1: txdpl 000, code 000: the image holds no code\n", underw},
    {"a label longer than the card's 80",
     "mode 1 { txfreq 146.52; rxfreq 146.52;\n label \"123456789012345678901234567890123456789012345678901234567890"
     "123456789012345678901234567890\"; };\n",
     "warning: line 2: mode 1: label of 90 characters, the card holds its first 80\n", underw},
    {"a scan list entry above 32",
     "mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri;\n npscanlist 1 40; };\n",
     "warning: line 2: mode 1: npscanlist entry 40, the record holds modes 1 to 32: the image scans mode 8\n", bydefault},
    {"a scan list entry 0", "mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 0 1; };\n",
     "warning: line 1: mode 1: npscanlist entry 0, the record holds modes 1 to 32: the image scans mode 32\n", bydefault},
    {"a scan list entry without its mode",
     "mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 5; };\n",
     "warning: line 1: mode 1: npscanlist entry 5, no mode 5 in the image: the radio scans a blank mode\n", underw},
    {"a priority mode above 32",
     "mode 1 { txfreq 146.52; rxfreq 146.52; scantype sglpri;\n\n p1scanmode 40; };\n",
     "warning: line 3: mode 1: p1scanmode 40, the record holds modes 1 to 32: the image holds the priority 1 "
     "mode 8\n", bydefault},
    {"a priority mode without its mode",
     "mode 1 { txfreq 146.52; rxfreq 146.52; scantype dblpri; p1scanmode 1; p2scanmode 7; };\n",
     "warning: line 1: mode 1: p2scanmode 7, no mode 7 in the image: the radio watches a blank mode as "
     "priority 2\n", underw},
    {"a priority scan without its priority mode", "mode 1 { txfreq 146.52; rxfreq 146.52; scantype sglpri; };\n",
     "warning: line 1: mode 1: scantype sglpri, no p1scanmode: the priority 1 mode is 32, which is not in the "
     "image\n", underw},
    {"a priority mode of a scan type without one",
     "mode 1 { txfreq 146.52; rxfreq 146.52; p1scanmode 1; };\n",
     "warning: line 1: mode 1: p1scanmode 1, scantype none has no priority channel: it has no effect\n", underw},
    {"a scan list that is not scanned", "mode 1 { txfreq 146.52; rxfreq 146.52; npscanlist 1; };\n",
     "warning: line 1: mode 1: npscanlist with scantype none, the default: the radio does not scan the list\n", underw},
    {"a scanned mode of another band",
     "mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 2; };\n"
     "mode 2 { txfreq 462.5625; rxfreq 462.5625; };\n",
     "warning: line 1: mode 1: npscanlist entry 2, mode 2 is in UHF ranges 2-5 and this mode in the high band: "
     "one radio holds one band\n", underw},
    {"a transmit tone the record cannot hold", "mode 1 { txfreq 146.52; rxfreq 146.52; txpl 600.0; };\n",
     "warning: line 1: mode 1: txpl 600.0, out of range (18.1 to 453.5 Hz on transmit): the image holds 254.1 "
     "Hz\n", bydefault},
    {"the highest transmit tone that fits", "mode 1 { txfreq 146.52; rxfreq 146.52; txpl 453.5; };\n",
     "warning: line 1: mode 1: txpl 453.5, not a standard tone: it is programmed as written\n", underw},
    {"the next 0.1 Hz", "mode 1 { txfreq 146.52; rxfreq 146.52; txpl 453.6; };\n",
     "warning: line 1: mode 1: txpl 453.6, out of range (18.1 to 453.5 Hz on transmit): the image holds 254.1 "
     "Hz\n", bydefault},
    {"a receive tone out of range", "mode 1 { txfreq 146.52; rxfreq 146.52; rxpl 300.0; };\n",
     "warning: line 1: mode 1: rxpl 300.0, out of range (61.2 to 267.8 Hz on receive): the image holds 254.1 "
     "Hz\n", bydefault},
    {"a tone of 0 Hz", "mode 1 { txfreq 146.52; rxfreq 146.52; rxpl 0.0; };\n",
     "warning: line 1: mode 1: rxpl 0.0, the image holds no tone\n", underw},
    {"NO after a tone", "mode 1 { txfreq 146.52; rxfreq 146.52; txpl 100.0;\n txpl no; };\n",
     "warning: line 2: mode 1: txpl no, does not withdraw txpl 100.0 of line 1: the image holds the tone\n", bydefault},
    {"NO after a code", "mode 1 { txfreq 146.52; rxfreq 146.52; rxdpl 023;\n rxdpl no; };\n",
     "warning: line 2: mode 1: rxdpl no, does not withdraw rxdpl 023 of line 1: the image holds the code\n", bydefault},
    {"a code after a tone", "mode 1 { txfreq 146.52; rxfreq 146.52; txpl 100.0;\n txdpl 023; };\n",
     "warning: line 2: mode 1: txdpl 023, replaces txpl 100.0 of line 1: one direction holds a tone or a code\n", underw},
    {"a statement twice in a block", "mode 1 { txfreq 146.52; rxfreq 146.52;\n txfreq 146.55; };\n",
     "warning: line 2: mode 1: txfreq 146.55, the block's second txfreq: it replaces that of line 1\n", underw},
    {"each value word in a statement's second",
     "mode 1 { txfreq 146.52; rxfreq 146.52; npscansource fixed; txpower high; "
     "scantype none; squelchtype stdstd; tbscan no; txmpl no;\n"
     " npscansource selectable; txpower low; scantype dblpri; squelchtype andor; "
     "tbscan yes; txmpl yes; p1scanmode 1; p2scanmode 1; };\n"
     "mode 2 { txfreq 146.52; rxfreq 146.52; npscansource selectable; txpower low; "
     "scantype none; squelchtype stdstd; rxmpl yes; txdplinv no;\n"
     " npscansource fixed; txpower high; scantype sglpri; squelchtype andstd; "
     "rxmpl no; txdplinv yes; p1scanmode 2; };\n"
     "mode 3 { txfreq 146.52; rxfreq 146.52; scantype none; squelchtype andor; rxdplinv no; timeout 15;\n"
     " scantype nonpri; squelchtype stdstd; rxdplinv yes; timeout 30; };\n",
     "warning: line 2: mode 1: npscansource selectable, the block's second npscansource: it replaces that of line 1\n"
     "warning: line 2: mode 1: txpower low, the block's second txpower: it replaces that of line 1\n"
     "warning: line 2: mode 1: scantype dblpri, the block's second scantype: it replaces that of line 1\n"
     "warning: line 2: mode 1: squelchtype andor, the block's second squelchtype: it replaces that of line 1\n"
     "warning: line 2: mode 1: tbscan yes, the block's second tbscan: it replaces that of line 1\n"
     "warning: line 2: mode 1: txmpl yes, the block's second txmpl: it replaces that of line 1\n"
     "warning: line 4: mode 2: npscansource fixed, the block's second npscansource: it replaces that of line 3\n"
     "warning: line 4: mode 2: txpower high, the block's second txpower: it replaces that of line 3\n"
     "warning: line 4: mode 2: scantype sglpri, the block's second scantype: it replaces that of line 3\n"
     "warning: line 4: mode 2: squelchtype andstd, the block's second squelchtype: it replaces that of line 3\n"
     "warning: line 4: mode 2: rxmpl no, the block's second rxmpl: it replaces that of line 3\n"
     "warning: line 4: mode 2: txdplinv yes, the block's second txdplinv: it replaces that of line 3\n"
     "warning: line 6: mode 3: scantype nonpri, the block's second scantype: it replaces that of line 5\n"
     "warning: line 6: mode 3: squelchtype stdstd, the block's second squelchtype: it replaces that of line 5\n"
     "warning: line 6: mode 3: rxdplinv yes, the block's second rxdplinv: it replaces that of line 5\n"
     "warning: line 6: mode 3: timeout 30, the block's second timeout: it replaces that of line 5\n", underw},
    {"a global setting twice", "nmodes 8;\nnmodes 16;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n",
     "warning: line 2: nmodes 16, the second nmodes: it replaces that of line 1\n", underw},
    {"an image of no mode", "nmodes 0;\n",
     "warning: line 1: nmodes 0, the image holds no mode\n", underw},
    {"a receive frequency off the reference step", "mode 1 { txfreq 146.52; rxfreq 146.5125; };\n",
     "warning: line 1: mode 1: rxfreq 146.5125, not on a step of the reference frequency 5000 Hz, which txfreq "
     "chose: the image receives on 146.51 MHz\n", bydefault},
    {"a transmit frequency no reference frequency divides", "mode 1 { txfreq 146.5121; rxfreq 146.52; };\n",
     "warning: line 1: mode 1: txfreq 146.5121, not on a step of the reference frequency 5000 Hz: the image "
     "transmits on 146.51 MHz\n", bydefault},
    {"a mode's reference frequency that does not fit",
     "mode 1 { txfreq 146.52; rxfreq 146.52;\n reffreq 6250; };\n",
     "warning: line 2: mode 1: reffreq 6250, does not divide txfreq 146.52: the image uses 5000\n", bydefault},
    {"a global reference frequency that fits no mode",
     "greffreq 6520.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { txfreq 146.55; rxfreq 146.55; };\n",
     "warning: line 1: greffreq 6520.0, divides the transmit frequency of no mode that uses it: each of them "
     "gets another reference frequency\n", bydefault},
    {"a global reference frequency that fits no mode, beside a mode without a transmit frequency",
     "greffreq 6520.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { rxfreq 146.52; };\n",
     "warning: line 1: greffreq 6520.0, divides the transmit frequency of no mode that uses it: each of them "
     "gets another reference frequency\n"
     "warning: line 3: mode 2: no txfreq, the image holds a transmit frequency of 0 Hz\n",
     "warning: line 1: greffreq 6520.0, divides the transmit frequency of no mode that uses it: each of them "
     "gets another reference frequency\n"},
    // A block beyond the image uses it in no record.
    {"a global reference frequency that fits only a mode beyond the image",
     "nmodes 1;\ngreffreq 6520.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { txfreq 143.44; rxfreq 143.44; };\n",
     "warning: line 2: greffreq 6520.0, divides the transmit frequency of no mode that uses it: each of them "
     "gets another reference frequency\n"
     "warning: line 4: mode 2: a block for mode 2, the image holds modes 1 to 1: it is not in the image\n",
     bydefault},
    {"a global reference frequency that no mode uses",
     "greffreq 6520.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; reffreq 5000; };\n", "", bydefault},
    {"a global reference frequency that fits one of its modes",
     "greffreq 6250.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { txfreq 146.5125; rxfreq 146.5125; };\n",
     "", bydefault},
    {"a reference frequency the counters cannot hold", "greffreq 10.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n",
     "warning: line 2: mode 1: txfreq 146.52, too far for the dividers at the reference frequency 10 Hz: the "
     "image transmits on 1.368 MHz\n"
     "warning: line 2: mode 1: rxfreq 146.52, too far for the dividers at the reference frequency 10 Hz, which "
     "txfreq chose: the image receives on -52.82208 MHz\n", bydefault},
    {"a transmit split outside the band",
     "txvcosplit 16.18;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { txfreq 146.52; rxfreq 146.52; };\n",
     "warning: line 1: txvcosplit 16.18, outside the high band of mode 1 (line 2) and 1 more: the image holds "
     "another transmit VCO range than the band's own split gives\n", underw},
    {"a receive split outside the band, set after the modes",
     "mode 1 { txfreq 152.0; rxfreq 152.0; };\nrxvcosplit 1500.0;\n",
     "warning: line 2: rxvcosplit 1500.0, outside the high band of mode 1 (line 1): the image holds another "
     "receive VCO range than the band's own split gives\n", underw},
    {"a low band split in megahertz", "lbvco1splittx 40.2;\nmode 1 { txfreq 39.46; rxfreq 39.46; };\n",
     "warning: line 1: lbvco1splittx 40.2, outside the low band (in hertz, 1 to 100 MHz) of mode 1 (line 2): the "
     "image holds another transmit VCO range than the band's own split gives\n", underw},
    {"a low band receive split in megahertz, named at the receive frequency",
     "lbvco1splitrx 38.1;\nmode 1 {\n txfreq 39.46;\n rxfreq 30.0;\n};\n",
     "warning: line 1: lbvco1splitrx 38.1, outside the low band (in hertz, 1 to 100 MHz) of mode 1 (line 4): the "
     "image holds another receive VCO range than the band's own split gives\n", underw},
    {"an unset split that another band's mode fixed",
     "mode 1 { txfreq 462.5625; rxfreq 462.5625; };\nmode 2 { txfreq 165.0; rxfreq 165.0; };\n",
     "warning: line 2: mode 1 is in UHF ranges 2-5, mode 2 in the high band: one radio holds one band\n"
     "warning: line 2: mode 2: txfreq 165.0, compared with the transmit VCO split 459.5 that mode 1 of UHF ranges "
     "2-5 leaves in force: the image holds the other VCO range than the high band's split 161.8 gives\n"
     "warning: line 2: mode 2: rxfreq 165.0, compared with the receive VCO split 459.5 that mode 1 of UHF ranges "
     "2-5 leaves in force: the image holds the other VCO range than the high band's split 150.0 gives\n", underw},
    {"an unset split that a high band mode fixed, for a mode of UHF ranges 2-5",
     "mode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { txfreq 455.0; rxfreq 455.0; };\n",
     "warning: line 2: mode 1 is in the high band, mode 2 in UHF ranges 2-5: one radio holds one band\n"
     "warning: line 2: mode 2: txfreq 455.0, compared with the transmit VCO split 161.8 that mode 1 of the high band "
     "leaves in force: the image holds the other VCO range than UHF ranges 2-5's split 459.5 gives\n"
     "warning: line 2: mode 2: rxfreq 455.0, compared with the receive VCO split 150.0 that mode 1 of the high band "
     "leaves in force: the image holds the other VCO range than UHF ranges 2-5's split 459.5 gives\n", underw},
    {"the receive extender outside the low band", "mode 1 { txfreq 146.52; rxfreq 146.52; rxextender no; };\n",
     "warning: line 1: mode 1: rxextender no, the receive frequency is in the high band: only the low band uses "
     "it\n", underw},
    {"a label over two lines", "mode 1 { txfreq 146.52; rxfreq 146.52; label \"Club\nrpt\"; };\n",
     "warning: line 1: mode 1: label with a line end in it (a quotation mark missing?), the card holds it as "
     "written\n", underw},
    // A sign, which the scanner names as an invalid character and leaves
    // out: the value the image holds instead.
    {"a frequency with a sign", "mode 1 { txfreq -146.52; rxfreq 146.52; };\n",
     "warning: line 1: mode 1: txfreq -146.52, frequencies carry no sign: the image holds 146.52 MHz\n", bydefault},
    {"a tone and a code with a sign", "mode 1 { txfreq 146.52; rxfreq 146.52;\n txpl -100.0;\n rxdpl -023; };\n",
     "warning: line 2: mode 1: txpl -100.0, tones carry no sign: the image holds 100.0 Hz\n"
     "warning: line 3: mode 1: rxdpl -023, codes carry no sign: the image holds code 023\n", bydefault},
    {"a whole number and a global setting with a sign",
     "greffreq -5000.0;\nmode 1 { txfreq 146.52; rxfreq 146.52; timeout -30; };\n",
     "warning: line 1: greffreq -5000.0, numbers carry no sign: it is read as 5000.0\n"
     "warning: line 2: mode 1: timeout -30, numbers carry no sign: it is read as 30\n", bydefault},
    {"a sign apart from its number is none", "mode 1 { txfreq - 146.52; rxfreq 146.52; };\n", "", bydefault},
    // Under -w the bands in plain words, before the VCO ranges they leave.
    {"modes of three bands",
     "mode 1 { txfreq 462.5625; rxfreq 462.5625; };\nmode 7 { txfreq 165.0; rxfreq 146.52; };\n"
     "mode 2 { txfreq 165.0; rxfreq 146.52; };\nmode 3 { txfreq 165.0; rxfreq 146.52; };\n"
     "mode 6 { txfreq 46.52; rxfreq 46.52; };\nmode 4 { txfreq 165.0; rxfreq 146.52; };\n",
     "warning: line 2: mode 1 is in UHF ranges 2-5, modes 2 to 4 and 7 in the high band, mode 6 in the low band: "
     "one radio holds one band\n"
     "warning: line 2: mode 7: txfreq 165.0, " SPLIT "\n"
     "warning: line 3: mode 2: txfreq 165.0, " SPLIT "\n"
     "warning: line 4: mode 3: txfreq 165.0, " SPLIT "\n"
     "warning: line 6: mode 4: txfreq 165.0, " SPLIT "\n",
     underw},
    {"modes apart in the list of a band",
     "mode 1 { txfreq 462.5625; rxfreq 462.5625; };\nmode 2 { txfreq 165.0; rxfreq 146.52; };\n"
     "mode 4 { txfreq 165.0; rxfreq 146.52; };\nmode 6 { txfreq 165.0; rxfreq 146.52; };\n",
     "warning: line 2: mode 1 is in UHF ranges 2-5, modes 2, 4 and 6 in the high band: one radio holds one band\n"
     "warning: line 2: mode 2: txfreq 165.0, " SPLIT "\n"
     "warning: line 3: mode 4: txfreq 165.0, " SPLIT "\n"
     "warning: line 4: mode 6: txfreq 165.0, " SPLIT "\n",
     underw},
    // Modes of two bands whose splits are set for each: nothing to say.
    {"modes of two bands under their own splits",
     "txvcosplit 161.8;\nrxvcosplit 150.0;\nmode 1 { txfreq 165.0; rxfreq 146.52; };\n"
     "mode 2 { txfreq 46.52; rxfreq 46.52; };\n", "", bydefault},
    // A finding of the block comes before those of its statements on its line.
    {"a block's finding before its statements' on one line", "mode 3 { rxfreq 146.52; txdpl 028; };\n",
     "warning: line 1: mode 3: no txfreq, the image holds a transmit frequency of 0 Hz\n"
     "warning: line 1: mode 3: txdpl 028, 8 is not an octal digit: the image holds code 002\n",
     "warning: line 1: mode 3: txdpl 028, 8 is not an octal digit: the image holds code 002\n"},
    {"findings in line order, globals between modes",
     "mode 2 { txfreq 146.52; };\nnmodes 8;\nnmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; txdpl 028; };\n",
     "warning: line 1: mode 2: a block for mode 2, the image holds modes 1 to 1: it is not in the image\n"
     "warning: line 3: nmodes 1, the second nmodes: it replaces that of line 2\n"
     "warning: line 4: mode 1: txdpl 028, 8 is not an octal digit: the image holds code 002\n",
     "warning: line 1: mode 2: a block for mode 2, the image holds modes 1 to 1: it is not in the image\n"
     "warning: line 4: mode 1: txdpl 028, 8 is not an octal digit: the image holds code 002\n"},
};
#undef SPLIT

// Compares whole texts, so a finding that is missing, added, worded otherwise or printed in
// another order fails the case. A change of wording in the lint therefore needs the same change in
// the table.
TEST(Lint, Findings)
{
    for (const Case &c : cases) {
        // Names the case in every failure below it, those inside findings() included, which do not
        // know which row they serve.
        SCOPED_TRACE(c.name);
        Said said = findings(c.input);
        EXPECT_EQ(said.withw, c.warnings) << "with -w";
        // A comparison of pointers, not of text: a null plain means the same findings as under -w.
        // The choice has to be made before the comparison, as a std::string must not be compared
        // with a null pointer.
        EXPECT_EQ(said.plain, c.plain == bydefault ? c.warnings : c.plain) << "without -w";
    }
}

// Values longer than the number the grammar holds shows them: named as the
// file writes them, up to 400 characters.
TEST(Lint, ValuesAsWritten)
{
    // With the ".0" behind them, 300 digits make 302 characters, below the limit of 400, so the
    // value is shown whole. The 500 digits make 502: the finding shows the first 400 characters,
    // then dots and the full count.
    std::string digits300(300, '1');
    std::string digits500(500, '1');
    // Like Case, but with std::string, because some of these texts are put together at run time
    // from the long digit strings. The codes too long for an int are read as 2147483647. The
    // digits before its first 8 are 21474, and the last three of those are the 474 expected in the
    // image.
    const struct {
        const char *name;
        std::string input;
        std::string warnings;
        // A plain flag here, not the null pointer of that name above: true if the run without -w
        // gives the same findings, false if it gives none.
        bool bydefault;
    } written[] = {
        {"a DPL code past an int", "mode 1 { txfreq 146.52; rxfreq 146.52; txdpl 99999999999999999999; };\n",
         "warning: line 1: mode 1: txdpl 99999999999999999999 (read as 2147483647), 8 is not an octal digit: the "
         "image holds code 474\n", true},
        {"a split of 300 digits", "txvcosplit " + digits300 + ".0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n",
         "warning: line 1: txvcosplit " + digits300 + ".0, outside the high band of mode 1 (line 2): the image holds "
         "another transmit VCO range than the band's own split gives\n", false},
        {"a split of 500 digits", "txvcosplit " + digits500 + ".0;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n",
         "warning: line 1: txvcosplit " + digits500.substr(0, 400) + "... (502 characters), outside the high band "
         "of mode 1 (line 2): the image holds another transmit VCO range than the band's own split gives\n", false},
        // Twelve digits fill the notes' room for the digits of a code.
        {"a DPL code of twelve digits after another code",
         "mode 1 { txfreq 146.52; rxfreq 146.52; rxdpl 028; txdpl 999999999999; };\n",
         "warning: line 1: mode 1: rxdpl 028, 8 is not an octal digit: the image holds code 002\n"
         "warning: line 1: mode 1: txdpl 999999999999 (read as 2147483647), 8 is not an octal digit: the image "
         "holds code 474\n", true},
        {"a priority mode past an int",
         "mode 1 { txfreq 146.52; rxfreq 146.52; scantype none; p1scanmode 99999999999; };\n",
         "warning: line 1: mode 1: p1scanmode 99999999999, scantype none has no priority channel: it has no "
         "effect\n", false},
    };
    // The same two comparisons as in the table test. There is no third kind of row here: the plain
    // run says either all of the findings or nothing.
    for (const auto &c : written) {
        SCOPED_TRACE(c.name);
        Said said = findings(c.input);
        EXPECT_EQ(said.withw, c.warnings) << "with -w";
        EXPECT_EQ(said.plain, c.bydefault ? c.warnings : "") << "without -w";
    }
}

// Files in one band with standard tones and codes: nothing to say.
const char *const cleanfiles[] = {
    // a repeater pair
    "mode 1 {\n\tlabel \"Club rpt\";\n\trxfreq 146.94;\n\ttxfreq 146.34;\n\ttxpl 100.0;\n\trxpl 100.0;\n"
    "\ttimeout 180;\n};\nmode 2 { label \"Club direct\"; rxfreq 146.94; txfreq 146.94; txpl 100.0; };\n",
    // UHF with DPL codes, a 12.5 kHz channel and a scan
    "nmodes 16;\nmode 1 { rxfreq 464.500; txfreq 469.500; txdpl 754; rxdpl 754; timeout 60; };\n"
    "mode 2 { rxfreq 463.2625; txfreq 468.2625; txdpl 023; rxdpl 023; txdplinv yes; rxdplinv yes; };\n"
    "mode 3 { rxfreq 464.500; txfreq 469.500; txdpl 754; rxdpl 754; scantype sglpri; p1scanmode 2;\n"
    "\tnpscanlist 1 2; npscansource selectable; };\n",
    // an 800 band pair and talkaround
    "mode 1 { rxfreq 851.0125; txfreq 806.0125; txpl 156.7; rxpl 156.7; };\n"
    "mode 2 { rxfreq 851.0125; txfreq 851.0125; txpl 156.7; rxpl 156.7; txpower low; squelchtype andstd; };\n",
    // a low band file, on the band default reference frequency
    "mode 1 { rxfreq 46.10; txfreq 46.10; txpl 156.7; rxpl 156.7; rxextender no; };\n"
    "mode 2 { rxfreq 46.14; txfreq 46.14; };\nmode 3 { rxfreq 39.46; txfreq 39.46; timeout 60; tbscan yes;\n"
    "\tscantype dblpri; p1scanmode 1; p2scanmode 2; npscanlist 1 2; };\n",
    // splits and the reference frequency set to what the band wants
    "greffreq 5000.0;\ntxvcosplit 161.8;\nrxvcosplit 150.0;\nlbvco1splittx 40200000.0;\n"
    "mode 1 { txfreq 162.0; rxfreq 151.0; };\n",
};

// The counterpart to the table of findings: ordinary files on which a lint that is too eager would
// show itself, one or more for each of several bands.
TEST(Lint, CleanFilesGiveNoFinding)
{
    for (const char *f : cleanfiles) {
        // These files have no names, so the trace is the text of the file itself.
        SCOPED_TRACE(f);
        expectquiet(f);
    }
}

// Random files of the same kind, as a technician writes them for one radio:
// every frequency in one band and on its default reference frequency,
// standard tones and codes, a time-out on its 15 second steps, each scan
// entry and priority mode a mode of the image, each statement once a block.
struct Cleanband {
    // What cleanfile() needs to know of a band to stay within it. The lowest frequency and the
    // offset are whole multiples of the raster in each row, so every frequency made from them
    // falls on a channel.
    const char *name;
    // Passed to the decoder beside -e when the image of a random file is read back.
    const char *option;     // the decoder's
    // Bounds for transmit and receive alike. The upper one need not be a channel itself: in the
    // low band the last channel reached is 49987500, below 49990000.
    long long lo, hi;       // hertz
    long long step;         // the band's default reference frequency
    long long raster;       // the channels it reaches: in the 800 band, twice the reference
    long long duplex;       // a repeater's offset
    // Allows the rxextender statement, which in any other band is a finding of its own.
    bool low;
};

// The random test takes the rows in turn by i % 5, so a row added here is not used until that 5 is
// changed too.
const Cleanband cleanbands[] = {
    {"low band", "-L", 29700000, 49990000, 6250, 6250, 1000000, true},
    {"high band", "-H", 136000000, 173995000, 5000, 5000, 600000, false},
    {"UHF range 1", "-U", 380000000, 419993750, 6250, 6250, 9000000, false},
    {"UHF ranges 2-5", "-W", 440000000, 469993750, 6250, 6250, 5000000, false},
    {"800 band", "-8", 806000000, 868987500, 6250, 12500, 45000000, false},
};

// The standard DPL codes, from the separately typed list of the code set.
std::vector<std::string> standardcodes()
{
    // Reads pairs of words, a code and its bits, with any number of pairs to a line; the codes are
    // kept as text so that leading zeros such as those of 023 survive.
    std::ifstream f(TESTDATA_DIR "/dplcodes.txt");
    // A file that cannot be opened is reported here and gives an empty list. The caller checks the
    // number of codes and stops there.
    EXPECT_TRUE(f) << TESTDATA_DIR "/dplcodes.txt";
    std::vector<std::string> codes;
    std::string line;
    while (std::getline(f, line)) {
        // Blank lines and lines beginning with # hold no pairs.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string code, bits;
        // A code is kept when its bits could be read as well, so a single word left at the end of
        // a line is dropped. The bits are read just to step over them.
        while (words >> code >> bits)
            codes.push_back(code);
    }
    return codes;
}

// Builds one description file that the lint must have nothing to say about. Each choice below
// keeps clear of a finding in the table above, so a new rule in the lint may need a new
// restriction here. The codes must not be empty, as one is drawn by its index.
std::string cleanfile(Random &rnd, const Cleanband &b, const std::vector<std::string> &codes)
{
    // Mode numbers: a few of 1 to 32, now and then one above 32.
    std::vector<int> modes;
    int count = static_cast<int>(rnd.between(1, 10));
    // Draws until there are enough different numbers; a number drawn twice is thrown away, since a
    // second block for a mode is a finding. With at most ten wanted out of far more, the loop soon
    // ends.
    while (static_cast<int>(modes.size()) < count) {
        int n = static_cast<int>(rnd.chance(10) ? rnd.between(33, 200) : rnd.between(1, 32));
        if (std::find(modes.begin(), modes.end(), n) == modes.end())
            modes.push_back(n);
    }
    // A record's scan entries and priority modes hold 1 to 32, so a block numbered above that may
    // exist but must not be named by one.
    std::vector<int> scannable;
    for (int n : modes)
        if (n <= 32)
            scannable.push_back(n);
    // When all the numbers drawn lie above 32, mode 1 is added. It cannot be a duplicate, as no
    // number up to 32 was drawn. From here on scannable has at least one entry, which anyscannable
    // depends on.
    if (scannable.empty()) {
        modes.push_back(1);
        scannable.push_back(1);
    }
    // Gives the number of a mode that has a block in this file and fits the record, as text ready
    // for a statement. Later calls may give the same mode again.
    auto anyscannable = [&] {
        return std::to_string(scannable[static_cast<size_t>(rnd.below(static_cast<long long>(scannable.size())))]);
    };
    // Taken after mode 1 may have been added, so it covers every block that will be written.
    int top = *std::max_element(modes.begin(), modes.end());

    std::string text;
    // Always written if a mode lies above 32, otherwise now and then. The number is never below
    // top, as a block beyond nmodes is a finding. With top at its highest, 200, the draw ends at
    // 220, so the bound of 256 is not reached with these mode numbers.
    if (top > 32 || rnd.chance(60))
        text += "nmodes " + std::to_string(rnd.between(top, std::min(top + 20, 256))) + ";\n";
    // Sets the band's own default, which divides every transmit frequency drawn below, so the
    // finding about a greffreq that fits no mode cannot arise.
    if (rnd.chance(25))
        text += "greffreq " + std::to_string(b.step) + ".0;\n";
    // Rounded down. In the high band 37995000 / 5000 gives 7599; in the low band 20290000 / 6250
    // is 3246.4 and gives 3246. The draw below takes steps + 1 because both ends are channels.
    long long steps = (b.hi - b.lo) / b.raster;
    for (int n : modes) {
        // The statements of one block, collected without their semicolons so that they can be
        // shuffled before they are written.
        std::vector<std::string> st;
        long long tx = b.lo + rnd.below(steps + 1) * b.raster;
        // Stays so for a mode that sends and receives on one frequency, which is also what is left
        // when neither offset below is taken.
        long long rx = tx;
        // The offset is used if the result stays in the band; outside it the file would mix two
        // bands, which is a finding. In the 800 band a transmit frequency above 823.9875 MHz has
        // no room for 45 MHz upwards, so it goes to the second draw and may get the offset
        // downwards.
        if (rnd.chance(50) && tx + b.duplex <= b.hi)
            rx = tx + b.duplex;
        else if (rnd.chance(50) && tx - b.duplex >= b.lo)
            rx = tx - b.duplex;
        st.push_back("txfreq " + mhz(tx));
        st.push_back("rxfreq " + mhz(rx));
        // Transmit and receive are drawn apart, so a mode may have a tone one way and a code, or
        // nothing, the other.
        for (const char *dir : {"tx", "rx"}) {
            std::string d = dir;
            // 0 is neither, 1 a tone, 2 a code. One draw decides between them because one
            // direction holds a tone or a code, and writing both is a finding.
            long long kind = rnd.below(3);
            if (kind == 1)
                st.push_back(d + "pl " + rnd.pick(standardtones));
            if (kind == 2) {
                st.push_back(d + "dpl " + codes[static_cast<size_t>(rnd.below(static_cast<long long>(codes.size())))]);
                // Written after a code was chosen, never on its own or with a tone.
                if (rnd.chance(50))
                    st.push_back(d + "dplinv " + (rnd.chance(50) ? "yes" : "no"));
            }
            if (rnd.chance(30))
                st.push_back(d + "mpl " + (rnd.chance(50) ? "yes" : "no"));
        }
        // From 0 to 465 in steps of 15, the largest being 15 times 31.
        if (rnd.chance(50))
            st.push_back("timeout " + std::to_string(15 * rnd.below(32)));
        if (rnd.chance(30))
            st.push_back(std::string("txpower ") + (rnd.chance(50) ? "high" : "low"));
        // The band's default again: it divides the transmit frequency, so the mode keeps the
        // reference frequency it asks for.
        if (rnd.chance(20))
            st.push_back("reffreq " + std::to_string(b.step));
        // Also the index into scantypes, so the order of those words matters: the tests below take
        // 2 and above as the types with a priority mode, and 3 as the one with two.
        long long scan = rnd.below(4);
        static const char *const scantypes[] = {"none", "nonpri", "sglpri", "dblpri"};
        // A type other than none is always written. If it were left out, the list and the priority
        // modes below would stand under the default none, and each of them would be a finding.
        if (scan != 0 || rnd.chance(30))
            st.push_back(std::string("scantype ") + scantypes[scan]);
        if (scan != 0 && rnd.chance(70)) {
            std::string list = "npscanlist";
            // One to five entries, so the statement never stands without a number. An entry may
            // occur twice in the list.
            for (long long k = rnd.between(1, 5); k > 0; k--)
                list += " " + anyscannable();
            st.push_back(list);
        }
        // Both priority types need the first priority mode: without it the record would name mode
        // 32, which the file may not have.
        if (scan >= 2)
            st.push_back("p1scanmode " + anyscannable());
        // For dblpri alone, the one type with a second priority channel.
        if (scan == 3)
            st.push_back("p2scanmode " + anyscannable());
        if (rnd.chance(30))
            st.push_back(std::string("tbscan ") + (rnd.chance(50) ? "yes" : "no"));
        if (rnd.chance(30))
            st.push_back(std::string("npscansource ") + (rnd.chance(50) ? "fixed" : "selectable"));
        if (rnd.chance(30)) {
            static const char *const squelch[] = {"stdstd", "andstd", "andor"};
            st.push_back(std::string("squelchtype ") + rnd.pick(squelch));
        }
        // Drawn for the low band only, because the lint reports the statement for a receive
        // frequency in any other.
        if (b.low && rnd.chance(40))
            st.push_back(std::string("rxextender ") + (rnd.chance(50) ? "yes" : "no"));
        // At most 80 characters, which is what the card holds; one more would be a finding.
        if (rnd.chance(50)) {
            std::string label;
            // The index runs from 0 to 10 over the eleven characters of the literal. There is no
            // quotation mark and no line end among them, so the label can neither end early nor
            // run over two lines.
            for (long long k = rnd.between(1, 80); k > 0; k--)
                label += "abc XYZ-019"[rnd.below(11)];
            st.push_back("label \"" + label + "\"");
        }
        // Any order of the statements; the tones before their codes or after.
        for (size_t i = st.size(); i > 1; i--)
            std::swap(st[i - 1], st[static_cast<size_t>(rnd.below(static_cast<long long>(i)))]);
        // One statement to a line, so that a finding's line number points at a single statement
        // when the test fails.
        text += "mode " + std::to_string(n) + " {\n";
        for (const std::string &x : st)
            text += "\t" + x + ";\n";
        text += "};\n";
    }
    return text;
}

// Takes random files through the whole round: lint, image, decoder, and the lint once more on the
// decoder's text.
TEST(Lint, RandomCleanFilesGiveNoFinding)
{
    std::vector<std::string> codes = standardcodes();
    // ASSERT, because without codes the draw in cleanfile() would have nothing to choose from. The
    // number also catches a list that was read in part.
    ASSERT_EQ(codes.size(), 104u);
    // The seed is fixed, so a file that fails comes up again in the next run. A draw added to
    // cleanfile() changes the files that follow it.
    Random rnd(1226);
    for (int i = 0; i < 60; i++) {
        // Sixty rounds over five rows: twelve files for each band.
        const Cleanband &b = cleanbands[i % 5];
        std::string f = cleanfile(rnd, b, codes);
        // The whole text goes into the trace, since a random file can be looked at nowhere else.
        SCOPED_TRACE(std::string(b.name) + ":\n" + f);
        expectquiet(f);
        // The technician's loop: the image decoded exactly is such a file too.
        Runresult img = runprogram(VELLORYGEN_PATH, {"vellorygen"}, {{}, {}, f, {}});
        // Reads the image straight from the generator's output. The band is given by its option,
        // matching the row the file was made from.
        Runresult dec = runprogram(VELLORYDECODE_PATH, {"vellorydecode", "-e", b.option}, {{}, {}, img.out, {}});
        // Without a decoded text the checks after it would say nothing, so the test ends here and
        // shows the decoder's messages.
        ASSERT_EQ(dec.status, 0) << dec.err;
        EXPECT_EQ(dec.err, "");
        // Joins the trace above, so a failure in the last check shows the file written first and
        // the one the decoder made of it.
        SCOPED_TRACE("decoded exactly:\n" + dec.out);
        // The decoder may put the same image in other words than the file it came from; those too
        // must pass without a finding, with -w and without.
        expectquiet(dec.out);
    }
}

// Takes whatever .vg files the directory holds, so a new example is checked without a change here.
TEST(Lint, ExamplesGiveNoFinding)
{
    int n = 0;
    for (const auto &e : fs::directory_iterator(EXAMPLES_DIR)) {
        if (e.path().extension() != ".vg")
            continue;
        SCOPED_TRACE(e.path().string());
        expectquiet(readfile(e.path()));
        n++;
    }
    // An empty directory, or one whose files have another extension, would run no check and pass;
    // the count makes it fail.
    EXPECT_GT(n, 0);
}

} // namespace

namespace {

// A file of CR LF line ends reads as the same file of LF: the same image,
// and nothing said.
TEST(Lint, ExamplesWithCRLFReadAsWritten)
{
    // Counts the examples compared, for the check at the end that there were some.
    int n = 0;
    for (const auto &e : fs::directory_iterator(EXAMPLES_DIR)) {
        if (e.path().extension() != ".vg")
            continue;
        SCOPED_TRACE(e.path().string());
        std::string lf = readfile(e.path());
        std::string crlf;
        // Puts a CR before every LF and copies the other characters. Both arms are made strings
        // because the two results of the conditional must have one type.
        for (char c : lf)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Runresult a = runprogram(VELLORYGEN_PATH, {"vellorygen", "-b"}, {{}, {}, lf, {}});
        Runresult b = runprogram(VELLORYGEN_PATH, {"vellorygen", "-b"}, {{}, {}, crlf, {}});
        // Status and messages are checked for the CR LF run. The LF run serves as the pattern for
        // the image, and what the lint says of it is checked by the test of the examples above.
        EXPECT_EQ(b.status, 0);
        // Two empty outputs would be equal as well, which is why the status is checked beside it.
        EXPECT_EQ(b.out, a.out);
        EXPECT_EQ(b.err, "");
        n++;
    }
    EXPECT_GT(n, 0);
}

// The hint names the number before a slip as written wherever the scanner's
// buffer ends around it; after a token longer than the buffer, which may
// overwrite its text, by its value.
TEST(Lint, HintNumberAcrossTheScannersBuffer)
{
    // The final 0 tells the two texts apart: 146.520 can come only from the characters in the
    // file, while the number printed from its value is 146.52.
    const std::string written = "warning: line 2: mode 1: a ; is missing after the number 146.520\n";
    const std::string value = "warning: line 2: mode 1: a ; is missing after the number 146.52\n";
    // For each kind of following token the padding grows one character at a time. The number
    // begins at offset pad + 18, so it moves from 16318 to 16437 and the end of a buffer within
    // that stretch falls before, inside and after it.
    for (bool longtoken : {false, true})
        for (size_t pad = 16300; pad < 16420; pad++) {
            // What follows the number where the semicolon should be: an ordinary statement, or a
            // single word of 40000 characters that no longer fits the buffer.
            std::string after = longtoken ? std::string(40000, 'x') + ";" : "txfreq 146.52;";
            // A comment after it as long as the buffer, so that a refill
            // overwrites the whole buffer.
            std::string input = "#" + std::string(pad, 'c') + "\nmode 1 { rxfreq 146.520 " + after + " };\n#" +
                                std::string(20000, 'c') + "\n";
            // Names the padding, without which a failure at one position of the buffer could not
            // be repeated by hand.
            SCOPED_TRACE("padding " + std::to_string(pad) + (longtoken ? ", then a long word" : ""));
            Runresult r = runprogram(VELLORYGEN_PATH, {"vellorygen"}, {{}, {}, input, {}});
            // The missing semicolon is an error and not a mere finding, so the file is refused
            // with this status at every padding.
            EXPECT_EQ(r.status, 14);
            // Drops the first line, the error message itself, and keeps the hint after it. If
            // there is no line end at all, find gives npos, adding 1 wraps it to 0, and the whole
            // text is compared and shown.
            std::string hint = r.err.substr(r.err.find('\n') + 1);
            // After the long word either form is right, as the text of the number may be gone by
            // then. After an ordinary token it must still be there, so the written form alone is
            // accepted.
            if (longtoken)
                EXPECT_TRUE(hint == written || hint == value) << hint;
            else
                EXPECT_EQ(hint, written);
        }
}

// A decimal comma whose digits the scanner's buffer ends among: the number
// to write is the whole one, or none is given.
TEST(Lint, HintCommaAcrossTheScannersBuffer)
{
    // Expected where all four digits after the comma were at hand when the hint was made.
    const std::string whole = "warning: line 2: mode 1: rxfreq 146,5212, a decimal comma: write 146.5212\n";
    // The hint for digits cut off by the buffer's end: those seen, perhaps none, then three dots,
    // and advice that gives no number. A shortened one such as 146.52 would look right and be
    // wrong. The dots are escaped so that they match themselves.
    const std::regex cut("warning: line 2: mode 1: rxfreq 146,[0-9]*\\.\\.\\., a decimal comma: write a decimal "
                         "point in its place\n");
    // Counts the paddings that led to the cut form, for the check after the loop.
    int cuts = 0;
    // The four digits after the comma begin at offset pad + 22, so over these sixty paddings they
    // move from 16362 to 16421, one place at a time.
    for (size_t pad = 16340; pad < 16400; pad++) {
        std::string input = "#" + std::string(pad, 'c') + "\nmode 1 { rxfreq 146,5212; };\n#" +
                            std::string(20000, 'c') + "\n";
        SCOPED_TRACE("padding " + std::to_string(pad));
        Runresult r = runprogram(VELLORYGEN_PATH, {"vellorygen"}, {{}, {}, input, {}});
        std::string hint = r.err.substr(r.err.find('\n') + 1);
        // regex_match wants the whole text to fit, so a further line after the hint is not
        // accepted either.
        bool iscut = std::regex_match(hint, cut);
        cuts += iscut;
        // Exactly one of the two texts, at every padding: a hint that gives a number with digits
        // missing matches neither.
        EXPECT_TRUE(hint == whole || iscut) << hint;
    }
    // Each single padding may pass with the whole number, so the loop alone would not notice if
    // the cut never happened. If the buffer's size or the text before the number changes, this
    // fails and the range of paddings has to be moved.
    EXPECT_GT(cuts, 0) << "no padding put the buffer's end among the digits";
}

} // namespace
