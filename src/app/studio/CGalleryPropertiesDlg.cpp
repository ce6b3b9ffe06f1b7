/*
 * Shows the design gallery as a category combo above a sectioned grid, and keeps the user's own
 * designs in .gallery archives on disk. Choosing a category makes LoadCategory lay out the
 * sections and queue their archives on a loader thread, whose reports come back through
 * OnItemLoaded and OnLoadFinished. Adding, renaming or deleting a design saves the changed archive
 * first and touches the grid only afterwards, so the cells follow the files. Grid notifications
 * open the menus and carry drags onto a page, where the design is read again and inserted in a
 * transaction. A running loader has to be stopped before the sections it reports to are rebuilt.
 */
#include "app/studio/CGalleryPropertiesDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QThread>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/LogoForSite.h"
#include "app/studio/DockPortfolioDropTarget.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/GalleryLoadPreviewThread.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/ColourScheme.h"
#include "model/logo/ComposeTextVisitor.h"
#include "model/logo/LogoObject.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/VCRegistry.h"
#include "wizard/InsertSingleLogoDlg.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CFile.h"
#include "platform/ui/grids/CGridCategoryCell.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "dialogs/CategoryNameDlg.h"
#include "ui/panels/DeleteDesignDlg.h"
#include "ui/panels/DesignNameDlg.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/FindDesignDlg.h"
#include "ui/panels/GalleryCell.h"
#include "ui/panels/GalleryPropertiesGrid.h"

IMPLEMENT_DYNCREATE(CGalleryPropertiesDlg, DNDockDialogSwatches)

using VorelUiGdi::CGridCategoryCell;
using VorelUiGdi::CGridCategoryCtrl;

namespace {

enum : UINT
{
    // Its text is the first part of a registry key and not a caption: GalleryKey puts "\Gallery"
    // behind it.
    IDS_DIRECTORIES = 4865,
    IDS_UNNAMED = 1904,
    IDS_DELETE_SUBCATEGORY = 1928,
    IDS_CONFIRM_DELETE_SUBCATEGORY = 1929,
    IDS_CONFIRM_DELETE_MIXED = 2720,
    IDS_CONFIRM_DELETE_CATEGORY = 2721,
    IDS_ITEMS_FOUND = 3527,
    IDS_MY_DESIGNS = 3844,
    IDS_NO_ITEMS_FOUND = 3972,
    IDS_RENAME_SUBCATEGORY = 5035,
    IDS_SEARCHING = 5397,
    IDS_SEARCH_RESULTS = 5410,
};

// Hints the panel follows.
enum : int
{
    kHintSelection = 4,
    kHintHighlight = 8,
    // The one hint OnHint acts on. OnPaneShown also sends it to the panel itself, to catch up with
    // a scheme changed while the pane was hidden.
    kHintColourScheme = 21,
};

constexpr int kMargin = 4;
// Height in pixels for the opened combo list. RepositionControls turns it into a number of rows:
// with a combo 22 pixels high, 173 / 22 gives 7.
constexpr int kComboDropHeight = 173;
// The cursor of a design dragged over a page.
constexpr long kGroupCursor = 17037;
// The command GetTabMenu takes out of the swatch menu.
constexpr UINT kPaletteManager = 35243;

// Serves as the wildcard when folders are listed and as the ending of new archives, so what the
// panel saves is found by its next listing.
const QString kExtension = QStringLiteral(".gallery");

// Gives a folder one spelling, so that folders can be compared as plain text with startsWith and
// contains: forward slashes, no dot segments, one slash at the end. "C:\Art\..\Gallery" becomes
// "C:/Gallery/". An empty string would come out as "/", so ProgramFolder and RootFolders test for
// empty before calling it.
QString WithSlash(QString folder)
{
    folder.replace(u'\\', u'/');
    folder = QDir::cleanPath(folder);
    // cleanPath drops a trailing slash except for a root such as "/", which must not get a second
    // one.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Puts the argument in place of every "%s" of the resource text; a text without one comes back
// unchanged.
QString Format(UINT id, const QString& argument)
{
    QString text = LoadResString(id).ToQString();
    return text.replace(QStringLiteral("%s"), argument);
}

// The value starts as the fallback, which is also the answer when there are no application
// attributes.
int GetSetting(const char16_t* key, int fallback)
{
    int value = fallback;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return value;
}

// Without application attributes the value is dropped silently, and GetSetting goes on answering
// with its fallback.
void SetSetting(const char16_t* key, int value)
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

// Whether the folder really lies inside the root: its resolved path, links
// followed, below the root's resolved path.
bool LiesInside(const QString& folder, const QString& root)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing file or folder
    // counts as outside. The slash added to the base keeps "/u/Gallery2" from passing as a part of
    // "/u/Gallery", and it also means that the root does not lie inside itself.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    const QString base = QFileInfo(root).canonicalFilePath();
    return !resolved.isEmpty() && !base.isEmpty() && resolved.startsWith(base + u'/');
}

} // namespace

// Builds the controls and settles the user's folder and the view mode, but loads no designs.
// Loading waits for InitialiseFromDocument, which needs an open document.
CGalleryPropertiesDlg::CGalleryPropertiesDlg()
    : DNDockDialogSwatches(IDD), m_pGrid(new GalleryPropertiesGrid(this)), m_pCombo(new QComboBox(this))
{
    setObjectName(QStringLiteral("CGalleryPropertiesDlg"));
    m_strUserFolder = WithSlash(
        VCAppUserFile::GetUserRegFolder(CString(GalleryKey()), CString(u"Program"), CString(u"Gallery")).ToQString());
    // The user's registry reads the installation's value when it has none
    // of its own: the program's folder is never the user's.
    if (m_strUserFolder == ProgramFolder())
        m_strUserFolder = WithSlash(VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Gallery"));
    m_button = GetButtonImage(26);
    // Without the button image a clear 16 by 16 pixmap takes its place, so the grid still has a
    // bitmap of a definite size for its buttons.
    if (m_button.isNull()) {
        m_button = QPixmap(16, 16);
        m_button.fill(Qt::transparent);
    }
    m_pGrid->Create(this, QRect(), IDC_GRID);
    // The handler captures this panel, which is why the destructor puts an empty one in its place.
    m_pGrid->SetNotifyHandler([this](CGridCategoryCtrl& grid, const CGridCategoryCtrl::Notify& notify) {
        return OnGridNotify(grid, notify.code, notify.section, notify.cell, notify.screenPoint);
    });
    m_pCombo->setObjectName(QString::number(IDC_CATEGORY));
    m_pCombo->setEditable(false);
    // m_bFilling mutes this while the code itself changes the combo; otherwise each programmatic
    // change would start a load. The index is -1 after a search or in an empty combo, and there is
    // no category to load then.
    connect(m_pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        if (!m_bFilling && m_pCombo->currentIndex() >= 0)
            LoadCategory(false);
    });
    m_nViewMode = VCAppRegistry::Instance()->GetRegistry(0)->GetInt(CString(u"Settings"), CString(u"GallerySize"),
                                                                    kSmall);
    // The stored number is the mode itself, and ApplyViewMode uses most modes directly as the cell
    // size in pixels. An unknown number from the registry must therefore not get through.
    if (m_nViewMode != kTiny && m_nViewMode != kSmall && m_nViewMode != kLarge && m_nViewMode != kList &&
        m_nViewMode != kFullSize)
        m_nViewMode = kSmall;
    m_pDropTarget = std::make_unique<DockPortfolioDropTarget>(this);
}

// The loader goes first, because it reports to this panel and its grid. Emptying the notify
// handler keeps a notification sent during teardown from calling into a panel that is already
// partly destroyed.
CGalleryPropertiesDlg::~CGalleryPropertiesDlg()
{
    StopThread();
    if (VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0))
        user->Set(CString(u"Settings"), CString(u"GallerySize"), m_nViewMode);
    m_pDropTarget.reset();
    m_pGrid->SetNotifyHandler({});
}

