/*
 * Runs the page that starts a site scan and filters its results by page, error type and disabled
 * kinds. The controls pass their choices to the list control, which owns the scan engine and the
 * rows, and the list answers with ProblemsChanged, upon which the page refreshes its description,
 * filter button and manager buttons. The choices live in file-level variables, so a page opened
 * later in the same process starts with them. LoadList must run before the filters have a document
 * to work on, and it leaves the list empty until Start is pressed.
 */
#include "web/sitemanager/ui/WebSiteManagerChecker.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/mfc/DialogResults.h"
#include "web/publish/ui/HTMLExportBaseDlg.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorDetector.h"
#include "web/sitecheck/ui/WebSiteErrorFilterDlg.h"
#include "web/sitemanager/ui/ErrorFilterButton.h"
#include "web/sitemanager/ui/ErrorTypeComboEx.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerCheckerListCtrl.h"
#include "dialogs/WebTreeComboEx.h"

namespace {

// Kept for the life of the process, never stored.
int s_nType = 0;
// Index of the scan combo: 0 is the Quick Scan and 1 the Full Scan, so the order in which the
// items are added matters.
int s_nScanMode = 0;
// Number of entries the page combo had when s_nPageSelection was stored. The two are saved
// together and handed to Fill together; -1 is a count no combo can have.
int s_nPageCount = -1;
int s_nPageSelection = 0;

} // namespace

