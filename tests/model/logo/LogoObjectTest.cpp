/*
 * Checks the logo object, a group of shapes that also carries a canvas with a layout, guides, a
 * colour and an identifier. An empty logo behaves as a placeholder with a box of its own, which
 * can be placed, scaled, hit and drawn, while a logo with children takes no hits itself. RichLogo
 * gives the storing and copying tests a logo whose canvas differs from a new one. The tests then
 * set out what each way of copying keeps, since the archive, the property form, a duplicate, a
 * snapshot and a logo made from a group all keep different parts.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "../GoldenImage.h"
#include "model/logo/LogoObject.h"
#include "model/logo/LogoObjectPosition.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/RoundTrip.h"
#include "support/RenderedOnWhite.h"

namespace {

// Turns the small sizes used below into object units: 40 * kPx is 30000.
constexpr LONG kPx = 750;

// The shape is returned as a raw pointer for AppendChild, and the parent then owns it. CRect wants
// the right and bottom edges, so width and height are added to the corner.
QuickShape* Shape(LONG x, LONG y, LONG w, LONG h)
{
    auto* shape = new QuickShape;
    shape->FitToRect(CRect(x, y, x + w, y + h), false);
    return shape;
}

// Walks the chain of siblings from the first child, so shapes inside a nested group are not
// counted.
int ChildCount(const DrawObject& object)
{
    int count = 0;
    for (const Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    return count;
}

// A logo with a value other than the default in every canvas member.
std::unique_ptr<LogoObject> RichLogo()
{
    auto logo = std::make_unique<LogoObject>();
    logo->AppendChild(Shape(0, 0, 40 * kPx, 20 * kPx));
    logo->AppendChild(Shape(50 * kPx, 0, 10 * kPx, 10 * kPx));
    Layout layout = LogoObject::DefaultCanvasLayout();
    // The four margins differ, so two sides mixed up while storing would be noticed.
    layout.SetMargins(CRect(100, 200, 300, 400));
    logo->SetCanvasLayout(layout);
    GuidePositions guides;
    guides.Add(GuidePosition(0, true, 1234));
    logo->SetGuides(guides);
    const VorelGDI::CRGBColour colour(0x336699);
    // The colour is a local object that ends with this function, so the logo has to keep a copy
    // and not the pointer.
    logo->SetCanvasColour(&colour);
    logo->SetIdentifier(CString(u"{logo-1}"));
    logo->SetTransform(V2DLtGeneral(V2DLtTranslate(7000, 9000)));
    return logo;
}

} // namespace

TEST(LogoObject, AnEmptyLogoHasNoSizeUntilPlacedAndThenThePlacedOne)
{
    LogoObject logo;
    EXPECT_EQ(logo.GetBBox(true).Width(), 0);
    EXPECT_EQ(logo.GetBBox(true).Height(), 0);
    logo.FitToRect(CRect(1000, 2000, 61000, 32000), true);
    RECT placed = logo.GetBBox(true);
    // The box is given without the logo's own transform. Applying that transform must lead back to
    // the rectangle asked for in FitToRect.
    logo.GetLocalTransform().ApplyTo(placed);
    EXPECT_EQ(VCRect(placed).Normalized(), VCRect(1000, 2000, 61000, 32000));

    // Resizing the placeholder scales its box.
    logo.ApplyTransform(V2DLtGeneral(V2DLtScale(2.0, 0.5)), 0);
    // The placed box was 60000 by 30000, so scaling by 2 and 0.5 gives 120000 by 15000.
    EXPECT_EQ(logo.GetBBox(true).Width(), 120000);
    EXPECT_EQ(logo.GetBBox(true).Height(), 15000);
}

TEST(LogoObject, ALogoOutlivesItsLastChildWhereAGroupGoes)
{
    DrawObject parent;
    auto* logo = new LogoObject;
    auto* group = new GroupObject;
    parent.AppendChild(logo);
    parent.AppendChild(group);
    EXPECT_FALSE(logo->IsDeletedWhenEmpty());
    EXPECT_TRUE(group->IsDeletedWhenEmpty());
    // The group is removed by this call, so its pointer must not be used afterwards. The logo is
    // just as empty but stays, now as the only child.
    parent.RemoveEmptyChildren();
    ASSERT_EQ(parent.GetFirstChild(), logo);
    EXPECT_EQ(logo->GetNextSibling(), nullptr);
}

TEST(LogoObject, TheDescriptionCountsDirectChildrenOnly)
{
    LogoObject logo;
    auto* nested = new GroupObject;
    nested->AppendChild(Shape(0, 0, 10, 10));
    nested->AppendChild(Shape(0, 0, 10, 10));
    logo.AppendChild(nested);
    logo.AppendChild(Shape(0, 0, 10, 10));
    logo.AppendChild(Shape(0, 0, 10, 10));
    // The nested group counts as one object and its two shapes are left out: 1 + 2 = 3.
    EXPECT_EQ(logo.GetDescription(), CString(u"Logo - 3 objects"));
}

TEST(LogoObject, TheArchiveKeepsTheGroupAndThePropertiesKeepTheCanvasToo)
{
    const std::unique_ptr<LogoObject> logo = RichLogo();
    // The archive stores children and transform but not the canvas or the identifier, so the logo
    // that comes back counts as having no canvas data.
    const std::unique_ptr<LogoObject> archived = ArchiveObjectRoundTrip<LogoObject>(*logo);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(ChildCount(*archived), 2);
    EXPECT_EQ(archived->GetTransform(), logo->GetTransform());
    EXPECT_FALSE(archived->HasCanvasData());
    EXPECT_TRUE(archived->GetIdentifier().IsEmpty());

    // The canvas must survive in both ways of writing. With false only changed values are written,
    // and whatever is left out has to be filled in from the defaults.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all values" : "changed values");
        const std::unique_ptr<LogoObject> read = PropertyRoundTrip<LogoObject>(*logo, all);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(ChildCount(*read), 2);
        EXPECT_EQ(read->GetCanvasLayout(), logo->GetCanvasLayout());
        ASSERT_EQ(read->GetGuides().GetSize(), 1);
        EXPECT_EQ(read->GetGuides().GetAt(0)->m_nPosition, 1234);
        ASSERT_NE(read->GetCanvasColour(), nullptr);
        EXPECT_EQ(read->GetCanvasColour()->GetRGB(), 0x336699u);
        EXPECT_EQ(read->GetIdentifier(), CString(u"{logo-1}"));
        EXPECT_EQ(read->GetCanvasRect(), logo->GetCanvasRect());
        // The natural size is not compared with the original but with the box of the children that
        // were read, so the two have to agree after loading.
        const VCRect box = read->GetPathBBox(true);
        EXPECT_EQ(read->GetNaturalSize(), CSize(box.Width(), box.Height()));
    }

    // A fresh logo writes none of the optional keys, and reads back fresh.
    LogoObject fresh;
    const std::unique_ptr<LogoObject> freshRead = PropertyRoundTrip<LogoObject>(fresh, false);
    ASSERT_NE(freshRead, nullptr);
    EXPECT_FALSE(freshRead->HasCanvasData());
    EXPECT_EQ(freshRead->GetCanvasColour(), nullptr);
}

TEST(LogoObject, CanvasDataIsAnythingBeyondANewLogosCanvas)
{
    struct Case
    {
        const char* name;
        // Each change is applied to a new logo, so one case cannot influence the next.
        std::function<void(LogoObject&)> change;
        bool expected;
    };
    const VorelGDI::CRGBColour colour(0xFF0000);
    const Case cases[] = {
        {"new", [](LogoObject&) {}, false},
        {"a guide",
         [](LogoObject& logo) {
             GuidePositions guides;
             guides.Add(GuidePosition(0, false, 10));
             logo.SetGuides(guides);
         },
         true},
        {"margins",
         [](LogoObject& logo) {
             Layout layout = logo.GetCanvasLayout();
             // A margin of one unit on a single side is enough to count as canvas data.
             layout.SetMargins(CRect(1, 0, 0, 0));
             logo.SetCanvasLayout(layout);
         },
         true},
        {"a colour", [&](LogoObject& logo) { logo.SetCanvasColour(&colour); }, true},
        {"the colour taken away",
         [&](LogoObject& logo) {
             logo.SetCanvasColour(&colour);
             // A null colour removes the one set before, and the canvas then counts as new again.
             logo.SetCanvasColour(nullptr);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogoObject logo;
        c.change(logo);
        EXPECT_EQ(logo.HasCanvasData(), c.expected);
    }
}

TEST(LogoObject, ASnapshotGivesBackTheCanvasWithACopyOfItsColour)
{
    LogoObject logo;
    logo.AppendChild(Shape(0, 0, 1000, 1000));
    const VorelGDI::CRGBColour blue(0x0000FF);
    logo.SetCanvasColour(&blue);
    // The caller owns the snapshot, hence the unique_ptr. The cast below shows that a logo makes
    // its own kind of snapshot, the kind that holds the canvas as well.
    std::unique_ptr<ObjectPosition> snapshot(logo.CreatePosition(1));
    ASSERT_NE(dynamic_cast<LogoObjectPosition*>(snapshot.get()), nullptr);

    const VorelGDI::CRGBColour red(0xFF0000);
    // Changes the colour and adds a guide after the snapshot was taken, so restoring has to undo
    // both.
    logo.SetCanvasColour(&red);
    GuidePositions guides;
    guides.Add(GuidePosition(0, true, 5));
    logo.SetGuides(guides);
    snapshot->Restore(false);
    ASSERT_NE(logo.GetCanvasColour(), nullptr);
    EXPECT_EQ(logo.GetCanvasColour()->GetRGB(), 0x0000FFu);
    EXPECT_EQ(logo.GetGuides().GetSize(), 0);
    // Restoring twice works: the snapshot kept its own colour.
    const VorelGDI::CColour* first = logo.GetCanvasColour();
    snapshot->Restore(false);
    // The earlier pointer is only compared and not read, because the second restore has put
    // another colour object in its place.
    EXPECT_NE(logo.GetCanvasColour(), first);
    EXPECT_EQ(logo.GetCanvasColour()->GetRGB(), 0x0000FFu);
}

// A duplicate keeps the logo's place, look and artwork: a copy that lost
// them would be an empty logo at the origin.
TEST(LogoObject, ADuplicateKeepsPlaceChildrenAndCanvasButNotTheIdentifier)
{
    const std::unique_ptr<LogoObject> logo = RichLogo();
    const std::unique_ptr<DrawObject> copy(DrawObject::Duplicate(logo.get()));
    auto* duplicate = dynamic_cast<LogoObject*>(copy.get());
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->GetTransform(), logo->GetTransform());
    EXPECT_EQ(ChildCount(*duplicate), 2);
    EXPECT_EQ(duplicate->GetBBox(true), logo->GetBBox(true));
    EXPECT_EQ(duplicate->GetCanvasLayout(), logo->GetCanvasLayout());
    EXPECT_EQ(duplicate->GetGuides().GetSize(), 1);
    ASSERT_NE(duplicate->GetCanvasColour(), nullptr);
    // Equal pointers would mean that both logos share one colour object; each needs its own.
    EXPECT_NE(duplicate->GetCanvasColour(), logo->GetCanvasColour());
    // The identifier is meant for one logo, so a duplicate starts without one.
    EXPECT_TRUE(duplicate->GetIdentifier().IsEmpty());
}

TEST(LogoObject, AGroupsLogoTakesItsLookButNotItsChildren)
{
    GroupObject group;
    group.AppendChild(Shape(0, 0, 1000, 1000));
    group.SetTransform(V2DLtGeneral(V2DLtTranslate(500, 600)));
    group.SetLabel(CString(u"Badge"));
    // Transform and label are taken from the group, but its shape is neither moved nor copied, so
    // the new logo is empty.
    LogoObject logo(group);
    EXPECT_EQ(logo.GetTransform(), group.GetTransform());
    EXPECT_EQ(logo.GetLabel(), CString(u"Badge"));
    EXPECT_EQ(logo.GetFirstChild(), nullptr);
    EXPECT_FALSE(logo.HasCanvasData());
}

TEST(LogoObject, AnEmptyLogoIsHitInsideItsBoxAndAFullOneNever)
{
    LogoObject empty;
    empty.FitToRect(CRect(0, 0, 10000, 10000), false);
    EXPECT_TRUE(empty.HitTest(CPoint(5000, 5000), 0, 0));
    // The box ends at 10000. The point lies 400 beyond it, within the tolerance of 500, while the
    // next one is 2000 beyond and misses.
    EXPECT_TRUE(empty.HitTest(CPoint(10400, 5000), 500, 0));
    EXPECT_FALSE(empty.HitTest(CPoint(12000, 5000), 500, 0));
    LogoObject full;
    full.AppendChild(Shape(0, 0, 10000, 10000));
    // The point is right on the child, yet the logo itself reports no hit once it has children.
    EXPECT_FALSE(full.HitTest(CPoint(5000, 5000), 0, 0));
    // Starts at 7, so the 0 expected below proves that the part is reset even when nothing is hit.
    int part = 7;
    EXPECT_FALSE(full.HitTestRect(CRect(0, 0, 20000, 20000), 0, 0, &part));
    EXPECT_EQ(part, 0);
}

TEST(LogoObject, AnEmptyLogoDrawsACrossedFrame)
{
    LogoObject logo;
    // With 750 units to a pixel, the frame runs from 10 to 110 across and from 10 to 60 down,
    // which leaves a margin of 10 pixels all round in the 120 by 70 picture.
    logo.FitToRect(CRect(10 * kPx, 10 * kPx, 110 * kPx, 60 * kPx), false);
    ExpectMatchesGolden(RenderedOnWhite(logo, 120, 70, logo.GetLocalTransform()), "logo-empty-placeholder.png");
}
