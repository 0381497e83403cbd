// One run of vellorydecode, from its command line to its exit status, and
// the library's face over it (vellory.h). The run reads its input, writes
// its output and opens its files only through the Decodeio it is given:
// the program's main hands it the process's streams and files, the library
// strings of the caller's.

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "oldtexts.h"
#include "options.h"
#include "vellory.h"
#include "vellorydecode.h"

void outtext(Decoder &d, std::string_view text)
{
    d.io->out(text);
}

void errtext(Decoder &d, std::string_view text)
{
    if (text.empty() || text.back() != '\n') {
        report(d.io->messages, Diagnostic{Severity::trace, 0, 0, 0, std::string(text)});
        return;
    }
    text.remove_suffix(1);
    Severity severity = text.starts_with("warning:") ? Severity::warning : Severity::error;
    report(d.io->messages, Diagnostic{severity, 0, 0, 0, std::string(text)});
}

void notef(Decoder &d, Severity severity, long long line, int mode, int column, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vreportf(d.io->messages, severity, line, mode, column, fmt, ap);
    va_end(ap);
}

void outf(Decoder &d, const char *fmt, ...)
{
    std::string text;
    va_list ap;
    va_start(ap, fmt);
    vappendf(text, fmt, ap);
    va_end(ap);
    outtext(d, text);
}

void errf(Decoder &d, const char *fmt, ...)
{
    std::string text;
    va_list ap;
    va_start(ap, fmt);
    vappendf(text, fmt, ap);
    va_end(ap);
    errtext(d, text);
}

namespace {

constexpr char VERSION[] = VELLORY_VERSION;
constexpr char optstring[] = "LHUW8bhisvecf:";

struct Options {
    int infmt = IMAGEHEX;       // an imageform
    int rtypespec = 0;          // 1 once a radio type was given
    int exact = 0;              // 1: decode so that the generator makes the same image
    int chirp = 0;              // 1: the input is a CHIRP channel list
    std::string filename;       // empty: standard input
    int fgiven = 0;             // 1 once -f named a file
};

// The radio type each band option names.
radiotype radiooption(int c)
{
    const char *at = strchr(bandoption, c);
    return at != nullptr && c != 0 ? static_cast<radiotype>(RADIOLOW + (at - bandoption)) : RADIOHIGH;
}

void printhelp(Decoder &d, const char *name)
{
    outf(d,
         "usage: %s [options] [FILE]\n"
         "Reads a code plug image from FILE (standard input when there is none, or it\n"
         "is -) and prints a description file for vellorygen, a mode block a record.\n"
         "  -L          a low band radio, below 100 MHz\n"
         "  -H          a high band radio, 100-250 MHz (the default)\n"
         "  -U          a radio of UHF range 1, 250-420 MHz\n"
         "  -W          a radio of UHF ranges 2-5, 420-550 MHz\n"
         "  -8          an 800 band radio, 550-950 MHz\n"
         "  -h          the image as hex lines (the default)\n"
         "  -b          the image as raw binary\n"
         "  -s          the image as S-records\n"
         "  -i          the image as Intel HEX\n"
         "  -e          decode exactly: vellorygen makes the same image of the text\n"
         "  -c          read a CHIRP channel list (CSV) instead of an image\n"
         "  -f FILE     read the image from FILE\n"
         "  -v          print the version on standard error\n"
         "  --help      print this help on standard output\n"
         "  --version   print the version on standard output\n",
         name);
}

// A file that cannot be opened ends the run with its error number.
int openfailed(Decoder &d, const std::string &name, int err)
{
    errf(d, "%s: %s\n", name.c_str(), strerror(err));
    return err;
}

constexpr int GOON = -1;

// Options act in the order given; a bad one is reported and passed over.
// The operands come behind them, as the option parser orders the words.
// Returns GOON, or the status that ends the run here.
int readoptions(Decoder &d, std::vector<char *> &argv, Options *opt)
{
    auto argc = static_cast<int>(argv.size());
    Optreader r;
    int c;
    while ((c = nextoption(r, argc, argv.data(), optstring, d.io->messages)) != -1) {
        switch (c) {
        case 'L':
        case 'H':
        case 'U':
        case 'W':
        case '8':
            d.radio = radiooption(c);
            opt->rtypespec = 1;
            break;
        case 'b':
            opt->infmt = IMAGEBINARY;
            break;
        case 'h':
            opt->infmt = IMAGEHEX;
            break;
        case 's':
            opt->infmt = IMAGESREC;
            break;
        case 'i':
            opt->infmt = IMAGEINTEL;
            break;
        case 'e':
            opt->exact = 1;
            break;
        case 'c':
            opt->chirp = 1;
            break;
        case 'f':
            if (int err = d.io->open(r.optarg); err != 0)
                return openfailed(d, r.optarg, err);
            opt->filename = r.optarg;
            opt->fgiven = 1;
            break;
        case 'v':
            errf(d, "vellorydecode v%s\n", VERSION);
            return EXITOK;
        default:
            errtext(d, DECODEUSAGE);
            break;
        }
    }
    // The file operand reads as -f does; "-" is standard input.
    std::vector<std::string> operands(argv.begin() + r.optind, argv.end());
    const char *program = argv[0];
    if (operands.size() > 1) {
        errf(d, "%s: more than one image file: %s, %s\n", program, operands[0].c_str(), operands[1].c_str());
        return EXITBAD;
    }
    if (operands.empty())
        return GOON;
    if (opt->fgiven) {
        errf(d, "%s: the image file named twice: -f %s, and %s\n", program, opt->filename.c_str(),
             operands[0].c_str());
        return EXITBAD;
    }
    if (operands[0] == "-")
        return GOON;
    if (int err = d.io->open(operands[0]); err != 0)
        return openfailed(d, operands[0], err);
    opt->filename = operands[0];
    return GOON;
}

// The name of the image file on the first header line: a line end or
// another control character in it is written as an escape, so that the
// name stays in its comment and no part of it reads as a statement.
void printname(std::string &out, const std::string &name)
{
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            appendf(out, "\\%03o", c);
        else
            out += ch;
    }
}

