#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class RulerMan;
class VUIUnitEdit;

// The rulers of the page view the dialog was opened from: their origin,
// whether they are shown and whether they are locked.
class OptionsManagerRulers : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20312,
        IDC_HORIZONTAL = 25141,
        IDC_VERTICAL = 27266,
        IDC_SHOW = 26672,
        IDC_LOCK = 25458,
        IDC_UNITS = 26561,
    };

    OptionsManagerRulers(DornelDoc* document, RulerMan* rulers, OptionsManager* dialog);

    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnUnitChosen();

    RulerMan* m_pRulers;
    // The document's units when the page was built, for Cancel.
    int m_nUnitsWere = 1;
    int m_nUnits = 1;
    bool m_bTextInPoints = true;
    bool m_bLinesInPoints = true;

    VUIUnitEdit* m_pHorizontal;
    VUIUnitEdit* m_pVertical;
    QCheckBox* m_pShow;
    QCheckBox* m_pLock;
    QGroupBox* m_pUnitsGroup;
    QComboBox* m_pUnits;
};
