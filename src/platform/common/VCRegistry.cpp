/*
 * Keeps typed settings in memory as sections of named values and stores them as a text file of
 * counted fields. Open reads the file through ReadText, which takes over the parsed sections only
 * once the whole text is accepted. The getters go through Find, which turns to the fallback
 * registry when a name is absent here. Store, DeleteKey and CreateKey change m_sections first,
 * then call Save, and undo the change when Save fails, so memory and file stay in step. WriteText
 * and ReadText must agree on the format, since the next Open reads what Save wrote.
 */
#include "platform/common/VCRegistry.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

#include "platform/common/files/AtomicReplace.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

namespace {

// Shared by WriteText and ReadText; a text that starts with anything else is refused, so a change
// here makes existing files unreadable.
const QByteArray kHeader = QByteArrayLiteral("tessary-registry 1\n");
// Far above any settings file; a larger one is not ours.
constexpr qsizetype kMaxFileSize = 16 * 1024 * 1024;

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The count is of bytes, not characters, and lets the content hold spaces, colons or newlines
// without escaping: "a b" is written as 3:a b.
void Counted(QByteArray& out, const QByteArray& bytes)
{
    out += QByteArray::number(bytes.size()) + ':' + bytes;
}

// Reads the text form with every count checked against what is left.
class RegistryTextReader
{
public:
    explicit RegistryTextReader(const QByteArray& text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }

    // Moves on only after a match. On a mismatch the position stays, so the error names the byte
    // where the literal was due.
    bool Expect(const QByteArray& literal)
    {
        if (m_text.size() - m_pos < literal.size() || m_text.mid(m_pos, literal.size()) != literal)
            return Fail("expected \"" + QString::fromLatin1(literal).trimmed() + "\"");
        m_pos += literal.size();
        return true;
    }

    // Reads up to the next space and consumes that space too. An empty word or one longer than 16
    // bytes is refused.
    bool Word(QByteArray& word)
    {
        const qsizetype end = m_text.indexOf(' ', m_pos);
        if (end < 0 || end == m_pos || end - m_pos > 16)
            return Fail(QStringLiteral("expected a value type"));
        word = m_text.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }

    // "<count>:<count bytes>"
    bool Counted(QByteArray& bytes, qsizetype unit = 1)
    {
        qint64 count = 0;
        if (!Number(count, ':') || count < 0)
            return false;
        // Dividing what is left by unit, instead of multiplying the unchecked count, avoids an
        // overflow. With unit 2 and 7 bytes left, 7 / 2 = 3, so a count of 3 passes and takes 6
        // bytes, while 4 is refused.
        if (count > (m_text.size() - m_pos) / unit)
            return Fail(QStringLiteral("a length runs past the end of the file"));
        bytes = m_text.mid(m_pos, count * unit);
        m_pos += count * unit;
        return true;
    }

    // A decimal number ending in stop.
    bool Number(qint64& number, char stop)
    {
        const qsizetype end = m_text.indexOf(stop, m_pos);
        // Eleven characters hold the longest int, -2147483648, and any number of that length fits
        // in qint64, which leaves the exact range check to the caller.
        if (end < 0 || end == m_pos || end - m_pos > 11)
            return Fail(QStringLiteral("expected a number"));
        bool ok = false;
        number = m_text.mid(m_pos, end - m_pos).toLongLong(&ok);
        // toLongLong also accepts leading white space and a plus sign, which WriteText never
        // produces, so the first character is checked separately.
        const char first = m_text.at(m_pos);
        if (!ok || !(first == '-' || (first >= '0' && first <= '9')))
            return Fail(QStringLiteral("expected a number"));
        m_pos = end + 1;
        return true;
    }

    // Keeps only the first error, with the position at that moment, and returns false so that
    // callers can pass it straight on. When refuse later calls this with an empty text, the reason
    // already recorded by the reader stands.
    bool Fail(const QString& why)
    {
        if (m_strError.isEmpty())
            m_strError = QStringLiteral("%1 at byte %2").arg(why).arg(m_pos);
        return false;
    }

