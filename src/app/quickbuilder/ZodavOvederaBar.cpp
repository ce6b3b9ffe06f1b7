/*
 * Builds the docked panel of tiles and turns a drop on the page into a run of the tile's command.
 * The constructor makes the commands, captions and pictures; OnInitDialog then makes the prompt
 * and the cells, which borrow the pictures and commands by pointer. The view activation calls keep
 * the current target, and OnGridNotify checks it both for the drag cursor and for the drop.
 */
#include "app/quickbuilder/ZodavOvederaBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QStringList>

#include <algorithm>

#include "app/DornelApp.h"
#include "app/quickbuilder/InsertFlashObjectCommand.h"
#include "app/quickbuilder/InsertImageCommand.h"
#include "app/quickbuilder/InsertNavigationBarCommand.h"
#include "app/quickbuilder/InsertPageCommand.h"
#include "app/quickbuilder/InsertPhotoGalleryCommand.h"
#include "app/quickbuilder/InsertSmartObjectCommand.h"
#include "app/quickbuilder/InsertTextFrameCommand.h"
#include "app/quickbuilder/ZodavOvederaGrid.h"
#include "app/quickbuilder/ZodavOvederaGridCell.h"
#include "app/view/DornelView.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNCREATE(ZodavOvederaBar, DNDockDialogBase)

namespace {

// One tile's string ids and icon name. Row i of kTiles belongs to the Tile value i, so the table
// and the enum must keep the same order.
struct TileRow
{
    UINT caption;
    UINT tooltip;
    // The tile's picture, from the icon theme.
    const char* icon;
};

// In grid order.
constexpr TileRow kTiles[ZodavOvederaBar::TileCount] = {
    {4818, 4817, "insert-text-frame"},
    {4810, 4809, "insert-image"},
    {4806, 4805, "application-x-shockwave-flash"},
    {4812, 4811, "view-list-tree"},
    {4814, 4813, "document-new"},
    {4808, 4807, "folder-pictures"},
    {4816, 4815, "applications-internet"},
};

constexpr int kMargin = 4;
// Below the prompt.
constexpr int kTopMargin = kMargin + 24;

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

} // namespace

ZodavOvederaBar::ZodavOvederaBar() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("ZodavOvederaBar"));
    m_commands[TextFrame] = std::make_unique<InsertTextFrameCommand>();
    m_commands[Image] = std::make_unique<InsertImageCommand>();
    m_commands[Flash] = std::make_unique<InsertFlashObjectCommand>();
    m_commands[NavigationBar] = std::make_unique<InsertNavigationBarCommand>();
    m_commands[Page] = std::make_unique<InsertPageCommand>();
    m_commands[PhotoGallery] = std::make_unique<InsertPhotoGalleryCommand>();
    m_commands[SmartObject] = std::make_unique<InsertSmartObjectCommand>();
    QStringList captions;
    for (const TileRow& tile : kTiles)
        captions << Text(tile.caption);
    m_pGrid = new ZodavOvederaGrid(captions, this);
    // Filled in place because the cells later keep the address of each array element.
    for (int i = 0; i < TileCount; ++i)
        m_pictures[std::size_t(i)] =
            QIcon::fromTheme(QString::fromLatin1(kTiles[i].icon))
                .pixmap(ZodavOvederaGridCell::kPictureSize, ZodavOvederaGridCell::kPictureSize);
}

ZodavOvederaBar::~ZodavOvederaBar() = default;

// The assignment destroys the tile's former command. Cells made by OnInitDialog hold raw pointers
// to the commands, which is why a replacement has to come before them.
void ZodavOvederaBar::SetTileCommand(Tile tile, std::unique_ptr<ZodavOvederaCommand> command)
{
    m_commands[tile] = std::move(command);
}

