#include "platform/proof/SSCE.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <hunspell.hxx>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <atomic>
#include <mutex>
#include <string>
#include <variant>

#include "platform/common/files/AtomicReplace.h"
#include "platform/proof/DictionaryEncoding.h"
#include "platform/proof/UserLexiconFile.h"

namespace {

// One loaded hunspell dictionary, shared by every session that opens the
// same file: loading one takes long and holds much memory. Sessions never
// change it; user words are the session's own. Hunspell keeps state while
// it answers, so it is asked only under the engine's lock: a check takes
// one lock, not two, and is done in less than a microsecond.
struct Dictionary
{
    std::unique_ptr<Hunspell> engine;
    std::unique_ptr<DictionaryEncoding> encoding;
};

struct UserLexicon
{
    QString path;
    UserLexiconFile file;
    QSet<QString> accepted;

    void Index()
    {
        accepted.clear();
        for (const QString& entry : file.GetEntries())
            if (const QString word = UserLexiconFile::AcceptedWord(entry); !word.isEmpty())
                accepted.insert(word);
    }
};

using Lexicon = std::variant<std::shared_ptr<Dictionary>, std::shared_ptr<UserLexicon>>;

struct Session
{
    std::map<short, Lexicon> lexicons;
    short nextLex = 0;
    unsigned long options = 0;
};

// The engine's lock: taken for every word checked, so its free path is
// one atomic exchange each way, with no call; a thread that finds it held
// sleeps until it is let go.
class EngineLock
{
public:
    void lock()
    {
        int expected = kFree;
        if (m_state.compare_exchange_strong(expected, kHeld, std::memory_order_acquire))
            return;
        while (m_state.exchange(kWaitedFor, std::memory_order_acquire) != kFree)
            m_state.wait(kWaitedFor, std::memory_order_relaxed);
    }
    void unlock()
    {
        if (m_state.exchange(kFree, std::memory_order_release) == kWaitedFor)
            m_state.notify_one();
    }

private:
    static constexpr int kFree = 0;
    static constexpr int kHeld = 1;
    static constexpr int kWaitedFor = 2;
    std::atomic<int> m_state{kFree};
};

struct Engine
{
    EngineLock lock;
    std::map<short, Session> sessions;
    short nextSession = 0;
    // Kept for the process: every document's sessions use the same few.
    std::map<QString, std::shared_ptr<Dictionary>> loaded;
};

Engine& TheEngine()
{
    static Engine engine;
    return engine;
}

Session* FindSession(Engine& engine, short session)
{
    const auto it = engine.sessions.find(session);
    return it == engine.sessions.end() ? nullptr : &it->second;
}

std::shared_ptr<Dictionary> LoadDictionary(Engine& engine, const QString& dicPath, const QString& affPath)
{
    const QString key = QFileInfo(dicPath).canonicalFilePath();
    if (auto known = engine.loaded[key])
        return known;
    auto dictionary = std::make_shared<Dictionary>();
    const QByteArray aff = QFile::encodeName(affPath);
    const QByteArray dic = QFile::encodeName(dicPath);
    dictionary->engine = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    dictionary->encoding = std::make_unique<DictionaryEncoding>(QByteArray::fromStdString(dictionary->engine->get_dict_encoding()));
    engine.loaded[key] = dictionary;
    return dictionary;
}

bool ReadUserLexicon(const QString& path, UserLexicon& lexicon)
{
    QFileInfo info(path);
    if (!info.exists()) {
        // A new user starts with an empty dictionary.
        if (!QDir().mkpath(info.absolutePath()) || !AtomicReplace::Write(path, QByteArray()))
            return false;
        info.refresh();
    }
    if (!info.isFile() || info.size() > UserLexiconFile::MaxBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (!lexicon.file.Parse(file.readAll()))
        return false;
    lexicon.path = path;
    lexicon.Index();
    return true;
}

// The option tests read the word as a QString, or, for a word of ASCII
// letters (nearly every word), as its own bytes, which need no decoding.
template <typename View>
bool HasDigit(View word)
{
    for (qsizetype i = 0; i < word.size(); ++i)
        if (QChar(word[i]).isDigit())
            return true;
    return false;
}

// Letters only decide case; a word without any has none.
template <typename View>
void CaseOf(View word, bool& firstUpper, int& upper, int& lower)
{
    firstUpper = false;
    upper = lower = 0;
    bool first = true;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c(word[i]);
        if (!c.isLetter())
            continue;
        if (first)
            firstUpper = c.isUpper();
        first = false;
        if (c.isUpper())
            ++upper;
        else if (c.isLower())
            ++lower;
    }
}

// A full stop with a letter or digit on each side: "example.com".
template <typename View>
bool LooksLikeDomain(View word)
{
    for (qsizetype i = 1; i + 1 < word.size(); ++i)
        if (QChar(word[i]) == QLatin1Char('.') && QChar(word[i - 1]).isLetterOrNumber() &&
            QChar(word[i + 1]).isLetterOrNumber())
            return true;
    return false;
}

template <typename View>
bool SkippedByOptions(View word, unsigned long options)
{
    if ((options & SSCE_IGNORE_NUMERIC_OPT) && HasDigit(word))
        return true;
    if ((options & SSCE_IGNORE_DOMAIN_NAMES_OPT) && LooksLikeDomain(word))
        return true;
    constexpr unsigned long caseOptions =
        SSCE_IGNORE_ALL_CAPS_OPT | SSCE_IGNORE_CAPPED_WORD_OPT | SSCE_IGNORE_MIXED_CASE_OPT;
    if ((options & caseOptions) == 0)
        return false;
    bool firstUpper = false;
    int upper = 0, lower = 0;
    CaseOf(word, firstUpper, upper, lower);
    const bool allCaps = upper > 0 && lower == 0;
    if ((options & SSCE_IGNORE_ALL_CAPS_OPT) && allCaps)
        return true;
    if ((options & SSCE_IGNORE_CAPPED_WORD_OPT) && firstUpper && !allCaps)
        return true;
    // Capitals after the first letter, with small letters too: "iPhone".
    if ((options & SSCE_IGNORE_MIXED_CASE_OPT) && lower > 0 && upper > (firstUpper ? 1 : 0))
        return true;
    return false;
}

// A user word stands for itself, and a lower-case one also for its
// capitalised and all-capitals forms, as a dictionary word does.
bool UserAccepts(const UserLexicon& lexicon, const QString& word)
{
    if (lexicon.accepted.isEmpty())
        return false;
    if (lexicon.accepted.contains(word))
        return true;
    const QString lowered = word.toLower();
    if (lowered == word || !lexicon.accepted.contains(lowered))
        return false;
    const QString capitalised = lowered.left(1).toUpper() + lowered.mid(1);
    return word == capitalised || word == word.toUpper();
}

// A dictionary in another encoding than UTF-8 gets the decoded word
// encoded in its own.
template <typename Decoded>
bool DictionaryAccepts(Dictionary& dictionary, const char* utf8, size_t length, const Decoded& decoded)
{
    std::string encoded;
    if (dictionary.encoding->IsUtf8()) {
        encoded.assign(utf8, length);
    } else {
        QByteArray bytes;
        if (!dictionary.encoding->Encode(decoded(), bytes))
            return false;
        encoded = bytes.toStdString();
    }
    return dictionary.engine->spell(encoded);
}

} // namespace

