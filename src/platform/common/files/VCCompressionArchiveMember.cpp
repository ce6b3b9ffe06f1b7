/*
 * Streams one zip entry through QIODevice. OpenFullName locates the entry, checks its declared
 * size against the archive's shared expansion total, charges it there and opens a libzip handle;
 * readData then hands out no more than that many bytes. ReadWhole and Check both pull through
 * read(), so they meet the same limits and the same end check. Failures go through Fail, and the
 * first status recorded sticks until the next open.
 */
#include "platform/common/files/VCCompressionArchiveMember.h"

#include <zip.h>

#include <algorithm>

#include "platform/common/files/VCCompressionArchive.h"

VCCompressionArchiveMember::VCCompressionArchiveMember(VCCompressionArchive& archive) : m_archive(archive)
{
}

VCCompressionArchiveMember::~VCCompressionArchiveMember()
{
    Release();
}

void VCCompressionArchiveMember::Release()
{
    // Nulling the handle lets Fail, close and the destructor all come here for the same member
    // without closing it twice.
    if (m_file)
        zip_fclose(m_file);
    m_file = nullptr;
}

void VCCompressionArchiveMember::close()
{
    Release();
    QIODevice::close();
}

// Always returns -1, so readData can return the call itself; the bool callers drop the value with
// a comma and return false. A later failure, such as ReadWhole's after a failed read, does not
// replace the first one in m_status.
qint64 VCCompressionArchiveMember::Fail(int status)
{
    if (m_status >= 0)
        m_status = status;
    m_archive.SetLastIfError(status);
    setErrorString(m_archive.GetErrorText(status).ToQString());
    Release();
    return -1;
}

bool VCCompressionArchiveMember::OpenMember(const CString& member)
{
    if (!VCCompressionArchive::IsValidMemberName(member.ToQString())) {
        Fail(VCCompressionArchive::kBadMemberName);
        return false;
    }
    return OpenFullName(m_archive.FullName(member));
}

bool VCCompressionArchiveMember::OpenFullName(const QString& name)
{
    close();
    m_declared = 0;
    m_done = 0;
    m_status = VCCompressionArchive::kOk;
    m_ended = false;
    zip_t* archive = m_archive.m_zip;
    if (!archive)
        return Fail(VCCompressionArchive::kNotOpen), false;
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t index = zip_name_locate(archive, utf8.constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return Fail(VCCompressionArchive::kMemberNotFound), false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return Fail(VCCompressionArchive::kCorrupt), false;
    // Clamped at 0 because the value is cast to unsigned below: with a limit of 100 and 120
    // already charged, -20 would become a huge allowance.
    const qint64 left = std::max<qint64>(m_archive.m_maxExpanded - m_archive.m_expanded, 0);
    if (stat.size > static_cast<zip_uint64_t>(VCCompressionArchive::kMaxMemberSize) ||
        stat.size > static_cast<zip_uint64_t>(left))
        return Fail(VCCompressionArchive::kMemberTooLarge), false;
    m_file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!m_file)
        return Fail(VCCompressionArchive::kCorrupt), false;
    m_declared = static_cast<qint64>(stat.size);
    // Charged when opened: a damaged member costs its expansion too.
    m_archive.m_expanded += m_declared;
    // Without Qt's read-ahead, m_done follows what the caller has received, and ReadWhole sizes
    // its buffer from it.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 VCCompressionArchiveMember::readData(char* data, qint64 maxSize)
{
    if (m_status < 0)
        return -1;
    if (m_ended || maxSize <= 0)
        return 0;
    if (!m_file)
        return Fail(VCCompressionArchive::kNotOpen);
    // For a declared size of 10, readData calls for 4 bytes give 4, 4 and 2, and the fourth comes
    // here. An empty member comes here on its first read.
    if (m_done == m_declared) {
        // Reading once more reaches the end, where the CRC is checked; any
        // byte beyond the recorded size is damage too.
        char extra = 0;
        const bool atEnd = zip_fread(m_file, &extra, 1) == 0;
        const bool closed = zip_fclose(m_file) == 0;
        // Cleared before Fail can run, since Release would otherwise close the handle again.
        m_file = nullptr;
        if (!atEnd || !closed)
            return Fail(VCCompressionArchive::kCorrupt);
        m_ended = true;
        return 0;
    }
    const qint64 want = std::min(maxSize, m_declared - m_done);
    const zip_int64_t got = zip_fread(m_file, data, static_cast<zip_uint64_t>(want));
    // Some declared bytes are still due here, so even a plain end of data (0) means the member is
    // short.
    if (got <= 0)
        return Fail(VCCompressionArchive::kCorrupt);
    m_done += got;
    return got;
}

qint64 VCCompressionArchiveMember::writeData(const char*, qint64)
{
    return -1;
}

bool VCCompressionArchiveMember::ReadWhole(QByteArray& out)
{
    out.clear();
    // The declared size is only reserved, not touched: memory is taken as
    // the data arrives, so a member that ends early costs what it held.
    QByteArray data(m_declared - m_done, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < data.size()) {
        const qint64 got = read(data.data() + filled, data.size() - filled);
        if (got <= 0)
            return Fail(VCCompressionArchive::kCorrupt), false;
        filled += got;
    }
    // The loop stops at the declared length; only the further read made by Check reaches the CRC.
    // Until that passes, out stays empty.
    if (!Check())
        return false;
    out = std::move(data);
    return true;
}

bool VCCompressionArchiveMember::Check()
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return IsCheckedWhole() || (Fail(VCCompressionArchive::kCorrupt), false);
    }
}
