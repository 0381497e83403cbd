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

} // namespace
