/*
 * Turns a link's window target between its stored and HTML forms. One attribute table lists the
 * four stored fields, and copying, archiving and property exchange all run through it; only
 * comparison names the fields itself. In property streams the type travels by name, which the
 * table's type row hands to the class's static conversions, while archives hold it as a number.
 * The HTML target string is built from the type and name on request and can be parsed back.
 */
#include "model/HyperlinkTarget.h"

#include <iterator>
#include <span>

#include "model/AttributeRows.h"
#include "model/EnumNameProperty.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(HyperlinkTarget, VCObject, VERSIONABLE_SCHEMA | 10)

constinit const Kernel::EnumName HyperlinkTargetTypeNames[8] = {
    {HyperlinkTarget::Self, u"Self"},       {HyperlinkTarget::Parent, u"Parent"}, {HyperlinkTarget::Top, u"Top"},
    {HyperlinkTarget::New, u"New"},         {HyperlinkTarget::Named, u"Named"},   {HyperlinkTarget::IFrame, u"IFrame"},
    {HyperlinkTarget::Default, u"Default"}, {0, u""}};

namespace {

// Passed to SerializeSchema ahead of the fields; separate from the 10 given to IMPLEMENT_SERIAL.
constexpr int kSchema = 1;

constexpr const char16_t* kTargetTypeKey = u"TargetType";

// The names without the table's end.
std::span<const Kernel::EnumName> TypeNames()
{
    // The end entry pairs value 0 with an empty name, so leaving it in would give Self a second,
    // empty name. Seven entries remain, for types 0 to 6.
    return {HyperlinkTargetTypeNames, std::size(HyperlinkTargetTypeNames) - 1};
}

// The type by name through the target's own conversions, archived as a
// long.
struct TargetTypeValue : Attr::Int
{
    bool Exchange(PropertyExchange& ex, const char16_t*, int& value, const int&) const
    {
        // The key and default passed in go unused, because both conversions fix them as
        // kTargetTypeKey and Self.
        if (ex.IsStoring())
            HyperlinkTarget::WriteTargetTypeProperty(ex.GetNode(), value);
        else
            HyperlinkTarget::ReadTargetTypeProperty(ex.GetNode(), value);
        // The result of the read is dropped, so a missing or unknown name does not fail the whole
        // exchange.
        return true;
    }
    // For a default of Self the result lies in 1 to 6 and so differs from it: seed 0 gives 1 % 6 +
    // 1 = 2, seed 5 gives 6 % 6 + 1 = 1.
    int Other(const int& def, int seed) const { return (def + 1 + seed) % HyperlinkTarget::Default + 1; }
};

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

// The members start from their in-class values and the assignment then fills them through the
// table.
HyperlinkTarget::HyperlinkTarget(const HyperlinkTarget& other) : VCObject(other), PropertyExchangeHandler(other)
{
    *this = other;
}

HyperlinkTarget& HyperlinkTarget::operator=(const HyperlinkTarget& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// A new stored field needs a row here, and IsEqual has to be extended by hand.
const AttributeTable<HyperlinkTarget>& HyperlinkTarget::GetAttributeTable()
{
    using namespace Attr;
    // A missing or unknown type name is the same window.
    static const AttributeTable<HyperlinkTarget> table(
        RUNTIME_CLASS(HyperlinkTarget), nullptr,
        Field(&HyperlinkTarget::m_nTargetType, kTargetTypeKey, TargetTypeValue{}, int(Self), Stored),
        Field(&HyperlinkTarget::m_strTargetName, u"TargetName", String{}, CString(), Stored),
        Field(&HyperlinkTarget::m_nActiveFramePage, u"ActiveFramePage", Int{}, -1, Stored),
        Field(&HyperlinkTarget::m_strActiveFrame, u"ActiveFrame", String{}, CString(), Stored));
    return table;
}

CString HyperlinkTarget::GetTargetTypeName(int type)
{
    return Kernel::GetEnumName(TypeNames(), type);
}

bool HyperlinkTarget::GetTargetTypeFromName(const CString& name, int& type)
{
    return FindEnumValue(TypeNames(), name, type);
}

void HyperlinkTarget::WriteTargetTypeProperty(IClassProperty* node, int type)
{
    CP_PutEnum(node, kTargetTypeKey, type, Self, TypeNames());
}

bool HyperlinkTarget::ReadTargetTypeProperty(IClassProperty* node, int& type)
{
    return ReadKnownEnumProperty(node, kTargetTypeKey, type, Self, TypeNames());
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
    // Self, and any number outside the enum.
    default:
        return u"_self";
    }
}

bool HyperlinkTarget::IsEqual(const HyperlinkTarget& other) const
{
    if (m_nTargetType != other.m_nTargetType)
        return false;
    // A name left over on another type is ignored: two Top targets named "a" and "b" still match
    // here.
    if (UsesName(m_nTargetType) && m_strTargetName.CompareNoCase(other.m_strTargetName) != 0)
        return false;
    if (m_nActiveFramePage != other.m_nActiveFramePage)
        return false;
    return m_nActiveFramePage > 0 || m_strActiveFrame.CompareNoCase(other.m_strActiveFrame) == 0;
}

void HyperlinkTarget::SetFromTargetString(const CString& text)
{
    // Emptied first, so that only the last branch leaves a name; the active frame and its page
    // stay as they are.
    m_strTargetName.Empty();
    // Not the exact inverse of GetTargetString: Default's empty string comes back as Self, and an
    // IFrame name as Named.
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
        // One leading hyphen is dropped: "-main" gives "main". The empty text was handled above,
        // so the first character exists.
        m_strTargetName = text[0] == u'-' ? text.Mid(1) : text;
    }
}

void HyperlinkTarget::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool HyperlinkTarget::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
