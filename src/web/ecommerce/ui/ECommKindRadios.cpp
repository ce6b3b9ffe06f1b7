/*
 * Keeps kind and button pairs in the order they were added. The click handler installed by Add
 * makes them act as one group, while Get and Read search the pairs from the front.
 */
#include "web/ecommerce/ui/ECommKindRadios.h"

#include <QRadioButton>

QRadioButton* ECommKindRadios::Add(QWidget* parent, const QString& text, int kind,
                                   const std::function<void()>& clicked)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setAutoExclusive(false);
    QObject::connect(radio, &QRadioButton::clicked, radio, [this, radio, clicked] {
        for (const auto& [other, button] : m_Radios)
            if (button != radio)
                button->setChecked(false);
        // A non-exclusive radio button toggles on a click, so clicking the ticked one would leave
        // none ticked.
        radio->setChecked(true);
        clicked();
    });
    m_Radios.emplace_back(kind, radio);
    return radio;
}

QRadioButton* ECommKindRadios::Get(int kind) const
{
    for (const auto& [own, button] : m_Radios)
        if (own == kind)
            return button;
    return nullptr;
}

int ECommKindRadios::Read(int current) const
{
    for (const auto& [kind, button] : m_Radios)
        if (button->isChecked())
            return kind;
    // Only reached with none ticked.
    return Get(current) ? -1 : current;
}
