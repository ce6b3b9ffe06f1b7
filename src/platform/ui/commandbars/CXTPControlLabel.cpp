/*
 * Shows the control's caption in a plain label, made once and handed back on later calls.
 */
#include "platform/ui/commandbars/CXTPControlLabel.h"

#include <QLabel>

QWidget* CXTPControlLabel::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    auto* label = new QLabel(GetCaption(), parent);
    label->setObjectName(QStringLiteral("label-%1").arg(GetID()));
    label->setContentsMargins(4, 0, 2, 0);
    SetWidget(label);
    return label;
}
