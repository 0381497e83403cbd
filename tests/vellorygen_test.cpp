#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "runlimits.h"

namespace {

// A run whose standard output is closed cannot set up its image stream: the
// report names standard output, and the status is the system's error number.
TEST(Vellorygen, NoStandardOutput)
{
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(err[1], 2);
        close(err[0]);
        close(1);
        limitrun();
        execl(VELLORYGEN_PATH, "vellorygen", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(err[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while (text.size() < pipereadmax && (n = read(err[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EBADF);
    EXPECT_EQ(text, "standard output: Bad file descriptor\n");
}

} // namespace
