#include "platform/proof/CHyphenator.h"

#include <QFile>
#include <QFileInfo>

#include <hyphen.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int MinBefore = 2;
constexpr int MinAfter = 3;
constexpr int EnglishPrimaryLanguage = 0x09;

bool IsEnglishOrNone(int languageCode)
{
    return languageCode == 0 || (languageCode & 0x3FF) == EnglishPrimaryLanguage;
}

} // namespace

struct CHyphenator::Dictionary
{
    HyphenDict* dict = nullptr;
    ~Dictionary()
    {
        if (dict)
            hnj_hyphen_free(dict);
    }
};

QString CHyphenator::DefaultDictionaryPath()
{
    return QStringLiteral("/usr/share/hyphen/hyph_en_US.dic");
}

CHyphenator::CHyphenator(const QString& dictionaryPath) : m_dictionary(std::make_unique<Dictionary>())
{
    if (!QFileInfo(dictionaryPath).isFile())
        return;
    const QByteArray path = QFile::encodeName(dictionaryPath);
    m_dictionary->dict = hnj_hyphen_load(path.constData());
}

CHyphenator::~CHyphenator() = default;

std::shared_ptr<const CHyphenator> CHyphenator::GetShared()
{
    static const std::shared_ptr<const CHyphenator> shared = std::make_shared<const CHyphenator>();
    return shared;
}

bool CHyphenator::HasDictionary() const
{
    return m_dictionary->dict != nullptr;
}

std::vector<int> CHyphenator::Hyphenate(QStringView word, int languageCode) const
{
    HyphenDict* dict = m_dictionary->dict;
    if (!dict || !IsEnglishOrNone(languageCode) || word.isEmpty())
        return {};
    // The patterns are lower case, in the dictionary's encoding: UTF-8, or
    // a one-byte set of which only Latin-1 is taken.
    const QString lower = word.toString().toLower();
    if (lower.size() != word.size())
        return {};
    const bool utf8 = dict->utf8 != 0;
    QByteArray encoded;
    // The code unit where each character (code point) starts: the pattern
    // library marks breaks by character.
    std::vector<int> unitOfCharacter;
    for (qsizetype i = 0; i < lower.size(); ++i)
    {
        const qsizetype units = lower[i].isHighSurrogate() && i + 1 < lower.size() ? 2 : 1;
        unitOfCharacter.push_back(int(i));
        if (utf8)
            encoded += lower.mid(i, units).toUtf8();
        else if (units == 1 && lower[i].unicode() < 256)
            encoded += char(lower[i].unicode());
        else
            return {};
        i += units - 1;
    }
    if (encoded.size() > MaxWordBytes)
        return {};

    const int size = int(encoded.size());
    std::vector<char> hyphens(size_t(size) + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int failed = hnj_hyphen_hyphenate3(dict, encoded.constData(), size, hyphens.data(), nullptr, &rep, &pos,
                                            &cut, MinBefore, MinAfter, MinBefore, MinAfter);
    const int characters = int(unitOfCharacter.size());
    if (rep)
    {
        // Breaks that change the spelling are not offered.
        for (int i = 0; i < characters; ++i)
            if (rep[i])
            {
                std::free(rep[i]);
                hyphens[size_t(i)] = '0';
            }
        std::free(rep);
        std::free(pos);
        std::free(cut);
    }
    if (failed)
        return {};

    // An odd digit at character k: a hyphen may follow it.
    std::vector<int> positions;
    for (int k = MinBefore - 1; k + MinAfter < characters; ++k)
        if ((hyphens[size_t(k)] - '0') % 2 == 1)
            positions.push_back(unitOfCharacter[size_t(k + 1)]);
    return positions;
}
