/*
 * Runs the media strip: the combo names an album, the grid shows its pictures, and buttons, menus
 * and drags act on them. The bar keeps no pointer to the current album but finds it from the
 * combo's text each time, with null for "All Albums". Code that changes the list of albums
 * therefore rebuilds the combo or edits its entries, selects one, hands the album to the grid and
 * ends in UpdatePanelState. Document hints and view changes post an event that renews the used
 * marks, while drags from the grid pass through OnGridNotify to the page drop.
 */
#include "gallery/ui/CMediaBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUrl>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/shapes/ImageAutoFlowCmd.h"
#include "document/DornelDoc.h"
#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/albums/CAlbumImage.h"
#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/ui/CNewAlbumDlg.h"
#include "gallery/ui/FolderPictureFiles.h"
#include "gallery/ui/IMediaBarPageDrop.h"
#include "gallery/ui/MediaBarGrid.h"
#include "gallery/ui/MediaBarGridCell.h"
#include "gallery/ui/MediaBarOLEDropTarget.h"
#include "gallery/ui/MediaImageEditDlg.h"
#include "gallery/ui/PictureFileChooser.h"
#include "model/resources/IAlbum.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/CView.h"
#include "platform/ui/VUISpotlightBox.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/DockMenus.h"

IMPLEMENT_DYNCREATE(CMediaBar, DNDockDialogBase)

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 4;
// The side of the square buttons and the height of the whole top row.
constexpr int kButton = 20;
constexpr UINT IDS_SORT_BY = 3740;
constexpr UINT IDS_ADD_IMAGE = 3729;
constexpr UINT IDS_REMOVE_IMAGE = 3744;
constexpr UINT IDS_NEW_ALBUM = 3746;
constexpr UINT IDS_MANAGE = 3745;
constexpr UINT IDS_ADD_FOLDER = 3728;
constexpr UINT IDS_ADD_TO = 3730;
constexpr UINT IDS_REMOVE_ALL = 5031;
constexpr UINT IDS_TEMPORARY_ALBUM = 5660;
constexpr UINT IDS_DELETE_ALBUM = 1930;
constexpr UINT IDS_IMAGE_AUTO_FLOW = 1614;
constexpr UINT IDS_FRAMES_UNFILLED = 3734;
constexpr UINT IDS_IMAGES_UNUSED = 3735;
constexpr UINT IDS_CLICK_TO_ADD = 3737;
constexpr UINT IDS_NO_MATCH = 3738;
const char16_t kSettings[] = u"Settings";
const char16_t kCurrentAlbum[] = u"CurrentAlbum";
// Longer tag values are offered cut to this many characters.
constexpr int kMaxTagValue = 100;
// The hints after which a highlighted object may be gone and the pictures
// the document uses may have changed.
constexpr int kChangeHints[] = {12, 15, 76, 79};

// A static inside the function is made at its first use, so a factory can be set however early the
// call comes.
CMediaBar::PageDropFactory& PageDrops()
{
    static CMediaBar::PageDropFactory factory;
    return factory;
}

} // namespace

// The constructor asks the factory once, so a bar that exists already is not affected by a later
// one.
void CMediaBar::SetPageDropFactory(PageDropFactory factory)
{
    PageDrops() = std::move(factory);
}

bool CMediaBar::HasPageDropFactory()
{
    return static_cast<bool>(PageDrops());
}

