#pragma once

#include <memory>

#include "pdf/ui/forms/FormOptionsPage.h"
#include "pdf/ui/forms/IFormFormatHost.h"

class FormFormatDlg;

// The format category of a text field or combo box (none, number, date,
// time, custom), with the category's own settings shown below; the scripts
// it writes run at once in the sheet's transaction.
class FormOptionsFormatPage : public FormOptionsPage, public IFormFormatHost
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20116,
        IDC_CATEGORY = 25023,
        IDC_PLACEHOLDER = 25030,
        IDS_NOT_NUMERIC = 2638,
    };
    enum Category
    {
        None,
        Number,
        Date,
        Time,
        Custom,
        kCategories
    };
    static constexpr int kKeystrokeEvent = 6;
    static constexpr int kFormatEvent = 7;

    FormOptionsFormatPage(CmdTransaction* transaction, DornelDoc* document, FormObject* field);
    ~FormOptionsFormatPage() override;

    // The category chosen, or while the page has no window the one the
    // field's scripts give.
    int GetCategory() const;
    int DetectCategory() const;
    FormFormatDlg* GetHostedDialog() const { return m_pHosted.get(); }

    BOOL CheckPage() override;
    void OnOK() override;

    // IFormFormatHost
    CString GetFormatScript() const override { return ScriptOf(kFormatEvent); }
    CString GetKeystrokeScript() const override { return ScriptOf(kKeystrokeEvent); }
    void SetFormatScript(const CString& text) override { StoreScript(kFormatEvent, text, true); }
    void SetKeystrokeScript(const CString& text) override { StoreScript(kKeystrokeEvent, text, true); }
    void MarkModified() override { SetModified(); }
    bool IsSheetModified() const override { return ShouldWrite(); }

protected:
    BOOL OnInitDialog() override;

private:
    void OnCategoryChanged();

    QComboBox* m_pCategory = nullptr;
    QWidget* m_pPlaceholder = nullptr;
    std::unique_ptr<FormFormatDlg> m_pHosted;
    int m_nCategory = None;
};