short SSCE_OpenSession()
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    if (engine.sessions.size() >= 0x7FFF)
        return SSCE_ERR_TOO_MANY;
    short id = engine.nextSession;
    while (engine.sessions.count(id))
        id = short(id == 0x7FFF ? 0 : id + 1);
    engine.nextSession = short(id == 0x7FFF ? 0 : id + 1);
    engine.sessions[id];
    return id;
}

short SSCE_CloseSession(short session)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    return engine.sessions.erase(session) ? 0 : SSCE_ERR_BAD_SESSION;
}

short SSCE_OpenLex(short session, const char* fileName, long)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    Session* s = FindSession(engine, session);
    if (!s)
        return SSCE_ERR_BAD_SESSION;
    if (!fileName || !*fileName)
        return SSCE_ERR_FILE;
    if (s->lexicons.size() >= 0x7FFF)
        return SSCE_ERR_TOO_MANY;
    const QString path = QString::fromUtf8(fileName);
    Lexicon lexicon;
    if (path.endsWith(QLatin1String(".dic"), Qt::CaseInsensitive)) {
        const QString aff = path.left(path.size() - 4) + QLatin1String(".aff");
        if (!QFileInfo(path).isFile() || !QFileInfo(aff).isFile())
            return SSCE_ERR_FILE;
        lexicon = LoadDictionary(engine, path, aff);
    } else {
        auto user = std::make_shared<UserLexicon>();
        if (!ReadUserLexicon(path, *user))
            return SSCE_ERR_FILE;
        lexicon = user;
    }
    short id = s->nextLex;
    while (s->lexicons.count(id))
        id = short(id == 0x7FFF ? 0 : id + 1);
    s->nextLex = short(id == 0x7FFF ? 0 : id + 1);
    s->lexicons[id] = std::move(lexicon);
    return id;
}

