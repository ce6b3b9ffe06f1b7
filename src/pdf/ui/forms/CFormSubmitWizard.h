#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIPropSheet.h"

class CPropertyPage;

// Asks what a PDF form's submit button needs before it is made: whether
// the form's data goes to the web-resources service's form service (under a
// form ID) or to the user's own address, and in which format. The caller
// reads the results after Finish.
class CFormSubmitWizard : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 2646,
    };

    explicit CFormSubmitWizard(UINT captionId = IDS_CAPTION, QWidget* parent = nullptr);
    ~CFormSubmitWizard() override;

    // ID_WIZFINISH when finished.
    INT_PTR DoModal() override;

    // The form service's address that forms are redirected through, and
    // its sign-up page ("Misc" "FormSubmitRedirectURL" and
    // "FormSubmitGatewayURL"); a value without a scheme is a path on the
    // web-resources service's host.
    static CString GetRedirectAddress();
    static CString GetGatewayAddress();

    // 1 when the data goes to the user's own address.
    int m_bOwnAddress = 0;
    CString m_strFormId;
    CString m_strWebAddress;
    // "html", "fdf", "xfdf" or "pdf".
    CString m_strFormat;

private:
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
};
