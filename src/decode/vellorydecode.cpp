// vellorydecode: reads a code plug image (the file operand, -f, or standard
// input) and prints a description file with one mode block per record, for
// the radio type named on the command line. The run itself is the
// library's (rundecode); this gives it the process's files and streams.
//
// How a run ends: every exit goes through endrun(status). A failed write of
// standard output is reported there; its error number is the status unless
// the run was already ending with an input error, whose status is kept,
// because that is the first thing the user has to mend.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "vellorydecode.h"
#include "startup.h"
#include "winport.h"

namespace {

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

} // namespace

int main(int argc, char **argv)
{
    guardstdfds();
    winstart(argv, false);
    FILE *in = stdin;
    std::string bytes;
    Decodeio io;
    io.out = [](std::string_view text) { fwrite(text.data(), 1, text.size(), stdout); };
    Diagnostics messages{[](const Diagnostic &m) { printmessage(m, stderr); }};
    io.messages = &messages;
    io.outfailed = [] { return ferror(stdout) != 0; };
    io.open = [&in](const std::string &name) {
        if (in != stdin)
            fclose(in);
        in = fopen(name.c_str(), "rb");
        if (in != nullptr)
            return 0;
        int err = errno;
        in = stdin;
        return err;
    };
    io.read = [&in, &bytes](int infmt, const Image &asked) {
        int err = readall(in, bytes, infmt, asked);
        return Inbytes{bytes, 0, err};
    };
    endrun(rundecode(std::vector<std::string>(argv, argv + argc), &io));
}
