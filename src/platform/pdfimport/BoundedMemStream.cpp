/*
 * Serves bytes from memory while charging each read to a budget shared by the stream, its copies
 * and its substreams. Draw does the charging; after it first refuses, the budget stays spent for
 * all of them.
 */
#include "platform/pdfimport/BoundedMemStream.h"

#include <utility>

BoundedMemStream::BoundedMemStream(const char* bytes, Goffset start, Goffset length, Object&& dict,
                                   std::shared_ptr<Budget> budget)
    : BaseMemStream<const char>(bytes, start, length, std::move(dict))
    , m_budget(std::move(budget))
{
}

BaseStream* BoundedMemStream::copy()
{
    return new BoundedMemStream(buf, getStart(), getLength(), dict.copy(), m_budget);
}

Stream* BoundedMemStream::makeSubStream(Goffset subStart, bool limited, Goffset subLength, Object&& subDict)
{
    const Goffset end = getStart() + getLength();
    // Cuts a substream without a limit, or one reaching too far, at this stream's end.
    if (!limited || subStart + subLength > end)
        subLength = end - subStart;
    return new BoundedMemStream(buf, subStart, subLength, std::move(subDict), m_budget);
}

bool BoundedMemStream::Draw(Goffset count)
{
    // A request beyond the rest takes it all: with 3 left, asking for 5 yields nothing.
    if (m_budget->left < count) {
        m_budget->left = 0;
        m_budget->spent = true;
        return false;
    }
    m_budget->left -= count;
    return true;
}

int BoundedMemStream::getChar()
{
    return Draw(1) ? BaseMemStream<const char>::getChar() : EOF;
}

int BoundedMemStream::lookChar()
{
    // Looking ahead costs nothing, but it must also end once the budget is spent.
    return m_budget->spent ? EOF : BaseMemStream<const char>::lookChar();
}

int BoundedMemStream::getUnfilteredChar()
{
    return getChar();
}

bool BoundedMemStream::hasGetChars()
{
    return true;
}

int BoundedMemStream::getChars(int nChars, unsigned char* buffer)
{
    if (nChars <= 0 || !Draw(nChars))
        return 0;
    int n = 0;
    // Calls the base reader because Draw has already charged for the whole block.
    for (int c; n < nChars && (c = BaseMemStream<const char>::getChar()) != EOF; ++n)
        buffer[n] = static_cast<unsigned char>(c);
    return n;
}
