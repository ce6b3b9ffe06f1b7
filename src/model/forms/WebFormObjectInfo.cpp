#include "model/forms/WebFormObjectInfo.h"

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kSchema = 2;

constexpr Kernel::EnumName kImageButtonActionNames[] = {{0, u"Normal"}, {1, u"Submit"}, {2, u"Reset"}};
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

bool WebFormObjectInfo::operator==(const WebFormObjectInfo& other) const
{
    return m_bLabelNextWebFormItem == other.m_bLabelNextWebFormItem &&
           m_bImageButton == other.m_bImageButton && m_nImageButtonAction == other.m_nImageButtonAction &&
           m_nECommType == other.m_nECommType && m_nItemIndex == other.m_nItemIndex &&
           m_nOption == other.m_nOption && m_nRadioIndex == other.m_nRadioIndex;
}

void WebFormObjectInfo::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring())
        ar << m_bLabelNextWebFormItem << m_bImageButton;
    else
        ar >> m_bLabelNextWebFormItem >> m_bImageButton;
    VCFF::SerializeAsWord(ar, m_nImageButtonAction);
    VCFF::SerializeAsWord(ar, m_nECommType);
    if (schema >= 2)
        VCFF::Serialize(ar, m_nItemIndex);
    VCFF::Serialize(ar, m_nOption);
    VCFF::Serialize(ar, m_nRadioIndex);
}

IMPLEMENT_PROPERTY_EXCHANGE(WebFormObjectInfo)

bool WebFormObjectInfo::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"LabelNextWebFormItem", m_bLabelNextWebFormItem, false);
    Exchange(ex, u"ImageButton", m_bImageButton, false);
    ExchangeEnumOrDefault(ex, u"ImageButtonAction", m_nImageButtonAction, 0, kImageButtonActionNames);
    ExchangeEnumOrDefault(ex, u"ECommType", m_nECommType, 0, kECommTypeNames);
    Exchange(ex, u"ItemIndex", m_nItemIndex, 0);
    Exchange(ex, u"Option", m_nOption, 0);
    Exchange(ex, u"RadioIndex", m_nRadioIndex, 0);
    return true;
}
