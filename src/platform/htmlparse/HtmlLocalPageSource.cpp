/*
 * Reads pages and their resources from the local disk, with a size limit on both. A page may lie
 * anywhere on the disk; the first one read fixes the folder, links resolved, that resources must
 * lie under. Until then FetchResource refuses everything, and later pages do not move the folder.
 */
#include "platform/htmlparse/HtmlLocalPageSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace
{
// Larger pages are refused: a page is text, and the walk holds it whole.
constexpr qint64 kPageLimit = 10 * 1024 * 1024;
constexpr qint64 kResourceLimit = 50 * 1024 * 1024;

bool ReadBounded(const QString& path, qint64 limit, QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > limit) {
        error = QStringLiteral("The file is larger than %1 MB.").arg(limit / (1024 * 1024));
        return false;
    }
    // Asking for one byte more than allowed catches a file whose size was reported too small, such
    // as one that grew after the check above.
    bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        error = QStringLiteral("The file is larger than %1 MB.").arg(limit / (1024 * 1024));
        return false;
    }
    return true;
}
} // namespace

QString HtmlLocalPageSource::LocalPath(const QString& address)
{
    if (address.startsWith(u"file:", Qt::CaseInsensitive)) {
        QUrl url(address);
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    if (address.startsWith(u'/'))
        return address;
    return {};
}

bool HtmlLocalPageSource::FetchPage(const QString& address, QByteArray& bytes, QString& finalAddress, QString& error)
{
    QString path = LocalPath(address);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        error = QStringLiteral("The file does not exist");
        return false;
    }
    if (!ReadBounded(path, kPageLimit, bytes, error))
        return false;
    if (m_root.isEmpty())
        m_root = QFileInfo(path).canonicalPath();
    finalAddress = QFileInfo(path).absoluteFilePath();
    return true;
}

bool HtmlLocalPageSource::FetchResource(const QString& address, QByteArray& bytes, QString& mimeType)
{
    QString path = LocalPath(address);
    if (path.isEmpty() || m_root.isEmpty())
        return false;
    // Resolves links and ".." before the comparison, and gives an empty string for a file that
    // does not exist.
    QString canonical = QFileInfo(path).canonicalFilePath();
    // The added slash keeps a sibling out: with root /a/site, the file /a/site2/x.png does not
    // match.
    if (canonical.isEmpty() || !(canonical.startsWith(m_root + u'/')))
        return false;
    QString error;
    if (!ReadBounded(canonical, kResourceLimit, bytes, error))
        return false;
    mimeType = QMimeDatabase().mimeTypeForFile(canonical).name();
    return true;
}
