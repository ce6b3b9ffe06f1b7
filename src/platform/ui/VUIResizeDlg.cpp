/*
 * Lays out registered controls again at each resize event, which reaches OnSize with the new size.
 * Each rule works from the geometry and dialog size captured by RzAddControl, not from the last
 * position, so clamping at a tiny size leaves no lasting error. Registered controls must outlive
 * the resizing.
 */
#include "platform/ui/VUIResizeDlg.h"

#include <QResizeEvent>

VUIResizeDlg::VUIResizeDlg(UINT templateId, QWidget* parent) : VCResourceDialog(templateId, parent)
{
    setSizeGripEnabled(true);
}

void VUIResizeDlg::RzAddControl(QWidget* control, UINT rules)
{
    if (control)
        m_rules.push_back({control, rules, control->geometry(), size()});
}

void VUIResizeDlg::OnSize(int width, int height)
{
    for (const Rule& rule : m_rules) {
        // Registered at width 400 and now 460, dx is 60: a control 100 wide with RzSizeX becomes
        // 160.
        const int dx = width - rule.dialog.width();
        const int dy = height - rule.dialog.height();
        QRect box = rule.start;
        if (rule.rules & RzMoveX)
            box.translate(dx, 0);
        if (rule.rules & RzMoveY)
            box.translate(0, dy);
        if (rule.rules & RzSizeX)
            box.setWidth(std::max(0, box.width() + dx));
        if (rule.rules & RzSizeY)
            box.setHeight(std::max(0, box.height() + dy));
        rule.control->setGeometry(box);
    }
}

void VUIResizeDlg::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}
