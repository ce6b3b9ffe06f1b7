/*
 * Draws a button from a strip of three equal frames, which also sets the button's size, whichever
 * of CreateAt and LoadImageStrip comes first.
 */
#include "wizard/StartupWizardBitmapButton.h"

#include <QPainter>

StartupWizardBitmapButton::StartupWizardBitmapButton(QWidget* parent) : VUIHotButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void StartupWizardBitmapButton::CreateAt(int x, int y, QWidget* parent, UINT id)
{
    setParent(parent);
    setObjectName(QString::number(id));
    setText(QString());
    // The size of 10 by 10 lasts only until a strip is loaded.
    setGeometry(x, y, 10, 10);
    if (!m_strip.isNull())
        resize(m_strip.width() / 3, m_strip.height());
}

bool StartupWizardBitmapButton::LoadImageStrip(UINT id, const QString& type)
{
    QImage strip(QStringLiteral(":/pictures/%1.%2").arg(id).arg(type));
    // A failed load keeps the earlier strip and size.
    if (strip.isNull())
        return false;
    m_strip = strip;
    resize(m_strip.width() / 3, m_strip.height());
    update();
    return true;
}

int StartupWizardBitmapButton::GetFrameIndex() const
{
    // Hot and pressed are counted, not told apart, so either one alone gives frame 2.
    const int states = (IsHot() ? 1 : 0) + (IsPressed() ? 1 : 0);
    return states == 0 ? 1 : states == 1 ? 2 : 0;
}

void StartupWizardBitmapButton::Draw(QPainter& painter)
{
    if (m_strip.isNull())
        return;
    const int width = m_strip.width() / 3;
    painter.drawImage(QPoint(0, 0), m_strip, QRect(GetFrameIndex() * width, 0, width, m_strip.height()));
}