// The controls are made in the initialiser list because choosing the first album, near the end,
// already reaches the combo, the grid and the buttons through UpdatePanelState.
CMediaBar::CMediaBar()
    : DNDockDialogBase(IDD), m_pCollection(&AlbumCollection::Instance()), m_pSearch(new VUISpotlightBox(this)),
      m_pCombo(new QComboBox(this)), m_pGrid(new MediaBarGrid(this)), m_pSort(new QPushButton(this)),
      m_pAddImage(new QPushButton(this)), m_pRemoveImage(new QPushButton(this)), m_pNewAlbum(new QPushButton(this)),
      m_pManage(new QPushButton(this)), m_pAddFolder(new QPushButton(this)), m_pAddTo(new QPushButton(this)),
      m_pRename(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CMediaBar"));
    m_pSort->setText(LoadResString(IDS_SORT_BY).ToQString());
    m_pAddImage->setText(QStringLiteral("+"));
    m_pAddImage->setToolTip(LoadResString(IDS_ADD_IMAGE).ToQString());
    m_pRemoveImage->setText(QStringLiteral("\u2212"));
    m_pRemoveImage->setToolTip(LoadResString(IDS_REMOVE_IMAGE).ToQString());
    m_pSearch->SetListener(this);
    // The road finds the controls by their numbers.
    m_pCombo->setObjectName(QString::number(IDC_ALBUM_COMBO));
    m_pSearch->setObjectName(QString::number(IDC_SEARCH));
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    // The strip's cells cover the grid: the road finds it by its drawn part.
    m_pGrid->viewport()->setObjectName(QString::number(IDC_GRID));
    m_pSort->setObjectName(QString::number(IDC_SORT));
    m_pAddImage->setObjectName(QString::number(IDC_ADD_IMAGE));
    m_pAddFolder->setObjectName(QString::number(IDC_ADD_FOLDER));
    m_pAddTo->setObjectName(QString::number(IDC_ADD_TO));
    m_pAddFolder->setText(QStringLiteral("\u2026"));
    m_pAddFolder->setToolTip(LoadResString(IDS_ADD_FOLDER).ToQString());
    m_pAddTo->setText(LoadResString(IDS_ADD_TO).ToQString());
    m_pRemoveImage->setObjectName(QString::number(IDC_REMOVE_IMAGE));
    m_pNewAlbum->setObjectName(QString::number(IDC_NEW_ALBUM));
    m_pManage->setObjectName(QString::number(IDC_MANAGE));
    m_pNewAlbum->setText(LoadResString(IDS_NEW_ALBUM).ToQString());
    m_pManage->setText(LoadResString(IDS_MANAGE).ToQString());
    connect(m_pSort, &QPushButton::clicked, this, [this] {
        // The menu is a child of the bar and would live as long as the bar does; the pointer
        // deletes it once the choice is handled.
        std::unique_ptr<QMenu> menu(BuildSortMenu());
        // Dismissed, the menu leaves album order.
        OnSort(DockMenus::CommandOf(menu->exec(m_pSort->mapToGlobal(m_pSort->rect().bottomLeft()))));
    });
    connect(m_pAddImage, &QPushButton::clicked, this, [this] { OnAddImages(); });
    connect(m_pRemoveImage, &QPushButton::clicked, this, [this] { OnRemoveImages(); });
    connect(m_pNewAlbum, &QPushButton::clicked, this, [this] { OnCreateAlbum(); });
    connect(m_pManage, &QPushButton::clicked, this, [this] { OnManageAlbum(); });
    connect(m_pAddFolder, &QPushButton::clicked, this, [this] { OnAddFolder(); });
    connect(m_pAddTo, &QPushButton::clicked, this, [this] {
        std::unique_ptr<QMenu> menu(BuildAddToMenu());
        ApplyAddToChoice(DockMenus::CommandOf(menu->exec(m_pAddTo->mapToGlobal(m_pAddTo->rect().bottomLeft()))));
    });
    m_pGrid->SetEmptyClickHandler([this] { OnGridClick(); });
    m_pRename->setObjectName(QString::number(IDC_RENAME));
    m_pRename->hide();
    // Lets eventFilter see Enter, Escape and the loss of focus, which end a rename.
    m_pRename->installEventFilter(this);
    m_pCombo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pCombo, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        std::unique_ptr<QMenu> menu(BuildComboMenu());
        // From the keyboard the menu opens at the combo's corner.
        const QPoint at = point.x() < 0 ? QPoint(0, 0) : point;
        OnMenuCommand(DockMenus::CommandOf(menu->exec(m_pCombo->mapToGlobal(at))));
    });
    m_pGrid->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pGrid->viewport(), &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        std::unique_ptr<QMenu> menu(BuildGridMenu(point));
        OnMenuCommand(DockMenus::CommandOf(menu->exec(m_pGrid->viewport()->mapToGlobal(point))));
    });
    // Qt sends activated for a user's choice only. Code that sets the index must hand the album to
    // the grid itself, as SelectAlbumByName does.
    connect(m_pCombo, &QComboBox::activated, this, [this] { OnAlbumChosen(); });
    m_pGrid->SetStyle(0, VorelUiGdi::CGridCtrl::GS_DRAG);
    m_pGrid->SetNotifyHandler(
        [this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) { return OnGridNotify(notify); });
    connect(m_pSearch, &VUISpotlightBox::ContextMenuRequested, this, [this] { ShowTagsMenu(); });
    // Without a factory there is no page drop: a drag still gets its cursor, but OnGridDrop does
    // nothing.
    if (PageDrops())
        m_pPageDrop = PageDrops()(*this);
    m_pFileDropTarget = std::make_unique<MediaBarOLEDropTarget>(*this);
    FillAlbumCombo();
    CString stored;
    // Without a registry the name stays empty and the collection's first album is chosen.
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0))
        stored = registry->GetString(CString(kSettings), CString(kCurrentAlbum));
    // "All Albums" names no album, so it comes back as the temporary one.
    if (!stored.IsEmpty() && m_pCollection->FindByName(stored))
        SelectAlbumByName(stored);
    else if (IAlbum* first = m_pCollection->GetAt(0))
        SelectAlbumByName(first->GetName());
    m_pFileDropTarget->Register(m_pGrid->viewport());
    RepositionControls();
}

CMediaBar::~CMediaBar()
{
    // The child widgets go only in the base destructor, so the viewport the target was registered
    // on still exists here.
    m_pFileDropTarget->Revoke();
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0))
        registry->Set(CString(kSettings), CString(kCurrentAlbum), CString(m_pCombo->currentText()));
}

