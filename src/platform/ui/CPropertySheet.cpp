/*
 * Runs a set of pages as a tabbed sheet or as a wizard. Pages can be added before the window
 * exists; OnInitDialog then builds the tabs, stack and buttons and opens the start page. Each
 * change of page goes through ActivatePage, where the old and the new page may refuse, and each
 * button press goes through PressButton. The page list and the tab bar share one index, so they
 * are changed together, with the tab bar's signals blocked where it would otherwise change pages
 * by itself.
 */
#include "platform/ui/CPropertySheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_BUTTON_APPLY = 52044,
    IDS_BUTTON_BACK = 52480,
    IDS_BUTTON_NEXT = 52481,
    IDS_BUTTON_FINISH = 52482,
};

} // namespace

CPropertySheet::CPropertySheet(UINT captionId, QWidget* parent, int selectPage) : VCResourceDialog(0, parent)
{
    m_psh.nStartPage = selectPage;
    if (captionId)
        setWindowTitle(DialogText(captionId));
}

CPropertySheet::CPropertySheet(const CString& caption, QWidget* parent, int selectPage)
    : VCResourceDialog(0, parent)
{
    m_psh.nStartPage = selectPage;
    setWindowTitle(caption.ToQString());
}

CPropertySheet::~CPropertySheet()
{
    // The pages belong to their owners: take them out of the window so
    // that destroying it does not delete them.
    for (CPropertyPage* page : m_Pages) {
        // The link is cut first: a page outliving the sheet would otherwise call ForgetPage on a
        // sheet that is gone.
        page->m_pSheet = nullptr;
        page->setParent(nullptr);
    }
}

void CPropertySheet::SetTitle(const CString& caption)
{
    setWindowTitle(caption.ToQString());
}

CString CPropertySheet::GetTitle() const
{
    return CString(windowTitle());
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    // Null and a page already present are ignored, so a page has one index only.
    if (!page || GetPageIndex(page) >= 0)
        return;
    m_Pages.push_back(page);
    page->m_pSheet = this;
    // Before the window is built the list alone is enough, as BuildWindow adds a tab for each page
    // in it.
    if (m_bBuilt) {
        m_pStack->addWidget(page);
        m_pTabs->addTab(page->GetCaption().ToQString());
        UpdateButtons();
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index >= 0)
        RemovePage(index);
}

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    CPropertyPage* page = m_Pages[index];
    const bool wasActive = index == m_nActive;
    m_Pages.erase(m_Pages.begin() + index);
    page->m_pSheet = nullptr;
    if (m_bBuilt) {
        // Removing the current tab makes the tab bar select another and signal it. That would open
        // a page while m_nActive still counts the removed one.
        const QSignalBlocker block(m_pTabs);
        m_pStack->removeWidget(page);
        m_pTabs->removeTab(index);
    }
    page->hide();
    page->setParent(nullptr);
    // Pages behind the removed one move down: with page 3 active, removing page 1 leaves the same
    // page active as 2. When the active page itself goes, the page now at its index opens, or the
    // new last one if there is none: removing page 2 of 0..2 opens page 1. There is no old page
    // left to ask, hence the false.
    if (index < m_nActive)
        --m_nActive;
    else if (wasActive) {
        m_nActive = -1;
        if (m_bBuilt && !m_Pages.empty())
            ActivatePage(std::min(index, GetPageCount() - 1), false);
    }
    if (m_bBuilt)
        UpdateButtons();
}

void CPropertySheet::ForgetPage(CPropertyPage* page)
{
    // Called from the page's destructor, so the page is only an address here and none of its
    // methods may be called. Its removal from the stack is left to Qt, which drops a destroyed
    // child widget. Unlike RemovePage, this opens no other page; if the active one goes,
    // GetActivePage answers null until a page is chosen.
    const auto it = std::find(m_Pages.begin(), m_Pages.end(), page);
    if (it == m_Pages.end())
        return;
    const int index = static_cast<int>(it - m_Pages.begin());
    m_Pages.erase(it);
    if (m_bBuilt) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->removeTab(index);
    }
    if (index < m_nActive)
        --m_nActive;
    else if (index == m_nActive)
        m_nActive = -1;
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_Pages[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    const auto it = std::find(m_Pages.begin(), m_Pages.end(), page);
    return it == m_Pages.end() ? -1 : static_cast<int>(it - m_Pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_nActive);
}

bool CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    // Without a window the index is only remembered for OnInitDialog, so true does not yet mean
    // that the page agreed to open.
    if (!m_bBuilt) {
        m_psh.nStartPage = index;
        return true;
    }
    return ActivatePage(index, true);
}

