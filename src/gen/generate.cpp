// A run of vellorygen as a function: its options, the reading of the
// description file, the lint, the dump and the outputs, all into the
// caller's strings. The program (vellorygen.cpp) and the library's face
// (vellory::generate) are both this run; they differ only in where the
// input comes from and where the bytes and messages go.

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "oldtexts.h"
#include "options.h"
#include "textout.h"
#include "vellory.h"
#include "vellorygen.h"

namespace {

constexpr const char *version = VELLORY_VERSION;

void printhelp(std::string &out, const char *name)
{
    appendf(out,
            "usage: %s [options] [FILE]\n"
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
            "  -w          also name likely mistakes where values are held as written\n"
            "  -y          trace the parser on standard error\n"
            "  -v          print the version on standard error\n"
            "  -h          print the usage line on standard error and end with status 14\n"
            "  --help      print this help on standard output\n"
            "  --version   print the version on standard output\n",
            name);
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

[[gnu::format(printf, 2, 3)]] void failure(Diagnostics *messages, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vreportf(messages, Severity::error, 0, 0, 0, fmt, ap);
    va_end(ap);
}

// Two outputs written into one file would overwrite each other: such a run
// is refused before any file is opened. The last -o, -r and -c count, as
// only they are written; options after -v, -h or a bad option are never
// reached.
bool outputsapart(int argc, char **argv, Genio &io)
{
    const char *outname = nullptr;
    const char *refname = nullptr;
    const char *csvname = nullptr;
    Optreader opts;
    int c;
    while ((c = nextoption(opts, argc, argv, genoptstring, nullptr)) != -1) {
        if (c == 'o' || c == 'r' || c == 'c')
            (c == 'o' ? outname : c == 'r' ? refname : csvname) = opts.optarg;
        else if (std::strchr("bxsipdwy", c) == nullptr)
            return true;
    }
    const char *name = nullptr;
    const char *why = nullptr;
    if (refname != nullptr && io.oneoutput(outname, refname)) {
        name = refname;
        why = "the image and the reference card would be written into one file";
    } else if (csvname != nullptr && io.oneoutput(outname, csvname)) {
        name = csvname;
        why = "the image and the channel list would be written into one file";
    } else if (csvname != nullptr && refname != nullptr && io.oneoutput(refname, csvname)) {
        name = csvname;
        why = "the reference card and the channel list would be written into one file";
    }
    if (name == nullptr)
        return true;
    failure(io.messages, "%s: %s", name, why);
    return false;
}

} // namespace

Genresult rungen(int argc, char **argv, Input input, const char *inname, Genio &io)
{
    Genresult r{EXITOK, {}, {}, {}};
    const char *unknown = nullptr;
    switch (findlongoption(argc, argv, genoptstring, &unknown)) {
    case LONGHELP:
        printhelp(r.out, argv[0]);
        return r;
    case LONGVERSION:
        appendf(r.out, "vellorygen v%s\n", version);
        return r;
    case LONGUNKNOWN:
        unknownoption(io.messages, argv[0], unknown);
        r.status = EXITBAD;
        return r;
    case LONGNONE:
        break;
    }
    if (io.oneoutput && !outputsapart(argc, argv, io)) {
        r.status = EXITBAD;
        return r;
    }

    int outfmt = IMAGEHEX;
    const char *chip = nullptr;
    long chipsize = 0;
    bool debug = false;
    bool trace = false;
    bool lintopt = false;
    // Where the image and dump, the card and the list go: entries of files.
    int image = -1;
    int card = -1;
    int list = -1;
    Optreader opts;
    int c;
    while ((c = nextoption(opts, argc, argv, genoptstring, io.messages)) != -1) {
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
            chip = opts.optarg;
            chipsize = chipbytes(opts.optarg);
            if (chipsize < 0) {
                failure(io.messages, "-p %s: %s", opts.optarg, chipproblem(chipsize));
                r.status = EXITBAD;
                return r;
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
        case 'r':
        case 'c': {
            if (int err = io.open ? io.open(c, opts.optarg) : 0; err != 0) {
                failure(io.messages, "%s: %s", opts.optarg, std::strerror(err));
                r.status = err;
                return r;
            }
            r.files.push_back({opts.optarg, {}});
            r.options.push_back(c);
            int at = static_cast<int>(r.files.size()) - 1;
            (c == 'o' ? image : c == 'r' ? card : list) = at;
            break;
        }
        case 'v':
            reportf(io.messages, Severity::warning, 0, 0, 0, "vellorygen v%s", version);
            return r;
        default:
            failure(io.messages, GENUSAGE, argv[0]);
            // The line above names the first options only.
            failure(io.messages, "%s --help lists every option", argv[0]);
            r.status = EXITBAD;
            return r;
        }
    }

    std::unique_ptr<Gen> run = newgen(io.messages, lintopt);
    Gen &g = *run;
    g.trace = trace;
    g.ginname = inname;
    g.input = input;
    std::string &out = image >= 0 ? r.files[static_cast<std::size_t>(image)].bytes : r.out;
    int rc = readdescription(g);
    // A fatal failure ends the run where it was found: no lint, no dump.
    if (g.gfatal != EXITOK) {
        r.status = g.gfatal;
        return r;
    }
    // A chip too small for the image gets no part of it.
    if (rc == 0 && chip != nullptr && imagerecords(g) * 16L > chipsize) {
        failure(io.messages, "-p %s: the image of %d records, %ld bytes, does not fit in the chip's %ld bytes", chip,
                imagerecords(g), imagerecords(g) * 16L, chipsize);
        r.status = EXITBAD;
        return r;
    }
    // Only a file read whole gives the image the findings are about.
    std::vector<Diagnostic> findings;
    if (rc == 0)
        findings = lint(g);
    if (debug) {
        dumpmodes(g, out);
        if (io.flush)
            io.flush('d', out);
    }
    // A description file that gave no image is no success.
    if (rc != 0) {
        r.status = EXITBAD;
        return r;
    }
    settleencoding(g);
    writeplug(g, outfmt, out, static_cast<int>(chipsize / 16));
    if (io.flush)
        io.flush('o', out);
    // The findings after the encoder's specified messages, before those of
    // the card and the list.
    for (const Diagnostic &d : findings)
        report(io.messages, d);
    if (g.glint)
        hintnomode(g);
    if (card >= 0)
        writerefcard(g, r.files[static_cast<std::size_t>(card)].bytes);
    if (list >= 0)
        writechirpcsv(g, r.files[static_cast<std::size_t>(list)].bytes, r.files[static_cast<std::size_t>(list)].name.c_str());
    return r;
}

vellory::Result vellory::generate(std::string_view description, const std::vector<std::string> &args)
{
    std::vector<std::string> words{"vellorygen"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    Result result{{}, {}, EXITOK, {}};
    Diagnostics messages{[&result](const Diagnostic &d) { result.err += messageline(d); }};
    // Without files, two outputs are one file where they have one name.
    Genio io{&messages, {}, [](const char *a, const char *b) { return a != nullptr && std::strcmp(a, b) == 0; }, {}};
    Genresult r = rungen(static_cast<int>(words.size()), argv.data(), Input{description, 0, -1}, "standard input", io);
    result.out = std::move(r.out);
    result.status = r.status;
    result.files = std::move(r.files);
    return result;
}
