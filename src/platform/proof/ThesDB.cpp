/*
 * Answers thesaurus questions for numbered sessions by asking mythes and keeping the answers as
 * lists that the Get calls walk. OpenSession gives an id and OpenThesaurus ties it to a loaded
 * file; GetFirstCategory then looks a word up and stores its meanings, and GetNextCategory steps
 * through them. A category name handed back to GetFirstSynonym or GetCategoryAntonym is split into
 * name and part of speech and matched against those stored meanings. One lock guards the sessions
 * and the loaded thesauruses, and the calls that only build or split a name do without it.
 */
#include "platform/proof/ThesDB.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <mythes.hxx>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/proof/DictionaryEncoding.h"

namespace {

// One sense of a looked-up word. The name is the first synonym, not the word asked for, and
// partOfSpeech stays 0 when the file's definition gives none that kParts knows.
struct Meaning
{
    QString name;
    long partOfSpeech = 0;
    std::vector<QString> synonyms;
    std::vector<QString> antonyms;
};

// The mythes engine with the converter for its file's encoding. Sessions on the same file share
// one, so it may only be used under Engine::lock.
struct Thesaurus
{
    std::unique_ptr<MyThes> engine;
    std::unique_ptr<DictionaryEncoding> encoding;
};

// The cursors index the next text to hand out. Each must go back to 0 when its list is replaced,
// or a Next call would start in the middle of the new list.
struct Session
{
    std::shared_ptr<Thesaurus> thesaurus;
    std::vector<Meaning> meanings;
    size_t nextCategory = 0;
    std::vector<QString> synonyms;
    size_t nextSynonym = 0;
};

struct Engine
{
    std::mutex lock;
    std::map<short, Session> sessions;
    // Where the search for a free id begins. It moves past each id given out, so a closed
    // session's id is not reused until the numbers come round again.
    short nextSession = 0;
    // Kept for the process: indexing a thesaurus takes long.
    std::map<QString, std::shared_ptr<Thesaurus>> loaded;
};

Engine& TheEngine()
{
    static Engine engine;
    return engine;
}

struct PartName
{
    const char* text;
    long code;
};
constexpr PartName kParts[] = {{"noun", THESDB_POS_NOUN}, {"verb", THESDB_POS_VERB}, {"adj", THESDB_POS_ADJ},
                               {"adv", THESDB_POS_ADV}};

// The match is exact and case-sensitive; 0 means no known part of speech.
long PartOfSpeechOf(const QString& word)
{
    for (const PartName& part : kParts)
        if (word == QLatin1String(part.text))
            return part.code;
    return 0;
}

QString NameOfPart(long code)
{
    for (const PartName& part : kParts)
        if (part.code == code)
            return QLatin1String(part.text);
    return QString();
}

// "fortunate (similar term)" is "fortunate"; marks the entry when it is
// an antonym.
QString Bare(const QString& entry, bool* antonym = nullptr)
{
    // Matches only a last pair of parentheses with no others inside, along with the spaces around
    // it.
    static const QRegularExpression mark(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
    QString text = entry.trimmed();
    if (antonym)
        *antonym = false;
    const QRegularExpressionMatch match = mark.match(text);
    if (match.hasMatch()) {
        const QString what = match.captured(1);
        // Other bracketed text belongs to the entry: "bank (river)" stays whole, while "glad
        // (generic term)" becomes "glad".
        if (what == QLatin1String("antonym") || what.endsWith(QLatin1String(" term"))) {
            if (antonym)
                *antonym = what == QLatin1String("antonym");
            text.truncate(match.capturedStart());
        }
    }
    return text;
}

// Writes the text with its NUL and returns the bytes used, the NUL included, so even an empty text
// gives 1 and cannot be taken for the 0 that ends a list. "glad (adj)" gives 11. A text that does
// not fit is never cut: the buffer gets an empty string and the result is -1.
int Put(const QString& text, char* buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() + 1 > size) {
        buffer[0] = '\0';
        return -1;
    }
    std::memcpy(buffer, utf8.constData(), size_t(utf8.size()));
    buffer[utf8.size()] = '\0';
    return int(utf8.size()) + 1;
}

std::vector<Meaning> LookUp(Thesaurus& thesaurus, const QString& word)
{
    std::vector<Meaning> meanings;
    // The word is tried as written first, so a capitalised entry wins over the lower-case one; the
    // second form is used only when the first yields no meanings.
    for (const QString& form : {word, word.toLower()}) {
        QByteArray encoded;
        // A form the file's encoding cannot express cannot be in the file, so the other form is
        // tried.
        if (!thesaurus.encoding->Encode(form, encoded) || encoded.isEmpty())
            continue;
        mentry* entries = nullptr;
        const int count = thesaurus.engine->Lookup(encoded.constData(), int(encoded.size()), &entries);
        for (int i = 0; i < count; ++i) {
            Meaning meaning;
            const QString definition = thesaurus.encoding->Decode(QByteArray(entries[i].defn ? entries[i].defn : ""));
            if (definition.startsWith(QLatin1Char('('))) {
                const qsizetype close = definition.indexOf(QLatin1Char(')'));
                // For "(noun)" the closing parenthesis is at 5, and the four characters from 1 are
                // "noun".
                if (close > 0)
                    meaning.partOfSpeech = PartOfSpeechOf(definition.mid(1, close - 1));
            }
            for (int j = 0; j < entries[i].count; ++j) {
                bool antonym = false;
                const QString synonym = Bare(thesaurus.encoding->Decode(QByteArray(entries[i].psyns[j])), &antonym);
                if (synonym.isEmpty())
                    continue;
                (antonym ? meaning.antonyms : meaning.synonyms).push_back(synonym);
            }
            // Without a synonym the meaning would have no name to be found by, so one with
            // antonyms alone is dropped.
            if (meaning.synonyms.empty())
                continue;
            meaning.name = meaning.synonyms.front();
            meanings.push_back(std::move(meaning));
        }
        // The entries belong to mythes and are given back here; the texts kept from them have
        // already been decoded into strings of their own.
        if (count > 0)
            thesaurus.engine->CleanUpAfterLookup(&entries, count);
        // Stops also when the word was lower-case to begin with, which saves a second identical
        // lookup.
        if (!meanings.empty() || form == word.toLower())
            break;
    }
    return meanings;
}

// Split undoes this, so the two must keep the same " (" and ")" form.
QString CategoryName(const QString& name, long partOfSpeech)
{
    const QString part = NameOfPart(partOfSpeech);
    return part.isEmpty() ? name : name + QLatin1String(" (") + part + QLatin1Char(')');
}

// "fortunate (adj)" has 15 characters with " (" at 9, so 3 characters from 11 give "adj" and the
// first 9 the name. If the bracketed text is no known part of speech, the whole category stays the
// name with code 0.
void Split(const QString& category, QString& name, long& partOfSpeech)
{
    name = category;
    partOfSpeech = 0;
    if (!category.endsWith(QLatin1Char(')')))
        return;
    const qsizetype open = category.lastIndexOf(QLatin1String(" ("));
    if (open < 0)
        return;
    const long code = PartOfSpeechOf(category.mid(open + 2, category.size() - open - 3));
    if (code == 0)
        return;
    name = category.left(open);
    partOfSpeech = code;
}

// The first match wins when two meanings share name and part of speech. The pointer is into
// session.meanings and holds only until that list is replaced.
const Meaning* FindMeaning(const Session& session, const QString& name, long partOfSpeech)
{
    for (const Meaning& meaning : session.meanings)
        if (meaning.name == name && meaning.partOfSpeech == partOfSpeech)
            return &meaning;
    return nullptr;
}

} // namespace

