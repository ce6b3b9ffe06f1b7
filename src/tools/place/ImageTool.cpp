/*
 * Builds a picture frame object whose crop is the quick shape chosen by a menu command, and hands
 * it to the placement base to be dragged out. The command is looked up when the tool is activated,
 * so a shape chosen later takes effect at the next activation.
 */
#include "tools/place/ImageTool.h"

#include "model/pictures/PictureObject.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"

IMPLEMENT_DYNCREATE(ImageTool, PlacementTool)

namespace {

struct FrameShape
{
    UINT command;
    int shapeType;
};

constexpr FrameShape kFrameShapes[] = {
    {35158, 12}, // badge
    {35159, 33}, // button
    {35160, 9},  // chevron
    {35161, 1},  // ellipse
    {35162, 13}, // heart
    {35163, 25}, // jewel
    {35164, 15}, // petal
    {35165, 4},  // polygon
    {35166, 0},  // rectangle
    {35167, 0},  // rounded rectangle: the rectangle with its corner radius
    {35168, 2},  // star
    {35169, 24}, // triangle
    {35468, 0},  // empty picture frame
};

constexpr int kRoundedCorner = 50;
constexpr UINT kToolbar[] = {34954, 0, 34796, 34797, 34795};

} // namespace

int ImageTool::GetShapeType(UINT commandId)
{
    for (const FrameShape& shape : kFrameShapes)
        if (shape.command == commandId)
            return shape.shapeType;
    // A command not in the table gets type 0, the same as the rectangle.
    return 0;
}

void ImageTool::Activate()
{
    PlacementTool::Activate();
    SetPlacementObject(nullptr);
    auto* picture = new PictureObject;
    picture->SetIsFrameObject(true);
    picture->SetScaleToFitMax(true);
    picture->SetFrameAlignment(4);
    V2DQuickShape* shape = V2DQuickShapesLibrary::Instance()->CreateQuickShape(GetShapeType(m_nShapeCommand));
    // Commands 35166 and 35167 both map to type 0, so the corner value alone tells them apart. The
    // parameter is a copy and has to be set back after the change.
    if (m_nShapeCommand == kRoundedRectangularFrame && shape->GetParamCount() > 0) {
        V2DQuickShapeParam corner = shape->GetParam(0);
        corner.SetValue(kRoundedCorner);
        shape->SetParam(0, corner);
    }
    picture->SetCropShape(shape);
    SetPlacementObject(picture);
}

void ImageTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}
