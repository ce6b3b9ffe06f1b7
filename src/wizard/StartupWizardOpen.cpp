/*
 * Runs a dialog that picks a saved file from a folder tree or the recent-file history and shows
 * the candidates in an album. The tree of the current tab feeds the album: a new folder, history
 * entry, tab or filter refills it, sorts it and starts populating. The album's selection then
 * decides which buttons are enabled and which file is opened or printed. OnOpen leaves its answer
 * in m_strPath and m_bOpenAsUntitled before it ends the dialog. Filter, sorting, tab and window
 * place are read in the constructor and OnInitDialog and written back by the destructor.
 */
#include "wizard/StartupWizardOpen.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QBitmap>
#include <QCursor>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/print/PrintPropertySheet.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/grids/VUIExplorerTreeCtrl.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "settings/AppAttributesMgr.h"
#include "settings/RecentFileList.h"
#include "platform/ui/AlbumWnd.h"
#include "wizard/DornelAlbumItem.h"
#include "wizard/WizardSplitterCtrl.h"
#include "wizard/WizardStatusBarCtrl.h"
#include "wizard/WizardTabCtrl.h"

namespace {

constexpr int kUserRegistry = 0;
constexpr UINT kDirectoriesSection = 4865;
constexpr UINT kFoldersTab = 2539;
constexpr UINT kHistoryTab = 3089;
constexpr UINT kHistoryNames = 3090;
constexpr UINT kClearHistoryQuestion = 1485;
constexpr UINT kOpenText = 24979;
constexpr UINT kClearHistoryText = 24446;
constexpr UINT kThumbnailsText = 26832;
constexpr UINT kDetailsText = 26827;
constexpr UINT kDocumentsText = 26831;
constexpr UINT kZoomInTip = 1394;
constexpr UINT kZoomInPicture = 19440;
constexpr UINT kZoomOutPicture = 19441;
constexpr UINT kToolbarPictures = 15437;
constexpr int kToolbarFrame = 16;
constexpr UINT kZoomOutTip = 1395;
constexpr UINT kOpenTip = 4292;
constexpr UINT kPrintTip = 4662;
constexpr UINT kPdfTip = 4786;
constexpr UINT kSortTip = 5487;
constexpr UINT kFilterTip = 2482;
constexpr UINT kContextMenus = 1049;
// Data roles of the history tree: a group heading carries the index of its bucket, a file below it
// carries its path. Both lie above Qt::UserRole, clear of Qt's own roles.
constexpr int kBucketRole = Qt::UserRole + 1;
constexpr int kPathRole = Qt::UserRole + 2;

const CString kBrowserDir(u"BrowserDir");

QString Text(UINT id)
{
    return LoadResStringWithPlaceholders(id).ToQString();
}

QString Expanded(const char16_t* text)
{
    return VCVersionString(CString(text)).GetString().ToQString();
}

int Setting(const char16_t* key, int fallback)
{
    int value = fallback;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return value;
}

void WriteSetting(const char16_t* key, int value)
{
    // Without application settings the value is dropped silently.
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

VCRegistry* UserRegistry()
{
    // Null while there is no registry instance; both callers test for that.
    return VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(kUserRegistry) : nullptr;
}

void RememberFolder(const QString& folder)
{
    // Stored as UTF-8 bytes, the form that ReadStartFolder decodes, so the two have to change
    // together.
    if (VCRegistry* user = UserRegistry())
        user->Set(LoadResString(kDirectoriesSection), kBrowserDir, folder.toUtf8());
}

// The "Wizard Context" pop-up of the context menus.
const VUIMenuResource::Item* ContextPopup()
{
    const VUIMenuResource* menus = VUIMenuResource::Find(kContextMenus);
    if (!menus)
        return nullptr;
    // Found by its text, so a renamed pop-up is not found: MakeOpenMenu then falls back on two
    // entries of its own, and MakeSortMenu gives an empty menu.
    for (const VUIMenuResource::Item& item : menus->GetItems())
        if (item.m_kind == VUIMenuResource::Item::Popup && item.m_strText == QLatin1String("Wizard Context"))
            return &item;
    return nullptr;
}

// The sub-menu of the context pop-up with that text.
const VUIMenuResource::Item* ContextSubMenu(const char* text)
{
    // The answer points into the menu resource and is not a copy, so callers must not delete it.
    const VUIMenuResource::Item* popup = ContextPopup();
    if (!popup)
        return nullptr;
    for (const VUIMenuResource::Item& item : popup->m_children)
        if (item.m_kind == VUIMenuResource::Item::Popup && item.m_strText == QLatin1String(text))
            return &item;
    return nullptr;
}

QAction* CommandAction(QMenu& menu, UINT id, const QString& text)
{
    QAction* action = menu.addAction(text);
    // The id travels in the action's data, where TrackButtonMenu and ShowContextMenu read it back
    // after a choice.
    action->setData(id);
    action->setObjectName(QString::number(id));
    return action;
}

using VorelUiGdi::Album::AlbumWnd;

const DornelAlbumItem* ItemAt(const AlbumWnd* album, int index)
{
    // The cast turns an item of another class into null, so one test covers that and a missing
    // album.
    return album ? dynamic_cast<const DornelAlbumItem*>(album->GetItem(index)) : nullptr;
}

} // namespace

StartupWizardOpen::StartupWizardOpen(QWidget* parent)
    : CPreviewDialogBase(IDD, parent)
{
    setObjectName(QStringLiteral("StartupWizardOpen"));
    setWindowTitle(Expanded(u"Open Saved %=DocNameUpper%"));
    m_strStartFolder = ReadStartFolder();
    // Stored counting from 1 but held from 0: the default 1 becomes index 0, and the destructor
    // adds the 1 again.
    m_nFilterIndex = Setting(u"File Open Filter", 1) - 1;
    m_strFilterPattern = FilterPattern(m_nFilterIndex);
}

StartupWizardOpen::~StartupWizardOpen()
{
    StopThreads();
    // SaveState reads the album and the tabs, which exist only after OnInitDialog. The filter
    // needs no widget and is written in either case.
    if (m_pAlbum)
        SaveState();
    WriteSetting(u"File Open Filter", m_nFilterIndex + 1);
}

QString StartupWizardOpen::FilterPattern(int index)
{
    // Index 4 has no case and, like 0 or a stored value out of range, gives the document
    // extension. The index is saved between runs and shared with MakeFilterMenu and
    // OnFilterCommand, so renumbering would change what stored settings mean.
    switch (index) {
    case 1:
        return Expanded(u"%=FileExtensionDocument%,dnb");
    case 2:
        return Expanded(u"%=FileExtensionTemplate%");
    case 3:
        return QStringLiteral("pdf");
    case 5:
        return QStringLiteral("dnp");
    default:
        return Expanded(u"%=FileExtensionDocument%");
    }
}

bool StartupWizardOpen::PassesFilter(const QString& path, const QString& pattern)
{
    // Only the part after the last dot counts, in either case: "plan.v2.PDF" passes the pattern
    // "pdf", while a name without a dot passes none.
    const QString extension = QFileInfo(path).suffix();
    for (const QString& entry : pattern.split(QLatin1Char(','))) {
        // An empty entry ends the search instead of being skipped: in "pdf,,dnp" the last entry is
        // not reached, and an empty pattern lets nothing through.
        if (entry.isEmpty())
            break;
        if (extension.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString StartupWizardOpen::ReadStartFolder()
{
    if (VCRegistry* user = UserRegistry()) {
        QByteArray stored;
        if (user->Get(LoadResString(kDirectoriesSection), kBrowserDir, stored) && !stored.isEmpty()) {
            // A relative path or a folder that no longer exists is not used. The documents folder
            // then takes its place and is stored at once, so the next start finds it.
            const QFileInfo folder(QString::fromUtf8(stored));
            if (folder.isAbsolute() && folder.isDir())
                return folder.absoluteFilePath();
        }
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    RememberFolder(documents);
    return documents;
}

BOOL StartupWizardOpen::OnInitDialog()
{
    setMinimumSize(kMinWidth, kMinHeight);
    const int detail = Setting(u"StartupWizardLoD", kThumbnails);
    // The stored number is narrowed to the two levels of this page: 3 and 4 mean details, anything
    // else thumbnails.
    m_nLevelOfDetail = detail == 3 || detail == 4 ? kDetails : kThumbnails;

    auto* layout = new QVBoxLayout(this);
    m_pSplitter = new WizardSplitterCtrl(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("59648"));
    m_pSplitter->setChildrenCollapsible(false);
    layout->addWidget(m_pSplitter, 1);

    // Left pane: the tabs over the two trees, one shown at a time.
    auto* left = new QWidget(m_pSplitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new WizardTabCtrl(left);
    m_pTabs->setObjectName(QString::number(IDC_TABS));
    m_pTabs->addTab(Text(kFoldersTab));
    m_pTabs->addTab(Text(kHistoryTab));
    leftLayout->addWidget(m_pTabs);
    m_pFolders = new VUIExplorerTreeCtrl(left);
    m_pFolders->setObjectName(QString::number(IDC_FOLDERS));
    leftLayout->addWidget(m_pFolders);
    m_pHistory = new QTreeWidget(left);
    m_pHistory->setObjectName(QString::number(IDC_HISTORY));
    m_pHistory->setHeaderHidden(true);
    // Only one tree is shown at a time; OnTabChange at the end of this method settles which.
    m_pHistory->hide();
    leftLayout->addWidget(m_pHistory);

    // Right pane: the view links over the album.
    auto* right = new QWidget(m_pSplitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* documents = new QLabel(Text(kDocumentsText), right);
    documents->setObjectName(QString::number(IDC_DOCUMENTS_LABEL));
    header->addWidget(documents);
    header->addStretch(1);
    auto makeLink = [&](UINT id, UINT text) {
        auto* link = new QToolButton(right);
        link->setObjectName(QString::number(id));
        link->setText(Text(text));
        link->setAutoRaise(true);
        link->setCheckable(true);
        header->addWidget(link);
        return link;
    };
    m_pThumbnails = makeLink(IDC_THUMBNAILS, kThumbnailsText);
    header->addWidget(new QLabel(QStringLiteral(" | "), right));
    m_pDetails = makeLink(IDC_DETAILS, kDetailsText);
    rightLayout->addLayout(header);
    // This call has to set m_pAlbum, which is used from the next line on.
    CreateAlbum(right);
    m_pAlbum->Create(right, QRect(), IDC_ALBUM);
    m_pAlbum->SetLoD(m_nLevelOfDetail == kDetails ? AlbumWnd::AlbumLoDDetailed : AlbumWnd::AlbumLoDMedium, false);
    m_pAlbum->SetFilterType(1);
    m_pAlbum->SetShadow(false);
    m_pAlbum->SetSortAscending(Setting(u"StartupWizardSortAsc", 1) != 0);
    // Clamped, so a damaged setting cannot hand the album a sort type outside SortName to
    // SortModified.
    m_pAlbum->SetSort(std::clamp(Setting(u"StartupWizardSort", SortName), int(SortName), int(SortModified)));
    rightLayout->addWidget(m_pAlbum, 1);
    m_pSplitter->setStretchFactor(1, 2);

    // The toolbar and the bottom row.
    auto* bottom = new QHBoxLayout;
    auto makeButton = [&](UINT id, UINT tip, QPixmap picture) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::number(id));
        button->setToolTip(Text(tip));
        // The pictures' white is the button's face.
        picture.setMask(picture.createMaskFromColor(Qt::white));
        button->setIcon(QIcon(picture));
        button->setAutoRaise(true);
        bottom->addWidget(button);
        return button;
    };
    // The toolbar's five pictures are frames of one strip, 16 pixels apart.
    const QPixmap toolbar(QStringLiteral(":/pictures/%1.png").arg(kToolbarPictures));
    // Frame 3, for example, starts at x = 3 * 16 = 48 and is cut 16 wide at the strip's full
    // height.
    const auto frame = [&toolbar](int index) { return toolbar.copy(index * kToolbarFrame, 0, kToolbarFrame, toolbar.height()); };
    m_pToolbarOpen = makeButton(IDC_TOOLBAR_OPEN, kOpenTip, frame(0));
    m_pToolbarOpen->setPopupMode(QToolButton::MenuButtonPopup);
    m_pToolbarPrint = makeButton(IDC_TOOLBAR_PRINT, kPrintTip, frame(1));
    m_pToolbarPdf = makeButton(IDC_TOOLBAR_PDF, kPdfTip, frame(2));
    m_pToolbarSort = makeButton(IDC_TOOLBAR_SORT, kSortTip, frame(3));
    m_pToolbarFilter = makeButton(IDC_TOOLBAR_FILTER, kFilterTip, frame(4));
    m_pToolbarFilter->setText(Text(kFilterTip));
    m_pToolbarFilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Publishing to PDF is never offered here.
    m_pToolbarPrint->setEnabled(false);
    m_pToolbarPdf->setEnabled(false);
    m_pToolbarPdf->hide();
    m_pClearHistory = new QPushButton(Text(kClearHistoryText), this);
    m_pClearHistory->setObjectName(QString::number(IDC_CLEAR_HISTORY));
    bottom->addWidget(m_pClearHistory);
    bottom->addStretch(1);
    m_pZoomOut = makeButton(IDC_ZOOM_OUT, kZoomOutTip, QPixmap(QStringLiteral(":/pictures/%1.png").arg(kZoomOutPicture)));
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName(QString::number(IDC_ZOOM_SLIDER));
    m_pSlider->setRange(0, 100);
    m_pSlider->setFixedWidth(100);
    bottom->addWidget(m_pSlider);
    m_pZoomIn = makeButton(IDC_ZOOM_IN, kZoomInTip, QPixmap(QStringLiteral(":/pictures/%1.png").arg(kZoomInPicture)));
    m_pOpen = new QPushButton(Text(kOpenText), this);
    m_pOpen->setObjectName(QString::number(IDC_OPEN));
    m_pOpen->setDefault(true);
    bottom->addWidget(m_pOpen);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    // With true, the file's extension decides whether it opens as untitled. The entries of the
    // Open menu pass false, because they have made that choice themselves.
    connect(m_pOpen, &QPushButton::clicked, this, [this] { OnOpen(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pClearHistory, &QPushButton::clicked, this, [this] { OnClearHistory(); });
    connect(m_pThumbnails, &QToolButton::clicked, this, [this] { SetLevelOfDetail(kThumbnails); });
    connect(m_pDetails, &QToolButton::clicked, this, [this] { SetLevelOfDetail(kDetails); });
    connect(m_pZoomIn, &QToolButton::clicked, this, [this] { ZoomIn(); });
    connect(m_pZoomOut, &QToolButton::clicked, this, [this] { ZoomOut(); });
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int value) { ApplyZoom(value); });
    connect(m_pToolbarOpen, &QToolButton::clicked, this, [this] { OnOpen(true); });
    connect(m_pToolbarPrint, &QToolButton::clicked, this, [this] { OnPrint(); });
    connect(m_pToolbarOpen, &QToolButton::triggered, this, [this](QAction* action) {
        // Set before the call, since OnOpen(false) takes the flag as it stands.
        m_bOpenAsUntitled = action->data().toUInt() == ID_OPEN_UNTITLED;
        OnOpen(false);
    });
    m_pToolbarOpen->setMenu(MakeOpenMenu().release());
    // QToolButton does not take ownership in setMenu, so the parent set here is what deletes the
    // released menu. Without Qt::Popup, setParent would clear the window flags and embed the menu
    // in the button as a child widget.
    m_pToolbarOpen->menu()->setParent(m_pToolbarOpen, Qt::Popup);
    connect(m_pToolbarSort, &QToolButton::clicked, this, [this] {
        // Built anew for each click, so the check marks show the present sorting; the filter menu
        // below works the same way.
        std::unique_ptr<QMenu> menu = MakeSortMenu();
        TrackButtonMenu(m_pToolbarSort, *menu);
    });
    connect(m_pToolbarFilter, &QToolButton::clicked, this, [this] {
        std::unique_ptr<QMenu> menu = MakeFilterMenu();
        TrackButtonMenu(m_pToolbarFilter, *menu);
    });
    connect(m_pTabs, &QTabBar::currentChanged, this, [this] { OnTabChange(); });
    connect(m_pFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    FillFromFolder(m_pFolders->GetPath(current));
            });
    connect(m_pHistory, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { FillFromHistoryItem(current); });
    connect(m_pAlbum, &AlbumWnd::SelectionChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pAlbum, &AlbumWnd::ItemActivated, this, [this] { OnOpen(true); });
    connect(m_pAlbum, &AlbumWnd::ContextMenu, this, [this](const QPoint& global) { ShowContextMenu(global); });
    connect(m_pAlbum, &AlbumWnd::ItemSizeChanged, this, [this] {
        // The album can change its item size by itself, and the slider follows silently. If its
        // signal got through, ApplyZoom would set the item size a second time.
        m_nZoom = m_pAlbum->GetZoomFromItemDim(m_pAlbum->GetItemDim(), 0, 100);
        const QSignalBlocker quiet(m_pSlider);
        m_pSlider->setValue(m_nZoom);
    });

    m_nZoom = m_pAlbum->GetZoomFromItemDim(m_pAlbum->GetItemDim(), 0, 100);
    {
        const QSignalBlocker quiet(m_pSlider);
        m_pSlider->setValue(m_nZoom);
    }
    // Touches both links and the album, so it can run only once they exist.
    SetLevelOfDetail(m_nLevelOfDetail);
    BuildHistory();
    m_pClearHistory->setEnabled(false);

    // The folder tree opens at the start folder.
    {
        // Kept quiet so that the start folder does not fill the album yet; OnTabChange does that
        // once, for whichever tab is current.
        const QSignalBlocker quiet(m_pFolders->selectionModel());
        const QModelIndex start = m_pFolders->IndexOf(m_strStartFolder);
        if (start.isValid()) {
            m_pFolders->setCurrentIndex(start);
            m_pFolders->scrollTo(start);
        }
    }
    {
        // Quiet for the same reason. The clamp keeps a stored tab number within the two tabs added
        // above.
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->setCurrentIndex(std::clamp(Setting(u"File Open Last Tab", 0), 0, 1));
    }

    // The window where it was last, kept on a screen.
    const QRect stored(QPoint(Setting(u"StartupWizardDlgL", 0), Setting(u"StartupWizardDlgT", 0)),
                       QPoint(Setting(u"StartupWizardDlgR", 0) - 1, Setting(u"StartupWizardDlgB", 0) - 1));
    // The stored right and bottom lie one past the window, hence the - 1: left 100 and right 900
    // give the last column 899 and a width of 800. With nothing stored, left 0 and right -1 give a
    // width of 0, and the default size is used.
    if (stored.width() > 0 && stored.height() > 0) {
        QRect place = stored;
        place.setSize(place.size().expandedTo(QSize(kMinWidth, kMinHeight)));
        // No screen contains the centre when, say, a monitor has been removed; the primary screen
        // is then tried. The window is moved only if it misses the available area altogether, so a
        // partly visible one stays where it was.
        const QScreen* screen = QGuiApplication::screenAt(place.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen && !screen->availableGeometry().intersects(place))
            place.moveCenter(screen->availableGeometry().center());
        setGeometry(place);
    } else {
        resize(kMinWidth + 120, kMinHeight + 100);
    }
    m_pSizeGrip = new WizardStatusBarCtrl(this);
    m_pSizeGrip->PlaceInCorner();
    OnSelectionChanged();
    // Fills the album for the first time, now that the widgets, the connections and the current
    // tab are in place.
    OnTabChange();
    m_pAlbum->setFocus();
    return TRUE;
}

void StartupWizardOpen::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    // A resize can arrive before OnInitDialog has made the grip.
    if (m_pSizeGrip)
        m_pSizeGrip->PlaceInCorner();
}

void StartupWizardOpen::SaveState()
{
    const QRect frame = geometry();
    WriteSetting(u"StartupWizardDlgL", frame.left());
    WriteSetting(u"StartupWizardDlgT", frame.top());
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to store the edges,
    // and OnInitDialog takes it off again.
    WriteSetting(u"StartupWizardDlgR", frame.right() + 1);
    WriteSetting(u"StartupWizardDlgB", frame.bottom() + 1);
    WriteSetting(u"StartupWizardSort", m_pAlbum->GetSort());
    WriteSetting(u"StartupWizardSortAsc", m_pAlbum->GetSortAscending() ? 1 : 0);
    WriteSetting(u"StartupWizardLoD", m_nLevelOfDetail);
    WriteSetting(u"File Open Last Tab", m_pTabs->currentIndex());
}

void StartupWizardOpen::BuildHistory()
{
    // The bucket names come from one resource string, parted by vertical bars. The buckets are
    // made once, from the time at which the dialog opens.
    m_history = OpenSiteHistory::MakeBuckets(QDateTime::currentDateTime(),
                                             Text(kHistoryNames).split(QLatin1Char('|')));
    CWinApp* app = CWinApp::Get();
    CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    auto* recent = dynamic_cast<RecentFileList*>(list);
    if (!recent)
        return;
    // One heading for each bucket, made when its first file turns up. Empty buckets thus show
    // nothing, and the headings stand in the order in which the recent list first reaches them.
    std::vector<QTreeWidgetItem*> groups(m_history.size(), nullptr);
    bool removed = false;
    // The index moves on only past an entry that is kept, because after Remove(i) the next entry
    // stands at i.
    for (int i = 0; i < recent->GetCount();) {
        const RecentFileItem* item = recent->GetItem(i);
        const QString path = item ? item->GetFileName().ToQString() : QString();
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            // Gone from the disc: gone from the list.
            recent->Remove(i);
            removed = true;
            continue;
        }
        ++i;
        const int bucket = OpenSiteHistory::BucketOf(m_history, item->GetFileTime());
        // A file whose time fits no bucket stays in the recent list but is not shown.
        if (bucket < 0)
            continue;
        if (!groups[bucket]) {
            groups[bucket] = new QTreeWidgetItem(QStringList(m_history[bucket].GetName()));
            groups[bucket]->setData(0, kBucketRole, bucket);
            m_pHistory->addTopLevelItem(groups[bucket]);
        }
        // The path is kept twice: the bucket's list serves a click on the heading, the child's
        // data a click on the file itself.
        m_history[bucket].AddFile(path);
        auto* file = new QTreeWidgetItem(groups[bucket], QStringList(path));
        file->setData(0, kPathRole, path);
    }
    // Written once after the loop, and only if an entry was dropped.
    if (removed)
        recent->WriteList();
    m_pHistory->expandAll();
    // With nothing current, OnTabChange picks the first heading when the history is shown.
    m_pHistory->setCurrentItem(nullptr);
}

void StartupWizardOpen::OnTabChange()
{
    // The history is tab 1 because OnInitDialog adds it second.
    const bool history = m_pTabs->currentIndex() == 1;
    m_pHistory->setVisible(history);
    m_pFolders->setVisible(!history);
    // Clearing is offered only while the history is in view and has entries.
    m_pClearHistory->setEnabled(history && m_pHistory->topLevelItemCount() > 0);
    if (history) {
        if (!m_pHistory->currentItem() && m_pHistory->topLevelItemCount() > 0) {
            // The album is filled by the call below, so the signal is held back to keep the group
            // from being loaded twice.
            const QSignalBlocker quiet(m_pHistory);
            m_pHistory->setCurrentItem(m_pHistory->topLevelItem(0));
        }
        FillFromHistoryItem(m_pHistory->currentItem());
    } else if (m_pFolders->currentIndex().isValid()) {
        FillFromFolder(m_pFolders->GetPath(m_pFolders->currentIndex()));
    }
}

void StartupWizardOpen::ShowFolder(const QString& folder)
{
    const QModelIndex index = m_pFolders->IndexOf(folder);
    // A folder found in the tree is made current, and the connection from OnInitDialog fills the
    // album. One that the tree does not know is read directly.
    if (index.isValid())
        m_pFolders->setCurrentIndex(index);
    else
        FillFromFolder(folder);
}

void StartupWizardOpen::FillFromFolder(const QString& folder)
{
    // A folder without a path (the computer's root entry) changes nothing.
    if (folder.isEmpty())
        return;
    ClearAlbum();
    m_strStartFolder = folder;
    // Stored with each folder shown rather than when the dialog closes, so it does not depend on
    // SaveState.
    RememberFolder(folder);
    const QDir dir(folder);
    // Files of this folder only; subfolders are not searched. The order by name is provisional, as
    // the album sorts its items afterwards.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name))
        if (PassesFilter(file.fileName(), m_strFilterPattern))
            AddFileItem(file.absoluteFilePath());
    m_pAlbum->Sort();
    StartPopulating();
}

void StartupWizardOpen::FillFromHistoryItem(QTreeWidgetItem* item)
{
    // Null comes when no entry is current, for instance in an empty history. The album then keeps
    // what it shows.
    if (!item)
        return;
    ClearAlbum();
    // A heading has no parent and carries a bucket index; an item below one is a file and carries
    // a path.
    if (!item->parent()) {
        const int bucket = item->data(0, kBucketRole).toInt();
        if (bucket >= 0 && bucket < int(m_history.size()))
            for (const QString& path : m_history[std::size_t(bucket)].GetFiles())
                if (PassesFilter(path, m_strFilterPattern))
                    AddFileItem(path);
    } else {
        // One file of the history is shown whatever the filter says; its
        // preview is read at once.
        const QString path = item->data(0, kPathRole).toString();
        const QString title = QFileInfo(path).completeBaseName();
        AddAlbumItem(new DornelAlbumItem(title, QString(), title, path));
    }
    m_pAlbum->Sort();
    StartPopulating();
    OnSelectionChanged();
}

void StartupWizardOpen::RefillFromVisibleTree()
{
    // The tab is asked as well, because isVisible() is false for any child while the dialog itself
    // is not on screen.
    if (m_pHistory->isVisible() || m_pTabs->currentIndex() == 1)
        FillFromHistoryItem(m_pHistory->currentItem());
    else if (m_pFolders->currentIndex().isValid())
        FillFromFolder(m_pFolders->GetPath(m_pFolders->currentIndex()));
}

void StartupWizardOpen::AddFileItem(const QString& path)
{
    auto* item = new DornelAlbumItem;
    // This comes first: the path and title copied below are read back from what it sets.
    item->SetFromFile(path);
    item->SetFile(item->GetPath());
    item->SetName(item->GetFileTitle());
    AddAlbumItem(item);
}

QStringList StartupWizardOpen::GetAlbumPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_pAlbum->GetItemCount(); ++i)
        if (const DornelAlbumItem* item = ItemAt(m_pAlbum, i))
            paths.append(item->GetPath());
    return paths;
}

