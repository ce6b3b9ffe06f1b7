#pragma once

#include <memory>

#include <QStringList>

#include "model/HyperlinkTarget.h"
#include "platform/mfc/CString.h"

class ActiveIFrameVisitor;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class Spread;
class WebHyperlinkTargetVisitor;

// The controls that choose where a link opens, bound to a dialog's target
// type and window name combos: fills them, keeps the name combo in step with
// the type and reads them back into a target. Each of types 4 and 5
// remembers its own typed name while the user switches between types.
// A dialog may also bind a frame combo (with its label and check box): it
// lists the site's active inline frames as "page : frame".
class HyperlinkTargetControls
{
public:
    HyperlinkTargetControls(QComboBox* typeCombo, QComboBox* nameCombo, bool offerDefault);
    ~HyperlinkTargetControls();

    // The document and page the link belongs to: a named window then lists
    // the names the site's links and forms open in, an inline frame the ids
    // of the page's frames. Set before OnInitDialog.
    void SetLinkSource(DornelDoc* document, Spread* spread);

    // The frame part, bound before OnInitDialog (label and check box may be
    // null): "Default" offered at the top when asked, and the frames on the
    // link's own page left out when asked.
    void SetFrameControls(QLabel* label, QComboBox* frames, QCheckBox* check, bool offerDefaultFrame,
                          bool skipOwnPage);

    // The named-window list also offers the HTML ids of the inline frames
    // on the link's page, while the frame controls are enabled; a name
    // chosen among them makes an inline-frame target, which follows the
    // frame when it is renamed.
    void OfferFrameTargets(bool offer) { m_bOfferFrameTargets = offer; }

    // Fills the combos from the values.
    void OnInitDialog();
    void SetTarget(const HyperlinkTarget& target);
    // The owner calls this when the type combo's selection changes.
    void OnTargetTypeChanged();
    void Show(bool show);
    void EnableWindowControls(bool enable);
    void EnableFrameControls(bool enable);
    // Reads the controls back: a named window left blank is a new window.
    void OnOK();
    HyperlinkTarget GetTarget() const;
    // The type of the entry selected now (the value before filling).
    int GetSelectedType() const;
    // The chosen frame: its page (-1 none, -2 default) and name.
    int GetFramePage() const { return m_nFramePage; }
    const CString& GetFrameName() const { return m_strActiveFrame; }
    // The frame check box's value; not part of the target.
    bool GetFrameCheck() const { return m_bFrameCheck; }
    void SetFrameCheck(bool on) { m_bFrameCheck = on; }

private:
    // The names offered for type 4 or 5; the site is walked once, when
    // first asked (frames without an id get one then).
    QStringList ListedNames(int type);
    // The entry a type is shown as: an inline frame is a named window
    // whose name is the frame's id.
    int ShownType(int type) const;
    bool OffersFramesNow() const;
    // Whether a named window's name stands for an inline frame of the page.
    bool IsFrameTarget(const CString& name);
    void FillFrames();
    void UpdateFrameEnabling();

    QComboBox* m_pType;
    QComboBox* m_pName;
    bool m_bOfferDefault;
    int m_nType;
    CString m_strName;
    CString m_strActiveFrame;
    CString m_strRemembered[2];
    int m_nShownType = -1;
    bool m_bOfferFrameTargets = false;
    // The target as set: an inline frame that is no longer offered stays
    // one while its name is kept.
    int m_nLoadedType = -1;
    CString m_strLoadedName;
    bool m_bWindowEnabled = true;
    bool m_bInitialised = false;
    DornelDoc* m_pDocument = nullptr;
    Spread* m_pSpread = nullptr;
    std::unique_ptr<WebHyperlinkTargetVisitor> m_pTargets;

    QLabel* m_pFrameLabel = nullptr;
    QComboBox* m_pFrames = nullptr;
    QCheckBox* m_pFrameCheck = nullptr;
    bool m_bOfferDefaultFrame = false;
    bool m_bSkipOwnPage = false;
    bool m_bFrameEnabled = true;
    bool m_bFrameCheck = false;
    int m_nFramePage = -1;
    std::unique_ptr<ActiveIFrameVisitor> m_pFrameList;
};