BOOL CGalleryPropertiesDlg::OnInitDialog()
{
    RepositionControls();
    return TRUE;
}

QString CGalleryPropertiesDlg::GalleryKey() const
{
    return LoadResString(IDS_DIRECTORIES).ToQString() + QStringLiteral("\\Gallery");
}

// Empty when the installation names no folder. Callers must test for that before using it as a
// prefix, since every string starts with the empty one and every folder would then pass as the
// program's.
QString CGalleryPropertiesDlg::ProgramFolder() const
{
    const CString folder = GetInstallRegistryPath(CString(GalleryKey()), CString(u"Program"));
    return folder.IsEmpty() ? QString() : WithSlash(folder.ToQString());
}

// Collects the roots from the installation's registry, the user's registry and the user's own
// folder, so the list is never empty. Values of the installation are resolved first, while the
// user's are taken as they are written.
QStringList CGalleryPropertiesDlg::RootFolders() const
{
    QStringList roots;
    const CString key(GalleryKey());
    VCAppRegistry* registries = VCAppRegistry::Instance();
    if (VCRegistry* install = registries->GetRegistry(2))
        for (const CString& name : install->GetValueNameList(key))
            if (const CString value = ResolveInstallRegistryPath(install->GetString(key, name)); !value.IsEmpty())
                roots.push_back(WithSlash(value.ToQString()));
    if (VCRegistry* user = registries->GetRegistry(0))
        for (const CString& name : user->GetValueNameList(key))
            if (const CString value = user->GetString(key, name); !value.IsEmpty())
                roots.push_back(WithSlash(value.ToQString()));
    // The user's own designs are always offered.
    roots.push_back(m_strUserFolder);
    // Sorting orders the roots by path and not by where they came from, so LoadCategory has to
    // move the program's folders forward itself. Duplicates are recognised only because WithSlash
    // gave all the roots one spelling.
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

void CGalleryPropertiesDlg::RepositionControls()
{
    const QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int comboHeight = m_pCombo->sizeHint().height();
    m_pCombo->setGeometry(inside.left(), inside.top(), inside.width(), comboHeight);
    // The inner max avoids a division by zero, and the outer one keeps at least one row in the
    // opened list.
    m_pCombo->setMaxVisibleItems(std::max(1, kComboDropHeight / std::max(1, comboHeight)));
    const int top = inside.top() + comboHeight + kMargin;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. In a panel 200 pixels
    // high with a 22-pixel combo, top is 4 + 22 + 4 = 30 and bottom is 195, so the grid gets 166
    // rows and ends 4 pixels above the edge. A panel too low for both gets a grid of height 0.
    m_pGrid->setGeometry(inside.left(), top, inside.width(), std::max(0, inside.bottom() - top + 1));
}

// Joins the swatch menu, without its palette manager, and a copy of the gallery's own menu. The
// result is null when the base panel builds no menu.
QMenu* CGalleryPropertiesDlg::GetTabMenu()
{
    QMenu* menu = BuildSwatchMenu(false, false);
    if (!menu)
        return nullptr;
    // actions() returns the list by value, so removing an action does not disturb the loop.
    for (QAction* action : menu->actions())
        if (DockMenus::CommandOf(action) == kPaletteManager)
            menu->removeAction(action);
    // A separator left at the end goes with the palette manager.
    if (!menu->actions().isEmpty() && menu->actions().back()->isSeparator())
        menu->removeAction(menu->actions().back());
    if (QMenu* gallery = DockMenus::NamedMenu(CString(u"DornelDockTabGallery"))) {
        menu->addSeparator();
        DockMenus::AppendCopy(*menu, *gallery);
        // AppendCopy has put the entries into the menu by now, and the named menu itself is not
        // handed on, so it ends here.
        delete gallery;
    }
    return menu;
}

// Translates the base panel's swatch kinds into this panel's view modes; a kind not listed counts
// as not chosen.
bool CGalleryPropertiesDlg::IsSwatchSize(int kind) const
{
    switch (kind) {
    case kTinySwatches:
        return m_nViewMode == kTiny;
    case kSmallSwatches:
        return m_nViewMode == kSmall;
    case kLargeSwatches:
        return m_nViewMode == kLarge;
    case kFullSizeSwatches:
        return m_nViewMode == kFullSize;
    case kListView:
        return m_nViewMode == kList;
    default:
        return false;
    }
}

// The first load is put off until the panel is really painted with a document open. m_bInitialised
// keeps later paints from loading again.
void CGalleryPropertiesDlg::paintEvent(QPaintEvent* event)
{
    DNDockDialogSwatches::paintEvent(event);
    if (!m_bInitialised && isVisible() && GetDocument())
        InitialiseFromDocument();
}

// An initialised panel takes the colour scheme path, so designs drawn in scheme colours are
// brought up to date. With no document the call does nothing, because OnHint returns early.
void CGalleryPropertiesDlg::OnPaneShown()
{
    RepositionControls();
    if (!m_bInitialised && GetDocument())
        InitialiseFromDocument();
    else
        OnHint(kHintColourScheme, nullptr);
}

void CGalleryPropertiesDlg::closeEvent(QCloseEvent* event)
{
    SaveCurrentCategorySetting();
    StopThread();
    DNDockDialogSwatches::closeEvent(event);
}

// Stores the category's name and not its index, because the position of an entry depends on which
// folders are found next time. While search results are showing the index is -1, and the name
// stored earlier stays.
void CGalleryPropertiesDlg::SaveCurrentCategorySetting()
{
    if (AppAttributesMgr* settings = GetAppAttributes(); settings && m_pCombo->currentIndex() >= 0)
        settings->Set(CString(u"Gallery Current Category"), CString(m_pCombo->currentText()));
}

void CGalleryPropertiesDlg::InitialiseFromDocument()
{
    // Set before the work begins, so that a paint event arriving in the middle does not start a
    // second initialisation.
    m_bInitialised = true;
    EnsureHiddenDocument();
    FillCategoryCombo();
    if (m_pCombo->count() == 0)
        return;
    CString current;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Gallery Current Category"), current);
    // MatchFixedString compares without regard to case. A category that has gone since it was
    // stored gives -1, and the first entry is taken instead.
    int entry = current.IsEmpty() ? -1 : m_pCombo->findText(current.ToQString(), Qt::MatchFixedString);
    if (entry < 0)
        entry = 0;
    // Filling the combo may already have selected this entry, and then setCurrentIndex would emit
    // no signal. The signal is muted and LoadCategory called directly, so exactly one load happens
    // in either case.
    m_bFilling = true;
    m_pCombo->setCurrentIndex(entry);
    m_bFilling = false;
    LoadCategory(false);
}

// Creates the document once, but takes over the active document's font map on every call. With no
// active document the last font map stays in place.
void CGalleryPropertiesDlg::EnsureHiddenDocument()
{
    if (!m_pHiddenDocument)
        m_pHiddenDocument = std::make_unique<DornelDoc>();
    if (DornelDoc* active = GetDocument())
        m_pHiddenDocument->SetFontMap(active->GetFontMap());
}

// Each combo item carries its category name as text and the list of its folders as data. With
// "Sport" under both /a/ and /b/ there is one entry holding /a/Sport/ and /b/Sport/. The combo is
// never empty afterwards, since RootFolders gives at least one root and each root offers the
// user's design category.
void CGalleryPropertiesDlg::FillCategoryCombo()
{
    // clear() and the first addItem both change the current index, which would start loads in the
    // middle of filling.
    m_bFilling = true;
    m_pCombo->clear();
    const QString myDesigns = LoadResString(IDS_MY_DESIGNS).ToQString();
    for (const QString& root : RootFolders()) {
        // Sub-folders only: "." and ".." would name the root and the folder
        // above it as categories.
        QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Removing the name and then putting it in front makes it appear once and first, even
        // where the folder does not exist yet. It is therefore entry 0 of the combo, which
        // LoadCategory relies on for the empty hint.
        names.removeAll(myDesigns);
        names.prepend(myDesigns);
        for (const QString& name : names) {
            const QString folder = root + name + u'/';
            // One entry per name: the same category in several roots.
            const int found = m_pCombo->findText(name, Qt::MatchFixedString);
            if (found < 0) {
                m_pCombo->addItem(name, QStringList{folder});
            } else {
                QStringList folders = m_pCombo->itemData(found).toStringList();
                if (!folders.contains(folder))
                    folders.push_back(folder);
                m_pCombo->setItemData(found, folders);
            }
        }
    }
    m_bFilling = false;
}

// An index out of range, such as the -1 of a search, gives an empty list, so the category tests
// below answer false.
QStringList CGalleryPropertiesDlg::GetCategoryFolders(int entry) const
{
    return entry >= 0 && entry < m_pCombo->count() ? m_pCombo->itemData(entry).toStringList() : QStringList();
}

int CGalleryPropertiesDlg::CurrentEntry() const
{
    return m_pCombo->currentIndex();
}

// A comparison of text only: the path needs forward slashes, and links are not followed. The slash
// at the end of m_strUserFolder keeps a neighbouring folder with a longer name from matching.
// Before something is deleted, LiesInside makes the check on the resolved path.
bool CGalleryPropertiesDlg::IsUsersPath(const QString& path) const
{
    return !m_strUserFolder.isEmpty() && path.startsWith(m_strUserFolder);
}

bool CGalleryPropertiesDlg::CurrentCategoryHasUserFolder() const
{
    const QStringList folders = GetCategoryFolders(CurrentEntry());
    return std::any_of(folders.begin(), folders.end(), [this](const QString& f) { return IsUsersPath(f); });
}

bool CGalleryPropertiesDlg::CurrentCategoryIsAllUsers() const
{
    const QStringList folders = GetCategoryFolders(CurrentEntry());
    // all_of is true for an empty list, so without the first test a panel with no category
    // selected would count as the user's.
    return !folders.isEmpty() &&
           std::all_of(folders.begin(), folders.end(), [this](const QString& f) { return IsUsersPath(f); });
}

// The hidden document is brought up to date first, because the loader works with its font map. The
// thread comes back unstarted, so that archives and a filter can still be added.
std::unique_ptr<GalleryLoadPreviewThread> CGalleryPropertiesDlg::MakeThread()
{
    EnsureHiddenDocument();
    return std::make_unique<GalleryLoadPreviewThread>(this, m_pHiddenDocument->GetFontMap());
}

// Clears the search mode even when no thread exists, so Search has to set it after calling this.
// The thread object goes only once the thread has ended.
void CGalleryPropertiesDlg::StopThread()
{
    m_bSearchMode = false;
    if (!m_pThread)
        return;
    m_pThread->Abort();
    m_pThread->WaitUntilFinished(-1);
    m_pThread.reset();
}

// Takes ownership of a loader that is fully set up. Callers have stopped the previous one by now;
// replacing it here would otherwise destroy it while it runs.
void CGalleryPropertiesDlg::StartThread(std::unique_ptr<GalleryLoadPreviewThread> thread)
{
    m_pThread = std::move(thread);
    m_pThread->Start();
}

bool CGalleryPropertiesDlg::IsLoading() const
{
    return m_pThread && m_pThread->IsExecuting();
}

// Waits in short steps and runs the event loop in between, because the reports are posted to this
// thread and would pile up undelivered. The pointer is tested on every round and again after the
// loop, since an event handled meanwhile may stop and reset the thread. What is still held back is
// then delivered before returning.
void CGalleryPropertiesDlg::WaitForLoad()
{
    while (m_pThread && !m_pThread->WaitUntilFinished(5))
        QCoreApplication::processEvents();
    if (m_pThread)
        m_pThread->DeliverReports();
    QCoreApplication::processEvents();
}

// With keepCells the sections and cells stay, and OnItemLoaded only exchanges the previews by
// position; OnHint uses this after a change of colour scheme. Otherwise the grid is emptied and
// filled anew. Without a selected category nothing changes.
void CGalleryPropertiesDlg::LoadCategory(bool keepCells)
{
    const int entry = CurrentEntry();
    if (entry < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bKeepCells = keepCells;
    // Must come before RemoveAll: a loader still running would report to sections that no longer
    // exist.
    StopThread();
    std::unique_ptr<GalleryLoadPreviewThread> thread = MakeThread();
    if (!keepCells)
        m_pGrid->RemoveAll();
    // Entry 0 is the user's own design category, so the hint for an empty grid is shown there and
    // nowhere else.
    m_pGrid->SetShowEmptyHint(entry == 0);
    QStringList folders = GetCategoryFolders(entry);
    // The program's own designs come first.
    const QString program = ProgramFolder();
    // Moves the program's folders to the front and keeps the order within both groups. With the
    // program at /opt/app/Gallery/, the list /home/u/Gallery/Sport/, /opt/app/Gallery/Sport/ is
    // turned round.
    if (!program.isEmpty() && !folders.isEmpty() && !folders.front().startsWith(program))
        std::stable_partition(folders.begin(), folders.end(),
                              [&program](const QString& f) { return f.startsWith(program); });
    for (const QString& folder : folders) {
        const bool users = IsUsersPath(folder);
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString name = file.completeBaseName();
            // Archives with the same base name share one section, so Ball.gallery of the program
            // and Ball.gallery of the user appear together under "Ball". Each cell keeps its own
            // path, which later tells the two apart.
            int section = m_pGrid->FindSection(name);
            if (section < 0) {
                section = m_pGrid->AddSection(name);
                m_pGrid->SetSectionState(section, CGridCategoryCtrl::kExpanded);
            }
            // Only a section with an archive in the user's folder gets the menu button, because
            // renaming and deleting work on the user's file.
            if (users)
                m_pGrid->SetSectionButtonBitmap(section, m_button);
            thread->AddArchive(section, CString(file.absoluteFilePath()));
        }
    }
    // The first section is opened even if the user had collapsed it before a reload with kept
    // cells. Or-ing the flag in leaves its other state bits alone.
    if (m_pGrid->GetSectionCount() > 0)
        m_pGrid->SetSectionState(0, m_pGrid->GetSectionState(0) | CGridCategoryCtrl::kExpanded);
    m_pGrid->SetCellStyle(CGridCategoryCell::kBitmapStyle);
    if (!keepCells)
        m_pGrid->SetCellButtonBitmap(m_button);
    m_pGrid->SetAlwaysShowCellButtons(false);
    ApplyViewMode();
    // Cleared before the loader starts; any design reported with a reference to scheme colours
    // sets it again.
    m_bSchemeDesigns = false;
    StartThread(std::move(thread));
    QApplication::restoreOverrideCursor();
}

// Puts the hits from all categories into one section, whose title says that the search is running
// until OnLoadFinished replaces it. Every archive of every combo entry is queued, and the filter
// given to the loader decides which designs are reported.
void CGalleryPropertiesDlg::Search(const CString& text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StopThread();
    std::unique_ptr<GalleryLoadPreviewThread> thread = MakeThread();
    m_pGrid->RemoveAll();
    m_pGrid->SetShowEmptyHint(false);
    const QString title = LoadResString(IDS_SEARCH_RESULTS).ToQString() + QStringLiteral(" (") +
                          LoadResString(IDS_SEARCHING).ToQString() + QStringLiteral("...)");
    const int section = m_pGrid->AddSection(title);
    m_pGrid->SetSectionStyle(section, 1);
    for (int entry = 0; entry < m_pCombo->count(); ++entry)
        for (const QString& folder : GetCategoryFolders(entry))
            for (const QFileInfo& file :
                 QDir(folder).entryInfoList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name))
                thread->AddArchive(section, CString(file.absoluteFilePath()));
    m_pGrid->SetCellStyle(CGridCategoryCell::kBitmapStyle);
    m_pGrid->SetCellButtonBitmap(m_button);
    ApplyViewMode();
    // Has to follow StopThread, which clears it, and precede the start, so that OnItemLoaded and
    // OnLoadFinished treat the reports as search results.
    m_bSearchMode = true;
    thread->SetFilter(text);
    StartThread(std::move(thread));
    QApplication::restoreOverrideCursor();
}

