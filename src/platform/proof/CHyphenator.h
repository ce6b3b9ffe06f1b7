#pragma once

#include <QString>

#include <memory>

#include "platform/story/layout/IHyphenator.h"

// Hyphenation by pattern dictionaries (libhyphen), English through the
// US English dictionary the program installs. A dictionary that is missing
// or cannot be read leaves every word unhyphenated.
class CHyphenator : public Story::IHyphenator
{
public:
    // Where Debian puts the US English patterns.
    static QString DefaultDictionaryPath();
    // Words longer than this (in UTF-8 bytes) are left whole: no real word
    // is, and the pattern library is not asked about unbounded input.
    static constexpr int MaxWordBytes = 100;

    explicit CHyphenator(const QString& dictionaryPath = DefaultDictionaryPath());
    // The hyphenator on the default dictionary, read once for the process,
    // that every document's root is given.
    static std::shared_ptr<const CHyphenator> GetShared();
    ~CHyphenator() override;
    CHyphenator(const CHyphenator&) = delete;
    CHyphenator& operator=(const CHyphenator&) = delete;

    bool HasDictionary() const;
    // English of any country (primary language 9) and no language (0) use
    // the dictionary; other languages are not hyphenated. No break comes
    // closer than two characters to the start or three to the end.
    std::vector<int> Hyphenate(QStringView word, int languageCode) const override;

private:
    struct Dictionary;
    std::unique_ptr<Dictionary> m_dictionary;
};
