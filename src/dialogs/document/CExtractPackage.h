#pragma once

#include "platform/ui/services/VCResourceDialog.h"

// "Opening Package": whether to extract the resources and fonts a package
// carries. Yes (and Enter) answers IDYES; No, Escape and the close box
// IDNO.
class CExtractPackage : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20091,
        IDC_HELP = 57670,
        kHelpTopic = 4000,
    };

    explicit CExtractPackage(QWidget* parent = nullptr);

    void OnHelp();

protected:
    void OnOK() override;
    void OnCancel() override;
};