BOOL ZodavOvederaBar::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    // The template's prompt at (7, 6), 132 by 11 dialog units.
    const QFontMetrics metrics(font());
    // A horizontal dialog unit is a quarter of the average character width and a vertical one an
    // eighth of the font height. With an 8 by 16 font the prompt goes to (14, 12) and is at least
    // 264 by 22 pixels.
    const int unitX = metrics.averageCharWidth();
    const int unitY = metrics.height();
    m_pPrompt = new QLabel(Text(IDS_PROMPT), this);
    // Never narrower than its text: the font may be wider than the
    // template's.
    m_pPrompt->setGeometry(7 * unitX / 4, 6 * unitY / 8,
                           std::max(132 * unitX / 4, m_pPrompt->sizeHint().width()),
                           std::max(11 * unitY / 8, m_pPrompt->sizeHint().height()));

    m_pGrid->Create(this, QRect(), IDC_GRID, VorelUiGdi::CGridCtrl::GS_DRAG | VorelUiGdi::CGridCtrl::GS_CLIENTEDGE);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    m_pGrid->setFocusPolicy(Qt::TabFocus);
    m_pGrid->SetNotifyHandler(
        [this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) { return OnGridNotify(notify); });
    // SmartObject is the last tile, so its enum value is also the number of tiles before it: 6 of
    // the 7 are shown when smart objects are off. A tile added after it would be hidden too.
    const int shown = DornelApp::IsSmartObjectEnabled() ? TileCount : SmartObject;
    for (int i = 0; i < shown; ++i)
        m_pGrid->AddItem(new ZodavOvederaGridCell(m_pGrid, &m_pictures[std::size_t(i)], m_commands[std::size_t(i)].get(),
                                                  Text(kTiles[i].caption), Text(kTiles[i].tooltip)));
    RepositionControls();
    return TRUE;
}

void ZodavOvederaBar::RepositionControls()
{
    // The grid's window is made with the dialog's controls.
    if (!m_pPrompt)
        return;
    // A panel of 200 by 400 gives the grid 192 by 368 pixels at (4, 28).
    const QRect place = rect().adjusted(kMargin, kTopMargin, -kMargin, -kMargin);
    if (m_pGrid->geometry() == place)
        return;
    m_pGrid->setGeometry(place);
    m_pGrid->update();
}

void ZodavOvederaBar::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    // Activating a view of another kind gives null here and so clears the target.
    m_pTarget = dynamic_cast<DornelView*>(view);
    // The QPointer turns null when the widget is destroyed, which lets GetDropTarget notice a dead
    // view without touching m_pTarget.
    m_pTargetWindow = m_pTarget ? m_pTarget->GetWidget() : nullptr;
}

void ZodavOvederaBar::OnViewDeactivate(CView* view)
{
    DNDockDialogBase::OnViewDeactivate(view);
    // Only the current target's own deactivation clears it; a late call for a former view leaves
    // the newer target alone.
    if (view && view == static_cast<CView*>(m_pTarget)) {
        m_pTarget = nullptr;
        m_pTargetWindow = nullptr;
    }
}

DornelView* ZodavOvederaBar::GetDropTarget() const
{
    // A view whose window has gone is no target.
    return m_pTargetWindow ? m_pTarget : nullptr;
}

// The point is mapped into the view's own coordinates, so the test is against the target's
// rectangle, not whichever window lies on top there.
QWidget* ZodavOvederaBar::WindowUnder(const QPoint& screen) const
{
    DornelView* view = GetDropTarget();
    QWidget* window = view ? view->GetWidget() : nullptr;
    if (!window || !window->rect().contains(window->mapFromGlobal(screen)))
        return nullptr;
    return window;
}

long ZodavOvederaBar::OnGridNotify(const VorelUiGdi::CGridCtrl::Notify& notify)
{
    switch (notify.code) {
    case VorelUiGdi::CGridCtrl::GN_DRAGCURSOR:
        // The answer is the cursor's id over the target, or 0 elsewhere.
        return WindowUnder(notify.screenPoint) ? long(IDC_DRAG_CURSOR) : 0;
    case VorelUiGdi::CGridCtrl::GN_DROP: {
        auto* cell = dynamic_cast<ZodavOvederaGridCell*>(notify.cell);
        // WindowUnder succeeds only with a live target, so the view fetched next needs no null
        // test.
        if (!cell || !cell->GetCommand() || !WindowUnder(notify.screenPoint))
            return 0;
        DornelView* view = GetDropTarget();
        // The viewport's coordinates become page coordinates here; commands that place an object
        // convert them on to the current spread themselves.
        const QPoint client = view->viewport()->mapFromGlobal(notify.screenPoint);
        const CPoint paper = view->ClientToPaper(CPoint(client.x(), client.y()));
        // The drag may still hold the mouse. It is let go before the command runs, as the command
        // may open a modal dialog that needs the mouse.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        cell->GetCommand()->Execute(paper);
        return 0;
    }
    default:
        return 0;
    }
}
