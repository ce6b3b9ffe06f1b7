/*
 * Edits the working bar's style on a clone and decides at commit whether the clone stays a style
 * of its own or passes its values to the shared one. PrepareStyle makes the clone and sets it on
 * the working bar, the inherited controls edit it, and OnCommit settles the outcome. When the bar
 * is exchanged, OnBarChanging drops the clone and OnBarChanged makes the next one. The controls
 * show the clone's options, so they are cleared before it goes and filled after its successor
 * exists.
 */
#include "web/navbars/ui/ScriptNavBarStylePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "commands/CmdTransaction.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleEditCmd.h"
#include "web/navbars/assets/NavBarStyleNaming.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"
#include "web/navbars/ui/ScriptNavBarTypePage.h"

// A missing sheet counts as a new bar. A new bar starts with CopyStyle, as there is no edited bar
// whose style it could share; an edited bar starts with ShareExisting.
ScriptNavBarStylePage::ScriptNavBarStylePage(ScriptNavBarPropSheet* sheet)
    : NavBarStyleEditDlg<ScriptNavBarPropPage>(sheet ? sheet->GetDocument() : nullptr, sheet, IDD, CString(u"Style")),
      m_bNewBar(!sheet || !sheet->GetEditedBar()),
      m_nChoice(m_bNewBar ? CopyStyle : ShareExisting)
{
    UsePreviewWindow();
    // An edited bar gets its clone here if the sheet already has a working bar, so the clone does
    // not depend on the user opening this page.
    if (!m_bNewBar)
        PrepareStyle();
}

ScriptNavBarStylePage::~ScriptNavBarStylePage()
{
    if (IsInitialised())
        HandleDestroy();
    DropStyleCopy();
}

NavBarStyle* ScriptNavBarStylePage::GetStyle() const
{
    return m_pStyleCopy ? m_pStyleCopy->GetStyle() : nullptr;
}

int* ScriptNavBarStylePage::GetColumnWidths(bool flat)
{
    // Static and handed out writable, so widths that a caller stores here last for the program's
    // run and apply to later pages too.
    static int flatWidths[2] = {150, 200};
    static int groupedWidths[2] = {135, 150};
    return flat ? flatWidths : groupedWidths;
}

void ScriptNavBarStylePage::DropStyleCopy()
{
    if (!m_pStyleCopy)
        return;
    m_pStyleCopy->SetDocument(nullptr);
    RemoveAssetIfListed(GetDocument(), m_pStyleCopy.get());
    // Cleared last, because both steps above still need the asset.
    m_pStyleCopy = nullptr;
}

void ScriptNavBarStylePage::PrepareStyle()
{
    DropStyleCopy();
    ScriptNavBarObject* bar = GetWorkingBar();
    if (!bar)
        return;
    // Held by a counted pointer, since the bar and the document's list may both let go of the
    // style further down while it is still in use here.
    Kernel::CPtr<NavBarStyleDocAsset> previous(bar->GetNavBarStyleDocAsset());
    if (previous && previous->GetStyle())
        m_pStyleCopy = Kernel::CPtr<NavBarStyleDocAsset>(dynamic_cast<NavBarStyleDocAsset*>(previous->Clone()));
    // Without a usable previous style the clone is null, and the bar is left without a style.
    bar->SetNavBarStyleDocAsset(m_pStyleCopy.get());
    // The catalogue's bar brought its style into the document's list.
    if (m_bNewBar && previous)
        RemoveAssetIfListed(GetDocument(), previous.get());
    if (!m_pStyleCopy)
        return;
    NavBarStyleAssets styles;
    CollectStylesOfType(GetDocument(), bar->GetScriptName(), styles, m_pStyleCopy.get());
    MakeUniqueStyleName(styles, m_pStyleCopy.get());
    MakeUniqueStyleId(styles, m_pStyleCopy.get());
    // Taken after the name was made unique, so that OnCommit can tell a generated name from one
    // the user typed.
    m_strPreparedName = m_pStyleCopy->GetStyle()->GetName();
}

void ScriptNavBarStylePage::Refill()
{
    // Before the page has controls there is nothing to clear or fill, and making the clone is
    // enough; OnInitDialog does the filling later.
    if (!IsInitialised()) {
        PrepareStyle();
        return;
    }
    ClearControls();
    PrepareStyle();
    FillControls();
    UpdateControls();
    RefreshPreview(false);
}

void ScriptNavBarStylePage::ReadChoice()
{
    // Without the buttons, m_nChoice keeps its earlier value, so OnCommit also works for a page
    // that was not opened.
    if (m_pShare && m_pCopy)
        m_nChoice = m_pShare->isChecked() ? ShareExisting : CopyStyle;
}

void ScriptNavBarStylePage::UpdateControls()
{
    NavBarStyleEditDlg<ScriptNavBarPropPage>::UpdateControls();
    if (!m_pShare || !m_pCopy)
        return;
    ReadChoice();
    // Sharing or copying is a real choice just for an edited bar with a style; otherwise the
    // buttons show the state but cannot be changed.
    const bool enable = !m_bNewBar && m_pStyleCopy;
    m_pShare->setEnabled(enable);
    m_pCopy->setEnabled(enable);
}

