// The logo canvas model (tile mode 5): the paper around the logo, the
// canvas fitted to it unless fixed, the logo object's layout taken over,
// and hit tests that see only the logo object.
#include <gtest/gtest.h>

#include <vector>

#include "TileTestSupport.h"
#include "app/tile/TileLogo.h"
#include "model/Selection.h"
#include "model/logo/LogoObject.h"
#include "model/settings/Layout.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CException.h"
#include "settings/AppAttributesMgr.h"
#include "support/TestShape.h"

using namespace TileTest;

namespace {

constexpr LONG kInch = 72000;

// The logo designer's engine on a site whose logo spread holds the shapes.
struct LogoFixture : EngineFixture
{
    LogoFixture()
    {
        engine.SetTileMode(TileEngine::ModeLogo, 0);
        model = dynamic_cast<TileLogo*>(engine.GetModel());
    }
    Layer* LogoLayer() { return model ? model->GetLogoSpread()->GetLastLayer() : nullptr; }
    TileLogo* model = nullptr;
};

Layout WithMargins(LONG margin)
{
    Layout layout;
    layout.SetMargins(CRect(margin, margin, margin, margin));
    return layout;
}

// "Logo Canvas Fixed" for the life of the object.
struct CanvasFixed
{
    CanvasFixed() { GetAppAttributes()->Set(CString(u"Logo Canvas Fixed"), true); }
    ~CanvasFixed() { GetAppAttributes()->Set(CString(u"Logo Canvas Fixed"), false); }
};

} // namespace

TEST(TileLogo, AnEmptyDesignerShowsAnInchSquareOfPaper)
{
    LogoFixture f;
    ASSERT_NE(f.model, nullptr);
    EXPECT_EQ(f.model->GetPaperRect(), CRect(0, 0, kInch, kInch));
    EXPECT_EQ(f.model->GetContentRect(), CRect(0, 0, kInch, kInch));
    EXPECT_EQ(f.model->GetSpread(4), f.site.doc.GetSpecialSpread(TileLogo::kLogoSpreadKind)) << "any index";
    EXPECT_EQ(f.model->GetSpreadIndexAt(CPoint(-5, 99999)), 0);
    EXPECT_EQ(f.model->GetLogoObject(), nullptr);
    Selection hits(&f.site.doc);
    EXPECT_FALSE(f.model->HitTest(hits, CPoint(10, 10), false, -1, 0));
    EXPECT_EQ(f.model->GetDropContainer(nullptr), nullptr);
    // The canvas page comes with the first logo.
    EXPECT_THROW(f.model->SetCanvasLayout(WithMargins(kInch)), CInvalidArgException);
}

TEST(TileLogo, TheCanvasHoldsTheLogoWithItsMarginsAndThePaperReachesTwiceItsSizeBeyond)
{
    LogoFixture f;
    ASSERT_NE(f.LogoLayer(), nullptr);
    TestShape* shape = AddShape(f.LogoLayer(), CRect(kInch, kInch, 3 * kInch, 2 * kInch));
    const std::vector<DrawObject*> logo{shape};
    f.model->SetLogo(&logo);
    f.model->SetCanvasLayout(WithMargins(0));
    f.model->SetCanvasLayout(WithMargins(kInch / 2));
    // The content area stays; the margins go around it.
    EXPECT_EQ(f.model->GetCanvasRect(),
              CRect(kInch / 2, kInch / 2, 3 * kInch + kInch / 2, 2 * kInch + kInch / 2));
    // Two inches wide, one high: four inches beyond on every side.
    EXPECT_EQ(f.model->GetPaperRect(), CRect(-3 * kInch, -3 * kInch, 7 * kInch, 6 * kInch));
    EXPECT_EQ(f.model->GetContentRect(), CRect(kInch, kInch, 3 * kInch, 2 * kInch));
    EXPECT_EQ(f.model->GetDropContainer(shape), f.model->GetLogo()->GetFirstSpread());
    f.model->FitCanvasWithInch();
    EXPECT_EQ(f.model->GetCanvasRect(), CRect(0, 0, 4 * kInch, 3 * kInch));

    f.model->SetLogo(nullptr);
    EXPECT_EQ(f.model->GetLogo(), nullptr);
    EXPECT_EQ(f.model->GetPaperRect(), CRect(0, 0, kInch, kInch));
}

