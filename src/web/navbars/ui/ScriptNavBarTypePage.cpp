/*
 * Lets the user pick a navigation bar from the catalogue or the document, shown on a preview page
 * or, without a browser, in a list of names. ShowBars starts a load thread or a preview thread,
 * OnFirstCategoryLoaded, OnAllLoaded and OnPreviewDone take up their results, and SelectNavBar
 * hands the pick to the sheet as its working bar. A timer polls the progress counters, and a time
 * limit ends a slow preview. StopThreads has to run before the page goes, because the threads hold
 * a pointer to it.
 */
#include "web/navbars/ui/ScriptNavBarTypePage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/browser/CCustomOccManager.h"
#include "platform/mfc/MessageClock.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/ui/NavBarCatalogueCategories.h"
#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"
#include "web/navbars/ui/ScriptNavBarPagePreviewThread.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"

// Shared by successive pages for the program's run. The value -1 means that the document's own
// bars are shown and not a category.
int& ScriptNavBarTypePage::CurrentCategory()
{
    static int category = 0;
    return category;
}

ScriptNavBarTypePage::ScriptNavBarTypePage(ScriptNavBarPropSheet* sheet)
    : ScriptNavBarPropPage(sheet, IDD, CString(u"Type"))
{
    // Gathered once, at construction; the indexes passed to SelectNavBar for copying refer to this
    // array.
    if (DornelDoc* document = GetDocument()) {
        DrawObjectListVisitor bars(RUNTIME_CLASS(ScriptNavBarObject));
        bars.VisitDocument(document);
        m_DocumentBars.Append(bars.Objects);
    }
    CCustomOccManager::Get().SetExternalTarget(this);
    UsePreviewWindow();
    // An earlier sheet may have left -1 behind, and the load thread needs a category to begin
    // with.
    if (CurrentCategory() < 0)
        CurrentCategory() = 0;
    m_pLoadThread = std::make_unique<ScriptNavBarPageLoadThread>(this, GetNavBarTypesFolder(), CurrentCategory());
    m_pPreviewThread = std::make_unique<ScriptNavBarPagePreviewThread>(this);
    m_ProgressTimer.setInterval(kProgressInterval);
    connect(&m_ProgressTimer, &QTimer::timeout, this, [this] { OnProgressTimer(); });
}

ScriptNavBarTypePage::~ScriptNavBarTypePage()
{
    // Cleared only while this page is still the target, so that a target set later by someone else
    // is kept.
    if (CCustomOccManager::Get().GetExternalTarget() == this)
        CCustomOccManager::Get().SetExternalTarget(nullptr);
    // The threads are detached and finished before their objects are deleted, and the style is
    // dropped after that.
    StopThreads();
    m_pLoadThread.reset();
    m_pPreviewThread.reset();
    DropTemporaryStyle();
}

BOOL ScriptNavBarTypePage::OnInitDialog()
{
    const BOOL answer = ScriptNavBarPropPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    m_pCreateNew = new QRadioButton(QStringLiteral("Create New Navigation Bar"), this);
    m_pCreateNew->setObjectName(QString::number(IDC_CREATE_NEW));
    m_pCopyExisting = new QRadioButton(QStringLiteral("Copy Existing Navigation Bar"), this);
    m_pCopyExisting->setObjectName(QString::number(IDC_COPY_EXISTING));
    m_pTypeLabel = new QLabel(QStringLiteral("Type:"), this);
    m_pTypeLabel->setObjectName(QString::number(IDC_TYPE_LABEL));
    m_pCategory = new QComboBox(this);
    m_pCategory->setObjectName(QString::number(IDC_CATEGORY));
    // Filled once the catalogue is read: the box grows to its longest type.
    m_pCategory->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices->addWidget(m_pCreateNew);
    choices->addWidget(m_pCopyExisting);
    choices->addStretch(1);
    choices->addWidget(m_pTypeLabel);
    choices->addWidget(m_pCategory);
    layout->addLayout(choices);
    if (CWebBrowser* browser = CreatePreviewWindow()) {
        browser->setMinimumSize(674, 360);
        layout->addWidget(browser, 1);
        RzAddControl(browser, 0x1100);
    } else if (QLabel* note = CreateNoPreviewNote()) {
        // The catalogue needs no browser: its types are listed by name.
        m_pTypeList = new QListWidget(this);
        m_pTypeList->setObjectName(QString::number(IDC_TYPE_LIST));
        m_pTypeList->setMinimumSize(674, 270);
        layout->addWidget(m_pTypeList, 1);
        layout->addWidget(note);
        RzAddControl(m_pTypeList, 0x1100);
        RzAddControl(note, 0x1100);
        // The list's row number serves as the bar's index, which works because FillTypeList adds
        // one row per array entry.
        connect(m_pTypeList, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { SelectNavBar(m_pTypeList->row(item)); });
    }
    const bool editing = GetEditedBar() != nullptr;
    (editing ? m_pCopyExisting : m_pCreateNew)->setChecked(true);
    // The clicked signal comes from the user and not from setChecked, so choosing the start state
    // above begins no preview.
    connect(m_pCreateNew, &QRadioButton::clicked, this, [this] { OnChoiceChanged(); });
    connect(m_pCopyExisting, &QRadioButton::clicked, this, [this] { OnChoiceChanged(); });
    connect(m_pCategory, &QComboBox::activated, this, [this] { OnChoiceChanged(); });
    UpdateControls();
    // The first preview or the catalogue enables them.
    m_pCreateNew->setEnabled(false);
    m_pCopyExisting->setEnabled(false);
    m_pTypeLabel->setEnabled(false);
    m_pCategory->setEnabled(false);
    return answer;
}

