/*
 * Draws a check box and keeps its checked state and its value. Both members are described by rows
 * of one attribute table, which the copy constructor, CopyFrom, Serialize and the property
 * exchange share. The base class handles the name, the disabled flag and the other common values.
 */
#include "web/forms/WebFormCheckboxObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormCheckboxObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormCheckboxObject, .ExportPrefixId = WebFormCheckboxObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormCheckboxObject)

namespace {

constexpr int kSchema = 1;

} // namespace

WebFormCheckboxObject::WebFormCheckboxObject(const WebFormCheckboxObject& other)
    : WebFormBaseObject(other)
{
    // The base constructor copies the shared part; the check box's own members come from the
    // table's rows, so a new member with a row is copied here without further code.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<WebFormCheckboxObject>& WebFormCheckboxObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormCheckboxObject;
    // The defaults are unchecked and an empty value. The keys are part of the stored property
    // form, so renaming one cuts the link to properties already written.
    static const AttributeTable<Self> table(RUNTIME_CLASS(WebFormCheckboxObject), &WebFormBaseObject::GetAttributeTable(),
                                            Field(&Self::m_bCheck, u"Check", Bool{}, false, Stored),
                                            Field(&Self::m_strValue, u"Value", String{}, CString(), Stored));
    return table;
}

WebFormCheckboxObject::~WebFormCheckboxObject() = default;

CString WebFormCheckboxObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormCheckboxObject::Clone() const
{
    return new WebFormCheckboxObject(*this);
}

void WebFormCheckboxObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    // The table copy needs a reference, so a null pointer must not get this far.
    if (other)
        Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

void WebFormCheckboxObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    // Inset from the top and bottom, on nothing.
    CRect box = pixels;
    // A box 20 pixels high leaves 13 for the frame, from 3 to 16; the width stays whole.
    box.top += 3;
    box.bottom -= 4;
    RECT face = picture.DPtoLP(box);
    // The pushed look is set in every state, while the check mark and the inactive look are added
    // independently, so a disabled box can still show its mark.
    const UINT state = DFCS_BUTTONCHECK | DFCS_PUSHED | (m_bCheck ? DFCS_CHECKED : 0) | (GetDisabled() ? DFCS_INACTIVE : 0);
    DrawFrameControl(picture, face, DFC_BUTTON, state);
}

void WebFormCheckboxObject::Serialize(CArchive& ar)
{
    // The schema number precedes the base values, and the check box's own values follow; reading
    // relies on the same order as writing.
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}



void WebFormCheckboxObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}
