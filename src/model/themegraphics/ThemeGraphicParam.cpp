/*
 * Holds the declaration of one parameter (name, type, hidden flag), stores it in an archive or a
 * property tree, and defines the order in which declarations sort. Both stored forms share one
 * attribute table and end by passing the name through the translator, so names in memory are
 * localised ones. The ordering relies on that when it compares a name with a localised resource
 * string.
 */
#include "model/themegraphics/ThemeGraphicParam.h"

#include "model/AttributeRows.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ThemeGraphicParam, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr UINT kTextParamName = 5704;

constexpr Kernel::EnumName kTypeNames[] = {
    {ThemeGraphicParamNone, u"None"},       {ThemeGraphicParamText, u"Text"},
    {ThemeGraphicParamColour, u"Colour"},   {ThemeGraphicParamFill, u"Fill"},
    {ThemeGraphicParamParams, u"Params"},   {ThemeGraphicParamGlyphAtts, u"GlyphAtts"},
    {ThemeGraphicParamBool, u"Bool"},
};

// Gives the sort position of a type, which differs from its enum value: GlyphAtts is 5 in the enum
// but ranks 1, straight after text. An unknown type gets -1 and so sorts ahead of text.
int Rank(int type)
{
    switch (type) {
    case ThemeGraphicParamText:
        return 0;
    case ThemeGraphicParamGlyphAtts:
        return 1;
    case ThemeGraphicParamFill:
        return 2;
    case ThemeGraphicParamColour:
        return 3;
    case ThemeGraphicParamParams:
        return 4;
    case ThemeGraphicParamBool:
        return 5;
    case ThemeGraphicParamNone:
        return 6;
    default:
        return -1;
    }
}
} // namespace

ThemeGraphicParam::ThemeGraphicParam() = default;

ThemeGraphicParam::ThemeGraphicParam(int type, bool hidden) : m_nType(type), m_bHidden(hidden) {}

ThemeGraphicParam::ThemeGraphicParam(const CString& name, int type, bool hidden)
    : m_strName(name), m_nType(type), m_bHidden(hidden)
{
}

ThemeGraphicParam::ThemeGraphicParam(const ThemeGraphicParam& other)
    : VCObject(other), m_strName(other.m_strName), m_nType(other.m_nType), m_bHidden(other.m_bHidden)
{
}

ThemeGraphicParam& ThemeGraphicParam::operator=(const ThemeGraphicParam& other)
{
    m_strName = other.m_strName;
    m_nType = other.m_nType;
    m_bHidden = other.m_bHidden;
    return *this;
}

ThemeGraphicParam::~ThemeGraphicParam() = default;

const AttributeTable<ThemeGraphicParam>& ThemeGraphicParam::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicParam;
    Enum type;
    type.names = kTypeNames;
    type.missingIsDefault = true;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicParam), nullptr, Field(&Self::m_strName, u"Name", String{}, CString(), Stored),
        Field(&Self::m_nType, u"Type", type, int(ThemeGraphicParamNone), Stored),
        Field(&Self::m_bHidden, u"Hidden", Bool{}, false, Stored),
        Step<Self>(u"LegacyFlag", 0, 1, &Self::DropLegacyFlag));
    return table;
}

// Takes the flag into a local and forgets it; the call matters because it moves the archive past
// the flag, so that whatever follows is read from the right place.
void ThemeGraphicParam::DropLegacyFlag(CArchive& ar, ThemeGraphicParam&, int)
{
    bool dropped = false;
    VCFF::SerializeAsBool(ar, dropped);
}

bool ThemeGraphicParam::operator==(const ThemeGraphicParam& other) const
{
    return m_nType == other.m_nType && m_strName == other.m_strName && m_bHidden == other.m_bHidden;
}

// The hidden flag plays no part here, so two declarations that differ in it alone are unequal by
// operator== yet neither sorts before the other.
bool ThemeGraphicParam::operator<(const ThemeGraphicParam& other) const
{
    const int a = Rank(m_nType);
    const int b = Rank(other.m_nType);
    if (a != b)
        return a < b;
    // Must come before the tests against the resource string: if both names were that string, each
    // would otherwise count as less than the other, which sorting does not allow.
    if (m_strName == other.m_strName)
        return false;
    const CString text = LoadResString(kTextParamName);
    if (m_strName == text)
        return true;
    if (other.m_strName == text)
        return false;
    return m_strName.Compare(other.m_strName) < 0;
}

void ThemeGraphicParam::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    // Runs after a store as well as a load, unlike in the property form.
    VCTranslate::Translate(m_strName, kThemeGraphicTranslation);
}

bool ThemeGraphicParam::ExchangeProperties(PropertyExchange& ex)
{
    const AttributeTable<ThemeGraphicParam>& table = GetAttributeTable();
    // A load starts from the table's defaults, so nothing of the object's earlier state lingers
    // where the properties hold no value.
    if (ex.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    if (ex.IsLoading())
        VCTranslate::Translate(m_strName, kThemeGraphicTranslation);
    return true;
}
