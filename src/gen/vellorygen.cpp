// vellorygen: reads a code plug description file (the file operand, or
// standard input) and writes the code plug image, and on request the mode dump and the
// reference card.
//
// How a run ends: every exit goes through endrun(status), here, and nowhere
// else: the parts below main report their failures to it. A failed write or
// close of the image, the dump or the card wins over the status the run
// ended with, because the file it names is then incomplete; the image's
// failure is reported before the card's, and its number is the status.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vellorygen.h"
#include "grammar.hpp"
#include "fileid.h"
#include "outputs.h"
#include "startup.h"
#include "winport.h"

namespace {

constexpr const char *version = VELLORY_VERSION;
constexpr const char *optstring = "o:r:c:p:bdhisvwxy";

// How an output naming the description file is refused: the file operand
// takes standard input's place (openinput).
const char *isinput = "is the description file on standard input; not opened for writing";
// The description file as the user named it.
const char *inname = "standard input";

[[noreturn]] void endrun(int status)
{
    exit(closeoutputs(status));
}

void printhelp(const char *name)
{
    printf("usage: %s [options] [FILE]\n"
           "Reads the code plug description file FILE (standard input when there is none,\n"
           "or it is -) and writes the code plug image on standard output.\n"
           "  -x          the image as hex lines, a mode record a line (the default)\n"
           "  -b          the image as raw binary\n"
           "  -s          the image as S-records\n"
           "  -i          the image as Intel HEX\n"
           "  -p CHIP     pad the image to a chip's size: 2716 ... 27512, or in bytes\n"
           "  -o FILE     write the image into FILE\n"
           "  -r FILE     write the reference card, for tbl and groff, into FILE\n"
           "  -c FILE     write the image's modes as a CHIRP channel list (CSV) into FILE\n"
           "  -d          print the mode dump before the image\n"
           "  -w          name likely mistakes and the fix of a slip, on standard error\n"
           "  -y          trace the parser on standard error\n"
           "  -v          print the version on standard error\n"
           "  -h          print the usage line on standard error and end with status 14\n"
           "  --help      print this help on standard output\n"
           "  --version   print the version on standard output\n",
           name);
}

[[noreturn]] void usage(const char *name)
{
    fprintf(stderr, "usage: %s [-dhsvxy] [-o outfile] [-r refcard-file]\n", name);
    endrun(EXITBAD);
}

[[noreturn]] void refuse(const char *name, const char *why)
{
    fprintf(stderr, "%s: %s\n", name, why);
    endrun(EXITBAD);
}

bool sameregular(const Fileid &a, const Fileid &b)
{
    return a.regular && samefile(a, b);
}

// Whether two outputs would be one file: a is an output's name, or null for
// standard output; b is a name.
bool oneoutput(const char *a, const char *b)
{
    Fileid fa, fb;
    bool bexists = fileidof(b, &fb);
    if (a == nullptr)
        return bexists && fileidoffd(STDOUT_FILENO, &fa) && sameregular(fa, fb);
    bool aexists = fileidof(a, &fa);
    if (aexists || bexists)
        return aexists && bexists && sameregular(fa, fb);
    return samenewfile(a, b);
}

// Before any file is opened for writing, the options are read once to see
// where they would write: opening the description file on standard input
// for writing would empty it, opening the pipe it comes through would leave
// the run waiting for ever for the end of its own input, and two outputs
// (the image, the reference card, the channel list) written into one file
// would overwrite each other. Such
// a run is refused with the file untouched. Options after -v, -h or a bad
// option are never reached.
void checkoutputs(int argc, char **argv)
{
    Fileid in, id;
    bool instdin = fileidoffd(STDIN_FILENO, &in);
    const char *outname = nullptr;
    const char *refname = nullptr;
    const char *csvname = nullptr;
    bool ended = false;
    opterr = 0;
    int c;
    while (!ended && (c = getopt(argc, argv, optstring)) != -1) {
        switch (c) {
        case 'o':
        case 'r':
        case 'c':
            if (instdin && fileidof(optarg, &id) && sameregular(id, in))
                refuse(optarg, isinput);
            if (instdin && in.fifo && fileidof(optarg, &id) && id.fifo && samefile(id, in))
                refuse(optarg, "is the pipe on standard input; not opened for writing");
            (c == 'o' ? outname : c == 'r' ? refname : csvname) = optarg;
            break;
        case 'b':
        case 'x':
        case 's':
        case 'i':
        case 'p':
        case 'd':
        case 'w':
        case 'y':
            break;
        default:
            ended = true;
            break;
        }
    }
    if (!ended && refname != nullptr && oneoutput(outname, refname))
        refuse(refname, "the image and the reference card would be written into one file");
    if (!ended && csvname != nullptr && oneoutput(outname, csvname))
        refuse(csvname, "the image and the channel list would be written into one file");
    if (!ended && csvname != nullptr && refname != nullptr && oneoutput(refname, csvname))
        refuse(csvname, "the reference card and the channel list would be written into one file");
    // Zero makes the option parser start again from the first argument.
    opterr = 1;
    optind = 0;
}

[[noreturn]] void openfailed(const char *name)
{
    int err = errno;
    perror(name);
    endrun(err);
}

// The description file named by the operand takes over the standard input
// descriptor: it is read, and the outputs are checked against it, as
// standard input is. Before anything is opened, since a second operand is a
// usage error and a missing file must leave the outputs untouched. Options
// that end the run first (-v, -h, a bad option) are read again below, where
// they end it, and the operands are not looked at.
void openinput(int argc, char **argv)
{
    opterr = 0;
    int c;
    bool ended = false;
    while (!ended && (c = getopt(argc, argv, optstring)) != -1)
        ended = c == '?' || c == 'v' || c == 'h';
    int first = optind;
    opterr = 1;
    optind = 0;
    if (ended || first >= argc)
        return;
    if (argc - first > 1) {
        fprintf(stderr, "%s: more than one description file: %s, %s\n", argv[0], argv[first], argv[first + 1]);
        endrun(EXITBAD);
    }
    const char *name = argv[first];
    if (strcmp(name, "-") == 0)
        return;
    int fd = open(name, O_RDONLY | textmode);
    if (fd < 0)
        openfailed(name);
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        openfailed(name);
    }
    if (dup2(fd, STDIN_FILENO) < 0)
        openfailed(name);
    close(fd);
    inname = name;
    isinput = "is the description file; not opened for writing";
}

