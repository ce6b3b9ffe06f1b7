/*
 * Implements a radio button control whose own state, a checked flag and a value string, is
 * described in one attribute table. Copying, archiving and property exchange run over that table,
 * so they stay in step with each other. Copying and archiving let the base class handle its part
 * first. Drawing turns the checked and disabled states into flags for a standard frame control.
 */
#include "web/forms/WebFormRadioObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormRadioObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormRadioObject, .ExportPrefixId = WebFormRadioObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormRadioObject)

namespace {

constexpr int kSchema = 1;

} // namespace

WebFormRadioObject::WebFormRadioObject(const WebFormRadioObject& other)
    : WebFormBaseObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<WebFormRadioObject>& WebFormRadioObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormRadioObject;
    // Built on the first call and then shared by later ones. The strings are property keys, so
    // renaming one changes the stored form.
    static const AttributeTable<Self> table(RUNTIME_CLASS(WebFormRadioObject), &WebFormBaseObject::GetAttributeTable(),
                                            Field(&Self::m_bCheck, u"Check", Bool{}, false, Stored),
                                            Field(&Self::m_strValue, u"Value", String{}, CString(), Stored));
    return table;
}

WebFormRadioObject::~WebFormRadioObject() = default;

CString WebFormRadioObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormRadioObject::Clone() const
{
    return new WebFormRadioObject(*this);
}

void WebFormRadioObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    // The base call gets the pointer as it is, but the table copy dereferences it, so null must be
    // kept out here.
    if (other)
        Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

void WebFormRadioObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    RECT face = picture.DPtoLP(pixels);
    // The radio and pushed bits are present in both states; a checked, disabled button carries all
    // four flags.
    const UINT state = DFCS_BUTTONRADIO | DFCS_PUSHED | (m_bCheck ? DFCS_CHECKED : 0) | (GetDisabled() ? DFCS_INACTIVE : 0);
    DrawFrameControl(picture, face, DFC_BUTTON, state);
}

void WebFormRadioObject::Serialize(CArchive& ar)
{
    // Schema first, then the base data, then this class's rows: reading follows the same sequence,
    // so reordering these calls would break existing archives.
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}



void WebFormRadioObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}
