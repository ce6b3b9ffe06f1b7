#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

// "Import Text Styles": whether an imported style overwrites the site's
// style of the same name, for this one or for all that follow.
class TextStyleReplace : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20488,
        IDC_ICON = 27045,
        IDC_TEXT = 27046,
        IDC_YES_TO_ALL = 27047,
    };

    TextStyleReplace(const CString& name, QWidget* parent = nullptr);

    // After "Yes to &All".
    bool IsYesToAll() const { return m_bYesToAll; }
    void OnYesToAll();

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strName;
    bool m_bYesToAll = false;
};
