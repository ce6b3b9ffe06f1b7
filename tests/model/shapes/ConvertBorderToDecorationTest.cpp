/*
 * Converts a border on a box shape into a decoration and checks that the look carries over. Each
 * case sets hidden sides, alignment, scaling and layer on the border, converts, and reads the same
 * choices back from the decoration's flags and from the slot it landed in. The art must arrive as
 * an embedded resource of nine tiles, and the border must be gone.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <vector>

#include "ShapeTestSupport.h"
#include "model/Border.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/VCAppRegistry.h"
#include "support/ShippedBorderDesigns.h"
#include "support/TempDir.h"

using namespace VorelGDI;

using ShippedDesigns = ShippedBorderDesigns;

TEST(ConvertBorderToDecoration, TheBorderBecomesBorderArtWithItsSidesPlacementAndLayer)
{
    ShippedDesigns designs;
    struct Case
    {
        const char* name;
        DWORD hidden;
        int align;
        bool scalable;
        bool behind;
        DWORD flags;
    };
    // Hidden sides turn into the absence of a side flag: hiding left and bottom leaves right and
    // top. The layer is not in the flags; it decides between the back and the front decoration.
    const std::vector<Case> cases = {
        {"plain, in front", 0, 0, false, false, TiledBorderSides},
        {"left and bottom hidden, centred, behind", Border::LeftHidden | Border::BottomHidden, 1, false, true,
         TiledBorderRight | TiledBorderTop | 1024},
        {"right and top hidden, inside, scalable", Border::RightHidden | Border::TopHidden, 2, true, false,
         TiledBorderLeft | TiledBorderBottom | 2048 | 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeTest::BoxShape object(CSize(72000, 36000));
        Border border(u"Beads", 9000);
        // Stops here if the design gave no pieces, since the later checks on tiles would then fail
        // for a reason unrelated to the conversion.
        ASSERT_TRUE(border.HasPieces());
        border.SetStyle(border.GetStyle() | c.hidden);
        border.SetAlign(c.align);
        border.SetScalable(c.scalable);
        border.SetDrawnBeforeFill(c.behind);
        object.SetBorder(&border);

        object.ConvertBorderToDecoration();
        EXPECT_EQ(object.GetBorder(), nullptr);
        DrawObject* made = c.behind ? object.GetBackDecoration() : object.GetFrontDecoration();
        EXPECT_EQ(c.behind ? object.GetFrontDecoration() : object.GetBackDecoration(), nullptr);
        auto* decoration = dynamic_cast<DecorationObject*>(made);
        ASSERT_NE(decoration, nullptr);
        EXPECT_EQ(decoration->GetBorderFlags(), c.flags);
        EXPECT_EQ(decoration->GetWeight(), 9000);
        ASSERT_NE(decoration->GetResource(), nullptr);
        EXPECT_TRUE(decoration->GetResource()->IsEmbedded());
        EXPECT_EQ(decoration->GetResource()->GetTileCount(), 9);
        // Three tiles across make each one 1026 / 3 = 342 pixels wide.
        EXPECT_EQ(decoration->GetResource()->GetSourceWidth(), 1026);
        // Each tile is one border width of a three-width square.
        for (float ratio : decoration->GetTileRatios())
            EXPECT_NEAR(ratio, 1.0 / 3, 1e-6);
        // The art shows in the corner tile: the border was drawn.
        const Kernel::CPtr<VorelGDI::CLtBitmap> corner = decoration->GetResource()->GetTile(0);
        ASSERT_TRUE(corner);
        int opaque = 0;
        for (int y = 0; y < corner->GetHeight(); ++y)
            for (int x = 0; x < corner->GetWidth(); ++x)
                opaque += qAlpha(corner->GetPixel(x, y)) > 0;
        // Counting pixels that are not fully transparent catches a tile of the right size with
        // nothing in it.
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(decoration->GetPathBBox(), VCRect(0, 0, 72000, 36000));
    }
}

TEST(ConvertBorderToDecoration, WithoutABorderNothingChanges)
{
    ShapeTest::BoxShape object(CSize(1000, 1000));
    object.ConvertBorderToDecoration();
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(object.GetBackDecoration(), nullptr);
}
