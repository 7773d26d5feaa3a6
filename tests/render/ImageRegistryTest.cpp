/*
 * Checks the lookup of images by name through free functions that share one registry, using small
 * solid-coloured images whose size and colour tell them apart. That shared state outlives a test,
 * so the fixture empties it around each one.
 */
#include "render/ImageRegistry.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {
QImage Filled(int w, int h, Qt::GlobalColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Clearing beforehand as well means a name left behind by other code in the process cannot make a
// first registration return false.
struct ImageRegistry : ::testing::Test {
    void SetUp() override { ClearImages(); }
    void TearDown() override { ClearImages(); }
};
} // namespace

TEST_F(ImageRegistry, FirstRegistrationOfANameWins) {
    EXPECT_TRUE(RegisterImage(Filled(4, 3, Qt::red), "NEXTLINE_1"));
    EXPECT_FALSE(RegisterImage(Filled(8, 8, Qt::blue), "NEXTLINE_1"));
    const QImage* found = FindImage("NEXTLINE_1");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), QSize(4, 3));
    EXPECT_EQ(found->pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(ImageRegistry, NamesCompareExactly) {
    RegisterImage(Filled(2, 2, Qt::red), "WATERMARK");
    EXPECT_TRUE(IsImageRegistered("WATERMARK"));
    EXPECT_FALSE(IsImageRegistered("watermark"));
    EXPECT_EQ(FindImage("watermark"), nullptr);
    // A trailing blank makes a different name: lookups do not trim.
    EXPECT_EQ(FindImage("WATERMARK "), nullptr);
}

TEST_F(ImageRegistry, EmptyNameCountsAsRegisteredButIsNeverStored) {
    EXPECT_TRUE(IsImageRegistered(""));
    EXPECT_FALSE(RegisterImage(Filled(2, 2, Qt::red), ""));
    EXPECT_EQ(FindImage(""), nullptr);
}

TEST_F(ImageRegistry, KeepsItsOwnCopyUntilCleared) {
    QImage source = Filled(2, 2, Qt::red);
    RegisterImage(source, "FORMOPEN");
    // QImage shares pixels until one holder writes; this fill detaches `source`, so the registered
    // image stays red.
    source.fill(Qt::green);
    EXPECT_EQ(FindImage("FORMOPEN")->pixelColor(1, 1), QColor(Qt::red));
    ClearImages();
    EXPECT_EQ(FindImage("FORMOPEN"), nullptr);
    EXPECT_FALSE(IsImageRegistered("FORMOPEN"));
    EXPECT_TRUE(RegisterImage(Filled(1, 1, Qt::blue), "FORMOPEN"));
}
