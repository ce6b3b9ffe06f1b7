#pragma once

#include "web/navbars/ui/optionlists/ScriptNavBarOptionSlidingDoorsDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QPlainTextEdit;
class ScriptNavBarOptionSlidingDoors;

// "Sliding Doors": the sliding-doors option's definition: the anchor's
// name (the base name) and the span's name, and the default pictures and
// text height. Linked pictures are confirmed once.
class ScriptNavBarOptionWizardSlidingDoorsDlg
    : public ScriptNavBarOptionSlidingDoorsDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20632,
        IDC_NAME_SPAN = 25651,
    };

    ScriptNavBarOptionWizardSlidingDoorsDlg(ScriptNavBarOptionSlidingDoors& option, DornelDoc* document,
                                            QWidget* parent = nullptr);

    int GetExportMethodMask() const override { return 15; }
    QPlainTextEdit* GetSpanNameEdit() const { return m_pSpan; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void OnOK() override;

private:
    CString m_strNameSpan;
    QPlainTextEdit* m_pSpan = nullptr;
};
