#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QPlainTextEdit;

// "Export Message": shown by the export when a file cannot be written. It
// ends with the button pressed; Escape and the close box mean Ignore.
class HtmlExportMsgDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20777,
        IDC_MESSAGE = 24315,
        IDC_IGNORE_ALL = 27869,
        IDC_IGNORE = 27870,
        IDC_RETRY = 27871,
        IDC_CANCEL_EXPORT = 27872,
    };

    explicit HtmlExportMsgDlg(const CString& text, QWidget* parent = nullptr);

    const CString& GetText() const { return m_strText; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    CString m_strText;
    QPlainTextEdit* m_pMessage;
};
