// The generator's shared data: the mode table, the scratch record the grammar
// fills, the global settings, and the operations that work on them.
#pragma once

#include <cstdio>
#include <span>

constexpr int MAXMODES = 256;

// One mode (channel) of the radio. Field order and types are part of the
// design: the dump, the card and the encoder all read this record as is.
struct Modestruct {
    int defined;            // 1 once a block for this mode number was read
    char label[81];         // at most 80 characters and the terminating zero
    int scanlistsize;       // entries of npscanlist in use
    int npscanlist[256];    // non-priority scan list: mode numbers
    int txdplflag;
    int txdpl;              // the code's octal digits as a number: 023 is 19
    int txdplinv;
    int txplflag;
    double txpl;            // hertz
    int txmpl;
    int rxdplflag;
    int rxdpl;
    int rxdplinv;
    int rxplflag;
    double rxpl;            // hertz
    int rxmpl;
    int timeout;            // seconds, 0 to 465 in steps of 15
    int txpower;            // 1 high, 0 low
    int refreq;             // 4166, 5000, 6250, or -1 for none
    int scantype;           // 0 dblpri, 1 sglpri, 2 none, 3 nonpri
    int tbscan;
    int p2scanmode;
    int npscansource;       // 0 selectable, 1 fixed
    int squelchtype;        // 0 andor, 1 andstd, 3 stdstd
    int p1scanmode;
    double txfreq;          // megahertz
    double rxfreq;          // megahertz
    int rxextender;
};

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

void initmode(Modestruct *m);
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

// The one way to end a run: flushes and closes the output streams; a write
// or close that failed is reported as "<name>: <system's text>" and the
// status becomes that error's number.
[[noreturn]] void endrun(int status);

// The encoder: one mode definition in, its 16-byte mode record out.
// It warns on standard error of what it substitutes, unless gencquiet.
extern bool gencquiet;
void calcbits(Modestruct *gmodedef, unsigned char plugbuf[16]);
// Its arithmetic, which the lint shares so that it reaches the same numbers
// without a message and without a write.
enum band { LOWBAND, HIGHBAND, UHF1, UHF25, BAND800, ABOVEBANDS };
band bandof(unsigned f);
float tosingle(double x);
struct Counters {
    unsigned a;
    unsigned b;
    unsigned cix;
};
Counters dividers(unsigned vcofreq, unsigned refreq, bool lowband);
// Which reference frequency selrefreq settles on, and why.
enum refit { REFWANTED, REFALTERNATIVE, REFNONE };
unsigned pickrefreq(unsigned refreq, unsigned txfreq, refit *fit);
bool standarddpl(int code);
// Its parts. Frequencies are whole hertz; tones hertz in single precision.
void selvbits(unsigned txfreq, unsigned rxfreq, unsigned *txvbits, unsigned *rxvbits);
unsigned selrefreq(unsigned refreq, unsigned txfreq);     // refreq must not be 0
unsigned encoderefreq(unsigned refreq);
unsigned short txplookup(float ipl);
unsigned short rxplookup(float ipl);
// What the tone encoders make of a tone, without a message.
enum plkind { PLNONE, PLSTANDARD, PLNONSTANDARD, PLOUTOFRANGE };
plkind txplclass(float ipl);
plkind rxplclass(float ipl);
unsigned dplookup(int ipl);
// The DPL codes that have extra bits of their own, without the end entry.
struct Dplfunnybits {
    unsigned dpl;
    unsigned funnybits;
};
std::span<const Dplfunnybits> dplfunnytable();
unsigned totlookup(int secs);

// The image forms, as the options choose them.
enum imageform { IMAGEBINARY = 1, IMAGEHEX = 2, IMAGESREC = 3, IMAGEINTEL = 4 };

// The image writers. outfmt: an imageform. The image holds gnmodes records,
// at most MAXMODES; with chiprecords above that, blank records follow up to
// chiprecords, so that the image fills a chip.
void writeplug(int outfmt, FILE *outfile);
void writeplug(int outfmt, FILE *outfile, int chiprecords);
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
void onebits(unsigned char bitbuf[16]);
void writebinary(const unsigned char bitbuf[16], FILE *outfile);
void writehex(const unsigned char bitbuf[16], FILE *outfile);
int writesrecord(const unsigned char bitbuf[16], FILE *outfile, int offset);
void writeihex(const unsigned char bitbuf[16], FILE *outfile, int offset);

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
