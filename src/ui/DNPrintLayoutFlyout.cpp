/*
 * Pops up a grid of page or sheet cells in which the user picks a number of rows and columns. Show
 * resets the state of the last use, finds a place beside the anchor and starts the tracking. Mouse
 * moves then select cells through Select, or resize the grid through ShowGrid when a drag leaves
 * the cells. Releasing the button ends the flyout as picked, and Report tells the main window
 * once. The direction of opening, m_bDownward, is shared by the layout, the hit test and the
 * resizing, so it must be settled before any of them runs.
 */
#include "ui/DNPrintLayoutFlyout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"

namespace {

enum : UINT
{
    kStrCancel = 1419,
    kStrNormalView = 3598,
    kStrPages = 3599,
    kStrSheets = 3600,
    kStrDialogFace = 5335,
};

constexpr int kIconSize = 16;
// Each cell is its icon with this much room each way; cells stand this far
// apart and from the window's edge.
constexpr int kCellRoom = 10;
constexpr int kGap = 2;
// Handed to the icon list as its mask colour.
const QColor kMask(255, 0, 255);

} // namespace

DNPrintLayoutFlyout::DNPrintLayoutFlyout(UINT bitmapId, int pageMode, QWidget* parent)
    : VUIFlyout(parent), m_icons(kIconSize, kIconSize, kMask), m_nPageMode(pageMode)
{
    m_icons.AddFromResource(bitmapId);
    // Without this Qt sends moves only while a button is held, and hovering would select nothing.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("DNPrintLayoutFlyout"));
}

DNPrintLayoutFlyout::~DNPrintLayoutFlyout() = default;

void DNPrintLayoutFlyout::SetGridLimits(int rows, int columns)
{
    // A limit below the minimum is raised to it, so the maximum is at least the minimum.
    m_nMaxRows = std::max(rows, m_nMinRows);
    m_nMaxColumns = std::max(columns, m_nMinColumns);
}

QSize DNPrintLayoutFlyout::CellSize() const
{
    return {m_icons.GetWidth() + kCellRoom, m_icons.GetHeight() + kCellRoom};
}

QSize DNPrintLayoutFlyout::GridSize() const
{
    const QSize cell = CellSize();
    // There is a gap before each cell and one after the last: with 16 pixel icons a cell is 26
    // wide, and three columns take 28 * 3 + 2 = 86.
    return {(cell.width() + kGap) * m_nColumns + kGap, (cell.height() + kGap) * m_nRows + kGap};
}

QRect DNPrintLayoutFlyout::CellRect(int row, int column) const
{
    const QSize cell = CellSize();
    const int left = column * (cell.width() + kGap) + kGap;
    int top = row * (cell.height() + kGap) + kGap;
    // Opening upward, row 0 is the bottom row.
    if (!m_bDownward)
        top = GridSize().height() + kStatusHeight - top - cell.height();
    return {left, top, cell.width(), cell.height()};
}

bool DNPrintLayoutFlyout::CellAt(const QPoint& point, int& row, int& column) const
{
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nColumns; ++c)
            if (CellRect(r, c).adjusted(-1, -1, 1, 1).contains(point)) {
                row = r;
                column = c;
                return true;
            }
    row = column = -1;
    return false;
}

// Reads m_anchor and sets m_bDownward as well as returning the place, so the anchor must be stored
// first. The point is in screen coordinates.
QRect DNPrintLayoutFlyout::CalculateFlyoutPosition(int x, int y)
{
    const QSize grid = GridSize();
    QRect place(QPoint(x, y), QSize(grid.width(), grid.height() + kStatusHeight));
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return place;
    const QRect work = screen->availableGeometry();
    if (place.top() < work.top()) {
        place.moveTop(work.top());
        m_bDownward = true;
    }
    if (place.left() < work.left()) {
        place.moveLeft(work.left());
        m_bDownward = true;
    }
    if (place.right() > work.right()) {
        // Lines up with the anchor's right edge, not with the edge of the screen.
        place.moveRight(m_anchor.right());
        m_bDownward = true;
    }
    // Tested last so that its upward direction wins over the earlier checks. If the work area ends
    // at 1079 and the anchor's top is 1040, a flyout reaching 1159 is moved to end at 1039.
    if (place.bottom() > work.bottom()) {
        place.moveBottom(m_anchor.top() - 1);
        m_bDownward = false;
    }
    return place;
}

