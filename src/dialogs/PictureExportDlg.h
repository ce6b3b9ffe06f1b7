#pragma once

#include "platform/common/VCFileDialog.h"

class IDornelView;

// The save dialog of Export as Picture: the file, its picture format (the
// filter manager's export filters) and two choices under the file list:
// export only the selected objects, show the filter's options. The last
// choices, filter and folder come from the application settings; only OK
// stores them and hands the two choices to the filter manager.
class PictureExportDlg : public VCFileDialog
{
public:
    // The view whose selection may be exported (may be null). With a
    // default extension the filter listing it is chosen first, else the
    // last filter used.
    PictureExportDlg(IDornelView* view, const CString& defaultExtension, const CString& fileName, DWORD flags,
                     bool addExportFilters);

    int DoModal() override;

    bool GetSelectedOnly() const { return IsExtraChecked(m_nSelectedBox); }
    void SetSelectedOnly(bool selectedOnly) { SetExtraChecked(m_nSelectedBox, selectedOnly); }
    bool GetShowOptions() const { return IsExtraChecked(m_nOptionsBox); }
    void SetShowOptions(bool show) { SetExtraChecked(m_nOptionsBox, show); }
    // Something is selected, all on one spread.
    bool IsSelectable() const { return m_bSelectable; }

    // The filter (counted from 1) of a "description|patterns|...|" text
    // whose patterns list "*.<extension>" (case ignored); 1 when none does.
    static int FilterOfExtension(const CString& filterString, const CString& extension);

private:
    bool m_bSelectable = false;
    int m_nSelectedBox = -1;
    int m_nOptionsBox = -1;
};