short ThesDB_OpenSession()
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    // Ids run from 0 to 0x7FFF, one more than the sessions allowed, so the search below always
    // meets a free one. Negative ids are left to mean failure.
    if (engine.sessions.size() >= 0x7FFF)
        return -1;
    short id = engine.nextSession;
    while (engine.sessions.count(id))
        id = short(id == 0x7FFF ? 0 : id + 1);
    engine.nextSession = short(id == 0x7FFF ? 0 : id + 1);
    engine.sessions[id];
    return id;
}

short ThesDB_OpenThesaurus(short session, const char* fileName)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    const auto it = engine.sessions.find(session);
    if (it == engine.sessions.end() || !fileName)
        return -1;
    const QString dat = QString::fromUtf8(fileName);
    if (!dat.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        return -2;
    const QString idx = dat.left(dat.size() - 4) + QLatin1String(".idx");
    if (!QFileInfo(dat).isFile() || !QFileInfo(idx).isFile())
        return -2;
    // The canonical path makes different spellings of one file's path share a single loaded
    // thesaurus.
    const QString key = QFileInfo(dat).canonicalFilePath();
    std::shared_ptr<Thesaurus> thesaurus = engine.loaded[key];
    // A failed attempt leaves a null entry in the map, so the next call for that file tries again.
    if (!thesaurus) {
        thesaurus = std::make_shared<Thesaurus>();
        thesaurus->engine = std::make_unique<MyThes>(QFile::encodeName(idx).constData(), QFile::encodeName(dat).constData());
        const char* encoding = thesaurus->engine->get_th_encoding();
        // A file the engine could not index has no encoding.
        if (!encoding)
            return -2;
        thesaurus->encoding = std::make_unique<DictionaryEncoding>(QByteArray(encoding));
        engine.loaded[key] = thesaurus;
    }
    // Set only after everything has succeeded, so a failed open leaves the session with the
    // thesaurus it had.
    it->second.thesaurus = thesaurus;
    return 0;
}