bool CPropertySheet::SetActivePage(CPropertyPage* page)
{
    // A page not in the sheet has index -1, which the other overload refuses.
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::SetWizardMode()
{
    m_psh.dwFlags |= PSH_WIZARD;
}

void CPropertySheet::SetWizardButtons(DWORD flags)
{
    m_dwWizardButtons = flags;
    if (m_bBuilt)
        UpdateButtons();
}

QPushButton* CPropertySheet::GetButton(int commandId) const
{
    switch (commandId) {
    case IDOK:
        return m_pOK;
    case IDCANCEL:
        return m_pCancel;
    case ID_APPLY_NOW:
        return m_pApply;
    case IDHELP:
        return m_pHelp;
    case ID_WIZBACK:
        return m_pBack;
    case ID_WIZNEXT:
        return m_pNext;
    case ID_WIZFINISH:
        return m_pFinish;
    default:
        return nullptr;
    }
}

BOOL CPropertySheet::OnInitDialog()
{
    BuildWindow();
    if (m_Pages.empty())
        return TRUE;
    // The list must not be empty here, since the upper bound would fall below the lower one. A
    // start page of 7 among three pages becomes 2, and the loop then tries 2, 0 and 1.
    int start = std::clamp(m_psh.nStartPage, 0, GetPageCount() - 1);
    // A start page that refuses to open hands over to the next that will.
    for (int tried = 0; tried < GetPageCount(); ++tried) {
        if (ActivatePage((start + tried) % GetPageCount(), false))
            break;
    }
    return TRUE;
}

void CPropertySheet::BuildWindow()
{
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    const bool wizard = IsWizard();
    m_pLayout = new QVBoxLayout(this);
    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName(QStringLiteral("tabs"));
    m_pTabs->setDrawBase(true);
    // A wizard has the tab bar too, only hidden, so that the index handling is the same for both
    // kinds.
    m_pTabs->setVisible(!wizard);
    m_pLayout->addWidget(m_pTabs);
    m_pStack = new QStackedWidget(this);
    m_pStack->setFrameShape(wizard ? QFrame::NoFrame : QFrame::StyledPanel);
    m_pLayout->addWidget(m_pStack, 1);
    for (CPropertyPage* page : m_Pages) {
        m_pStack->addWidget(page);
        m_pTabs->addTab(page->GetCaption().ToQString());
    }
    // Connected after the tabs are added: the bar selects its first tab at once, and the signal
    // would open page 0 before the buttons exist and whatever the start page is.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) { OnTabChanged(index); });
    if (!wizard) {
        // Ctrl+Tab and Ctrl+Shift+Tab step through the pages, as on every
        // tabbed sheet; a page that refuses to be left keeps the focus.
        const auto step = [this](int by) {
            const int count = GetPageCount();
            // Adding the count keeps the remainder from going negative: stepping back from page 0
            // of 3 gives (0 - 1 + 3) % 3 = 2.
            if (count > 1)
                SetActivePage((GetActiveIndex() + by + count) % count);
        };
        auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
        connect(next, &QShortcut::activated, this, [step] { step(1); });
        // Qt reports Tab with Shift held as Key_Backtab, so the shortcut must name that key.
        auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
        connect(previous, &QShortcut::activated, this, [step] { step(-1); });
    }
    if (wizard) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        m_pLayout->addWidget(line);
    }

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto makeButton = [this, row](UINT textId, int commandId) {
        auto* button = new QPushButton(DialogText(textId), this);
        // The command id as object name lets a button be found by its number.
        button->setObjectName(QString::number(commandId));
        // With auto-default on, whichever button has the focus would take Enter from the one
        // UpdateButtons chooses.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    if (wizard) {
        m_pBack = makeButton(IDS_BUTTON_BACK, ID_WIZBACK);
        m_pNext = makeButton(IDS_BUTTON_NEXT, ID_WIZNEXT);
        m_pFinish = makeButton(IDS_BUTTON_FINISH, ID_WIZFINISH);
        m_pCancel = makeButton(IDS_BUTTON_CANCEL, IDCANCEL);
        connect(m_pBack, &QPushButton::clicked, this, [this] { PressButton(PSBTN_BACK); });
        connect(m_pNext, &QPushButton::clicked, this, [this] { PressButton(PSBTN_NEXT); });
        connect(m_pFinish, &QPushButton::clicked, this, [this] { PressButton(PSBTN_FINISH); });
    } else {
        m_pOK = makeButton(IDS_BUTTON_OK, IDOK);
        m_pCancel = makeButton(IDS_BUTTON_CANCEL, IDCANCEL);
        m_pApply = makeButton(IDS_BUTTON_APPLY, ID_APPLY_NOW);
        connect(m_pOK, &QPushButton::clicked, this, [this] { PressButton(PSBTN_OK); });
        connect(m_pApply, &QPushButton::clicked, this, [this] { PressButton(PSBTN_APPLYNOW); });
    }
    connect(m_pCancel, &QPushButton::clicked, this, [this] { PressButton(PSBTN_CANCEL); });
    m_pHelp = makeButton(IDS_BUTTON_HELP, IDHELP);
    connect(m_pHelp, &QPushButton::clicked, this, [this] { PressButton(PSBTN_HELP); });
    m_pLayout->addLayout(row);
    UpdateButtons();
}