QImage StartupWizardOpen::GetAlbumPreview(int row) const
{
    const DornelAlbumItem* item = ItemAt(m_pAlbum, row);
    return item ? item->GetPreview() : QImage();
}

int StartupWizardOpen::GetSortType() const
{
    // Before there is an album, this and GetSortAscending answer with the defaults of
    // OnInitDialog: by name, ascending.
    return m_pAlbum ? m_pAlbum->GetSort() : int(SortName);
}

bool StartupWizardOpen::GetSortAscending() const
{
    return !m_pAlbum || m_pAlbum->GetSortAscending();
}

QString StartupWizardOpen::SelectedFile() const
{
    // A missing album, no single selected item and an item of another class all end in an empty
    // path, which the callers take as nothing selected.
    const auto* item =
        m_pAlbum ? dynamic_cast<const DornelAlbumItem*>(m_pAlbum->GetSelection().GetSingle()) : nullptr;
    return item ? item->GetPath() : QString();
}

void StartupWizardOpen::ShowContextMenu(const QPoint& global)
{
    QMenu menu(this);
    QMenu* open = menu.addMenu(ContextSubMenu("Open") ? ContextSubMenu("Open")->m_strText : QStringLiteral("Open"));
    // These actions die with their menu when this method returns, so the loop makes new ones in
    // the context menu with the same id and text.
    const std::unique_ptr<QMenu> entries = MakeOpenMenu();
    for (QAction* action : entries->actions())
        CommandAction(*open, action->data().toUInt(), action->text())->setEnabled(!SelectedFile().isEmpty());
    menu.addSeparator();
    // The released menu is handed to the context menu through setParent and deleted with it.
    // Qt::Popup is passed again to keep it a pop-up; the filter menu below is treated alike.
    QMenu* sort = MakeSortMenu().release();
    sort->setParent(&menu, Qt::Popup);
    sort->setTitle(ContextSubMenu("Sort") ? ContextSubMenu("Sort")->m_strText : QStringLiteral("Sort"));
    menu.addMenu(sort);
    QMenu* filter = MakeFilterMenu().release();
    filter->setParent(&menu, Qt::Popup);
    filter->setTitle(ContextSubMenu("Filter") ? ContextSubMenu("Filter")->m_strText : QStringLiteral("Filter"));
    menu.addMenu(filter);
    menu.addSeparator();
    // Only the last line of the command's resource string becomes the entry's text. The print
    // button's state is reused, so the tests for file and printer stay in OnSelectionChanged.
    CommandAction(menu, ID_PRINT, LoadResString(ID_PRINT).ToQString().section(QLatin1Char('\n'), -1))
        ->setEnabled(m_pToolbarPrint->isEnabled());
    QAction* chosen = menu.exec(global);
    if (!chosen)
        return;
    // All entries share one set of ids, tested in turn: print, open, the filter range, and the
    // rest goes to OnSortCommand, which ignores an id it does not know.
    const UINT id = chosen->data().toUInt();
    if (id == ID_PRINT) {
        OnPrint();
    } else if (id == ID_OPEN || id == ID_OPEN_UNTITLED) {
        m_bOpenAsUntitled = id == ID_OPEN_UNTITLED;
        OnOpen(false);
    } else if (id >= ID_FILTER_DOCUMENTS && id <= ID_FILTER_TEMPLATES) {
        OnFilterCommand(id);
    } else {
        OnSortCommand(id);
    }
    m_pAlbum->viewport()->update();
}