short SSCE_CloseLex(short session, short lex)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    Session* s = FindSession(engine, session);
    if (!s)
        return SSCE_ERR_BAD_SESSION;
    return s->lexicons.erase(lex) ? 0 : SSCE_ERR_BAD_LEX;
}

long SSCE_SetOption(short session, unsigned long option, unsigned long value)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    Session* s = FindSession(engine, session);
    if (!s)
        return SSCE_ERR_BAD_SESSION;
    const long before = (s->options & option) == option && option != 0 ? 1 : 0;
    if (value)
        s->options |= option;
    else
        s->options &= ~option;
    return before;
}

short SSCE_CheckWord(short session, const char* word, char* replacement, long replacementSize)
{
    if (replacement && replacementSize > 0)
        replacement[0] = '\0';
    if (!word)
        return SSCE_ERR_BAD_WORD;
    // The length and whether the word is ASCII, in one pass.
    size_t length = 0;
    unsigned char bits = 0;
    for (; word[length]; ++length)
        bits |= static_cast<unsigned char>(word[length]);
    const bool ascii = bits < 0x80;
    // Decoded only where something needs the characters.
    QString text;
    const auto decoded = [&]() -> const QString& {
        if (text.isEmpty())
            text = QString::fromUtf8(word, qsizetype(length));
        return text;
    };
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    Session* s = FindSession(engine, session);
    if (!s)
        return SSCE_ERR_BAD_SESSION;
    if (length == 0)
        return 0;
    const bool skipped = ascii ? SkippedByOptions(QLatin1StringView(word, qsizetype(length)), s->options)
                               : SkippedByOptions(QStringView(decoded()), s->options);
    if (skipped || (!ascii && decoded().isEmpty()))
        return 0;
    for (const auto& [id, lexicon] : s->lexicons) {
        if (const auto* user = std::get_if<std::shared_ptr<UserLexicon>>(&lexicon)) {
            if (!(*user)->accepted.isEmpty() && UserAccepts(**user, decoded()))
                return 0;
        } else if (DictionaryAccepts(*std::get<std::shared_ptr<Dictionary>>(lexicon), word, length, decoded)) {
            return 0;
        }
    }
    return SSCE_MISSPELLED_WORD_RSLT;
}

short SSCE_Suggest(short session, const char* word, short, char* buffer, long size, short* scores, short count)
{
    if (!buffer || size < 1)
        return SSCE_ERR_BUFFER;
    buffer[0] = '\0';
    Engine& engine = TheEngine();
    std::vector<std::shared_ptr<Dictionary>> dictionaries;
    {
        const std::lock_guard<EngineLock> guard(engine.lock);
        Session* s = FindSession(engine, session);
        if (!s)
            return SSCE_ERR_BAD_SESSION;
        for (const auto& [id, lexicon] : s->lexicons)
            if (const auto* dictionary = std::get_if<std::shared_ptr<Dictionary>>(&lexicon))
                dictionaries.push_back(*dictionary);
    }
    if (!word)
        return SSCE_ERR_BAD_WORD;
    const QString text = QString::fromUtf8(word);
    std::vector<QString> suggestions;
    for (const auto& dictionary : dictionaries) {
        QByteArray encoded;
        if (!dictionary->encoding->Encode(text, encoded))
            continue;
        std::vector<std::string> found;
        {
            const std::lock_guard<EngineLock> guard(engine.lock);
            found = dictionary->engine->suggest(encoded.toStdString());
        }
        for (const std::string& s : found) {
            const QString decoded = dictionary->encoding->Decode(QByteArray::fromStdString(s));
            if (!decoded.isEmpty() && std::find(suggestions.begin(), suggestions.end(), decoded) == suggestions.end())
                suggestions.push_back(decoded);
        }
    }
    long used = 0;
    short written = 0;
    for (const QString& suggestion : suggestions) {
        if (written >= count)
            break;
        const QByteArray utf8 = suggestion.toUtf8();
        // Room for this one, its NUL and the closing empty string.
        if (used + utf8.size() + 2 > size)
            break;
        std::memcpy(buffer + used, utf8.constData(), size_t(utf8.size()));
        used += utf8.size();
        buffer[used++] = '\0';
        if (scores)
            scores[written] = short(std::max(0, 100 - written));
        ++written;
    }
    buffer[used] = '\0';
    return written;
}

