/*
 * Builds registry text for tests that need holidays: Holiday writes a key line and then its five
 * values, each through Entry.
 */
#pragma once

// Rows of the installation's holiday table, as registry text.

#include <QByteArray>
#include <QString>

inline QByteArray Entry(const QString& type, const QString& name, const QString& value)
{
    // The count is in UTF-8 bytes, not characters, so "ü" is written as 2:ü. An int value has no
    // count and ends in a semicolon instead: "int 7:Literal 1;".
    auto counted = [](const QString& text) { return QByteArray::number(text.toUtf8().size()) + ':' + text.toUtf8(); };
    if (type == QLatin1String("int"))
        return "int " + counted(name) + ' ' + value.toUtf8() + ";\n";
    return "string " + counted(name) + ' ' + counted(value) + '\n';
}

// One holiday row of the installation's table.
inline QByteArray Holiday(const QString& key, const QString& text, const QString& codes, const QString& dates,
                   int literal, int repeat)
{
    // The prefix is 15 bytes long, so the key "X" starts its row with "key 16:".
    const QString name = QStringLiteral("Default Events\\") + key;
    QByteArray row = "key " + QByteArray::number(name.toUtf8().size()) + ':' + name.toUtf8() + '\n';
    row += Entry(QStringLiteral("string"), QStringLiteral("Display Name"), text);
    row += Entry(QStringLiteral("string"), QStringLiteral("Country Code"), codes);
    row += Entry(QStringLiteral("string"), QStringLiteral("Date"), dates);
    row += Entry(QStringLiteral("int"), QStringLiteral("Literal"), QString::number(literal));
    row += Entry(QStringLiteral("int"), QStringLiteral("Repeat"), QString::number(repeat));
    return row;
}

