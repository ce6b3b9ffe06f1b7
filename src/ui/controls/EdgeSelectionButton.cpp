/*
 * Shows four box sides as one picture and lets a menu change them. The state is two bit masks:
 * which sides are on, and for which sides that is known. Menu actions run OnCommand, which changes
 * both masks, tells the owner and then picks the new picture; SetEdges does the same from the
 * owner's side but without the notice.
 */
#include "ui/controls/EdgeSelectionButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

// One picture for each of the 16 combinations of sides, and a question mark.
constexpr int kImageCount = 17;
constexpr int kCell = 16;

struct MenuItem
{
    UINT id;
    const char* text;
};

// A null text stands for a separator.
const MenuItem kItems[] = {
    {EdgeSelectionButton::CmdLeftEdge, "Left Edge"},
    {EdgeSelectionButton::CmdTopEdge, "Top Edge"},
    {EdgeSelectionButton::CmdRightEdge, "Right Edge"},
    {EdgeSelectionButton::CmdBottomEdge, "Bottom Edge"},
    {0, nullptr},
    {EdgeSelectionButton::CmdNoEdges, "No Edges"},
    {EdgeSelectionButton::CmdTopAndBottomEdges, "Top and Bottom Edges"},
    {EdgeSelectionButton::CmdAllEdges, "All Edges"},
};

// Gives 0 for a command that is not a single side, which callers use as the test for one.
int SideOf(UINT id)
{
    switch (id) {
    case EdgeSelectionButton::CmdLeftEdge:
        return EdgeSelectionButton::Left;
    case EdgeSelectionButton::CmdTopEdge:
        return EdgeSelectionButton::Top;
    case EdgeSelectionButton::CmdRightEdge:
        return EdgeSelectionButton::Right;
    case EdgeSelectionButton::CmdBottomEdge:
        return EdgeSelectionButton::Bottom;
    default:
        return 0;
    }
}

} // namespace

EdgeSelectionButton::EdgeSelectionButton(QWidget* parent) : FlexiDlgButton(StyleMenuPart, parent)
{
    // The strip must exist before UpdateImage hands it on.
    m_strip = DrawnImageStrip();
    UpdateImage();
}

// Pictures are ordered by how many sides are on: none, the singles, the pairs, the triples, then
// all four. A strip given to SetImageStrip has to follow this order; a value outside 0 to 15 shows
// the question mark.
int EdgeSelectionButton::ImageIndex(int edges)
{
    switch (edges) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 3: return 5;
    case 5: return 6;
    case 9: return 7;
    case 6: return 8;
    case 10: return 9;
    case 12: return 10;
    case 7: return 11;
    case 14: return 12;
    case 13: return 13;
    case 11: return 14;
    case 15: return 15;
    default: return 16;
    }
}

QPixmap EdgeSelectionButton::DrawnImageStrip()
{
    // Each picture a grey box with its sides drawn dark; the last a question.
    QPixmap strip(kCell * kImageCount, kCell);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int edges = 0; edges <= AllSides; ++edges) {
        // Placed by picture number, not by mask: top and right (6) is picture 8, so its box starts
        // at 8 * 16 + 2 = 130.
        const QRect box(ImageIndex(edges) * kCell + 2, 2, kCell - 5, kCell - 5);
        painter.setPen(QPen(QColor(190, 190, 190), 1, Qt::DotLine));
        painter.drawRect(box);
        painter.setPen(QPen(Qt::black, 2));
        if (edges & Left)
            painter.drawLine(box.topLeft(), box.bottomLeft());
        if (edges & Top)
            painter.drawLine(box.topLeft(), box.topRight());
        if (edges & Right)
            painter.drawLine(box.topRight(), box.bottomRight());
        if (edges & Bottom)
            painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
    painter.setPen(Qt::black);
    painter.drawText(QRect(16 * kCell, 0, kCell, kCell), Qt::AlignCenter, QStringLiteral("?"));
    return strip;
}

void EdgeSelectionButton::SetImageStrip(const QPixmap& strip)
{
    m_strip = strip;
    UpdateImage();
}

void EdgeSelectionButton::UpdateImage()
{
    m_nImage = ImageIndex(m_nEdges);
    SetVCImage(m_strip, m_nImage, -1, false);
    update();
}

void EdgeSelectionButton::SetEdges(int edges, int known)
{
    m_nEdges = edges;
    m_nKnown = known;
    UpdateImage();
}

void EdgeSelectionButton::GetEdges(int& edges, int& known) const
{
    edges = m_nEdges;
    known = m_nKnown;
}

bool EdgeSelectionButton::OnCommand(UINT id)
{
    if (const int side = SideOf(id)) {
        // Flips the one side and makes it known: with left and top on and known (3 and 3), Right
        // Edge gives 7 and 7.
        m_nEdges ^= side;
        m_nKnown |= side;
    } else if (id == CmdNoEdges) {
        m_nEdges = 0;
        m_nKnown = AllSides;
    } else if (id == CmdTopAndBottomEdges) {
        m_nEdges = Top | Bottom;
        // Left and right become unknown here, unlike No Edges and All Edges, which settle all four
        // sides.
        m_nKnown = Top | Bottom;
    } else if (id == CmdAllEdges) {
        m_nEdges = AllSides;
        m_nKnown = AllSides;
    } else {
        return false;
    }
    // The masks are already new when the handler runs, so it can call GetEdges, but GetImageIndex
    // still gives the old picture. The handler may call SetEdges without being notified again. It
    // also hears a command that changed nothing, such as No Edges twice.
    if (m_onNotify)
        m_onNotify(kNotifyChanged);
    UpdateImage();
    return true;
}

bool EdgeSelectionButton::IsChecked(UINT id) const
{
    const int side = SideOf(id);
    // A side is ticked only when it is both on and known.
    return side && (m_nEdges & side) && (m_nKnown & side);
}

QMenu* EdgeSelectionButton::CreateMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("Edges"));
    for (const MenuItem& item : kItems) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setData(item.id);
        if (SideOf(item.id)) {
            action->setCheckable(true);
            // Ticks are set once, when the menu is built, so each click on the button builds a new
            // menu.
            action->setChecked(IsChecked(item.id));
        }
        const UINT id = item.id;
        // The id is captured by value because the action outlives this loop. The button is the
        // connection's context, so the link ends with it.
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    return menu;
}

void EdgeSelectionButton::mouseReleaseEvent(QMouseEvent* event)
{
    FlexiDlgButton::mouseReleaseEvent(event);
    // Letting go outside the button cancels, as with an ordinary click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    QMenu* menu = CreateMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes; otherwise one
    // would pile up under the button with every click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(rect().bottomLeft()));
}