    const QString& Error() const { return m_strError; }

private:
    // A reference, not a copy: the text must outlive the reader.
    const QByteArray& m_text;
    qsizetype m_pos = 0;
    QString m_strError;
};

// The stateless flag makes a sequence cut off at the end of bytes an error instead of a remainder
// kept for the next call. text is written even when the result is false.
bool ValidUtf8(const QByteArray& bytes, QString& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

bool VCRegistry::Open(const QString& path)
{
    // Everything from an earlier file is dropped first, including the ban on saving, so the same
    // object can be bound to another path.
    m_strPath = path;
    m_strError.clear();
    m_sections.clear();
    m_bUnsavable = false;
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_strError = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxFileSize) {
        m_strError = QStringLiteral("%1 is too large for a registry").arg(path);
        // Closed before the file is renamed, because some platforms refuse to rename an open file.
        file.close();
        SetAsideUnreadable();
        return false;
    }
    if (!ReadText(file.readAll())) {
        // ReadText has left its reason in m_strError, which is wrapped with the path here.
        // SetAsideUnreadable appends to that text, so it has to run afterwards.
        m_strError = QStringLiteral("%1 is not a registry: %2").arg(path, m_strError);
        file.close();
        SetAsideUnreadable();
        return false;
    }
    return true;
}

void VCRegistry::SetAsideUnreadable()
{
    // The next change would write the nearly empty registry over the file:
    // it is kept beside it instead, and when that fails nothing is saved.
    if (IsReadOnly())
        return;
    const QString aside = m_strPath + QStringLiteral(".broken");
    // QFile::rename does not overwrite an existing file, so an earlier .broken file has to go
    // first; only the latest one is kept.
    QFile::remove(aside);
    if (QFile::rename(m_strPath, aside)) {
        m_strError += QStringLiteral("; kept as %1").arg(aside);
        return;
    }
    // From here on Save refuses to write, and Store, DeleteKey and CreateKey roll back, until
    // another Open clears the flag.
    m_bUnsavable = true;
    m_strError += QStringLiteral("; it could not be set aside, so changes are not saved");
}

// Each key has a line of its own, followed by one line per value. Key A with the string b = hi and
// the integer n = 5 gives, after the header, the lines key 1:A, then string 1:b 2:hi, then int 1:n
// 5; with the semicolon as end mark. A key without values still gets its line, so one made by
// CreateKey is there after a reload.
QByteArray VCRegistry::WriteText() const
{
    QByteArray out = kHeader;
    for (const Section& section : m_sections) {
        out += "key ";
        Counted(out, section.m_strKey.toUtf8());
        out += '\n';
        for (const Value& value : section.m_values) {
            const QByteArray name = value.m_strName.toUtf8();
            switch (value.m_type) {
            case ValueType::String:
                out += "string ";
                Counted(out, name);
                out += ' ';
                Counted(out, value.m_strText.toUtf8());
                break;
            case ValueType::Int:
                out += "int ";
                Counted(out, name);
                out += ' ' + QByteArray::number(value.m_nInt) + ';';
                break;
            case ValueType::Binary:
                out += "bytes ";
                Counted(out, name);
                // The count is of raw bytes, although twice as many hex digits follow: the two
                // bytes 0A FF are written as 2:0aff. ReadText matches this by passing a unit of 2.
                out += ' ' + QByteArray::number(value.m_bytes.size()) + ':' + value.m_bytes.toHex();
                break;
            }
            out += '\n';
        }
    }
    return out;
}

bool VCRegistry::ReadText(const QByteArray& text)
{
    m_sections.clear();
    m_strError.clear();
    // Filled separately and moved into m_sections at the end, so a refusal halfway leaves the
    // registry empty and not half read.
    std::vector<Section> sections;
    RegistryTextReader in(text);
    // Called with an empty text where the reader has already recorded the failure, and with a
    // reason where the fault is in the meaning and not in the form.
    auto refuse = [&](const QString& why) {
        in.Fail(why);
        m_strError = in.Error();
        return false;
    };
    if (text.size() > kMaxFileSize)
        return refuse(QStringLiteral("too large"));
    if (!in.Expect(kHeader))
        return refuse(QString());
    while (!in.AtEnd()) {
        QByteArray word, name;
        QString decoded;
        // Key lines and value lines both start with a word and a counted name, so these are read
        // before the kind of line is decided.
        if (!in.Word(word) || !in.Counted(name))
            return refuse(QString());
        if (!ValidUtf8(name, decoded))
            return refuse(QStringLiteral("a name is not UTF-8"));
        if (word == "key") {
            const bool known = std::any_of(sections.begin(), sections.end(),
                                           [&](const Section& s) { return SameName(s.m_strKey, decoded); });
            if (known)
                return refuse(QStringLiteral("the key \"%1\" stands twice").arg(decoded));
            sections.push_back({decoded, {}});
        } else {
            // A value belongs to the key line read last, so one that comes before any key has
            // nowhere to go.
            if (sections.empty())
                return refuse(QStringLiteral("a value before any key"));
            Value value;
            value.m_strName = decoded;
            QByteArray data;
            if (!in.Expect(" "))
                return refuse(QString());
            if (word == "string") {
                value.m_type = ValueType::String;
                if (!in.Counted(data))
                    return refuse(QString());
                if (!ValidUtf8(data, value.m_strText))
                    return refuse(QStringLiteral("a string is not UTF-8"));
            } else if (word == "int") {
                value.m_type = ValueType::Int;
                qint64 number = 0;
                if (!in.Number(number, ';'))
                    return refuse(QString());
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                    return refuse(QStringLiteral("an integer out of range"));
                value.m_nInt = int(number);
            } else if (word == "bytes") {
                value.m_type = ValueType::Binary;
                if (!in.Counted(data, 2))
                    return refuse(QString());
                // Only lower-case digits are taken, as toHex writes them. The check has to come
                // before fromHex, which skips characters that are not hex digits instead of
                // failing.
                const bool hex = std::all_of(data.begin(), data.end(), [](char c) {
                    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                });
                if (!hex)
                    return refuse(QStringLiteral("bytes not in hex"));
                value.m_bytes = QByteArray::fromHex(data);
            } else {
                return refuse(QStringLiteral("unknown value type \"%1\"").arg(QString::fromLatin1(word)));
            }
            auto& values = sections.back().m_values;
            const bool known = std::any_of(values.begin(), values.end(),
                                           [&](const Value& v) { return SameName(v.m_strName, decoded); });
            if (known)
                return refuse(QStringLiteral("the value \"%1\" stands twice").arg(decoded));
            values.push_back(std::move(value));
        }
        if (!in.Expect("\n"))
            return refuse(QString());
    }
    m_sections = std::move(sections);
    return true;
}

// The pointer leads into m_sections of this registry or of the fallback and holds only until that
// registry next changes. The type plays no part in the search: a value here hides the fallback's
// value of the same name even when it has the wrong type, and the getter then returns its default.
const VCRegistry::Value* VCRegistry::Find(const CString& key, const CString& name) const
{
    for (const Section& section : m_sections) {
        if (!SameName(section.m_strKey, key.ToQString()))
            continue;
        for (const Value& value : section.m_values) {
            if (SameName(value.m_strName, name.ToQString()))
                return &value;
        }
    }
    return m_pFallback ? m_pFallback->Find(key, name) : nullptr;
}

CString VCRegistry::GetString(const CString& key, const CString& name, const CString& def) const
{
    const Value* value = Find(key, name);
    return value && value->m_type == ValueType::String ? CString(value->m_strText) : def;
}

int VCRegistry::GetInt(const CString& key, const CString& name, int def) const
{
    const Value* value = Find(key, name);
    return value && value->m_type == ValueType::Int ? value->m_nInt : def;
}

// Truth values have no type of their own: an integer other than 0 reads as true, while a stored
// string such as "true" gives def.
bool VCRegistry::GetBool(const CString& key, const CString& name, bool def) const
{
    const Value* value = Find(key, name);
    return value && value->m_type == ValueType::Int ? value->m_nInt != 0 : def;
}

bool VCRegistry::Get(const CString& key, const CString& name, QByteArray& bytes) const
{
    const Value* value = Find(key, name);
    if (!value || value->m_type != ValueType::Binary)
        return false;
    bytes = value->m_bytes;
    return true;
}

bool VCRegistry::SetClass(const CString& key, const CString& name, CObject& object)
{
    CMemFile memory;
    {
        // The block closes and destroys the archive before Detach takes the bytes, so nothing is
        // still waiting in the archive's buffer.
        CArchive ar(&memory, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    return Set(key, name, memory.Detach());
}

bool VCRegistry::GetClass(const CString& key, const CString& name, CObject& object) const
{
    QByteArray bytes;
    if (!Get(key, name, bytes))
        return false;
    CMemFile memory(bytes);
    try {
        CArchive ar(&memory, CArchive::load);
        object.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

std::optional<VCRegistry::ValueType> VCRegistry::GetValueType(const CString& key, const CString& name) const
{
    const Value* value = Find(key, name);
    return value ? std::optional(value->m_type) : std::nullopt;
}

bool VCRegistry::Set(const CString& key, const CString& name, const CString& text)
{
    Value value;
    value.m_type = ValueType::String;
    value.m_strText = text.ToQString();
    value.m_strName = name.ToQString();
    return Store(key, std::move(value));
}

bool VCRegistry::Set(const CString& key, const CString& name, int number)
{
    Value value;
    value.m_type = ValueType::Int;
    value.m_nInt = number;
    value.m_strName = name.ToQString();
    return Store(key, std::move(value));
}

bool VCRegistry::Set(const CString& key, const CString& name, const QByteArray& bytes)
{
    Value value;
    value.m_type = ValueType::Binary;
    value.m_bytes = bytes;
    value.m_strName = name.ToQString();
    return Store(key, std::move(value));
}

// Replaces or adds one value and creates the key when it is missing. The file is written even when
// the new value equals the old one.
bool VCRegistry::Store(const CString& key, Value value)
{
    if (IsReadOnly())
        return false;
    // A full copy, because the change may add a section, add a value or overwrite one; putting the
    // copy back undoes each of these when Save fails.
    const std::vector<Section> before = m_sections;
    auto section = std::find_if(m_sections.begin(), m_sections.end(),
                                [&](const Section& s) { return SameName(s.m_strKey, key.ToQString()); });
    if (section == m_sections.end()) {
        m_sections.push_back({key.ToQString(), {}});
        // push_back may have moved the sections in memory, so the iterator is taken anew.
        section = m_sections.end() - 1;
    }
    auto& values = section->m_values;
    auto known = std::find_if(values.begin(), values.end(),
                              [&](const Value& v) { return SameName(v.m_strName, value.m_strName); });
    if (known != values.end()) {
        // A new value takes the name's place and keeps its stored spelling.
        value.m_strName = known->m_strName;
        *known = std::move(value);
    } else {
        values.push_back(std::move(value));
    }
    if (Save())
        return true;
    m_sections = before;
    return false;
}

std::vector<CString> VCRegistry::GetKeyList(const CString& key) const
{
    // The backslash at the end keeps similar names apart: a search under "Set" must not find
    // "Settings\Page". An empty key gives an empty prefix, which every section matches. The
    // fallback's keys are not listed.
    const QString prefix = key.ToQString().isEmpty() ? QString() : key.ToQString() + QLatin1Char('\\');
    std::vector<CString> keys;
    for (const Section& section : m_sections) {
        if (!section.m_strKey.startsWith(prefix, Qt::CaseInsensitive) || section.m_strKey.size() == prefix.size())
            continue;
        // Only the first part after the prefix counts. Under "A" the sections "A\B\C" and "A\b"
        // yield a single entry, B, in the spelling met first, and B needs no section of its own to
        // be listed.
        const QString child = section.m_strKey.mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        const bool known = std::any_of(keys.begin(), keys.end(),
                                       [&](const CString& k) { return SameName(k.ToQString(), child); });
        if (!known)
            keys.emplace_back(child);
    }
    return keys;
}

// Unlike Find, this looks at this registry alone, so names that exist only in the fallback are
// missing from the list. An unknown key gives an empty list.
std::vector<CString> VCRegistry::GetValueNameList(const CString& key, int sortType) const
{
    std::vector<CString> names;
    for (const Section& section : m_sections) {
        if (!SameName(section.m_strKey, key.ToQString()))
            continue;
        for (const Value& value : section.m_values)
            names.emplace_back(value.m_strName);
    }
    if (sortType != 0) {
        std::stable_sort(names.begin(), names.end(), [](const CString& a, const CString& b) {
            return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) < 0;
        });
    }
    return names;
}

bool VCRegistry::DeleteKey(const CString& key)
{
    if (IsReadOnly())
        return false;
    // The key itself is matched whole and the keys below it by a prefix ending in a backslash:
    // deleting "A" removes "A" and "A\B" but leaves "AB". Values of the same names in the fallback
    // show through again afterwards.
    const QString prefix = key.ToQString() + QLatin1Char('\\');
    const std::vector<Section> before = m_sections;
    std::erase_if(m_sections, [&](const Section& s) {
        return SameName(s.m_strKey, key.ToQString()) || s.m_strKey.startsWith(prefix, Qt::CaseInsensitive);
    });
    // Nothing matched, so the file needs no rewrite; deleting an absent key counts as success.
    if (m_sections.size() == before.size())
        return true;
    if (Save())
        return true;
    m_sections = before;
    return false;
}

bool VCRegistry::CreateKey(const CString& key)
{
    if (IsReadOnly())
        return false;
    const bool known = std::any_of(m_sections.begin(), m_sections.end(),
                                   [&](const Section& s) { return SameName(s.m_strKey, key.ToQString()); });
    if (known)
        return true;
    m_sections.push_back({key.ToQString(), {}});
    if (Save())
        return true;
    // The new section is still the last one, so dropping it restores the list without a copy.
    m_sections.pop_back();
    return false;
}

bool VCRegistry::Save()
{
    // What the reader would refuse is not written: the next start would set
    // the whole file aside, and every setting with it.
    const QByteArray text = WriteText();
    // This check comes before the one for an empty path, so the limit also holds for a registry
    // without a file.
    if (text.size() > kMaxFileSize) {
        m_strError = QStringLiteral("The setting is not kept: the settings file would be larger than %1 MB, "
                                    "more than the program reads.")
                         .arg(kMaxFileSize / (1024 * 1024));
        return false;
    }
    // A registry bound to no file lives in memory only.
    if (m_strPath.isEmpty())
        return true;
    if (m_bUnsavable)
        return false;
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
    return AtomicReplace::Write(m_strPath, text, &m_strError);
}
