/*
 * Hosts the tab control beside the MDI area and fills it from the area's windows.
 * LoadStateAndCreate reads the stored side and closed state, and Create finds the MDI area, docks
 * the bar in the box layout around it and creates the tab control. RebuildTabs then empties the
 * row, refills it in the order of the SortKey results and shows or hides the bar by the number of
 * windows. The destructor stores side and closed state again.
 */
#include "app/UITabControlBar.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPaintEvent>
#include <QSignalBlocker>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "settings/CompareNatural.h"

namespace {

const CString kSection(u"DocTabBar");
const CString kDockIdValue(u"DockId");
const CString kUserClosedValue(u"UserClosed");
// Preview and source windows name their document in brackets.
constexpr UINT kPreviewPrefix = 3343;
constexpr UINT kSourcePrefix = 3344;
constexpr DWORD kAlignAndBorderBits = 0xFF00;

QString Bracketed(const QString& text)
{
    // Takes the first of each bracket: in "x [Report] y" they stand at 2 and 9, so six characters
    // from 3 on are returned. Missing or reversed brackets give an empty string.
    const qsizetype open = text.indexOf(QLatin1Char('['));
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (open < 0 || close < 0 || close < open)
        return QString();
    return text.mid(open + 1, close - open - 1);
}

} // namespace

UITabControlBar::UITabControlBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DocTabBar"));
    hide();
}

UITabControlBar::~UITabControlBar()
{
    if (VCRegistry* registry = VCAppRegistry::User()) {
        registry->Set(kSection, kDockIdValue, m_nDockSide);
        registry->Set(kSection, kUserClosedValue, m_bUserClosed ? 1 : 0);
    }
}

// A stored side outside the four yields the top's styles, and Create derives the side back from
// the styles, so what it keeps is one of the four.
DWORD UITabControlBar::StylesOfSide(int side)
{
    switch (side) {
    case UITabControl::kLeft:
        return kLeftStyles;
    case UITabControl::kRight:
        return kRightStyles;
    case UITabControl::kBottom:
        return kBottomStyles;
    default:
        return kTopStyles;
    }
}

bool UITabControlBar::LoadStateAndCreate(QMainWindow& frame)
{
    VCRegistry* registry = VCAppRegistry::User();
    const int side = registry ? registry->GetInt(kSection, kDockIdValue, UITabControl::kTop) : int(UITabControl::kTop);
    const bool created = Create(kBarId, StylesOfSide(side), LoadResString(kCaptionString), frame);
    m_bUserClosed = registry && registry->GetInt(kSection, kUserClosedValue, 0) != 0;
    if (m_bUserClosed)
        RebuildTabs();
    return created;
}

bool UITabControlBar::Create(UINT id, DWORD styles, const CString& caption, QMainWindow& parent)
{
    if ((styles & kAlignAndBorderBits) == 0)
        styles |= kTopStyles;
    m_nDockSide = (styles & kAlignTop)      ? UITabControl::kTop
                  : (styles & kAlignBottom) ? UITabControl::kBottom
                  : (styles & kAlignLeft)   ? UITabControl::kLeft
                  : (styles & kAlignRight)  ? UITabControl::kRight
                                            : UITabControl::kTop;
    setWindowTitle(caption.ToQString());
    setProperty("controlId", id);
    // Looked up once, so the frame must have its MDI area by now; with none, docking is skipped
    // and RebuildTabs sees no windows.
    m_pMdiClient = parent.findChild<QMdiArea*>();
    hide();
    DockBesideClient();
    const bool made = m_tabs.Create(this, m_nDockSide, 0);
    PlaceTabControl();
    return made;
}