bool DNPrintLayoutFlyout::Show(UINT commandId, const QRect& anchor, QWidget* parent)
{
    m_nCommandId = commandId;
    m_anchor = anchor;
    m_bDownward = true;
    m_bReported = false;
    m_bChosenOnAnchor = false;
    m_bButtonDown = m_bButtonReleased = false;
    const QRect place = CalculateFlyoutPosition(anchor.left(), anchor.bottom() + 1);
    resize(place.size());
    // The label is made at the first showing and used again at later ones.
    if (!m_pStatus) {
        m_pStatus = new QLabel(this);
        QFont font(LoadResString(kStrDialogFace).ToQString());
        font.setPointSize(8);
        m_pStatus->setFont(font);
        m_pStatus->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        m_pStatus->setAlignment(Qt::AlignCenter);
    }
    m_pStatus->setObjectName(QString::number(commandId));
    // Needs the direction chosen by CalculateFlyoutPosition above.
    PlaceStatusLine();
    UpdateStatusText();
    TrackFlyout(place.x(), place.y(), parent);
    return m_bReported;
}

bool DNPrintLayoutFlyout::OnInitFlyout()
{
    m_bTracking = false;
    UpdateStatusText();
    return true;
}

void DNPrintLayoutFlyout::PlaceStatusLine()
{
    if (!m_pStatus)
        return;
    const int width = GridSize().width() - 2 * kStatusInset;
    // Below the grid when opening downward, above it when opening upward, matching the space
    // CellRect leaves.
    const int top = m_bDownward ? GridSize().height() : kStatusInset;
    m_pStatus->setGeometry(kStatusInset, top, width, kStatusLineHeight);
}

QString DNPrintLayoutFlyout::GetStatusText() const
{
    const bool sheets = m_nCommandId == kSheetGridId;
    // With no cell selected the text names what the choice then means: cancelling for the sheet
    // grid, the normal view for pages.
    if (m_nSelectedRow < 0 || m_nSelectedColumn < 0)
        return LoadResString(sheets ? kStrCancel : kStrNormalView).ToQString();
    CString text;
    if (sheets) {
        text.Format(LoadResString(kStrSheets), m_nSelectedColumn + 1, m_nSelectedRow + 1);
    } else {
        // In a facing mode one cell stands for two pages. Selecting the second column of the first
        // row gives 4 by 1 when they lie side by side, and 2 by 2 when one is above the other.
        const int columns = (m_nSelectedColumn + 1) * (m_nPageMode == kFacingSideBySide ? 2 : 1);
        const int rows = (m_nSelectedRow + 1) * (m_nPageMode == kFacingAbove ? 2 : 1);
        text.Format(LoadResString(kStrPages), columns, rows);
    }
    return text.ToQString();
}

void DNPrintLayoutFlyout::UpdateStatusText()
{
    if (m_pStatus)
        m_pStatus->setText(GetStatusText());
}

void DNPrintLayoutFlyout::Select(int row, int column)
{
    // Row and column become -1 together, so a selection is either a real cell or none at all.
    if (row < 0 || column < 0 || row >= m_nRows || column >= m_nColumns)
        row = column = -1;
    m_nSelectedRow = row;
    m_nSelectedColumn = column;
    UpdateStatusText();
    update();
}

void DNPrintLayoutFlyout::ShowGrid(int rows, int columns)
{
    m_nRows = rows;
    m_nColumns = columns;
    const QSize grid = GridSize();
    QRect place = geometry();
    place.setWidth(grid.width());
    // Upward, the bottom edge stays next to the anchor.
    if (m_bDownward)
        place.setHeight(grid.height() + kStatusHeight);
    else
        place.setTop(place.bottom() - (grid.height() + kStatusHeight) + 1);
    setGeometry(place);
    // Comes after the new size is set, since the line's width and position follow the grid.
    PlaceStatusLine();
    update();
}

