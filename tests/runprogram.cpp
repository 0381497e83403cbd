#include "runprogram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runlimits.h"

namespace fs = std::filesystem;

std::string readfile(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

namespace {

// The one place where a program and its arguments become a running process,
// so that a launcher in front of the program is added here alone.
// A launcher named by CLI_LAUNCHER (wine, for the Windows programs) starts
// the program in its place, given the program's path and the arguments.
[[noreturn]] void execprogram(const std::string &path, const std::vector<std::string> &argv)
{
    const char *launcher = std::getenv("CLI_LAUNCHER");
    std::vector<char *> args;
    if (launcher != nullptr) {
        args.push_back(const_cast<char *>(launcher));
        args.push_back(const_cast<char *>(path.c_str()));
    } else if (!argv.empty())
        args.push_back(const_cast<char *>(argv[0].c_str()));
    for (std::size_t i = 1; i < argv.size(); i++)
        args.push_back(const_cast<char *>(argv[i].c_str()));
    args.push_back(nullptr);
    execv(launcher != nullptr ? launcher : path.c_str(), args.data());
    _exit(127);
}

// In the child: standard input and the two captures on their files, then the
// descriptors the options set up otherwise.
bool setfds(const fs::path &capture, const Runoptions &options)
{
    int in = open((capture / ".stdin").c_str(), O_RDONLY);
    int out = open((capture / ".stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((capture / ".stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
        return false;
    for (int fd : {in, out, err})
        if (fd > 2)
            close(fd);
    for (const Runfd &r : options.fds) {
        close(r.fd);
        if (!r.path)
            continue;
        int flags = r.fd == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
        int fd = open(r.path->c_str(), flags, 0644);
        if (fd < 0 || (fd != r.fd && dup2(fd, r.fd) < 0))
            return false;
        if (fd != r.fd)
            close(fd);
    }
    return true;
}

} // namespace

Runresult runprogram(const std::string &path, const std::vector<std::string> &argv,
                     const Runoptions &options)
{
    Runresult r;
    fs::path capture = options.capture;
    char tmpl[] = "/tmp/runprogram.XXXXXX";
    if (capture.empty()) {
        if (mkdtemp(tmpl) == nullptr) {
            r.err = std::string("cannot make a capture directory: ") + std::strerror(errno);
            return r;
        }
        capture = tmpl;
    }
    auto cleanup = [&] {
        std::error_code ec;
        if (options.capture.empty())
            fs::remove_all(capture, ec);
    };
    std::ofstream(capture / ".stdin", std::ios::binary) << options.in;
    pid_t pid = fork();
    if (pid < 0) {
        r.err = "cannot run " + path + ": " + std::strerror(errno);
        cleanup();
        return r;
    }
    if (pid == 0) {
        if (!options.dir.empty() && chdir(options.dir.c_str()) != 0)
            _exit(127);
        if (!setfds(capture, options))
            _exit(127);
        for (const auto &[name, value] : options.env)
            if (setenv(name.c_str(), value.c_str(), 1) != 0)
                _exit(127);
        limitrun();
        execprogram(path, argv);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (WIFEXITED(wstatus))
        r.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        r.signal = WTERMSIG(wstatus);
    r.out = readfile(capture / ".stdout");
    r.err = readfile(capture / ".stderr");
    cleanup();
    return r;
}
