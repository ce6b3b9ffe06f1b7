/*
 * Holds one list entry and carries it through a binary archive and a property tree. In memory the
 * name and value are kept decoded; both stored forms hold them with HTML placeholders encoded, so
 * each writer encodes a copy and each reader decodes after reading. The annotations inherited from
 * the base class go first in both forms.
 */
#include "model/forms/WebFormComboItem.h"

#include "model/PropertyFunctions.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kItemSchema = 2;
// Items of an earlier schema hold their texts unencoded and are read as they stand.
constexpr int kFirstEncodedItemSchema = 2;
constexpr int kOptionPlacements[] = {WebFormComboItem::kOptionCodePlacement};
// The numbers must match ItemType, because the property form converts through them.
constexpr Kernel::EnumName kItemTypeNames[] = {{0, u"TopLevelOption"}, {1, u"Group"}, {2, u"GroupedOption"}};

// Encodes when storing; decodes after loading only if the caller says the archive's text was
// encoded.
void SerializeText(CArchive& ar, CString& text, bool encoded)
{
    if (ar.IsStoring()) {
        // Encoding works on a copy, so saving leaves the item's own text unchanged.
        CString stored = text;
        EncodeHtmlPlaceholders(stored);
        VCFF::Serialize(ar, stored);
    } else {
        VCFF::Serialize(ar, text);
        if (encoded)
            DecodeHtmlPlaceholders(text);
    }
}

} // namespace

WebFormComboItem::WebFormComboItem()
{
    SetDefaultAnnotations(kOptionPlacements);
}

WebFormComboItem::WebFormComboItem(const WebFormComboItem& other)
    : HTMLAnnotationListOwner(other), m_Type(other.m_Type), m_strName(other.m_strName), m_strValue(other.m_strValue),
      m_bDisabled(other.m_bDisabled), m_bSelected(other.m_bSelected)
{
}

// The base part is copied through CopyAnnotationsFrom, so a new field must be added here and in
// the copy constructor by hand.
WebFormComboItem& WebFormComboItem::operator=(const WebFormComboItem& other)
{
    if (&other == this)
        return *this;
    CopyAnnotationsFrom(other);
    m_Type = other.m_Type;
    m_strName = other.m_strName;
    m_strValue = other.m_strValue;
    m_bDisabled = other.m_bDisabled;
    m_bSelected = other.m_bSelected;
    return *this;
}

WebFormComboItem::~WebFormComboItem() = default;

// The annotations take no part: two entries that differ only in their option code compare equal.
bool WebFormComboItem::operator==(const WebFormComboItem& other) const
{
    return m_Type == other.m_Type && m_strName == other.m_strName && m_strValue == other.m_strValue &&
           m_bDisabled == other.m_bDisabled && m_bSelected == other.m_bSelected;
}

// Storing and loading share one sequence of calls, so the order here is the archive's layout.
void WebFormComboItem::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kItemSchema);
    SerializeAnnotations(ar);
    int type = static_cast<int>(m_Type);
    VCFF::SerializeAsWord(ar, type);
    // A number outside 0 to 2 loads as a top-level option; a stored 7, for example, becomes
    // TopLevelOption.
    if (!ar.IsStoring())
        m_Type = (type >= 0 && type <= 2) ? static_cast<ItemType>(type) : ItemType::TopLevelOption;
    const bool encoded = ar.IsStoring() || schema >= kFirstEncodedItemSchema;
    SerializeText(ar, m_strName, encoded);
    SerializeText(ar, m_strValue, encoded);
    VCFF::SerializeAsBool(ar, m_bDisabled);
    VCFF::SerializeAsBool(ar, m_bSelected);
}

bool WebFormComboItem::GetProperties(IClassProperty* node) const
{
    // The annotations are written first, and a failure there ends the call before any of the
    // item's own keys.
    if (!WriteAnnotationProperties(node))
        return false;
    CP_PutEnum(node, u"Type", static_cast<int>(m_Type), 0, kItemTypeNames);
    CString name = m_strName;
    CString value = m_strValue;
    EncodeHtmlPlaceholders(name);
    EncodeHtmlPlaceholders(value);
    WriteStringPropertyDefault(node, u"Name", name, CString());
    WriteStringPropertyDefault(node, u"Value", value, CString());
    WriteBoolProperty(node, u"Disabled", m_bDisabled, false);
    WriteBoolProperty(node, u"Selected", m_bSelected, false);
    return true;
}

bool WebFormComboItem::SetProperties(IClassProperty* node)
{
    if (!ReadAnnotationProperties(node))
        return false;
    int type = static_cast<int>(m_Type);
    CP_GetEnum(node, u"Type", type, 0, kItemTypeNames);
    m_Type = static_cast<ItemType>(type);
    ReadStringPropertyDefault(node, u"Name", m_strName, CString());
    ReadStringPropertyDefault(node, u"Value", m_strValue, CString());
    // The property form has no schema to consult here, so both texts are decoded every time.
    DecodeHtmlPlaceholders(m_strName);
    DecodeHtmlPlaceholders(m_strValue);
    ReadBoolProperty(node, u"Disabled", m_bDisabled, false);
    ReadBoolProperty(node, u"Selected", m_bSelected, false);
    return true;
}
