// Shapes, lines and the arrangement of old documents' objects: groups,
// locks, flips, rotations and crops.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/WrapOutline.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/geom/VCAngle.h"

namespace {

// InvalidateBounds takes this delay wherever this code changes an object's size, transform or clip
// area.
constexpr int kInvalidateDelay = 250;
// Marks a parameter the table leaves alone. Zero cannot serve for that, because several rows set a
// parameter to 0 on purpose.
constexpr int kUnset = -1;

struct ShapeRow
{
    int codes[3];
    int kind;
    int params[4];
};

// Old shape codes (up to three to a row, 0 ends a list after the first),
// the quick-shape kind and its parameters 0 to 3 (-1: left at the default).
const ShapeRow kShapes[] = {
    {{0, 451, 0}, 0, {45, kUnset, kUnset, kUnset}},
    {{1, 450, 0}, 1, {0, 0, kUnset, kUnset}},
    {{400, 452, 0}, 24, {50, 0, 50, 100}},
    {{401, 453, 0}, 24, {0, 0, 0, 100}},
    {{402, 455, 0}, 24, {100, 75, 0, 75}},
    {{403, 456, 0}, 24, {50, 50, 50, 100}},
    {{404, 457, 0}, 4, {5, 0, kUnset, kUnset}},
    {{405, 458, 0}, 4, {6, 0, kUnset, kUnset}},
    {{406, 459, 0}, 4, {8, 0, kUnset, kUnset}},
    {{407, 0, 0}, 4, {10, 0, kUnset, kUnset}},
    {{408, 466, 0}, 25, {60, 20, 0, 20}},
    {{409, 467, 0}, 9, {25, 0, kUnset, kUnset}},
    {{410, 0, 0}, 9, {50, 0, kUnset, kUnset}},
    {{411, 0, 0}, 5, {400, 250, 1000, kUnset}},
    {{412, 0, 0}, 7, {400, 250, 1000, kUnset}},
    {{413, 0, 0}, 6, {0, kUnset, kUnset, kUnset}},
    {{414, 0, 0}, 8, {0, kUnset, kUnset, kUnset}},
    {{415, 416, 463}, 28, {50, 50, kUnset, kUnset}},
    {{417, 0, 0}, 2, {2, 382, 526, 900}},
    {{418, 0, 0}, 2, {3, 578, 708, 900}},
    {{419, 0, 0}, 2, {5, 765, 850, 900}},
    {{420, 0, 0}, 2, {7, 800, 880, 900}},
    {{421, 0, 0}, 2, {13, 800, 880, 900}},
    {{422, 0, 0}, 2, {29, 800, 880, 900}},
    {{423, 0, 0}, 31, {1, kUnset, kUnset, kUnset}},
    {{424, 462, 0}, 26, {5, 20, kUnset, kUnset}},
    {{425, 0, 0}, 27, {50, 0, kUnset, kUnset}},
    {{426, 0, 0}, 21, {140, kUnset, kUnset, kUnset}},
    {{427, 0, 0}, 16, {4, 500, kUnset, kUnset}},
    {{454, 0, 0}, 25, {0, 50, 0, 50}},
    {{460, 0, 0}, 30, {50, kUnset, kUnset, kUnset}},
    {{461, 0, 0}, 26, {2, 63, kUnset, kUnset}},
    {{464, 0, 0}, 29, {50, 33, kUnset, kUnset}},
    {{465, 0, 0}, 13, {125, kUnset, kUnset, kUnset}},
};

// Zeros in the second and third columns are padding, so code 0 may match in the first column only.
// Code 463 is found in the third column and gives kind 28, while code 0 gives the first row. An
// unlisted code gives null.
const ShapeRow* FindShapeRow(int code)
{
    for (const ShapeRow& row : kShapes)
        for (int i = 0; i < 3; ++i)
            if (row.codes[i] == code && (i == 0 || code != 0))
                return &row;
    return nullptr;
}

V2DLtGeneral Translation(double dx, double dy)
{
    return V2DLtGeneral(V2DLtTranslate(dx, dy));
}

// Where the object stands in its parent's coordinates.
CRect ParentBox(DrawObject& object)
{
    return object.GetViewBBox(nullptr);
}

} // namespace

