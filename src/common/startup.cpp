#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

longoption answerlongoption(int argc, char *const *argv, const char *optstring, void (*printhelp)(const char *),
                            const char *versionline)
{
    const char *unknown = nullptr;
    longoption found = findlongoption(argc, argv, optstring, &unknown);
    if (found == LONGHELP) {
        printhelp(argv[0]);
    } else if (found == LONGVERSION) {
        fputs(versionline, stdout);
    } else if (found == LONGUNKNOWN) {
        Diagnostics messages{[](const Diagnostic &d) { printmessage(d, stderr); }};
        unknownoption(&messages, argv[0], unknown);
    }
    return found;
}
