/*
 * Draws a framed box with a merge name where a product option will stand. DrawPicture asks
 * GetFrameColour for the border, which depends on the surrounding area, and GetLabel for the text,
 * which depends on the option number in the object's form tag. Both are worked out at each
 * drawing, so neither is stored or serialized here.
 */
#include "web/ecommerce/ECommDummyObject.h"

#include <QString>

#include "model/forms/WebFormObjectInfo.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommDummyObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(ECommDummyObject, .ExportPrefixId = ECommDummyObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(ECommDummyObject)

namespace {

constexpr int kSchema = 1;

} // namespace

const AttributeTable<ECommDummyObject>& ECommDummyObject::GetAttributeTable()
{
    static const AttributeTable<ECommDummyObject> table(RUNTIME_CLASS(ECommDummyObject),
                                                        &WebFormBaseObject::GetAttributeTable());
    return table;
}

ECommDummyObject::~ECommDummyObject() = default;

CString ECommDummyObject::GetDescription() const
{
    return u"E-Commerce Option Placeholder";
}

DrawObject* ECommDummyObject::Clone() const
{
    return new ECommDummyObject(*this);
}

CString ECommDummyObject::GetLabel() const
{
    // The tag getter is not const, hence the cast; asked with false it may give null.
    const WebFormObjectInfo* tag = const_cast<ECommDummyObject*>(this)->GetWebFormObjectInfo(false);
    if (!tag)
        return CString();
    return CString(QStringLiteral("{MM:Option%1}").arg(tag->GetOption() + 1));
}

// COLORREF holds red in its lowest byte, so 0x0000C0 is red 192 without green or blue.
COLORREF ECommDummyObject::GetFrameColour() const
{
    return IsKindOfNamed(GetMergeArea(), "ECommMergeForm") ? kRepeatingFrameColour : kFormFrameColour;
}

V2DLtScale ECommDummyObject::AdjustScale(const V2DLtScale& scale) const
{
    // Horizontal stretching passes through while the vertical factor is held at 1.
    return V2DLtScale(scale.GetX(), 1.0);
}

void ECommDummyObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    const COLORREF frame = GetFrameColour();
    // Right and bottom lie just outside the rectangle, so the last row is bottom - 1: a 50 by 22
    // box at 0,0 gets its lines in rows 0 and 21 and columns 0 and 49.
    FillPixels(picture, CRect(pixels.left, pixels.top, pixels.right, pixels.top + 1), frame);
    FillPixels(picture, CRect(pixels.left, pixels.bottom - 1, pixels.right, pixels.bottom), frame);
    FillPixels(picture, CRect(pixels.left, pixels.top, pixels.left + 1, pixels.bottom), frame);
    FillPixels(picture, CRect(pixels.right - 1, pixels.top, pixels.right, pixels.bottom), frame);
    const CString label = GetLabel();
    if (!label.IsEmpty())
        DrawControlText(picture, pixels, pixels.CenterPoint(), label,
                        VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle,
                        GetTextColour());
}

void ECommDummyObject::Serialize(CArchive& ar)
{
    // The schema stands ahead of the base class data; changing this order would make saved objects
    // unreadable.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    WebFormBaseObject::Serialize(ar);
}
