// Runs a built program as a test runs it: standard input from bytes or a
// path, standard output and standard error captured whole, the exit status or
// the signal that ended it, and the bounds of runlimits.h on every run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A descriptor that a run gets otherwise than the default: closed when path
// is empty, else opened on path (for reading if it is standard input, else
// for writing, created if need be).
struct Runfd {
    int fd;
    std::optional<std::filesystem::path> path;
};

struct Runoptions {
    std::filesystem::path dir;   // the working directory; empty for the test's own
    // Where standard input and the captures are kept, as files .stdin,
    // .stdout and .stderr that a case may name; empty for a directory of
    // their own, removed after the run.
    std::filesystem::path capture;
    std::string in;              // the bytes on standard input
    std::vector<Runfd> fds;      // applied last, so they win over in and the captures
    // Environment variables set for the run, over those of the test.
    std::vector<std::pair<std::string, std::string>> env = {};
};

struct Runresult {
    int status = -1;             // the exit status, -1 if the program did not exit
    int signal = 0;              // the signal that ended it, 0 if none
    std::string out;
    std::string err;             // or why it could not be started
};

// The whole of a file, empty if it cannot be read.
std::string readfile(const std::filesystem::path &p);

// Runs the program at path with argv (argv[0] is the name it is told it has).
Runresult runprogram(const std::string &path, const std::vector<std::string> &argv,
                     const Runoptions &options = {});
