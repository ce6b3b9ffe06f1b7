#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;

// Asks for a web address: typed, or chosen from the addresses entered
// before. OK answers the address and keeps it at the top of the history.
class BrowseFromURLDlg : public VCResourceDialog
{
    Q_OBJECT
public:
    explicit BrowseFromURLDlg(QWidget* parent = nullptr);

    const CString& GetUrl() const { return m_strUrl; }
    void SetUrl(const CString& url) { m_strUrl = url; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strUrl;
    QComboBox* m_pAddress = nullptr;
};