void StartupWizardOpen::OnSelectionChanged()
{
    const QString file = SelectedFile();
    // The disc is asked again, since the file may have been deleted after the album was filled.
    const bool exists = !file.isEmpty() && QFileInfo(file).isFile();
    m_pOpen->setEnabled(exists);
    m_pToolbarOpen->setEnabled(exists);
    m_pToolbarPrint->setEnabled(exists && VCSystemPrinters::GetCurrentPrinter().has_value());
}

DornelDoc* StartupWizardOpen::GetPrintDocument()
{
    return m_pPrintDocument.get();
}

std::unique_ptr<VCPrintDevice> StartupWizardOpen::CreatePrintDevice(const VCPrintChoices& choices)
{
    return std::make_unique<VCQtPrintDevice>(choices.printerName);
}

void StartupWizardOpen::OnPrint()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const QString file = SelectedFile();
    // The document of an earlier print is used again while the same file is selected. Another
    // selection, or a document without a path, drops it.
    if (m_pPrintDocument &&
        (m_pPrintDocument->GetPathName().IsEmpty() || m_pPrintDocument->GetPathName().ToQString() != file))
        m_pPrintDocument.reset();
    if (!m_pPrintDocument && !file.isEmpty()) {
        auto document = std::make_unique<DornelDoc>();
        // Only a document that opened is kept. After a failure the member stays null, nothing is
        // printed, and the next attempt loads the file again.
        if (document->OnOpenDocument(CString(file))) {
            // The comparison at the top of this method relies on this path; without it the
            // document would be loaded anew for each print.
            document->SetPathName(CString(file), false);
            m_pPrintDocument = std::move(document);
        }
    }
    // Restored before the return below and before the sheet opens. Override cursors stack, so
    // leaving without this call would keep the wait cursor over the whole program.
    QGuiApplication::restoreOverrideCursor();
    if (!m_pPrintDocument)
        return;
    PrintPropertySheet sheet(m_pPrintDocument.get(), true, false, this);
    sheet.SetCurrentPage(1);
    sheet.SetNumPages(m_pPrintDocument->GetPageCount());
    sheet.SetDocumentName(m_pPrintDocument->GetTitle());
    // OK alone is not enough: the printer is dereferenced for Print and so has to be there.
    if (sheet.DoModal() == IDOK && sheet.GetCurrentPrinter())
        Print(sheet.GetChoices(), *sheet.GetCurrentPrinter());
}