// The category is the section number given to AddArchive, and the index is the design's place in
// that section. A report for a section that does not exist is refused before the grid is touched.
void CGalleryPropertiesDlg::OnItemLoaded(int index, int category, VorelGDI::CLtBitmap* preview,
                                         const CString& name, const CString& entry, const CString& path,
                                         bool hasRefColour, bool isFlash)
{
    // The grid belongs to this thread; the loader posts its reports here.
    if (QThread::currentThread() != thread()) {
        VCAssertFailed("Verify failed", "OnItemLoaded", "GalleryPropertiesDlg", __LINE__);
        return;
    }
    if (category < 0 || category >= m_pGrid->GetSectionCount()) {
        VCAssertFailed("Verify failed", "OnItemLoaded", "GalleryPropertiesDlg", __LINE__);
        return;
    }
    m_pGrid->LockGridCtrl();
    GalleryCell* cell = nullptr;
    // When cells are kept, a report exchanges the preview of the cell at its index. With 3 cells
    // kept, indexes 0 to 2 update them and index 3 adds a new cell. Search results are always
    // added, since the position of a hit says nothing about earlier cells.
    if (!m_bSearchMode && m_bKeepCells && index < m_pGrid->GetCellCount(category)) {
        cell = CellAt(category, index);
        if (cell) {
            cell->SetPreview(Kernel::CPtr<VorelGDI::CLtBitmap>(preview));
            cell->Invalidate();
        }
    } else {
        cell = new GalleryCell(path, entry, IsUsersPath(path.ToQString()));
        cell->SetText(name.ToQString());
        cell->SetToolTip(name.ToQString());
        cell->SetPreview(Kernel::CPtr<VorelGDI::CLtBitmap>(preview));
        // ApplyViewMode ran before this cell existed, so the cell takes the label setting of the
        // current mode here; the two conditions must agree.
        cell->SetLabel(m_nViewMode == kList || m_nViewMode == kLarge || m_nViewMode == kFullSize);
        m_pGrid->AddCell(category, cell);
    }
    if (cell)
        cell->SetFlash(isFlash);
    m_pGrid->UnlockGridCtrl();
    // Remembered so that OnHint reloads on a scheme change only when some design shown depends on
    // the scheme.
    if (hasRefColour)
        m_bSchemeDesigns = true;
}

