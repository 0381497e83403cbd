#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "startup.h"

int guardstdfds()
{
#ifdef _WIN32
    constexpr const char *nulldevice = "NUL";
#else
    constexpr const char *nulldevice = "/dev/null";
#endif
    int closed = 0;
    for (int fd = 0; fd <= 2; fd++) {
        struct stat st;
        if (fstat(fd, &st) == 0 || errno != EBADF)
            continue;
        closed |= 1 << fd;
        int n = open(nulldevice, fd == 0 ? O_WRONLY : O_RDONLY);
        if (n >= 0 && n != fd)
            close(n);
    }
    return closed;
}

namespace {

// The long option a word names: the whole name, or a beginning of it that
// no other name shares.
longoption longnamed(const char *word)
{
    constexpr struct {
        const char *name;
        longoption option;
    } names[] = {{"help", LONGHELP}, {"version", LONGVERSION}};
    const char *name = word + 2;
    std::size_t n = std::strlen(name);
    longoption found = LONGUNKNOWN;
    int matches = 0;
    for (const auto &e : names) {
        if (std::strcmp(name, e.name) == 0)
            return e.option;
        if (std::strncmp(name, e.name, n) == 0) {
            found = e.option;
            matches++;
        }
    }
    return matches == 1 ? found : LONGUNKNOWN;
}

} // namespace

void reportunknown(const char *program, const char *word)
{
    std::fprintf(stderr, "%s: unrecognized option '%s'\n", program, word);
    std::fprintf(stderr, "%s --help lists the options\n", program);
}

longoption findlongoption(int argc, char *const *argv, const char *optstring, const char **unknown)
{
    // Reading stops at the first operand where the option parser's does.
    bool inorder = std::getenv("POSIXLY_CORRECT") != nullptr;
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        if (std::strcmp(word, "--") == 0)
            break;
        if (word[0] == '-' && word[1] == '-') {
            longoption named = longnamed(word);
            if (named == LONGUNKNOWN)
                *unknown = word;
            return named;
        }
        if (word[0] != '-' || word[1] == '\0') {
            if (inorder)
                break;
            continue;
        }
        for (const char *p = word + 1; *p != '\0'; p++) {
            const char *entry = *p == ':' ? nullptr : std::strchr(optstring, *p);
            if (entry != nullptr && entry[1] == ':') {
                // The rest of the word is the argument, or else the next word.
                if (p[1] == '\0')
                    i++;
                break;
            }
        }
    }
    return LONGNONE;
}