// Works from the edges inwards: the sort button and the three square ones from the left, the album
// buttons at the right, and the search box, combo and grid in what is left.
void CMediaBar::RepositionControls()
{
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int sortWidth = std::max(m_pSort->sizeHint().width(), 40);
    m_pSort->setGeometry(inner.left(), inner.top(), sortWidth, kButton);
    int x = inner.left() + sortWidth + kGap;
    for (QPushButton* button : {m_pAddImage, m_pAddFolder, m_pRemoveImage}) {
        button->setGeometry(x, inner.top(), kButton, kButton);
        x += kButton + kGap;
    }
    // A QRect's right is its last pixel, hence the 1. In a bar 308 wide with a sort button of 40,
    // x is 120 and rest 184: the search box takes 110, and the combo starts at 234 with 70, ending
    // at the inner edge. A narrow bar gives widths of 0, not negative ones.
    const int rest = std::max(0, inner.right() + 1 - x);
    const int search = int(rest * 0.6);
    m_pSearch->setGeometry(x, inner.top(), search, kButton);
    m_pCombo->setGeometry(x + search + kGap, inner.top(), std::max(0, rest - search - kGap), kButton);
    const int albumWidth = std::max(m_pNewAlbum->sizeHint().width(), 57);
    const int albumLeft = inner.right() + 1 - albumWidth;
    m_pNewAlbum->setGeometry(albumLeft, inner.top() + kButton + kGap, albumWidth, 25);
    // Only one of the two shows.
    m_pManage->setGeometry(albumLeft, inner.top() + kButton + 25 + 2 * kGap, albumWidth, 25);
    m_pAddTo->setGeometry(m_pManage->geometry());
    m_pGrid->setGeometry(inner.left(), inner.top() + kButton + kGap, std::max(0, albumLeft - kGap - inner.left()),
                         std::max(0, inner.height() - kButton - kGap));
    // The rename edit lies exactly over the combo, which it stands in for while a name is typed.
    m_pRename->setGeometry(m_pCombo->geometry());
}

// Rebuilding loses the choice, since Qt makes the first entry of a refilled combo current and
// sends no activated. Follow it with SelectAlbumByName, or combo and grid show different albums.
void CMediaBar::FillAlbumCombo()
{
    m_pCombo->clear();
    QStringList names;
    for (unsigned i = 0; i < m_pCollection->GetCount(); ++i)
        names.push_back(m_pCollection->GetAt(i)->GetName().ToQString());
    names.push_back(LoadResString(IDS_ALL_ALBUMS).ToQString());
    // A sorted list, as the album names come.
    names.sort(Qt::CaseInsensitive);
    m_pCombo->addItems(names);
}

// Null stands for "All Albums" and also for a text that no album bears, such as that of a combo
// with nothing chosen.
IAlbum* CMediaBar::GetCurrentAlbum() const
{
    const CString text(m_pCombo->currentText());
    if (text == LoadResString(IDS_ALL_ALBUMS))
        return nullptr;
    return m_pCollection->FindByName(text);
}

void CMediaBar::SelectAlbumByName(const CString& name)
{
    // MatchFixedString alone would ignore letter case. A name that is not in the list gives -1,
    // which clears the choice, and the grid then gets the null album.
    const int index = m_pCombo->findText(name.ToQString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    m_pCombo->setCurrentIndex(index);
    m_pGrid->SetAlbum(GetCurrentAlbum());
    UpdatePanelState();
}

void CMediaBar::OnAlbumChosen()
{
    m_pGrid->SetAlbum(GetCurrentAlbum());
    UpdatePanelState();
}

// To be called after a change of album, selection, filter or contents, as each of them decides
// some button's state.
void CMediaBar::UpdatePanelState()
{
    IAlbum* album = GetCurrentAlbum();
    bool anyPicture = false;
    if (album) {
        anyPicture = album->GetImageCount() > 0;
    } else {
        // With no single album chosen, one picture in any of them is enough, and the search ends
        // there.
        for (unsigned i = 0; i < m_pCollection->GetCount() && !anyPicture; ++i)
            anyPicture = m_pCollection->GetAt(i)->GetImageCount() > 0;
    }
    m_pSort->setEnabled(anyPicture);
    m_pAddImage->setEnabled(album != nullptr);
    m_pAddFolder->setEnabled(album != nullptr);
    m_pRemoveImage->setEnabled(album != nullptr && m_pGrid->GetSelectedCount() > 0);
    m_pAddTo->setEnabled(m_pGrid->GetItemCount() > 0);
    const bool temporary = album && album == m_pCollection->GetTemporaryAlbum();
    // Manage and Add To share one place: the temporary album shows Add To, anything else Manage.
    m_pManage->setVisible(!temporary);
    m_pAddTo->setVisible(temporary);
    m_pManage->setEnabled(album != nullptr && !temporary);
    // For "All Albums" the grid keeps the empty text it had.
    if (CString(m_pCombo->currentText()) == LoadResString(IDS_ALL_ALBUMS))
        return;
    // An empty temporary album asks for a click. An album with five pictures that are all filtered
    // out says that none match. Any other empty album gets no text.
    CString empty;
    if (album && album == m_pCollection->GetTemporaryAlbum())
        empty = LoadResString(IDS_CLICK_TO_ADD);
    // Pictures the filter hides all are told apart from an empty album.
    if (m_pGrid->GetItemCount() > 0 || (album && album->GetImageCount() > 0))
        empty = LoadResString(IDS_NO_MATCH);
    m_pGrid->SetEmptyText(empty.ToQString());
}

void CMediaBar::OnSpotlightChanged(VUISpotlightBox* box)
{
    // Filter first: the panel state depends on how many items the grid then shows.
    m_pGrid->SetFilterText(box->GetText());
    UpdatePanelState();
}

void CMediaBar::OnAddImages()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    const PictureFileChooser::Chosen chosen = PictureFileChooser::Choose();
    // No paths means that nothing was chosen, so the grid and its order are left alone.
    if (chosen.paths.empty())
        return;
    for (const CString& path : chosen.paths)
        album->AddImage(path, chosen.flags);
    m_pGrid->Refill();
    UpdatePanelState();
    // The refill is followed by the last chosen order; a command that is none of the three sort
    // commands leaves the cells as they are.
    OnSort(m_nSortCommand);
}