BOOL ScriptNavBarStylePage::OnInitDialog()
{
    const BOOL answer = NavBarStyleEditDlg<ScriptNavBarPropPage>::OnInitDialog();
    m_pShare = new QRadioButton(QStringLiteral("Share existing style"), this);
    m_pShare->setObjectName(QString::number(IDC_SHARE));
    m_pCopy = new QRadioButton(QStringLiteral("Copy style"), this);
    m_pCopy->setObjectName(QString::number(IDC_COPY));
    (m_nChoice == ShareExisting ? m_pShare : m_pCopy)->setChecked(true);
    connect(m_pShare, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(m_pCopy, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    auto* row = new QHBoxLayout;
    row->addWidget(m_pShare);
    row->addWidget(m_pCopy);
    row->addStretch(1);
    // The preview or note goes in at 0 afterwards and pushes this row down: the final order is
    // preview 0, the former first item 1, this row 2.
    GetMainLayout()->insertLayout(1, row);
    if (CWebBrowser* preview = CreatePreviewWindow()) {
        GetMainLayout()->insertWidget(0, preview, 1);
        RzAddControl(preview, 0x2120);
    } else if (QLabel* note = CreateNoPreviewNote()) {
        GetMainLayout()->insertWidget(0, note, 1);
        RzAddControl(note, 0x2120);
    }
    RzAddControl(GetOptionListCtrl(), 0x2100);
    RzAddControl(GetGroupTree(), 0x2000);
    // The first fill ran before the copy existed for a new bar.
    ClearControls();
    PrepareStyle();
    FillControls();
    RefreshPreview(true);
    UpdateControls();
    m_bInitialised = true;
    return answer;
}

void ScriptNavBarStylePage::OnGroupShown(bool flag)
{
    // The text for a group without options; the flag says whether to show
    // it now (never with options listed: the message row takes every click).
    GetOptionListCtrl()->SetEmptyMessage(flag, LoadResString(IDS_NO_OPTIONS));
}

void ScriptNavBarStylePage::OnOptionEdited()
{
    RefreshPreview(false);
}

void ScriptNavBarStylePage::OnBarChanging()
{
    // The controls let go of the old options before the clone is dropped. They are then filled
    // again with GetStyle returning null, which leaves the page without a style until
    // OnBarChanged.
    if (IsInitialised())
        ClearControls();
    DropStyleCopy();
    if (IsInitialised()) {
        FillControls();
        UpdateControls();
    }
}

void ScriptNavBarStylePage::OnBarChanged()
{
    ScriptNavBarTypePage* types = GetPropSheet() ? GetPropSheet()->GetTypePage() : nullptr;
    // The type page knows whether the pick came from the catalogue or the document. The choice is
    // reset to match, so an earlier click on the buttons does not carry over to another bar.
    m_bNewBar = types ? types->IsNewBar() : m_bNewBar;
    m_nChoice = m_bNewBar ? CopyStyle : ShareExisting;
    if (m_pShare && m_pCopy)
        (m_nChoice == ShareExisting ? m_pShare : m_pCopy)->setChecked(true);
    Refill();
}

BOOL ScriptNavBarStylePage::OnSetActive()
{
    NavBarStyleEditDlg<ScriptNavBarPropPage>::OnSetActive();
    RefreshPreview(true);
    return TRUE;
}

BOOL ScriptNavBarStylePage::OnApply()
{
    return AcceptTree() ? TRUE : FALSE;
}

void ScriptNavBarStylePage::OnCommit(CmdTransaction& transaction, ScriptNavBarObject* newBar)
{
    ScriptNavBarTypePage* types = GetPropSheet() ? GetPropSheet()->GetTypePage() : nullptr;
    // Once a bar was picked on the type page, the pointer is let go without DropStyleCopy. The
    // destructor then finds null and does not take the style out of the document's list.
    if (types && types->IsChosen()) {
        // The new bar keeps the copy.
        m_pStyleCopy = nullptr;
        return;
    }
    ScriptNavBarObject* edited = GetEditedBar();
    NavBarStyleDocAsset* shared = edited ? edited->GetNavBarStyleDocAsset() : nullptr;
    ReadChoice();
    if (m_pStyleCopy && m_pStyleCopy->GetStyle() && m_nChoice == ShareExisting && !m_bNewBar && shared && newBar) {
        // The page's clone keeps its own style object, so the command is given a further clone.
        NavBarStyle* replacement = m_pStyleCopy->GetStyle()->Clone();
        if (NavBarStyle* old = shared->GetStyle()) {
            // The clone's id was made unique, but the shared style must keep its identity. The
            // name follows suit: with "Blue" shared and "Blue 2" prepared, an untouched "Blue 2"
            // goes back to "Blue", while a typed "Navy" stays.
            replacement->SetId(old->GetId());
            // The unique name was made for a copy: a shared style keeps its
            // own unless the user typed another.
            if (replacement->GetName() == m_strPreparedName)
                replacement->SetName(old->GetName());
        }
        // The new bar points to the shared asset and not to the clone, so the values set by the
        // command reach it together with the other bars on that style.
        newBar->SetNavBarStyleDocAsset(shared);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavBarStyleEditCmd(shared, replacement)));
    }
}
