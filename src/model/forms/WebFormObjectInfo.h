#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// What a drawable that is not a form control contributes to a web form: it
// labels the next control, acts as a button, or plays a role in a generated
// e-commerce form. A record of zeros means the same as no record.
class WebFormObjectInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebFormObjectInfo)

public:
    enum ImageButtonActionValue
    {
        ActionNormal = 0,
        ActionSubmit = 1,
        ActionReset = 2
    };
    // The roles in a generated e-commerce form (names in the property form).
    enum ECommTypeValue
    {
        ECommNone = 0,
        ECommSubmit,
        ECommOptionFixed,
        ECommOptionEdit,
        ECommOptionCombo,
        ECommOptionRadio,
        ECommOptionPrompt,
        ECommOptionRadioLabel,
        ECommQuantityEdit,
        ECommQuantityPrompt,
        ECommItemNameFrame,
        ECommItemNamePrompt,
        ECommPriceFrame,
        ECommPricePrompt,
        ECommIncludeCheck,
        ECommSearchEdit,
        ECommStandaloneButton,
        ECommWizControl,
        ECommWizPrompt,
        ECommOptionDummy,
        ECommItemImage,
        ECommItemShortDesc,
        ECommItemLongDesc
    };

    WebFormObjectInfo() = default;
    WebFormObjectInfo(const WebFormObjectInfo& other);
    WebFormObjectInfo& operator=(const WebFormObjectInfo& other);
    ~WebFormObjectInfo() override = default;

    bool operator==(const WebFormObjectInfo& other) const;
    bool operator!=(const WebFormObjectInfo& other) const { return !(*this == other); }
    // Every field 0 or false.
    bool IsEmpty() const { return *this == WebFormObjectInfo(); }
    void Clear() { *this = WebFormObjectInfo(); }

    // Schema 2; the owner writes a presence flag before it.
    void Serialize(CArchive& ar) override;
    // Each key is left out when its value is 0 or false.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<WebFormObjectInfo>& GetAttributeTable();

    bool GetLabelNextWebFormItem() const { return m_bLabelNextWebFormItem; }
    void SetLabelNextWebFormItem(bool on) { m_bLabelNextWebFormItem = on; }
    bool GetImageButton() const { return m_bImageButton; }
    void SetImageButton(bool on) { m_bImageButton = on; }
    int GetImageButtonAction() const { return m_nImageButtonAction; }
    void SetImageButtonAction(int action) { m_nImageButtonAction = action; }
    int GetECommType() const { return m_nECommType; }
    void SetECommType(int type) { m_nECommType = type; }
    int GetItemIndex() const { return m_nItemIndex; }
    void SetItemIndex(int index) { m_nItemIndex = index; }
    int GetOption() const { return m_nOption; }
    void SetOption(int option) { m_nOption = option; }
    int GetRadioIndex() const { return m_nRadioIndex; }
    void SetRadioIndex(int index) { m_nRadioIndex = index; }

private:
    bool m_bLabelNextWebFormItem = false;
    bool m_bImageButton = false;
    int m_nImageButtonAction = ActionNormal;
    int m_nECommType = ECommNone;
    int m_nItemIndex = 0;
    int m_nOption = 0;
    int m_nRadioIndex = 0;
};
