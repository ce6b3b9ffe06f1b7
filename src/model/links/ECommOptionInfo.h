#pragma once

#include "model/forms/WebFormComboItemArray.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class NameValueList;

// One product option a buyer fills in or picks: a fixed value, a text box,
// a drop-down list or radio buttons, whose choices may change the price.
//
// Stored forms: docs/formats.md "E-commerce configuration".
class ECommOptionInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ECommOptionInfo)

public:
    enum Type
    {
        Fixed = 0,
        Edit = 1,
        Combo = 2,
        Radio = 3,
        // Older stored forms of a price-changing Combo and Radio; reading
        // turns them into those.
        MalsPriceCombo = 4,
        MalsPriceRadio = 5
    };

    ECommOptionInfo();
    ECommOptionInfo(const ECommOptionInfo& other);
    ECommOptionInfo& operator=(const ECommOptionInfo& other) { return CopyFrom(other); }
    ~ECommOptionInfo() override;

    ECommOptionInfo& CopyFrom(const ECommOptionInfo& other);
    bool operator==(const ECommOptionInfo& other) const;

    const CString& GetSaveName() const { return m_strSaveName; }
    void SetSaveName(const CString& name) { m_strSaveName = name; }

    // "Fixed", "Edit Box", "Combo", "Radio Buttons" and their
    // price-changing names.
    CString GetTypeDescription() const;
    // The fixed value, the summary of the choices, or nothing for a box.
    CString GetValueDescription() const;

    // The product-record pairs of option number n (from 1): style, value,
    // prompt, and the name where the provider sends one (PayPal). An absent
    // option or one of another type writes style "0".
    static void WriteOptionParameters(NameValueList& record, int number, const ECommOptionInfo* option,
                                      bool writeName);
    // False when the record's style makes option n absent.
    static bool ReadOptionParameter(const NameValueList& record, int number, ECommOptionInfo& option);
    // The choices as name|value|flags joined by "|"; flags "D" and "S".
    static CString ItemListText(const WebFormComboItemArray& items);
    static WebFormComboItemArray ParseItemListText(const CString& text);

    CString m_strSaveName;
    CString m_strName;
    int m_nType = Edit;
    bool m_bPriceChange = false;
    CString m_strPrompt;
    CString m_strFixedValue;
    bool m_bShowFixedValue = true;
    WebFormComboItemArray m_Items;

    // The archive form keeps no price-change flag: price-changing lists are
    // archived as the older types, which both forms read as price-changing
    // ones.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ECommOptionInfo>& GetAttributeTable();

private:
    void UpgradeOlderType();
};