namespace {

UserLexicon* FindUserLexicon(Engine& engine, short session, short lex, short& error)
{
    Session* s = FindSession(engine, session);
    if (!s) {
        error = SSCE_ERR_BAD_SESSION;
        return nullptr;
    }
    const auto it = s->lexicons.find(lex);
    const auto* user = it == s->lexicons.end() ? nullptr : std::get_if<std::shared_ptr<UserLexicon>>(&it->second);
    if (!user) {
        error = SSCE_ERR_BAD_LEX;
        return nullptr;
    }
    return user->get();
}

bool Store(UserLexicon& lexicon, std::vector<QString> entries)
{
    UserLexiconFile file;
    file.SetEntries(std::move(entries));
    if (!AtomicReplace::Write(lexicon.path, file.Write()))
        return false;
    lexicon.file = std::move(file);
    lexicon.Index();
    return true;
}

bool IsEntryText(const QString& text)
{
    return !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

} // namespace

short SSCE_AddToLex(short session, short lex, const char* word, char action, const char* otherWord)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    short error = 0;
    UserLexicon* lexicon = FindUserLexicon(engine, session, lex, error);
    if (!lexicon)
        return error;
    const QString text = word ? QString::fromUtf8(word) : QString();
    const QString other = otherWord ? QString::fromUtf8(otherWord) : QString();
    if (text.isEmpty() || !IsEntryText(text) || !IsEntryText(other) || action == '\t' || action == '\n' ||
        action == '\r' || action == '\0')
        return SSCE_ERR_BAD_WORD;
    QString entry = text + QLatin1Char('\t') + QLatin1Char(action);
    if (!other.isEmpty())
        entry += QLatin1Char('\t') + other;
    std::vector<QString> entries = lexicon->file.GetEntries();
    if (std::find(entries.begin(), entries.end(), entry) != entries.end())
        return 0;
    entries.push_back(entry);
    return Store(*lexicon, std::move(entries)) ? 0 : SSCE_ERR_FILE;
}

short SSCE_ClearLex(short session, short lex)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    short error = 0;
    UserLexicon* lexicon = FindUserLexicon(engine, session, lex, error);
    if (!lexicon)
        return error;
    return Store(*lexicon, {}) ? 0 : SSCE_ERR_FILE;
}

long SSCE_GetLexInfo(short session, short lex, long* size, short* format, short* language)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    short error = 0;
    UserLexicon* lexicon = FindUserLexicon(engine, session, lex, error);
    if (!lexicon)
        return error;
    long bytes = 1;
    for (const QString& entry : lexicon->file.GetEntries())
        bytes += long(entry.toUtf8().size()) + 1;
    if (size)
        *size = bytes;
    if (format)
        *format = 0;
    if (language)
        *language = 0;
    return 0;
}

long SSCE_GetLex(short session, short lex, char* buffer, long size)
{
    Engine& engine = TheEngine();
    const std::lock_guard<EngineLock> guard(engine.lock);
    short error = 0;
    UserLexicon* lexicon = FindUserLexicon(engine, session, lex, error);
    if (!lexicon)
        return error;
    if (!buffer || size < 1)
        return SSCE_ERR_BUFFER;
    long used = 0;
    for (const QString& entry : lexicon->file.GetEntries()) {
        const QByteArray utf8 = entry.toUtf8();
        if (used + utf8.size() + 2 > size) {
            buffer[used] = '\0';
            return SSCE_ERR_BUFFER;
        }
        std::memcpy(buffer + used, utf8.constData(), size_t(utf8.size()));
        used += utf8.size();
        buffer[used++] = '\0';
    }
    buffer[used] = '\0';
    return used + 1;
}