void StartupWizardOpen::OnOpen(bool templateCheck)
{
    const QString file = SelectedFile();
    // Activating an album item leads here without passing the Open button, so its test for an
    // existing file is repeated.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // Worked out afresh here, so a flag left by an earlier menu choice has no effect.
    if (templateCheck)
        m_bOpenAsUntitled = QFileInfo(file).suffix() == Expanded(u"%=FileExtensionTemplate%");
    // Set before EndDialog, so that the path is in place when the dialog's caller gets control
    // back.
    m_strPath = CString(file);
    EndDialog(IDOK);
}

void StartupWizardOpen::OnClearHistory()
{
    QString question = Text(kClearHistoryQuestion);
    // Put in by plain replacement, so a question without %s is shown as it stands.
    question.replace(QStringLiteral("%s"), Expanded(u"%=ProductName%"));
    if (MessageBoxService::ShowText(kClearHistoryQuestion, CString(question), MB_YESNO | MB_ICONQUESTION,
                                    this) != IDYES)
        return;
    m_pClearHistory->setEnabled(false);
    CWinApp* app = CWinApp::Get();
    if (auto* recent = dynamic_cast<RecentFileList*>(app ? app->GetRecentFileList() : nullptr)) {
        recent->Clear();
        m_pHistory->clearSelection();
        m_pHistory->clear();
        // Each bucket is rebuilt from its own name and threshold: the files go, while the buckets
        // and their order remain.
        for (OpenSiteHistory& bucket : m_history)
            bucket = OpenSiteHistory(bucket.GetName(), bucket.GetThreshold());
        // Needed on its own, because FillFromHistoryItem ignores a null item and so would not
        // empty the album with the tree.
        ClearAlbum();
    }
    OnSelectionChanged();
}

