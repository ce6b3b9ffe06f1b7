/*
 * Forwards each import call to one reader held in a file-level pointer, and answers false or 0
 * while that pointer is null. The reader has to be installed first and, as it is not owned, must
 * outlive its use here.
 */
#include "platform/oldimport/OldImportReader.h"

namespace {

OldImportReader* g_reader = nullptr;

} // namespace

void InstallOldImportReader(OldImportReader* reader)
{
    g_reader = reader;
}

OldImportReader* GetOldImportReader()
{
    return g_reader;
}

bool InitDN6Import(const CString& path)
{
    return g_reader && g_reader->Init(path);
}

bool IsDN6Document(const CString& file)
{
    return g_reader && g_reader->IsDocument(file);
}

bool IsDN6Portfolio(const CString& file)
{
    return g_reader && g_reader->IsPortfolio(file);
}

int PreviewDN6Document(const CString& file, CString& text)
{
    return g_reader ? g_reader->Preview(file, text) : 0;
}

int ImportDN6Document(const CString& file, CDN6Importer* importer, CDN6TextImporter* text, CDN6Progress* progress)
{
    return g_reader ? g_reader->ImportDocument(file, importer, text, progress) : 0;
}

int ImportDN6Portfolio(const CString& file, CDN6PortfolioImporter* portfolio, CDN6Importer* importer,
                       CDN6TextImporter* text, CDN6Progress* progress)
{
    return g_reader ? g_reader->ImportPortfolio(file, portfolio, importer, text, progress) : 0;
}

void UnloadDN6Import()
{
    // The pointer stays set after this, so later calls still reach the same reader until another
    // one, or null, is installed.
    if (g_reader)
        g_reader->Unload();
}
