// The generator's context: the mode table, the scratch record the grammar
// fills, the settings, the notes of -w, the hints' tokens and where the
// messages go, owned by the caller of a run; and the operations that work
// on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"
#include "encoder.h"
#include "exitstatus.h"
#include "mode.h"
#include "oldtexts.h"
#include "record.h"
#include "vellory.h"

namespace lintcheck {
struct Lintnotes;
}
struct Hints;


// The description file as the scanner reads it: the bytes of text, or else
// those of the descriptor fd.
struct Input {
    std::string_view text;
    std::size_t pos = 0;
    int fd = -1;
};

// Storage of all zero bytes, which every member of T takes for its start:
// the pages of it that a run never touches cost it nothing, where a value
// initialized in place would be written whole at every start.
struct Freer {
    void operator()(void *p) const { std::free(p); }
};
template <class T> std::unique_ptr<T, Freer> zeroed()
{
    static_assert(std::is_aggregate_v<T> && std::is_trivially_destructible_v<T>);
    auto *p = static_cast<T *>(std::calloc(1, sizeof(T)));
    if (p == nullptr)
        throw std::bad_alloc();
    return std::unique_ptr<T, Freer>(p);
}

struct Gen {
    // Mode n lives in entry n - 1.
    Modestruct gmodedef[MAXMODES];
    Modestruct gscratchmodedef;
    int gscratchlist[MAXMODES];
    int gscratchlistsize = 0;
    bool scanlistcut = false;   // the excess of this block's scan lists was reported
    Settings settings = defaultsettings;
    int gnmodes = 32;           // records in the image
    bool glint = false;         // -w
    bool trace = false;         // -y
    // The status a fatal failure of the scanner or the grammar ends the run
    // with, once it has been reported; EXITOK while there is none. The parse
    // stops at the failure.
    int gfatal = EXITOK;
    long long gmodeline = 0;    // line of the last MODE word, set by the scanner
    const char *ginname = "standard input"; // the description file, as the user named it
    std::unique_ptr<lintcheck::Lintnotes, Freer> notes;
    std::unique_ptr<Hints, Freer> hints;
    Diagnostics *messages = nullptr;
    Input input;
    void *scanner = nullptr;    // flex's, while the file is read

    Gen();
    ~Gen();
    Gen(const Gen &) = delete;
    Gen &operator=(const Gen &) = delete;
};

// A context for a run, with the lint's notes and the hints' tokens, and -w
// when lint is set.
std::unique_ptr<Gen> newgen(Diagnostics *messages, bool lint);

// Reads the description file of g.input into g. 0 when it was read whole.
// A traced run (g.trace) reads alone, the others together.
int readdescription(Gen &g);
// The same without the trace's lock (the scanner's part).
int parsedescription(Gen &g);
// The scanner of g.input, between the two, for yylex; false when there is
// no memory for it, said in g's messages.
bool startscanner(Gen &g);
void endscanner(Gen &g);
// The text of the token the scanner read last, as flex holds it; null
// before the first.
const char *tokentext(const Gen &g);
// Whether that token is a number with a "-" before it.
bool tokensigned(const Gen &g);
// That token and the rest of its statement on its line, as written, for a
// hint: without quotation marks, escaped.
void tokenline(const Gen &g, char *out, std::size_t size);
// Writes text[0, n) into out, of size bytes, with each control character
// escaped (\n, \r, \t, \x01), so that a message keeps to its line; what
// does not fit is left out.
void escapetext(const char *text, std::size_t n, char *out, std::size_t size);

// Reports nothing more: the grammar and the scanner set it as they stop.
void parsefailed(Gen &g, int status);
// What the scanner throws where flex itself gives up (out of memory in its
// own buffers), after parsefailed: flex cannot go on from there.
struct Scanfailure {};

// A message of the run, as standard error shows it.
[[gnu::format(printf, 4, 5)]] void say(Gen &g, Severity severity, long long line, const char *fmt, ...);

// The encoding's visible write-backs, made once before the image is written:
// the squelch flags of a code of 0 or a tone of 0.0 cleared in the table, so
// the card shows what the record holds, and the VCO splits the file leaves
// unset given the defaults of the first mode encoded, which the later modes
// keep. The dump, printed before, shows neither.
void settleencoding(Gen &g);

