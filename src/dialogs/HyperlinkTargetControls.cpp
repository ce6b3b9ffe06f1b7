/*
 * Keeps a dialog's type, name and frame combos in step with a stored link target. SetTarget,
 * SetLinkSource and SetFrameControls supply the values, OnInitDialog puts them into the controls,
 * OnTargetTypeChanged swaps the name list while the user works, and OnOK reads the controls back
 * for GetTarget to return. The two visitors that walk the document are built on first need and
 * kept until the link source changes. Before OnInitDialog has run, OnOK leaves the stored values
 * alone.
 */
#include "dialogs/HyperlinkTargetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "settings/AppAttributesMgr.h"
#include "web/export/visitors/WebHyperlinkTargetVisitor.h"
#include "web/objects/IFrameObject.h"

namespace {

struct TargetEntry
{
    int type;
    const char16_t* text;
};

// IFrame has no entry here, which is why ShownType presents it as Named. The type travels as item
// data, so code looks entries up by type and not by row.
const TargetEntry kEntries[] = {
    {HyperlinkTarget::Self, u"Same Window"},  {HyperlinkTarget::New, u"New Window"},
    {HyperlinkTarget::Top, u"Top of Current Window"}, {HyperlinkTarget::Parent, u"Parent Frame"},
    {HyperlinkTarget::Named, u"Named Window"},
};

// Gives the reserved HTML target name shown, greyed, for a type whose name the user cannot edit.
const char16_t* FixedName(int type)
{
    switch (type) {
    case HyperlinkTarget::Self: return u"_self";
    case HyperlinkTarget::Parent: return u"_parent";
    case HyperlinkTarget::Top: return u"_top";
    case HyperlinkTarget::New: return u"_blank";
    default: return u"";
    }
}

// The accepted types also index m_strRemembered as type minus Named, so they must stay two
// consecutive values.
bool TakesName(int type)
{
    return type == HyperlinkTarget::Named || type == HyperlinkTarget::IFrame;
}

// The frame combo's entries other than frames.
constexpr int kNoFrame = -1;
// Both codes are negative because a real frame's item data is its index in the visitor's list,
// from 0 up. The same codes are stored in m_nFramePage.
constexpr int kDefaultFrame = -2;

} // namespace

HyperlinkTargetControls::HyperlinkTargetControls(QComboBox* typeCombo, QComboBox* nameCombo, bool offerDefault)
    : m_pType(typeCombo), m_pName(nameCombo), m_bOfferDefault(offerDefault),
      m_nType(offerDefault ? HyperlinkTarget::Default : HyperlinkTarget::Self)
{
}

// Defined here, where the visitor classes are complete, because the unique_ptr members cannot
// delete a type that is only declared.
HyperlinkTargetControls::~HyperlinkTargetControls() = default;

void HyperlinkTargetControls::SetLinkSource(DornelDoc* document, Spread* spread)
{
    m_pDocument = document;
    m_pSpread = spread;
    // Both lists describe the previous document or page, so they are dropped and built again when
    // next asked for.
    m_pTargets.reset();
    m_pFrameList.reset();
}

void HyperlinkTargetControls::SetFrameControls(QLabel* label, QComboBox* frames, QCheckBox* check,
                                               bool offerDefaultFrame, bool skipOwnPage)
{
    // Without a combo the label and check box are dropped too, so the other methods need not
    // handle them alone.
    m_pFrameLabel = frames ? label : nullptr;
    m_pFrames = frames;
    m_pFrameCheck = frames ? check : nullptr;
    m_bOfferDefaultFrame = offerDefaultFrame;
    m_bSkipOwnPage = skipOwnPage;
    // The connection ends with the combo and not with this object, so this object must exist for
    // as long as the combo can change.
    if (m_pFrames)
        QObject::connect(m_pFrames, &QComboBox::currentIndexChanged, m_pFrames, [this] { UpdateFrameEnabling(); });
}

void HyperlinkTargetControls::FillFrames()
{
    if (!m_pFrames)
        return;
    // Clearing and adding entries changes the current index; blocking keeps UpdateFrameEnabling
    // from running on a half-filled list.
    const QSignalBlocker block(m_pFrames);
    m_pFrames->clear();
    if (!m_pFrameList) {
        m_pFrameList = std::make_unique<ActiveIFrameVisitor>(0, 0);
        bool asFiles = false;
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(CString(u"Web UI Show Pages As Filenames"), asFiles);
        m_pFrameList->SetShowPagesAsFilenames(asFiles);
        if (m_pDocument)
            m_pFrameList->VisitDocument(m_pDocument);
    }
    // A master spread, or no spread at all, has no own page to leave out.
    const int ownPage = m_pSpread && !m_pSpread->IsMasterSpread() ? m_pSpread->GetSpreadNumber() : -1;
    if (m_bOfferDefaultFrame)
        m_pFrames->addItem(QStringLiteral("Default"), kDefaultFrame);
    m_pFrames->addItem(QStringLiteral("None"), kNoFrame);
    // A negative page is one of the two codes and is found by item data; a real page is matched in
    // the loop below.
    int selected = m_nFramePage < 0 ? m_pFrames->findData(m_nFramePage) : -1;
    const std::vector<ActiveIFrameVisitor::Entry>& frames = m_pFrameList->GetFrames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const ActiveIFrameVisitor::Entry& frame = frames[i];
        if (m_bSkipOwnPage && frame.PageIndex == ownPage)
            continue;
        // The data is the index in the full list, not the row. With frames on pages 0, 1 and 2 and
        // own page 1 skipped, the entries carry 0 and 2, and OnOK can still look them up directly.
        m_pFrames->addItem(frame.Label(), int(i));
        if (m_nFramePage >= 0 && frame.PageIndex == m_nFramePage && frame.FrameName == m_strActiveFrame)
            selected = m_pFrames->count() - 1;
    }
    // The stored frame is gone, or its code is not offered, so the first entry is taken.
    if (selected < 0) {
        m_nFramePage = kNoFrame;
        selected = 0;
    }
    m_pFrames->setCurrentIndex(selected);
    if (m_pFrameCheck)
        m_pFrameCheck->setChecked(m_bFrameCheck);
}

