/*
 * Swaps a ready control into the spot a same-id child holds in the parent, taking over its
 * geometry, name, tab position and visibility before deleting it.
 */
#include "platform/ui/commandbars/PlaceholderControl.h"

#include <QWidget>

bool ReplacePlaceholder(QWidget& control, QWidget* parent, UINT id)
{
    if (!parent)
        return false;
    QWidget* placeholder = parent->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
    if (!placeholder || placeholder == &control)
        return false;
    control.setParent(parent);
    control.setGeometry(placeholder->geometry());
    control.setObjectName(QString::number(id));
    QWidget::setTabOrder(placeholder, &control);
    // isHidden() reports only an explicit hide, so a parent not shown yet does not make the
    // control hidden.
    const bool visible = !placeholder->isHidden();
    delete placeholder;
    control.setVisible(visible);
    return true;
}
