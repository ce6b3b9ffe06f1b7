/*
 * Looks up meanings, synonyms and antonyms of a word in a thesaurus database, with one engine
 * session per object. A word leads to meanings through GetMeanings, and each meaning can be passed
 * on to GetSynonyms or GetAntonym. The engine names a meaning by one category string, so
 * CategoryOf and Split convert between that string and the name with its part of speech. Without a
 * session lookups find nothing, while the static text helpers work without one.
 */
#include "text/proofing/Thesaurus.h"

#include <QChar>
#include <QFile>

#include <array>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/proof/ThesDB.h"

namespace {

constexpr int kBuffer = 128;

struct Label
{
    UINT id;
    int partOfSpeech;
};
// In the order a shown text is searched for them.
constexpr Label kLabels[] = {{5727, Thesaurus::kAdjective}, {5728, Thesaurus::kAdverb}, {5730, Thesaurus::kNoun},
                             {5732, Thesaurus::kVerb},      {5729, Thesaurus::kAntonym}};

// The category name the engine knows a meaning by.
QByteArray CategoryOf(const ThesaurusMeaning& meaning)
{
    std::array<char, kBuffer> buffer{};
    const QByteArray name = meaning.name.ToQString().toUtf8();
    // A result of 0 or less means no category name could be made, and the caller gets an empty
    // one.
    if (ThesDB_MakeCategoryName(name.constData(), meaning.partOfSpeech, buffer.data(), kBuffer) <= 0)
        return QByteArray();
    return QByteArray(buffer.data());
}

ThesaurusMeaning Split(const char* category)
{
    std::array<char, kBuffer> bare{};
    long partOfSpeech = 0;
    ThesaurusMeaning meaning;
    if (ThesDB_SplitCategoryName(category, bare.data(), kBuffer, &partOfSpeech) > 0) {
        meaning.name = CString(QString::fromUtf8(bare.data()));
        meaning.partOfSpeech = int(partOfSpeech);
    }
    return meaning;
}

} // namespace

Thesaurus::Thesaurus(const LanguageList::Entry* language)
{
    if (!language)
        return;
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    const CString key = LanguageList::GetLanguageKey(*language);
    // No registry or no "Thesaurus" value for the language leaves the object without a session.
    if (!registry || !registry->GetValueType(key, CString(u"Thesaurus")))
        return;
    const QByteArray file = QFile::encodeName(registry->GetString(key, CString(u"Thesaurus")).ToQString());
    m_nSession = ThesDB_OpenSession();
    if (m_nSession < 0)
        return;
    if (ThesDB_OpenThesaurus(m_nSession, file.constData()) < 0) {
        ThesDB_CloseSession(m_nSession);
        // Back to -1, so that the destructor does not close the session a second time.
        m_nSession = -1;
    }
}

Thesaurus::~Thesaurus()
{
    if (m_nSession >= 0)
        ThesDB_CloseSession(m_nSession);
}

void Thesaurus::GetMeanings(std::vector<ThesaurusMeaning>& out, const CString& word) const
{
    // Cleared before the session test, so old results do not survive a lookup without a session.
    // As word is read later, it must not refer to a name inside out.
    out.clear();
    if (m_nSession < 0)
        return;
    const QByteArray text = word.ToQString().toUtf8();
    std::array<char, kBuffer> buffer{};
    // The next call is given just the session, so the place in the list is kept there. The loop
    // has to finish before another listing starts on the same session.
    for (int r = ThesDB_GetFirstCategory(m_nSession, text.constData(), buffer.data(), kBuffer); r > 0;
         r = ThesDB_GetNextCategory(m_nSession, buffer.data(), kBuffer))
        out.push_back(Split(buffer.data()));
}

void Thesaurus::GetSynonyms(std::vector<CString>& out, const ThesaurusMeaning& meaning) const
{
    out.clear();
    if (m_nSession < 0)
        return;
    const QByteArray category = CategoryOf(meaning);
    std::array<char, kBuffer> buffer{};
    for (int r = ThesDB_GetFirstSynonym(m_nSession, category.constData(), buffer.data(), kBuffer); r > 0;
         r = ThesDB_GetNextSynonym(m_nSession, buffer.data(), kBuffer))
        out.emplace_back(QString::fromUtf8(buffer.data()));
}

bool Thesaurus::GetAntonym(ThesaurusMeaning& out, const ThesaurusMeaning& meaning) const
{
    if (m_nSession < 0)
        return false;
    // Worked out before out is written, so out and meaning may be the same object. On a false
    // return out is unchanged.
    const QByteArray category = CategoryOf(meaning);
    std::array<char, kBuffer> buffer{};
    if (ThesDB_GetCategoryAntonym(m_nSession, category.constData(), buffer.data(), kBuffer) <= 0)
        return false;
    out = Split(buffer.data());
    // Replaces the part of speech from the category, so that GetMeaningText shows the antonym
    // label.
    out.partOfSpeech = kAntonym;
    return true;
}

CString Thesaurus::GetMeaningText(const ThesaurusMeaning& meaning)
{
    for (const Label& label : kLabels)
        if (label.partOfSpeech == meaning.partOfSpeech)
            return meaning.name + CString(u" ") + LoadResString(label.id);
    // A part of speech without a label gives the bare name.
    return meaning.name;
}

ThesaurusMeaning Thesaurus::ParseMeaningText(const CString& text)
{
    ThesaurusMeaning meaning;
    meaning.name = text;
    for (const Label& label : kLabels) {
        // The first label in table order that occurs in the text wins, which matters if one
        // label's text is contained in another's.
        const int at = text.Find(LoadResString(label.id));
        if (at < 0)
            continue;
        meaning.partOfSpeech = label.partOfSpeech;
        // One character less than the label's start also drops the space GetMeaningText put in:
        // after "happy" the label starts at 6 and Left(5) gives "happy". A text that starts with
        // the label stays whole as the name.
        if (at > 0)
            meaning.name = text.Left(at - 1);
        break;
    }
    return meaning;
}

bool Thesaurus::GetFirstWord(CString& word, int& start, const CString& text)
{
    const QString s = text.ToQString();
    qsizetype i = 0;
    // Skips leading characters that are neither letter nor digit. For "  don't" start is 2 and the
    // word is "don", as the apostrophe ends it. If nothing qualifies, start is the text's length,
    // the word is empty and the result false.
    while (i < s.size() && !s[i].isLetterOrNumber())
        ++i;
    start = int(i);
    qsizetype end = i;
    while (end < s.size() && s[end].isLetterOrNumber())
        ++end;
    word = CString(s.mid(i, end - i));
    return end > i;
}
