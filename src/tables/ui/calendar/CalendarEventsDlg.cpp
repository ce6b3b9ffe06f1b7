/*
 * Builds a frame with a region box, one exchangeable page and the Save and Close buttons.
 * OnInitDialog imports the document's events into the shared store, shows the first page and then
 * fills the region box. Pages read the region through GetRegion and call UpdateState after
 * changes, so the Save button follows the store. Switching the page destroys the old one, while
 * the events stay in the store. Close settles unsaved changes before it ends the dialog.
 */
#include "tables/ui/calendar/CalendarEventsDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <QVBoxLayout>

#include "platform/common/strings/LocaleLanguageName.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogText.h"
#include "tables/CalendarEventManager.h"
#include "tables/ui/calendar/CalendarEventsByDateDlg.h"
#include "tables/ui/calendar/CalendarEventsListDlg.h"


CalendarEventsDlg::CalendarEventsDlg(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    m_pRegion = new QComboBox(this);
    m_pRegion->setObjectName(QString::number(IDC_REGION));
    layout->addWidget(m_pRegion);
    m_pFrame = new QVBoxLayout;
    layout->addLayout(m_pFrame, 1);
    m_pByDate = new QCheckBox(DialogText(IDC_BY_DATE), this);
    m_pByDate->setObjectName(QString::number(IDC_BY_DATE));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pByDate);
    buttons->addStretch(1);
    m_pSave = new QPushButton(DialogText(IDC_SAVE), this);
    m_pSave->setObjectName(QString::number(IDC_SAVE));
    // Return must not press Save or Close, because the list page uses that key to edit the current
    // event.
    m_pSave->setAutoDefault(false);
    m_pClose = new QPushButton(DialogText(IDC_CLOSE), this);
    m_pClose->setObjectName(QString::number(IDC_CLOSE));
    m_pClose->setAutoDefault(false);
    buttons->addWidget(m_pSave);
    buttons->addWidget(m_pClose);
    layout->addLayout(buttons);
    resize(460, 380);
    connect(m_pByDate, &QCheckBox::clicked, this, [this] { ShowPage(); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // OnInitDialog has to tell the page itself.
    connect(m_pRegion, &QComboBox::activated, this, [this] {
        if (m_pPage)
            m_pPage->OnRegionChanged();
    });
    connect(m_pSave, &QPushButton::clicked, this, [this] {
        GetCalendarEventManager().Commit();
        UpdateState();
    });
    connect(m_pClose, &QPushButton::clicked, this, [this] { Close(); });
}

CalendarEventsDlg::~CalendarEventsDlg() = default;

BOOL CalendarEventsDlg::OnInitDialog()
{
    CalendarEventManager& store = GetCalendarEventManager();
    store.ImportFromDocument(m_pDocument);
    // Committing at once keeps the import out of the question that Close asks about unsaved
    // changes.
    store.Commit();
    ShowPage();
    // Sorted by name, the code kept with each.
    std::vector<std::pair<QString, int>> regions;
    for (int i = 0; i < store.GetRegionCount(); ++i) {
        const int code = store.GetRegionAt(i);
        const QString name = CalendarEventManager::GetRegionName(code).ToQString();
        if (!name.isEmpty())
            regions.emplace_back(name, code);
    }
    // Pairs compare by name first and by code second, so regions with equal names still get a
    // fixed order.
    std::sort(regions.begin(), regions.end());
    for (const auto& [name, code] : regions)
        m_pRegion->addItem(name, code);
    int region = CalendarEventManager::GetDefaultRegion();
    // The documents keep no default language of their own: the user's
    // locale, else the default region.
    if (const int user = GetUserDefaultLanguageId(); store.HasRegion(user))
        region = user;
    // A region left out above for its empty name is not found: findData gives -1, nothing is
    // chosen and GetRegion returns 0.
    m_pRegion->setCurrentIndex(m_pRegion->findData(region));
    if (m_pPage)
        m_pPage->OnRegionChanged();
    UpdateState();
    return TRUE;
}

int CalendarEventsDlg::GetRegion() const
{
    return m_pRegion->currentIndex() < 0 ? 0 : m_pRegion->currentData().toInt();
}

void CalendarEventsDlg::UpdateState()
{
    m_pRegion->setEnabled(m_pPage && m_pPage->UsesRegion());
    m_pSave->setEnabled(GetCalendarEventManager().IsModified());
}

void CalendarEventsDlg::ShowPage()
{
    if (m_pPage) {
        m_pFrame->removeWidget(m_pPage);
        delete m_pPage;
        // The page pointer must be null while the next page is built: the list page's constructor
        // calls UpdateState, which would otherwise read the deleted page. The final UpdateState
        // below then sees the new page.
        m_pPage = nullptr;
    }
    if (m_pByDate->isChecked())
        m_pPage = new CalendarEventsByDateDlg(this);
    else
        m_pPage = new CalendarEventsListDlg(this);
    m_pFrame->addWidget(m_pPage);
    m_pPage->show();
    UpdateState();
}

void CalendarEventsDlg::Close()
{
    CalendarEventManager& store = GetCalendarEventManager();
    if (store.IsModified()) {
        CWinApp* app = CWinApp::Get();
        // Without an application object nobody can be asked, and the changes are kept.
        const bool keep = !app || app->DoMessageBox(LoadResString(IDS_SAVE_CHANGES), MB_YESNO | MB_ICONQUESTION,
                                                    IDS_SAVE_CHANGES) == IDYES;
        if (keep)
            store.Commit();
        else
            store.Revert();
    }
    EndDialog(IDOK);
}

void CalendarEventsDlg::closeEvent(QCloseEvent* event)
{
    // Closing the window by its frame takes the same path as the Close button. Once the dialog has
    // ended, the question is not asked again.
    if (!IsEnded())
        Close();
    event->accept();
}