std::unique_ptr<QMenu> StartupWizardOpen::MakeOpenMenu()
{
    auto menu = std::make_unique<QMenu>();
    const VUIMenuResource::Item* open = ContextSubMenu("Open");
    if (open)
        for (const VUIMenuResource::Item& item : open->m_children)
            if (item.m_kind == VUIMenuResource::Item::Command)
                CommandAction(*menu, item.m_nID, item.m_strText);
    // If the resource gave no command, two plain entries with the same ids stand in, so this menu
    // is not left empty.
    if (menu->isEmpty()) {
        CommandAction(*menu, ID_OPEN, QStringLiteral("Open"));
        CommandAction(*menu, ID_OPEN_UNTITLED, QStringLiteral("Open As Untitled"));
    }
    return menu;
}

std::unique_ptr<QMenu> StartupWizardOpen::MakeSortMenu()
{
    auto menu = std::make_unique<QMenu>();
    if (const VUIMenuResource::Item* sort = ContextSubMenu("Sort"))
        VUIMenuResource::FillItems(sort->m_children, *menu, [&](const VUIMenuResource::Item& item) {
            // Made as a child of the menu and so deleted with it. The id stored here is what the
            // loop below compares.
            auto* action = new QAction(item.m_strText, menu.get());
            action->setData(item.m_nID);
            action->setObjectName(QString::number(item.m_nID));
            return action;
        });
    // Serves the check marks only. OnSortCommand has a switch of its own, so a new sort type has
    // to be added in both places.
    const struct
    {
        UINT id;
        int type;
    } types[] = {{ID_SORT_NAME, SortName},       {ID_SORT_SIZE, SortSize},
                 {ID_SORT_TYPE, SortFileType},   {ID_SORT_PAGES, SortPages},
                 {ID_SORT_CREATED, SortCreated}, {ID_SORT_MODIFIED, SortModified}};
    for (QAction* action : menu->actions()) {
        const UINT id = action->data().toUInt();
        for (const auto& row : types)
            if (row.id == id) {
                action->setCheckable(true);
                action->setChecked(row.type == GetSortType());
            }
        if (id == ID_SORT_ASCENDING || id == ID_SORT_DESCENDING) {
            action->setCheckable(true);
            // For ascending order, the ascending entry compares true with true and is checked,
            // while the descending one compares false with true and is not.
            action->setChecked((id == ID_SORT_ASCENDING) == GetSortAscending());
        }
    }
    return menu;
}

