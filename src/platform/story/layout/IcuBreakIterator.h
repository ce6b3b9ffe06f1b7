#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace Story {

// ICU's break iterator of one kind for one locale, over one text at a time:
// the code the line, word and character boundary finders share. Like them,
// one object serves one thread (composition runs on the UI thread).
class IcuBreakIterator
{
public:
    enum class Kind
    {
        Character,
        Word,
        Line
    };
    struct Boundary
    {
        int position;
        int status; // ICU's rule status of the boundary
    };

    // A locale ICU does not know behaves as the root locale.
    IcuBreakIterator(Kind kind, const QString& locale);
    ~IcuBreakIterator();
    IcuBreakIterator(const IcuBreakIterator&) = delete;
    IcuBreakIterator& operator=(const IcuBreakIterator&) = delete;

    // Every boundary of the text, its start (0) and end included. A text
    // ICU cannot take gives its start and end only.
    std::vector<Boundary> Boundaries(QStringView text) const;

private:
    struct Data;
    bool SetText(QStringView text) const;
    std::unique_ptr<Data> m_data;
};

} // namespace Story
