// The image writers of the core: one record in each form, the records that
// frame the S-records and Intel HEX, and every form read back by its own
// reader to the same bytes.

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "image.h"

namespace {

Image imageof(const std::string &bytes)
{
    Image image;
    image.bytes.assign(bytes.begin(), bytes.end());
    image.used = static_cast<int>(bytes.size());
    return image;
}

std::string written(imageform form, const Image &image)
{
    std::string out;
    writeimage(form, image, out);
    return out;
}

TEST(writers, onerecord)
{
    std::string bytes;
    for (int i = 0; i < 16; i++)
        bytes += static_cast<char>(i);
    // The record at 0x1230: the records before it blank.
    Image image = imageof(std::string(0x1230, '\xFF') + bytes);
    std::string hex = written(IMAGEHEX, image);
    EXPECT_EQ(hex.substr(hex.size() - 48), "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n");
    std::string srec = written(IMAGESREC, image);
    EXPECT_NE(srec.find("\nS1131230000102030405060708090A0B0C0D0E0F32\nS5030124D7\nS9030000FC\n"), std::string::npos)
        << srec.substr(srec.size() - 80);
    std::string ihex = written(IMAGEINTEL, image);
    EXPECT_NE(ihex.find("\n:10123000000102030405060708090A0B0C0D0E0F36\n:00000001FF\n"), std::string::npos);
    std::string bin = written(IMAGEBINARY, image);
    EXPECT_EQ(bin.size(), 0x1240u);
    EXPECT_EQ(bin.substr(0x1230), bytes);
}

// An empty image: the frame of each form alone.
TEST(writers, emptyimage)
{
    Image image;
    EXPECT_EQ(written(IMAGEBINARY, image), "");
    EXPECT_EQ(written(IMAGEHEX, image), "");
    EXPECT_EQ(written(IMAGESREC, image), "S00D000076656C6C6F727967656EAB\nS5030000FC\nS9030000FC\n");
    EXPECT_EQ(written(IMAGEINTEL, image), ":00000001FF\n");
}

// A part of a record past the last whole one is no record of any text form.
TEST(writers, wholerecordsonly)
{
    Image image = imageof(std::string(20, '\x11'));
    EXPECT_EQ(written(IMAGEHEX, image), "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11\n");
    EXPECT_EQ(written(IMAGEBINARY, image).size(), 20u);
}

// Every form read back gives the image written, for images of random bytes
// and sizes up to the reader's buffer; the writer's lines are the records
// that each form's recogniser takes.
TEST(writers, readbackgivesthesamebytes)
{
    std::mt19937 rng(2027);
    for (int round = 0; round < 60; round++) {
        std::uniform_int_distribution<int> nrecords(1, IMAGERECORDS);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string bytes(static_cast<std::size_t>(nrecords(rng)) * RECORDSIZE, '\0');
        for (char &c : bytes)
            c = static_cast<char>(byte(rng));
        const Image image = imageof(bytes);
        for (imageform form : {IMAGEBINARY, IMAGEHEX, IMAGESREC, IMAGEINTEL}) {
            SCOPED_TRACE(testing::Message() << "form " << form << ", round " << round);
            std::string text = written(form, image);
            Image back;
            ASSERT_EQ(readimage(text, form, back), 0) << back.err;
            EXPECT_EQ(back.err, "");
            ASSERT_EQ(back.used, image.used);
            EXPECT_EQ(std::string(back.bytes.begin(), back.bytes.begin() + back.used), bytes);
            EXPECT_FALSE(back.overflow);
            if (form != IMAGEBINARY) {
                EXPECT_EQ(guessform(reinterpret_cast<const unsigned char *>(text.data()), text.size(), false), form);
            }
        }
    }
}

} // namespace
