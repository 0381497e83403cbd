/*
 * Puts the null device on closed standard descriptors and looks through the arguments for --help
 * or --version. The two functions share no state. guardstdfds has to run before anything else
 * opens a file, since open hands out the lowest free number.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
        // Only EBADF means closed; after any other failure of fstat the descriptor is left alone.
        if (fstat(fd, &st) == 0 || errno != EBADF)
            continue;
        closed |= 1 << fd;
        int n = open(nulldevice, fd == 0 ? O_WRONLY : O_RDONLY);
        // Going upwards, open normally returns fd itself; if it failed for 0, the one for 1 would
        // return 0.
        if (n >= 0 && n != fd)
            close(n);
    }
    return closed;
}

longoption findlongoption(int argc, char *const *argv, const char *optstring)
{
    // Reading stops at the first operand where the option parser's does.
    bool inorder = std::getenv("POSIXLY_CORRECT") != nullptr;
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        if (std::strcmp(word, "--") == 0)
            break;
        if (std::strcmp(word, "--help") == 0)
            return LONGHELP;
        if (std::strcmp(word, "--version") == 0)
            return LONGVERSION;
        if (word[0] != '-' || word[1] == '\0') {
            if (inorder)
                break;
            continue;
        }
        for (const char *p = word + 1; *p != '\0'; p++) {
            // A ':' in a word would otherwise match an argument mark in optstring.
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