V2DPolyCurve COldDocuments::RectangleCurve(const CRect& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// Makes the outline for an old code and reports its kind. The rectangle goes in and out: a few
// codes enlarge it, so the caller must take size and position from it after this call, not before.
// An unlisted code falls back to kind 0 with its default parameters.
V2DQuickShape* COldDocuments::QuickShapeFromCode(int code, CRect& rect, int& kind)
{
    const ShapeRow* row = FindShapeRow(code);
    kind = row ? row->kind : 0;
    V2DQuickShape* shape = V2DQuickShapesLibrary::Instance()->CreateQuickShape(kind);
    if (row) {
        for (int i = 0; i < 4; ++i) {
            // The shape may have fewer parameters than the four columns, so both the marker and
            // the shape's own count limit what is written. Code 411 sets 400, 250 and 1000 and
            // leaves the fourth alone.
            if (row->params[i] == kUnset || i >= shape->GetParamCount())
                continue;
            V2DQuickShapeParam param = shape->GetParam(i);
            param.SetValue(row->params[i]);
            shape->SetParam(i, param);
        }
    }
    // These codes need an outline wider than the record's rectangle. With left 900 and right 1200
    // the left edge moves to 800, and the shape becomes 400 wide. AddShape notices the change and
    // clips the surplus.
    if (code == 409 || code == 410 || code == 467) {
        rect.left -= rect.Width() / 3;
    } else if (code == 417) {
        const int half = rect.Height() / 2;
        // Adding 0.5 before floor rounds to the nearest whole unit. The bottom then moves by the
        // difference between half the height and this projection.
        const int r = int(std::floor(std::cos(VCAngle(3600).GetRadians()) * half + 0.5));
        rect.bottom += half - r;
    }
    return shape;
}

// Turns a corner size into the shape's first parameter. Sizes stay in record units, since only
// their ratio matters. Suppose the parameter runs from -100 to 100, the shape is 400 by 200, the
// line width 0 and the corner 25: half is 100, m is 100 and v is 25, so kinds 152 and 153 give -25
// and the others 25. Kind 151 gives 0.
void COldDocuments::SetShapeCorner(V2DQuickShape& shape, const OldRecord& record, const OldRecord& corner)
{
    if (shape.GetParamCount() < 1)
        return;
    V2DQuickShapeParam param = shape.GetParam(0);
    const int kind = corner.Int16(0);
    int value = 0;
    if (kind != 151) {
        const long long lo = param.GetMinimum();
        const long long hi = param.GetMaximum();
        const long long half = (hi - lo) / 2;
        // The coordinates are widened before the subtraction, because the difference of two 32-bit
        // values may not fit in 32 bits.
        const long long width = std::llabs(static_cast<long long>(record.Int32(8)) - record.Int32(0));
        const long long height = std::llabs(static_cast<long long>(record.Int32(12)) - record.Int32(4));
        // Half the shorter side less the line width is the largest corner that fits. The floor of
        // 1 keeps the division below valid when the line is as thick as the shape.
        const long long m = std::max(1LL, std::min(width, height) / 2 - record.Int32(28));
        const long long v = std::clamp(half * corner.Int32(2) / m, 0LL, half);
        value = int(kind == 152 || kind == 153 ? lo + half - v : hi - half + v);
    }
    param.SetValue(value);
    shape.SetParam(0, param);
}

// Ids are known once Place has registered them. An unknown id gives null, which the callers treat
// as nothing to do, so records naming absent objects are passed over.
DrawObject* COldDocuments::FindObject(int id) const
{
    const auto& objects = GetIdMaps().objects;
    auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

// Frames have a map of their own, so a frame and an object may carry the same number without being
// mixed up.
Frame* COldDocuments::FindFrame(int id) const
{
    const auto& frames = GetIdMaps().frames;
    auto found = frames.find(id);
    return found == frames.end() ? nullptr : found->second;
}

// Reads the block that follows the rectangle: the pen at 16 to 27, the line at 28 to 43 and the
// brush at 44 to 55. In both fills the colour reference, the shade and the pattern are separate
// fields, and their order differs between pen and brush.
void COldDocuments::ApplyStandardAttributes(DrawObject& object, const OldRecord& attributes)
{
    const std::unique_ptr<VorelGDI::CFill> brush =
        FillFromPattern(attributes.Int32(44), attributes.Int32(52), attributes.Int32(48));
    const std::unique_ptr<VorelGDI::CFill> pen =
        FillFromPattern(attributes.Int32(24), attributes.Int32(16), attributes.Int32(20));
    const std::unique_ptr<VorelGDI::CLineStyle> line = LineStyleFromRecord(attributes, 16);
    const VorelGDI::CTransparencyNone none;
    object.SetBrushFill(brush.get());
    object.SetBrushTransparency(&none);
    object.SetPenFill(pen.get());
    object.SetPenTransparency(&none);
    object.SetLineStyle(line.get());
}

// Puts the object on the spread and makes it reachable by id for the later lock, flip, group,
// rotate and crop calls. If an id comes twice, the later object takes over the entry.
void COldDocuments::Place(DrawObject* object, Spread& spread, int id)
{
    AddToSpread(object, spread);
    GetIdMaps().objects[id] = object;
}

// Returns 1 when the shape was placed and 0 when the page has no spread. The spread is checked
// first, so nothing has been allocated when it gives up.
int COldDocuments::AddShape(int page, int objectId, int shapeCode, const OldRecord& shape, const OldRecord* corner)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    const CRect converted = ConvertRect(shape, 0, page);
    // The outline is drawn in by half the line width, so that a line centred on it stays within
    // the record's rectangle. A line that converts to 100 draws each side in by 50.
    const int halfLine = ConvertLength(shape.Int32(28)) / 2;
    CRect deflated = converted;
    deflated.DeflateRect(halfLine, halfLine);
    CRect rect = deflated;
    int kind = 0;
    auto* object = new QuickShape;
    // This call may enlarge rect, and it fills in kind. The size, the transform and the clip test
    // below rely on the result.
    V2DQuickShape* outline = QuickShapeFromCode(shapeCode, rect, kind);
    ApplyStandardAttributes(*object, shape);
    if (shapeCode == 0 && corner)
        SetShapeCorner(*outline, shape, *corner);
    // The size, the attributes and the corner are in place before the
    // shape: its outline is made once, at its size.
    object->DrawObject::SetSize(CSize(rect.Width(), rect.Height()));
    object->SetQuickShape(outline, kind);
    object->SetTransform(Translation(rect.left, rect.top));
    // True only where QuickShapeFromCode enlarged the rectangle. The clip is the record's full
    // rectangle, line included, moved into the object's own coordinates: if left went from 900 to
    // 800 with no line width, the clip starts at 100 and hides the added strip.
    if (rect != deflated) {
        CRect clip = converted;
        clip.OffsetRect(-rect.left, -rect.top);
        object->SetClipArea(RectangleCurve(clip), false);
    }
    object->InvalidateBounds(kInvalidateDelay);
    Place(object, *spread, objectId);
    return 1;
}

// The ends go straight into the curve in spread coordinates, so no transform is set here, unlike
// in AddShape. The pen and line fields sit at the same offsets as in a shape record, but there is
// no brush to read.
int COldDocuments::AddLine(int page, int objectId, const OldRecord& line)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    V2DCurve curve;
    curve.StartCurve(ConvertPoint(CPoint(line.Int32(0), line.Int32(4)), page, spread));
    curve.AddLine(ConvertPoint(CPoint(line.Int32(8), line.Int32(12)), page, spread));
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    auto* object = new PolyCurveObject;
    object->SetCurve(curves);
    const std::unique_ptr<VorelGDI::CFill> pen = FillFromPattern(line.Int32(24), line.Int32(16), line.Int32(20));
    const std::unique_ptr<VorelGDI::CLineStyle> style = LineStyleFromRecord(line, 16);
    const VorelGDI::CTransparencyNone none;
    object->SetPenFill(pen.get());
    object->SetPenTransparency(&none);
    object->SetLineStyle(style.get());
    Place(object, *spread, objectId);
    return 1;
}

