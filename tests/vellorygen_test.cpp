#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "runprogram.h"

namespace {

// A run whose standard output is closed cannot set up its image stream: the
// report names standard output, and the status is the system's error number.
TEST(Vellorygen, NoStandardOutput)
{
    Runresult r = runprogram(VELLORYGEN_PATH, {"vellorygen"}, {{}, {}, "", {{1, std::nullopt}}});
    ASSERT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, EBADF);
    EXPECT_EQ(r.err, "standard output: Bad file descriptor\n");
}

// The program's own name is no option, whatever it looks like: here it
// would take --help for its argument.
TEST(Vellorygen, HelpAfterANameLikeAnOption)
{
    Runresult r = runprogram(VELLORYGEN_PATH, {"-o", "--help"}, {{}, {}, "", {}});
    ASSERT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: -o [options] [FILE]\n", 0), 0u) << r.out;
}

} // namespace
