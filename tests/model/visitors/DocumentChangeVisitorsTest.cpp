#include "VisitTestDocument.h"

#include <gtest/gtest.h>

#include "model/CPageHint.h"
#include "model/Page.h"
#include "model/pictures/PictureObject.h"
#include "model/visitors/OleReopenVisitor.h"
#include "model/visitors/PageHintVisitor.h"
#include "model/visitors/PageSizeChangeVisitor.h"
#include "model/visitors/PictureFrameUpdateVisitor.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr int kWidth = 100000;
constexpr int kHeight = 150000;

DrawObject* AddNamed(Spread* spread, const char* name, const CString& label, const V2DLtGeneral& transform)
{
    auto* object = new NamedObject(name);
    object->SetLabel(label);
    object->SetSize(CSize(20000, 10000));
    object->SetTransform(transform);
    spread->AddObject(object, true);
    return object;
}

} // namespace

// Twice as wide, as tall as before: a plain object is stretched by (2, 1)
// and its origin goes along; a turned one keeps its size and moves by half
// its width more; "No Resize" in any case stays.
TEST(DocumentChangeVisitorsTest, APageSizeChangeScalesAndMovesLayerObjects)
{
    VisitTestDocument doc;
    Spread* spread = doc.AddPageSpread();
    spread->InsertPage(new Page(0, 0, kWidth, kHeight), nullptr, -1);
    DrawObject* plain = AddNamed(spread, "plain", u"", V2DLtTranslate(3000, 4000));
    DrawObject* turned = AddNamed(spread, "turned", u"", V2DLtRotate(3000) + V2DLtTranslate(5000, 6000));
    DrawObject* kept = AddNamed(spread, "kept", u"nO rEsIzE", V2DLtTranslate(7000, 8000));
    auto* hint = new CPageHint;
    hint->SetLocation(CPoint(1000, 2000));
    spread->AddPageHint(hint, false);
    const VCRect plainBefore = plain->GetBBox();
    const V2DLtGeneral turnedBefore = turned->GetLocalTransform();
    const double turnedWidth = turned->GetBBox().Width();
    const V2DLtGeneral keptBefore = kept->GetLocalTransform();

    PageSizeChangeVisitor visitor(&doc, CSize(2 * kWidth, kHeight), CSize(kWidth, kHeight));
    visitor.VisitDocument(&doc);

    const VCRect stretched = plain->GetBBox();
    EXPECT_EQ(stretched.left, 2 * plainBefore.left);
    EXPECT_EQ(stretched.right, 2 * plainBefore.right);
    EXPECT_EQ(stretched.top, plainBefore.top);
    EXPECT_EQ(stretched.bottom, plainBefore.bottom);
    const V2DLtGeneral moved = turned->GetLocalTransform();
    EXPECT_NEAR(moved.GetM11(), turnedBefore.GetM11(), 1e-9);
    EXPECT_NEAR(moved.GetDx(), turnedBefore.GetDx() + turnedWidth * 0.5 + 5000.0, 1e-6);
    EXPECT_NEAR(moved.GetDy(), turnedBefore.GetDy(), 1e-6);
    EXPECT_EQ(kept->GetLocalTransform(), keptBefore);
    EXPECT_EQ(hint->GetLocation(), CPoint(2000, 2000));
}

// Only the hints on the wanted page are collected, made relative to it;
// one on the other page of the spread is left as it is.
TEST(DocumentChangeVisitorsTest, PageHintsOfOnePageOnly)
{
    VisitTestDocument doc;
    Spread* spread = doc.AddPageSpread();
    spread->InsertPage(new Page(0, 0, kWidth, kHeight), nullptr, -1);
    auto* right = new Page(kWidth, 0, 2 * kWidth, kHeight);
    spread->InsertPage(right, nullptr, -1);
    auto* onLeft = new CPageHint;
    onLeft->SetLocation(CPoint(500, 600));
    spread->AddPageHint(onLeft, false);
    auto* onRight = new CPageHint;
    onRight->SetLocation(CPoint(kWidth + 700, 800));
    spread->AddPageHint(onRight, false);

    PageHintVisitor visitor(right);
    EXPECT_EQ(visitor.VisitSpread(spread), 1);
    ASSERT_EQ(visitor.GetCount(), 1);
    EXPECT_EQ(visitor.GetHint(0), onRight);
    EXPECT_EQ(onRight->GetLocation(), CPoint(700, 800));
    EXPECT_EQ(onLeft->GetLocation(), CPoint(500, 600));
    EXPECT_EQ(visitor.GetHint(1), nullptr);
}

// Without embedded-object storage on this platform the walk reaches 3-D
// and warp contents and succeeds.
TEST(DocumentChangeVisitorsTest, ReopeningEmbeddedObjectsSucceeds)
{
    VisitTestDocument doc;
    Spread* spread = doc.AddPageSpread();
    auto* box = new TestThreeD("box");
    box->AppendChild(new NamedObject("inner"));
    spread->AddObject(box, true);
    OleReopenVisitor visitor;
    EXPECT_EQ(visitor.VisitDocument(&doc), 0);
    EXPECT_TRUE(visitor.Succeeded);
}

// A picture without the older placement keeps its fit settings.
TEST(DocumentChangeVisitorsTest, APictureOfTheCurrentFormatIsLeftAlone)
{
    VisitTestDocument doc;
    Spread* spread = doc.AddPageSpread();
    auto* picture = new PictureObject;
    picture->SetStretchToFit(true);
    picture->SetScaleToFitMax(false);
    picture->SetFrameAlignment(7);
    spread->AddObject(picture, true);
    PictureFrameUpdateVisitor visitor;
    visitor.VisitDocument(&doc);
    EXPECT_TRUE(picture->GetStretchToFit());
    EXPECT_FALSE(picture->GetScaleToFitMax());
    EXPECT_EQ(picture->GetFrameAlignment(), 7);
    EXPECT_FALSE(picture->IsLegacyFit());
}
