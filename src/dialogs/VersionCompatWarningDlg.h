#pragma once

#include "platform/ui/services/VCResourceDialog.h"

// Asked before a document written by another version of the program is
// saved over: in its "older" form when that version is older. Ends with
// 26571 (save to a new file), 25947 (overwrite) or IDCANCEL.
class VersionCompatWarningDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD_OLDER = 20535;
    static constexpr UINT IDD_NEWER = 20534;
    static constexpr int IDC_SAVE_TO_NEW_FILE = 26571;
    static constexpr int IDC_OVERWRITE = 25947;

    explicit VersionCompatWarningDlg(bool older, QWidget* parent = nullptr);

    bool IsOlderForm() const { return GetTemplateId() == IDD_OLDER; }
};
