/*
 * Compares the view with a stored picture while a placing drag is still held, then cancels and
 * checks that nothing of the preview stays on screen. Snapping, selection and the drag setting are
 * fixed beforehand, since the picture depends on them.
 */
#include <gtest/gtest.h>

#include "model/GoldenImage.h"
#include "settings/AppAttributesMgr.h"
#include "tools/curve/CurveToolFixture.h"

namespace {

// What the placing tools draw while the user drags, kept as pictures.
class PlacementGoldenTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        // The setting belongs to the application and outlives the test, so its value is kept here
        // and put back in TearDown.
        GetAppAttributes()->Get(CString(u"Solid Drag"), m_bSolid);
        GetAppAttributes()->Set(CString(u"Solid Drag"), false);
        harness.View().SetSnapping(false);
        harness.View().ClearSelection(false);
        harness.Settle();
    }
    void TearDown() override
    {
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
        CurveToolTest::TearDown();
    }
    // The drag held, pictured, then cancelled: the view is as before.
    void Expect(const char* tool, const char* golden)
    {
        Use(tool);
        // The false leaves the button down, so the grab below shows the drag in progress.
        Drag(At(-80, -60), At(40, 50), Qt::NoModifier, false);
        ExpectMatchesGolden(harness.Grab(), golden);
        Key(Qt::Key_Escape);
        Release(At(40, 50));
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
    }

private:
    bool m_bSolid = false;
};

} // namespace

TEST_F(PlacementGoldenTest, TheFramePlacementOutline)
{
    Expect("FrameTool", "tool-placement-frame-outline.png");
}

TEST_F(PlacementGoldenTest, TheArtTextPreviewLetter)
{
    Expect("ArtTextTool", "tool-placement-art-text-preview.png");
}