TEST(TileLogo, MovedObjectsGrowTheCanvasAboutItsCentreUnlessItIsFixed)
{
    struct Row
    {
        const char* what;
        bool fixed;
        LONG hint;
    };
    const Row rows[] = {
        {"a change", false, 7},      {"a move", false, 9},      {"an area", false, 50},
        {"a fixed change", true, 7}, {"a fixed move", true, 9}, {"a fixed area", true, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<CanvasFixed> fixed = row.fixed ? std::make_unique<CanvasFixed>() : nullptr;
        LogoFixture f;
        EXPECT_EQ(f.model->IsCanvasFixed(), row.fixed);
        TestShape* shape = AddShape(f.LogoLayer(), CRect(0, 0, 2 * kInch, 2 * kInch));
        const std::vector<DrawObject*> logo{shape};
        f.model->SetLogo(&logo);
        f.model->SetCanvasLayout(WithMargins(0));
        const CRect before = f.model->GetCanvasRect();
        ASSERT_EQ(before, CRect(0, 0, 2 * kInch, 2 * kInch));
        // One inch further right: the canvas keeps its centre and reaches
        // it on both sides.
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(double(kInch), 0.0)));
        f.model->OnUpdate(nullptr, row.hint, nullptr);
        if (row.fixed)
            EXPECT_EQ(f.model->GetCanvasRect(), before);
        else
            EXPECT_EQ(f.model->GetCanvasRect(), CRect(-kInch, 0, 3 * kInch, 2 * kInch));
    }
}

TEST(TileLogo, ALogoObjectBringsItsLayoutAndColourAndAloneIsHit)
{
    CanvasFixed fixed;
    LogoFixture f;
    auto* logo = new LogoObject;
    TestShape* inside = new TestShape;
    inside->SetSize(CSize(2 * kInch, kInch));
    logo->AddObject(inside, true);
    logo->SetCanvasLayout(WithMargins(kInch / 4));
    f.LogoLayer()->AddObject(logo, true);
    TestShape* beside = AddShape(f.LogoLayer(), CRect(5 * kInch, 0, 6 * kInch, kInch));
    const std::vector<DrawObject*> objects{logo};
    f.model->SetLogo(&objects);
    ASSERT_EQ(f.model->GetLogoObject(), logo);
    EXPECT_EQ(f.model->GetCanvasLayout().GetMargins(), CRect(kInch / 4, kInch / 4, kInch / 4, kInch / 4));
    const CRect canvas = f.model->GetCanvasRect();
    EXPECT_EQ(canvas, CRect(-kInch / 4, -kInch / 4, 2 * kInch + kInch / 4, kInch + kInch / 4));

    // New margins on the logo (hint 75) resize even a fixed canvas.
    logo->SetCanvasLayout(WithMargins(kInch / 2));
    f.model->OnUpdate(nullptr, 75, nullptr);
    EXPECT_EQ(f.model->GetCanvasRect(),
              CRect(-kInch / 2, -kInch / 2, 2 * kInch + kInch / 2, kInch + kInch / 2));
    // Hint 9 leaves the fixed canvas alone.
    f.model->OnUpdate(nullptr, 9, nullptr);
    EXPECT_EQ(f.model->GetCanvasRect(),
              CRect(-kInch / 2, -kInch / 2, 2 * kInch + kInch / 2, kInch + kInch / 2));

    Selection hits(&f.site.doc);
    EXPECT_TRUE(f.model->HitTest(hits, CPoint(kInch, kInch / 2), true, 0, 0));
    EXPECT_TRUE(hits.Contains(inside) || hits.Contains(logo));
    Selection missed(&f.site.doc);
    EXPECT_FALSE(f.model->HitTest(missed, CPoint(5 * kInch + kInch / 2, kInch / 2), true, 0, 0))
        << "objects outside the logo are not hit";
    EXPECT_FALSE(missed.Contains(beside));

    // Objects added (hint 4) join the logo, removed ones (5) leave it.
    Selection added(&f.site.doc, beside);
    f.model->OnUpdate(nullptr, 4, &added);
    EXPECT_TRUE(f.model->GetLogo()->Contains(beside));
    EXPECT_EQ(f.model->GetLogoObject(), nullptr) << "two objects: no single logo object";
    f.model->OnUpdate(nullptr, 5, &added);
    EXPECT_FALSE(f.model->GetLogo()->Contains(beside));
    EXPECT_EQ(f.model->GetLogoObject(), logo);
}
