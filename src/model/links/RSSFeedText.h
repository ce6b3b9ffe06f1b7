#pragma once

#include <QString>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/StringFormat.h"

// The text of one feed file. Each write is a line ending in "\r\n"; the line
// break and the indentation of the current level (four blanks a level) are
// put out just before the next text, so the file's last line has no break.
class RSSFeedText
{
public:
    static constexpr int kIndentStep = 4;

    void Write(const CString& text);
    template <typename... Args>
    void WriteFormat(FormatString<std::type_identity_t<Args>...> format, const Args&... args)
    {
        CString text;
        text.Format(format, args...);
        Write(text);
    }
    void Indent() { ++m_nLevel; }
    // Never below the first level.
    void Outdent()
    {
        if (m_nLevel > 0)
            --m_nLevel;
    }
    const QString& GetText() const { return m_text; }
    QByteArray ToUtf8() const { return m_text.toUtf8(); }

private:
    QString m_text;
    int m_nLevel = 0;
    bool m_bBreakPending = false;
};

// The five XML characters as entities; characters XML 1.0 does not allow
// (control characters, lone surrogates, U+FFFE and U+FFFF) are left out, so
// that no text makes the feed unreadable.
CString EscapeFeedText(const CString& text);
// "03 Jan 2027 10:04:05 GMT": day, English month, year and time of the
// stored UTC date; no weekday.
CString FormatRfc822Date(const COleDateTime& utc);
// The explicit element of a podcast's channel or item: "yes" for 1,
// "clean" for 0, nothing for any other value.
void WriteITunesExplicit(RSSFeedText& target, int value);
