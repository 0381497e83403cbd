// vellorygen: reads a code plug description file on standard input and
// writes the code plug image, and on request the mode dump and the
// reference card.
//
// How a run ends: every exit goes through endrun(status). A failed write or
// close of the image, the dump or the card wins over the status the run
// ended with, because the file it names is then incomplete; the image's
// failure is reported before the card's, and its number is the status.

#include <limits.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "vellorygen.h"
#include "grammar.hpp"
#include "fileid.h"
#include "startup.h"
#include "winport.h"

namespace {

constexpr const char *version = VELLORY_VERSION;
constexpr const char *optstring = "o:r:c:p:bdhisvwxy";

[[noreturn]] void refuse(const char *name, const char *why)
{
    fprintf(stderr, "%s: %s\n", name, why);
    endrun(EXITBAD);
}

// The last part of a path name.
const char *lastname(const char *path)
{
    const char *last = path;
    for (const char *p = path; *p != 0; p++)
        if (strchr(pathseparators, *p) != nullptr)
            last = p + 1;
    return last;
}

// Whether the names a and b, neither of which is a file yet, would create
// one file: the same last name in one directory.
bool samenewfile(const char *a, const char *b)
{
    const char *abase = lastname(a);
    const char *bbase = lastname(b);
    if ((namesfoldcase ? strcasecmp(abase, bbase) : strcmp(abase, bbase)) != 0)
        return false;
    char adir[PATH_MAX];
    char bdir[PATH_MAX];
    auto alen = static_cast<std::size_t>(abase - a);
    auto blen = static_cast<std::size_t>(bbase - b);
    if (alen >= sizeof adir || blen >= sizeof bdir)
        return false;
    memcpy(adir, a, alen);
    adir[alen] = 0;
    memcpy(bdir, b, blen);
    bdir[blen] = 0;
    Fileid ad, bd;
    return fileidof(alen != 0 ? adir : ".", &ad) && fileidof(blen != 0 ? bdir : ".", &bd) && samefile(ad, bd);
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
// for writing would empty it, and two outputs (the image, the reference
// card, the channel list) written into one file would overwrite each other.
// Such a run is refused with the file untouched. Options after -v, -h or a
// bad option are never reached.
void checkoutputs(int argc, char **argv)
{
    Fileid in, id;
    bool inregular = fileidoffd(STDIN_FILENO, &in) && in.regular;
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
            if (inregular && fileidof(optarg, &id) && sameregular(id, in))
                refuse(optarg, "is the description file on standard input; not opened for writing");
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

// The image file takes over the descriptor of standard output, under the
// image stream: the mode dump, written to standard output, lands in the
// same file, before the image.
void openoutput(const char *name)
{
    FILE *f = fopen(name, "w");
    if (f == nullptr || dup2(fileno(f), STDOUT_FILENO) < 0) {
        int err = errno;
        perror(name);
        endrun(err);
    }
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

void yyerror(const char *s)
{
    fprintf(stderr, "%s on line %lld\n", s, glineno);
}

int main(int argc, char **argv)
{
    int closedfds = guardstdfds();
    winstart(argv, true);
    setvbuf(stdout, nullptr, _IONBF, 0);
    initglobals();
    if (closedfds & 1 << STDOUT_FILENO)
        errno = EBADF;
    else
        goutfile = fdopen(STDOUT_FILENO, "w");
    if (goutfile == nullptr) {
        int err = errno;
        perror("standard output");
        endrun(err);
    }
    checkoutputs(argc, argv);

    int outfmt = IMAGEHEX;
    int refcard = 0;
    const char *chip = nullptr;
    long chipsize = 0;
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
            gdebug = 1;
            break;
        case 'y':
            yydebug = 1;
            break;
        case 'w':
            glint = 1;
            break;
        case 'o':
            openoutput(optarg);
            break;
        case 'r':
            greffile = fopen(optarg, "w");
            if (greffile == nullptr) {
                int err = errno;
                perror(optarg);
                endrun(err);
            }
            grefname = optarg;
            refcard = 1;
            break;
        case 'c':
            if (gcsvfile != nullptr)
                fclose(gcsvfile);
            gcsvfile = fopen(optarg, "w");
            if (gcsvfile == nullptr) {
                int err = errno;
                perror(optarg);
                endrun(err);
            }
            gcsvname = optarg;
            break;
        case 'v':
            fprintf(stderr, "vellorygen v%s\n", version);
            endrun(EXITOK);
        default:
            fprintf(stderr, "usage: %s [-dhsvxy] [-o outfile] [-r refcard-file]\n", argv[0]);
            endrun(EXITBAD);
        }
    }

    int rc = yyparse();
    // A chip too small for the image gets no part of it.
    if (rc == 0 && chip != nullptr && imagerecords() * 16L > chipsize) {
        fprintf(stderr, "-p %s: the image of %d records, %ld bytes, does not fit in the chip's %ld bytes\n", chip,
                imagerecords(), imagerecords() * 16L, chipsize);
        endrun(EXITBAD);
    }
    // Only a file read whole gives the image the findings are about.
    if (glint && rc == 0)
        lint();
    if (gdebug)
        dumpmodes();
    // A description file that gave no image is no success.
    if (rc != 0)
        endrun(EXITBAD);
    writeplug(outfmt, goutfile, static_cast<int>(chipsize / 16));
    if (refcard)
        writerefcard(greffile);
    if (gcsvfile != nullptr)
        writechirpcsv(gcsvfile, gcsvname);
    endrun(EXITOK);
}
