// Placement of pictures in areas and usable file names.

#include <gtest/gtest.h>

#include <QFile>

#include "model/resources/ResourceHelpers.h"
#include "model/resources/SoundResource.h"
#include "support/TempDir.h"

TEST(ResourceHelpersTest, PlacementOffsets)
{
    struct Case
    {
        int type;
        CRect area;
        CPoint expected;
    };
    const CRect origin(0, 0, 400, 300);
    // The right page of a spread: the same placement, measured from its left.
    const CRect rightPage(1000, 200, 1400, 500);
    const Case cases[] = {
        {1, origin, {150, 0}},      {2, origin, {300, 0}},      {3, origin, {0, 125}},
        {4, origin, {150, 125}},    {5, origin, {300, 125}},    {6, origin, {0, 250}},
        {7, origin, {150, 250}},    {8, origin, {300, 250}},    {0, origin, {0, 0}},
        {10, origin, {0, 0}},       {2, rightPage, {300, 0}},   {5, rightPage, {300, 125}},
        {6, rightPage, {0, 250}},   {7, rightPage, {150, 250}}, {8, rightPage, {300, 250}},
        {9, rightPage, {7, 11}},
    };
    for (const Case& c : cases) {
        CPoint offset(-1, -1);
        GetPlacementOffset(offset, CSize(100, 50), c.area, PicturePlacement{c.type, 7, 11});
        EXPECT_EQ(offset.x, c.expected.x) << "type " << c.type << " left " << c.area.left;
        EXPECT_EQ(offset.y, c.expected.y) << "type " << c.type << " left " << c.area.left;
    }
}

TEST(ResourceHelpersTest, UsableFileNames)
{
    TempDir dir;
    const CString existing(dir.File("there.wav"));
    QFile file(existing.ToQString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const CString missing(dir.File("gone.wav"));
    SoundResource own;
    own.SetFileName(missing);
    own.SetEmbedding(true);

    EXPECT_TRUE(IsUsableFileName(CString(), false, nullptr));
    EXPECT_TRUE(IsUsableFileName(existing, false, nullptr));
    EXPECT_FALSE(IsUsableFileName(missing, false, &own));
    EXPECT_TRUE(IsUsableFileName(missing, true, &own));
    own.SetEmbedding(false);
    EXPECT_FALSE(IsUsableFileName(missing, true, &own));
}