void HyperlinkTargetControls::EnableFrameControls(bool enable)
{
    m_bFrameEnabled = enable;
    UpdateFrameEnabling();
}

void HyperlinkTargetControls::UpdateFrameEnabling()
{
    if (!m_bInitialised || !m_pFrames)
        return;
    // "None" and "Default" alone leave nothing to choose.
    bool anyFrame = false;
    for (int i = 0; i < m_pFrames->count() && !anyFrame; ++i)
        anyFrame = m_pFrames->itemData(i).toInt() >= 0;
    const bool frames = m_bFrameEnabled && anyFrame;
    m_pFrames->setEnabled(frames);
    if (m_pFrameLabel)
        m_pFrameLabel->setEnabled(frames);
    // The check box belongs to a real frame, so it is greyed on "None" and "Default" even while
    // the combo is enabled.
    if (m_pFrameCheck)
        m_pFrameCheck->setEnabled(frames && m_pFrames->currentData().toInt() >= 0);
}

QStringList HyperlinkTargetControls::ListedNames(int type)
{
    QStringList names;
    if (!m_pDocument || !TakesName(type))
        return names;
    // Walking the document is the costly part, so the result serves both types until SetLinkSource
    // drops it.
    if (!m_pTargets) {
        m_pTargets = std::make_unique<WebHyperlinkTargetVisitor>(m_pDocument, m_pSpread, true);
        m_pTargets->Run();
    }
    const bool frames = type == HyperlinkTarget::IFrame || OffersFramesNow();
    if (type == HyperlinkTarget::Named)
        for (const CString& name : m_pTargets->GetTargetNames())
            names.append(name.ToQString());
    // Target names come first, then frame ids not yet listed. Case is ignored, so a frame "News"
    // adds nothing beside a target "news".
    if (frames)
        for (IFrameObject* frame : m_pTargets->GetFrames())
            if (!frame->GetObjectID().IsEmpty() && !names.contains(frame->GetObjectID().ToQString(), Qt::CaseInsensitive))
                names.append(frame->GetObjectID().ToQString());
    return names;
}

bool HyperlinkTargetControls::OffersFramesNow() const
{
    // Without the link's page the frames of every page would be listed,
    // though a link opens only in a frame of its own page.
    return m_bOfferFrameTargets && m_bFrameEnabled && m_pSpread;
}

int HyperlinkTargetControls::ShownType(int type) const
{
    // Asks the combo itself, so the answer holds only once the combo has been filled.
    if (type == HyperlinkTarget::IFrame && m_pType && m_pType->findData(type) < 0)
        return HyperlinkTarget::Named;
    return type;
}

bool HyperlinkTargetControls::IsFrameTarget(const CString& name)
{
    if (name.IsEmpty())
        return false;
    // A link loaded as an inline frame stays one while its name is unchanged but for case, even if
    // frames are not offered now.
    if (m_nLoadedType == HyperlinkTarget::IFrame && name.CompareNoCase(m_strLoadedName) == 0)
        return true;
    if (!OffersFramesNow() || !m_pDocument)
        return false;
    // Called for its side effect: it makes sure m_pTargets exists, which the document check above
    // allows.
    ListedNames(HyperlinkTarget::IFrame);
    for (IFrameObject* frame : m_pTargets->GetFrames())
        if (name.CompareNoCase(frame->GetObjectID()) == 0)
            return true;
    return false;
}

void HyperlinkTargetControls::OnInitDialog()
{
    if (m_pFrames) {
        FillFrames();
        // Set before the call below, which does nothing until then. A dialog that binds just the
        // frame combo also counts as initialised by this.
        m_bInitialised = true;
        UpdateFrameEnabling();
    }
    if (!m_pType || !m_pName)
        return;
    // The owner reacts to selection changes by calling OnTargetTypeChanged; that must wait until
    // the list and the remembered name are ready.
    m_pType->blockSignals(true);
    m_pType->clear();
    if (m_bOfferDefault)
        m_pType->addItem(QStringLiteral("Default"), int(HyperlinkTarget::Default));
    for (const TargetEntry& entry : kEntries)
        m_pType->addItem(QString::fromUtf16(entry.text), entry.type);
    m_pType->setCurrentIndex(0);
    const int shown = ShownType(m_nType);
    const int index = m_pType->findData(shown);
    if (index >= 0)
        m_pType->setCurrentIndex(index);
    m_pType->blockSignals(false);
    if (TakesName(shown))
        m_strRemembered[shown - HyperlinkTarget::Named] = m_strName;
    // Marks that no type is shown yet, so the call below does not save the name combo's old text
    // over the name just remembered.
    m_nShownType = -1;
    m_bInitialised = true;
    OnTargetTypeChanged();
}