void CMediaBar::OnRemoveImages()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    // The paths are copied before the first removal, so no cell is asked for its image once the
    // album has begun to change.
    std::vector<CString> paths;
    for (int index : m_pGrid->GetSelectedItems())
        if (IAlbumImage* image = m_pGrid->GetCellImage(index))
            paths.push_back(image->GetPath());
    for (const CString& path : paths)
        album->RemoveImage(path);
    m_pGrid->Refill();
    UpdatePanelState();
}

void CMediaBar::OnSort(UINT command)
{
    // Kept even when it is no sort command: the 0 of a dismissed menu makes later refills skip
    // sorting and leaves no entry checked in the next menu.
    m_nSortCommand = command;
    switch (command) {
    case ID_SORT_FILENAME:
        m_pGrid->SortCells(MediaBarGrid::ByFileName);
        break;
    case ID_SORT_DATE:
        m_pGrid->SortCells(MediaBarGrid::ByDateTaken);
        break;
    case ID_SORT_RATING:
        m_pGrid->SortCells(MediaBarGrid::ByRating);
        break;
    default:
        break;
    }
}

// The caller deletes the menu. The entry of the last chosen order is checked.
QMenu* CMediaBar::BuildSortMenu()
{
    auto* menu = new QMenu(this);
    for (const auto& [command, text] : {std::pair{ID_SORT_FILENAME, "Filename"}, std::pair{ID_SORT_RATING, "Rating"},
                                        std::pair{ID_SORT_DATE, "Date Taken"}}) {
        QAction* item = DockMenus::AddCommand(*menu, command, QString::fromLatin1(text));
        item->setCheckable(true);
        item->setChecked(command == m_nSortCommand);
    }
    return menu;
}

void CMediaBar::OnHint(int hint, CObject*)
{
    if (std::find(std::begin(kChangeHints), std::end(kChangeHints), hint) == std::end(kChangeHints))
        return;
    // Done at once and not with the posted refresh, since the highlighted object may already be
    // gone when the hint comes.
    if (m_pPageDrop)
        m_pPageDrop->ForgetHighlight();
    // The auto flow refreshes the marks once, when it is done.
    if (m_bAutoFlowRunning)
        return;
    // Many hints come in one change: the marks are looked at once.
    QCoreApplication::removePostedEvents(this, QEvent::User + WM_REFRESH_USED);
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + WM_REFRESH_USED)));
}

// The view becomes the target of drags from the grid. The refresh is posted, so it runs from the
// event loop after the switch of views is over.
void CMediaBar::OnViewActivate(CView* view)
{
    m_pTargetView = view;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + WM_REFRESH_USED)));
}

void CMediaBar::OnViewDeactivate(CView* view)
{
    // When the new view is activated before the old one is deactivated, this late call must not
    // clear the new target.
    if (view != m_pTargetView)
        return;
    m_pTargetView = nullptr;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + WM_REFRESH_USED)));
}

bool CMediaBar::event(QEvent* event)
{
    if (event->type() == QEvent::Type(QEvent::User + WM_REFRESH_USED)) {
        // The document is asked for now, not when the event was posted, so the marks fit the one
        // in use at this moment.
        m_pGrid->UpdateUsedFlags(GetDocument());
        UpdatePanelState();
        return true;
    }
    return DNDockDialogBase::event(event);
}

void CMediaBar::OnCreateAlbum()
{
    CNewAlbumDlg dialog(nullptr, this);
    ShowAlbumOf(dialog);
}

void CMediaBar::OnManageAlbum()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    CNewAlbumDlg dialog(album, this);
    ShowAlbumOf(dialog);
}

// The common end of creating and managing. Either may bring a name the combo does not have, so it
// is rebuilt before the album is selected; a cancelled dialog changes nothing here.
void CMediaBar::ShowAlbumOf(CNewAlbumDlg& dialog)
{
    if (dialog.DoModal() != IDOK || !dialog.GetAlbum())
        return;
    const CString name = dialog.GetAlbum()->GetName();
    FillAlbumCombo();
    SelectAlbumByName(name);
}

void CMediaBar::RefillGrid()
{
    m_pGrid->Refill();
}

// The result matters for the drag cursor, where it is the cursor's number or 0 for none; the other
// notifications return 0.
long CMediaBar::OnGridNotify(const VorelUiGdi::CGridCtrl::Notify& notify)
{
    switch (notify.code) {
    case VorelUiGdi::CGridCtrl::GN_DRAGCURSOR:
        // Asks the window system for the keys held now. The state Qt keeps from the last event
        // could miss a key pressed in the middle of a drag.
        return OnGridDragOver(notify.cell, notify.screenPoint, QGuiApplication::queryKeyboardModifiers());
    case VorelUiGdi::CGridCtrl::GN_DROP:
        OnGridDrop(notify.cell, notify.screenPoint, QGuiApplication::queryKeyboardModifiers());
        return 0;
    case VorelUiGdi::CGridCtrl::GN_LBUTTONUP:
        // Comes before the state update because it may switch the combo to the temporary album.
        OnGridClick();
        UpdatePanelState();
        return 0;
    default:
        UpdatePanelState();
        return 0;
    }
}