std::unique_ptr<QMenu> StartupWizardOpen::MakeFilterMenu()
{
    auto menu = std::make_unique<QMenu>();
    // The index of a row has to agree with FilterPattern and OnFilterCommand. There is no row for
    // 1 or 3, so no entry is checked while one of those is set.
    const struct
    {
        UINT id;
        const char16_t* description;
        const char16_t* pattern;
        int index;
    } rows[] = {
        {ID_FILTER_DOCUMENTS, u"%=ProductName% %=DocNameUpper%", u"%=FileExtensionDocument%", 0},
        {ID_FILTER_TEMPLATES, u"%=ProductName% Templates", u"%=FileExtensionTemplate%", 2},
        {ID_FILTER_OLD_DOCUMENTS, u"Dornel Document (up to version 9)", u"dnp", 5},
    };
    for (const auto& row : rows) {
        const QString text =
            Expanded(row.description) + QStringLiteral(" (*.") + Expanded(row.pattern) + QLatin1Char(')');
        QAction* action = CommandAction(*menu, row.id, text);
        action->setCheckable(true);
        action->setChecked(row.index == m_nFilterIndex);
    }
    return menu;
}

void StartupWizardOpen::TrackButtonMenu(QToolButton* button, QMenu& menu)
{
    // Held down by hand, because exec blocks until the menu closes. A null answer means that it
    // was dismissed without a choice.
    button->setDown(true);
    QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    button->setDown(false);
    if (!chosen)
        return;
    const UINT id = chosen->data().toUInt();
    // The range test needs the ids of the filter rows to lie between these two, with no sort id
    // among them.
    if (id >= ID_FILTER_DOCUMENTS && id <= ID_FILTER_TEMPLATES)
        OnFilterCommand(id);
    else
        OnSortCommand(id);
}

