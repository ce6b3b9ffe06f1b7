#pragma once

#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CObject.h"
#include "text/commands/ITextExportDlg.h"

// The save dialog of Export Text: the text engine's export formats and
// "Selected text only", which can be ticked only when text is selected.
// The folder and format of the last export are remembered.
class TextExportDlg : public VCFileDialog, public CObject, public ITextExportDlg
{
    DECLARE_DYNCREATE(TextExportDlg)

public:
    enum : UINT
    {
        IDS_SELECTED_TEXT_ONLY = 26625,
    };

    TextExportDlg();

    void Setup(const CString& filter, const CString& defaultName, bool selectionOnlyEnabled) override;
    bool Run(CView* parent) override;
    CString GetPathName() const override { return VCFileDialog::GetPathName(); }
    int GetFilterIndex() const override { return GetSelectedFilterIndex() + 1; }
    bool IsSelectionOnly() const override { return m_bSelectionAllowed && IsExtraChecked(m_nSelectionBox); }

    // On OK the folder and the format are remembered; Cancel keeps them.
    int DoModal() override;

private:
    bool m_bSelectionAllowed = false;
    int m_nSelectionBox = -1;
};
