/*
 * Collects the texts that pass through VCTranslate and answers them from a table read from a
 * tab-separated file. InitTranslationExport and InitTranslation fill one shared State and install
 * Hook, which then records and looks up each text; ExportTranslation writes the record out.
 * State's mutex guards all of it, and UpdateHook must be called with that mutex held after each
 * change to collecting or translations. The locks are taken in the order State's mutex, then
 * VCTranslate's, which works because VCTranslate calls Hook without holding its own.
 */
#include "platform/common/strings/VCTranslateFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/common/strings/VCTranslate.h"

namespace {

using Key = std::pair<int, QString>;

// Shared with the hook, which runs on any thread.
struct State
{
    std::mutex mutex;
    CString exportFolder;
    CString importFolder;
    bool collecting = false;
    // Holds the texts in the order first met, while seen only answers whether a key is already
    // here; the two must be filled and cleared together.
    std::vector<Key> collected;
    std::set<Key> seen;
    std::map<Key, QString> translations;
};

State& Shared()
{
    static State state;
    return state;
}

CString Hook(const CString& text, int type)
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    // The kind is part of the key, so the same words can have one translation as a layer name and
    // another as a bookmark name.
    Key key(type, text.ToQString());
    if (state.collecting && state.seen.insert(key).second)
        state.collected.push_back(key);
    const auto found = state.translations.find(key);
    return found != state.translations.end() ? CString(found->second) : text;
}

// The hook is needed while collecting or translating.
void UpdateHook(const State& state)
{
    // Otherwise the hook is removed, and a text passes without taking State's mutex. A call
    // already under way still gets its text back unchanged, as the table is empty.
    if (state.collecting || !state.translations.empty())
        VCTranslate::SetTranslator(Hook);
    else
        VCTranslate::SetTranslator(nullptr);
}

// Keeps a text within one field of one line: a tab becomes "\t" in two characters. The backslash
// itself is doubled, so a text that really contains a backslash and a "t" reads back as such.
QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// False for an escape the writer never makes.
bool Unescape(QStringView text, QString& out)
{
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        // A lone backslash at the end has nothing to escape, so the field is refused.
        if (++i == text.size())
            return false;
        switch (text[i].unicode()) {
        case u'\\': out += u'\\'; break;
        case u't': out += u'\t'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        default: return false;
        }
    }
    return true;
}

QString TranslationFile(const CString& folder)
{
    if (folder.IsEmpty())
        return QString();
    return QDir(VCTranslateFolders::LocalFolder(folder)).filePath(QString::fromUtf16(VCTranslateFolders::kFileName));
}

} // namespace

QString VCTranslateFolders::LocalFolder(const CString& folder)
{
    const QString text = folder.ToQString();
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (!drive.match(text).hasMatch())
        return QDir::cleanPath(text);
    QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessary");
    // "c:\translation\de" gives "tessary/translation/de" under the data folder. The first three
    // characters are dropped, so the drive letter makes no difference, and empty parts from
    // doubled slashes vanish.
    for (const QString& part : text.mid(3).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        // Each part is one name: none climbs out of the data folder.
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        local += QLatin1Char('/') + part;
    }
    return local;
}

void VCTranslateFolders::InitTranslationExport(const CString& folder)
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.exportFolder = folder;
    state.collecting = true;
    UpdateHook(state);
}

void VCTranslateFolders::InitTranslation(const CString& folder)
{
    // Filled without the lock, so that other threads can go on translating while the file is read.
    // It replaces the old table as a whole: a file that cannot be read leaves no translations from
    // an earlier call.
    std::map<Key, QString> translations;
    QFile file(TranslationFile(folder));
    if (file.size() <= kMaxFileSize && file.open(QIODevice::ReadOnly)) {
        const QString content = QString::fromUtf8(file.readAll());
        for (QStringView line : QStringView(content).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QList<QStringView> fields = line.split(u'\t');
            bool ok = false;
            // A line counts only with exactly three fields and a numeric kind; with other field
            // counts ok stays false and the line is skipped below.
            const int type = fields.size() == 3 ? fields[0].toInt(&ok) : 0;
            QString source;
            QString translation;
            // An empty translation is how the export marks a text not yet translated; storing it
            // would blank the text for the user.
            if (!ok || !Unescape(fields[1], source) || !Unescape(fields[2], translation) || translation.isEmpty())
                continue;
            // Where a kind and text occur twice, the later line wins.
            translations[Key(type, source)] = translation;
        }
    }
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.importFolder = folder;
    state.translations = std::move(translations);
    UpdateHook(state);
}

void VCTranslateFolders::ExportTranslation(const CString& folder)
{
    QByteArray text("# Tessary translation: kind, text, translation\n");
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        if (!state.collecting)
            return;
        state.exportFolder = folder;
        for (const Key& key : state.collected) {
            // Translations already read go out again, so a translator can carry on from the new
            // file.
            const auto found = state.translations.find(key);
            const QString translation = found != state.translations.end() ? found->second : QString();
            text += (QString::number(key.first) + QLatin1Char('\t') + Escape(key.second) + QLatin1Char('\t') +
                     Escape(translation) + QLatin1Char('\n'))
                        .toUtf8();
        }
    }
    // From here on only the local copy is used, so the slow disk work does not hold up Hook on
    // other threads.
    const QString path = TranslationFile(folder);
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whole or not at all: an earlier file is replaced only by a complete one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

CString VCTranslateFolders::GetExportFolder()
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.exportFolder;
}

CString VCTranslateFolders::GetImportFolder()
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.importFolder;
}

void VCTranslateFolders::Reset()
{
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.exportFolder = CString();
    state.importFolder = CString();
    state.collecting = false;
    state.collected.clear();
    state.seen.clear();
    state.translations.clear();
    // Comes last, since it decides from the cleared fields that the hook can go.
    UpdateHook(state);
}
