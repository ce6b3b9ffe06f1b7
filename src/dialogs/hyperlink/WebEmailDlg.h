#pragma once

#include <QRect>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The five fields of an e-mail link: To, Cc, Bcc, Subject and Body. The
// fields come and go in their stored (percent-encoded) form and are shown
// as typed. In history mode To is a combo of recent addresses and is
// checked on OK.
class WebEmailDlg : public VCResourceDialog, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20541,
        IDC_TO_COMBO = 24864,
        IDC_TO_EDIT = 24863,
        IDC_CC = 24858,
        IDC_BCC = 24856,
        IDC_SUBJECT = 24862,
        IDC_BODY = 24857,
        IDC_HINT = 24860,
        IDS_PLAIN_HINT = 2310,
        IDS_NEED_ADDRESS = 2311,
        IDS_ADDRESS_DOUBTFUL = 6765,
        MaxFieldLength = 256,
        MaxBodyLength = 1024,
        MaxEmailHistory = 10,
    };

    WebEmailDlg(bool addressHistory, QWidget* parent = nullptr);
    ~WebEmailDlg() override;

    // Cc to Body in their stored form.
    void SetFields(const CString& to, const CString& cc, const CString& bcc, const CString& subject,
                   const CString& body);

    CString m_strTo;
    CString m_strCc;
    CString m_strBcc;
    CString m_strSubject;
    CString m_strBody;

    // Tests a comma-separated address list, asking about doubtful
    // addresses; on success the text is cleaned (no blanks, single commas,
    // no comma after a single address).
    static bool TestAddressList(CString& text, bool required, QWidget* parent);

    QComboBox* GetToCombo() const { return m_pToCombo; }
    QLineEdit* GetToEdit() const { return m_pToEdit; }
    QLineEdit* GetFieldEdit(UINT id) const;
    QPlainTextEdit* GetBodyEdit() const { return m_pBody; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_bHistory;
    QComboBox* m_pToCombo = nullptr;
    QLineEdit* m_pToEdit = nullptr;
    QLineEdit* m_pCc = nullptr;
    QLineEdit* m_pBcc = nullptr;
    QLineEdit* m_pSubject = nullptr;
    QPlainTextEdit* m_pBody = nullptr;
    QLabel* m_pHint = nullptr;
};