void DNPrintLayoutFlyout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    // The widget is declared opaque, so Qt does not clear it first and the whole area has to be
    // filled here.
    painter.fillRect(rect(), colours.button());
    qDrawShadePanel(&painter, rect(), colours, false, 1);
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < m_nColumns; ++column) {
            QRect cell = CellRect(row, column);
            painter.fillRect(cell, colours.dark());
            cell.adjust(1, 1, -1, -1);
            // The highlight covers the block from the first cell to the selected one; with -1 as
            // the selection no cell matches.
            const bool selected = row <= m_nSelectedRow && column <= m_nSelectedColumn;
            painter.fillRect(cell, selected ? colours.highlight() : colours.base());
            // Together with the border this insets by 5, half of the room around the icon, which
            // centres it.
            cell.adjust(4, 4, -4, -4);
            m_icons.Draw(painter, 0, cell.topLeft());
        }
}

void DNPrintLayoutFlyout::mouseMoveEvent(QMouseEvent* event)
{
    // The popup holds the pointer while it is open: moves come here even
    // past its edge.
    m_bTracking = true;
    // A drag that began on the anchor carries on here.
    if (event->buttons() & Qt::LeftButton)
        m_bButtonDown = true;
    const QPoint point = event->position().toPoint();
    int row = -1, column = -1;
    if (rect().contains(point) && CellAt(point, row, column)) {
        if (row != m_nSelectedRow || column != m_nSelectedColumn)
            Select(row, column);
        return;
    }
    const QSize cell = CellSize();
    // Turns a position beyond the cells into a cell index. With 26 pixel cells, x = 100 gives 102
    // / 28 = 3, so a grid of three columns would grow to four.
    column = (point.x() + kGap) / (cell.width() + kGap);
    // Row 0 is next to the anchor, so opening upward the distance is measured from the bottom.
    const int fromEdge = m_bDownward ? point.y() : height() - point.y();
    row = (fromEdge + kGap) / (cell.height() + kGap);
    if (m_bButtonDown) {
        // Past either limit the grid keeps its present size in both directions.
        if (column < m_nMaxColumns && row < m_nMaxRows) {
            // Also catches positions left of or above the window, whose index can be negative. The
            // grid follows the pointer back too, down to the minimum size.
            column = std::max(column, m_nMinColumns - 1);
            row = std::max(row, m_nMinRows - 1);
            ShowGrid(row + 1, column + 1);
        }
        // Nothing is selected after a resize until a later move lands on a cell.
        Select(-1, -1);
    } else {
        m_bTracking = false;
        Select(-1, -1);
    }
}

void DNPrintLayoutFlyout::mousePressEvent(QMouseEvent* event)
{
    // A press outside closes the popup (the base handling).
    VUIFlyout::mousePressEvent(event);
    // A press outside leaves the flag unset, so its release is not taken as a choice.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_bButtonDown = true;
}

void DNPrintLayoutFlyout::mouseReleaseEvent(QMouseEvent* event)
{
    VUIFlyout::mouseReleaseEvent(event);
    // A release with no press or drag seen here, such as that of the click which opened the
    // flyout, leaves it open.
    if (event->button() != Qt::LeftButton || !m_bButtonDown)
        return;
    m_bButtonDown = false;
    m_bButtonReleased = true;
    // Released anywhere after a press on the flyout: the choice is what is
    // selected now (none past every cell).
    EndFlyout(true);
}

void DNPrintLayoutFlyout::hideEvent(QHideEvent* event)
{
    // A press on the anchor while the flyout is open closes it with the
    // choice as it stands.
    if (!IsEnded() && (QGuiApplication::mouseButtons() & Qt::LeftButton) &&
        m_anchor.contains(QCursor::pos())) {
        // Set before the flyout ends, so that it already holds when the choice is handled.
        m_bChosenOnAnchor = true;
        EndFlyout(true);
    }
    VUIFlyout::hideEvent(event);
}

void DNPrintLayoutFlyout::OnEndFlyout(bool picked)
{
    if (picked)
        Report();
}

void DNPrintLayoutFlyout::Report()
{
    if (m_bReported)
        return;
    // Set before sending, so a second ending during the call cannot report again. It also stays
    // true when there is no main window to receive the choice, and Show returns it.
    m_bReported = true;
    CWinApp* app = CWinApp::Get();
    auto* target = app ? dynamic_cast<CCmdTarget*>(app->GetMainWnd()) : nullptr;
    if (!target)
        return;
    // Lives only for the duration of the call. The receiver gets the flyout itself as data and
    // reads the choice from it.
    CmdNotifyInfo info;
    info.m_pData = this;
    target->OnCmdMsg(m_nCommandId, kChosen, &info, nullptr);
}
