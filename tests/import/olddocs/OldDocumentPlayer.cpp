/*
 * Answers for the old-format reader in tests by keeping two maps from file path to script, one for
 * documents and one for portfolios. An import looks the file up and runs its script on the
 * importers it was given, while counters record the calls. Construction installs the object as the
 * reader and destruction removes it.
 */
#include "OldDocumentPlayer.h"

#include <QFile>
#include <QFileInfo>

#include "import/olddocs/OldDocumentEntry.h"

namespace {

QString Key(const CString& file)
{
    // Both maps are keyed by absolute path, so a relative and an absolute name for one file find
    // the same script.
    return QFileInfo(file.ToQString()).absoluteFilePath();
}

void WriteMarker(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("an old document played by the test\n");
}

} // namespace

OldDocumentPlayer::OldDocumentPlayer()
{
    UnloadOldDocumentImporter();
    InstallOldImportReader(this);
}

OldDocumentPlayer::~OldDocumentPlayer()
{
    // The unload comes first, while this reader is still installed and alive; then the pointer to
    // it is cleared.
    UnloadOldDocumentImporter();
    InstallOldImportReader(nullptr);
}

void OldDocumentPlayer::AddDocument(const QString& path, Script script)
{
    WriteMarker(path);
    m_documents[QFileInfo(path).absoluteFilePath()] = std::move(script);
}

void OldDocumentPlayer::AddPortfolio(const QString& path, PortfolioScript script)
{
    WriteMarker(path);
    m_portfolios[QFileInfo(path).absoluteFilePath()] = std::move(script);
}

bool OldDocumentPlayer::Init(const CString& path)
{
    initPath = path;
    ++inits;
    return true;
}

bool OldDocumentPlayer::IsDocument(const CString& file)
{
    return m_documents.count(Key(file)) || m_portfolios.count(Key(file));
}

bool OldDocumentPlayer::IsPortfolio(const CString& file)
{
    return m_portfolios.count(Key(file)) != 0;
}

int OldDocumentPlayer::Preview(const CString& file, CString& text)
{
    if (!IsDocument(file))
        return 0;
    text = CString(u"played");
    return 1;
}

int OldDocumentPlayer::ImportDocument(const CString& file, CDN6Importer* importer, CDN6TextImporter* text,
                                      CDN6Progress* progress)
{
    // Counted before the lookup, so failed calls count too. A path known only as a portfolio is
    // not in this map and gives 0, though IsDocument accepts it.
    ++imports;
    auto found = m_documents.find(Key(file));
    if (found == m_documents.end() || !importer || !text)
        return 0;
    return found->second(*importer, *text, progress) ? 1 : 0;
}

int OldDocumentPlayer::ImportPortfolio(const CString& file, CDN6PortfolioImporter* portfolio,
                                       CDN6Importer* importer, CDN6TextImporter* text, CDN6Progress* progress)
{
    ++imports;
    auto found = m_portfolios.find(Key(file));
    if (found == m_portfolios.end() || !portfolio || !importer || !text)
        return 0;
    return found->second(*portfolio, *importer, *text, progress) ? 1 : 0;
}
