// The find dialog's settings between runs, in the registry's "Misc" section.
#include <QDataStream>
#include <QIODevice>

#include "platform/common/VCRegistry.h"
#include "text/find/FindReplaceTool.h"

namespace {

// Keeps the find dialog's settings in the registry: the two history lists as byte blocks, the
// other settings as single values. WriteHistory and ReadHistory must agree on the layout, and
// LoadSettings and SaveSettings on the value names. Loading checks what it reads, since the stored
// bytes and indices may not fit the lists.
const char16_t kSection[] = u"Misc";
// The history lists' stored form: a tag, the number of entries, then each
// entry's UTF-8 bytes with their length.
constexpr quint32 kHistoryTag = 0x54464831; // "TFH1"
constexpr quint32 kMaxEntryBytes = 4096;

} // namespace

// Entries past the first kHistorySize are dropped. A list holding just "ab" takes 14 bytes: 4 each
// for the tag, the count and the length, then 2 of text.
QByteArray FindReplaceTool::WriteHistory(const std::vector<CString>& history)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream is big-endian by default, so the reader has to set the same order.
    out.setByteOrder(QDataStream::LittleEndian);
    const size_t count = std::min(history.size(), size_t(kHistorySize));
    out << kHistoryTag << quint32(count);
    for (size_t i = 0; i < count; ++i) {
        QByteArray text = history[i].ToUtf8();
        // The cut is made in UTF-16 units, each at most 3 bytes in UTF-8: 1024 units give at most
        // 3072 bytes, within what ReadHistory accepts.
        if (text.size() > qsizetype(kMaxEntryBytes))
            text = CString(history[i].Left(int(kMaxEntryBytes / 4))).ToUtf8();
        out << quint32(text.size());
        // Raw data carries no length of its own, hence the one written just before.
        out.writeRawData(text.constData(), int(text.size()));
    }
    return bytes;
}

// All or nothing: one entry that is too long, cut short, empty or badly encoded gives an empty
// list, not the entries read so far.
std::vector<CString> FindReplaceTool::ReadHistory(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 tag = 0, count = 0;
    in >> tag >> count;
    if (in.status() != QDataStream::Ok || tag != kHistoryTag || count > quint32(kHistorySize))
        return {};
    std::vector<CString> history;
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        in >> length;
        // The length is checked before it sizes the buffer, so damaged bytes can't ask for a huge
        // one.
        if (in.status() != QDataStream::Ok || length > kMaxEntryBytes)
            return {};
        QByteArray text(qsizetype(length), Qt::Uninitialized);
        if (in.readRawData(text.data(), int(length)) != int(length))
            return {};
        const QString decoded = QString::fromUtf8(text);
        // Bytes that are not UTF-8 are no list this program wrote.
        if (decoded.toUtf8() != text || decoded.isEmpty())
            return {};
        history.emplace_back(decoded);
    }
    // Bytes left after the last entry also mean the block isn't such a list.
    if (!in.atEnd())
        return {};
    return history;
}

// The histories are read first because the selections are checked against their sizes. A history
// that isn't stored becomes empty, while any other missing value keeps what m_state already holds.
void FindReplaceTool::LoadSettings(VCRegistry& registry)
{
    const CString section(kSection);
    QByteArray bytes;
    m_findHistory = registry.Get(section, CString(u"FindStrings"), bytes) ? ReadHistory(bytes) : std::vector<CString>();
    bytes.clear();
    m_replaceHistory =
        registry.Get(section, CString(u"ReplaceStrings"), bytes) ? ReadHistory(bytes) : std::vector<CString>();
    m_state.matchCase = registry.GetBool(section, CString(u"MatchCase"), m_state.matchCase);
    m_state.wholeWord = registry.GetBool(section, CString(u"MatchWholeWord"), m_state.wholeWord);
    m_state.regularExpression = registry.GetBool(section, CString(u"RegExp"), m_state.regularExpression);
    m_state.findSelection = registry.GetInt(section, CString(u"iFindComboSel"), m_state.findSelection);
    m_state.findText = registry.GetString(section, CString(u"Find"), m_state.findText);
    m_state.replaceSelection = registry.GetInt(section, CString(u"iReplaceComboSel"), m_state.replaceSelection);
    m_state.replaceText = registry.GetString(section, CString(u"Replace"), m_state.replaceText);
    m_state.rangeButton = registry.GetInt(section, CString(u"iRangeSel"), m_state.rangeButton);
    // A list index outside the list it names selects nothing.
    if (m_state.findSelection >= int(m_findHistory.size()) || m_state.findSelection < -1)
        m_state.findSelection = -1;
    if (m_state.replaceSelection >= int(m_replaceHistory.size()) || m_state.replaceSelection < -1)
        m_state.replaceSelection = -1;
    // Any other button number becomes 0.
    if (m_state.rangeButton != 26290 && m_state.rangeButton != 26291 && m_state.rangeButton != 26292)
        m_state.rangeButton = 0;
    // Set even when the registry held none of the values.
    m_state.hasValues = true;
}

// A selection is stored as it stands, though only 20 entries of its list are. Index 25 of a longer
// list therefore loads as -1.
void FindReplaceTool::SaveSettings(VCRegistry& registry) const
{
    const CString section(kSection);
    registry.Set(section, CString(u"FindStrings"), WriteHistory(m_findHistory));
    registry.Set(section, CString(u"ReplaceStrings"), WriteHistory(m_replaceHistory));
    registry.Set(section, CString(u"MatchCase"), m_state.matchCase ? 1 : 0);
    registry.Set(section, CString(u"MatchWholeWord"), m_state.wholeWord ? 1 : 0);
    registry.Set(section, CString(u"RegExp"), m_state.regularExpression ? 1 : 0);
    registry.Set(section, CString(u"iFindComboSel"), m_state.findSelection);
    registry.Set(section, CString(u"Find"), m_state.findText);
    registry.Set(section, CString(u"iReplaceComboSel"), m_state.replaceSelection);
    registry.Set(section, CString(u"Replace"), m_state.replaceText);
    registry.Set(section, CString(u"iRangeSel"), m_state.rangeButton);
}
