/*
 * Draws the tabs one by one through the style with their own focus mark switched off, then adds a
 * single focus frame on the current tab.
 */
#include "wizard/WizardTabCtrl.h"

#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

WizardTabCtrl::WizardTabCtrl(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(true);
    setExpanding(true);
}

WizardTabCtrl::~WizardTabCtrl() = default;

QRect WizardTabCtrl::FocusRect(int index) const
{
    // A tab 60 by 20 gets a frame 54 by 16, or 55 by 16 when it is the first.
    return tabRect(index).adjusted(2, 2, index == 0 ? -3 : -4, -2);
}

void WizardTabCtrl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        // The focus frame is drawn below, where these pages want it.
        tab.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }
    // Drawn after the loop so that no tab paints over the frame. An empty bar has current index -1
    // and gets none.
    if (hasFocus() && currentIndex() >= 0) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = FocusRect(currentIndex());
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
