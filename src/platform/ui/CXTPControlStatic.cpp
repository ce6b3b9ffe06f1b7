/*
 * Shows the control's caption as a centred label, fixed in width when one was set, and updates
 * both caption and label when the text changes.
 */
#include "platform/ui/CXTPControlStatic.h"

#include <QLabel>

QWidget* CXTPControlStatic::CreateWidget(QWidget* parent)
{
    // Later calls return the existing label, whatever the parent.
    if (GetWidget())
        return GetWidget();
    auto* label = new QLabel(GetCaption(), parent);
    label->setObjectName(QStringLiteral("static-%1").arg(GetID()));
    label->setAlignment(Qt::AlignCenter);
    if (m_nWidth > 0)
        label->setFixedWidth(m_nWidth);
    SetWidget(label);
    return label;
}

void CXTPControlStatic::SetText(const QString& text)
{
    SetCaption(text);
    if (auto* label = qobject_cast<QLabel*>(GetWidget()))
        label->setText(text);
}
