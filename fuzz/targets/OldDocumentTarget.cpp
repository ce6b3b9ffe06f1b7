// An old document as the reader would announce it: the input is a script of
// the reader's callbacks and records (OldDocumentScript.h), played into a
// new site document, which is then saved and read again. Selector bit 0
// plays it as a portfolio.

#include "FuzzSupport.h"

#include <QFile>

#include "OldDocumentScript.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldPortfolio.h"
#include "import/olddocs/COldText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    const bool played = Fuzz::Accepted([&] {
        COldDocuments importer(document);
        COldText text(importer);
        COldPortfolio portfolio(importer);
        if (input.selector & 1)
            importer.AttachPortfolio(&portfolio);
        OldDocumentScript::Play(input.bytes, importer, text, &portfolio);
        importer.AttachPortfolio(nullptr);
    });
    if (!played)
        return 0;
    // Saving and opening take time by the page: under the fuzzer's
    // instrumentation the thousands of pages a record may ask for take far
    // past its timeout. A site of more pages than this was played whole
    // (its pages put in and named, as the unit tests do at full size) and is
    // not saved.
    constexpr int kMaxSavedPages = 200;
    if (document.GetNumPages() > kMaxSavedPages)
        return 0;
    // What was built saves, and what was saved opens.
    const QString path = Fuzz::TempFilePath(QStringLiteral("old-document.tsy"));
    QFile::remove(path);
    if (!document.SavePackageFile(CString(path)))
        return 0;
    DornelDoc reopened;
    reopened.SetQuiet(true);
    reopened.OnOpenDocument(CString(path));
    return 0;
}
