#pragma once

#include <functional>
#include <vector>

class QRadioButton;
class QString;
class QWidget;

// A start page's buttons of the kinds a user can pick. They are not
// exclusive by themselves, so that a preset kind without a button (the
// repeating kinds) can stand with none ticked; a click ticks one and
// clears the others.
class ECommKindRadios
{
public:
    QRadioButton* Add(QWidget* parent, const QString& text, int kind, const std::function<void()>& clicked);
    // Null for a kind without a button.
    QRadioButton* Get(int kind) const;
    // The ticked button's kind; with none ticked, the current kind when it
    // has no button of its own, else -1.
    int Read(int current) const;

private:
    std::vector<std::pair<int, QRadioButton*>> m_Radios;
};
