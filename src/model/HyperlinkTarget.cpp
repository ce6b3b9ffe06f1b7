#include "model/HyperlinkTarget.h"

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(HyperlinkTarget, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;
constexpr const char16_t* kTypeKey = u"TargetType";
constexpr const char16_t* kNameKey = u"TargetName";
constexpr const char16_t* kFramePageKey = u"ActiveFramePage";
constexpr const char16_t* kFrameKey = u"ActiveFrame";

constexpr Kernel::EnumName kTypeNames[] = {{HyperlinkTarget::Self, u"Self"},     {HyperlinkTarget::Parent, u"Parent"},
                                           {HyperlinkTarget::Top, u"Top"},       {HyperlinkTarget::New, u"New"},
                                           {HyperlinkTarget::Named, u"Named"},   {HyperlinkTarget::IFrame, u"IFrame"},
                                           {HyperlinkTarget::Default, u"Default"}};

bool UsesName(int type)
{
    return type == HyperlinkTarget::Named || type == HyperlinkTarget::IFrame;
}

} // namespace

HyperlinkTarget::HyperlinkTarget(int targetType, const char16_t* targetName, int activeFramePage,
                                 const char16_t* activeFrame)
    : m_nTargetType(targetType), m_strTargetName(targetName), m_nActiveFramePage(activeFramePage),
      m_strActiveFrame(activeFrame)
{
}

HyperlinkTarget::HyperlinkTarget(const HyperlinkTarget& other) : VCObject(other)
{
    *this = other;
}

HyperlinkTarget& HyperlinkTarget::operator=(const HyperlinkTarget& other)
{
    m_nTargetType = other.m_nTargetType;
    m_strTargetName = other.m_strTargetName;
    m_nActiveFramePage = other.m_nActiveFramePage;
    m_strActiveFrame = other.m_strActiveFrame;
    return *this;
}

CString HyperlinkTarget::GetTargetString() const
{
    switch (m_nTargetType) {
    case Parent:
        return u"_parent";
    case Top:
        return u"_top";
    case New:
        return u"_blank";
    case Named:
    case IFrame:
        return m_strTargetName;
    case Default:
        return CString();
    default:
        return u"_self";
    }
}

bool HyperlinkTarget::IsEqual(const HyperlinkTarget& other) const
{
    if (m_nTargetType != other.m_nTargetType)
        return false;
    if (UsesName(m_nTargetType) && m_strTargetName.CompareNoCase(other.m_strTargetName) != 0)
        return false;
    if (m_nActiveFramePage != other.m_nActiveFramePage)
        return false;
    return m_nActiveFramePage > 0 || m_strActiveFrame.CompareNoCase(other.m_strActiveFrame) == 0;
}

void HyperlinkTarget::SetFromTargetString(const CString& text)
{
    m_strTargetName.Empty();
    if (text.IsEmpty() || text == u"_self") {
        m_nTargetType = Self;
    } else if (text == u"_parent") {
        m_nTargetType = Parent;
    } else if (text == u"_top") {
        m_nTargetType = Top;
    } else if (text == u"_blank") {
        m_nTargetType = New;
    } else {
        m_nTargetType = Named;
        m_strTargetName = text[0] == u'-' ? text.Mid(1) : text;
    }
}

void HyperlinkTarget::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    LONG type = m_nTargetType;
    LONG framePage = m_nActiveFramePage;
    CString name = m_strTargetName;
    CString frame = m_strActiveFrame;
    VCFF::Serialize(ar, type);
    VCFF::Serialize(ar, name);
    VCFF::Serialize(ar, framePage);
    VCFF::Serialize(ar, frame);
    if (ar.IsLoading()) {
        m_nTargetType = type;
        m_strTargetName = name;
        m_nActiveFramePage = framePage;
        m_strActiveFrame = frame;
    }
}

IMPLEMENT_PROPERTY_EXCHANGE(HyperlinkTarget)

bool HyperlinkTarget::ExchangeProperties(PropertyExchange& ex)
{
    // A missing or unknown name is the same window.
    ExchangeEnumOrDefault(ex, kTypeKey, m_nTargetType, Self, kTypeNames);
    Exchange(ex, kNameKey, m_strTargetName);
    Exchange(ex, kFramePageKey, m_nActiveFramePage, -1);
    Exchange(ex, kFrameKey, m_strActiveFrame);
    return true;
}
