#include "model/Border.h"

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/common/VCTranslate.h"
#include "platform/gdi/CLineStyle.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(Border, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;
// Schema 0 hid two opposite edges with one bit.
constexpr DWORD kOldLeftRightHidden = 0x20;
constexpr DWORD kOldTopBottomHidden = 0x40;
constexpr const char16_t* kCornerPictureKey = u"CornerMf";
constexpr const char16_t* kSidePictureKey = u"SideMf";

// A stored picture is an object this border cannot hold; refuse it rather
// than read the border back without it. Only its tag is read: nothing is
// made for a picture that would be thrown away.
void ReadNoPicture(CArchive& ar)
{
    if (ar.ReadClass())
        throw CArchiveException(CArchiveException::badClass);
}

bool HoldsPicture(IClassProperty* node, const char16_t* key)
{
    IClassProperty* child = node->FindChild(key);
    if (!child)
        return false;
    QVector<CString> values;
    QVector<CString> children;
    child->GetValueNames(values);
    child->GetChildNames(children);
    return !values.isEmpty() || !children.isEmpty();
}

} // namespace

Border::Border(const CString& designName, int width)
    : m_nWidth(width), m_strCornerName(designName), m_strSideName(designName)
{
}

Border::Border(const Border& other) : VCObject(other)
{
    *this = other;
}

Border& Border::operator=(const Border& other)
{
    if (this != &other) {
        m_nWidth = other.m_nWidth;
        m_strCornerName = other.m_strCornerName;
        m_strSideName = other.m_strSideName;
        m_dwStyle = other.m_dwStyle;
        m_nDesignWidth = other.m_nDesignWidth;
        m_bScalable = other.m_bScalable;
        m_bDrawnBeforeFill = other.m_bDrawnBeforeFill;
        m_nAlign = other.m_nAlign;
    }
    return *this;
}

bool Border::IsEqual(const Border& other) const
{
    return m_nWidth == other.m_nWidth && m_strCornerName == other.m_strCornerName &&
           m_strSideName == other.m_strSideName && m_dwStyle == other.m_dwStyle &&
           m_nDesignWidth == other.m_nDesignWidth && m_bScalable == other.m_bScalable &&
           m_bDrawnBeforeFill == other.m_bDrawnBeforeFill && m_nAlign == other.m_nAlign;
}

Border* Border::Clone() const
{
    // A kind that cannot be made by its class record is copied as the base.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* clone = made ? static_cast<Border*>(made) : new Border;
    *clone = *this;
    return clone;
}

void Border::ScaleWidth(const V2DLtGeneral& transform)
{
    if (m_bScalable)
        m_nWidth = VorelGDI::CLineStyle::ScaleWidth(m_nWidth, transform);
}

bool Border::IsVisible() const
{
    return m_nWidth > 0 && (m_dwStyle & AllEdgesHidden) != AllEdgesHidden;
}

void Border::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_nWidth) << m_dwStyle << static_cast<LONG>(m_nDesignWidth);
        ar << m_strCornerName << m_strSideName;
        ar << static_cast<WORD>(m_nAlign) << m_bScalable << m_bDrawnBeforeFill;
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
    } else {
        LONG width = 0;
        DWORD style = 0;
        LONG designWidth = 0;
        CString cornerName;
        CString sideName;
        WORD align = 0;
        bool scalable = false;
        bool drawnBeforeFill = false;
        ar >> width >> style >> designWidth >> cornerName >> sideName >> align >> scalable >> drawnBeforeFill;
        ReadNoPicture(ar);
        ReadNoPicture(ar);
        if (schema == 0) {
            if (style & kOldLeftRightHidden)
                style |= LeftHidden | RightHidden;
            if (style & kOldTopBottomHidden)
                style |= TopHidden | BottomHidden;
        }
        m_nWidth = width;
        m_dwStyle = style;
        m_nDesignWidth = designWidth;
        m_strCornerName = cornerName;
        m_strSideName = sideName;
        m_nAlign = align;
        m_bScalable = scalable;
        m_bDrawnBeforeFill = drawnBeforeFill;
    }
    VCTranslate::Translate(m_strCornerName, VCTranslate::BorderDesignName);
    VCTranslate::Translate(m_strSideName, VCTranslate::BorderDesignName);
}

bool Border::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool Border::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
}

bool Border::ExchangeProperties(PropertyExchange& ex)
{
    ExchangeAlways(ex, u"width", m_nWidth, 0);
    int style = static_cast<int>(m_dwStyle);
    Exchange(ex, u"style", style, 0);
    m_dwStyle = static_cast<DWORD>(style);
    Exchange(ex, u"designWidth", m_nDesignWidth, 100);
    Exchange(ex, u"cornerName", m_strCornerName);
    // Written only when it differs from the corner name, which a missing
    // one reads as whatever the pass asks.
    if (ex.IsStoring())
        WriteStringPropertyDefault(ex.GetNode(), u"sideName", m_strSideName, m_strCornerName);
    else if (!ReadStringValue(ex.GetNode(), u"sideName", m_strSideName))
        m_strSideName = m_strCornerName;
    ExchangeLong(ex, u"align", m_nAlign, 0);
    Exchange(ex, u"scalable", m_bScalable, false);
    Exchange(ex, u"drawnBeforeFill", m_bDrawnBeforeFill, false);
    // Design pictures cannot be held here; a border that has them is
    // refused rather than read back without them.
    return ex.IsStoring() ||
           (!HoldsPicture(ex.GetNode(), kCornerPictureKey) && !HoldsPicture(ex.GetNode(), kSidePictureKey));
}