// Builds the controls, restores the remembered type and scan mode, and connects the signals last.
// The page combo stays unfilled until LoadList.
WebSiteManagerChecker::WebSiteManagerChecker(DornelDoc* document, CView* view, int currentSpreadIndex,
                                             WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pPageCombo(new WebTreeComboEx(this)), m_pScanCombo(new QComboBox(this)),
      m_pTypeCombo(new ErrorTypeComboEx(this)), m_pFilter(new ErrorFilterButton(this)),
      m_pStart(new QPushButton(QStringLiteral("Start"), this)), m_pList(new WebSiteManagerCheckerListCtrl(this)),
      m_pDescription(new QPlainTextEdit(this))
{
    // Object names are the control ids written as decimal text, so the page combo can be looked up
    // as "25965".
    m_pPageCombo->setObjectName(QString::number(kPageCombo));
    m_pScanCombo->setObjectName(QString::number(kScanCombo));
    m_pTypeCombo->setObjectName(QString::number(kTypeCombo));
    m_pFilter->setObjectName(QString::number(kFilterButton));
    m_pStart->setObjectName(QString::number(kStart));
    m_pList->setObjectName(QString::number(kList));
    m_pDescription->setObjectName(QString::number(kDescription));
    m_pDescription->setReadOnly(true);
    m_pDescription->setMaximumHeight(80);
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and could then take the
    // Enter key meant for another control.
    m_pStart->setAutoDefault(false);
    m_pFilter->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Page:"), this), 0, 0);
    layout->addWidget(m_pPageCombo, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Scan:"), this), 0, 2);
    layout->addWidget(m_pScanCombo, 0, 3);
    layout->addWidget(new QLabel(QStringLiteral("Type:"), this), 1, 0);
    layout->addWidget(m_pTypeCombo, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Filter:"), this), 1, 2);
    layout->addWidget(m_pFilter, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Perform Scan:"), this), 2, 0);
    layout->addWidget(m_pStart, 2, 1, Qt::AlignLeft);
    layout->addWidget(m_pList, 3, 0, 1, 4);
    layout->addWidget(m_pDescription, 4, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    // Row 3, the list, takes the spare height, while the description below it is capped at 80
    // pixels.
    layout->setRowStretch(3, 1);
    m_pList->SetOwner(this);
    RzAddControl(m_pPageCombo, StretchWidth);
    RzAddControl(m_pTypeCombo, StretchWidth);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
    m_pTypeCombo->Fill();
    m_pScanCombo->addItem(QStringLiteral("Quick Scan"));
    m_pScanCombo->addItem(QStringLiteral("Full Scan"));
    // The remembered indexes are set before the connections below; otherwise the handlers would
    // run and refill a list that has no engine or document yet.
    m_pTypeCombo->setCurrentIndex(s_nType);
    m_pScanCombo->setCurrentIndex(s_nScanMode);
    setTabOrder(m_pPageCombo, m_pScanCombo);
    setTabOrder(m_pScanCombo, m_pTypeCombo);
    setTabOrder(m_pTypeCombo, m_pFilter);
    setTabOrder(m_pFilter, m_pStart);
    setTabOrder(m_pStart, m_pList);
    connect(m_pPageCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnPageChanged(index); });
    connect(m_pTypeCombo, &QComboBox::currentIndexChanged, this, [this](int type) { OnTypeChanged(type); });
    connect(m_pScanCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnScanChanged(index); });
    connect(m_pFilter, &QPushButton::clicked, this, [this] { OnFilter(); });
    connect(m_pStart, &QPushButton::clicked, this, [this] { OnStart(); });
    // The argument of EnablePageButtons is ignored; the button states come from the list's current
    // row.
    connect(m_pList, &WebSiteManagerCheckerListCtrl::ProblemsChanged, this, [this] {
        UpdateFilterButton();
        EnablePageButtons(true);
    });
    UpdateFilterButton();
}

// The list is a child widget that Qt destroys after this body, so it can still be used here.
// Widths are saved first, and just for a page that was activated, so that an unopened page does
// not overwrite the remembered ones.
WebSiteManagerChecker::~WebSiteManagerChecker()
{
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->FreeRowData();
    m_pList->ReleaseRows();
}

void WebSiteManagerChecker::ResetRemembered()
{
    s_nType = 0;
    s_nScanMode = 0;
    s_nPageCount = -1;
    s_nPageSelection = 0;
    WebSiteManagerCheckerListCtrl::ResetRemembered();
}

void WebSiteManagerChecker::InstallPublishOpener()
{
    // The manager is modal and lives on the stack, so the result is read after it closes and
    // before it is destroyed. It tells the publish dialog whether a page was deleted meanwhile.
    HTMLExportBaseDlg::SetSiteCheckerOpener([](DornelDoc* document, QWidget* parent) {
        WebSiteManager manager(document, nullptr, 0, kPageType, parent);
        manager.DoModal();
        return manager.WasPageDeleted();
    });
}

WebSiteManagerListCtrl* WebSiteManagerChecker::GetSiteList() const
{
    return m_pList;
}

// Loads the page without scanning: the false argument makes InitCheckerList drop earlier rows
// instead of running the detectors.
void WebSiteManagerChecker::LoadList(bool first)
{
    // Filling the combo changes its index. The flag keeps OnPageChanged from storing those passing
    // values over the remembered selection.
    m_bFilling = true;
    m_pPageCombo->Fill(GetDocument(), s_nPageCount, s_nPageSelection);
    m_bFilling = false;
    m_pList->InitCheckerList(GetDocument(), GetView(), first, false, s_nScanMode == 1);
    // InitCheckerList uses the scan mode just when it creates the engine, so an engine kept from
    // an earlier load gets the mode here.
    if (WebSiteChecker* engine = m_pList->GetEngine())
        engine->SetFullScan(s_nScanMode == 1);
    // Entry 0 stands for no page filter; later entries narrow the list.
    const bool chosen = m_pPageCombo->currentIndex() > 0;
    m_pList->ShowErrorRows(m_pPageCombo->GetSelectedSpread(), chosen, s_nType);
    UpdateFilterButton();
}

BOOL WebSiteManagerChecker::OnPageShow()
{
    const BOOL shown = WebSiteManagerListCtrlPage::OnPageShow();
    // The prompt goes in first, since EnablePageButtons may replace it with the current problem's
    // description or the last scan's result.
    SetDescription(QStringLiteral("Press 'Start' to scan for site problems"));
    EnablePageButtons(true);
    return shown;
}

void WebSiteManagerChecker::SetDescription(const QString& text)
{
    // QString::replace works in place, hence the copy of the const argument.
    QString shown = text;
    m_pDescription->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void WebSiteManagerChecker::ShowPageButtons(bool show)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    // The page has three actions, so the fourth button is hidden whether show is true or false.
    CaptionPageButtons(show, {"Display", "Edit", "Fix"});
    if (QPushButton* fourth = manager->GetPageButton(WebSiteManager::kButton4))
        fourth->setVisible(false);
}

// Refreshes both the description box and the manager buttons from the current row. A busy list
// counts as having no problem, which disables the three buttons. With neither a problem nor a
// result text, the box keeps what it shows.
void WebSiteManagerChecker::EnablePageButtons(bool)
{
    WebSiteManager* manager = GetManager();
    const WebSiteError* problem = m_pList->IsBusy() ? nullptr : m_pList->GetRowProblem(m_pList->GetCurrentRow());
    if (problem)
    {
        CString description;
        problem->GetDescription(description);
        SetDescription(description.ToQString());
    }
    else if (m_pList->ShowsResultText())
        SetDescription(m_pList->GetResultText().ToQString());
    if (!manager)
        return;
    const auto enable = [&](int id, bool on) {
        if (QPushButton* button = manager->GetPageButton(id))
            button->setEnabled(on);
    };
    enable(WebSiteManager::kButton1, problem && problem->CanDisplay());
    enable(WebSiteManager::kButton2, problem && problem->CanOpenEditor());
    enable(WebSiteManager::kButton3, problem && problem->HasPrimaryFix());
}

QWidget* WebSiteManagerChecker::GetFocusControl()
{
    return m_pPageCombo;
}

QWidget* WebSiteManagerChecker::GetControlBeforeList()
{
    return m_pStart;
}

bool WebSiteManagerChecker::IsFirstControlFocused() const
{
    return m_pPageCombo->hasFocus();
}

void WebSiteManagerChecker::OnPageChanged(int index)
{
    // A combo reports -1 when it has no current entry, which must not be remembered as a
    // selection.
    if (m_bFilling || index < 0)
        return;
    s_nPageSelection = index;
    s_nPageCount = m_pPageCombo->count();
    m_pDescription->clear();
    m_pList->ShowErrorRows(m_pPageCombo->GetSelectedSpread(), index > 0, s_nType);
    EnablePageButtons(false);
}

void WebSiteManagerChecker::OnTypeChanged(int type)
{
    if (m_bFilling || type < 0)
        return;
    s_nType = type;
    m_pDescription->clear();
    m_pList->ShowErrorRows(m_pPageCombo->GetSelectedSpread(), m_pPageCombo->currentIndex() > 0, s_nType);
    EnablePageButtons(false);
}

// Changing the mode does not scan. It sets up the engine for the next Start and leaves the listed
// problems alone.
void WebSiteManagerChecker::OnScanChanged(int index)
{
    if (index < 0 || index == s_nScanMode)
        return;
    s_nScanMode = index;
    if (WebSiteChecker* engine = m_pList->GetEngine())
        engine->SetFullScan(index == 1);
    SetDescription(index == 1 ? QStringLiteral("Press 'Start' to perform a Full Scan for site problems")
                              : QStringLiteral("Press 'Start' to perform a Quick Scan for site problems"));
}

void WebSiteManagerChecker::OnFilter()
{
    m_pDescription->clear();
    WebSiteErrorFilterDlg dialog(this, m_pList->GetEngine());
    if (dialog.DoModal() != IDOK)
        return;
    SetInactiveCount(dialog.GetDisabledCount());
    UpdateFilterButton();
    // The new filter is applied to problems already found, so no new scan is needed.
    m_pList->ShowErrorRows(m_pPageCombo->GetSelectedSpread(), m_pPageCombo->currentIndex() > 0, s_nType);
}

// Start is disabled during the scan so that a second click cannot begin another one inside it. The
// result text is written last because RunScan emits ProblemsChanged, whose handler also writes to
// the description box.
void WebSiteManagerChecker::OnStart()
{
    m_pStart->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pList->RunScan(true);
    QApplication::restoreOverrideCursor();
    m_pStart->setEnabled(true);
    SetDescription(m_pList->GetResultText().ToQString());
}

void WebSiteManagerChecker::UpdateFilterButton()
{
    m_pFilter->SetDisabledCount(GetInactiveCount());
}
