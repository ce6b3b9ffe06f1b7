#pragma once

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/mfc/CString.h"

class CArchive;
class IClassProperty;

// One entry of a drop-down list or list box: an option, or the heading of
// the grouped options after it. An entry may carry code for its option tag.
class WebFormComboItem : public HTMLAnnotationListOwner
{
public:
    enum class ItemType : int
    {
        TopLevelOption = 0,
        Group = 1,
        GroupedOption = 2,
    };
    static constexpr int kOptionCodePlacement = 6838;

    WebFormComboItem();
    WebFormComboItem(const WebFormComboItem& other);
    WebFormComboItem& operator=(const WebFormComboItem& other);
    ~WebFormComboItem() override;

    bool operator==(const WebFormComboItem& other) const;

    void Serialize(CArchive& ar);
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

    ItemType m_Type = ItemType::TopLevelOption;
    CString m_strName;
    CString m_strValue;
    bool m_bDisabled = false;
    bool m_bSelected = false;
};
