#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;

// Asks for the web address of a picture the page shows from the web, with
// the addresses given before to choose from.
class RemotePictureDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20678,
    };

    explicit RemotePictureDlg(const CString& url, QWidget* parent = nullptr);
    ~RemotePictureDlg() override;

    // After OK: the address, made one a page can use.
    const CString& GetUrl() const { return m_strUrl; }
    QComboBox* GetAddressCombo() const { return m_pAddress; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strUrl;
    QComboBox* m_pAddress = nullptr;
};
