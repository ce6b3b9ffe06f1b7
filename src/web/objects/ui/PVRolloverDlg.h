#pragma once

#include "platform/common/VCFileDialog.h"

// Picks the HTML file the drawing program exported a rollover as, with the
// choice to embed its picture files. It opens in the folder of the last
// file chosen and, after OK, remembers that folder and the embed choice.
class PVRolloverDlg : public VCFileDialog
{
public:
    PVRolloverDlg();

    // The check box, after OK.
    bool GetEmbed() const { return IsChecked(); }
    int DoModal() override;

protected:
    // The file dialog with the embed check box under the label.
    explicit PVRolloverDlg(const CString& embedLabel);
};