short ThesDB_CloseSession(short session)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    // Drops only the session's share; the thesaurus stays in Engine::loaded for the next one.
    return engine.sessions.erase(session) ? 0 : -1;
}

int ThesDB_GetFirstCategory(short session, const char* word, char* buffer, int size)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    const auto it = engine.sessions.find(session);
    if (it == engine.sessions.end() || !it->second.thesaurus || !word)
        return -1;
    Session& s = it->second;
    // Replaces the stored meanings even when nothing is found, so categories of the previous word
    // no longer match.
    s.meanings = LookUp(*s.thesaurus, QString::fromUtf8(word));
    s.nextCategory = 0;
    if (s.meanings.empty())
        return 0;
    const Meaning& first = s.meanings[s.nextCategory++];
    return Put(CategoryName(first.name, first.partOfSpeech), buffer, size);
}

int ThesDB_GetNextCategory(short session, char* buffer, int size)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    const auto it = engine.sessions.find(session);
    if (it == engine.sessions.end())
        return -1;
    Session& s = it->second;
    if (s.nextCategory >= s.meanings.size())
        return 0;
    // The cursor moves on whether or not Put succeeds, so a call with too small a buffer has still
    // used up its category.
    const Meaning& next = s.meanings[s.nextCategory++];
    return Put(CategoryName(next.name, next.partOfSpeech), buffer, size);
}

int ThesDB_SplitCategoryName(const char* category, char* buffer, int size, long* partOfSpeech)
{
    if (!category)
        return -1;
    // A category without a part of speech is not a failure: its name comes back unchanged with
    // code 0.
    QString name;
    long code = 0;
    Split(QString::fromUtf8(category), name, code);
    if (partOfSpeech)
        *partOfSpeech = code;
    return Put(name, buffer, size);
}

int ThesDB_MakeCategoryName(const char* name, long partOfSpeech, char* buffer, int size)
{
    if (!name)
        return -1;
    return Put(CategoryName(QString::fromUtf8(name), partOfSpeech), buffer, size);
}

int ThesDB_GetFirstSynonym(short session, const char* category, char* buffer, int size)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    const auto it = engine.sessions.find(session);
    if (it == engine.sessions.end() || !it->second.thesaurus || !category)
        return -1;
    Session& s = it->second;
    QString name;
    long code = 0;
    Split(QString::fromUtf8(category), name, code);
    s.synonyms.clear();
    s.nextSynonym = 0;
    // The meanings are only read here, also on the other path, so a walk through the categories
    // can go on after the synonyms were fetched.
    if (const Meaning* meaning = FindMeaning(s, name, code)) {
        s.synonyms = meaning->synonyms;
    } else {
        // A category of another word (an antonym): that word's synonyms in
        // the same part of speech, the word itself first.
        for (const Meaning& other : LookUp(*s.thesaurus, name))
            if (code == 0 || other.partOfSpeech == code)
                for (const QString& synonym : other.synonyms)
                    if (std::find(s.synonyms.begin(), s.synonyms.end(), synonym) == s.synonyms.end())
                        s.synonyms.push_back(synonym);
        // The name is added only when the lookup found something, so an unknown word still ends
        // with 0.
        if (!s.synonyms.empty() && std::find(s.synonyms.begin(), s.synonyms.end(), name) == s.synonyms.end())
            s.synonyms.insert(s.synonyms.begin(), name);
    }
    if (s.synonyms.empty())
        return 0;
    return Put(s.synonyms[s.nextSynonym++], buffer, size);
}

int ThesDB_GetNextSynonym(short session, char* buffer, int size)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    const auto it = engine.sessions.find(session);
    if (it == engine.sessions.end())
        return -1;
    Session& s = it->second;
    if (s.nextSynonym >= s.synonyms.size())
        return 0;
    return Put(s.synonyms[s.nextSynonym++], buffer, size);
}

int ThesDB_GetCategoryAntonym(short session, const char* category, char* buffer, int size)
{
    Engine& engine = TheEngine();
    const std::lock_guard<std::mutex> guard(engine.lock);
    const auto it = engine.sessions.find(session);
    if (it == engine.sessions.end() || !category)
        return -1;
    QString name;
    long code = 0;
    Split(QString::fromUtf8(category), name, code);
    const Meaning* meaning = FindMeaning(it->second, name, code);
    if (!meaning || meaning->antonyms.empty())
        return 0;
    // Only the first antonym is named, with the part of speech of the category asked about. Passed
    // to GetFirstSynonym, the name usually matches no stored meaning and is looked up as a word.
    return Put(CategoryName(meaning->antonyms.front(), code), buffer, size);
}