void StartupWizardOpen::OnSortCommand(UINT id)
{
    switch (id) {
    case ID_SORT_NAME:
        m_pAlbum->SetSort(SortName);
        break;
    case ID_SORT_SIZE:
        m_pAlbum->SetSort(SortSize);
        break;
    case ID_SORT_TYPE:
        m_pAlbum->SetSort(SortFileType);
        break;
    case ID_SORT_PAGES:
        m_pAlbum->SetSort(SortPages);
        break;
    case ID_SORT_CREATED:
        m_pAlbum->SetSort(SortCreated);
        break;
    case ID_SORT_MODIFIED:
        m_pAlbum->SetSort(SortModified);
        break;
    case ID_SORT_ASCENDING:
        m_pAlbum->SetSortAscending(true);
        break;
    case ID_SORT_DESCENDING:
        m_pAlbum->SetSortAscending(false);
        break;
    default:
        // The callers pass on any id they did not recognise, so an unknown one ends here without
        // sorting again.
        return;
    }
    m_pAlbum->Sort();
    m_pAlbum->viewport()->update();
}

void StartupWizardOpen::OnFilterCommand(UINT id)
{
    // ID_FILTER_DOCUMENTS_AND_OLDER and ID_FILTER_PDF are accepted here although MakeFilterMenu
    // has no rows for them.
    int index = m_nFilterIndex;
    switch (id) {
    case ID_FILTER_DOCUMENTS:
        index = 0;
        break;
    case ID_FILTER_DOCUMENTS_AND_OLDER:
        index = 1;
        break;
    case ID_FILTER_PDF:
        index = 3;
        break;
    case ID_FILTER_OLD_DOCUMENTS:
        index = 5;
        break;
    case ID_FILTER_TEMPLATES:
        index = 2;
        break;
    default:
        return;
    }
    // The pattern has to change with the index, because the album is filled by the pattern alone.
    if (index != m_nFilterIndex) {
        m_nFilterIndex = index;
        m_strFilterPattern = FilterPattern(index);
    }
    // Runs for an unchanged filter too, so choosing the same entry again reads the current folder
    // anew.
    RefillFromVisibleTree();
}

