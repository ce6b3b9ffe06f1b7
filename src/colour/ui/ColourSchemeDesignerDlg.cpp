/*
 * Runs the colour scheme designer. The map panel holds the scheme being designed, while the two
 * tabs and dropped colours change it. With preview on, ApplyScheme runs a command on the document
 * for each change, inside one transaction that stays open as long as the dialog does. OK replaces
 * the previews of a modified scheme by a single command, and Cancel abandons the transaction.
 */
#include "colour/ui/ColourSchemeDesignerDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "colour/ui/ColourSchemeDesignerDlgColourTab.h"
#include "colour/ui/ColourSchemeDesignerDlgSchemeTab.h"
#include "colour/ui/SchemeMapPanel.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/SchemeCmd.h"
#include "dialogs/DialogExchange.h"
#include "dialogs/WebBackgroundEditor.h"
#include "model/settings/WebBackgroundInfo.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"

namespace {

constexpr DWORD kHelpContext = 344;
constexpr UINT kHelpContextCommand = 1;

} // namespace

ColourSchemeDesignerDlg::ColourSchemeDesignerDlg(DornelDoc* document, bool startOnSchemeList, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_bStartOnSchemeList(startOnSchemeList)
{
    setObjectName(QStringLiteral("ColourSchemeDesignerDlg"));
    setWindowTitle(QStringLiteral(" Color Scheme Designer"));
    // The starting scheme is a copy, so it keeps its values while previews change the document's
    // scheme. Without a document there is no transaction either, and ApplyScheme does nothing.
    if (m_pDocument) {
        if (const ColourScheme* current = m_pDocument->GetColourScheme())
            m_pStartingScheme = Kernel::CPtr<ColourScheme>(current->Clone());
        m_pTransaction = std::make_unique<CmdTransaction>(m_pDocument, CString());
    }
    m_pMapPanel = new SchemeMapPanel(this, this);
    m_pMapPanel->SetDocument(m_pDocument);
    m_pColourTab = new ColourSchemeDesignerDlgColourTab(m_pDocument, this, this);
    m_pSchemeTab = new ColourSchemeDesignerDlgSchemeTab(m_pDocument, this);
}

// Qt takes a deleted child out of its parent, so the base destructor does not delete the pages a
// second time.
ColourSchemeDesignerDlg::~ColourSchemeDesignerDlg()
{
    // The pages go first: the colour tab keeps the last base colour.
    delete m_pColourTab;
    delete m_pSchemeTab;
    // Ending the block leaves what OK applied as one step, or nothing after
    // Cancel.
    m_pTransaction.reset();
}

BOOL ColourSchemeDesignerDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Site Color Scheme:"), this));
    m_pMapPanel->setObjectName(QString::number(IDC_MAP));
    m_pMapPanel->setMinimumSize(180, 264);
    if (m_pDocument)
        if (const ColourScheme* current = m_pDocument->GetColourScheme())
            m_pMapPanel->SetScheme(current);
    left->addWidget(m_pMapPanel, 1);
    left->addWidget(new QLabel(QStringLiteral("Background Image Properties:"), this));
    auto* change = new QPushButton(QStringLiteral("Change"), this);
    change->setObjectName(QString::number(IDC_CHANGE_BACKGROUND));
    connect(change, &QPushButton::clicked, this, &ColourSchemeDesignerDlg::OnChangeBackground);
    left->addWidget(change);
    m_pPreview = new QCheckBox(QStringLiteral("Preview changes:"), this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setLayoutDirection(Qt::RightToLeft);
    // The box is set before its signal is connected, so showing the initial state does not apply a
    // scheme.
    DDX_CheckBool(false, m_pPreview, m_bPreviewChanges);
    connect(m_pPreview, &QCheckBox::toggled, this, &ColourSchemeDesignerDlg::OnPreviewChanged);
    left->addWidget(m_pPreview);
    body->addLayout(left);

    m_pSheet = new QTabWidget(this);
    m_pSheet->setObjectName(QString::number(IDC_SHEET));
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(m_pColourTab), static_cast<CPropertyPage*>(m_pSchemeTab)}) {
        page->InitDialog();
        m_pSheet->addTab(page, page->m_psp.pszTitle.ToQString());
    }
    body->addWidget(m_pSheet, 1);
    layout->addLayout(body, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QString::number(9));
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(buttons, &QDialogButtonBox::helpRequested, this, &ColourSchemeDesignerDlg::OnHelp);
    // Enter in an edit must not close the designer: only the OK button does.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // A push button inside a dialog is auto-default unless told otherwise. The loop has to
        // come after the pages and the button box are built, because findChildren sees only
        // buttons that already exist.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    layout->addWidget(buttons);
    if (m_bStartOnSchemeList)
        m_pSheet->setCurrentWidget(m_pSchemeTab);
    return TRUE;
}