// The page is not needed, as here and in the calls below the id alone finds the target.
void COldDocuments::LockFrame(int, int frameId)
{
    if (Frame* frame = FindFrame(frameId))
        frame->SetLocked(true);
}

void COldDocuments::LockObject(int, int objectId)
{
    if (DrawObject* object = FindObject(objectId))
        object->SetLocked(true);
}

// With both flags set the two mirrorings combine into a half turn. With neither there is nothing
// to do, and the wrap outline is left untouched.
void COldDocuments::FlipObject(int, int objectId, std::uint8_t vertical, std::uint8_t horizontal)
{
    DrawObject* object = FindObject(objectId);
    if (!object || (!vertical && !horizontal))
        return;
    const CRect box = ParentBox(*object);
    CRect mirrored = box;
    // Swapping two edges makes the map from mirrored to box run backwards along that axis. In a
    // box from 100 to 300, a point at 120 lands on 280 and the edges trade places.
    if (vertical)
        std::swap(mirrored.top, mirrored.bottom);
    if (horizontal)
        std::swap(mirrored.left, mirrored.right);
    // The box is where the object stands in its parent: mirrored onto
    // itself there, the object keeps its place.
    object->ApplyTransform(V2DLtGeneral(mirrored, box), 0);
    // The wrap outline has to follow the flipped contents, so it is worked out after the
    // transform.
    object->RecalcWrapOutline();
}