void StartupWizardOpen::SetLevelOfDetail(int level)
{
    m_nLevelOfDetail = level == kDetails ? kDetails : kThumbnails;
    // Both links are set by hand: each is checkable on its own, and a click on the active one
    // would otherwise leave it unchecked.
    m_pThumbnails->setChecked(m_nLevelOfDetail == kThumbnails);
    m_pDetails->setChecked(m_nLevelOfDetail == kDetails);
    m_pAlbum->SetLoD(m_nLevelOfDetail == kDetails ? AlbumWnd::AlbumLoDDetailed : AlbumWnd::AlbumLoDMedium, true);
}

void StartupWizardOpen::ApplyZoom(int zoom)
{
    m_nZoom = std::clamp(zoom, 0, 100);
    // When the zoom comes from a button, the slider is moved along quietly; its signal would call
    // this method again.
    if (m_pSlider->value() != m_nZoom) {
        const QSignalBlocker quiet(m_pSlider);
        m_pSlider->setValue(m_nZoom);
    }
    // The album's signals are held back, or ItemSizeChanged would work out the zoom from the item
    // size again and could replace the value just set.
    const QSignalBlocker quiet(m_pAlbum);
    m_pAlbum->SetItemDimFromZoom(m_nZoom, 0, 100);
}

void StartupWizardOpen::ZoomIn()
{
    // A click moves one of the slider's 100 steps; at either end of the range ZoomIn and ZoomOut
    // do nothing.
    if (m_nZoom < 100)
        ApplyZoom(m_nZoom + 1);
}

void StartupWizardOpen::ZoomOut()
{
    if (m_nZoom > 0)
        ApplyZoom(m_nZoom - 1);
}
