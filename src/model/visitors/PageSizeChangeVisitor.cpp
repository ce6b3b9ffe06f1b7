#include "model/visitors/PageSizeChangeVisitor.h"

#include <algorithm>

#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr LONG kHintTextWrap = 17;

bool IsTurned(const DrawObject& object)
{
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    object.GetLocalTransform().Decompose(translation, scale, rotation, shear);
    return rotation.GetAngle() != 0 || shear != 0;
}

// Text stretches; anything else when neither it nor a drawable inside it is
// turned.
bool CanStretch(const DrawObject& object)
{
    if (dynamic_cast<const TextObject*>(&object))
        return true;
    if (IsTurned(object))
        return false;
    for (const Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling())
        if (const auto* inner = dynamic_cast<const DrawObject*>(child); inner && !CanStretch(*inner))
            return false;
    return true;
}

} // namespace

PageSizeChangeVisitor::PageSizeChangeVisitor(IDornelDoc* document, const CSize& newSize, const CSize& oldSize)
    : OldWidth(oldSize.cx), OldHeight(oldSize.cy), NewWidth(newSize.cx), NewHeight(newSize.cy), Document(document),
      ScaleX(oldSize.cx ? double(newSize.cx) / oldSize.cx : 1.0),
      ScaleY(oldSize.cy ? double(newSize.cy) / oldSize.cy : 1.0)
{
}

int PageSizeChangeVisitor::VisitSpread(Spread* spread)
{
    const int result = Visitor::VisitSpread(spread);
    for (int i = 0; i < spread->GetPageHintCount(); ++i) {
        CPageHint* hint = spread->GetPageHint(i);
        const CPoint at = hint->GetLocation();
        hint->SetLocation(CPoint(LONG(at.x * ScaleX), LONG(at.y * ScaleY)));
    }
    return result;
}

int PageSizeChangeVisitor::VisitDrawObject(DrawObject* object)
{
    // What lies inside a group or any other container moves with it.
    if (object->GetLabel().ToQString().compare(QStringLiteral("No Resize"), Qt::CaseInsensitive) == 0 ||
        object->GetOutermostGroup(nullptr) || !dynamic_cast<Layer*>(object->GetParent()))
        return 0;
    const V2DLtGeneral local = object->GetLocalTransform();
    const double tx = local.GetDx();
    const double ty = local.GetDy();
    double sx = ScaleX;
    double sy = ScaleY;
    double moveX = ScaleX * tx - tx;
    double moveY = ScaleY * ty - ty;
    if (!CanStretch(*object)) {
        const double s = double(float(std::min(ScaleX, ScaleY)));
        const VCRect box = object->GetBBox();
        moveX += (ScaleX - s) * (box.right - box.left) * 0.5;
        moveY += (ScaleY - s) * (box.bottom - box.top) * 0.5;
        sx = sy = s;
    }
    // The resize keeps the object's origin; the move then takes it along.
    V2DLtGeneral change(V2DLtTranslate(-tx, -ty));
    change += V2DLtScale(sx, sy);
    change += V2DLtTranslate(tx + moveX, ty + moveY);
    object->ApplyTransform(change, 0);
    Selection moved(Document, object);
    if (Document)
        Document->UpdateAllViews(nullptr, kHintTextWrap, &moved);
    return 0;
}
