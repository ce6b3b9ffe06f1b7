#pragma once

#include <memory>

#include <QStringList>

#include "model/HyperlinkTarget.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class QComboBox;
class Spread;
class WebHyperlinkTargetVisitor;

// The controls that choose where a link opens, bound to a dialog's target
// type and window name combos: fills them, keeps the name combo in step with
// the type and reads them back into a target. Each of types 4 and 5
// remembers its own typed name while the user switches between types.
class HyperlinkTargetControls
{
public:
    HyperlinkTargetControls(QComboBox* typeCombo, QComboBox* nameCombo, bool offerDefault);
    ~HyperlinkTargetControls();

    // The document and page the link belongs to: a named window then lists
    // the names the site's links and forms open in, an inline frame the ids
    // of the page's frames. Set before OnInitDialog.
    void SetLinkSource(DornelDoc* document, Spread* spread);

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
    // The names offered for type 4 or 5; the site is walked once, when
    // first asked (frames without an id get one then).
    QStringList ListedNames(int type);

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
    DornelDoc* m_pDocument = nullptr;
    Spread* m_pSpread = nullptr;
    std::unique_ptr<WebHyperlinkTargetVisitor> m_pTargets;
};
