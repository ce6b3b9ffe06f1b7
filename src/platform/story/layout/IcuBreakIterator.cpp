/*
 * Wraps one ICU break iterator, opened once and pointed at a new text on each Boundaries call. The
 * const methods still move that iterator through m_data, so two calls on one object must not
 * overlap.
 */
#include "platform/story/layout/IcuBreakIterator.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <limits>

namespace Story {

struct IcuBreakIterator::Data
{
    UBreakIterator* iterator = nullptr;
};

IcuBreakIterator::IcuBreakIterator(Kind kind, const QString& locale) : m_data(std::make_unique<Data>())
{
    const UBreakIteratorType type = kind == Kind::Line   ? UBRK_LINE
                                    : kind == Kind::Word ? UBRK_WORD
                                                         : UBRK_CHARACTER;
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.toLatin1();
    m_data->iterator = ubrk_open(type, name.constData(), nullptr, 0, &status);
    if (U_FAILURE(status))
    {
        ubrk_close(m_data->iterator);
        // ICU functions do nothing when handed a failed status, so it must be reset before the
        // second attempt.
        status = U_ZERO_ERROR;
        m_data->iterator = ubrk_open(type, "", nullptr, 0, &status);
        if (U_FAILURE(status))
            m_data->iterator = nullptr;
    }
}

IcuBreakIterator::~IcuBreakIterator()
{
    if (m_data->iterator)
        ubrk_close(m_data->iterator);
}

bool IcuBreakIterator::SetText(QStringView text) const
{
    if (!m_data->iterator || text.size() > std::numeric_limits<int32_t>::max())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the caller's buffer in place, so the text must stay alive until the walk in
    // Boundaries ends.
    ubrk_setText(m_data->iterator, text.utf16(), int32_t(text.size()), &status);
    return U_SUCCESS(status);
}

std::vector<IcuBreakIterator::Boundary> IcuBreakIterator::Boundaries(QStringView text) const
{
    std::vector<Boundary> boundaries;
    // Start and end coincide here, so 0 is listed once.
    if (text.isEmpty())
        return {{0, 0}};
    if (!SetText(text))
        return {{0, 0}, {int(text.size()), 0}};
    // The rule status belongs to the iterator's current position, so it is read before moving on.
    for (int32_t at = ubrk_first(m_data->iterator); at != UBRK_DONE; at = ubrk_next(m_data->iterator))
        boundaries.push_back({at, ubrk_getRuleStatus(m_data->iterator)});
    return boundaries;
}

} // namespace Story