// Does nothing without a document, a scheme or an open transaction. The command joins the
// transaction, so Abandon can take it back together with the others.
void ColourSchemeDesignerDlg::ApplyScheme(const ColourScheme* scheme)
{
    if (!m_pDocument || !scheme || !m_pTransaction)
        return;
    m_pTransaction->DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new SchemeCmd(*m_pDocument, *scheme, kSchemeColourParts, kSetColourScheme)));
    m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
}

// Puts the scheme in the map first, then applies what the map holds. It does not mark the designer
// as modified; a caller for whom the change counts has to do that.
void ColourSchemeDesignerDlg::SetScheme(ColourScheme* scheme)
{
    m_pMapPanel->SetScheme(scheme);
    m_pMapPanel->update();
    if (m_pDocument && m_bPreviewChanges)
        ApplyScheme(m_pMapPanel->GetScheme());
}

ColourScheme* ColourSchemeDesignerDlg::GetScheme()
{
    return m_pMapPanel->GetScheme();
}

void ColourSchemeDesignerDlg::OnPreviewChanged()
{
    DDX_CheckBool(true, m_pPreview, m_bPreviewChanges);
    if (!m_pDocument)
        return;
    if (m_bPreviewChanges)
        ApplyScheme(m_pMapPanel->GetScheme());
    else if (m_pStartingScheme)
        ApplyScheme(m_pStartingScheme.get());
}

// Gives the dragged colour to whatever lies under the point, which is in screen coordinates. The
// map is tried first, then the colour tab, provided it is the current page; anywhere else the drop
// changes nothing.
void ColourSchemeDesignerDlg::DropColour(const QPoint& screen)
{
    // The colour and the drag kind are read further down, so ending the drag must leave both in
    // place.
    EndColourDrag();
    UpdateDragCursor();
    const auto under = [&](const QWidget* widget) {
        return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(screen));
    };
    if (under(m_pMapPanel)) {
        m_pMapPanel->SetColourAt(GetDraggedColour(), screen);
        if (m_pDocument && m_bPreviewChanges)
            ApplyScheme(m_pMapPanel->GetScheme());
        SetModified(true);
    } else if (under(m_pSheet) && m_pSheet->currentWidget() == m_pColourTab) {
        m_pColourTab->DropColour(GetDraggedColour(), GetDragKind(), screen);
        if (m_pDocument && m_bPreviewChanges)
            ApplyScheme(m_pMapPanel->GetScheme());
        SetModified(true);
    }
}

void ColourSchemeDesignerDlg::OnOK()
{
    if (m_bModified && m_pDocument) {
        // The previews go, and the designed scheme is the block's one step.
        m_pTransaction->Abandon();
        // The old transaction must end before the next begins. Assignment alone would construct
        // the new one while the old was still open.
        m_pTransaction.reset();
        m_pTransaction = std::make_unique<CmdTransaction>(m_pDocument, CString());
        ApplyScheme(m_pMapPanel->GetScheme());
    }
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
    EndDialog(IDOK);
}

void ColourSchemeDesignerDlg::OnCancel()
{
    // The abandoned transaction object itself stays until the destructor ends it.
    if (m_pTransaction)
        m_pTransaction->Abandon();
    EndDialog(IDCANCEL);
}

void ColourSchemeDesignerDlg::OnChangeBackground()
{
    // The editor's result goes into a copy, so cancelling the editor leaves the map's scheme as it
    // was.
    Kernel::CPtr<ColourScheme> clone(m_pMapPanel->GetScheme()->Clone());
    WebBackgroundInfo background;
    clone->ExportPageBackground(background);
    WebBackgroundEditor editor(m_pDocument, this);
    editor.SetBackground(&background);
    if (editor.DoModal() != IDOK)
        return;
    // The background alone does not count as a change of the scheme.
    clone->ApplyPageBackground(editor.GetBackground());
    SetScheme(clone.get());
}

void ColourSchemeDesignerDlg::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(kHelpContext, kHelpContextCommand);
}
