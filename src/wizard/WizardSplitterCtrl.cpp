/*
 * Keeps dialog controls lined up with the splitter panes they were attached to. Attaching records
 * how much smaller a control is than its pane; a bar move or a resize then reads the panes again
 * and rebuilds each control's geometry from those differences.
 */
#include "wizard/WizardSplitterCtrl.h"

#include <QResizeEvent>

#include "wizard/WizardSplitterHandle.h"

WizardSplitterCtrl::WizardSplitterCtrl(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    // The panes follow the bar while it is dragged.
    setOpaqueResize(true);
    connect(this, &QSplitter::splitterMoved, this, [this] { RecalcLayout(); });
}

WizardSplitterCtrl::~WizardSplitterCtrl() = default;

QSplitterHandle* WizardSplitterCtrl::createHandle()
{
    return new WizardSplitterHandle(orientation(), this);
}

QRect WizardSplitterCtrl::PaneRect(int column, const QWidget* parent) const
{
    // Both corners are mapped to the parent's window and subtracted, because mapTo needs a common
    // ancestor and the pane need not be inside the control's parent.
    const QWidget* pane = widget(column);
    if (!pane || !parent)
        return QRect();
    return QRect(pane->mapTo(const_cast<QWidget*>(parent->window()), QPoint(0, 0)) -
                     parent->mapTo(const_cast<QWidget*>(parent->window()), QPoint(0, 0)),
                 pane->size());
}

void WizardSplitterCtrl::AttachControl(QWidget* control, int row, int column)
{
    if (!control || !widget(column))
        return;
    const QRect pane = PaneRect(column, control->parentWidget());
    m_attached.push_back({control, row, column, pane.width() - control->width(), pane.height() - control->height()});
}

void WizardSplitterCtrl::RecalcLayout()
{
    for (const Attached& attached : m_attached) {
        // The QPointer turns null once the control is deleted, so its entry is skipped.
        QWidget* control = attached.control.data();
        if (!control)
            continue;
        const QRect pane = PaneRect(attached.column, control->parentWidget());
        if (!pane.isValid())
            continue;
        // With a pane 200 wide and a control 180 wide the slack is 20: the control starts 10 in
        // and stays 20 narrower. Its y is left alone.
        control->setGeometry(pane.left() + attached.slackX / 2, control->y(), pane.width() - attached.slackX,
                             pane.height() - attached.slackY);
    }
}

std::vector<int> WizardSplitterCtrl::GripDots(int length)
{
    std::vector<int> dots;
    const int count = length / kDotSpacing - 1;
    if (length / kDotSpacing < 2 || count <= 0)
        return dots;
    // For length 26 there are 5 dots spanning 16, so first is 4 and the dots fall at 4, 8, 12, 16
    // and 20.
    const int first = (length - (count - 1) * kDotSpacing) / 2 - 1;
    for (int i = 0; i < count; ++i)
        dots.push_back(first + i * kDotSpacing);
    return dots;
}

void WizardSplitterCtrl::resizeEvent(QResizeEvent* event)
{
    // The base class lays out the panes first; RecalcLayout reads their new sizes.
    QSplitter::resizeEvent(event);
    RecalcLayout();
}
