/*
 * Runs each operation on an old document through the DN6 functions, loading the reader on first
 * need. LoadOldDocumentImporter keeps its outcome in two flags that the other operations rely on,
 * and UnloadOldDocumentImporter clears both so that a later call starts again.
 */
#include "import/olddocs/OldDocumentEntry.h"

#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldPortfolio.h"
#include "import/olddocs/COldText.h"
#include "platform/common/VCVersionString.h"
#include "platform/oldimport/OldImportReader.h"

namespace {

// Set once InitDN6Import returns, even with false, so a refused load isn't repeated until an
// unload; after a throw it stays false and the next call tries again.
bool g_loaded = false;
bool g_ready = false;

} // namespace

bool LoadOldDocumentImporter()
{
    try {
        if (!g_loaded) {
            g_ready = InitDN6Import(
                VCVersionString(CString(u"%=InternalProductName%\\%=MajorVersion%.0\\ImportDll")).GetString());
            g_loaded = true;
        }
        return g_ready;
    } catch (...) {
        return false;
    }
}

void UnloadOldDocumentImporter()
{
    try {
        if (g_loaded)
            UnloadDN6Import();
    } catch (...) {
    }
    g_loaded = false;
    g_ready = false;
}

bool IsOldDocument(const CString& path)
{
    try {
        return LoadOldDocumentImporter() && IsDN6Document(path);
    } catch (...) {
        return false;
    }
}

bool PreviewOldDocument(const CString& path, CString& text)
{
    try {
        if (!LoadOldDocumentImporter())
            return false;
        // Filled first, so text keeps its old value when the preview fails or throws.
        CString buffer;
        if (!PreviewDN6Document(path, buffer))
            return false;
        text = buffer;
        return true;
    } catch (...) {
        return false;
    }
}

bool ImportOldDocument(DornelDoc& document, const CString& path, CDN6Progress* progress)
{
    try {
        if (!LoadOldDocumentImporter())
            return false;
        COldDocuments importer(document);
        COldText text(importer);
        if (IsDN6Portfolio(path)) {
            COldPortfolio portfolio(importer);
            importer.AttachPortfolio(&portfolio);
            const int result = ImportDN6Portfolio(path, &portfolio, &importer, &text, progress);
            // Detached while portfolio, a local of this block, still exists.
            importer.AttachPortfolio(nullptr);
            return result != 0;
        }
        return ImportDN6Document(path, &importer, &text, progress) != 0;
    } catch (...) {
        return false;
    }
}