BOOL ScriptNavBarTypePage::OnSetActive()
{
    ScriptNavBarPropPage::OnSetActive();
    // Loading waits for the first showing and happens once; coming back to the page keeps the
    // preview that is there.
    if (!m_bActivated) {
        m_bActivated = true;
        ShowBars();
    }
    return TRUE;
}

void ScriptNavBarTypePage::OnChoiceChanged()
{
    if (!m_bActivated)
        return;
    ShowBars();
    if (CWebBrowser* browser = GetPreviewWindow())
        browser->setFocus(Qt::OtherFocusReason);
}

BOOL ScriptNavBarTypePage::OnKillActive()
{
    // The other pages work on the working bar, so the user cannot leave before one exists.
    if (!GetWorkingBar()) {
        MessageBoxService::Show(IDS_CHOOSE_TYPE, MB_OK | MB_ICONWARNING, this);
        return FALSE;
    }
    return TRUE;
}

void ScriptNavBarTypePage::OnOK()
{
    // The new bar uses the style: it stays listed.
    m_pTemporaryStyle = nullptr;
    // Clearing the pointer above comes first in effect for the destructor: DropTemporaryStyle then
    // finds null and leaves the style in the list.
    StopThreads();
    ScriptNavBarPropPage::OnOK();
}

void ScriptNavBarTypePage::OnCancel()
{
    // Cancelling forgets the category, while OK keeps it, so the next sheet opens on the type used
    // last.
    CurrentCategory() = 0;
    StopThreads();
    ScriptNavBarPropPage::OnCancel();
}

void ScriptNavBarTypePage::OnBarChanged()
{
    UpdateControls();
}

// Shows the document's bars, or another category of the loaded catalogue, or, on the first call
// for the catalogue, starts loading it. In the last case the previews follow from the load
// callbacks.
void ScriptNavBarTypePage::ShowBars()
{
    if (m_pCopyExisting && m_pCopyExisting->isChecked()) {
        StartPreview(m_DocumentBars, true);
        // Makes a return to the catalogue count as a change. With category 3 in the box, coming
        // back compares 3 with -1 and builds the preview again; had 3 been kept, the test below
        // would return with the document's bars still on show.
        CurrentCategory() = -1;
        return;
    }
    if (m_bCatalogueStarted) {
        // The box is filled by OnAllLoaded, so until then there is no category to read.
        if (m_pLoadThread->IsExecuting() || !m_pCategory || m_pCategory->currentIndex() < 0)
            return;
        const int category = m_pCategory->currentData().toInt();
        if (category < 0 || category == CurrentCategory())
            return;
        CurrentCategory() = category;
        m_pLoadThread->GetBarsOfCategory(m_CategoryBars, category);
        StartPreview(m_CategoryBars, true);
        return;
    }
    m_bCatalogueStarted = true;
    m_nProgressTotal = 0;
    m_nProgressCount = 0;
    m_bShowProgress = true;
    m_ProgressTimer.start();
    m_bLoading = true;
    m_pLoadThread->Start();
}