void CPropertySheet::UpdateButtons()
{
    if (!m_bBuilt)
        return;
    const CPropertyPage* active = GetActivePage();
    m_pHelp->setVisible((m_psh.dwFlags & PSH_HASHELP) && !IsButtonHidden(IDHELP));
    m_pHelp->setEnabled(active && (active->m_psp.dwFlags & PSP_HASHELP));
    m_pCancel->setVisible(!IsButtonHidden(IDCANCEL));
    if (IsWizard()) {
        const DWORD flags = m_dwWizardButtons;
        // Either finish flag puts Finish in the place of Next: Back with PSWIZB_FINISH shows Back
        // and Finish and hides Next. PSWIZB_DISABLEDFINISH does the same but leaves Finish greyed.
        // With PSH_WIZARDHASFINISH both buttons stay and Finish is always enabled.
        const bool finishInPlace = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
        const bool alwaysFinish = (m_psh.dwFlags & PSH_WIZARDHASFINISH) != 0;
        m_pBack->setEnabled((flags & PSWIZB_BACK) != 0);
        m_pNext->setVisible(alwaysFinish || !finishInPlace);
        m_pNext->setEnabled((flags & PSWIZB_NEXT) != 0);
        m_pFinish->setVisible(alwaysFinish || finishInPlace);
        m_pFinish->setEnabled(alwaysFinish || (flags & PSWIZB_FINISH) != 0);
        QPushButton* preferred = m_pFinish->isVisible() && m_pFinish->isEnabled() && !m_pNext->isEnabled()
                                     ? m_pFinish
                                     : m_pNext->isVisible() && m_pNext->isEnabled() ? m_pNext : m_pFinish;
        m_pNext->setDefault(preferred == m_pNext);
        m_pFinish->setDefault(preferred == m_pFinish);
        return;
    }
    m_pOK->setVisible(!IsButtonHidden(IDOK));
    m_pOK->setDefault(true);
    m_pApply->setVisible(!(m_psh.dwFlags & PSH_NOAPPLYNOW) && !IsButtonHidden(ID_APPLY_NOW));
    UpdateApplyButton();
}

void CPropertySheet::UpdateApplyButton()
{
    // The button is missing in a wizard and before the window is built, yet a page may call
    // SetModified in either case.
    if (!m_pApply)
        return;
    const bool modified = std::any_of(m_Pages.begin(), m_Pages.end(),
                                      [](const CPropertyPage* page) { return page->IsModified(); });
    m_pApply->setEnabled(modified);
}

// Changes the active page in a fixed order: the old page may refuse to be left (asked only with
// notifyOld), then the new one is initialised on its first visit and may refuse to open. m_nActive
// changes only after these answers, so a refusal leaves the old page active. An index without a
// page gives false; the page already active gives true without any notification.
bool CPropertySheet::ActivatePage(int index, bool notifyOld)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    if (index == m_nActive)
        return true;
    CPropertyPage* old = GetActivePage();
    if (notifyOld && old && !old->OnKillActive())
        return false;
    if (!page->InitDialog() || !page->OnSetActive()) {
        // The old page keeps the sheet.
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(m_nActive);
        return false;
    }
    m_nActive = index;
    // A sheet not yet shown lays its page out when it is shown: laid out
    // now, each page visited before that would be laid out at a size it
    // does not keep.
    QLayout* pageLayout = isVisible() ? nullptr : page->layout();
    // From here pageLayout is set only if this call switches the layout off, so a layout the page
    // had disabled itself is not enabled below.
    if (pageLayout && pageLayout->isEnabled())
        pageLayout->setEnabled(false);
    else
        pageLayout = nullptr;
    m_pStack->setCurrentWidget(page);
    if (pageLayout)
        pageLayout->setEnabled(true);
    {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(index);
    }
    UpdateButtons();
    return true;
}

void CPropertySheet::OnTabChanged(int index)
{
    // The tab bar has already moved when it signals, so a refusal must move it back, blocked so
    // that this does not come here again.
    if (!ActivatePage(index, true)) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(m_nActive);
    }
}

void CPropertySheet::CancelToClose()
{
    m_bCancelToClose = true;
    if (m_pCancel)
        m_pCancel->setText(QStringLiteral("Close"));
}

