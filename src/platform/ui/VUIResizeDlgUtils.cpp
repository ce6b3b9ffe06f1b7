#include "platform/ui/VUIResizeDlgUtils.h"

#include <QSizePolicy>
#include <QWidget>

void VUIResizeDlgUtils::RzAddControl(QWidget* control, int anchor)
{
    if (!control)
        return;
    m_Anchors[control] = anchor;
    QSizePolicy policy = control->sizePolicy();
    if (anchor & StretchWidth)
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (anchor & StretchHeight)
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    control->setSizePolicy(policy);
}

int VUIResizeDlgUtils::RzGetAnchor(const QWidget* control) const
{
    const auto found = m_Anchors.find(control);
    return found == m_Anchors.end() ? -1 : found->second;
}

void VUIResizeDlgUtils::RzLoadPosition(QWidget* dialog, const QRect& saved)
{
    if (dialog && saved.isValid())
        dialog->setGeometry(saved);
}

QRect VUIResizeDlgUtils::RzSavePosition(const QWidget* dialog)
{
    return dialog ? dialog->geometry() : QRect();
}
