/*
 * Serves placeholder text in pieces cut at line feeds, spaces or sentence marks. The three end
 * finders give the index of a piece's last character or -1, and Piece and MovePast both take that
 * index, so reading and advancing agree on the cut. Reading does not move the position.
 */
#include "document/TextGenerator.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

#include "platform/mfc/MessageClock.h"

namespace {

constexpr int kPlaceholderText = 1010;

// The 8-bit text stored with the program.
CString LoadPlaceholderText()
{
    QFile file(QStringLiteral(":/text/%1.txt").arg(kPlaceholderText));
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    return CString(QString::fromLatin1(file.readAll()));
}

CString WithoutCarriageReturns(const CString& text)
{
    QString plain = text.ToQString();
    plain.remove(QChar(13));
    return CString(plain);
}

bool IsSentenceMark(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

} // namespace

TextGenerator::TextGenerator(const CString& text) : m_strText(WithoutCarriageReturns(text))
{
}

TextGenerator::TextGenerator() : TextGenerator(LoadPlaceholderText())
{
    const int length = m_strText.GetLength();
    if (length == 0)
        return;
    // Seeded by the tick count, so that two runs start at different places.
    QRandomGenerator random(static_cast<quint32>(MessageClock::Get().GetTickCount()));
    // The draw lies between 0 and length - 1, usually inside a paragraph, so the step below goes
    // on to the next paragraph's start, or to 0 after the last line feed.
    m_nPosition = static_cast<int>(random.bounded(static_cast<quint32>(length)));
    // Start at a paragraph.
    MovePast(ParagraphEnd());
}

void TextGenerator::SetPosition(int position)
{
    // The length itself is allowed: there a piece is empty and the next move wraps to 0.
    m_nPosition = std::clamp(position, 0, m_strText.GetLength());
}

int TextGenerator::ParagraphEnd() const
{
    return static_cast<int>(m_strText.ToQString().indexOf(QChar(10), m_nPosition));
}

int TextGenerator::WordEnd() const
{
    return static_cast<int>(m_strText.ToQString().indexOf(QChar(32), m_nPosition));
}

int TextGenerator::SentenceEnd() const
{
    const QString text = m_strText.ToQString();
    qsizetype at = m_nPosition;
    while (at < text.size() && !IsSentenceMark(text[at]))
        ++at;
    if (at >= text.size())
        return -1;
    // Takes closing marks and quotes together. In the text Stop!" Go the mark is at 4 and the
    // quote at 5, so 6, the blank, is returned and the next sentence starts at G.
    while (at < text.size() && (IsSentenceMark(text[at]) || text[at] == u'"'))
        ++at;
    return at < text.size() ? static_cast<int>(at) : -1;
}

CString TextGenerator::Piece(int end) const
{
    const QString text = m_strText.ToQString();
    return CString(end < 0 ? text.mid(m_nPosition) : text.mid(m_nPosition, end - m_nPosition + 1));
}

void TextGenerator::MovePast(int end)
{
    m_nPosition = end < 0 || end + 1 >= m_strText.GetLength() ? 0 : end + 1;
}

bool TextGenerator::Contains(const CString& phrase) const
{
    const QString text = m_strText.ToQString();
    const QString trimmed = phrase.ToQString().trimmed();
    if (text.contains(trimmed))
        return true;
    // For "one two three" the blanks are at 3 and 7, so "one two" is sought. With fewer than two
    // blanks there is no second try.
    const qsizetype first = trimmed.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : trimmed.indexOf(u' ', first + 1);
    return second >= 0 && text.contains(trimmed.left(second));
}