int run(Decoder &d, const std::vector<std::string> &words)
{
    // The option reader orders the words as getopt does: a copy of them.
    std::vector<std::string> copies = words;
    std::vector<char *> argv;
    for (std::string &w : copies)
        argv.push_back(w.data());
    const char *program = argv[0];
    const char *unknown = nullptr;
    switch (findlongoption(static_cast<int>(argv.size()), argv.data(), optstring, &unknown)) {
    case LONGHELP:
        printhelp(d, program);
        return EXITOK;
    case LONGVERSION:
        outf(d, "vellorydecode v%s\n", VERSION);
        return EXITOK;
    case LONGUNKNOWN:
        unknownoption(d.io->messages, program, unknown);
        return EXITBAD;
    case LONGNONE:
        break;
    }
    Options opt;
    if (int status = readoptions(d, argv, &opt); status != GOON)
        return status;
    char timetext[DECODEDTIMESIZE];
    if (int status = decodedtime(d, timetext); status != EXITOK)
        return status;

    std::string name = !opt.filename.empty() ? opt.filename : "standard input";
    std::string head = DECODEDHEADER;
    printname(head, name);
    head += '\n';
    appendf(head, "# Radio type %s %s\n", opt.rtypespec ? "was specified as" : "defaulted to", rtype[d.radio]);
    // The time's text ends in its own newline, so an empty line follows.
    const char *when = timetext;
    if (opt.chirp) {
        appendf(head,
                "# Decoded %s# From a CHIRP channel list: vellorygen turns this file into its channels,"
                " except where a message said otherwise\n\n",
                when);
        outtext(d, head);
        Inbytes in = d.io->read(IMAGENONE, d.image);
        return decodechirp(d, in, name.c_str());
    }
    // The exact decoding's promise names the chip of a dump, which only the
    // whole image tells: it comes after the image is read.
    appendf(head, "# Decoded %s", when);
    if (!opt.exact)
        head += '\n';
    outtext(d, head);

    Image &image = d.image;
    image.name = name;
    image.recordlimit = opt.exact ? EXACTRECORDS : MAXRECORDS;
    // A chip holds the image and blank records after it: records beyond the
    // buffer that are blank lose nothing (the generator pads them back with
    // -p), so only one that is not blank is warned of.
    image.blanktail = true;
    Inbytes in = d.io->read(opt.infmt, image);
    int status = loadimage(d, in.bytes, in.readerror, opt.infmt, opt.exact != 0);
    // A dump longer than the records read, blank beyond them, comes back
    // through -p: a chip's image of its defined records.
    std::string pad =
        opt.exact && status == EXITOK && !image.overflow ? padoption(image.used / RECORDSIZE, image.extent) : "";
    if (!pad.empty())
        outf(d,
             "# Decoded exactly from a dump of %llu bytes: vellorygen -p %s turns this file into the same image,"
             " except where a warning said otherwise\n\n",
             static_cast<unsigned long long>(image.extent), pad.c_str());
    else if (opt.exact)
        outtext(d, "# Decoded exactly: vellorygen turns this file into the same image,"
                   " except where a warning said otherwise\n\n");
    if (status != EXITOK)
        return status;
    warnband(d, image.used / RECORDSIZE);
    if (opt.exact) {
        // The exact decoding drops nothing without a word: the generator
        // writes whole records only, so a part of one cannot come back.
        if (image.used % RECORDSIZE != 0)
            errf(d, "warning: the image ends in %d bytes that make no whole record; they were not decoded\n",
                 image.used % RECORDSIZE);
        if (pad.empty() && !image.overflow && image.extent > static_cast<uint64_t>(image.used))
            errf(d,
                 "warning: blank bytes follow the records up to byte %llu, a size vellorygen -p does not pad to;"
                 " they were not decoded\n",
                 static_cast<unsigned long long>(image.extent));
        decodeexact(d, pad.empty() ? image.used / RECORDSIZE : definedrecords(image, image.used / RECORDSIZE));
        return EXITOK;
    }

    for (int n = 1; n <= image.used / RECORDSIZE; n++) {
        std::string block;
        appendf(block, "mode %d\n{\n", n);
        decode(block, d.radio, std::span<const unsigned char, RECORDSIZE>(&image.bytes[static_cast<std::size_t>((n - 1) * RECORDSIZE)], RECORDSIZE));
        block += "};\n";
        outtext(d, block);
        if (d.io->outfailed())
            return EXITOK;
    }
    return EXITOK;
}

} // namespace

int rundecode(const std::vector<std::string> &words, Decodeio *io)
{
    // The image and the readers' counters take 16 KB: on the heap.
    auto d = std::make_unique<Decoder>();
    d->io = io;
    return run(*d, words);
}

namespace vellory {

Result decode(std::string_view input, const std::vector<std::string> &args)
{
    Result result{"", "", 0, {}};
    Diagnostics messages{[&result](const Diagnostic &m) { result.err += messageline(m); }};
    Decodeio io;
    io.out = [&result](std::string_view text) { result.out += text; };
    io.messages = &messages;
    io.outfailed = [] { return false; };
    // -f only names the input: nothing is opened.
    io.open = [](const std::string &) { return 0; };
    io.read = [input](int, const Image &) { return Inbytes{input, 0, 0}; };
    std::vector<std::string> words{"vellorydecode"};
    words.insert(words.end(), args.begin(), args.end());
    result.status = rundecode(words, &io);
    return result;
}

} // namespace vellory
