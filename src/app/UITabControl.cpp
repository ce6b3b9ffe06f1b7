/*
 * Draws a row of document tabs on one of four sides and turns mouse input on them into actions on
 * MDI windows. Each tab's data holds its window, so the handlers go from a point to an index with
 * tabAt and on through GetTabWindow, which answers null off the tabs. SetDockSide sets the shape
 * and fonts used for measuring, and OnThemeChanged caches the palette colours that paintEvent
 * uses; Create runs both before the bar shows.
 */
#include "app/UITabControl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"

UITabControl::UITabControl(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setElideMode(Qt::ElideNone);
    // A user's choice of tab brings its window to the top; the bar's own
    // rebuilding blocks the signal.
    QObject::connect(this, &QTabBar::currentChanged, this, [this](int index) { SelectTab(index); });
}

bool UITabControl::Create(QWidget* parent, int side, UINT id)
{
    if (!parent)
        return false;
    setParent(parent);
    setObjectName(QStringLiteral("tabs-%1").arg(id));
    SetDockSide(side);
    OnThemeChanged();
    // QWidget::setParent hides the widget, so it has to be shown again here.
    show();
    return true;
}

// An unknown side is stored as given but handled like kTop, here and in paintEvent, as both leave
// it to the default case.
void UITabControl::SetDockSide(int side)
{
    m_nDockSide = side;
    switch (side) {
    case kLeft:
        setShape(QTabBar::RoundedWest);
        break;
    case kRight:
        setShape(QTabBar::RoundedEast);
        break;
    case kBottom:
        setShape(QTabBar::RoundedSouth);
        break;
    default:
        setShape(QTabBar::RoundedNorth);
        break;
    }
    m_normalFont = QApplication::font();
    m_normalFont.setBold(false);
    m_boldFont = m_normalFont;
    m_boldFont.setWeight(QFont::Bold);
    // Tabs are sized for bold text, so the selected one never grows.
    setFont(m_boldFont);
    updateGeometry();
    update();
}

QColor UITabControl::CalcBackgroundColour() const
{
    // The cast cuts the fraction off: 210 gives 241.5 and so 241, while 240 would exceed 255 and
    // is held there.
    const auto lighten = [](int channel) { return std::min(255, int(channel * 1.15)); };
    return QColor(lighten(m_face.red()), lighten(m_face.green()), lighten(m_face.blue()));
}

void UITabControl::OnThemeChanged()
{
    const QPalette& colours = palette();
    m_light = colours.color(QPalette::Light);
    m_dark = colours.color(QPalette::Dark);
    m_face = colours.color(QPalette::Button);
    m_text = colours.color(QPalette::ButtonText);
    m_inactive = colours.color(QPalette::Dark);
    // Needs m_face, so it comes after the palette has been read.
    m_background = CalcBackgroundColour();
    update();
}

QMdiSubWindow* UITabControl::GetTabWindow(int index) const
{
    // An index of -1 or a tab without data gives an empty QVariant, whose QObject pointer is null;
    // callers rely on this in place of a range check.
    return qobject_cast<QMdiSubWindow*>(tabData(index).value<QObject*>());
}

void UITabControl::SetTabWindow(int index, QMdiSubWindow* window)
{
    // Stored as QObject* because GetTabWindow asks the variant for that very type.
    setTabData(index, QVariant::fromValue<QObject*>(window));
}

// Runs from the currentChanged signal and from ShowContextMenuAt. The signal carries -1 when the
// last tab goes, which ends at the null check.
void UITabControl::SelectTab(int index)
{
    QMdiSubWindow* window = GetTabWindow(index);
    if (!window)
        return;
    if (QMdiArea* area = window->mdiArea())
        area->setActiveSubWindow(window);
    window->raise();
}

void UITabControl::CloseTabAt(const QPoint& point)
{
    // Asks the window to close, which it may refuse; the tab itself is not removed here.
    if (QMdiSubWindow* window = GetTabWindow(tabAt(point)))
        window->close();
}