// Starts an empty group. It must exist before its members are added, since they look it up by id,
// and EndGroup must come after the last of them to fix its position.
int COldDocuments::AddGroup(int page, int groupId)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    Place(new GroupObject, *spread, groupId);
    return 1;
}

void COldDocuments::AddToGroup(DrawObject* object, int groupId)
{
    DrawObject* group = FindObject(groupId);
    if (!object || !group)
        return;
    // An object never goes into itself or into one of its own descendants.
    if (object == group || group->HasAncestor(object))
        return;
    // Objects were placed directly on the spread, so the link to the old parent is cut before the
    // new one is made. The id map is not touched, and the object can still be found by its id
    // inside the group.
    object->Unlink();
    group->AppendChild(object);
}

void COldDocuments::AddObjectToGroup(int, int objectId, int groupId)
{
    AddToGroup(FindObject(objectId), groupId);
}

void COldDocuments::AddFrameToGroup(int, int frameId, int groupId)
{
    AddToGroup(FindFrame(frameId), groupId);
}

// Gives the group its origin once the members are known. Until then they keep the coordinates they
// were placed with. Moving the group by the box's corner and each member back by as much leaves
// everything in place: with box.left at 500, a member at 520 becomes 20 within the group.
void COldDocuments::EndGroup(int, int groupId)
{
    DrawObject* group = FindObject(groupId);
    if (!group)
        return;
    // Measured before the transform is set, because the same corner serves for both the group and
    // its members.
    const CRect box = ParentBox(*group);
    group->SetTransform(Translation(box.left, box.top));
    group->InvalidateBounds(kInvalidateDelay);
    // The members are gathered first, so the walk along the siblings does not depend on what
    // ApplyTransform does to the tree.
    std::vector<DrawObject*> children;
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            children.push_back(object);
    for (DrawObject* child : children)
        child->ApplyTransform(Translation(-box.left, -box.top), 0);
}

void COldDocuments::RotateObject(int, int objectId, int angle)
{
    DrawObject* object = FindObject(objectId);
    // A line keeps its ends where the reader put them.
    if (!object || object->GetRuntimeClass() == RUNTIME_CLASS(PolyCurveObject))
        return;
    const bool cropped = object->IsCropToWrap();
    // The crop is lifted for the measurement, so that the box below is that of the whole object
    // and not of its cropped part. The flag is set again after the turn.
    if (cropped) {
        object->SetCropToWrap(false);
        object->SetClipArea(V2DPolyCurve(), false);
        object->InvalidateBounds(kInvalidateDelay);
    }
    const CRect box = ParentBox(*object);
    // Turns the object about the top left corner of its box. The order matters: a corner at 500,
    // 300 is moved to the origin, where the rotation leaves it fixed, and is then moved back to
    // 500, 300.
    V2DLtGeneral rotation = Translation(-box.left, -box.top);
    rotation += V2DLtRotate(VCAngle(angle));
    rotation += V2DLtTranslate(box.left, box.top);
    object->ApplyTransform(rotation, 0);
    if (cropped)
        object->SetCropToWrap(true);
}

