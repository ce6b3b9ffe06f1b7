/*
 * Paints a header of icons and answers tooltips and double clicks on it. Icon, tooltip and command
 * each come from a separate switch over the column numbers of LayersCtrl, so a new column needs an
 * entry in all three. While m_bMaster is set, the two master columns lose their icon and tooltip,
 * and the masters-visible one its command. A double click goes from position to column to command
 * and on to the target.
 */
#include "app/studio/LayersHeaderCtrl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/studio/LayersCtrl.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr int kIconSize = 14;
constexpr int kTipLength = 120;

// share is the weight of a: 0.4 mixes 40 % of a with 60 % of b. The alpha of both is dropped and
// the result is opaque.
QColor Blend(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(a.redF() * share + b.redF() * (1 - share), a.greenF() * share + b.greenF() * (1 - share),
                            a.blueF() * share + b.blueF() * (1 - share));
}

} // namespace

LayersHeaderCtrl::LayersHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("LayersHeaderCtrl"));
    setSectionsClickable(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
}

LayersHeaderCtrl::~LayersHeaderCtrl() = default;

// The offset counts in steps of kIconSize: 0 eye, 14 padlock, 28 printer, 42 page, 56 page with
// eye; other values give the triangle. The picture is drawn anew on each call.
QPixmap LayersHeaderCtrl::Icon(int offset)
{
    // Drawn here: eye, padlock, printer, page, page with eye, triangle.
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    const auto eye = [&](const QRectF& box) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(box);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(box.center(), box.height() / 4, box.height() / 4);
    };
    switch (offset) {
    case 0:
        eye(QRectF(1, 4, 12, 6));
        break;
    case 14:
        painter.setBrush(QColor(220, 180, 60));
        painter.drawRect(QRectF(3, 6.5, 8, 6));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse: the shackle.
        painter.drawArc(QRectF(4.5, 1.5, 5, 8), 0, 180 * 16);
        break;
    case 28:
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4, 1.5, 6, 4));
        painter.setBrush(QColor(160, 160, 160));
        painter.drawRect(QRectF(1.5, 5.5, 11, 5));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4, 9.5, 6, 3));
        break;
    case 42:
    case 56:
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2.5, 0.5, 9, 13));
        if (offset == 56)
            eye(QRectF(3, 7, 8, 4));
        break;
    default:
        painter.setBrush(QColor(40, 40, 40));
        painter.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(11, 7), QPointF(3, 12)}));
        break;
    }
    return icon;
}

// Zero means no command; it also comes back for the -1 that logicalIndexAt gives beyond the last
// section.
unsigned LayersHeaderCtrl::CommandOfColumn(int column) const
{
    switch (column) {
    case LayersCtrl::kVisibleColumn:
        return kAllVisible;
    case LayersCtrl::kPrintableColumn:
        return kAllPrintable;
    case LayersCtrl::kLockedColumn:
        return kAllLocked;
    case LayersCtrl::kMastersVisibleColumn:
        return m_bMaster ? 0 : kAllMastersVisible;
    default:
        return 0;
    }
}

QString LayersHeaderCtrl::TipOfColumn(int column) const
{
    UINT id = 0;
    switch (column) {
    case LayersCtrl::kVisibleColumn:
        id = 3588;
        break;
    case LayersCtrl::kPrintableColumn:
        id = 3582;
        break;
    case LayersCtrl::kLockedColumn:
        id = 3577;
        break;
    case LayersCtrl::kMasterColumn:
        id = m_bMaster ? 0 : 3580;
        break;
    case LayersCtrl::kMastersVisibleColumn:
        id = m_bMaster ? 0 : 3581;
        break;
    default:
        break;
    }
    return id ? LoadResString(id).ToQString().left(kTipLength) : QString();
}

void LayersHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QPalette colours = QApplication::palette();
    const QColor shade = Blend(colours.color(QPalette::Highlight), colours.color(QPalette::Dark), 0.4).lighter(120);
    painter->fillRect(rect, shade);
    // The lighter fill stops one pixel short, which leaves the darker shade as a line along the
    // bottom.
    painter->fillRect(rect.adjusted(0, 0, 0, -1), Blend(shade, colours.color(QPalette::Base), 0.4));
    // -1 stands for no icon, because 0 is a valid offset (the eye); hence the test for >= 0 below.
    int offset = -1;
    switch (logicalIndex) {
    case LayersCtrl::kVisibleColumn:
        offset = 0;
        break;
    case LayersCtrl::kPrintableColumn:
        offset = 28;
        break;
    case LayersCtrl::kLockedColumn:
        offset = 14;
        break;
    case LayersCtrl::kMasterColumn:
        offset = m_bMaster ? -1 : 42;
        break;
    case LayersCtrl::kMastersVisibleColumn:
        offset = m_bMaster ? -1 : 56;
        break;
    default:
        break;
    }
    if (offset >= 0 && rect.width() > 0) {
        const QPixmap icon = Icon(offset);
        // In a section 20 wide the centre lies at 9; less 7 plus 1 puts the icon at 3, with 3
        // pixels free on either side.
        painter->drawPixmap(rect.center() - QPoint(kIconSize / 2, kIconSize / 2) + QPoint(1, 1), icon);
    }
}

bool LayersHeaderCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipOfColumn(logicalIndexAt(help->pos()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Handled even when there is no tip, so the base class does not go on to show one of its
        // own.
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

void LayersHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const unsigned command = CommandOfColumn(logicalIndexAt(event->position().toPoint()));
    if (command && m_pTarget)
        VUICommandBars::DispatchCommand(*m_pTarget, command);
    if (QWidget* list = parentWidget())
        list->update();
    event->accept();
}
