// Which file a name or an open descriptor stands for, as the system tells
// it, so that a run can see two names meet in one file before it writes.
#pragma once

struct Fileid {
    unsigned long long volume;
    unsigned long long index[2];    // Windows numbers a file in 128 bits
    bool regular;                   // a plain file on a disk, not a device or directory
    bool fifo;                      // a pipe, named or not: a writer the reader waits for
};

// False where there is no such file, or the system tells nothing of it.
bool fileidof(const char *path, Fileid *id);
bool fileidoffd(int fd, Fileid *id);

// A volume of 0 is one the system did not tell (wine does not, for a
// handle the process was started with): the file numbers decide alone then.
inline bool samefile(const Fileid &a, const Fileid &b)
{
    bool volumes = a.volume == b.volume || a.volume == 0 || b.volume == 0;
    return volumes && a.index[0] == b.index[0] && a.index[1] == b.index[1];
}

// Whether the names a and b, neither of which is a file yet, would create
// one file when opened for writing: a symbolic link to no file creates the
// file it names, and Windows drops the dots and blanks that end a name.
bool samenewfile(const char *a, const char *b);
