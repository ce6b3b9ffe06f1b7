/*
 * Runs an ObjectStyleIdResolver over single objects and checks two results: which style the object
 * ends up with, and whether that style still defines its fill. An object starts with a separate
 * style that shares just the id of one in the sheet, and the visit has to exchange it for the
 * sheet's own. The fill is read from the sheet's style, which the visit may change in place, so
 * the cases of the first test each build a fresh sheet, category and style.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/visitors/ObjectStyleIdResolver.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DCurve.h"

namespace {

enum class Shape
{
    ClosedCurve,
    OpenCurve,
    GroupOfClosedCurve,
    GroupOfOpenCurve
};

// Closedness comes from AddClose alone: both variants have the same two segments, whose ends (0,
// 0) and (1000, 1000) differ. The caller takes over the returned object.
PolyCurveObject* Curve(bool closed)
{
    V2DCurve curve;
    curve.StartCurve(CPoint(0, 0));
    curve.AddLine(CPoint(1000, 0));
    curve.AddLine(CPoint(1000, 1000));
    if (closed)
        curve.AddClose();
    auto* object = new PolyCurveObject;
    object->SetSingleCurve(curve);
    return object;
}

// The group shapes are two groups deep, so a resolver that looked only at the direct children
// would miss the curve.
std::unique_ptr<DrawObject> Make(Shape shape)
{
    if (shape == Shape::ClosedCurve || shape == Shape::OpenCurve)
        return std::unique_ptr<DrawObject>(Curve(shape == Shape::ClosedCurve));
    auto group = std::make_unique<GroupObject>();
    auto* inner = new GroupObject;
    inner->AppendChild(Curve(shape == Shape::GroupOfClosedCurve));
    group->AppendChild(inner);
    return group;
}

// An object naming the style by its id alone, as the readers leave it.
void NameStyle(DrawObject& object, const ObStyle& style)
{
    auto* named = new ObStyle;
    named->SetId(style.GetId());
    object.SetObjectStyle(named);
}

} // namespace

TEST(ObjectStyleIdResolver, OlderFilesDropTheFillOfStylesOnClosedCurves)
{
    // In these rows the fill definition goes only if the curve is closed, keep is false and the
    // fill is solid. Rows three and four differ by the open curve, row five by keep, row six by
    // CFillNone.
    const struct
    {
        Shape shape;
        bool keep;
        bool solidFill;
        bool definesFill;
    } cases[] = {
        {Shape::ClosedCurve, false, true, false},       {Shape::GroupOfClosedCurve, false, true, false},
        {Shape::OpenCurve, false, true, true},          {Shape::GroupOfOpenCurve, false, true, true},
        {Shape::ClosedCurve, true, true, true},         {Shape::ClosedCurve, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.shape) << " keep " << c.keep << " solid " << c.solidFill);
        ObStyleSheet sheet;
        ObStyleCategoryPtr category(new ObStyleCategory(u"Shapes", VCCryptoID::GenerateId(), true));
        sheet.AddCategory(category.get());
        ObStylePtr style(new ObStyle);
        const VorelGDI::CFillSolid solid(0x00204060u);
        const VorelGDI::CFillNone none;
        // The cast gives the conditional a common type, since pointers to the two fill classes
        // don't convert to each other.
        style->AddAttribute(new ObStyleAtt_BrushFill(c.solidFill ? static_cast<const VorelGDI::CFill*>(&solid) : &none));
        // Declared explicitly, so that a false Defines after the visit means the resolver removed
        // the id.
        style->GetDefinedIds().Add(ObStyleKind::BrushFill);
        category->AddStyle(style.get());
        std::unique_ptr<DrawObject> object = Make(c.shape);
        NameStyle(*object, *style);
        ObjectStyleIdResolver(&sheet, c.keep).VisitDrawObject(object.get());
        // Compares pointers: the style set by NameStyle has the same id but is another object.
        EXPECT_EQ(object->GetObjectStyle(), style.get());
        EXPECT_EQ(style->Defines(ObStyleKind::BrushFill), c.definesFill);
    }
}

TEST(ObjectStyleIdResolver, AnIdOfNoStyleLeavesTheObjectWithoutStyle)
{
    ObStyleSheet sheet;
    std::unique_ptr<DrawObject> object = Make(Shape::OpenCurve);
    // Lends its id but never joins the sheet.
    const ObStylePtr elsewhere(new ObStyle);
    NameStyle(*object, *elsewhere);
    ObjectStyleIdResolver(&sheet, true).VisitDrawObject(object.get());
    EXPECT_EQ(object->GetObjectStyle(), nullptr);
}