// After a search the count goes into the title: 12 cells give " (12 " and the text for items
// found. Section 0 is the right one because Search makes only that section. Clearing the mode here
// lets the next load count as an ordinary one.
void CGalleryPropertiesDlg::OnLoadFinished()
{
    if (m_bSearchMode) {
        m_bSearchMode = false;
        const int found = m_pGrid->GetCellCount(0);
        QString title = LoadResString(IDS_SEARCH_RESULTS).ToQString();
        if (found > 0)
            title += QStringLiteral(" (%1 ").arg(found) + LoadResString(IDS_ITEMS_FOUND).ToQString() + u')';
        else
            title += QStringLiteral(" (") + LoadResString(IDS_NO_ITEMS_FOUND).ToQString() + u')';
        m_pGrid->SetSectionTitle(0, title);
        m_pGrid->RedrawSectionTitle(0);
        return;
    }
    for (int section = 0; section < m_pGrid->GetSectionCount(); ++section)
        m_pGrid->RedrawSectionTitle(section);
}

// Changes the grid at once, while the registry gets the mode only when the panel is destroyed.
void CGalleryPropertiesDlg::SetViewMode(int mode)
{
    m_nViewMode = mode;
    ApplyViewMode();
}

void CGalleryPropertiesDlg::ApplyViewMode()
{
    const bool label = m_nViewMode == kList || m_nViewMode == kLarge || m_nViewMode == kFullSize;
    m_pGrid->SetCellLabels(label);
    m_pGrid->SetCellStyle(m_nViewMode == kList       ? CGridCategoryCell::kListStyle
                          : m_nViewMode == kFullSize ? CGridCategoryCell::kFullSizeStyle
                                                     : CGridCategoryCell::kBitmapStyle);
    // Full size shows the 100-pixel previews as they are.
    const int size = m_nViewMode == kFullSize ? 100 + 4 : m_nViewMode;
    // Modes with a label below the picture get one text line more in height. At full size with a
    // 16-pixel font a cell is 104 wide and 120 high; in list mode the height stays equal to the
    // mode's number.
    m_pGrid->SetCellSize(size, label && m_nViewMode != kList ? size + fontMetrics().height() : size);
}

// The cast gives null for a null cell and for a cell of another type, so callers test the result
// before using it.
GalleryCell* CGalleryPropertiesDlg::CellAt(int section, int index) const
{
    return dynamic_cast<GalleryCell*>(m_pGrid->GetCell(section, index));
}

// The path always lies in the user's folder, whichever folder the shown category came from.
// Category "Sport" and subcategory "Ball" give Sport/Ball.gallery below it, so the program's
// archives are never the target of a save.
QString CGalleryPropertiesDlg::SubcategoryPath(const QString& category, const QString& subcategory) const
{
    return m_strUserFolder + category + u'/' + subcategory + kExtension;
}

// Uses a section of that name if there is one. A section filled so far from the program's archive
// thus gains the menu button once the user has an archive of the same name.
int CGalleryPropertiesDlg::AddSubcategorySection(const QString& name)
{
    int section = m_pGrid->FindSection(name);
    if (section < 0)
        section = m_pGrid->AddSection(name);
    m_pGrid->SetSectionButtonBitmap(section, m_button);
    m_pGrid->SetCellStyle(m_pGrid->GetCellStyle());
    return section;
}

// Writes an empty archive and adds the section only if the save succeeded, so the grid shows no
// subcategory without a file.
void CGalleryPropertiesDlg::CreateSubcategory(const QString& name)
{
    const int entry = CurrentEntry();
    if (entry < 0)
        return;
    const QString path = SubcategoryPath(m_pCombo->currentText(), name);
    Kernel::CPtr<GalleryCategory> empty(new GalleryCategory(CString(name)));
    if (!SaveCategoryArchive(CString(path), *empty, m_pHiddenDocument.get()))
        return;
    QStringList folders = GetCategoryFolders(entry);
    const QString folder = WithSlash(QFileInfo(path).absolutePath());
    // The category may so far have consisted of the program's folders alone. Without this entry
    // the next LoadCategory would not look in the user's folder, and the new archive would
    // disappear from the panel.
    if (!folders.contains(folder)) {
        folders.push_back(folder);
        m_pCombo->setItemData(entry, folders);
    }
    AddSubcategorySection(name);
}

// True when the archive exists already or could be written. With a filled combo the category has
// to match the start of some entry, whatever the case; an empty combo is not held against it.
// AddDesign needs the file to exist, so this call belongs before it.
bool CGalleryPropertiesDlg::EnsureSubcategory(const CString& category, const CString& subcategory)
{
    const QString path = SubcategoryPath(category.ToQString(), subcategory.ToQString());
    if (QFileInfo::exists(path))
        return true;
    int entry = -1;
    for (int i = 0; i < m_pCombo->count() && entry < 0; ++i)
        if (m_pCombo->itemText(i).startsWith(category.ToQString(), Qt::CaseInsensitive))
            entry = i;
    if (m_pCombo->count() > 0 && entry < 0)
        return false;
    Kernel::CPtr<GalleryCategory> empty(new GalleryCategory(subcategory));
    EnsureHiddenDocument();
    if (!SaveCategoryArchive(CString(path), *empty, m_pHiddenDocument.get()))
        return false;
    // The section is added only when exactly this category is on show; any other category finds
    // the archive on its next load.
    if (entry >= 0 && m_pCombo->itemText(entry) == category.ToQString() && entry == CurrentEntry())
        AddSubcategorySection(subcategory.ToQString());
    return true;
}

