#include "web/forms/WebFormButtonObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormButtonObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormButtonObject, .ExportPrefixId = WebFormButtonObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormButtonObject)

namespace {

constexpr int kSchema = 2;
constexpr int kFirstEncodedLabelSchema = 2;
constexpr int kLabelMargin = 40;
constexpr int kHeight = 22;
constexpr int kTextInset = 3;
constexpr Kernel::EnumName kTypeNames[] = {{0, u"Normal"}, {1, u"Submit"}, {2, u"Reset"}};

} // namespace

WebFormButtonObject::WebFormButtonObject()
{
    SetButtonLabel(LoadResString(IdsDefaultLabel));
}

WebFormButtonObject::WebFormButtonObject(const WebFormButtonObject& other)
    : WebFormBaseObject(other), m_strButtonLabel(other.m_strButtonLabel), m_ButtonType(other.m_ButtonType),
      m_nLabelWidth(other.m_nLabelWidth)
{
}

WebFormButtonObject::~WebFormButtonObject() = default;

void WebFormButtonObject::SetButtonLabel(const CString& label)
{
    m_strButtonLabel = label;
    m_nLabelWidth = MeasureControlText(label);
    InvalidateBounds(InvalidateDelay);
}

CString WebFormButtonObject::GetButtonTypeName(WebFormButtonType type)
{
    return Kernel::GetEnumName(kTypeNames, static_cast<int>(type));
}

WebFormButtonType WebFormButtonObject::GetButtonTypeFromName(const CString& name)
{
    return static_cast<WebFormButtonType>(Kernel::GetEnumFromName(kTypeNames, name, 0));
}

CSize WebFormButtonObject::GetNaturalPixelSize() const
{
    return CSize(m_nLabelWidth + kLabelMargin, kHeight);
}

CString WebFormButtonObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormButtonObject::Clone() const
{
    return new WebFormButtonObject(*this);
}

void WebFormButtonObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    if (const auto* button = dynamic_cast<const WebFormButtonObject*>(other); button && button != this) {
        m_strButtonLabel = button->m_strButtonLabel;
        m_ButtonType = button->m_ButtonType;
        m_nLabelWidth = button->m_nLabelWidth;
    }
}

void WebFormButtonObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    FillPixels(picture, pixels, kFieldColour);
    RECT face = picture.DPtoLP(pixels);
    DrawFrameControl(picture, face, DFC_BUTTON, DFCS_BUTTONPUSH | (GetDisabled() ? DFCS_INACTIVE : 0));
    CRect text = pixels;
    text.DeflateRect(kTextInset, 0);
    DrawControlText(picture, text, text.CenterPoint(), m_strButtonLabel,
                    VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle,
                    GetTextColour());
}

void WebFormButtonObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    CString label = m_strButtonLabel;
    SerializePlaceholderText(ar, label, schema >= kFirstEncodedLabelSchema, true);
    int type = static_cast<int>(m_ButtonType);
    VCFF::SerializeAsWord(ar, type);
    if (!ar.IsStoring()) {
        SetButtonLabel(label);
        m_ButtonType = (type >= 0 && type <= 2) ? static_cast<WebFormButtonType>(type) : WebFormButtonType::Normal;
    }
}

void WebFormButtonObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    int type = static_cast<int>(m_ButtonType);
    ExchangeEnum(ex, u"ButtonType", type, 0, kTypeNames);
    m_ButtonType = static_cast<WebFormButtonType>(type);
    // A label read passes the translation hook.
    ExchangePlaceholderText(ex, u"ButtonLabel", m_strButtonLabel, ex.IsLoading(), LoadResString(IdsDefaultLabel));
}

void WebFormButtonObject::OnOwnPropertiesRead()
{
    SetButtonLabel(m_strButtonLabel);
}