// The image writers. outfmt: an imageform. The image holds g.gnmodes
// records, at most MAXMODES; with chiprecords above that, blank records
// follow up to chiprecords, so that the image fills a chip.
void writeplug(Gen &g, int outfmt, std::string &out);
void writeplug(Gen &g, int outfmt, std::string &out, int chiprecords);
int imagerecords(const Gen &g);
// The bytes of a chip for the argument of -p: an EPROM type of CHIPS, or a
// size in bytes. CHIPNONE for neither, CHIPODD for a size that is no
// multiple of a record, CHIPHUGE for one beyond the 16-bit addresses of the
// S1 records.
constexpr long CHIPNONE = -1;
constexpr long CHIPODD = -2;
constexpr long CHIPHUGE = -3;
constexpr long CHIPMAX = 65536;
long chipbytes(const char *arg);

// The reports.
void writerefcard(const Gen &g, std::string &reffile);
// The channel list (-c): the image's defined modes as a CHIRP CSV on csv;
// what CHIRP has no column for goes into Comment and is named in the
// messages under csvname.
void writechirpcsv(Gen &g, std::string &csv, const char *csvname);
void dumpmodes(const Gen &g, std::string &out);

// The lint (option -w). The grammar notes where each value was written in a
// side table beside the mode table; once the file is read, lint() reports
// the likely mistakes it finds there, in line order. Keywords are token
// codes; line is that of the token just read.
void notestmt(Gen &g, int kw, long long line);
void notereal(Gen &g, int kw, double written, long long line); // a number the setting keeps less of
void noteword(Gen &g, int kw, int value, long long line); // a value word; -1, an unknown word, notes nothing
void noteno(Gen &g, int kw, long long line);              // TXPL NO and its like
void notedpl(Gen &g, int kw, int value, long long line);  // a DPL code, with its digits as written
void notelabel(Gen &g, const char *written, long long line);
void notescan(Gen &g, long long line);  // the entry just added to the scan list
void notemode(Gen &g, int n);           // the block just committed as mode n
// The findings, in line order, to be said once the image is written: the
// specified messages of the encoder come first. Made before the encoding's
// write-backs change the table.
std::vector<Diagnostic> lint(const Gen &g);

// The hints of -w: a line in the language's words after the message of a
// syntax error or an unknown word, and after the lint, a file without modes.
// A decimal comma and as many of its digits as this holds, with "..." where
// more follow.
constexpr std::size_t commamax = 48;
// notetoken, in hints.h: each token the parser gets.
// The scanner is to overwrite its buffer of size bytes at base, of which the
// first clobbered are gone already: the numbers' texts that stand there are
// kept.
void keeptokens(Gen &g, const char *base, std::size_t clobbered, std::size_t size);
void noteemptystring(Gen &g);           // two quotation marks, the second opening a string anew
void hintsyntax(Gen &g, const char *msg);   // after yyerror's message
void hintword(Gen &g, const char *word, const char *expecting, long long line); // after the message of an unknown word
void hintnomode(Gen &g);

// The options of vellorygen.
inline constexpr const char *genoptstring = "o:r:c:p:bdhisvwxy";

// A run of the program on argv (argv[0] its name, as its messages print
// it), the description file read from input and named inname. Where the
// run would open an output file (-o, -r, -c, in the order named), it asks
// open, which answers 0 or the system error that ends the run. The files
// come back in that order, with the bytes the run writes into each: the
// mode dump and the image into the last -o (standard output, out, without
// one), the card into the last -r, the list into the last -c.
// oneoutput tells whether two outputs would be one file: a names an output
// or is null for standard output, b names one. flush, where it is set, takes
// the bytes of the image stream as soon as each part is written: the mode
// dump ('d'), then the image ('o'), before the card and the list; what it
// leaves of them stays.
struct Genio {
    Diagnostics *messages;
    std::function<int(int option, const char *name)> open;
    std::function<bool(const char *a, const char *b)> oneoutput;
    std::function<void(int part, std::string &bytes)> flush;
};
struct Genresult {
    int status;
    std::string out;
    std::vector<vellory::File> files;
    std::vector<int> options;   // the option that named each file
};
Genresult rungen(int argc, char **argv, Input input, const char *inname, Genio &io);
