#pragma once

#include <QRect>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class QLabel;
class QPlainTextEdit;

// "Edit Value": a prompt and a multi-line edit for a long text. The
// dialog opens where and as large as it was last closed in this run.
class EditableLongStringDlg : public VCResourceDialog, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20086,
        IDC_PROMPT = 26200,
        IDC_VALUE = 27260,
    };

    EditableLongStringDlg(const CString& prompt, const CString& value, QWidget* parent = nullptr);
    ~EditableLongStringDlg() override;

    const CString& GetValue() const { return m_strValue; }
    QPlainTextEdit* GetValueEdit() const { return m_pValue; }

    // The remembered rectangle (empty until a dialog closed).
    static QRect& RememberedRect();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strPrompt;
    CString m_strValue;
    QLabel* m_pPrompt = nullptr;
    QPlainTextEdit* m_pValue = nullptr;
};
