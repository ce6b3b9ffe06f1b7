#pragma once

#include "model/HyperlinkTarget.h"
#include "platform/mfc/CString.h"

class QComboBox;

// The controls that choose where a link opens, bound to a dialog's target
// type and window name combos: fills them, keeps the name combo in step with
// the type and reads them back into a target. Each of types 4 and 5
// remembers its own typed name while the user switches between types.
class HyperlinkTargetControls
{
public:
    HyperlinkTargetControls(QComboBox* typeCombo, QComboBox* nameCombo, bool offerDefault);

    // Fills the combos from the values.
    void OnInitDialog();
    void SetTarget(const HyperlinkTarget& target);
    // The owner calls this when the type combo's selection changes.
    void OnTargetTypeChanged();
    void Show(bool show);
    void EnableWindowControls(bool enable);
    // Reads the controls back: a named window left blank is a new window.
    void OnOK();
    HyperlinkTarget GetTarget() const;
    // The type of the entry selected now (the value before filling).
    int GetSelectedType() const;

private:
    QComboBox* m_pType;
    QComboBox* m_pName;
    bool m_bOfferDefault;
    int m_nType;
    CString m_strName;
    CString m_strActiveFrame;
    CString m_strRemembered[2];
    int m_nShownType = -1;
    bool m_bWindowEnabled = true;
    bool m_bInitialised = false;
};
