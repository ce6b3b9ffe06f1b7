#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// A session of its own on the user dictionary alone, for one edit of it.
class UserDictionarySession
{
public:
    // Words the dictionary takes: 1 to 79 characters.
    static constexpr int kMaxWordLength = 79;

    explicit UserDictionarySession(const CString& path);
    ~UserDictionarySession();
    UserDictionarySession(const UserDictionarySession&) = delete;
    UserDictionarySession& operator=(const UserDictionarySession&) = delete;

    bool IsOpen() const { return m_nLexicon >= 0; }
    static bool IsValidWord(const CString& word);
    bool AddWord(const CString& word);
    bool Clear();
    void ReadWords(std::vector<CString>& out) const;

private:
    short m_nSession = -1;
    short m_nLexicon = -1;
};