void ScriptNavBarTypePage::ShowPreviewFile(const CString& path)
{
    CWebBrowser* browser = GetPreviewWindow();
    // Stored even when empty or without a browser; StartPreview checks it to see whether an old
    // page must be left.
    m_strPreviewFile = path;
    if (path.IsEmpty() || !browser)
        return;
    // The page's "Select" buttons reach the program only from its folder.
    browser->SetAllowedFolder(QFileInfo(path.ToQString()).absolutePath());
    // Created once per browser and used again for later pages.
    if (!browser->GetExternalObject())
        browser->SetExternalObject(CCustomOccManager::Get().CreateExternalObject(browser));
    browser->Navigate(path.ToQString());
}

void ScriptNavBarTypePage::StartPreview(const DrawObjectArray& bars, bool progress)
{
    // A request during a running preview is dropped and not queued.
    if (m_pPreviewThread->IsExecuting())
        return;
    if (!m_strPreviewFile.IsEmpty()) {
        if (CWebBrowser* browser = GetPreviewWindow())
            browser->Navigate(QUrl(QStringLiteral("about:blank")));
        // The thread removes its own folders when it goes.
        m_strPreviewFile = CString();
    }
    CRect rect;
    if (CWebBrowser* browser = GetPreviewWindow()) {
        const QPoint origin = browser->mapToGlobal(QPoint(0, 0));
        // Screen coordinates: a browser of 674 by 360 at (100, 50) gives the rectangle 100, 50,
        // 774, 410.
        rect = CRect(origin.x(), origin.y(), origin.x() + browser->width(), origin.y() + browser->height());
    }
    FillTypeList(bars);
    m_pPreviewThread->Setup(rect, bars, progress);
    // The counters are cleared before the thread starts, so its first steps are not lost. The load
    // callbacks pass false, which leaves the counters of the catalogue alone.
    if (progress) {
        m_nProgressTotal = 0;
        m_nProgressCount = 0;
        m_bShowProgress = true;
        m_ProgressTimer.start();
    }
    m_bPreviewing = true;
    UpdateControls();
    m_pPreviewThread->Start();
    // Ends a limit left from an earlier preview, which would otherwise cut this one short.
    StopPreviewLimit();
    // On the message clock, so a test's clock can run it out.
    m_nPreviewLimit = MessageClock::Get().StartTimer(kPreviewLimit, [this] { OnPreviewTimeLimit(); });
}

void ScriptNavBarTypePage::FillTypeList(const DrawObjectArray& bars)
{
    if (!m_pTypeList)
        return;
    m_pTypeList->clear();
    for (int i = 0; i < bars.GetSize(); ++i) {
        // An entry that is not a navigation bar still gets a row, with an empty name, so that row
        // numbers and array indexes stay equal.
        const auto* bar = dynamic_cast<const ScriptNavBarObject*>(bars.GetAt(i));
        CString name = bar ? bar->GetNavBarDescription() : CString();
        if (name.IsEmpty() && bar)
            name = bar->GetScriptName();
        m_pTypeList->addItem(name.ToQString());
    }
    if (m_pTypeList->count() > 0)
        m_pTypeList->setCurrentRow(0);
}

void ScriptNavBarTypePage::StopPreviewLimit()
{
    // Zero means that no limit is running, so a repeated call does nothing.
    if (m_nPreviewLimit)
        MessageClock::Get().KillTimer(m_nPreviewLimit);
    m_nPreviewLimit = 0;
}

void ScriptNavBarTypePage::UpdateControls()
{
    // The controls are missing until OnInitDialog has run; the OK button below is updated in
    // either case.
    if (m_pCreateNew) {
        const bool busy = IsBusy();
        m_pCreateNew->setEnabled(!busy);
        // Copying needs at least one bar in the document.
        m_pCopyExisting->setEnabled(!busy && m_DocumentBars.GetSize() > 0);
        const bool types = m_pCreateNew->isChecked() && m_pCategory->count() > 0 && !busy;
        m_pTypeLabel->setEnabled(types);
        m_pCategory->setEnabled(types);
        // The candidates are picked once their previews are settled, as
        // the page's buttons are.
        if (m_pTypeList)
            m_pTypeList->setEnabled(!busy);
    }
    // OK stays grey until a bar has been picked, as there would be nothing to create from.
    if (ScriptNavBarPropSheet* sheet = GetPropSheet())
        if (QPushButton* ok = sheet->GetButton(IDOK))
            ok->setEnabled(sheet->GetWorkingBar() != nullptr);
}

