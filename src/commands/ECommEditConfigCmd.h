#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class DornelDoc;

// Changes the site's e-commerce settings: the provider and one cart's
// account, each part only when set. Do, Undo and Redo are one exchange with
// the document's configuration, so the command always holds the other
// values.
class ECommEditConfigCmd : public DocumentCmd
{
public:
    enum Part : unsigned
    {
        ProviderPart = 1,
        PaypalPart = 2,
        RomanPart = 4,
        MalsPart = 8
    };

    explicit ECommEditConfigCmd(DornelDoc* document);
    ~ECommEditConfigCmd() override;
    // The PayPal part as the site has it, but live; null without settings.
    static ECommEditConfigCmd* LeavePaypalSandbox(DornelDoc* document);

    void SetProvider(int provider);
    void SetPaypal(const CString& email, double cartHandling, bool sandbox, bool namedWindow);
    void SetRomanCart(int storeId, const CString& currency, bool namedWindow, bool advancedTax);
    void SetMals(const CString& userId, const CString& server, bool namedWindow);
    unsigned GetParts() const { return m_nParts; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    DornelDoc* m_pDocument;
    unsigned m_nParts = 0;
    int m_nProvider = 0;
    bool m_bNamedWindow = false;
    CString m_strPaypalEmail;
    double m_dPaypalCartHandling = 0.0;
    bool m_bSandbox = false;
    int m_nRomanStoreId = 0;
    CString m_strRomanCurrency;
    bool m_bRomanAdvancedTax = false;
    CString m_strMalStoreId;
    CString m_strMalsDomain;
};
