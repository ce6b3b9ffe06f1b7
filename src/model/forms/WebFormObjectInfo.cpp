/*
 * Drives copying, comparing, archiving and property exchange of the record from one attribute
 * table, so the methods name no fields themselves. A field without a row in that table would be
 * missed by all four. IsEmpty and Clear rest on the same table through the comparison and the
 * assignment.
 */
#include "model/forms/WebFormObjectInfo.h"

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormObjectInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Written at the head of each record; on loading, the schema found there is handed to the table to
// decide which rows are present.
constexpr int kSchema = 2;

// The numbers must follow ImageButtonActionValue.
constexpr Kernel::EnumName kImageButtonActionNames[] = {{0, u"Normal"}, {1, u"Submit"}, {2, u"Reset"}};
// Must stay in step with ECommTypeValue, whose values after ECommNone are implicit: inserting a
// role in the middle there shifts every later number away from its name here and from archives
// already written.
constexpr Kernel::EnumName kECommTypeNames[] = {
    {0, u"None"},
    {1, u"Submit"},
    {2, u"Option_Fixed"},
    {3, u"Option_Edit"},
    {4, u"Option_Combo"},
    {5, u"Option_Radio"},
    {6, u"Option_Prompt"},
    {7, u"Option_Radio_Label"},
    {8, u"Quantity_Edit"},
    {9, u"Quantity_Prompt"},
    {10, u"ItemName_Frame"},
    {11, u"ItemName_Prompt"},
    {12, u"Price_Frame"},
    {13, u"Price_Prompt"},
    {14, u"Include_Check"},
    {15, u"Search_Edit"},
    {16, u"Standalone_Button"},
    {17, u"WizControl"},
    {18, u"WizPrompt"},
    {19, u"Option_Dummy"},
    {20, u"Item_Image"},
    {21, u"Item_ShortDesc"},
    {22, u"Item_LongDesc"},
};

} // namespace

// The members first take their in-class defaults, then the table copies the other's values over
// them.
WebFormObjectInfo::WebFormObjectInfo(const WebFormObjectInfo& other)
    : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

WebFormObjectInfo& WebFormObjectInfo::operator=(const WebFormObjectInfo& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// Built once, on the first call, and shared by all records. Row order is archive order: an archive
// of schema 1 goes straight from the e-commerce type to the option, with no item index between.
// Moving a row would misread existing archives.
const AttributeTable<WebFormObjectInfo>& WebFormObjectInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormObjectInfo;
    // The archive's order: the item index came with schema 2.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormObjectInfo), nullptr,
        Field(&Self::m_bLabelNextWebFormItem, u"LabelNextWebFormItem", Bool{}, false, Stored),
        Field(&Self::m_bImageButton, u"ImageButton", Bool{}, false, Stored),
        Field(&Self::m_nImageButtonAction, u"ImageButtonAction",
              Enum{{}, kImageButtonActionNames, true, Enum::AsWord}, int(ActionNormal), Stored),
        Field(&Self::m_nECommType, u"ECommType", Enum{{}, kECommTypeNames, true, Enum::AsWord},
              int(ECommNone), Stored),
        Field(&Self::m_nItemIndex, u"ItemIndex", Int{}, 0, Stored).Stored(2),
        Field(&Self::m_nOption, u"Option", Int{}, 0, Stored),
        Field(&Self::m_nRadioIndex, u"RadioIndex", Int{}, 0, Stored));
    return table;
}

bool WebFormObjectInfo::operator==(const WebFormObjectInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void WebFormObjectInfo::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool WebFormObjectInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