void UITabControl::ToggleMaximisedAt(const QPoint& point)
{
    QMdiSubWindow* window = GetTabWindow(tabAt(point));
    if (!window)
        return;
    if (window->isMaximized() || window->isMinimized())
        window->showNormal();
    else
        window->showMaximized();
}

bool UITabControl::ShowContextMenuAt(const QPoint& globalPoint)
{
    const int index = tabAt(mapFromGlobal(globalPoint));
    if (index < 0)
        return false;
    setCurrentIndex(index);
    // setCurrentIndex emits nothing when the tab is already current, so the window is brought up
    // explicitly for that case.
    SelectTab(index);
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    VUICommandBars* bars = frame ? frame->GetCommandBars() : nullptr;
    UINT menuId = 0;
    int popup = 0;
    if (!bars || !VUIMenuMgr::Instance()->GetDefaultMenuSource(CString(u"TessaryDocTab"), menuId, popup))
        return false;
    // popup returns at once, so the menu lives on the heap and deletes itself on closing. One that
    // was never shown never closes, hence the delete by hand when filling fails.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TessaryDocTab"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!bars->FillPopup(*menu, menuId, popup)) {
        delete menu;
        return false;
    }
    bars->UpdateMenu(*menu);
    menu->popup(globalPoint);
    return true;
}

// Text 60 wide and 16 high gives 70 by 22 with the padding, and 22 by 70 on the left or right,
// where the text is turned.
QSize UITabControl::tabSizeHint(int index) const
{
    const QFontMetrics metrics(m_boldFont);
    const QSize text(metrics.horizontalAdvance(tabText(index)), metrics.height());
    const QSize tab(text.width() + 2 * kPaddingX, text.height() + 2 * kPaddingY);
    return IsVertical(m_nDockSide) ? tab.transposed() : tab;
}