void HyperlinkTargetControls::SetTarget(const HyperlinkTarget& target)
{
    m_nType = target.GetTargetType();
    m_strName = target.GetTargetName();
    m_nLoadedType = m_nType;
    m_strLoadedName = m_strName;
    m_strActiveFrame = target.GetActiveFrame();
    // The frame is found again by its page and name, so that opening and
    // confirming keeps the frame the link already had.
    m_nFramePage = target.GetActiveFramePage();
    // Once the dialog is up, the controls are filled again from the new values.
    if (m_bInitialised)
        OnInitDialog();
}

int HyperlinkTargetControls::GetSelectedType() const
{
    if (!m_bInitialised || !m_pType || m_pType->count() == 0)
        return m_nType;
    return m_pType->currentData().toInt();
}

void HyperlinkTargetControls::OnTargetTypeChanged()
{
    if (!m_pType || !m_pName || m_pType->count() == 0)
        return;
    // Saves the typed text under the type being left. Typing "news" for a named window, going to
    // Same Window and back shows "_self", then "news" again.
    if (TakesName(m_nShownType))
        m_strRemembered[m_nShownType - HyperlinkTarget::Named] = CString(m_pName->currentText());
    const int type = m_pType->currentData().toInt();
    m_nShownType = type;
    m_pName->clear();
    m_pName->setEnabled(m_bWindowEnabled && m_pType->isEnabled() && TakesName(type));
    if (!TakesName(type)) {
        m_pName->setEditText(QString::fromUtf16(FixedName(type)));
        return;
    }
    m_pName->addItems(ListedNames(type));
    const QString remembered = m_strRemembered[type - HyperlinkTarget::Named].ToQString();
    // With nothing remembered the first listed name is proposed; otherwise the remembered text
    // wins, listed or not.
    if (remembered.isEmpty() && m_pName->count() > 0)
        m_pName->setCurrentIndex(0);
    else
        m_pName->setEditText(remembered);
}

void HyperlinkTargetControls::Show(bool show)
{
    if (m_pType)
        m_pType->setVisible(show);
    if (m_pName)
        m_pName->setVisible(show);
}

void HyperlinkTargetControls::EnableWindowControls(bool enable)
{
    // Kept even before the controls are filled, because OnTargetTypeChanged consults it when it
    // enables the name combo.
    m_bWindowEnabled = enable;
    if (!m_bInitialised || !m_pType)
        return;
    m_pType->setEnabled(enable);
    if (m_pName)
        m_pName->setEnabled(enable && TakesName(GetSelectedType()));
}

void HyperlinkTargetControls::OnOK()
{
    if (!m_bInitialised)
        return;
    if (m_pFrames) {
        m_nFramePage = kNoFrame;
        if (m_bFrameEnabled) {
            const int data = m_pFrames->currentData().toInt();
            const std::vector<ActiveIFrameVisitor::Entry>& frames = m_pFrameList->GetFrames();
            // A negative value is stored as it is, so "Default" and "None" stay distinct; an index
            // past the list counts as none.
            if (data < 0 || std::size_t(data) >= frames.size()) {
                m_nFramePage = data < 0 ? data : kNoFrame;
                m_strActiveFrame.Empty();
            } else {
                m_nFramePage = frames[std::size_t(data)].PageIndex;
                m_strActiveFrame = frames[std::size_t(data)].FrameName;
            }
        }
        // Read after the page is settled, since the tick counts only together with a real frame.
        if (m_pFrameCheck)
            m_bFrameCheck = m_nFramePage >= 0 && m_pFrameCheck->isChecked();
    }
    if (!m_pType || !m_pName)
        return;
    m_nType = GetSelectedType();
    m_strName.Empty();
    if (TakesName(m_nType)) {
        // Blanks are trimmed first, so a name of spaces counts as empty and gives a new window. A
        // name that matches a frame turns Named into IFrame, the reverse of ShownType.
        m_strName = CString(m_pName->currentText().trimmed());
        if (m_strName.IsEmpty())
            m_nType = HyperlinkTarget::New;
        else if (m_nType == HyperlinkTarget::Named && IsFrameTarget(m_strName))
            m_nType = HyperlinkTarget::IFrame;
    }
}

HyperlinkTarget HyperlinkTargetControls::GetTarget() const
{
    // Without a frame combo the frame the target was set with stays.
    HyperlinkTarget target(m_nType, m_strName.GetString(), m_nFramePage, m_strActiveFrame.GetString());
    return target;
}
