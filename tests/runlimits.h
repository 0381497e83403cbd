// Bounds for every run of a built program from the tests, set in the child
// just before it starts the program: a fault that loops is ended by the
// alarm (which the program inherits), and one that writes without end by the
// file size limit, so that it fails its test instead of filling the disk.
#pragma once

#include <cstddef>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>

inline void limitrun()
{
    constexpr rlim_t filebytes = rlim_t{64} << 20;
    constexpr unsigned seconds = 60;
    struct rlimit fsize = {filebytes, filebytes};
    setrlimit(RLIMIT_FSIZE, &fsize);
    alarm(seconds);
}
#endif
