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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

const char *nextchar;        // rest of the option word being read
int firstnonopt = 1;         // operands passed over, not yet moved behind
int lastnonopt = 1;          // the options: argv[firstnonopt..lastnonopt)

bool isoperand(const char *word)
{
    return word[0] != '-' || word[1] == '\0';
}

// Moves the operands passed over behind the options read since.
void exchange(char **argv)
{
    std::rotate(argv + firstnonopt, argv + lastnonopt, argv + optind);
    firstnonopt += optind - lastnonopt;
    lastnonopt = optind;
}

} // namespace

int getopt(int argc, char *const *cargv, const char *optstring)
{
    // The GNU parser reorders the caller's argv in place, and so does this.
    char **argv = const_cast<char **>(cargv);
    bool inorder = optstring[0] == '+' || std::getenv("POSIXLY_CORRECT") != nullptr;
    if (optstring[0] == '+')
        optstring++;
    bool colon = optstring[0] == ':';
    optarg = nullptr;
    if (optind == 0) {
        optind = 1;
        firstnonopt = lastnonopt = 1;
        nextchar = nullptr;
    }

    if (nextchar == nullptr || *nextchar == '\0') {
        lastnonopt = std::min(lastnonopt, optind);
        firstnonopt = std::min(firstnonopt, optind);
        if (!inorder) {
            if (firstnonopt != lastnonopt && lastnonopt != optind)
                exchange(argv);
            else if (lastnonopt != optind)
                firstnonopt = optind;
            while (optind < argc && isoperand(argv[optind]))
                optind++;
            lastnonopt = optind;
        }
        // "--" ends the options; what follows are operands.
        if (optind != argc && std::strcmp(argv[optind], "--") == 0) {
            optind++;
            if (firstnonopt != lastnonopt && lastnonopt != optind)
                exchange(argv);
            else if (firstnonopt == lastnonopt)
                firstnonopt = optind;
            lastnonopt = argc;
            optind = argc;
        }
        if (optind == argc) {
            if (firstnonopt != lastnonopt)
                optind = firstnonopt;
            return -1;
        }
        if (isoperand(argv[optind]))
            return -1;
        nextchar = argv[optind] + 1;
    }

    int c = static_cast<unsigned char>(*nextchar++);
    const char *entry = c == ':' ? nullptr : std::strchr(optstring, c);
    if (*nextchar == '\0')
        optind++;
    if (entry == nullptr) {
        if (opterr && !colon)
            std::fprintf(stderr, "%s: invalid option -- '%c'\n", argv[0], c);
        optopt = c;
        return '?';
    }
    if (entry[1] == ':') {
        if (*nextchar != '\0') {
            optarg = const_cast<char *>(nextchar);
            optind++;
        } else if (optind == argc) {
            if (opterr && !colon)
                std::fprintf(stderr, "%s: option requires an argument -- '%c'\n", argv[0], c);
            optopt = c;
            c = colon ? ':' : '?';
        } else
            optarg = argv[optind++];
        nextchar = nullptr;
    }
    return c;
}
