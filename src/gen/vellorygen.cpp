// vellorygen: reads a code plug description file (the file operand, or
// standard input) and writes the code plug image, and on request the mode
// dump, the reference card and the CHIRP channel list.
//
// How a run ends: every exit goes through endrun(status), here, and nowhere
// else: the parts below main report their failures to it. A failed write or
// close of the image, the dump or the card wins over the status the run
// ended with, because the file it names is then incomplete; the image's
// failure is reported before the card's, and its number is the status.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

constexpr const char *optstring = genoptstring;

// How an output naming the description file is refused: the file operand
// takes standard input's place (openinput).
const char *isinput = "is the description file on standard input; not opened for writing";
// The description file as the user named it.
const char *inname = "standard input";

[[noreturn]] void endrun(int status)
{
    exit(closeoutputs(status));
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
// for writing would empty it, and opening the pipe it comes through would
// leave the run waiting for ever for the end of its own input. Such a run
// is refused with the file untouched; the run itself refuses two outputs
// that oneoutput finds to be one file. Options after -v, -h or a bad option
// are never reached.
void checkoutputs(int argc, char **argv)
{
    Fileid in, id;
    if (!fileidoffd(STDIN_FILENO, &in))
        return;
    Optreader opts;
    bool ended = false;
    int c;
    while (!ended && (c = nextoption(opts, argc, argv, optstring, nullptr)) != -1) {
        switch (c) {
        case 'o':
        case 'r':
        case 'c':
            if (fileidof(opts.optarg, &id) && sameregular(id, in))
                refuse(opts.optarg, isinput);
            if (in.fifo && fileidof(opts.optarg, &id) && id.fifo && samefile(id, in))
                refuse(opts.optarg, "is the pipe on standard input; not opened for writing");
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

// Each output file as the run names it: the image file takes over the
// descriptor of standard output, under the image stream, so that the mode
// dump, written to standard output, lands in the same file, before the
// image. 0, or the system error that ends the run.
int openoutputfile(int option, const char *name)
{
    if (option == 'o') {
        FILE *f = fopen(name, "w");
        if (f == nullptr || dup2(fileno(f), STDOUT_FILENO) < 0)
            return errno;
        fclose(f);
        goutname = name;
    } else if (option == 'r') {
        greffile = fopen(name, "w");
        if (greffile == nullptr)
            return errno;
        grefname = name;
    } else {
        if (gcsvfile != nullptr)
            fclose(gcsvfile);
        gcsvfile = fopen(name, "w");
        if (gcsvfile == nullptr)
            return errno;
        gcsvname = name;
    }
    return 0;
}

// The dump goes through standard output, unbuffered, the image through the
// image stream, on one descriptor: each lands where it did among the
// messages of the run. The image goes in pieces no longer than a record's
// line, as it was written, so that the stream's buffer fills and empties at
// the same bytes.
void flushpart(int part, std::string &bytes)
{
    if (part == 'd')
        fwrite(bytes.data(), 1, bytes.size(), stdout);
    else
        for (std::size_t at = 0; at < bytes.size(); at += 48)
            fwrite(bytes.data() + at, 1, std::min<std::size_t>(48, bytes.size() - at), goutfile);
    bytes.clear();
}

void writeall(const std::string &bytes, FILE *f)
{
    if (f != nullptr && !bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), f);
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
    // The run answers the long options before any file is looked at.
    const char *unknown = nullptr;
    if (findlongoption(argc, argv, optstring, &unknown) == LONGNONE) {
        openinput(argc, argv);
        checkoutputs(argc, argv);
    }
    Diagnostics messages{[](const Diagnostic &d) { printmessage(d, stderr); }};
    Genio io{&messages, openoutputfile, oneoutput, flushpart};
    Genresult r = rungen(argc, argv, Input{{}, 0, STDIN_FILENO}, inname, io);
    writeall(r.out, goutfile);
    for (std::size_t i = 0; i < r.files.size(); i++)
        writeall(r.files[i].bytes, r.options[i] == 'o' ? goutfile : r.options[i] == 'r' ? greffile : gcsvfile);
    endrun(r.status);
}