// Equal to the full size, so tabs are not squeezed when room is short.
QSize UITabControl::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void UITabControl::DrawTabText(QPainter& painter, const QRect& rect, const QString& text, bool selected) const
{
    painter.setFont(selected ? m_boldFont : m_normalFont);
    painter.setPen(selected ? m_text : m_inactive);
    if (!IsVertical(m_nDockSide)) {
        painter.drawText(rect.translated(0, 1), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
        return;
    }
    // Measured in the font chosen above, not in the bold one the tab is sized for, so lighter text
    // is centred too.
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    painter.save();
    // For a 22 by 70 tab at (0, 0) and text 60 by 16, the left side starts at (3, 64) and runs up
    // to 4; the right side starts at (18, 5) and runs down to 65.
    if (m_nDockSide == kLeft) {
        // Reads upward: the baseline runs from the bottom of the tab.
        painter.translate(rect.left() + (rect.width() - height) / 2, rect.bottom() - (rect.height() - width) / 2);
        painter.rotate(-90);
    } else {
        painter.translate(rect.right() - (rect.width() - height) / 2, rect.top() + (rect.height() - width) / 2);
        painter.rotate(90);
    }
    painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

void UITabControl::paintEvent(QPaintEvent* /*event*/)
{
    if (count() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const bool vertical = IsVertical(m_nDockSide);
    const QPen light(m_light, 1);
    const QPen dark(m_dark, 1);
    const QPen inactive(m_inactive, 1);
    // Tells whether the previous tab was an unselected one. Separators stand between two
    // unselected tabs and after the last tab if it is unselected: with tab 1 of 0 to 3 selected,
    // tabs 0 and 2 draw none in front, while tab 3 draws one in front and one behind.
    bool separatorPending = false;
    QRect selected;
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        const QString text = tabText(i);
        if (i == currentIndex()) {
            selected = tab;
            painter.fillRect(tab, m_face);
            const QPoint topLeft = tab.topLeft();
            const QPoint topRight = tab.topRight();
            const QPoint bottomLeft = tab.bottomLeft();
            const QPoint bottomRight = tab.bottomRight();
            // Edges facing up or left are light, those facing down or right dark. The edge towards
            // the body is left out, so the tab opens into it.
            switch (m_nDockSide) {
            case kLeft:
                painter.setPen(light);
                painter.drawPolyline(QList<QPoint>{topRight, topLeft, bottomLeft});
                painter.setPen(dark);
                painter.drawLine(bottomLeft, bottomRight);
                break;
            case kRight:
                painter.setPen(light);
                painter.drawLine(topLeft, topRight);
                painter.setPen(dark);
                painter.drawPolyline(QList<QPoint>{topRight, bottomRight, bottomLeft});
                break;
            case kBottom:
                painter.setPen(light);
                painter.drawLine(topLeft, bottomLeft);
                painter.setPen(dark);
                painter.drawPolyline(QList<QPoint>{bottomLeft, bottomRight, topRight});
                break;
            default:
                painter.setPen(light);
                painter.drawPolyline(QList<QPoint>{bottomLeft, topLeft, topRight});
                painter.setPen(dark);
                painter.drawLine(topRight, bottomRight);
                break;
            }
            DrawTabText(painter, tab, text, true);
            separatorPending = false;
            continue;
        }
        painter.setPen(inactive);
        if (separatorPending) {
            if (vertical)
                painter.drawLine(tab.left() + 2, tab.top(), tab.right() - 2, tab.top());
            else
                painter.drawLine(tab.left(), tab.top() + 2, tab.left(), tab.bottom() - 2);
        } else {
            separatorPending = true;
        }
        if (i == count() - 1) {
            if (vertical)
                painter.drawLine(tab.left() + 2, tab.bottom(), tab.right() - 2, tab.bottom());
            else
                painter.drawLine(tab.right(), tab.top() + 2, tab.right(), tab.bottom() - 2);
        }
        DrawTabText(painter, tab, text, false);
    }
    if (selected.isNull())
        return;
    // The body next to the row, into which the selected tab opens.
    const QRect client = rect();
    // The face fill starts on the selected tab's own inner pixel row or column, and the edge line
    // is drawn in two pieces that stop at the tab. On top, with the tab's bottom at 21 in a bar 24
    // high, rows 21 to 23 are filled and the line lies on row 21. This has to follow the loop,
    // which finds the selected rectangle.
    switch (m_nDockSide) {
    case kLeft:
        painter.fillRect(QRect(QPoint(selected.right(), client.top()), client.bottomRight()), m_face);
        painter.setPen(light);
        painter.drawLine(selected.right(), client.top(), selected.right(), selected.top());
        painter.drawLine(selected.right(), selected.bottom(), selected.right(), client.bottom());
        break;
    case kRight:
        painter.fillRect(QRect(client.topLeft(), QPoint(selected.left(), client.bottom())), m_face);
        painter.setPen(dark);
        painter.drawLine(selected.left(), client.top(), selected.left(), selected.top());
        painter.drawLine(selected.left(), selected.bottom(), selected.left(), client.bottom());
        break;
    case kBottom:
        painter.fillRect(QRect(client.topLeft(), QPoint(client.right(), selected.top())), m_face);
        painter.setPen(dark);
        painter.drawLine(client.left(), selected.top(), selected.left(), selected.top());
        painter.drawLine(selected.right(), selected.top(), client.right(), selected.top());
        break;
    default:
        painter.fillRect(QRect(QPoint(client.left(), selected.bottom()), client.bottomRight()), m_face);
        painter.setPen(light);
        painter.drawLine(client.left(), selected.bottom(), selected.left(), selected.bottom());
        painter.drawLine(selected.right(), selected.bottom(), client.right(), selected.bottom());
        break;
    }
}

void UITabControl::mouseReleaseEvent(QMouseEvent* event)
{
    QTabBar::mouseReleaseEvent(event);
    if (event->button() == Qt::MiddleButton)
        CloseTabAt(event->position().toPoint());
}

void UITabControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTabBar::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        ToggleMaximisedAt(event->position().toPoint());
}

void UITabControl::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenuAt(event->globalPos());
}

void UITabControl::changeEvent(QEvent* event)
{
    QTabBar::changeEvent(event);
    // OnThemeChanged reads the palette without setting it, so this cannot set off another change
    // event.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        OnThemeChanged();
}
