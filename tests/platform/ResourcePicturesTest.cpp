/*
 * Loads pictures by name and checks that the five numbered ones exist, share one size, are neither
 * blank nor solid, and differ from one another, while other names give a null image.
 */
#include "platform/drawing/ResourcePictures.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vellix;

TEST(ResourcePictures, FiveDifferentContinuationArrows) {
    std::vector<QImage> pictures;
    for (int n = 1; n <= 5; ++n) {
        const QImage picture = LoadResourcePicture(QString("NEXTLINE_%1").arg(n));
        ASSERT_FALSE(picture.isNull()) << n;
        EXPECT_EQ(picture.size(), QSize(32, 32));
        // Something is drawn, and not across the whole square.
        int inked = 0;
        // The comparison adds 1 for each pixel more than half opaque, out of 1024.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inked += qAlpha(picture.pixel(x, y)) > 128;
        EXPECT_GT(inked, 40) << n;
        EXPECT_LT(inked, 600) << n;
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other) << n;
        // Stored only after the comparisons, or the picture would be compared with itself.
        pictures.push_back(picture);
    }
}

TEST(ResourcePictures, UnknownNamesGiveNothing) {
    for (const char* name :
         {"", "NEXTLINE_6", "nextline_1", "../NEXTLINE_1", "pictures/NEXTLINE_1"})
        EXPECT_TRUE(LoadResourcePicture(name).isNull()) << name;
}
