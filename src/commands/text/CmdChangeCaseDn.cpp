/*
 * Decides which words title case leaves in lower case, from a word list per language.
 * IsTitleCaseException takes the language from the glyph state and loads that language's list when
 * it differs from the one held. LoadExceptions finds the file name through the registry, and
 * ReadExceptionFile maps the file, checks its encoding and has ParseExceptions cut it into words.
 * The list has to stay sorted and lower case, because the lookup is a binary search.
 */
#include "commands/text/CmdChangeCaseDn.h"

#include <algorithm>
#include <string>

#include <QChar>
#include <QFile>
#include <QString>

#include "document/text/LanguageList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"

namespace {
const char16_t* const kExceptionsValue = u"Title Case Exceptions";

// The file named under the language's key, in the user's registry or else
// the installation's.
CString ExceptionFileName(const CString& languageKey)
{
    VCAppRegistry* registries = VCAppRegistry::Instance();
    // Registry 0 is asked before registry 2, and the first name that is not empty wins.
    for (const int type : {0, 2}) {
        const VCRegistry* registry = registries->GetRegistry(type);
        const CString name = registry ? registry->GetString(languageKey, CString(kExceptionsValue)) : CString();
        if (!name.IsEmpty())
            return name;
    }
    return CString();
}
} // namespace

CmdChangeCaseDn::CmdChangeCaseDn(Story::ChangeCase::Type type, const LanguageList* languages)
    : CCmdChangeCase(type), m_pLanguages(languages)
{
}

// A copy has made no change yet: it takes the case and the languages only.
CmdChangeCaseDn::CmdChangeCaseDn(const CmdChangeCaseDn& other)
    : CCmdChangeCase(other.GetType()), m_pLanguages(other.m_pLanguages), m_nLoadedLanguage(other.m_nLoadedLanguage),
      m_exceptions(other.m_exceptions)
{
}

CmdChangeCaseDn::~CmdChangeCaseDn() = default;

Story::CCmd* CmdChangeCaseDn::BaseClone() const
{
    return new CmdChangeCaseDn(*this);
}

bool CmdChangeCaseDn::IsTitleCaseException(const CString& word, int length, const Story::CLogGlyphState& state)
{
    const int language = state.GetAtts() ? state.GetAtts()->GetLanguageCode() : 0;
    if (language == LanguageList::kNone || language == LanguageList::kUnknown)
        return false;
    if (language != m_nLoadedLanguage)
        LoadExceptions(language);
    if (m_exceptions.empty())
        return false;
    // Just the first length characters are compared; a negative length becomes 0.
    CString lower = word.Left(std::max(0, length));
    lower.MakeLower();
    return std::binary_search(m_exceptions.begin(), m_exceptions.end(), lower);
}

void CmdChangeCaseDn::LoadExceptions(int language)
{
    // Noted before anything can fail, so a language without an entry or file is not looked up
    // again for each word.
    m_nLoadedLanguage = language;
    m_exceptions.clear();
    const LanguageList::Entry* entry = m_pLanguages ? m_pLanguages->FindById(language) : nullptr;
    if (!entry)
        return;
    const CString fileName = ExceptionFileName(LanguageList::GetLanguageKey(*entry));
    if (!fileName.IsEmpty())
        ReadExceptionFile(fileName, m_exceptions);
}

bool CmdChangeCaseDn::IsTextUnicode(const unsigned char* bytes, size_t size)
{
    if (size < 2 || size % 2 != 0)
        return false;
    if (bytes[0] == 0xFF && bytes[1] == 0xFE)
        return true;
    // Without a byte-order mark: little-endian code units, no NUL, no lone
    // surrogate, and some of them of one byte (spaces, line ends, Latin
    // letters), which eight-bit text never has.
    bool narrow = false;
    for (size_t i = 0; i < size; i += 2) {
        const char16_t unit = char16_t(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            return false;
        if (QChar::isHighSurrogate(unit)) {
            // A pair needs four bytes: with size 6, a high surrogate at i = 4 has no partner and
            // the text is refused.
            if (i + 3 >= size || !QChar::isLowSurrogate(char16_t(bytes[i + 2] | (bytes[i + 3] << 8))))
                return false;
            i += 2;
            continue;
        }
        if (QChar::isLowSurrogate(unit))
            return false;
        // Eight-bit "of" (6F 66) reads as the one unit 0x666F, whose high byte is not 0, so it
        // does not set narrow; UTF-16 "o" (6F 00) does.
        narrow = narrow || bytes[i + 1] == 0;
    }
    return narrow;
}

void CmdChangeCaseDn::ParseExceptions(const char16_t* text, size_t count, std::vector<CString>& words)
{
    QString word;
    auto flush = [&] {
        if (!word.isEmpty())
            words.push_back(CString(word.toLower()));
        word.clear();
    };
    for (size_t i = 0; i < count; ++i) {
        const char16_t c = text[i];
        if (c == u'/' && i + 1 < count && text[i + 1] == u'/') {
            flush();
            // Stops on the line feed, which the loop's own ++i then steps over; the word before
            // the slashes is already stored.
            while (i < count && text[i] != u'\n')
                ++i;
            continue;
        }
        // Whatever is no letter or digit separates words, so "don't" gives "don" and "t", and a
        // leading byte-order mark drops out here.
        if (!QChar::isLetterOrNumber(c)) {
            flush();
            continue;
        }
        word += QChar(c);
        // A run of 300 letters is stored as pieces of 256 and 44.
        if (word.size() == kMaxWordLength)
            flush();
    }
    flush();
    std::sort(words.begin(), words.end());
}

bool CmdChangeCaseDn::ReadExceptionFile(const CString& fileName, std::vector<CString>& words)
{
    words.clear();
    QFile file(fileName.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An empty file is a valid list without words, answered before the mapping, which needs some
    // bytes.
    if (size == 0)
        return true;
    const uchar* bytes = file.map(0, size);
    if (!bytes)
        return false;
    // This also refuses odd sizes, so halving the size below loses no byte.
    if (!IsTextUnicode(bytes, static_cast<size_t>(size))) {
        const QByteArray message = ("\"" + fileName.ToQString() + "\" does not contain unicode").toUtf8();
        VCAssertFailed(message.constData(), __func__, __FILE__, __LINE__);
        file.unmap(const_cast<uchar*>(bytes));
        return false;
    }
    // Mapped pages need not be aligned for char16_t: copy the units out.
    std::u16string text(static_cast<size_t>(size) / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    file.unmap(const_cast<uchar*>(bytes));
    ParseExceptions(text.data(), text.size(), words);
    return true;
}
