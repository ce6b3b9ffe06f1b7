/*
 * Reads accelerator tables from a text resource and serves them by id. Load parses the resource
 * once and hands out a copy of one table; Parse walks the lines and leaves each key's text to
 * ParseKey. Two sets of modifier bits meet here: ParseKey and ModifiersOf give KeyModifier bits
 * while an Entry holds Flag bits, and the values differ (control is 2 in one, 0x08 in the other),
 * so they are translated bit by bit.
 */
#include "platform/common/AcceleratorTable.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

namespace {

// Named keys and their virtual-key codes.
const QHash<QString, int>& NamedKeys()
{
    static const QHash<QString, int> keys = [] {
        QHash<QString, int> named{
            {QStringLiteral("Backspace"), 0x08}, {QStringLiteral("Tab"), 0x09},
            {QStringLiteral("Enter"), 0x0D},     {QStringLiteral("Esc"), 0x1B},
            {QStringLiteral("Space"), 0x20},     {QStringLiteral("PgUp"), 0x21},
            {QStringLiteral("PgDn"), 0x22},      {QStringLiteral("End"), 0x23},
            {QStringLiteral("Home"), 0x24},      {QStringLiteral("Left"), 0x25},
            {QStringLiteral("Up"), 0x26},        {QStringLiteral("Right"), 0x27},
            {QStringLiteral("Down"), 0x28},      {QStringLiteral("Ins"), 0x2D},
            {QStringLiteral("Del"), 0x2E},       {QStringLiteral("Num*"), 0x6A},
            {QStringLiteral("Num+"), 0x6B},      {QStringLiteral("Num-"), 0x6D},
            {QStringLiteral("Num."), 0x6E},      {QStringLiteral("Num/"), 0x6F},
            {QStringLiteral("="), 0xBB},         {QStringLiteral("-"), 0xBD},
        };
        for (int digit = 0; digit <= 9; ++digit)
            named.insert(QStringLiteral("Num%1").arg(digit), 0x60 + digit);
        // F1 is 0x70, so F12 is 0x70 + 12 - 1 = 0x7B.
        for (int f = 1; f <= 24; ++f)
            named.insert(QStringLiteral("F%1").arg(f), 0x70 + f - 1);
        return named;
    }();
    return keys;
}

} // namespace

// Strips modifier prefixes off the front; what remains must be exactly one key. "Ctrl+Del" gives
// key 0x2E with modifiers 2 | 8 = 10, the 8 being the extended bit added at the end. Names are
// case-sensitive.
std::optional<VorelACC::Key> AcceleratorTable::ParseKey(const QString& text)
{
    VorelACC::Key key;
    QString rest = text;
    const std::pair<const char*, int> prefixes[] = {
        {"Ctrl+", VorelACC::kControl}, {"Shift+", VorelACC::kShift}, {"Alt+", VorelACC::kAlt}};
    // Passes repeat until one strips nothing, so the prefixes may come in either order: for
    // "Shift+Ctrl+A" the first pass takes "Shift+" and the second "Ctrl+".
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, bit] : prefixes) {
            const QString name = QString::fromLatin1(prefix);
            // "Num+" and "=" end the text: a prefix needs a key after it.
            if (rest.startsWith(name) && rest.size() > name.size()) {
                key.m_nModifiers |= bit;
                rest = rest.mid(name.size());
                found = true;
            }
        }
    }
    // The virtual-key codes of digits and capital letters equal their character codes, "A" being
    // 0x41.
    if (rest.size() == 1 && (rest[0].isDigit() || (rest[0] >= u'A' && rest[0] <= u'Z'))) {
        key.m_nKey = rest[0].unicode();
    } else if (const auto named = NamedKeys().find(rest); named != NamedKeys().end()) {
        key.m_nKey = named.value();
    } else {
        return std::nullopt;
    }
    if (VorelACC::AcceleratorDef::IsExtended(key.m_nKey))
        key.m_nModifiers |= VorelACC::kExtended;
    return key;
}

// An entry has no flag for the extended bit, so it is worked out from the key code, and only for
// virtual keys: flags 0x09 with key 0x2E give 2 | 8 = 10.
int AcceleratorTable::ModifiersOf(const Entry& entry)
{
    int modifiers = 0;
    if (entry.m_nFlags & kAlt)
        modifiers |= VorelACC::kAlt;
    if (entry.m_nFlags & kControl)
        modifiers |= VorelACC::kControl;
    if (entry.m_nFlags & kShift)
        modifiers |= VorelACC::kShift;
    if ((entry.m_nFlags & kVirtKey) && VorelACC::AcceleratorDef::IsExtended(entry.m_nKey))
        modifiers |= VorelACC::kExtended;
    return modifiers;
}

// Appends to tables. On failure the tables read before the bad line are still there, so the caller
// has to discard them, as Load does.
bool AcceleratorTable::Parse(const QByteArray& text, std::vector<std::pair<int, std::vector<Entry>>>& tables)
{
    // Points into the last element of tables, and is null between tables. It stays valid because
    // tables grows only while no table is open.
    std::vector<Entry>* open = nullptr;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        bool ok = false;
        if (!open && words.size() == 2 && words[0] == QLatin1String("table")) {
            const int id = words[1].toInt(&ok);
            if (!ok)
                return false;
            tables.emplace_back(id, std::vector<Entry>{});
            open = &tables.back().second;
        } else if (open && words.size() == 1 && words[0] == QLatin1String("end")) {
            open = nullptr;
        } else if (open && words.size() == 2) {
            const uint command = words[0].toUInt(&ok);
            const std::optional<VorelACC::Key> key = ParseKey(words[1]);
            // A command has to fit the entry's 16 bits, and zero is what AcceleratorDef takes for
            // an empty row.
            if (!ok || command == 0 || command > 0xFFFF || !key)
                return false;
            Entry entry;
            entry.m_nCommand = std::uint16_t(command);
            entry.m_nKey = std::uint16_t(key->m_nKey);
            if (key->m_nModifiers & VorelACC::kAlt)
                entry.m_nFlags |= kAlt;
            if (key->m_nModifiers & VorelACC::kControl)
                entry.m_nFlags |= kControl;
            if (key->m_nModifiers & VorelACC::kShift)
                entry.m_nFlags |= kShift;
            // The extended bit is not stored; ModifiersOf derives it again from the key.
            open->push_back(entry);
        } else {
            return false;
        }
    }
    // Text that stops inside a table, with no "end" line, counts as a failure.
    return open == nullptr;
}

std::vector<AcceleratorTable::Entry> AcceleratorTable::Load(int tableId)
{
    // Read on the first call only. A missing or malformed resource leaves the list empty for the
    // rest of the run, so no table is then found.
    static const std::vector<std::pair<int, std::vector<Entry>>> tables = [] {
        std::vector<std::pair<int, std::vector<Entry>>> read;
        QFile file(QStringLiteral(":/accelerators/accelerators.txt"));
        if (!file.open(QIODevice::ReadOnly) || !Parse(file.readAll(), read))
            read.clear();
        return read;
    }();
    for (const auto& [id, entries] : tables)
        if (id == tableId)
            return entries;
    return {};
}
