/*
 * Declares a dialog that carries one string in and out: the caller sets it before the dialog is
 * initialised and reads it after OK.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Asks for the text the gallery looks for among its designs' names.
class FindDesignDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20373;
    // The control ids also serve, in decimal, as Qt object names.
    static constexpr int IDC_TEXT = 24767;
    static constexpr int IDC_HINT = 25132;

    explicit FindDesignDlg(QWidget* parent = nullptr);
    ~FindDesignDlg() override;

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strText;
    QLineEdit* m_pEdit;
};
