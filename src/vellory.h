// The two programs as functions: what vellorygen and vellorydecode would
// write and return for one input on standard input, without a process, a
// file or a stream of the caller's. Every call is as if it were the first,
// from any thread.
#ifndef VELLORY_H
#define VELLORY_H

#include <string>
#include <string_view>
#include <vector>

namespace vellory {

// An output file that -o, -r or -c named, with the bytes the program would
// have written into it.
struct File {
    std::string name;
    std::string bytes;
};

// Standard output, standard error and the exit status of the run, and the
// files it named, in the order the options named them.
struct Result {
    std::string out;
    std::string err;
    int status;
    std::vector<File> files;
};

// args are the options as on the command line, without the program's name
// and without a file operand; -f NAME only names the input in the header.
Result generate(std::string_view description, const std::vector<std::string> &args);
Result decode(std::string_view input, const std::vector<std::string> &args);

}

#endif
