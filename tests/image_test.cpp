// The image readers: what each form fills into the image, what it refuses,
// and how far the image's used extent reaches.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "image.h"

namespace {

// The decoder's buffer without -e, and with it.
constexpr int PLAINRECORDS = 128;
// With sixteen-byte records this is 2048 bytes, addresses 0 to 2047. The tables below write that
// limit out as 2048 or 07F8, so they must change if PLAINRECORDS does.
constexpr int IMAGESIZE = PLAINRECORDS * RECORDSIZE;
// The larger limit a test sets itself after SetUp. The tests expect it to hold 256 records and
// flag the 257th.
constexpr int EXACTRECORDS = IMAGERECORDS;

// One image shared by the fixture, the at helper and the tests built on readers. What one test
// leaves in it is gone only because SetUp replaces it before the next.
Image img;

class readers : public testing::Test {
protected:
    // Replaces the whole image, so the limit has to be set again after the reset. Some tests also
    // call this in the middle of a loop to start over with a fresh image, and must then set any
    // limit of their own after the call. startreading is needed here because many tests call the
    // line readers directly, without readimage or readihex.
    void SetUp() override
    {
        img = Image{};
        img.recordlimit = PLAINRECORDS;
        startreading(img);
    }
};

// Goes through the container's checked access, so a wrong address in a test table throws and fails
// the test instead of reading past the buffer. The result is unsigned to compare cleanly with the
// expected values.
unsigned at(unsigned address)
{
    return img.bytes.at(address);
}

// Gives sixteen bytes that count up from first, modulo 256: hexline(0x10) is "10 11 ... 1F" and a
// newline. The byte at the start of a record thus tells which call made it, until first passes 255
// and the values repeat.
std::string hexline(unsigned first)
{
    std::string s;
    for (unsigned i = 0; i < RECORDSIZE; i++) {
        char b[4];
        snprintf(b, sizeof b, "%02X", (first + i) & 0xFF);
        // The blank goes before every byte but the first, so the line has no trailing blank and is
        // 47 characters without its newline.
        s += (i ? " " : "") + std::string(b);
    }
    return s + "\n";
}

struct Hexcase {
    const char *name;
    const char *line;
    int result;         // expected return: img.used after the line, or READBAD
    unsigned byte0;     // expected record 0 byte 0 and byte 15 when accepted
    unsigned byte15;
};

// A line needs sixteen values of one or two digits, parted by blanks. Once the sixteenth is read
// the rest of the line no longer matters, so a seventeenth value or a remark passes, while a fault
// within the sixteen refuses the line.
const Hexcase hexcases[] = {
    {"sixteen", "00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF\n", 16, 0x00, 0xFF},
    {"lowercaseandblanks", " \t0a 1 2 3 4 5 6 7 8 9 a b c d e\tff\n", 16, 0x0A, 0xFF},
    {"seventeenth ignored", "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11\n", 16, 0x01, 0x10},
    {"trailingtext", "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 # x\r\n", 16, 0x01, 0x10},
    {"fifteen", "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n", READBAD, 0, 0},
    {"empty", "\n", READBAD, 0, 0},
    {"comment", "# a comment\n", READBAD, 0, 0},
    {"commaseparated", "01,02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10\n", READBAD, 0, 0},
    {"abovebyte", "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 100\n", READBAD, 0, 0},
    {"hugevalue", "FFFFFFFFFFFFFFFFFFFFFF 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10\n", READBAD, 0, 0},
};

class hexlines : public readers, public testing::WithParamInterface<Hexcase> {};

TEST_P(hexlines, acceptsexactlysixteenbytes)
{
    const Hexcase &c = GetParam();
    EXPECT_EQ(hexbin(img, c.line), c.result);
    if (c.result == READBAD) {
        // The offset counts records, not bytes. A refused line must leave it alone, or the next
        // good line would land one record too far on.
        EXPECT_EQ(img.offset, 0);
        EXPECT_EQ(at(0), 0u) << "a refused line stores nothing";
    } else {
        EXPECT_EQ(img.offset, 1);
        EXPECT_EQ(at(0), c.byte0);
        EXPECT_EQ(at(15), c.byte15);
    }
}

INSTANTIATE_TEST_SUITE_P(hexbin, hexlines, testing::ValuesIn(hexcases),
                         [](const testing::TestParamInfo<Hexcase> &i) {
                             std::string n = i.param.name;
                             // Test names may not hold blanks, and the row "seventeenth ignored"
                             // has one.
                             for (char &ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST_F(readers, hexlinesfillrecordsinorder)
{
    // Hex lines carry no address: each goes to the record at img.offset and moves it on by one, so
    // the second line starts at byte 16 and the result grows from 16 to 32.
    EXPECT_EQ(hexbin(img, hexline(0x10).c_str()), 16);
    EXPECT_EQ(hexbin(img, hexline(0x40).c_str()), 32);
    EXPECT_EQ(at(0), 0x10u);
    EXPECT_EQ(at(16), 0x40u);
    EXPECT_EQ(at(31), 0x4Fu);
}

// Exact decoding takes as many records as the generator writes, in every
// form, and flags the one after them.
TEST_F(readers, exactdecodingreads256records)
{
    // Pairs a form with a function that writes a good image of any number of records in it. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Formcase {
        imageform infmt;
        std::string (*image)(unsigned records);
    };
    const Formcase forms[] = {
        {IMAGEBINARY, [](unsigned records) { return std::string(16 * records, '\x11'); }},
        {IMAGEHEX,
         [](unsigned records) {
             std::string s;
             for (unsigned r = 0; r < records; r++)
                 s += hexline(r);
             return s;
         }},
        {IMAGESREC,
         [](unsigned records) {
             std::string s;
             for (unsigned r = 0; r < records; r++) {
                 char b[16];
                 // Count 13 is 19 bytes: two of address, sixteen of data and one of checksum.
                 // Record 255 gets address 0FF0, and record 256 gets 1000, the first address
                 // outside 256 records. The checksum written after the data is a plain 00, which
                 // the S-record reader takes.
                 snprintf(b, sizeof b, "S113%04X", 16 * r);
                 s += b + std::string(32, 'A') + "00\n";
             }
             return s;
         }},
    };
    for (const Formcase &f : forms) {
        for (unsigned records : {256u, 257u}) {
            SetUp();
            // Must follow SetUp, which puts the limit back to PLAINRECORDS.
            img.recordlimit = EXACTRECORDS;
            // Too many records are no failure: the status stays 0 and only img.overflow tells the
            // two runs apart, while img.used stops at the limit.
            EXPECT_EQ(readimage(f.image(records), f.infmt, img), 0);
            EXPECT_EQ(img.used, EXACTRECORDS * RECORDSIZE) << "form " << f.infmt << ", " << records << " records";
            EXPECT_EQ(img.overflow, records > 256) << "form " << f.infmt << ", " << records << " records";
        }
    }
}

TEST_F(readers, hexlinebeyondthebufferisdroppedandflagged)
{
    // Fills the buffer to its last byte, checking that the extent grows by sixteen a line. It
    // asserts because the checks after it mean nothing on a buffer that is not full.
    for (unsigned r = 0; r < PLAINRECORDS; r++)
        ASSERT_EQ(hexbin(img, hexline(r).c_str()), static_cast<int>(16 * (r + 1)));
    EXPECT_FALSE(img.overflow);
    EXPECT_EQ(hexbin(img, hexline(0xA0).c_str()), IMAGESIZE);
    EXPECT_TRUE(img.overflow);
    EXPECT_EQ(img.offset, PLAINRECORDS);
    // The last line stored was hexline(127), so the last record starts with 127. A0 here would
    // mean the line beyond the buffer had overwritten it.
    EXPECT_EQ(at(IMAGESIZE - 16), 127u) << "the last record keeps its bytes";
    // A malformed line is still refused beyond the buffer.
    EXPECT_EQ(hexbin(img, "junk\n"), READBAD);
}

struct Sreccase {
    const char *name;
    const char *line;
    // Stands for what earlier records reached. The result is the larger of this and the end of the
    // new record, so a record at a low address never shrinks the image.
    int before;         // img.used before the line
    int result;
    unsigned address;   // where the first data byte lands
    unsigned first;     // expected byte there, and at address + 1
    unsigned second;
};

// The count covers address, data and checksum, so the data is the count less 3 for S1, 4 for S2
// and 5 for S3. In "s3" count 15 is 21, which leaves 16 bytes at address 30, and the image ends at
// 48 + 16 = 64. In "s1belowmaxused" the record ends at 32, below the 64 already used, so 64 stays.
// "s1wrongchecksum" is accepted: the checksum is not compared.
const Sreccase sreccases[] = {
    {"s1", "S1130000F1B8FFDFFFBFFFE123634C25000000004E\n", 0, 16, 0, 0xF1, 0xB8},
    {"s1wrongchecksum", "S1130010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00\n", 0, 32, 16, 0xFF, 0xFF},
    {"s1belowmaxused", "S1130010A1A2A3A4A5A6A7A8A9AAABACADAEAFB0FF\n", 64, 64, 16, 0xA1, 0xA2},
    {"s2", "S2140000201122334455667788990011223344556677FF\n", 0, 48, 32, 0x11, 0x22},
    {"s3", "S3150000003055667788990011223344556677889900FF\n", 0, 64, 48, 0x55, 0x66},
    {"s3lowercasedigits", "S3150000003055667788990011223344556677889900ff\n", 0, 64, 48, 0x55, 0x66},
    {"s0ignored", "S00D000076656C6C6F727967656EAB\n", 5, 5, 0, 0, 0},
    {"s5ignored", "S5030020DC\n", 5, 5, 0, 0, 0},
    {"s9ignored", "S9030000FC\n", 5, 5, 0, 0, 0},
    {"typeletterignored", "SX130000FFFF\n", 5, 5, 0, 0, 0},
    {"typemissing", "S", 5, 5, 0, 0, 0},
    {"lowercases", "s1130000F1B8FFDFFFBFFFE123634C25000000004E\n", 0, READBAD, 0, 0, 0},
    {"empty", "\n", 0, READBAD, 0, 0, 0},
    // The line ends before the count's data: bytes present are stored,
    // img.used reaches as far as the count says.
    {"endsearly", "S1130020AB\n", 0, 48, 32, 0xAB, 0},
    {"oddlength", "S1130020ABC", 0, 48, 32, 0xAB, 0},
    {"noaddress", "S11300", 7, 7, 0, 0, 0},
    {"nocount", "S1", 7, 7, 0, 0, 0},
    // Blanks and a CR LF after a line that ends early are no characters of it.
    {"endsearlyblanks", "S1130020AB \t\r\n", 0, 48, 32, 0xAB, 0},
    // A character that is no hex digit refuses the line, wherever the
    // reader meets it: in the count, the address or the data.
    {"badcount", "S1G30000FFFF\n", 7, READBAD, 0, 0, 0},
    {"badaddress", "S11300G0FFFF\n", 7, READBAD, 0, 0, 0},
    {"baddata", "S1130020Z1B8FFDFFFBFFFE123634C25000000004E\n", 0, READBAD, 0x20, 0, 0},
    {"baddatalast", "S1130020F1B8FFDFFFBFFFE123634C250000000Z4E\n", 0, READBAD, 0, 0, 0},
    {"blankindata", "S1130020F1 B8FFDFFFBFFFE123634C25000000004E\n", 0, READBAD, 0, 0, 0},
    {"baddatabeyondtheimage", "S11307F8A0A1A2A3A4A5A6A7A8A9AAABACADAEZF00\n", 0, READBAD, 0, 0, 0},
    // Counts too small for the address and checksum carry no data.
    {"s1count00", "S1000040FFFF\n", 7, 7, 0x40, 0, 0},
    {"s1count02", "S1020040FFFF\n", 7, 7, 0x40, 0, 0},
    {"s2count03", "S203000040FFFF\n", 7, 7, 0x40, 0, 0},
    {"s3count04", "S30400000040FFFF\n", 7, 7, 0x40, 0, 0},
    // Count 03 is the address and checksum alone: a record of no data
    // covers no bytes, and the image ends where it did.
    {"s1count03", "S1030040FF\n", 7, 7, 0x40, 0, 0},
    {"s3count05", "S305000007F0FF\n", 7, 7, 0x7F0, 0, 0},
    {"s1countff", "S1FF0000AABB\n", 0, 252, 0, 0xAA, 0xBB},
};

class srecords : public readers, public testing::WithParamInterface<Sreccase> {};

TEST_P(srecords, storesbyaddress)
{
    const Sreccase &c = GetParam();
    // Set after SetUp and before the call, since the reader works out its result from the extent
    // it finds here.
    img.used = c.before;
    EXPECT_EQ(srecbin(img, c.line), c.result);
    EXPECT_EQ(at(c.address), c.first);
    EXPECT_EQ(at(c.address + 1), c.second);
    EXPECT_FALSE(img.overflow);
}

INSTANTIATE_TEST_SUITE_P(srecbin, srecords, testing::ValuesIn(sreccases),
                         [](const testing::TestParamInfo<Sreccase> &i) { return i.param.name; });

TEST_F(readers, srecordoverwritesanearlierone)
{
    // The first result is stored so that the second call starts from an extent of 16. The second
    // record has count 05, which leaves two data bytes at addresses 4 and 5. It ends at 6, so the
    // result must stay 16 and the bytes on either side must keep their 11.
    img.used = srecbin(img, "S1130000111111111111111111111111111111110000\n");
    EXPECT_EQ(srecbin(img, "S1050004AABBFF\n"), 16);
    EXPECT_EQ(at(3), 0x11u);
    EXPECT_EQ(at(4), 0xAAu);
    EXPECT_EQ(at(5), 0xBBu);
    EXPECT_EQ(at(6), 0x11u);
}

TEST_F(readers, srecordmissingbyteskeepwhatthebufferheld)
{
    img.used = srecbin(img, "S1130000111111111111111111111111111111110000\n");
    // The count promises sixteen bytes but the line holds one. Only byte 0 changes; bytes 1 to 15
    // are neither cleared nor filled, and the extent still follows the count.
    EXPECT_EQ(srecbin(img, "S1130000AB\n"), 16);
    EXPECT_EQ(at(0), 0xABu);
    EXPECT_EQ(at(1), 0x11u);
    EXPECT_EQ(at(15), 0x11u);
}

struct Beyondcase {
    const char *name;
    const char *line;
    unsigned lastbyte;  // expected at address 2047
};

// Data at 2048 and above is dropped; the bytes below it are stored.
const Beyondcase beyondcases[] = {
    {"s1straddling", "S11307F8A0A1A2A3A4A5A6A7A8A9AAABACADAEAF00\n", 0xA7},
    {"s1at2048", "S1130800A0A1A2A3A4A5A6A7A8A9AAABACADAEAF00\n", 0},
    {"s1lastaddress", "S113FFF0A0A1A2A3A4A5A6A7A8A9AAABACADAEAF00\n", 0},
    {"s3nearthetop", "S315FFFFFFF8A0A1A2A3A4A5A6A7A8A9AAABACADAEAF00\n", 0},
    {"s3countff", "S3FFFFFFFFFFA0\n", 0},
    {"s2countff", "S2FFFFFFFFA0\n", 0},
};

class beyond : public readers, public testing::WithParamInterface<Beyondcase> {};

TEST_P(beyond, dataabovethebufferisflagged)
{
    const Beyondcase &c = GetParam();
    // The extent is cut to the buffer size even when no byte of the record fits. In "s1straddling"
    // the data starts at 07F8, which is 2040, so A0 to A7 go to 2040 to 2047 and the rest is
    // dropped, leaving A7 in the last byte.
    EXPECT_EQ(srecbin(img, c.line), IMAGESIZE);
    EXPECT_TRUE(img.overflow);
    EXPECT_EQ(at(IMAGESIZE - 1), c.lastbyte);
    // "s3nearthetop" is the row for this: FFFFFFF8 plus 8 is 0 in 32 bits, so address arithmetic
    // that wrapped would put A8 at the start of the image.
    EXPECT_EQ(at(0), 0u) << "an address must not wrap into the buffer";
}

INSTANTIATE_TEST_SUITE_P(srecbin, beyond, testing::ValuesIn(beyondcases),
                         [](const testing::TestParamInfo<Beyondcase> &i) { return i.param.name; });

struct Binarycase {
    const char *name;
    size_t size;
    int result;
    int overflowed;
};

// Less than one record of sixteen bytes is refused. From there up the size need not be a multiple
// of sixteen, as 500 shows, and bytes past 2048 are dropped and flagged without refusing the
// image.
const Binarycase binarycases[] = {
    {"empty", 0, READBAD, 0},
    {"fifteen", 15, READBAD, 0},
    {"sixteen", 16, 16, 0},
    {"fivehundred", 500, 500, 0},
    {"full", 2048, 2048, 0},
    {"onebytemore", 2049, 2048, 1},
    {"threethousand", 3000, 2048, 1},
};

class binary : public readers, public testing::WithParamInterface<Binarycase> {};

TEST_P(binary, readsbytesunchanged)
{
    const Binarycase &c = GetParam();
    std::string data;
    // The pattern repeats every 251 bytes, which fits neither the record nor the buffer size, so a
    // byte stored a whole record away from its place compares unequal.
    for (size_t i = 0; i < c.size; i++)
        data += static_cast<char>(i % 251);
    // Line ends and the end-of-file byte in the middle of the image.
    if (c.size >= 16)
        data.replace(4, 3, "\r\n\x1a");
    // Unlike the line readers, readbinary returns a status and leaves the extent in img.used, so
    // the result column is compared with the one or the other.
    EXPECT_EQ(readbinary(data, img), c.result == READBAD ? READBAD : 0);
    if (c.result != READBAD) {
        EXPECT_EQ(img.used, c.result);
    }
    EXPECT_EQ(img.overflow, c.overflowed != 0);
    if (c.result == READBAD)
        return;
    // Runs only over the bytes kept, since data may be longer than the buffer. The cast to
    // unsigned char keeps values above 127 from turning negative where char is signed.
    for (size_t i = 0; i < static_cast<size_t>(c.result); i++)
        ASSERT_EQ(at(static_cast<unsigned>(i)), static_cast<unsigned char>(data[i])) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(readbinary, binary, testing::ValuesIn(binarycases),
                         [](const testing::TestParamInfo<Binarycase> &i) { return i.param.name; });

struct Linecase {
    const char *name;
    size_t length;      // characters before the newline
    // A zero ends the list, so a piece of no characters cannot be expected here.
    size_t pieces[3];   // lengths of the pieces read, without the newline
};

// A newline right after a full piece belongs to that piece: 255 characters give one read, not a
// full one and an empty one, and 510 give two. With 511 the last character comes in a third read
// together with the newline.
const Linecase linecases[] = {
    {"short", 47, {47, 0, 0}},
    {"exactlymax", 255, {255, 0, 0}},
    {"onemore", 256, {255, 1, 0}},
    {"twomax", 510, {255, 255, 0}},
    {"twomaxandone", 511, {255, 255, 1}},
};

class lines : public testing::TestWithParam<Linecase> {};

TEST_P(lines, longlinescomeinpiecesof255)
{
    const Linecase &c = GetParam();
    const std::string in = std::string(c.length, 'A') + "\nB\n";
    std::size_t pos = 0;
    char inbuf[INBUFSIZE];
    for (size_t p : c.pieces) {
        if (p == 0)
            break;
        ASSERT_TRUE(nextline(in, pos, inbuf));
        std::string got = inbuf;
        // Only the piece that ends the line carries a newline; a full piece cut from the middle
        // has none. Stripping it where present lets one comparison serve both.
        if (!got.empty() && got.back() == '\n')
            got.pop_back();
        EXPECT_EQ(got, std::string(p, 'A'));
    }
    ASSERT_TRUE(nextline(in, pos, inbuf));
    EXPECT_STREQ(inbuf, "B\n") << "the next line follows the last piece";
    EXPECT_FALSE(nextline(in, pos, inbuf));
}

INSTANTIATE_TEST_SUITE_P(nextline, lines, testing::ValuesIn(linecases),
                         [](const testing::TestParamInfo<Linecase> &i) { return i.param.name; });

struct Lineendcase {
    const char *name;
    std::string input;
    // An unused entry is an empty string and ends the list. That is unambiguous because an empty
    // line of input reads as "\n".
    std::string lines[4];   // what each read gives, up to the end of the input
};

// LF, CR LF and CR alone each end one line; CR CR LF is a line and an empty one.
const Lineendcase lineendcases[] = {
    {"cr", "A\rB\rC\r", {"A\n", "B\n", "C\n"}},
    {"crlf", "A\r\nB\r\n", {"A\n", "B\n"}},
    {"mixed", "A\rB\r\nC\nD", {"A\n", "B\n", "C\n", "D"}},
    {"crcrlf", "A\r\r\nB\n", {"A\n", "\n", "B\n"}},
    {"crlast", "A\r", {"A\n"}},
    {"crafter255", std::string(255, 'A') + "\rB\r", {std::string(255, 'A') + "\n", "B\n"}},
    {"crlfafter255", std::string(255, 'A') + "\r\nB", {std::string(255, 'A') + "\n", "B"}},
};

class lineends : public testing::TestWithParam<Lineendcase> {};

TEST_P(lineends, everylineendendsoneline)
{
    const Lineendcase &c = GetParam();
    const std::string &in = c.input;
    std::size_t pos = 0;
    // The longest read the table expects is 255 characters and a newline, so the buffer needs room
    // for 257 with the terminating zero.
    char inbuf[INBUFSIZE];
    for (const std::string &line : c.lines) {
        if (line.empty())
            break;
        ASSERT_TRUE(nextline(in, pos, inbuf));
        // Every kind of line end comes back as a single "\n". Only a last line with no line end at
        // all, such as the D of "mixed", comes back without one.
        EXPECT_EQ(inbuf, line);
    }
    // A line end that closes the input starts no further line: "A\r" is one read and then the end.
    EXPECT_FALSE(nextline(in, pos, inbuf));
}

INSTANTIATE_TEST_SUITE_P(nextline, lineends, testing::ValuesIn(lineendcases),
                         [](const testing::TestParamInfo<Lineendcase> &i) { return i.param.name; });

TEST_F(readers, hexlinesplitat255givestworecords)
{
    std::string first = hexline(0x10);
    first.pop_back();
    // The first record is 47 characters, so 208 blanks bring it to 255 and the next record starts
    // exactly where a new piece does. The reader works piece by piece, so one line of input fills
    // two records.
    std::string line = first + std::string(255 - first.size(), ' ') + hexline(0x20);
    EXPECT_EQ(readhex(line, img), 0);
    EXPECT_EQ(img.used, 32);
    EXPECT_EQ(at(0), 0x10u);
    EXPECT_EQ(at(16), 0x20u);
}

struct Imagecase {
    const char *name;
    imageform infmt;
    const char *data;
    int status;
    int maxused;
};

// An empty hex input is a good image of no bytes, while a binary one under sixteen bytes is
// refused. Lines before a refused one stay in the image, so the status is READBAD but the extent
// is still 16. In "srecgaps" the record at 0020 comes first and ends at 48, and the later one at
// 0000 does not lower that.
const Imagecase imagecases[] = {
    {"hexempty", IMAGEHEX, "", 0, 0},
    {"hextwo", IMAGEHEX, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 0, 32},
    {"hexemptylast", IMAGEHEX, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n\n", READBAD, 16},
    {"srecgaps", IMAGESREC, "S00D000076656C6C6F727967656EAB\n"
                    "S1130020FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFDC\n"
                    "S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC\n"
                    "S5030002FA\nS9030000FC\n", 0, 48},
    {"srecbadline", IMAGESREC, "S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC\n:10000000\n", READBAD, 16},
    {"binaryshort", IMAGEBINARY, "0123456789", READBAD, 0},
};

class images : public readers, public testing::WithParamInterface<Imagecase> {};

TEST_P(images, readthewholeinput)
{
    const Imagecase &c = GetParam();
    EXPECT_EQ(readimage(c.data, c.infmt, img), c.status);
    EXPECT_EQ(img.used, c.maxused);
}

INSTANTIATE_TEST_SUITE_P(readimage, images, testing::ValuesIn(imagecases),
                         [](const testing::TestParamInfo<Imagecase> &i) { return i.param.name; });

struct Ihexcase {
    const char *name;
    const char *line;
    unsigned long base; // img.ihexbase before the line
    int result;
    unsigned address;   // where the first data byte lands
    unsigned first;     // expected byte there, and at address + 1
    unsigned second;
    unsigned long baseafter;
};

// The count covers the data alone, and all bytes with the checksum must add up to 0 modulo 256. In
// "twobytes" 02 + 00 + 21 + 00 + AB + CD is 19B, so the checksum is 100 - 9B = 65, and the image
// ends at 21 + 2, which is 35. A segment record sets the base to its value times 16, 0010 giving
// 100; a linear one to its value times 65536. The rows with sixteen data bytes look at address 4,
// just past four bytes of FF.
const Ihexcase ihexcases[] = {
    {"data", ":10000000FFFFFFFFF1B8FFDFFFBFFFE123634C25D8\n", 0, 16, 4, 0xF1, 0xB8, 0},
    {"crlf", ":10000000FFFFFFFFF1B8FFDFFFBFFFE123634C25D8\r\n", 0, 16, 4, 0xF1, 0xB8, 0},
    {"noline end", ":10000000FFFFFFFFF1B8FFDFFFBFFFE123634C25D8", 0, 16, 4, 0xF1, 0xB8, 0},
    {"lowercase", ":10000000ffffffffF1b8ffdfffbfffe123634c25d8\n", 0, 16, 4, 0xF1, 0xB8, 0},
    {"twobytes", ":02002100ABCD65\n", 0, 35, 0x21, 0xAB, 0xCD, 0},
    {"onthebase", ":02000100ABCD85\n", 0x40, 0x43, 0x41, 0xAB, 0xCD, 0x40},
    // A record of no data covers no bytes.
    {"nodata", ":00004000C0\n", 0, 0, 0, 0, 0, 0},
    {"nodataonthebase", ":0007F00009\n", 0x40, 0, 0, 0, 0, 0x40},
    {"segment", ":020000020010EC\n", 0, 0, 0, 0, 0, 0x100},
    {"linear", ":020000040001F9\n", 0, 0, 0, 0, 0, 0x10000},
    {"linearzero", ":020000040000FA\n", 0x10000, 0, 0, 0, 0, 0},
    {"startsegment", ":0400000300001234B3\n", 0, 0, 0, 0, 0, 0},
    {"startlinear", ":0400000500001234B1\n", 0, 0, 0, 0, 0, 0},
    {"end", ":00000001FF\n", 0, 0, 0, 0, 0, 0},
    {"checksum", ":10000000FFFFFFFFF1B8FFDFFFBFFFE123634C25D9\n", 0, READBAD, 4, 0, 0, 0},
    {"checksumoffbyone", ":02002100ABCD64\n", 0, READBAD, 0x21, 0, 0, 0},
    {"nocolon", "10000000FFFFFFFFF1B8FFDFFFBFFFE123634C25B8\n", 0, READBAD, 4, 0, 0, 0},
    {"empty", "\n", 0, READBAD, 0, 0, 0, 0},
    {"crlfonly", "\r\n", 0, READBAD, 0, 0, 0, 0},
    {"colononly", ":\n", 0, READBAD, 0, 0, 0, 0},
    {"space", ": 02002100ABCD65\n", 0, READBAD, 0x21, 0, 0, 0},
    {"odd", ":02002100ABCD655\n", 0, READBAD, 0x21, 0, 0, 0},
    {"countshort", ":01002100ABCD06\n", 0, READBAD, 0x21, 0, 0, 0},
    {"countlong", ":03002100ABCD04\n", 0, READBAD, 0x21, 0, 0, 0},
    {"type06", ":00000006FA\n", 0, READBAD, 0, 0, 0, 0},
    {"linearshort", ":0100000400FB\n", 0, READBAD, 0, 0, 0, 0},
    {"segmentlong", ":03000002000000FB\n", 0, READBAD, 0, 0, 0, 0},
};

class ihexlines : public readers, public testing::WithParamInterface<Ihexcase> {};

TEST_P(ihexlines, storesbyaddressandchecksthesum)
{
    const Ihexcase &c = GetParam();
    img.ihexbase = c.base;
    const char *why = nullptr;
    EXPECT_EQ(ihexbin(img, c.line, &why), c.result);
    // For an accepted line both sides are false whatever why holds, so this demands a reason only
    // where the line is refused.
    EXPECT_EQ(why != nullptr && c.result == READBAD, c.result == READBAD);
    EXPECT_EQ(at(c.address), c.first);
    EXPECT_EQ(at(c.address + 1), c.second);
    // A refused address record must not move the base, or the data lines after it would land
    // elsewhere.
    EXPECT_EQ(img.ihexbase, c.result == READBAD ? c.base : c.baseafter);
    // The expectation hangs on the row's name: only the row called "end" may set the flag, so
    // renaming it breaks this check.
    EXPECT_EQ(img.ihexended, std::strcmp(c.name, "end") == 0);
    EXPECT_FALSE(img.overflow);
}

INSTANTIATE_TEST_SUITE_P(ihexbin, ihexlines, testing::ValuesIn(ihexcases),
                         [](const testing::TestParamInfo<Ihexcase> &i) {
                             std::string n = i.param.name;
                             n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
                             return n;
                         });

TEST_F(readers, ihexdatabeyondthebufferisflagged)
{
    const char *why = nullptr;
    // The data starts at 07F8, which is 2040, so eight bytes fit and the last of them is A7. The
    // sum is right, so the line is not refused for another reason.
    EXPECT_EQ(ihexbin(img, ":1007F800A0A1A2A3A4A5A6A7A8A9AAABACADAEAF79\n", &why), IMAGESIZE);
    EXPECT_TRUE(img.overflow);
    EXPECT_EQ(at(IMAGESIZE - 1), 0xA7u);
    EXPECT_EQ(at(0), 0u) << "an address must not wrap into the buffer";
}

// A chip dump: the image, then blank records. Under img.blanktail the blank
// records beyond the buffer are no img.overflow in any form; one byte that is
// not blank is.
TEST_F(readers, blanktailofachipisnooverflow)
{
    // As in the test of exact decoding, but dirty makes the last record hold a byte other than FF,
    // far beyond the buffer, where only the overflow flag can show it.
    struct Formcase {
        imageform infmt;
        std::string (*image)(unsigned records, bool dirty);
    };
    const Formcase forms[] = {
        {IMAGEBINARY,
         [](unsigned records, bool dirty) {
             std::string s(16 * records, '\xff');
             if (dirty)
                 s[s.size() - 3] = 0;
             return s;
         }},
        {IMAGEHEX,
         [](unsigned records, bool dirty) {
             std::string s;
             for (unsigned r = 0; r < records; r++)
                 s += dirty && r == records - 1 ? hexline(0) : std::string("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n");
             return s;
         }},
        {IMAGESREC,
         [](unsigned records, bool dirty) {
             std::string s;
             for (unsigned r = 0; r < records; r++) {
                 char b[16];
                 snprintf(b, sizeof b, "S113%04X", 16 * r);
                 // The dirty record has one F pair fewer and ends in 0000: the first 00 is its
                 // last data byte, the second the checksum. The line length stays the same, so the
                 // count of 13 still fits.
                 s += b + std::string(dirty && r == records - 1 ? 30 : 32, 'F') + (dirty && r == records - 1 ? "0000\n" : "00\n");
             }
             return s;
         }},
        {IMAGEINTEL,
         [](unsigned records, bool dirty) {
             std::string s;
             for (unsigned r = 0; r < records; r++) {
                 char b[64];
                 unsigned last = dirty && r == records - 1 ? 0xFE : 0xFF;
                 // Adds up count, both address bytes, fifteen bytes of FF and the last byte; the
                 // type 00 adds nothing. The Intel reader compares the checksum, so it has to be
                 // right here. For the blank record at address 0 the sum is 1000, whose low byte
                 // is 0, and the mask on the result below turns 100 into 00.
                 unsigned sum = 0x10 + (16 * r >> 8) + (16 * r & 0xFF) + 15 * 0xFF + last;
                 snprintf(b, sizeof b, ":10%04X00", 16 * r);
                 s += b + std::string(30, 'F');
                 snprintf(b, sizeof b, "%02X%02X\n", last, (0x100 - (sum & 0xFF)) & 0xFF);
                 s += b;
             }
             return s + ":00000001FF\n";
         }},
    };
    for (const Formcase &f : forms) {
        for (bool dirty : {false, true}) {
            SetUp();
            img.recordlimit = EXACTRECORDS;
            img.blanktail = 1;
            // 4096 records are 65536 bytes, the most that the four-digit addresses above can name:
            // the last record lies at FFF0.
            EXPECT_EQ(readimage(f.image(4096, dirty), f.infmt, img), 0);
            EXPECT_EQ(img.used, EXACTRECORDS * RECORDSIZE) << "form " << f.infmt;
            EXPECT_EQ(img.overflow, dirty) << "form " << f.infmt << (dirty ? ", a byte not blank" : ", all blank");
            // How far the dump reaches names its chip, a 27512 here.
            EXPECT_EQ(img.extent, 4096u * RECORDSIZE) << "form " << f.infmt;
        }
    }
    // Without img.blanktail the padding is records like any other.
    SetUp();
    // SetUp has dropped img.blanktail with the rest of the image. One record past the limit, all
    // FF, is then enough to set the flag.
    img.recordlimit = EXACTRECORDS;
    EXPECT_EQ(readimage(std::string(16 * 257, '\xff'), IMAGEBINARY, img), 0);
    EXPECT_TRUE(img.overflow);
}

TEST_F(readers, ihexstopsattheendrecordandnamesabadline)
{
    // The count says two data bytes but four stand before the checksum. The sum itself is right,
    // 02 + 04 + 01 + F9 being 100, so the count is the only thing to complain of.
    EXPECT_EQ(readihex(":0200000400010000F9\r\n", img), READBAD);
    EXPECT_EQ(img.err, "invalid Intel HEX input line 1: its byte count differs from the bytes it holds\n");

    SetUp();
    // Two lines that would each be refused, one for its checksum and one for its missing colon,
    // follow the end record. The status 0 shows that they are not read.
    EXPECT_EQ(readihex(":02002100ABCD65\r\n:00000001FF\r\n:02002100ABCD06\r\nno record\n", img), 0);
    EXPECT_EQ(img.used, 35);
    EXPECT_EQ(at(0x21), 0xABu);
}


} // namespace

namespace {

// The longest record, 255 data bytes: the reader takes it with either line
// end, and a line one character longer is refused by its length only where
// the line end makes it longer than that record and its CR LF.
TEST(ihexlength, thelongestrecordanditsneighbours)
{
    // FF is the only byte other than zero before the checksum, so the checksum is 01. The length
    // is 9 + 510 + 2, or 521 characters.
    const std::string longest = ":FF000000" + std::string(510, '0') + "01";
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(IHEXLINEMAX));
    // The limit is 521 characters plus CR LF, 523 in all. One more digit with a single line end is
    // also 523, so it passes the length check and fails as an odd number of digits; with CR LF, or
    // with two more digits, it is 524 and is refused for its length.
    const struct {
        std::string line;
        int result;
        const char *why;
    } cases[] = {
        {longest + "\r\n", 0, ""},
        {longest + "\r", 0, ""},
        {longest + "\n", 0, ""},
        {longest + "0\n", READBAD, "invalid Intel HEX input line 1: not pairs of hex digits after the colon\n"},
        {longest + "0\r", READBAD, "invalid Intel HEX input line 1: not pairs of hex digits after the colon\n"},
        {longest + "0\r\n", READBAD, "invalid Intel HEX input line 1: longer than any record\n"},
        {longest + "00\n", READBAD, "invalid Intel HEX input line 1: longer than any record\n"},
    };
    for (const auto &c : cases) {
        // Each case needs its own image, because the message and the extent are compared as a
        // whole.
        Image image;
        EXPECT_EQ(readihex(c.line + ":00000001FF\n", image), c.result) << c.line.size();
        EXPECT_EQ(image.err, c.why) << c.line.size();
        if (c.result == 0) {
            EXPECT_EQ(image.used, 255);
        }
    }
}

// CR alone, CR LF and LF each end one line, and the lines are counted so.
TEST(ihexlineends, everylineendcountsoneline)
{
    Image image;
    EXPECT_EQ(readihex(":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3\r"
                       ":10001000FFFFFFFFFFDFFFDFFFBFFFE123634C2593\r\n"
                       ":02002000ABCD06\n",
                       image),
              READBAD);
    EXPECT_EQ(image.err, "invalid Intel HEX input line 3: its checksum is wrong\n");
    EXPECT_EQ(image.refusedline, 3);
    // The refused line is kept as text with its newline, and the two good records before it stay
    // in the image.
    EXPECT_EQ(image.refused, ":02002000ABCD06\n");
    EXPECT_EQ(image.used, 32);
}

// A read error that cut the input short is said once the reader comes to
// the end of what it got, and not where a reader stops before the end.
TEST(readerror, namedattheendoftheinput)
{
    const std::string record = ":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3\n";
    for (imageform form : {IMAGEBINARY, IMAGEHEX, IMAGESREC, IMAGEINTEL}) {
        Image image;
        image.name = "radio.img";
        image.readerror = 5;
        // The Intel form gets a good record but no end record, so its reader runs to the end of
        // the input as the others do on an empty one. The error number takes the place of the
        // usual status, even for the binary form, where an empty input alone would be READBAD.
        EXPECT_EQ(readimage(form == IMAGEINTEL ? record : "", form, image), 5) << form;
        EXPECT_EQ(image.err, std::string("radio.img: ") + std::strerror(5) + "\n") << form;
    }
    // Here the end record stops the reader before the end of the input, so the read error is
    // neither returned nor put in a message.
    Image ended;
    ended.readerror = 5;
    EXPECT_EQ(readihex(record + ":00000001FF\n", ended), 0);
    EXPECT_EQ(ended.err, "");
}

} // namespace

namespace {

std::string hexbytes(const std::vector<unsigned> &bytes)
{
    std::string s;
    for (unsigned b : bytes) {
        char t[3];
        std::snprintf(t, sizeof t, "%02X", b & 0xFF);
        s += t;
    }
    return s;
}

// For every file of records at random addresses, in either form with
// addresses: each byte holds what the last record gave it, and a line is
// named once exactly when it gives some byte another value than the line
// that gave it last.
TEST(overlaps, lastvaluekeptandeverychangenamed)
{
    // The fixed seed makes every run check the same files, so a failure can be repeated.
    std::mt19937 rng(25);
    for (int round = 0; round < 300; round++) {
        // The expected image, kept apart from the readers: -1 marks an address no record has given
        // yet.
        std::vector<int> value(64, -1);
        std::vector<int> from(64, 0);
        std::string srec;
        std::string ihex;
        int named = 0;
        int nlines = std::uniform_int_distribution<int>(1, 8)(rng);
        for (int line = 1; line <= nlines; line++) {
            // The highest address is 56 and the longest record 8 bytes, so the last byte is at 63
            // at most, inside the 64 kept here.
            unsigned address = std::uniform_int_distribution<unsigned>(0, 56)(rng);
            unsigned count = std::uniform_int_distribution<unsigned>(1, 8)(rng);
            std::vector<unsigned> data;
            bool changes = false;
            for (unsigned i = 0; i < count; i++) {
                // Few values, so that many bytes are given again alike.
                unsigned b = std::uniform_int_distribution<unsigned>(0, 2)(rng);
                data.push_back(b);
                // The old value is compared before it is replaced. A first value, or the same
                // value again, is no change.
                int &v = value[address + i];
                if (v >= 0 && v != static_cast<int>(b))
                    changes = true;
                v = static_cast<int>(b);
                from[address + i] = line;
            }
            // Counts lines, not bytes: a record that changes several bytes adds one.
            named += changes ? 1 : 0;
            std::vector<unsigned> s1 = {count + 3, address >> 8, address & 0xFF};
            s1.insert(s1.end(), data.begin(), data.end());
            unsigned sum = 0;
            for (unsigned b : s1)
                sum += b;
            // An S-record checksum is the complement of the sum of count, address and data: one
            // byte 00 at address 0 sums to 04 and gets FB. The count is three more than the data
            // for the address and the checksum itself.
            srec += "S1" + hexbytes(s1) + hexbytes({~sum & 0xFF}) + "\n";
            std::vector<unsigned> d0 = {count, address >> 8, address & 0xFF, 0};
            d0.insert(d0.end(), data.begin(), data.end());
            sum = 0;
            for (unsigned b : d0)
                sum += b;
            // The Intel checksum is the negated sum instead, so the same byte sums to 01 and gets
            // FF. The count here is that of the data alone, and a type byte follows the address.
            ihex += ":" + hexbytes(d0) + hexbytes({(0x100 - (sum & 0xFF)) & 0xFF}) + "\n";
        }
        ihex += ":00000001FF\n";
        for (const auto &[form, text] : {std::pair{IMAGESREC, srec}, std::pair{IMAGEINTEL, ihex}}) {
            SCOPED_TRACE(text);
            Image image;
            ASSERT_EQ(readimage(text, form, image), 0) << image.err;
            // Addresses that no record gave are passed over; this test expects nothing of them.
            for (std::size_t a = 0; a < value.size(); a++)
                if (value[a] >= 0) {
                    EXPECT_EQ(image.bytes[a], value[a]) << "address " << a;
                }
            // Each message ends in one newline, so counting newlines counts the lines named.
            int lines = 0;
            for (char c : image.err)
                lines += c == '\n' ? 1 : 0;
            EXPECT_EQ(lines, named);
            EXPECT_EQ(image.err.find("warning: line ") == std::string::npos, named == 0);
        }
    }
}

} // namespace

namespace {

// Wherever the readers are said to stop, what follows changes nothing: the
// same result, messages and image for any two tails, over images of every
// form, cut short, spoilt and run on at random.
TEST(readstops, whatfollowschangesnothing)
{
    std::mt19937 rng(2701);
    // The raw material for random inputs: good records of each form with text, end records, and
    // runs that are blank, zero or junk. The first two also serve to build the fixed starts below,
    // which cut off their line ends by length, so their order and length matter.
    const std::string lines[] = {
        "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n",
        "S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F\r\n",
        ":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3\r",
        ":00000001FF\n",
        "S9030000FC\n",
        "\n",
        std::string(300, 'F'),
        std::string(600, '\0'),
        std::string(5000, '\xFF'),
        "junk\r",
        std::string(255, 'F'),
        std::string(255, 'F') + "\n",
        ":FF000000" + std::string(510, '0') + "01\r\n",
        ":FF000000" + std::string(510, '0') + "01\r",
        ":FF000000" + std::string(510, '0') + "010\r\n",
    };
    // Appends whole pieces until there are at least n characters, so the result is usually longer
    // than asked.
    auto any = [&](std::size_t n) {
        std::string s;
        while (s.size() < n)
            s += lines[std::uniform_int_distribution<std::size_t>(0, std::size(lines) - 1)(rng)];
        return s;
    };
    int stops = 0;
    // Starts that end where a line end settles the last line or not.
    const std::string fixed[] = {
        // A piece of a long line that the reader takes, then one it refuses.
        lines[0] + lines[0].substr(0, 47) + std::string(255 - 47, ' ') + std::string(255, 'F'),
        lines[1] + lines[1].substr(0, 42) + std::string(255 - 42, ' ') + std::string(255, 'F'),
        ":FF000000" + std::string(510, '0') + "01\r",
        ":FF000000" + std::string(510, '0') + "010",
        ":FF000000" + std::string(510, '0') + "010\r",
    };
    for (int round = 0; round < 1500; round++) {
        // The first five rounds take the fixed starts uncut; the rest are random and cut short.
        std::string start = round < 5 ? fixed[round] : any(std::uniform_int_distribution<std::size_t>(1, 9000)(rng));
        std::size_t cut = round < 5 ? start.size() : std::uniform_int_distribution<std::size_t>(1, start.size())(rng);
        // Half the cuts fall at a line end, or a character either side of one.
        if (round >= 5 && round % 2 == 0) {
            // Looks for the next line end from the last character kept. Adding 0, 1 or 2 then cuts
            // before it, after it, or one further, which for CR LF includes the place between the
            // two.
            std::size_t end = start.find_first_of("\r\n", cut - 1);
            if (end != std::string::npos)
                cut = std::min(start.size(), end + std::uniform_int_distribution<std::size_t>(0, 2)(rng));
        }
        // A cut before a line end at the very start would leave nothing, so at least one character
        // is kept.
        start.resize(std::max<std::size_t>(cut, 1));
        for (imageform form : {IMAGEBINARY, IMAGEHEX, IMAGESREC, IMAGEINTEL}) {
            Image asked;
            asked.recordlimit = round % 2 != 0 ? 128 : 256;
            asked.blanktail = round % 3 != 0;
            // A long blank run with one other byte behind it, for the question of blank padding
            // beyond the buffer. The binary form comes first in the loop, so the other forms of
            // that round get the longer start too.
            if (form == IMAGEBINARY && round >= 5 && round % 4 == 0)
                start += std::string(70000, '\xFF') + "x";
            // Where the reader is not said to stop, what follows may matter, so there is nothing
            // to compare.
            if (!readstops(start, form, asked))
                continue;
            stops++;
            // Both runs start from copies of the image that was asked about, so they share its
            // record limit and blanktail setting.
            Image a = asked;
            Image b = asked;
            // Some tails begin with a newline, which after a start that ends in CR completes a CR
            // LF. That is where a reader could most easily be said to stop too early.
            std::string atail = (round % 3 == 0 || round < 5 ? "\n" : "") + any(700);
            int ra = readimage(start + atail, form, a);
            // The second run gets no tail at all, so its result is what the start alone settles.
            int rb = readimage(start, form, b);
            SCOPED_TRACE(testing::Message() << "form " << form << ", round " << round);
            EXPECT_EQ(ra, rb);
            EXPECT_EQ(a.err, b.err);
            EXPECT_EQ(a.used, b.used);
            EXPECT_EQ(a.overflow, b.overflow);
            EXPECT_EQ(a.bytes, b.bytes);
            EXPECT_EQ(a.refused, b.refused);
            EXPECT_EQ(a.extent, b.extent);
        }
    }
    // The comparisons run only where readstops says yes, so a readstops that always said no would
    // pass them all. More than 1500 of the 6000 tries have to reach them.
    EXPECT_GT(stops, 1500) << "too few inputs where a reader stops to show anything";
}

} // namespace