// The image file takes over the descriptor of standard output, under the
// image stream: the mode dump, written to standard output, lands in the
// same file, before the image.
void openoutput(const char *name)
{
    FILE *f = fopen(name, "w");
    if (f == nullptr || dup2(fileno(f), STDOUT_FILENO) < 0)
        openfailed(name);
    fclose(f);
    goutname = name;
}

// Why the argument of -p names no chip size, for chipbytes' answer.
const char *chipproblem(long answer)
{
    if (answer == CHIPODD)
        return "a size in bytes must be a multiple of 16, the size of a record";
    if (answer == CHIPHUGE)
        return "a size above 65536 bytes is beyond the 16-bit addresses of the image";
    return "neither a chip (2716, 2732, 2764, 27128, 27256, 27512) nor a size in bytes";
}

} // namespace

int main(int argc, char **argv)
{
    int closedfds = guardstdfds();
    winstart(argv, true);
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (closedfds & 1 << STDOUT_FILENO)
        errno = EBADF;
    else
        goutfile = fdopen(STDOUT_FILENO, "w");
    if (goutfile == nullptr) {
        int err = errno;
        perror("standard output");
        endrun(err);
    }
    const char *unknown = nullptr;
    switch (findlongoption(argc, argv, optstring, &unknown)) {
    case LONGHELP:
        printhelp(argv[0]);
        endrun(EXITOK);
    case LONGVERSION:
        printf("vellorygen v%s\n", version);
        endrun(EXITOK);
    case LONGUNKNOWN:
        reportunknown(argv[0], unknown);
        endrun(EXITBAD);
    case LONGNONE:
        break;
    }
    openinput(argc, argv);
    checkoutputs(argc, argv);

    int outfmt = IMAGEHEX;
    int refcard = 0;
    const char *chip = nullptr;
    long chipsize = 0;
    bool debug = false;
    bool trace = false;
    bool lintopt = false;
    int c;
    while ((c = getopt(argc, argv, optstring)) != -1) {
        switch (c) {
        case 'b':
            outfmt = IMAGEBINARY;
            break;
        case 'x':
            outfmt = IMAGEHEX;
            break;
        case 's':
            outfmt = IMAGESREC;
            break;
        case 'i':
            outfmt = IMAGEINTEL;
            break;
        case 'p':
            chip = optarg;
            chipsize = chipbytes(optarg);
            if (chipsize < 0) {
                fprintf(stderr, "-p %s: %s\n", optarg, chipproblem(chipsize));
                endrun(EXITBAD);
            }
            break;
        case 'd':
            debug = true;
            break;
        case 'y':
            trace = true;
            break;
        case 'w':
            lintopt = true;
            break;
        case 'o':
            openoutput(optarg);
            break;
        case 'r':
            greffile = fopen(optarg, "w");
            if (greffile == nullptr)
                openfailed(optarg);
            grefname = optarg;
            refcard = 1;
            break;
        case 'c':
            if (gcsvfile != nullptr)
                fclose(gcsvfile);
            gcsvfile = fopen(optarg, "w");
            if (gcsvfile == nullptr)
                openfailed(optarg);
            gcsvname = optarg;
            break;
        case 'v':
            fprintf(stderr, "vellorygen v%s\n", version);
            endrun(EXITOK);
        default:
            usage(argv[0]);
        }
    }

    Diagnostics messages{[](const Diagnostic &d) { printmessage(d, stderr); }};
    std::unique_ptr<Gen> run = newgen(&messages, lintopt);
    Gen &g = *run;
    g.trace = trace;
    g.ginname = inname;
    g.input.fd = STDIN_FILENO;
    int rc = readdescription(g);
    // A fatal failure ends the run where it was found: no lint, no dump.
    if (g.gfatal != EXITOK)
        endrun(g.gfatal);
    // A chip too small for the image gets no part of it.
    if (rc == 0 && chip != nullptr && imagerecords(g) * 16L > chipsize) {
        fprintf(stderr, "-p %s: the image of %d records, %ld bytes, does not fit in the chip's %ld bytes\n", chip,
                imagerecords(g), imagerecords(g) * 16L, chipsize);
        endrun(EXITBAD);
    }
    // Only a file read whole gives the image the findings are about.
    if (g.glint && rc == 0) {
        lint(g);
        hintnomode(g);
    }
    if (debug)
        dumpmodes(g, stdout);
    // A description file that gave no image is no success.
    if (rc != 0)
        endrun(EXITBAD);
    settleencoding(g);
    writeplug(g, outfmt, goutfile, static_cast<int>(chipsize / 16));
    if (refcard)
        writerefcard(g, greffile);
    if (gcsvfile != nullptr)
        writechirpcsv(g, gcsvfile, gcsvname);
    endrun(EXITOK);
}
