// The Windows side of the start-up (winport.h), and an option parser that
// behaves like the GNU C library's getopt, which the programs are written
// against: MinGW's own does not reorder operands behind the options, and
// words its messages otherwise. Built into each program on Windows, and
// into the web page's build, whose C library words them otherwise too.

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "options.h"
#include "winport.h"

#ifdef _WIN32
void winstart(char **argv, bool textinput)
{
    // Every file a program opens, and its standard output and error, take
    // bytes as they are: images hold any byte, and text lines end in LF as
    // on every other system.
    _fmode = _O_BINARY;
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), textinput ? _O_TEXT : _O_BINARY);

    // Messages name the program as typed elsewhere: no directory, no ".exe".
    char *name = argv[0];
    for (char *p = name; *p != '\0'; p++)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    size_t len = std::strlen(name);
    if (len > 4 && _stricmp(name + len - 4, ".exe") == 0)
        name[len - 4] = '\0';
    argv[0] = name;
}
#endif

char *optarg;
int optind = 1;
int opterr = 1;
int optopt = '?';

namespace {

Optreader reader;

} // namespace

int getopt(int argc, char *const *cargv, const char *optstring)
{
    // The GNU parser reorders the caller's argv in place, and so does this.
    char **argv = const_cast<char **>(cargv);
    Diagnostics messages{[](const Diagnostic &d) { printmessage(d, stderr); }};
    reader.optind = optind;
    int c = nextoption(reader, argc, argv, optstring, opterr ? &messages : nullptr);
    optind = reader.optind;
    optarg = const_cast<char *>(reader.optarg);
    optopt = reader.optopt;
    return c;
}