// Works on an existing archive only. The object is duplicated, so the caller keeps its own. The
// grid is changed after the save, and only if the category is the one on show.
bool CGalleryPropertiesDlg::AddDesign(const CString& category, const CString& subcategory, const CString& name,
                                      DrawObject* object)
{
    const QString path = SubcategoryPath(category.ToQString(), subcategory.ToQString());
    if (!object || !QFileInfo::exists(path))
        return false;
    EnsureHiddenDocument();
    Kernel::CPtr<GalleryCategory> file = LoadCategoryArchive(CString(path), m_pHiddenDocument.get());
    if (!file)
        return false;
    Kernel::CPtr<GalleryItem> item(new GalleryItem(name));
    item->AddObject(DrawObject::Duplicate(object));
    item->RenderPreview(GetDocument());
    file->AddItem(item.get());
    if (!SaveCategoryArchive(CString(path), *file, m_pHiddenDocument.get()))
        return false;
    if (m_pCombo->currentText() == category.ToQString()) {
        const int section = AddSubcategorySection(subcategory.ToQString());
        // Entries are numbered from 1 in archive order, so the new design's number is the count
        // after adding: the fifth design gets the entry name for 5.
        auto* cell = new GalleryCell(CString(path), GalleryEntryName(file->GetItemCount()), true);
        cell->SetText(name.ToQString());
        cell->SetToolTip(name.ToQString());
        cell->SetPreview(item->GetPreview(false));
        m_pGrid->AddCell(section, cell);
    }
    return true;
}

// Asks for a name, finds the section under the drop point, turns the native clipboard data into a
// gallery item and appends it to the user's archive. Every failure before the save leaves the
// stored archive as it was.
bool CGalleryPropertiesDlg::AddDroppedDesign(COleDataObject* data, const CPoint& point)
{
    DornelDoc* document = GetDocument();
    if (!document || !data)
        return false;
    CString name = LoadResString(IDS_UNNAMED);
    // Without a stored choice the dialog is shown. Once the user turns the prompt off, designs get
    // the unnamed text. Cancelling ends the drop and leaves the setting untouched.
    if (GetSetting(u"PortfolioDesPrompt", 1) == 1) {
        DesignNameDlg ask(name, this);
        ask.SetPrompt(1);
        if (ask.DoModal() != IDOK)
            return false;
        name = ask.GetName();
        SetSetting(u"PortfolioDesPrompt", ask.GetPrompt());
    }
    // An empty category has no section to drop into, so it gets a first subcategory under its own
    // name. If that could not be saved, the next test ends the drop.
    if (m_pGrid->GetSectionCount() == 0)
        CreateSubcategory(m_pCombo->currentText());
    if (CurrentEntry() < 0 || m_pGrid->GetSectionCount() == 0)
        return false;
    const QPoint inGrid = m_pGrid->mapFrom(this, QPoint(point.x, point.y));
    int section = -1;
    int hitCell = -1;
    // The point arrives in the panel's coordinates and is tested in the grid's. A drop that hits
    // no section goes to the last one.
    if (!m_pGrid->HitTest(inGrid, section, hitCell))
        section = m_pGrid->GetSectionCount() - 1;
    const QString path = SubcategoryPath(m_pCombo->currentText(), m_pGrid->GetSectionName(section));
    EnsureHiddenDocument();
    Kernel::CPtr<GalleryCategory> file;
    // A section can come from the program's archive alone. There is no user file then, and a new
    // category with the section's name is started for the design.
    if (QFileInfo::exists(path))
        file = LoadCategoryArchive(CString(path), m_pHiddenDocument.get());
    if (!file)
        file = new GalleryCategory(CString(m_pGrid->GetSectionName(section)));

    // The formats must be registered before the native one is asked for, because its id comes from
    // the registration.
    ClipboardFormatIds::RegisterAll();
    std::unique_ptr<CFile> dropped(data->GetFileData(ClipboardFormatIds::Native));
    if (!dropped || !VCCompressionArchive::IsArchiveFile(*dropped))
        return false;
    NativeClipboardObjects objects(document, 0);
    if (!ClipboardManager::ReadNativeData(document, objects, *dropped) || objects.GetSize() == 0) {
        objects.DeleteObjects();
        return false;
    }
    Kernel::CPtr<GalleryItem> item;
    auto* logo = objects.GetSize() == 1 ? dynamic_cast<LogoObject*>(objects.GetObject(0)) : nullptr;
    if (logo && !logo->GetIdentifier().IsEmpty()) {
        // A logo of the logo catalogue is kept as its identifier: dropped
        // again, its design's variations are offered.
        auto* design = new LogoGalleryItem(name, logo->GetIdentifier());
        // The item takes what it needs from the logo before the dropped objects are deleted. In
        // the other branch the item holds the objects themselves, so they must not be deleted
        // there.
        design->SetLogo(document, logo);
        item = design;
        objects.DeleteObjects();
    } else {
        item = new GalleryItem(name);
        for (int i = 0; i < int(objects.GetSize()); ++i)
            item->AddObject(objects.GetObject(i));
        // Movies are not played here, so a Flash design's preview is drawn
        // at once like any other.
        item->RenderPreviewAlways(document);
    }
    // Only empties the list and does not delete, since the item uses the objects from here on.
    objects.RemoveAll();
    file->AddItem(item.get());
    if (!SaveCategoryArchive(CString(path), *file, m_pHiddenDocument.get()))
        return false;
    auto* cell = new GalleryCell(CString(path), GalleryEntryName(file->GetItemCount()), true);
    cell->SetText(name.ToQString());
    cell->SetToolTip(name.ToQString());
    cell->SetPreview(item->GetPreview(false));
    cell->SetFlash(item->IsFlash());
    m_pGrid->AddCell(section, cell);
    m_pGrid->SetSectionButtonBitmap(section, m_button);
    const int entry = CurrentEntry();
    QStringList folders = GetCategoryFolders(entry);
    const QString folder = WithSlash(QFileInfo(path).absolutePath());
    // As in CreateSubcategory, the user's folder joins the category's list, so that the next load
    // reads the archive just written.
    if (!folders.contains(folder)) {
        folders.push_back(folder);
        m_pCombo->setItemData(entry, folders);
    }
    return true;
}

// Counts the cells up to this one that come from the same archive, because a section can mix
// several. With cells A1, A2, B1, B2, the last has index 3 but number 2. The result is 1 for an
// archive's first design and 0 for a cell that is not in the grid.
int CGalleryPropertiesDlg::DesignNumberOf(const GalleryCell& cell) const
{
    int section = -1;
    int index = -1;
    if (!m_pGrid->FindCell(&cell, section, index))
        return 0;
    int number = 1;
    for (int i = 0; i < index; ++i)
        if (const GalleryCell* before = CellAt(section, i); before && before->GetPath() == cell.GetPath())
            ++number;
    return number;
}

// Closes the gap left by a deletion. When design 2 of 4 goes, the former 3 and 4 become 2 and 3 in
// the archive; cells with the old entry names would open the wrong design or none when dragged.
// Cells of other archives in the section keep their names.
void CGalleryPropertiesDlg::RenumberCellsOf(int section, const CString& path)
{
    int number = 0;
    for (int i = 0; i < m_pGrid->GetCellCount(section); ++i)
        if (GalleryCell* cell = CellAt(section, i); cell && cell->GetPath() == path)
            cell->SetEntry(GalleryEntryName(++number));
}