void ScriptNavBarTypePage::SetProgressTotal(int total)
{
    // Just a stored number, with no widget touched; OnProgressTimer turns it into the bar's range
    // on a later tick.
    m_nProgressTotal = total;
}

void ScriptNavBarTypePage::StepProgress()
{
    ++m_nProgressCount;
}

// Gives an early preview of the starting category while the rest of the catalogue is still
// loading. For an unknown category it falls back to 0 and starts no preview, leaving that to
// OnAllLoaded.
void ScriptNavBarTypePage::OnFirstCategoryLoaded(int category)
{
    CurrentCategory() = category;
    if (!NavBarCatalogueCategories::IsKnown(category)) {
        CurrentCategory() = 0;
        return;
    }
    m_pLoadThread->GetBarsOfCategory(m_CategoryBars, category);
    StartPreview(m_CategoryBars, false);
}

void ScriptNavBarTypePage::OnAllLoaded()
{
    m_bLoading = false;
    if (m_pCategory) {
        // Keeps the box silent while it is filled, so that adding items does not look like a
        // choice.
        const QSignalBlocker quiet(m_pCategory);
        for (int i = 0; i < m_pLoadThread->GetCategoryCount(); ++i) {
            const int id = m_pLoadThread->GetCategory(i);
            m_pCategory->addItem(NavBarCatalogueCategories::GetCategoryName(id).ToQString(), id);
            // The item just added is the last one: after the third, count is 3 and the index set
            // is 2.
            if (id == CurrentCategory())
                m_pCategory->setCurrentIndex(m_pCategory->count() - 1);
        }
    }
    if (m_pCategory && m_pCategory->count() > 0) {
        if (m_pCategory->currentIndex() < 0) {
            const QSignalBlocker quiet(m_pCategory);
            m_pCategory->setCurrentIndex(0);
            CurrentCategory() = m_pCategory->itemData(0).toInt();
        }
        // Either the first category already has its bars or the document's bars are on show, so no
        // further preview is needed. Otherwise the selected category is fetched and previewed now.
        if (m_CategoryBars.GetSize() > 0 || CurrentCategory() < 0) {
            UpdateControls();
        } else {
            m_pLoadThread->GetBarsOfCategory(m_CategoryBars, CurrentCategory());
            StartPreview(m_CategoryBars, false);
        }
    } else {
        MessageBoxService::Show(IDS_NO_BARS, MB_OK | MB_ICONWARNING, this);
    }
    m_ProgressTimer.stop();
    HideProgress();
}

void ScriptNavBarTypePage::EndPreviewing()
{
    m_bPreviewing = false;
    // While the catalogue is still loading, the progress bar belongs to it and stays; OnAllLoaded
    // hides it later.
    if (!m_bLoading) {
        m_ProgressTimer.stop();
        HideProgress();
    }
    UpdateControls();
}

void ScriptNavBarTypePage::OnPreviewDone()
{
    // The limit is stopped first, so it cannot fire for a preview that is already finished.
    StopPreviewLimit();
    ShowPreviewFile(m_pPreviewThread->GetResultPath());
    EndPreviewing();
}

void ScriptNavBarTypePage::OnPreviewTimeLimit()
{
    StopPreviewLimit();
    if (m_pPreviewThread->IsExecuting()) {
        m_pPreviewThread->Abort();
        // Waiting after the abort means the thread is done with its result path before it is read
        // below. A page that was written by then is still shown; with an empty path the browser is
        // left as it is.
        m_pPreviewThread->WaitUntilFinished();
    }
    const CString path = m_pPreviewThread->GetResultPath();
    if (!path.IsEmpty())
        ShowPreviewFile(path);
    EndPreviewing();
}

