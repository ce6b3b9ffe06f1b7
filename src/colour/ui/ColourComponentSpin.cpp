/*
 * Two arrow buttons that step the number in a buddy line edit. No position is stored: Spin reads
 * it from the buddy through GetPos, steps it, writes it back and emits Scrolled, so typed text
 * counts from the next click on.
 */
#include "colour/ui/ColourComponentSpin.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

ColourComponentSpin::ColourComponentSpin(QWidget* parent)
    : QWidget(parent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_pUp, m_pDown}) {
        button->setFixedSize(14, 10);
        // Holding an arrow down keeps sending clicked, and so keeps stepping.
        button->setAutoRepeat(true);
        layout->addWidget(button);
    }
    connect(m_pUp, &QToolButton::clicked, this, [this] { Spin(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Spin(-1); });
}

void ColourComponentSpin::SetRange(int minimum, int maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
}

int ColourComponentSpin::GetPos() const
{
    bool ok = false;
    const int value = m_pBuddy ? m_pBuddy->text().trimmed().toInt(&ok, m_nBase) : 0;
    // In base 16 "1F" reads as 31; unreadable text or no buddy gives the minimum. std::clamp needs
    // the minimum not to exceed the maximum.
    return ok ? std::clamp(value, m_nMinimum, m_nMaximum) : m_nMinimum;
}

void ColourComponentSpin::Spin(int direction)
{
    // At the maximum, an up click leaves the number as it is but still emits Scrolled.
    const int position = std::clamp(GetPos() + direction, m_nMinimum, m_nMaximum);
    if (m_pBuddy) {
        m_pBuddy->setText(m_nBase == 16 ? QStringLiteral("%1").arg(position, 2, 16, QLatin1Char('0')).toUpper()
                                        : QString::number(position));
    }
    emit Scrolled(position);
}
