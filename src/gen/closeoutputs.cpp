// The output streams of a run, and their closing when it ends.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "outputs.h"

FILE *goutfile;
const char *goutname = "standard output";
FILE *greffile;
const char *grefname;
FILE *gcsvfile;
const char *gcsvname;

namespace {

// Flushes and closes f and reports a failure under name; returns the
// system's error number, or 0. A failure found now has its own number; one
// of the past (failedbefore, or the stream's error flag) is known only by
// lasterr, the number of the last failure in the run.
int closestream(FILE *f, const char *name, bool failedbefore, int lasterr)
{
    errno = 0;
    int err = 0;
    if (fflush(f) != 0)
        err = errno;
    else if (failedbefore || ferror(f))
        err = lasterr;
    if (fclose(f) != 0 && err == 0)
        err = errno;
    if (err != 0)
        fprintf(stderr, "%s: %s\n", name, strerror(err));
    return err;
}

} // namespace

int closeoutputs(int status)
{
    int lasterr = errno != 0 ? errno : EIO;
    int err = 0;
    if (goutfile != nullptr) {
        // Standard output writes through the image stream's descriptor: a
        // failed write of the mode dump, which leaves nothing to flush in
        // unbuffered standard output, is the image file's error too.
        err = closestream(goutfile, goutname, ferror(stdout) != 0, lasterr);
        goutfile = nullptr;
    }
    if (greffile != nullptr) {
        int referr = closestream(greffile, grefname, false, lasterr);
        if (err == 0)
            err = referr;
        greffile = nullptr;
    }
    if (gcsvfile != nullptr) {
        int csverr = closestream(gcsvfile, gcsvname, false, lasterr);
        if (err == 0)
            err = csverr;
        gcsvfile = nullptr;
    }
    return err != 0 ? err : status;
}