// Control embeds, Shift links and Control wins when both are held; Alt then flips the 96 dpi flag.
// A linked picture without that flag, dragged with Control and Alt, comes out embedded and at 96
// dpi.
unsigned CMediaBar::EffectiveFlags(unsigned flags, Qt::KeyboardModifiers keys)
{
    if (keys & Qt::ControlModifier)
        flags |= IAlbumImage::Embed;
    else if (keys & Qt::ShiftModifier)
        flags &= ~unsigned(IAlbumImage::Embed);
    if (keys & Qt::AltModifier)
        flags ^= IAlbumImage::PlaceAt96Dpi;
    return flags;
}

// The two flags together pick one of four cursors. It expects the flags after EffectiveFlags, so
// that the cursor shows what the held keys will do.
UINT CMediaBar::DragCursorFor(unsigned flags)
{
    const bool embed = (flags & IAlbumImage::Embed) != 0;
    const bool at96 = (flags & IAlbumImage::PlaceAt96Dpi) != 0;
    if (embed)
        return at96 ? IDC_DRAG_EMBED_96 : IDC_DRAG_EMBED_OWN;
    return at96 ? IDC_DRAG_LINK_96 : IDC_DRAG_LINK_OWN;
}

namespace {

// The picture a drag carries, when it comes from one of our cells and the
// pointer is over the view's window.
CAlbumImage* DraggedImage(VorelUiGdi::CGridCell* cell, CView* view, const QPoint& screen)
{
    // The cast gives null for a missing cell as well as for one of another kind.
    auto* gridCell = dynamic_cast<MediaBarGridCell*>(cell);
    QWidget* window = view ? view->GetWidget() : nullptr;
    // The pointer comes in screen coordinates and must be mapped before it is compared with the
    // window's own rectangle.
    if (!gridCell || !window || !window->rect().contains(window->mapFromGlobal(screen)))
        return nullptr;
    return dynamic_cast<CAlbumImage*>(gridCell->GetImage());
}

} // namespace

// Returns 0 when there is no picture or the pointer is outside the target view, otherwise the
// cursor for the drop. The page drop is told of the position on the way.
long CMediaBar::OnGridDragOver(VorelUiGdi::CGridCell* cell, const QPoint& screen, Qt::KeyboardModifiers keys)
{
    CAlbumImage* image = DraggedImage(cell, m_pTargetView, screen);
    if (!image)
        return 0;
    const UINT cursor = DragCursorFor(EffectiveFlags(image->GetFlags(), keys));
    if (m_pPageDrop)
        m_pPageDrop->DragOver(m_pTargetView, screen);
    return long(cursor);
}

void CMediaBar::OnGridDrop(VorelUiGdi::CGridCell* cell, const QPoint& screen, Qt::KeyboardModifiers keys)
{
    CAlbumImage* image = DraggedImage(cell, m_pTargetView, screen);
    if (!image || !m_pPageDrop)
        return;
    // Every path of the drop reads the flags from the image, so they are
    // the drag's for as long as it lasts.
    const unsigned saved = image->GetFlags();
    image->SetFlags(EffectiveFlags(saved, keys));
    const bool taken = m_pPageDrop->Drop(m_pTargetView, *image, screen);
    // Put back whether or not the drop was taken, so the keys held in one drag do not change the
    // album's picture for good.
    image->SetFlags(saved);
    // The view is tested again because OnViewDeactivate can clear it while the drop runs.
    if (taken && m_pTargetView)
        if (QWidget* window = m_pTargetView->GetWidget())
            window->setFocus(Qt::OtherFocusReason);
}

