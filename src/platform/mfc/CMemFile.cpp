/*
 * Gives the CFile interface over a byte array, with no descriptor or path behind it. The
 * operations share m_data and m_position; the position may lie past the end, where Read returns
 * nothing and Write first zeroes the gap. The content operations replace the base ones and do not
 * use the base's open check, so the file works without an Open, which here fails.
 */
#include "platform/mfc/CMemFile.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// Half the range, so that doubling the size in Write cannot overflow qsizetype.
constexpr ULONGLONG MaxSize = static_cast<ULONGLONG>(std::numeric_limits<qsizetype>::max() / 2);

} // namespace

// Zero is replaced because Write divides by m_growBytes.
CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024)
{
}

CMemFile::CMemFile(const QByteArray& data, UINT growBytes)
    : m_data(data), m_growBytes(growBytes ? growBytes : 1024)
{
}

bool CMemFile::Open(const CString&, UINT, CFileException* error)
{
    // A memory file has no path to open.
    if (error)
        *error = CFileException(CFileException::genericException, EINVAL);
    return false;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    const ULONGLONG size = static_cast<ULONGLONG>(m_data.size());
    // Must come before the subtraction below, which is unsigned and would wrap with the position
    // past the end.
    if (m_position >= size || count == 0)
        return 0;
    const ULONGLONG n = std::min<ULONGLONG>(count, size - m_position);
    std::memcpy(buffer, m_data.constData() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    const ULONGLONG end = m_position + count;
    if (end > MaxSize)
        throw CFileException(CFileException::diskFull, ENOSPC);
    if (end > static_cast<ULONGLONG>(m_data.size())) {
        if (end > static_cast<ULONGLONG>(m_data.capacity())) {
            // Room goes to the next multiple of m_growBytes above end or to twice the size,
            // whichever is more, so that many small writes do not each copy the data. With 1024,
            // size 1000 and end 1100 reserve 2048; size 10000 and end 10100 reserve 20000.
            const ULONGLONG room = std::min<ULONGLONG>(MaxSize, (end / m_growBytes + 1) * m_growBytes);
            m_data.reserve(
                static_cast<qsizetype>(std::max<ULONGLONG>(room, 2 * static_cast<ULONGLONG>(m_data.size()))));
        }
        const qsizetype old = m_data.size();
        m_data.resize(static_cast<qsizetype>(end));
        // resize leaves the new bytes unset. With size 10, position 20 and 4 bytes to write, bytes
        // 10 to 19 are zeroed here and 20 to 23 copied below.
        if (static_cast<ULONGLONG>(old) < m_position)
            std::memset(m_data.data() + old, 0, m_position - old);
    }
    std::memcpy(m_data.data() + m_position, buffer, count);
    m_position = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    if (from == current)
        base = static_cast<LONGLONG>(m_position);
    else if (from == end)
        base = m_data.size();
    else if (from != begin)
        throw CFileException(CFileException::badSeek, EINVAL);
    LONGLONG target = 0;
    if (__builtin_add_overflow(base, offset, &target) || target < 0 ||
        static_cast<ULONGLONG>(target) > MaxSize)
        throw CFileException(CFileException::badSeek, EINVAL);
    m_position = static_cast<ULONGLONG>(target);
    return m_position;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_position;
}

ULONGLONG CMemFile::GetLength() const
{
    return static_cast<ULONGLONG>(m_data.size());
}

void CMemFile::SetLength(ULONGLONG length)
{
    if (length > MaxSize)
        throw CFileException(CFileException::diskFull, ENOSPC);
    const qsizetype old = m_data.size();
    m_data.resize(static_cast<qsizetype>(length));
    if (m_data.size() > old)
        std::memset(m_data.data() + old, 0, m_data.size() - old);
    if (m_position > length)
        m_position = length;
}

void CMemFile::Flush()
{
}

void CMemFile::Close()
{
    m_data.clear();
    m_position = 0;
}

void CMemFile::Abort()
{
    Close();
}

bool CMemFile::IsOpen() const
{
    return true;
}

CString CMemFile::GetFilePath() const
{
    return CString();
}

void CMemFile::Attach(const QByteArray& data)
{
    m_data = data;
    m_position = 0;
}

QByteArray CMemFile::Detach()
{
    // A moved-from array has no promised value, so m_data is then set to an empty one explicitly.
    QByteArray data = std::move(m_data);
    m_data = QByteArray();
    m_position = 0;
    return data;
}
