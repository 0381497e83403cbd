// The generator's shared data: the mode table, the scratch record the grammar
// fills, the global settings, and the operations that work on them.
#pragma once

#include <cstdio>
#include <span>

#include "encoder.h"
#include "mode.h"
#include "record.h"

// Mode n lives in entry n - 1.
extern Modestruct gmodedef[MAXMODES];
extern Modestruct gscratchmodedef;
extern int gscratchlist[MAXMODES];
extern int gscratchlistsize;

extern int greffreq;            // hertz; -1 = not set
extern double gtxvcosplit;      // megahertz; -1.0 = not set
extern double grxvcosplit;      // megahertz; -1.0 = not set
extern double glbvco1splittx;   // the six low band splits are in hertz
extern double glbvco2splittx;
extern double glbvco3splittx;
extern double glbvco1splitrx;
extern double glbvco2splitrx;
extern double glbvco3splitrx;
extern int gnmodes;             // records in the image
extern long long glineno;       // line of the description file being read
extern int gdebug;
extern int yydebug;             // defined by the parser

// The start-up reset: every table entry, the scratch record and list, and the
// global settings back to their defaults.
void initglobals();

// Exit statuses of the generator. A file that cannot be opened or written
// ends the run with the system error number instead.
enum exitstatus {
    EXITOK = 0,
    EXITINPUT = 2,      // the scanner could not read its input
    EXITBAD = 14,       // bad command line, or a fatal value in the description file
};

// The status a fatal failure of the scanner or the grammar ends the run
// with, once it has been reported; EXITOK while there is none. The parse
// stops at the failure and main ends the run.
extern int gfatal;
// Reports nothing more: the grammar and the scanner set it as they stop.
void parsefailed(int status);
// What the scanner throws where flex itself gives up (out of memory in its
// own buffers), after parsefailed: flex cannot go on from there.
struct Scanfailure {};

// The run's output streams, set by main and checked when the run ends: the
// image stream (which shares its descriptor with standard output, so the
// mode dump lands in the same file) and the reference card, each with the
// name a write error is reported under.
extern FILE *goutfile;
extern const char *goutname;
extern FILE *greffile;
extern const char *grefname;
extern FILE *gcsvfile;
extern const char *gcsvname;

// The end of a run: flushes and closes the output streams; a write or close
// that failed is reported as "<name>: <system's text>" and the status
// becomes that error's number. Returns the status the run ends with.
int closeoutputs(int status);

// The global settings as the encoder takes them.
Settings gensettings();
// The encoding's visible write-backs, made once before the image is written:
// the squelch flags of a code of 0 or a tone of 0.0 cleared in the table, so
// the card shows what the record holds, and the VCO splits the file leaves
// unset given the defaults of the first mode encoded, which the later modes
// keep. The dump, printed before, shows neither.
void settleencoding();

// The image writers. outfmt: an imageform. The image holds gnmodes records,
// at most MAXMODES; with chiprecords above that, blank records follow up to
// chiprecords, so that the image fills a chip.
void writeplug(int outfmt, FILE *outfile);
void writeplug(int outfmt, FILE *outfile, int chiprecords);
// The same, appended to out.
void writeplug(int outfmt, std::string &out, int chiprecords);
int imagerecords();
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
void writerefcard(FILE *reffile);
// The channel list (-c): the image's defined modes as a CHIRP CSV on csv;
// what CHIRP has no column for goes into Comment and is named on standard
// error under csvname.
void writechirpcsv(FILE *csv, const char *csvname);
void dumpmodes();

// The lint (option -w). The grammar notes where each value was written in a
// side table beside the mode table; once the file is read, lint() prints the
// likely mistakes it finds there, in line order. Keywords are token codes.
extern int glint;
extern long long gmodeline;             // line of the last MODE word, set by the scanner
void notestmt(int kw);                  // the statement of kw just read
void notereal(int kw, double written);  // the same, with a number the setting keeps less of
void noteword(int kw, int value);       // a value word; -1, an unknown word, notes nothing
void noteno(int kw);                    // TXPL NO and its like
void notedpl(int kw, int value);        // a DPL code, with its digits as written
void notelabel(const char *written);
void notescan();                        // the entry just added to the scan list
void notemode(int n);                   // the block just committed as mode n
void lint();

// The hints of -w: a line in the language's words after the message of a
// syntax error or an unknown word, and after the lint, a file without modes.
extern const char *ginname;             // the description file, as the user named it
void notetoken(int tok, const char *text, int len, const char *comma); // each token the parser gets
void noteemptystring();                 // two quotation marks, the second opening a string anew
void hintsyntax(const char *msg);       // after yyerror's message
void hintword(const char *word, const char *expecting); // after the message of an unknown word
void hintnomode();
