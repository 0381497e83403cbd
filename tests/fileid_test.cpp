// Which names the output checks take for one file: by the system's numbers
// of a file, and by the names new files would get. The same cases run on
// Linux and, under wine, on Windows, where names fold case and lose the
// dots and blanks that end them.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "fileid.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool windows = true;
#else
constexpr bool windows = false;
#endif

TEST(fileid, samefilebyvolumeandnumber)
{
    struct Case {
        const char *what;
        Fileid a;
        Fileid b;
        bool same;
    };
    const Case cases[] = {
        {"one file", {7, {42, 0}, true, false}, {7, {42, 0}, true, false}, true},
        {"the same inode number on another file system", {7, {42, 0}, true, false}, {8, {42, 0}, true, false},
         false},
        {"another file on the volume", {7, {42, 0}, true, false}, {7, {43, 0}, true, false}, false},
        {"Windows' 128-bit numbers differing in the high word", {7, {42, 1}, true, false},
         {7, {42, 2}, true, false}, false},
        {"a volume not told: the numbers decide", {0, {42, 0}, true, false}, {8, {42, 0}, true, false}, true},
        {"a volume not told, on the other side", {8, {42, 0}, true, false}, {0, {42, 0}, true, false}, true},
        {"a volume not told and another number", {0, {42, 0}, true, false}, {8, {43, 0}, true, false}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(samefile(c.a, c.b), c.same) << c.what;
}

// Names of new files in a directory of the test's own.
class newnames : public testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // Runs of other builds may stand beside this one.
        dir = fs::temp_directory_path() / ("vellory-fileid-" + std::to_string(std::random_device{}()));
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string at(const char *name) const { return (dir / name).string(); }
};

TEST_F(newnames, onefilewherethesystemwouldcreateone)
{
    struct Case {
        const char *a;
        const char *b;
        bool onlinux;
        bool onwindows;
    };
    const Case cases[] = {
        {"out", "out", true, true},
        {"out", "sub/../out", true, true},
        {"out", "outx", false, false},
        {"out", "ou", false, false},
        {"out", "sub/out", false, false},
        // Windows folds case, in the last name and in the directories.
        {"out", "OUT", false, true},
        {"sub/out", "SUB/Out", false, true},
        // Windows drops the dots and blanks that end a name, not those inside it.
        {"out", "out.", false, true},
        {"out", "out . ", false, true},
        {"out", "o.ut", false, false},
        {"out.", "out..", false, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(samenewfile(at(c.a).c_str(), at(c.b).c_str()), windows ? c.onwindows : c.onlinux)
            << c.a << " and " << c.b;
}

TEST_F(newnames, anexistingfileisnonewfile)
{
    std::ofstream(at("out")) << "image";
    // Linux follows the name to the file there; on Windows the names alone
    // decide, which the run asks only of names that are no file yet.
    EXPECT_EQ(samenewfile(at("out").c_str(), at("out").c_str()), windows);
    Fileid a, b;
    ASSERT_TRUE(fileidof(at("out").c_str(), &a));
    ASSERT_TRUE(fileidof(at("sub/../out").c_str(), &b));
    EXPECT_TRUE(samefile(a, b));
    EXPECT_TRUE(a.regular);
    ASSERT_TRUE(fileidof(at("sub").c_str(), &b));
    EXPECT_FALSE(samefile(a, b));
    EXPECT_FALSE(b.regular);
}

} // namespace
