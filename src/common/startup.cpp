/*
 * Fills each closed standard descriptor, lowest first, and reports which ones were closed.
 */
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
        // Descriptors 0 and 2 closed give 1 | 4 = 5, even if open fails.
        closed |= 1 << fd;
        int n = open(nulldevice, fd == 0 ? O_WRONLY : O_RDONLY);
        if (n >= 0 && n != fd)
            close(n);
    }
    return closed;
}