void ScriptNavBarTypePage::OnProgressTimer()
{
    ScriptNavBarPropSheet* sheet = GetPropSheet();
    QProgressBar* progress = sheet ? sheet->GetProgressCtrl() : nullptr;
    const int total = m_nProgressTotal;
    // The total is 0 until it has been reported, and the sheet may not have its bar yet.
    // m_bShowProgress stays set meanwhile, so the range is set and the bar shown on the first tick
    // that has both.
    if (total <= 0 || !progress)
        return;
    if (m_bShowProgress) {
        m_bShowProgress = false;
        progress->setRange(0, total);
        progress->show();
    }
    // Capped at the total: 13 steps counted against a total of 12 show as 12.
    progress->setValue(std::min(total, int(m_nProgressCount)));
}

void ScriptNavBarTypePage::HideProgress()
{
    ScriptNavBarPropSheet* sheet = GetPropSheet();
    if (QProgressBar* progress = sheet ? sheet->GetProgressCtrl() : nullptr)
        progress->hide();
}

// Takes the style that the last catalogue pick brought in out of the document's list, so that
// changing the pick or cancelling leaves none behind. After OnOK the pointer is null and nothing
// happens.
void ScriptNavBarTypePage::DropTemporaryStyle()
{
    if (!m_pTemporaryStyle)
        return;
    RemoveAssetIfListed(GetDocument(), m_pTemporaryStyle.get());
    m_pTemporaryStyle = nullptr;
}

// Replaces the working bar by a copy of the picked one, tells the open pages, rebuilds the page
// set and moves on. An index out of range, or an entry of another class, leaves the sheet
// untouched.
void ScriptNavBarTypePage::SelectNavBar(int index)
{
    ScriptNavBarPropSheet* sheet = GetPropSheet();
    if (index < 0 || !sheet)
        return;
    // The same index means different bars in the two lists, so the radio button decides which
    // array it refers to.
    const bool fromDocument = m_pCopyExisting && m_pCopyExisting->isChecked();
    const DrawObjectArray& bars = fromDocument ? m_DocumentBars : m_CategoryBars;
    if (index >= bars.GetSize())
        return;
    auto* bar = dynamic_cast<ScriptNavBarObject*>(bars.GetAt(index));
    if (!bar)
        return;
    m_bNewBar = !fromDocument;
    m_bChosen = true;
    CurrentCategory() = bar->GetCategoryId();
    // The order matters: the pages let go of the old working bar, its temporary style is unlisted,
    // and then the new copy comes in with its own style.
    sheet->ClearWorkingBar();
    DropTemporaryStyle();
    sheet->SetWorkingBar(bar);
    // Remembered for catalogue picks alone. A style that came with a bar of the document is not
    // this page's to unlist.
    if (m_bNewBar && sheet->GetWorkingBar())
        m_pTemporaryStyle = sheet->GetWorkingBar()->GetNavBarStyleDocAsset();
    // Pages that were not opened yet are skipped here, as they have no controls to refresh.
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        if (auto* page = dynamic_cast<ScriptNavBarPropPage*>(sheet->GetPage(i)); page && page->IsInitialised())
            page->OnBarChanged();
    sheet->RebuildPages();
    // Needs the working bar set above, because OnKillActive refuses to leave this page without
    // one.
    sheet->SetActivePage(1);
}

// Detaches and aborts both threads before waiting for either, so they wind down side by side: if
// they need 300 and 500 ms, the wait is about 500 and not 800. Detaching comes first so that a
// thread on its way out no longer has the page to call. OnOK or OnCancel and then the destructor
// may both run this; a thread that is no longer executing is neither aborted nor waited for.
void ScriptNavBarTypePage::StopThreads()
{
    m_ProgressTimer.stop();
    StopPreviewLimit();
    if (m_pLoadThread) {
        m_pLoadThread->DetachPage();
        if (m_pLoadThread->IsExecuting())
            m_pLoadThread->Abort();
    }
    if (m_pPreviewThread) {
        m_pPreviewThread->DetachPage();
        if (m_pPreviewThread->IsExecuting())
            m_pPreviewThread->Abort();
    }
    if (m_pLoadThread && m_pLoadThread->IsExecuting())
        m_pLoadThread->WaitUntilFinished();
    if (m_pPreviewThread && m_pPreviewThread->IsExecuting())
        m_pPreviewThread->WaitUntilFinished();
}