void UITabControlBar::DockBesideClient()
{
    QWidget* host = m_pMdiClient ? m_pMdiClient->parentWidget() : nullptr;
    auto* box = host ? qobject_cast<QBoxLayout*>(host->layout()) : nullptr;
    if (!box)
        return;
    // Both widgets leave the layout and return in the order the side asks for, as a box layout
    // places them by insertion.
    box->removeWidget(this);
    box->removeWidget(m_pMdiClient);
    const bool vertical = UITabControl::IsVertical(m_nDockSide);
    box->setDirection(vertical ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    setParent(host);
    const bool first = m_nDockSide == UITabControl::kTop || m_nDockSide == UITabControl::kLeft;
    if (first)
        box->addWidget(this);
    box->addWidget(m_pMdiClient, 1);
    if (!first)
        box->addWidget(this);
    // The thickness alone is fixed. Raising the other maximum to QWIDGETSIZE_MAX lifts a limit
    // that a former fixed size may have left there.
    if (vertical)
        setFixedWidth(m_nThickness), setMinimumHeight(m_nMinimumLength), setMaximumHeight(QWIDGETSIZE_MAX);
    else
        setFixedHeight(m_nThickness), setMinimumWidth(m_nMinimumLength), setMaximumWidth(QWIDGETSIZE_MAX);
}

QString UITabControlBar::SortKey(const QString& title)
{
    QString key = title;
    const QString preview = LoadResString(kPreviewPrefix).ToQString();
    const QString source = LoadResString(kSourcePrefix).ToQString();
    // With "P " as the prefix, "P [Report]" becomes "Report_1" and so sorts by its document's
    // name. The emptiness test matters because startsWith accepts an empty prefix for any title.
    if (!preview.isEmpty() && key.startsWith(preview))
        key = Bracketed(key) + QStringLiteral("_1");
    if (!source.isEmpty() && key.startsWith(source))
        key = Bracketed(key) + QStringLiteral("_2");
    return key;
}

// Relies on the tabs already being in order, which holds because RebuildTabs starts from an empty
// row. On equal keys the new tab goes in front of the old one.
int UITabControlBar::FindInsertPosition(const QString& key) const
{
    const std::u16string wanted = key.toStdU16String();
    for (int i = 0; i < m_tabs.count(); ++i) {
        const std::u16string existing = SortKey(m_tabs.tabText(i).left(kLongestTitle)).toStdU16String();
        if (CompareNatural(wanted.c_str(), existing.c_str()) <= 0)
            return i;
    }
    return m_tabs.count();
}

void UITabControlBar::RebuildTabs()
{
    QList<QMdiSubWindow*> windows;
    if (m_pMdiClient) {
        // The list runs from the bottom window to the top one; reversed, its front is the topmost,
        // which is taken as the active window.
        windows = m_pMdiClient->subWindowList(QMdiArea::StackingOrder);
        std::reverse(windows.begin(), windows.end());
    }
    QMdiSubWindow* active = windows.isEmpty() ? nullptr : windows.front();
    m_nWindowCount = int(windows.size());
    if (m_bUserClosed || m_nWindowCount < 2) {
        // Passing enabled as true keeps a bar hidden for want of windows from counting as closed
        // by the user, and with show false ShowBar does not call back here.
        if (!isHidden())
            ShowBar(true, false, false);
        return;
    }
    const bool wasVisible = !isHidden();
    if (wasVisible)
        setUpdatesEnabled(false);
    {
        // Removing and inserting tabs shifts the current index; unblocked, such a shift would
        // reach SelectTab and activate a window halfway through the rebuild.
        const QSignalBlocker quiet(&m_tabs);
        while (m_tabs.count() > 0)
            m_tabs.removeTab(0);
        for (QMdiSubWindow* window : windows) {
            const QString title = window->windowTitle().left(kLongestTitle);
            const int index = m_tabs.insertTab(FindInsertPosition(SortKey(title)), title);
            m_tabs.SetTabWindow(index, window);
            if (window == active)
                m_tabs.setCurrentIndex(index);
        }
        // An insertion before the selected tab moves the selection along.
        for (int i = 0; i < m_tabs.count(); ++i)
            if (m_tabs.GetTabWindow(i) == active)
                m_tabs.setCurrentIndex(i);
    }
    if (wasVisible)
        setUpdatesEnabled(true);
    bool shown = false;
    if (!m_bUserClosed && m_nWindowCount > 1 && isHidden()) {
        // Not ShowBar, which would call RebuildTabs again while the bar is still hidden and never
        // come to an end.
        ShowControlBar(true);
        shown = true;
    }
    PlaceTabControl();
    update();
    m_tabs.update();
    // The windows fit the room the bar leaves them.
    if (shown && active) {
        if (active->isMaximized() || active->isMinimized())
            active->showMaximized();
        else
            active->showNormal();
    }
}

void UITabControlBar::ShowBar(bool enabled, bool show, bool /*delay*/)
{
    // Set first, since RebuildTabs gives up while the bar counts as closed.
    m_bUserClosed = !enabled;
    if (enabled && show)
        RebuildTabs();
    ShowControlBar(show);
}

void UITabControlBar::ShowControlBar(bool show)
{
    setVisible(show);
}

QSize UITabControlBar::CalcFixedLayout(bool stretch, bool horizontal) const
{
    if (stretch)
        return horizontal ? QSize(32767, m_nThickness) : QSize(m_nThickness, 32767);
    const QWidget* site = parentWidget();
    const int length = std::max(m_nMinimumLength, site ? site->width() : 0);
    return horizontal ? QSize(length, m_nThickness) : QSize(m_nThickness, length);
}

void UITabControlBar::PlaceTabControl()
{
    const int cx = width();
    const int cy = height();
    // A bar not yet laid out has no room to share; resizeEvent places the tabs once it gets a
    // size.
    if (cx == 0 || cy == 0 || isMinimized())
        return;
    // The lead-in keeps the row's start free and the edge gap lies on the outer side. For a bar of
    // 300 by 26, lead-in 5 and gap 3, the top gives (5, 3, 295, 23) and the bottom (5, 0, 295,
    // 23).
    switch (m_nDockSide) {
    case UITabControl::kBottom:
        m_tabs.setGeometry(m_nLeadIn, 0, cx - m_nLeadIn, cy - m_nEdgeGap);
        break;
    case UITabControl::kLeft:
        m_tabs.setGeometry(m_nEdgeGap, m_nLeadIn, cx - m_nEdgeGap, cy - m_nLeadIn);
        break;
    case UITabControl::kRight:
        m_tabs.setGeometry(0, m_nLeadIn, cx - m_nEdgeGap, cy - m_nLeadIn);
        break;
    default:
        m_tabs.setGeometry(m_nLeadIn, m_nEdgeGap, cx - m_nLeadIn, cy - m_nEdgeGap);
        break;
    }
}

void UITabControlBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceTabControl();
}

void UITabControlBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect clip = event->rect();
    painter.fillRect(clip, m_tabs.CalcBackgroundColour());
    const QPalette& colours = palette();
    const QColor light = colours.color(QPalette::Light);
    const QColor dark = colours.color(QPalette::Dark);
    const QColor face = colours.color(QPalette::Button);
    // tabRect counts from the tab control's corner, so it is moved into the bar's coordinates.
    // Without tabs, an empty rectangle at that corner takes its place.
    const QRect first = m_tabs.count() > 0 ? m_tabs.tabRect(0).translated(m_tabs.pos()) : QRect(m_tabs.pos(), QSize());
    // The bar's outer edge is dark on the top and left and light on the bottom and right, the
    // reverse of a tab's outline.
    switch (m_nDockSide) {
    case UITabControl::kLeft:
        painter.setPen(dark);
        painter.drawLine(clip.topLeft(), clip.bottomLeft());
        painter.fillRect(QRect(QPoint(first.right() + 1, clip.top()), QPoint(clip.right(), m_nLeadIn)), face);
        painter.setPen(light);
        painter.drawLine(first.right() + 1, first.top(), first.right() + 1, first.bottom());
        break;
    case UITabControl::kRight:
        painter.setPen(light);
        painter.drawLine(clip.topRight(), clip.bottomRight());
        painter.fillRect(QRect(QPoint(clip.left(), clip.top()), QPoint(first.left(), m_nLeadIn)), face);
        painter.setPen(dark);
        painter.drawLine(first.left(), first.top(), first.left(), first.bottom());
        break;
    case UITabControl::kBottom:
        painter.setPen(light);
        painter.drawLine(clip.bottomLeft(), clip.bottomRight());
        painter.fillRect(QRect(QPoint(clip.left(), clip.top()), QPoint(m_nLeadIn, first.top())), face);
        painter.setPen(dark);
        painter.drawLine(clip.left(), first.top(), m_nLeadIn, first.top());
        break;
    default:
        painter.setPen(dark);
        painter.drawLine(clip.topLeft(), clip.topRight());
        painter.fillRect(QRect(QPoint(clip.left(), first.bottom() + 1), QPoint(m_nLeadIn, clip.bottom())), face);
        painter.setPen(light);
        painter.drawLine(clip.left(), first.bottom() + 1, m_nLeadIn, first.bottom() + 1);
        break;
    }
}

void UITabControlBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // paintEvent takes its background from the tab control, whose cached face colour must be
        // fresh by the next repaint.
        m_tabs.OnThemeChanged();
        update();
    }
}