// BuildComboMenu disables this command for "All Albums" and for the temporary album.
void CMediaBar::OnDeleteAlbum()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    // Copied now, as it is needed for the question and for finding the entry in the combo.
    const CString name = album->GetName();
    CString text;
    text.Format(LoadResString(IDS_DELETE_ALBUM), name);
    if (MessageBoxService::ShowText(IDS_DELETE_ALBUM, text, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    const int index = m_pCombo->findText(name.ToQString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pCombo->removeItem(index);
    // Taken out of the collection before it is destroyed, so the collection does not list a
    // deleted album.
    m_pCollection->Remove(album);
    m_pCollection->DeleteAlbum(album);
    // The entry above, or none: an empty text names no album, so every
    // album is shown.
    m_pCombo->setCurrentIndex(index - 1);
    // Setting the index from code sends no activated, so the handler is called by hand; it also
    // takes the deleted album away from the grid.
    OnAlbumChosen();
}

// Places the strip's pictures into the document in one undoable step and then reports what did not
// come out even.
void CMediaBar::OnAutoFlow()
{
    DornelDoc* document = GetDocument();
    if (!document || m_pGrid->GetItemCount() == 0)
        return;
    // Filled from the cells and not from the current album, so the flow follows the order and the
    // filter the strip shows.
    CAlbum pictures;
    for (int i = 0; i < m_pGrid->GetItemCount(); ++i)
        if (IAlbumImage* image = m_pGrid->GetCellImage(i))
            pictures.AddImage(image->GetStoredName(), image->GetFlags());
    // The bar keeps its own reference, because the command's counts are read after the transaction
    // has ended.
    Kernel::CPtr<ImageAutoFlowCmd> command(new ImageAutoFlowCmd(document, pictures));
    {
        // The inner block ends the transaction before the marks are renewed and the message box
        // opens.
        CmdTransaction transaction(document, LoadResString(IDS_IMAGE_AUTO_FLOW));
        // While this is set OnHint posts no refresh; the single one after the block stands for all
        // the hints of the flow.
        m_bAutoFlowRunning = true;
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        m_bAutoFlowRunning = false;
    }
    m_pGrid->UpdateUsedFlags(document);
    UpdatePanelState();
    // Below zero counts frames left without a picture, above zero pictures left without a frame. A
    // balance of -2 picks the unfilled text and is shown as 2.
    const int balance = command->GetLeftOver();
    if (balance == 0)
        return;
    const UINT id = balance < 0 ? IDS_FRAMES_UNFILLED : IDS_IMAGES_UNUSED;
    CString text;
    text.Format(LoadResString(id), command->GetFilled(), balance < 0 ? -balance : balance);
    MessageBoxService::ShowText(id, text, MB_OK | MB_ICONINFORMATION, this);
}

// The whole key must match, letter case aside: "xmp" is accepted, "xmp.rating" is not.
bool CMediaBar::IsTagKey(const CString& key)
{
    static const char16_t* const kKeys[] = {
        u"Iptc.Application2.Keywords", u"Iptc.Application2.Subject", u"Iptc.Application2.Category",
        u"Iptc.Application2.LocationName", u"Exif.Image.Description", u"XMP", u"Exif.Photo.UserComment"};
    if (key.IsEmpty())
        return false;
    return std::any_of(std::begin(kKeys), std::end(kKeys),
                       [&key](const char16_t* name) { return key.CompareNoCase(CString(name)) == 0; });
}

// With no current album the pictures of every album in the collection are gathered.
std::vector<CString> CMediaBar::GetTagValues() const
{
    std::vector<IAlbumImage*> images;
    auto addAlbum = [&images](IAlbum* album) {
        for (unsigned i = 0; album && i < album->GetImageCount(); ++i)
            images.push_back(album->GetImage(i));
    };
    if (IAlbum* album = GetCurrentAlbum())
        addAlbum(album);
    else
        for (unsigned i = 0; i < m_pCollection->GetCount(); ++i)
            addAlbum(m_pCollection->GetAt(i));
    return CollectTagValues(images);
}

std::vector<CString> CMediaBar::CollectTagValues(const std::vector<IAlbumImage*>& images)
{
    std::vector<CString> values;
    for (IAlbumImage* image : images) {
        // A null image or a missing tag list adds nothing.
        IImageTagList* tags = image ? image->GetTags() : nullptr;
        for (unsigned t = 0; tags && t < tags->GetCount(); ++t) {
            IImageTag* tag = tags->GetAt(t);
            if (!tag || !IsTagKey(tag->GetKey()))
                continue;
            const CString value = tag->GetValue();
            if (std::find(values.begin(), values.end(), value) != values.end())
                continue;
            // Cut first and trimmed after, so a cut that falls behind a blank leaves none at the
            // end. Values that are blank throughout are dropped.
            CString offered = value.Left(kMaxTagValue);
            offered.Trim();
            if (!offered.IsEmpty())
                values.push_back(offered);
        }
    }
    // Values that differ only in letter case compare equal and stay in the order they were found.
    std::stable_sort(values.begin(), values.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return values;
}

QMenu* CMediaBar::BuildTagsMenu()
{
    auto* menu = new QMenu(this);
    QMenu* rating = menu->addMenu(QStringLiteral("Rating"));
    static const char* const kStars[] = {"5 stars", "4 stars", "3 stars", "2 stars", "1 star"};
    // Counts down from five stars, so the difference runs from 0 to 4 through the texts. This
    // needs the five command numbers to be consecutive.
    for (UINT id = ID_RATING_5; id >= ID_RATING_1; --id)
        DockMenus::AddCommand(*rating, id, QString::fromLatin1(kStars[ID_RATING_5 - id]));
    const std::vector<CString> values = GetTagValues();
    if (!values.empty())
        menu->addSeparator();
    // Numbered from 1, because 0 is what a dismissed menu yields; ApplyTagsChoice takes the 1 off
    // again.
    for (std::size_t i = 0; i < values.size(); ++i)
        DockMenus::AddCommand(*menu, UINT(i + 1), values[i].ToQString());
    return menu;
}

// Turns a menu choice into a search term and adds it to what the box holds. The values must be the
// list the menu was built from, in the same order, as the item is a position in it.
void CMediaBar::ApplyTagsChoice(UINT item, const std::vector<CString>& values)
{
    CString term;
    // Five stars ask for exactly 5, the others for at least their number: "4 stars" becomes
    // ":rating>3" and "1 star" ":rating>0".
    if (item >= ID_RATING_1 && item <= ID_RATING_5)
        term = item == ID_RATING_5 ? CString(u":rating=5")
                                   : CString(QStringLiteral(":rating>%1").arg(item - ID_RATING_1));
    else if (item >= 1 && item <= values.size())
        term = values[item - 1];
    // A dismissed menu or a number outside the list gives no term and leaves the box as it was.
    if (term.IsEmpty())
        return;
    // Trailing blanks go before one is added, so "sea  " and the term "sun" make "sea sun".
    CString text = m_pSearch->GetText();
    text.TrimRight();
    if (!text.IsEmpty())
        text += CString(u" ");
    m_pSearch->SetText(text + term);
}

void CMediaBar::ShowTagsMenu()
{
    const std::vector<CString> values = GetTagValues();
    std::unique_ptr<QMenu> menu(BuildTagsMenu());
    const QPoint corner = m_pSearch->mapToGlobal(m_pSearch->rect().bottomRight());
    // Moved left by the menu's width, so its right edge lines up with that of the search box.
    QAction* chosen = menu->exec(corner - QPoint(menu->sizeHint().width(), 0));
    ApplyTagsChoice(DockMenus::CommandOf(chosen), values);
}

void CMediaBar::OnAddFolder()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    CString folder;
    if (!FolderPictureFiles::BrowseAddFolder(this, folder))
        return;
    // Each picture gets flags suggested for its own file, where OnAddImages uses one set of flags
    // for all the chosen files.
    for (const QString& path : FolderPictureFiles::List(folder.ToQString()))
        album->AddImage(CString(path), FolderPictureFiles::SuggestedFlags(path));
    UpdatePanelState();
    m_pGrid->Refill();
    OnSort(m_nSortCommand);
}

void CMediaBar::OnRemoveAll()
{
    if (MessageBoxService::Show(IDS_REMOVE_ALL, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    // Empties the album itself, so pictures hidden by the filter go as well.
    album->RemoveAll();
    m_pGrid->Refill();
    UpdatePanelState();
}

// Runs for a click on the empty strip and for a button released on the grid. From "All Albums" it
// turns to the temporary album, and if that has no pictures it goes straight on to choosing files.
void CMediaBar::OnGridClick()
{
    IAlbum* temporary = m_pCollection->GetTemporaryAlbum();
    if (!temporary)
        return;
    if (!GetCurrentAlbum()) {
        // The strip keeps what it shows; only the combo changes.
        const int index =
            m_pCombo->findText(temporary->GetName().ToQString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        m_pCombo->setCurrentIndex(index);
    }
    // The current album is looked up again, since the combo may have been switched just above.
    if (GetCurrentAlbum() == temporary && temporary->GetImageCount() == 0)
        OnAddImages();
}

// Command 1 makes a new album and album i gets i + 1, so the album at index 1 is command 2. The
// collection's first album is not offered.
QMenu* CMediaBar::BuildAddToMenu()
{
    auto* menu = new QMenu(this);
    DockMenus::AddCommand(*menu, 1, LoadResString(IDS_NEW_ALBUM).ToQString());
    if (m_pCollection->GetCount() > 1)
        menu->addSeparator();
    for (unsigned i = 1; i < m_pCollection->GetCount(); ++i)
        DockMenus::AddCommand(*menu, i + 1, m_pCollection->GetAt(i)->GetName().ToQString());
    return menu;
}

// Moves all pictures of the current album into a new or an existing one and shows that one. Item
// 0, a dismissed menu, does nothing.
void CMediaBar::ApplyAddToChoice(UINT item)
{
    IAlbum* current = GetCurrentAlbum();
    if (!current || item == 0)
        return;
    if (item == 1) {
        CNewAlbumDlg dialog(nullptr, this);
        // The dialog starts with the current pictures, but the current album is emptied only after
        // OK, so cancelling loses none of them.
        dialog.AddImagesFrom(*current);
        if (dialog.DoModal() == IDOK && dialog.GetAlbum()) {
            const CString name = dialog.GetAlbum()->GetName();
            current->RemoveAll();
            FillAlbumCombo();
            SelectAlbumByName(name);
        }
    } else if (IAlbum* target = m_pCollection->GetAt(item - 1)) {
        // Copied before the source is emptied, as RemoveAll would leave nothing to copy.
        target->AddImages(current);
        current->RemoveAll();
        SelectAlbumByName(target->GetName());
    }
    m_pSearch->SetText(CString());
}

// Opens the edit in the combo's place; EndRename closes it again.
void CMediaBar::OnRenameAlbum()
{
    IAlbum* album = GetCurrentAlbum();
    if (!album)
        return;
    m_pRename->setText(album->GetName().ToQString());
    m_pRename->selectAll();
    m_pRename->raise();
    m_pRename->show();
    m_pRename->setFocus(Qt::OtherFocusReason);
    // Hidden but unchanged: EndRename still finds the album being renamed by the combo's text.
    m_pCombo->hide();
}

// With accept the typed name is tried first. An empty name, either reserved name or the name of
// another album returns early and leaves the edit open for another try. Without accept the edit
// simply closes.
void CMediaBar::EndRename(bool accept)
{
    // Enter or Escape closes the edit, and a loss of focus that arrives after that finds nothing
    // left to end.
    if (!m_pRename->isVisible())
        return;
    if (accept) {
        const CString name(m_pRename->text());
        // Must be looked up before the combo is rebuilt, while its text is still the old name.
        IAlbum* album = GetCurrentAlbum();
        if (!album || name.IsEmpty() || name == LoadResString(IDS_ALL_ALBUMS) ||
            name == LoadResString(IDS_TEMPORARY_ALBUM))
            return;
        // Finding the album itself is no clash, so confirming an unchanged name closes the edit.
        if (IAlbum* other = m_pCollection->FindByName(name); other && other != album)
            return;
        album->SetName(name);
        FillAlbumCombo();
        SelectAlbumByName(name);
    }
    m_pCombo->show();
    m_pRename->hide();
}

bool CMediaBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pRename) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                EndRename(key != Qt::Key_Escape);
                // Stops the key here, so neither the edit nor a parent widget acts on it as well.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Clicking elsewhere gives the rename up; the event still goes on to the base class.
            EndRename(false);
        }
    }
    return DNDockDialogBase::eventFilter(watched, event);
}

QMenu* CMediaBar::BuildComboMenu()
{
    auto* menu = new QMenu(this);
    DockMenus::AddCommand(*menu, ID_CREATE_ALBUM, QStringLiteral("Create Album"));
    QAction* manage = DockMenus::AddCommand(*menu, ID_MANAGE_ALBUM, QStringLiteral("Manage Album"));
    QAction* rename = DockMenus::AddCommand(*menu, ID_RENAME_ALBUM, QStringLiteral("Rename Album"));
    menu->addSeparator();
    QAction* remove = DockMenus::AddCommand(*menu, ID_DELETE_ALBUM, QStringLiteral("Delete Album"));
    IAlbum* album = GetCurrentAlbum();
    // "All Albums" is no album and the temporary one is kept as it is, so only creating is offered
    // for these two.
    const bool fixed = CString(m_pCombo->currentText()) == LoadResString(IDS_ALL_ALBUMS) ||
                       (album && album == m_pCollection->GetTemporaryAlbum());
    for (QAction* action : {manage, rename, remove})
        action->setEnabled(!fixed);
    return menu;
}

// Also fixes what the menu's commands act on: the cell under the pointer is kept in m_nMenuCell
// for OnMenuCommand, with a negative number for none.
QMenu* CMediaBar::BuildGridMenu(const QPoint& stripPoint)
{
    if (CString(m_pCombo->currentText()) == LoadResString(IDS_ALL_ALBUMS))
        return BuildComboMenu();
    m_nMenuCell = m_pGrid->HitTest(stripPoint);
    if (m_nMenuCell >= 0) {
        const std::vector<int> selected = m_pGrid->GetSelectedItems();
        // A click on an unselected cell selects it first. One inside the selection leaves it, so
        // that removing works on all the selected pictures.
        if (std::find(selected.begin(), selected.end(), m_nMenuCell) == selected.end())
            m_pGrid->SelectItem(m_nMenuCell);
    }
    auto* menu = new QMenu(this);
    DockMenus::AddCommand(*menu, ID_ADD_IMAGES, QStringLiteral("Add Images"));
    menu->addSeparator();
    QAction* tags = DockMenus::AddCommand(*menu, ID_MANAGE_TAGS, QStringLiteral("Manage Tags"));
    QAction* locate = DockMenus::AddCommand(*menu, ID_LOCATE, QStringLiteral("Locate In Explorer"));
    QAction* remove = DockMenus::AddCommand(*menu, ID_REMOVE_IMAGE, QStringLiteral("Remove Image"));
    menu->addSeparator();
    QAction* removeAll = DockMenus::AddCommand(*menu, ID_REMOVE_ALL, QStringLiteral("Remove All Images"));
    // Tags and folder belong to one picture, so both need a cell under the pointer and a selection
    // of just that one.
    const bool single = m_nMenuCell >= 0 && m_pGrid->GetSelectedCount() == 1;
    tags->setEnabled(single);
    locate->setEnabled(single);
    remove->setEnabled(m_nMenuCell >= 0);
    removeAll->setEnabled(m_pGrid->GetItemCount() > 0);
    // Tags are written into JPEG files only.
    if (IAlbumImage* image = single ? m_pGrid->GetCellImage(m_nMenuCell) : nullptr) {
        // In lower case, so that ".JPG" counts too.
        const QString path = image->GetPath().ToQString().toLower();
        auto endsWith = [&path](const QString& suffix) {
            const int at = path.indexOf(suffix);
            return at >= 0 && at + suffix.size() == path.size();
        };
        tags->setEnabled(endsWith(QStringLiteral(".jpg")) || endsWith(QStringLiteral(".jpeg")));
    }
    return menu;
}

// Carries out the choice of the combo's or the grid's menu. The 0 of a dismissed menu matches no
// case and does nothing.
void CMediaBar::OnMenuCommand(UINT id)
{
    switch (id) {
    case ID_ADD_IMAGES:
        OnAddImages();
        break;
    case ID_MANAGE_TAGS:
    case ID_LOCATE: {
        IAlbumImage* image = m_nMenuCell >= 0 ? m_pGrid->GetCellImage(m_nMenuCell) : nullptr;
        // The cell is used once; a later command must not act on an index that a refill may have
        // given to another picture.
        m_nMenuCell = -1;
        if (!image)
            break;
        if (id == ID_MANAGE_TAGS) {
            MediaImageEditDlg dialog(image, this);
            dialog.DoModal();
        } else {
            // Opens the folder that holds the picture, not the picture itself.
            DesktopService::OpenUrl(QUrl::fromLocalFile(QFileInfo(image->GetPath().ToQString()).absolutePath()));
        }
        break;
    }
    case ID_REMOVE_IMAGE:
        OnRemoveImages();
        break;
    case ID_REMOVE_ALL:
        OnRemoveAll();
        break;
    case ID_CREATE_ALBUM:
        OnCreateAlbum();
        break;
    case ID_MANAGE_ALBUM:
        OnManageAlbum();
        break;
    case ID_RENAME_ALBUM:
        OnRenameAlbum();
        break;
    case ID_DELETE_ALBUM:
        OnDeleteAlbum();
        break;
    default:
        break;
    }
}
