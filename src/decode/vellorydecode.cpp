// vellorydecode: reads a code plug image (the file operand, -f, or standard
// input) and prints a description file with
// one mode block per record, for the radio type named on the command line.
//
// How a run ends: every exit goes through endrun(status). A failed write of
// standard output is reported there; its error number is the status unless
// the run was already ending with an input error, whose status is kept,
// because that is the first thing the user has to mend.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vellorydecode.h"
#include "startup.h"
#include "winport.h"

namespace {

constexpr char VERSION[] = VELLORY_VERSION;
constexpr char optstring[] = "LHUW8bhisvecf:";

struct Options {
    int infmt = IMAGEHEX;       // an imageform
    int rtypespec = 0;          // 1 once a radio type was given
    int exact = 0;              // 1: decode so that the generator makes the same image
    int chirp = 0;              // 1: the input is a CHIRP channel list
    const char *filename = "";  // empty: standard input
    int fgiven = 0;             // 1 once -f named a file
    FILE *in = stdin;
};

// Ends the run: flushes standard output and, when that or an earlier write
// to it failed, reports it and ends with the system error number instead.
[[noreturn]] void endrun(int status)
{
    if (fflush(stdout) != 0 || ferror(stdout)) {
        int err = errno != 0 ? errno : EIO;
        fprintf(stderr, "standard output: %s\n", strerror(err));
        // An input error already ending the run keeps its own status.
        exit(status != EXITOK ? status : err);
    }
    exit(status);
}

// The radio type each band option names.
radiotype radiooption(int c)
{
    const char *at = strchr(bandoption, c);
    return at != nullptr && c != 0 ? static_cast<radiotype>(RADIOLOW + (at - bandoption)) : RADIOHIGH;
}

void printhelp(const char *name)
{
    printf("usage: %s [options] [FILE]\n"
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

[[noreturn]] void openfailed(const char *name)
{
    int err = errno;
    perror(name);
    endrun(err);
}

// Options act in the order given; a bad one is reported and passed over.
// The operands come behind them, as the option parser orders the words.
void readoptions(int argc, char **argv, Options *opt)
{
    int c;
    while ((c = getopt(argc, argv, optstring)) != -1) {
        switch (c) {
        case 'L':
        case 'H':
        case 'U':
        case 'W':
        case '8':
            radio = radiooption(c);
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
            if (opt->in != stdin)
                fclose(opt->in);
            opt->in = fopen(optarg, "rb");
            if (opt->in == nullptr)
                openfailed(optarg);
            opt->filename = optarg;
            opt->fgiven = 1;
            break;
        case 'v':
            fprintf(stderr, "vellorydecode v%s\n", VERSION);
            endrun(EXITOK);
        default:
            fputs("decode [-LHUW8bsh] [-f inputfile]", stderr);
            break;
        }
    }
    // The file operand reads as -f does; "-" is standard input.
    if (argc - optind > 1) {
        fprintf(stderr, "%s: more than one image file: %s, %s\n", argv[0], argv[optind], argv[optind + 1]);
        endrun(EXITBAD);
    }
    if (optind == argc)
        return;
    if (opt->fgiven) {
        fprintf(stderr, "%s: the image file named twice: -f %s, and %s\n", argv[0], opt->filename, argv[optind]);
        endrun(EXITBAD);
    }
    if (strcmp(argv[optind], "-") == 0)
        return;
    opt->in = fopen(argv[optind], "rb");
    if (opt->in == nullptr)
        openfailed(argv[optind]);
    opt->filename = argv[optind];
}

// The name of the image file on the first header line: a line end or
// another control character in it is written as an escape, so that the
// name stays in its comment and no part of it reads as a statement.
void printname(const char *name)
{
    for (const char *p = name; *p != '\0'; p++) {
        auto c = static_cast<unsigned char>(*p);
        if (c == '\n')
            fputs("\\n", stdout);
        else if (c == '\r')
            fputs("\\r", stdout);
        else if (c == '\t')
            fputs("\\t", stdout);
        else if (c < 0x20 || c == 0x7F)
            printf("\\%03o", c);
        else
            putchar(c);
    }
}

} // namespace

int main(int argc, char **argv)
{
    guardstdfds();
    winstart(argv, false);
    longoption answered = answerlongoption(argc, argv, optstring, printhelp, "vellorydecode v" VELLORY_VERSION "\n");
    if (answered != LONGNONE)
        endrun(answered == LONGUNKNOWN ? EXITBAD : EXITOK);
    Options opt;
    readoptions(argc, argv, &opt);
    char timetext[DECODEDTIMESIZE];
    if (int status = decodedtime(timetext); status != EXITOK)
        endrun(status);

    const char *name = opt.filename[0] != '\0' ? opt.filename : "standard input";
    fputs("# vellorygen input file generated by decode from ", stdout);
    printname(name);
    putchar('\n');
    printf("# Radio type %s %s\n", opt.rtypespec ? "was specified as" : "defaulted to",
           rtype[radio]);
    // The time's text ends in its own newline, so an empty line follows.
    const char *when = timetext;
    if (opt.chirp) {
        printf("# Decoded %s# From a CHIRP channel list: vellorygen turns this file into its channels,"
               " except where a message said otherwise\n\n",
               when);
        endrun(decodechirp(opt.in, name, stdout));
    }
    // The exact decoding's promise names the chip of a dump, which only the
    // whole image tells: it comes after the image is read.
    printf("# Decoded %s", when);
    if (!opt.exact)
        putchar('\n');

    Image image;
    image.name = name;
    image.recordlimit = opt.exact ? EXACTRECORDS : MAXRECORDS;
    // A chip holds the image and blank records after it: records beyond the
    // buffer that are blank lose nothing (the generator pads them back with
    // -p), so only one that is not blank is warned of.
    image.blanktail = true;
    std::string input;
    int readerror = readall(opt.in, input);
    int status = loadimage(input, readerror, opt.infmt, opt.exact != 0, image);
    // A dump longer than the records read, blank beyond them, comes back
    // through -p: a chip's image of its defined records.
    std::string pad =
        opt.exact && status == EXITOK && !image.overflow ? padoption(image.used / RECORDSIZE, image.extent) : "";
    if (!pad.empty())
        printf("# Decoded exactly from a dump of %llu bytes: vellorygen -p %s turns this file into the same image,"
               " except where a warning said otherwise\n\n",
               static_cast<unsigned long long>(image.extent), pad.c_str());
    else if (opt.exact)
        printf("# Decoded exactly: vellorygen turns this file into the same image,"
               " except where a warning said otherwise\n\n");
    if (status != EXITOK)
        endrun(status);
    warnband(image, image.used / RECORDSIZE, radio);
    if (opt.exact) {
        // The exact decoding drops nothing without a word: the generator
        // writes whole records only, so a part of one cannot come back.
        if (image.used % RECORDSIZE != 0)
            fprintf(stderr, "warning: the image ends in %d bytes that make no whole record; they were not decoded\n",
                    image.used % RECORDSIZE);
        if (pad.empty() && !image.overflow && image.extent > static_cast<uint64_t>(image.used))
            fprintf(stderr, "warning: blank bytes follow the records up to byte %llu, a size vellorygen -p does not pad to;"
                    " they were not decoded\n", static_cast<unsigned long long>(image.extent));
        decodeexact(image, pad.empty() ? image.used / RECORDSIZE : definedrecords(image, image.used / RECORDSIZE),
                    stdout);
        endrun(EXITOK);
    }

    for (int n = 1; n <= image.used / RECORDSIZE; n++) {
        unsigned binbuf[RECORDSIZE];
        for (int k = 0; k < RECORDSIZE; k++)
            binbuf[k] = image.bytes[static_cast<std::size_t>((n - 1) * RECORDSIZE + k)];
        printf("mode %d\n{\n", n);
        decode(binbuf);
        printf("};\n");
        if (ferror(stdout))
            endrun(EXITOK);
    }
    endrun(EXITOK);
}