void COldDocuments::SetCrop(int, int objectId, const OldRecord& rect, std::uint8_t vertical, std::uint8_t horizontal)
{
    DrawObject* object = FindObject(objectId);
    if (!object)
        return;
    // Page -100 means a bare conversion of units: neither the page centre nor the position on the
    // spread is added, as the crop is relative to the object.
    CRect crop = ConvertRect(rect, 0, -100);
    if (!object->HasClipArea()) {
        if (dynamic_cast<QuickShape*>(object)) {
            // The new crop is shifted by the whole line width on both axes. Picture flags play no
            // part for these shapes.
            const int line = object->GetEffectiveLineStyle().GetWidth();
            crop.OffsetRect(-line, -line);
        } else {
            const CRect box = ParentBox(*object);
            // For a mirrored object the crop is moved back by the full size on that axis. With a
            // width of 300, a crop from 20 to 120 becomes -280 to -180.
            crop.OffsetRect(horizontal ? -box.Width() : 0, vertical ? -box.Height() : 0);
        }
    } else {
        // An earlier clip serves as the origin for the new one, which then replaces it. With the
        // old area starting at 40, a crop from 10 to 60 becomes 50 to 100.
        const CRect area = object->GetClipArea().GetBBox();
        crop.OffsetRect(area.left, area.top);
    }
    object->SetClipArea(RectangleCurve(crop), false);
    object->InvalidateBounds(kInvalidateDelay);
}

// The flags choose between a plain rectangle and an outline of points. Unknown ids and hot spots
// are left alone.
void COldDocuments::SetWrapOutline(int page, int id, const OldRecord& wrap, std::uint8_t isFrame)
{
    DrawObject* object = isFrame ? FindFrame(id) : FindObject(id);
    if (!object || dynamic_cast<HotSpot*>(object))
        return;
    const int flags = wrap.Int32(8);
    // Bit 0x1 wins over 0x4 for the style, yet the branch below looks at 0x4 alone. Flags of 5
    // therefore give style 4 with a rectangle.
    const LONG style = flags & 0x1 ? 4 : flags & 0x4 ? 2 : 3;
    if (flags & 0x4) {
        // The record stores top, bottom, left, right from offset 12, hence the crossed offsets.
        const CPoint topLeft = ConvertPoint(CPoint(wrap.Int32(20), wrap.Int32(12)), -100);
        const CPoint bottomRight = ConvertPoint(CPoint(wrap.Int32(24), wrap.Int32(16)), -100);
        object->SetWrapOutlineRect(CRect(topLeft, bottomRight), style, object->GetWrapOutline().GetWrapToSide());
    } else {
        // Only the points the block holds.
        const OldRecord* points = wrap.Block(4);
        const int declared = wrap.Int32(0);
        // A point takes 8 bytes, so a block of 20 bytes yields two points even if five are
        // declared. A missing block or a negative count yields none, and the outline is then set
        // empty.
        const int count = points && declared > 0 ? std::min(declared, points->GetSize() / 8) : 0;
        V2DCurve curve;
        for (int i = 0; i < count; ++i) {
            const CPoint point = ConvertPoint(CPoint(points->Int32(i * 8), points->Int32(i * 8 + 4)), -100);
            if (i == 0)
                curve.StartCurve(point);
            else
                curve.AddLine(point);
        }
        if (count > 0)
            curve.AddClose();
        // Starts from the object's present outline, so that settings not replaced below carry
        // over.
        WrapOutline outline(object->GetWrapOutline());
        V2DPolyCurve curves;
        if (count > 0)
            curves.AddCurve(curve);
        outline.SetOutline(curves);
        outline.SetWrapStyle(style);
        outline.SetBorders(0, 0, 0, 0);
        object->SetCustomWrapOutline(outline);
    }
    object->SetCropToWrap(flags & 0x20);
    object->RecalcWrapOutline();
    // Text is rewrapped last, when the style, the outline and the crop flag are all final.
    if (Spread* spread = PageSpread(page))
        spread->UpdateTextWrap(object);
}