void CGalleryPropertiesDlg::RenameDesign(GalleryCell* cell)
{
    if (!cell || !cell->IsUserDesign())
        return;
    DesignNameDlg ask(CString(cell->GetText()), this);
    ask.SetPrompt(GetSetting(u"PortfolioDesPrompt", 1));
    if (ask.DoModal() != IDOK)
        return;
    // The choice about prompting is kept even when the name is left unchanged.
    SetSetting(u"PortfolioDesPrompt", ask.GetPrompt());
    if (ask.GetName().ToQString() == cell->GetText())
        return;
    EnsureHiddenDocument();
    Kernel::CPtr<GalleryCategory> file = LoadCategoryArchive(cell->GetPath(), m_pHiddenDocument.get());
    GalleryItem* item = file ? file->GetItem(DesignNumberOf(*cell) - 1) : nullptr;
    if (!item)
        return;
    item->SetName(ask.GetName());
    // The cell takes the new name only after the archive is saved, so a failed save leaves the old
    // name on show.
    if (!SaveCategoryArchive(cell->GetPath(), *file, m_pHiddenDocument.get()))
        return;
    cell->SetText(ask.GetName().ToQString());
    cell->SetToolTip(ask.GetName().ToQString());
    cell->Invalidate();
}

void CGalleryPropertiesDlg::DeleteDesign(GalleryCell* cell)
{
    if (!cell || !cell->IsUserDesign())
        return;
    if (GetSetting(u"PortfolioDesConfirm", 1) != 0) {
        DeleteDesignDlg ask(CString(cell->GetText()), this);
        const int answer = int(ask.DoModal());
        // Stored before the answer is looked at, so a changed confirm setting stays even if the
        // deletion is cancelled.
        SetSetting(u"PortfolioDesConfirm", ask.GetConfirm());
        if (answer != IDOK)
            return;
    }
    EnsureHiddenDocument();
    // The path is copied because RenumberCellsOf needs it after the cell has been removed.
    const CString path = cell->GetPath();
    Kernel::CPtr<GalleryCategory> file = LoadCategoryArchive(path, m_pHiddenDocument.get());
    // Numbers start at 1 and archive items at 0, hence the - 1 in the removal. The range test also
    // catches the 0 of a cell that is not in the grid.
    const int number = DesignNumberOf(*cell);
    if (!file || number < 1 || number > file->GetItemCount())
        return;
    file->RemoveItem(number - 1);
    if (!SaveCategoryArchive(path, *file, m_pHiddenDocument.get()))
        return;
    int section = -1;
    int index = -1;
    if (m_pGrid->FindCell(cell, section, index)) {
        m_pGrid->RemoveCell(section, index);
        RenumberCellsOf(section, path);
    }
}

// Renames the user's archive file first and changes the grid only if that worked. The entry names
// stay valid, because the contents of the archive are the same.
void CGalleryPropertiesDlg::RenameSubcategory(int section)
{
    const QString old = m_pGrid->GetSectionName(section);
    CategoryNameDlg ask(CString(old), this, true);
    if (ask.DoModal() != IDOK || ask.GetName().ToQString() == old)
        return;
    const QString from = SubcategoryPath(m_pCombo->currentText(), old);
    const QString to = SubcategoryPath(m_pCombo->currentText(), ask.GetName().ToQString());
    // An existing target is never replaced. A section made from the program's archive alone has no
    // file at the old path, so the rename fails and nothing changes.
    if (QFileInfo::exists(to) || !QFile::rename(from, to))
        return;
    m_pGrid->SetSectionName(section, ask.GetName().ToQString());
    m_pGrid->SetSectionTitle(section, ask.GetName().ToQString());
    // A section can also hold cells of the program's archive; these keep their path, and only the
    // renamed file's cells are pointed at the new one.
    for (int i = 0; i < m_pGrid->GetCellCount(section); ++i)
        if (GalleryCell* cell = CellAt(section, i); cell && cell->GetPath().ToQString() == from)
            cell->SetPath(CString(to));
    m_pGrid->RedrawSectionTitle(section);
}

