#include "ui/panels/DNDockPane.h"

#include <QEvent>

#include <algorithm>

#include "ui/panels/DNDockDialogBase.h"

DNDockPane::DNDockPane(int id, int number, const QString& title, const CSize& minimum, const CSize& best,
                       const CSize& dream)
    : QDockWidget(title),
      m_nId(id),
      m_nSecondNumber(number),
      m_nNumber(id),
      m_strTitle(title),
      m_minimum(minimum),
      m_best(best),
      m_dream(dream),
      m_pClient(new QWidget)
{
    // The layout file finds the pane again by this name.
    setObjectName(QStringLiteral("pane-%1").arg(id));
    // Tabs are shown and hidden through the menus, which keep the pane's
    // own visibility; a close button would bypass it.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pClient->setObjectName(QStringLiteral("pane-client"));
    m_pClient->installEventFilter(this);
    setWidget(m_pClient);
    ResetSize();
}

DNDockPane::~DNDockPane() = default;

void DNDockPane::SetPanel(DNDockDialogBase* panel)
{
    m_pPanel = panel;
    if (!panel)
        return;
    panel->setParent(m_pClient);
    panel->setWindowFlags(Qt::Widget);
    PlacePanel();
    panel->show();
}

void DNDockPane::SetVisible(bool visible, bool redraw)
{
    m_bVisible = visible;
    ApplyShown();
    if (redraw && isVisible())
        update();
}

void DNDockPane::SetSuppressed(bool suppressed)
{
    m_bSuppressed = suppressed;
    ApplyShown();
}

void DNDockPane::ApplyShown()
{
    // Only a change of what the pane means to show reaches the window: a
    // tab behind another is hidden by its group, and showing it there
    // would lay it over the front one.
    const bool shown = m_bVisible && !m_bSuppressed;
    if (shown == m_bShown)
        return;
    m_bShown = shown;
    setVisible(shown);
}

void DNDockPane::SetAsFixedSize(bool fixed)
{
    m_bFixed = fixed;
    ResetSize();
}

void DNDockPane::SetFixedSizeIgnored(bool ignored)
{
    if (m_bFixedIgnored == ignored)
        return;
    m_bFixedIgnored = ignored;
    ResetSize();
}

void DNDockPane::ResetSize()
{
    if (m_bCollapsed) {
        m_pClient->setFixedHeight(0);
        return;
    }
    m_pClient->setMinimumSize(m_minimum.cx, m_minimum.cy);
    // A fixed pane keeps its best size; the others grow as the user drags
    // them, the dream size being only what they would like.
    if (m_bFixed && !m_bFixedIgnored)
        m_pClient->setMaximumSize(m_best.cx, m_best.cy);
    else
        m_pClient->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pClient->resize(m_best.cx, m_best.cy);
}

void DNDockPane::SetCollapsed(bool collapsed)
{
    if (m_bCollapsed == collapsed)
        return;
    m_bCollapsed = collapsed;
    if (collapsed) {
        m_pClient->setMinimumSize(m_minimum.cx, 0);
        m_pClient->setFixedHeight(0);
    } else {
        m_pClient->setMinimumHeight(0);
        m_pClient->setMaximumHeight(QWIDGETSIZE_MAX);
        ResetSize();
    }
}

UINT DNDockPane::GetHelpId() const
{
    return m_pPanel ? m_pPanel->GetHelpId() : 0;
}

UINT DNDockPane::GetCommandId() const
{
    return m_pPanel ? m_pPanel->GetCommandId() : 0;
}

QMenu* DNDockPane::GetTabMenu() const
{
    return m_pPanel ? m_pPanel->GetTabMenu() : nullptr;
}

void DNDockPane::DoThemeChanged()
{
    if (m_pPanel)
        m_pPanel->RefreshColours();
}

void DNDockPane::OnContentRefresh()
{
    if (m_pPanel)
        m_pPanel->OnPaneShown();
}

void DNDockPane::OnStudioNotify(int code)
{
    if (m_pPanel)
        m_pPanel->OnStudioNotify(code);
}

QRect DNDockPane::PanelRect(const QSize& client)
{
    const int w = client.width();
    const int h = client.height();
    // A client of the inset or less would give a rectangle turned inside
    // out; the panel gets an empty one instead.
    if (w <= kInset || h <= kInset)
        return QRect(0, 0, 0, 0);
    return QRect(kInset, kInset, std::max(0, w - 2 * kInset), std::max(0, h - 2 * kInset));
}

bool DNDockPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pClient && event->type() == QEvent::Resize)
        PlacePanel();
    if (watched == m_pClient && event->type() == QEvent::Show)
        OnContentRefresh();
    return QDockWidget::eventFilter(watched, event);
}

void DNDockPane::PlacePanel()
{
    if (m_pPanel)
        m_pPanel->setGeometry(PanelRect(m_pClient->size()));
}