bool CPropertySheet::ApplyPages()
{
    CPropertyPage* active = GetActivePage();
    // The active page is asked as though it were being left, which gives it the chance to refuse
    // its input before any page applies.
    if (active && !active->OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_Pages[i];
        if (!page->IsInitialised())
            continue;
        if (!page->OnApply()) {
            // The refusing page is brought to the front; the active page has agreed to be left
            // already and is not asked twice. If page 1 of 0..2 refuses, page 0 has applied, page
            // 2 is not asked, and all keep their modified flags.
            ActivatePage(i, false);
            return false;
        }
    }
    // Cleared directly, because SetModified would refresh the Apply button once for each page.
    for (CPropertyPage* page : m_Pages)
        page->m_bModified = false;
    UpdateApplyButton();
    return true;
}

// Clicks, the OnOK and OnCancel overrides and scripted presses meet here. The wizard cases test
// the button flags again, since a call that does not come from a click is not stopped by a
// disabled button.
void CPropertySheet::PressButton(int button)
{
    switch (button) {
    case PSBTN_OK:
        if (IsWizard())
            return;
        if (ApplyPages())
            EndSheet(IDOK);
        return;
    case PSBTN_APPLYNOW:
        if (!IsWizard())
            ApplyPages();
        return;
    case PSBTN_CANCEL:
        // Only the active page can stop the cancel; once it agrees, each page that was ever opened
        // is reset.
        if (CPropertyPage* active = GetActivePage(); active && !active->OnQueryCancel())
            return;
        for (CPropertyPage* page : m_Pages) {
            if (page->IsInitialised())
                page->OnReset();
        }
        EndSheet(IDCANCEL);
        return;
    case PSBTN_HELP:
        OnHelp();
        return;
    case PSBTN_BACK:
        if (IsWizard() && (m_dwWizardButtons & PSWIZB_BACK))
            OnWizardMove(false);
        return;
    case PSBTN_NEXT:
        if (IsWizard() && (m_dwWizardButtons & PSWIZB_NEXT))
            OnWizardMove(true);
        return;
    case PSBTN_FINISH:
        if (IsWizard() && ((m_dwWizardButtons & PSWIZB_FINISH) || (m_psh.dwFlags & PSH_WIZARDHASFINISH)))
            OnWizardFinishPressed();
        return;
    default:
        return;
    }
}

void CPropertySheet::OnWizardMove(bool forward)
{
    CPropertyPage* active = GetActivePage();
    if (!active)
        return;
    const LRESULT answer = forward ? active->OnWizardNext() : active->OnWizardBack();
    if (answer == -1)
        return;
    // Stays -1 when no page has the template id given as the answer, and the wizard then does not
    // move. Stepping past either end is caught by the same range test below.
    int target = -1;
    if (answer == 0)
        target = m_nActive + (forward ? 1 : -1);
    else {
        for (int i = 0; i < GetPageCount(); ++i) {
            if (static_cast<LRESULT>(m_Pages[i]->GetTemplateId()) == answer) {
                target = i;
                break;
            }
        }
    }
    // The page's OnKillActive is still asked, so it can hold the move even after OnWizardNext or
    // OnWizardBack allowed it.
    if (target >= 0 && target < GetPageCount())
        ActivatePage(target, true);
}

void CPropertySheet::OnWizardFinishPressed()
{
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnWizardFinish())
        return;
    // A wizard ends with ID_WIZFINISH rather than IDOK, and OnApply is not called: pages must
    // store their results in their own wizard notifications.
    EndSheet(ID_WIZFINISH);
}

void CPropertySheet::OnOK()
{
    // In a wizard this counts as Finish, which PressButton ignores while finishing is not allowed.
    PressButton(IsWizard() ? PSBTN_FINISH : PSBTN_OK);
}

void CPropertySheet::OnCancel()
{
    PressButton(PSBTN_CANCEL);
}

void CPropertySheet::OnHelp()
{
    if (CPropertyPage* active = GetActivePage(); active && (active->m_psp.dwFlags & PSP_HASHELP))
        active->OnHelp();
}

void CPropertySheet::PressScripted(int result)
{
    // The three known results go through the pages, which may refuse; any other value closes the
    // sheet without asking them.
    if (result == IDOK)
        OnOK();
    else if (result == IDCANCEL)
        OnCancel();
    else if (result == ID_WIZFINISH)
        PressButton(PSBTN_FINISH);
    else
        EndSheet(result);
}

void CPropertySheet::EndSheet(int result)
{
    // Told before EndDialog, while the dialog has not yet ended.
    OnSheetClosing(result);
    EndDialog(result);
}
