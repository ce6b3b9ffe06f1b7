#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a user would read wrong on a shown window: a "&" that shows as itself
// or marks no key, a "%name%" or "|word|" placeholder left in, a text that
// is a string's name rather than its text, a text wider than its control.
// Each finding is one line: the window's title, the control's class and
// object name, what is wrong and the text.
class LabelAudit
{
public:
    // Every visible control of the window and its children.
    static QStringList Check(const QWidget& window);
    // One text as a control of that kind shows it: mnemonics are marked
    // where the control turns "&x" into an underlined key.
    static QString CheckText(const QString& text, bool marksMnemonics);
};
