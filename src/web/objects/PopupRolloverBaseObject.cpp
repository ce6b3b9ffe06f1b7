/*
 * Answers where a drawable sits and how large it is from its transform and scale alone. Fitting,
 * transforming and bounds are handed to BaseSquare, and the pixel getters read the same transform
 * and scale back, so they need no position of their own to be kept in step. The bounding boxes are
 * the cached part: RecalcBoundingBoxes derives them again from the mapped square.
 */
#include "web/objects/PopupRolloverBaseObject.h"

#include <cmath>

#include "model/kinds/KindCapabilities.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/AttributeTable.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(PopupRolloverBaseObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1972;
constexpr UINT kExportPrefix = 3282;
// World units to one CSS pixel: 1,500 units come out as 2 pixels.
constexpr double kUnitsPerPixel = 750.0;
} // namespace

TESSARY_KIND_CAPABILITIES(PopupRolloverBaseObject, .CanHaveLayerEffects = No, .HasLayerEffectsObject = Yes,
                          .SuitsFixedGraphic = No, .CanHaveFill = No, .CanHaveTransparency = No,
                          .CanRotate = No, .CanHaveLineAndBorder = No, .CanHaveBorder = No,
                          .CanHaveLineStyle = No, .ExportPrefixId = kExportPrefix);

PopupRolloverBaseObject::PopupRolloverBaseObject() = default;

PopupRolloverBaseObject::~PopupRolloverBaseObject() = default;

const AttributeTable<PopupRolloverBaseObject>& PopupRolloverBaseObject::GetAttributeTable()
{
    static const AttributeTable<PopupRolloverBaseObject> table(RUNTIME_CLASS(PopupRolloverBaseObject),
                                                               &DrawObject::GetAttributeTable());
    return table;
}

int PopupRolloverBaseObject::GetPixelLeft() const
{
    double left = GetWorldTransform().GetDx();
    // With a negative scale the square runs left from the transform's origin, so the product,
    // itself negative, moves the value to the true left edge. An origin at 150,000 with scale -75
    // gives 150,000 - 75,000 = 75,000 units, or pixel 100.
    if (GetScale().GetX() < 0)
        left += GetScale().GetX() * BaseSquare::kSide;
    // lround takes halves away from zero, so 1,125 units give 2 and -1,125 give -2; a bare cast
    // would cut both to 1 and -1.
    return static_cast<int>(std::lround(left / kUnitsPerPixel));
}

int PopupRolloverBaseObject::GetPixelTop() const
{
    double top = GetWorldTransform().GetDy();
    if (GetScale().GetY() < 0)
        top += GetScale().GetY() * BaseSquare::kSide;
    return static_cast<int>(std::lround(top / kUnitsPerPixel));
}

void PopupRolloverBaseObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CString PopupRolloverBaseObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void PopupRolloverBaseObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

void PopupRolloverBaseObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // Runs after the base class so that the mapped square has the last word. One box serves all
    // four, as this kind has no line or border to make one larger than another.
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}
