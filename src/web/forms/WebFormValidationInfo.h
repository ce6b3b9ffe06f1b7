#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// The browser-side checks of one form control: required, an integer
// (optionally in a range) and an e-mail address, each with the alert text
// shown when it fails (empty: the control kind's default text).
//
// Stored forms: docs/formats.md "Web form controls".
class WebFormValidationInfo : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebFormValidationInfo)

public:
    WebFormValidationInfo() = default;
    WebFormValidationInfo(const WebFormValidationInfo& other);
    WebFormValidationInfo& operator=(const WebFormValidationInfo& other);
    ~WebFormValidationInfo() override = default;

    bool operator==(const WebFormValidationInfo& other) const;

    // A required, numeric or e-mail rule is set (a range alone is not).
    bool IsActive() const { return m_bNonEmpty || m_bNumeric || m_bEmail; }

    void SetNonEmpty(bool nonEmpty, const CString& message);
    void SetNumeric(bool numeric, bool range, int from, int to, const CString& message);
    void SetEmail(bool email, const CString& message);

    bool GetNonEmpty() const { return m_bNonEmpty; }
    const CString& GetNonEmptyMsg() const { return m_strNonEmptyMsg; }
    bool GetNumeric() const { return m_bNumeric; }
    bool GetNumericRange() const { return m_bNumericRange; }
    int GetNumericRangeFrom() const { return m_nNumericRangeFrom; }
    int GetNumericRangeTo() const { return m_nNumericRangeTo; }
    const CString& GetNumericMsg() const { return m_strNumericMsg; }
    bool GetEmail() const { return m_bEmail; }
    const CString& GetEmailMsg() const { return m_strEmailMsg; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<WebFormValidationInfo>& GetAttributeTable();

private:
    bool m_bNonEmpty = false;
    CString m_strNonEmptyMsg;
    bool m_bNumeric = false;
    bool m_bNumericRange = false;
    int m_nNumericRangeFrom = 0;
    int m_nNumericRangeTo = 0;
    CString m_strNumericMsg;
    bool m_bEmail = false;
    CString m_strEmailMsg;
};
