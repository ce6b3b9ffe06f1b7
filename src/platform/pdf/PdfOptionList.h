#pragma once

#include <vector>

#include <QString>
#include <QStringView>

// The reader of option-list text: "keyword=value" pairs separated by white
// space, where a value is a word or a braced group. Inside a group a
// backslash takes the next character literally, so a group holds any text;
// a group may also be a list of further words and groups ("{ rgb 1 0 0 }",
// "{ up { 3 4 } }").
class PdfOptionList
{
public:
    // A word, or a group as written between its braces (escapes kept, so
    // that Items can split it again).
    struct Token
    {
        QString raw;
        bool braced = false;
        // The text the token stands for: a word as it is, a group with its
        // escapes undone.
        QString Text() const;
    };

    struct Option
    {
        QString keyword;
        Token value;
    };

    // False, with the reason, for text that is no option list (a pair
    // without "=", an unmatched brace, a backslash at the end of a group).
    static bool Parse(QStringView text, std::vector<Option>& options, QString* error = nullptr);
    // The words and groups of a group's raw text.
    static bool Items(QStringView raw, std::vector<Token>& items, QString* error = nullptr);

    // The value of the first option of the keyword; null when none.
    static const Token* Find(const std::vector<Option>& options, QStringView keyword);
};
