// The decoder's reading of an image: a read error named with the input, the
// options each form is named with, and the built program run for what a
// case file cannot set up: standard output on a full device.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runprogram.h"
#include "testdecoder.h"
#include "vellorydecode.h"

namespace {

TEST(loadimage, formnames)
{
    EXPECT_STREQ(lookname(IMAGEBINARY), "a binary image, which -b reads");
    EXPECT_STREQ(lookname(IMAGEHEX), "hex lines, which -h reads");
    EXPECT_STREQ(lookname(IMAGESREC), "S-records, which -s reads");
    EXPECT_STREQ(lookname(IMAGEINTEL), "Intel HEX, which -i reads");
}

// Windows opens no directory as a stream and starts programs otherwise; the
// command-line cases run the Windows decoder.
#ifndef _WIN32
TEST(loadimage, readerrorisreportedwiththename)
{
    // A directory opens for reading, but reading it fails.
    for (int infmt : {IMAGEBINARY, IMAGEHEX, IMAGESREC, IMAGEINTEL}) {
        FILE *in = fopen(".", "rb");
        ASSERT_NE(in, nullptr);
        std::string input;
        Image asked;
        int readerror = readall(in, input, infmt, asked);
        fclose(in);
        EXPECT_EQ(readerror, EISDIR);
        Testdecoder t;
        t.d.image.name = "somedir";
        int status = loadimage(t.d, input, readerror, infmt, false);
        const std::string &err = t.err;
        EXPECT_EQ(status, EISDIR) << "form " << infmt;
        EXPECT_EQ(err, std::string("somedir: ") + strerror(EISDIR) + "\n") << "form " << infmt;
    }
}

// Runs the built decoder with standard output on path and standard input
// from data; returns its exit status and sets err to its standard error.
int rundecoder(const char *path, const std::string &data, const char *arg, std::string *err)
{
    // The first string of the argument list is the program's own name, as in argv[0]; the option
    // under test follows it.
    Runresult r = runprogram(VELLORYDECODE_PATH, {"vellorydecode", arg}, {{}, {}, data, {{1, path}}});
    *err = r.err;
    return r.status;
}

TEST(program, failedwritetostandardoutputisreported)
{
    // Writes to /dev/full fail with ENOSPC, which stands in for a full disk. It is a Linux device,
    // so systems without it skip the test.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    const std::string full = std::string("standard output: ") + strerror(ENOSPC) + "\n";
    std::string err;
    // Even an empty input makes the program write something under -H, so the failure must be
    // noticed although no record is printed.
    EXPECT_EQ(rundecoder("/dev/full", "", "-H", &err), ENOSPC);
    EXPECT_EQ(err, full);

    // Many blocks: the buffer fills and fails before the end of the run.
    std::string image;
    for (int i = 0; i < MAXRECORDS; i++)
        image += "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n";
    EXPECT_EQ(rundecoder("/dev/full", image, "-H", &err), ENOSPC);
    EXPECT_EQ(err, full);

    // A bad input keeps its own status; the lost header lines are still told.
    EXPECT_EQ(rundecoder("/dev/full", "junk\n", "-H", &err), EXITBAD);
    // The complaint about the input comes first and the one about the output after it, so the
    // comparison fixes their order too.
    EXPECT_EQ(err, "invalid hex input line format\n" + full);

    // Nothing written, nothing lost.
    EXPECT_EQ(rundecoder("/dev/full", "", "-v", &err), EXITOK);
    // The version goes to standard error, so a full standard output does not matter. The text has
    // to change together with the program's version.
    EXPECT_EQ(err, "vellorydecode v1.20rel\n");

    // The same image on a device that accepts everything must succeed quietly, which shows that
    // the failures above come from the output and not from the image.
    EXPECT_EQ(rundecoder("/dev/null", image, "-H", &err), EXITOK);
    EXPECT_EQ(err, "");
}
#endif

} // namespace