void CGalleryPropertiesDlg::DeleteSubcategory(int section)
{
    const QString name = m_pGrid->GetSectionName(section);
    if (MessageBoxService::ShowText(IDS_CONFIRM_DELETE_SUBCATEGORY,
                                    CString(Format(IDS_CONFIRM_DELETE_SUBCATEGORY, name)),
                                    MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    const QString path = SubcategoryPath(m_pCombo->currentText(), name);
    // LiesInside also fails for a file that does not exist, so a section without an archive of the
    // user's stays in the grid.
    if (!LiesInside(path, m_strUserFolder) || !QFile::remove(path))
        return;
    m_pGrid->RemoveSection(section);
}

void CGalleryPropertiesDlg::OnSectionMenu(int section)
{
    if (section < 0 || section >= m_pGrid->GetSectionCount()) {
        VCAssertFailed("Verify failed", "OnSectionMenu", "GalleryPropertiesDlg", __LINE__);
        return;
    }
    QMenu menu(this);
    QAction* rename = menu.addAction(LoadResString(IDS_RENAME_SUBCATEGORY).ToQString());
    QAction* remove = menu.addAction(LoadResString(IDS_DELETE_SUBCATEGORY).ToQString());
    const QPoint corner = m_pGrid->GetSectionTitleCorner(section);
    // Moved left by its own width, the menu ends at the corner of the title. Dismissing it gives
    // null, which matches neither action.
    QAction* chosen = menu.exec(corner - QPoint(menu.sizeHint().width(), 0));
    if (chosen == rename)
        RenameSubcategory(section);
    else if (chosen == remove)
        DeleteSubcategory(section);
}

// A right click on a design of the program opens nothing, while its button opens the menu with
// both entries disabled.
void CGalleryPropertiesDlg::OnDesignMenu(GalleryCell* cell, const QPoint& screen, bool fromButton)
{
    if (!cell || (!cell->IsUserDesign() && !fromButton))
        return;
    // OnCommand and IsCommandEnabled take their target from this pointer, so it is set before the
    // commands run and cleared when the menu is done.
    m_pMenuCell = cell;
    QMenu menu(this);
    QAction* rename = menu.addAction(tr("&Rename Design..."));
    QAction* remove = menu.addAction(tr("&Delete Design..."));
    rename->setEnabled(cell->IsUserDesign());
    remove->setEnabled(cell->IsUserDesign());
    QAction* chosen = menu.exec(fromButton ? screen - QPoint(menu.sizeHint().width(), 0) : screen);
    if (chosen == rename)
        OnCommand(ID_RENAME_DESIGN);
    else if (chosen == remove)
        OnCommand(ID_DELETE_DESIGN);
    m_pMenuCell = nullptr;
}

// Deleting a category needs only one folder of the user's, since the others are kept, but renaming
// needs all of them to be the user's. The design commands are off unless a design's menu has set
// its cell.
bool CGalleryPropertiesDlg::IsCommandEnabled(UINT id) const
{
    switch (id) {
    case ID_DELETE_CATEGORY:
        return CurrentCategoryHasUserFolder();
    case ID_RENAME_CATEGORY:
        return CurrentCategoryIsAllUsers();
    case ID_ADD_SUBCATEGORY:
        return CurrentEntry() >= 0;
    case ID_DELETE_DESIGN:
    case ID_RENAME_DESIGN:
        return m_pMenuCell && m_pMenuCell->IsUserDesign();
    default:
        return true;
    }
}

// Tests the command again before running it, so one that arrives while it is disabled has no
// effect.
void CGalleryPropertiesDlg::OnCommand(UINT id)
{
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_TINY_SWATCHES:
        SetViewMode(kTiny);
        break;
    case ID_SMALL_SWATCHES:
        SetViewMode(kSmall);
        break;
    case ID_LARGE_SWATCHES:
        SetViewMode(kLarge);
        break;
    case ID_FULL_SIZE_SWATCHES:
        SetViewMode(kFullSize);
        break;
    case ID_LIST_VIEW:
        SetViewMode(kList);
        break;
    case ID_FIND_DESIGN: {
        FindDesignDlg ask(this);
        ask.SetText(m_strLastSearch);
        if (ask.DoModal() != IDOK)
            break;
        // Kept to fill the dialog next time and to let OnHint repeat the search after a scheme
        // change.
        m_strLastSearch = ask.GetText();
        m_bFilling = true;
        // No selected category is how the rest of the panel recognises search results: OnHint then
        // searches again instead of loading, and choosing any category afterwards counts as a
        // change and loads it.
        m_pCombo->setCurrentIndex(-1);
        m_bFilling = false;
        Search(m_strLastSearch);
        break;
    }
    case ID_ADD_CATEGORY: {
        CategoryNameDlg ask(CString(), this);
        if (ask.DoModal() != IDOK)
            break;
        const QString name = ask.GetName().ToQString();
        const QString folder = m_strUserFolder + name + u'/';
        // mkpath also succeeds when the folder is already there, so giving an existing name just
        // shows that category.
        if (!QDir().mkpath(folder))
            break;
        int entry = m_pCombo->findText(name, Qt::MatchFixedString);
        m_bFilling = true;
        if (entry < 0) {
            m_pCombo->addItem(name, QStringList{folder});
            entry = m_pCombo->count() - 1;
        }
        m_pCombo->setCurrentIndex(entry);
        m_bFilling = false;
        LoadCategory(false);
        break;
    }
    case ID_DELETE_CATEGORY: {
        const int entry = CurrentEntry();
        QStringList folders = GetCategoryFolders(entry);
        const bool mixed =
            std::any_of(folders.begin(), folders.end(), [this](const QString& f) { return !IsUsersPath(f); });
        const UINT question = mixed ? IDS_CONFIRM_DELETE_MIXED : IDS_CONFIRM_DELETE_CATEGORY;
        if (MessageBoxService::ShowText(question, CString(Format(question, m_pCombo->currentText())),
                                        MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            break;
        // The loader may be reading archives in the folders about to be removed.
        StopThread();
        QStringList kept;
        for (const QString& folder : folders) {
            // Only a folder that really lies in the user's gallery folder
            // goes; one reached through a link, or named from above it,
            // stays where it is.
            if (IsUsersPath(folder) && LiesInside(folder, m_strUserFolder) &&
                !QFileInfo(QDir::cleanPath(folder)).isSymLink() && QDir(folder).removeRecursively())
                continue;
            // Folders outside the user's gallery stay in the list. A category made of one program
            // folder and one user folder loses the second and remains as an entry; one made of
            // user folders alone leaves the combo.
            if (!IsUsersPath(folder))
                kept.push_back(folder);
        }
        m_bFilling = true;
        if (kept.isEmpty()) {
            m_pCombo->removeItem(entry);
            // An empty combo gets -1, and LoadCategory then returns without doing anything.
            m_pCombo->setCurrentIndex(m_pCombo->count() > 0 ? 0 : -1);
        } else {
            m_pCombo->setItemData(entry, kept);
        }
        m_bFilling = false;
        LoadCategory(false);
        break;
    }
    case ID_RENAME_CATEGORY: {
        const QString old = m_pCombo->currentText();
        CategoryNameDlg ask(CString(old), this);
        if (ask.DoModal() != IDOK || ask.GetName().ToQString() == old)
            break;
        const QString name = ask.GetName().ToQString();
        // Stopped before the folders move, so the loader does not go on reading at paths that are
        // about to change.
        StopThread();
        for (const QString& folder : GetCategoryFolders(CurrentEntry()))
            if (IsUsersPath(folder) && LiesInside(folder, m_strUserFolder))
                QDir().rename(QDir::cleanPath(folder), m_strUserFolder + name);
        // The combo is filled again because the folder lists held as item data still name the old
        // paths. If the new name is not found, the first category is shown.
        FillCategoryCombo();
        const int entry = m_pCombo->findText(name, Qt::MatchFixedString);
        m_bFilling = true;
        m_pCombo->setCurrentIndex(entry >= 0 ? entry : 0);
        m_bFilling = false;
        LoadCategory(false);
        break;
    }
    case ID_ADD_SUBCATEGORY: {
        CategoryNameDlg ask(CString(), this, true);
        if (ask.DoModal() != IDOK)
            break;
        CreateSubcategory(ask.GetName().ToQString().trimmed());
        break;
    }
    case ID_RENAME_DESIGN:
        RenameDesign(m_pMenuCell);
        m_pMenuCell = nullptr;
        break;
    case ID_DELETE_DESIGN:
        DeleteDesign(m_pMenuCell);
        // The cell may just have been removed from the grid, so the pointer must not be used
        // again.
        m_pMenuCell = nullptr;
        break;
    default:
        break;
    }
}

// Reloads only when a design on show uses scheme colours. In a category the cells stay and get new
// previews, while search results are searched for anew. The font map is taken over from the active
// document even when nothing is reloaded.
void CGalleryPropertiesDlg::OnHint(int hint, CObject*)
{
    if (hint != kHintColourScheme || !m_bInitialised || !GetDocument())
        return;
    EnsureHiddenDocument();
    if (!m_bSchemeDesigns)
        return;
    if (CurrentEntry() < 0)
        Search(m_strLastSearch);
    else
        LoadCategory(true);
}

// The result matters for a drag over a page, where it is the cursor to show or 0 when the design
// cannot be dropped there; the other notifications answer 0.
long CGalleryPropertiesDlg::OnGridNotify(const CGridCategoryCtrl&, int code, int section, int cell,
                                         const QPoint& screen)
{
    switch (code) {
    case CGridCategoryCtrl::GCN_CONTEXTMENU:
        OnDesignMenu(CellAt(section, cell), screen, false);
        return 0;
    case CGridCategoryCtrl::GCN_BEGINDRAG:
        // Starting each drag as idle makes the first move over a page examine the design again.
        m_nDragState = kIdle;
        Highlight(nullptr);
        return 0;
    case CGridCategoryCtrl::GCN_DRAGOVER:
        return OnDragOverPage(section, cell, screen);
    case CGridCategoryCtrl::GCN_DROP:
        OnDropOnPage(section, cell);
        return 0;
    case CGridCategoryCtrl::GCN_BUTTONCLICK:
        // A negative cell means the button of the section title and not that of a design.
        if (cell < 0)
            OnSectionMenu(section);
        else if (GalleryCell* target = CellAt(section, cell))
            OnDesignMenu(target, m_pGrid->GetCellScreenRect(section, cell).bottomRight(), true);
        return 0;
    default:
        return 0;
    }
}

// Accepts the view's page widget and any widget inside it; anything else gives null, which rules
// out a drop. Only the view returned by GetView is considered.
DornelView* CGalleryPropertiesDlg::ViewUnder(QWidget* window) const
{
    auto* view = dynamic_cast<DornelView*>(const_cast<CGalleryPropertiesDlg*>(this)->GetView());
    QWidget* page = view ? view->GetWidget() : nullptr;
    if (!page || !window || (window != page && !page->isAncestorOf(window)))
        return nullptr;
    return view;
}

// Converts the screen point to the page's client area and then to paper coordinates, and returns
// the first picture in the hit list, or null.
DrawObject* CGalleryPropertiesDlg::FramePictureAt(DornelView& view, const QPoint& screen) const
{
    const QPoint client = view.GetWidget()->mapFromGlobal(screen);
    Selection hits(view.GetDornelDoc());
    view.HitTest(hits, view.ClientToPaper(CPoint(client.x(), client.y())));
    for (int i = 0; i < hits.GetCount(); ++i)
        if (dynamic_cast<PictureObject*>(hits.GetAt(i)))
            return hits.GetAt(i);
    return nullptr;
}

void CGalleryPropertiesDlg::Highlight(DrawObject* object)
{
    m_pHighlighted = object;
}

// Reads the design only on the first move over a page; the outcome stays in m_nDragState for the
// rest of the drag, so later moves do not open the archive again.
long CGalleryPropertiesDlg::OnDragOverPage(int section, int cell, const QPoint& screen)
{
    DornelView* view = ViewUnder(QApplication::widgetAt(screen));
    GalleryCell* design = CellAt(section, cell);
    if (!view || !design)
        return 0;
    if (m_nDragState == kIdle) {
        m_nDragState = kDesign;
        // Read into the hidden document, because the objects serve only for the test and are
        // deleted below; the page's document is not involved.
        GalleryDesignReader reader(m_pHiddenDocument.get());
        if (reader.Open(design->GetPath())) {
            const std::vector<DrawObject*> objects =
                GalleryItem::ReadObjects(reader.ReadEntry(design->GetEntry()));
            // A design that is just one decoration counts as a frame, and from then on the picture
            // under the pointer is recorded as its target.
            if (objects.size() == 1 && dynamic_cast<DecorationObject*>(objects.front()))
                m_nDragState = kFrame;
            for (DrawObject* object : objects)
                delete object;
        }
    }
    if (m_nDragState == kFrame)
        Highlight(FramePictureAt(*view, screen));
    return kGroupCursor;
}

// Ends in one of three ways: a stored logo design opens its variations, a frame dropped on a
// picture is applied to it, and anything else is placed with its top-left corner at the drop
// point.
void CGalleryPropertiesDlg::OnDropOnPage(int section, int cell)
{
    Highlight(nullptr);
    m_nDragState = kIdle;
    QWidget* window = nullptr;
    QPoint screen;
    int dropSection = -1;
    int dropCell = -1;
    GalleryCell* design = CellAt(section, cell);
    if (!design || !m_pGrid->GetDropInfo(window, screen, dropSection, dropCell))
        return;
    DornelView* view = ViewUnder(window);
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document)
        return;
    // Unlike the look during the drag, this reads with the page's own document, since the objects
    // are going to be inserted there.
    GalleryDesignReader reader(document);
    if (!reader.Open(design->GetPath()))
        return;
    IClassProperty* entry = reader.ReadEntry(design->GetEntry());
    if (!entry)
        return;
    CString name;
    CString guid;
    Kernel::Props::ReadString(entry, u"Name", name);
    Kernel::Props::ReadString(entry, u"GUID", guid);
    std::vector<DrawObject*> objects = GalleryItem::ReadObjects(entry);
    reader.Close();
    // A logo design is stored as a GUID without objects, so an empty list with a GUID is not an
    // error.
    if (objects.empty()) {
        if (!guid.IsEmpty())
            InsertLogoDesign(*view, guid, screen);
        return;
    }
    if (objects.size() == 1) {
        if (auto* frame = dynamic_cast<DecorationObject*>(objects.front())) {
            // A frame with no picture under the point falls through and is inserted like any other
            // object.
            if (DrawObject* picture = FramePictureAt(*view, screen)) {
                Selection target(document, picture);
                {
                    // The inner block ends the transaction before the frame is deleted. The frame
                    // itself is never inserted, so it has to be freed here.
                    CmdTransaction transaction(document, CString());
                    transaction.DoSelectionCmd(
                        Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Apply, frame, 255)), &target);
                }
                delete frame;
                view->GetWidget()->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    const QPoint client = view->GetWidget()->mapFromGlobal(screen);
    const CPoint paper = view->ClientToPaper(CPoint(client.x(), client.y()));
    Spread* spread = view->GetCurrentSpread();
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!layer) {
        // Nothing has taken the objects over yet, so they are deleted when there is no layer to
        // hold them.
        for (DrawObject* object : objects)
            delete object;
        return;
    }
    CPoint onSpread = paper;
    // The inverse of the spread's placement turns paper coordinates into the spread's own. With a
    // spread moved by 5000 to the right, paper point (5200, 300) becomes (200, 300).
    if (TileEngine* engine = view->GetTileEngine())
        engine->GetSpreadTransform(spread).GetInverse().ApplyTo(onSpread);
    CRect all;
    bool first = true;
    for (DrawObject* object : objects) {
        CRect box(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        // The first box starts the union by itself; joining it to the fresh rectangle could
        // stretch the bounds to a place where no object lies.
        if (first)
            all = box;
        else
            UnionRect(all, all, box);
        first = false;
    }
    Selection placed(document);
    {
        // One transaction covers all the objects, so the design goes in as a whole. It closes
        // before the objects are selected.
        CmdTransaction transaction(document, CString());
        for (DrawObject* object : objects) {
            // Every object moves by the same amount, which keeps the arrangement. With the drop at
            // (500, 400) and the common corner at (120, 80), each is shifted by (380, 320).
            object->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, onSpread.x - all.left, onSpread.y - all.top), 0);
            placed.AddObject(object, true);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
        }
    }
    view->SelectObjects(placed, true, false);
    document->UpdateAllViews(nullptr, kHintSelection, &placed);
    view->GetWidget()->setFocus(Qt::OtherFocusReason);
}

// Looks through the root entries of the logo catalogue and compares GUIDs without regard to case.
// Files and GUIDs are parallel lists, and the loop stops at the shorter one. The result is empty
// when no design matches.
QString CGalleryPropertiesDlg::LogoDesignFile(const CString& guid)
{
    WizardCategoryHelper catalogue(CString(u"LogoWizard"), false);
    catalogue.Populate();
    for (const auto& entry : catalogue.GetRootEntries())
        for (std::size_t i = 0; i < entry->m_files.size() && i < entry->m_guids.size(); ++i)
            if (entry->m_guids[i].ToQString().compare(guid.ToQString(), Qt::CaseInsensitive) == 0)
                return entry->m_files[i].ToQString();
    return QString();
}

// Lets the user choose a variation of the design, copies it for the document, fits its colours and
// texts, and inserts it at the drop point. Cancelling the dialog leaves the document unchanged.
void CGalleryPropertiesDlg::InsertLogoDesign(DornelView& view, const CString& guid, const QPoint& screen)
{
    DornelDoc* document = view.GetDornelDoc();
    const QString file = LogoDesignFile(guid);
    if (!document || file.isEmpty())
        return;
    DornelApp* app = DornelApp::Get();
    InsertSingleLogoDlg dialog(CString(file), document->GetColourScheme(), app ? app->GetMainFrame() : nullptr);
    if (dialog.DoModal() != IDOK || !dialog.GetChosenLogo())
        return;
    std::unique_ptr<LogoObject> logo = CopyLogoForSite(*document, *dialog.GetDesignDocument(), *dialog.GetChosenLogo());
    if (!logo)
        return;
    // The bounds are invalidated before they are measured, so the natural size comes from the copy
    // and not from bounds worked out earlier.
    logo->InvalidateBounds(DrawObject::InvalidateDelay);
    const VCRect natural = logo->GetBBox(true);
    logo->SetNaturalSize(natural.Width(), natural.Height());
    // Without a chosen scheme the copy keeps its colours.
    if (ColourScheme* scheme = dialog.GetChosenScheme())
        ReplaceSiteSchemeColours(*document, *logo, *scheme);
    // The texts are laid out again in their new colours.
    ComposeTextVisitor compose;
    compose.WalkGroup(logo.get());

    // Its top-left corner at the drop point, on the spread under it.
    const QPoint client = view.GetWidget()->mapFromGlobal(screen);
    const CPoint paper = view.ClientToPaper(CPoint(client.x(), client.y()));
    TileEngine* engine = view.GetTileEngine();
    // A point that hits no spread falls back to the view's current one. If that has no layer
    // either, the function returns and the copy is freed with its unique_ptr.
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread)
        spread = view.GetCurrentSpread();
    Layer* layer = spread ? view.GetPrimaryLayer(spread) : nullptr;
    if (!layer)
        return;
    CPoint onSpread = paper;
    if (engine)
        engine->GetSpreadTransform(spread).GetInverse().ApplyTo(onSpread);
    CRect box(logo->GetBBox(true));
    logo->GetWorldTransform().ApplyTo(box);
    box.NormalizeRect();
    // Moves the logo by the distance from its own top-left corner to the drop point, both measured
    // on the spread.
    logo->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, onSpread.x - box.left, onSpread.y - box.top), 0);
    Selection placed(document);
    // Added while the unique_ptr still owns the logo, because release() below leaves it null.
    placed.AddObject(logo.get(), true);
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(logo.release(), layer, false)));
    }
    view.SelectObjects(placed, true, false);
    document->UpdateAllViews(nullptr, kHintSelection, &placed);
    view.GetWidget()->setFocus(Qt::OtherFocusReason);
}
