/*
 * Fills a small square with the button colour and stretches a child size grip over it, refitting
 * the grip on every resize.
 */
#include "wizard/WizardStatusBarCtrl.h"

#include <QPainter>
#include <QSizeGrip>
#include <QStyle>

WizardStatusBarCtrl::WizardStatusBarCtrl(QWidget* parent) : QWidget(parent), m_pGrip(new QSizeGrip(this))
{
    setObjectName(QString::number(kId));
    m_pGrip->setGeometry(rect());
}

WizardStatusBarCtrl::~WizardStatusBarCtrl() = default;

void WizardStatusBarCtrl::PlaceInCorner()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int height = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Uses the parent's size at this moment, so the call has to be repeated after the parent is
    // resized. Raising then keeps the corner above its sibling widgets.
    setGeometry(parent->width() - width, parent->height() - height, width, height);
    raise();
}

void WizardStatusBarCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
}

void WizardStatusBarCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pGrip->setGeometry(rect());
}
