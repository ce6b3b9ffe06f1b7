/*
 * Lays out and publishes navigation bars away from the user's document. A scratch document is
 * made, bars are copied into it by way of their stored XML form, and its first page is then
 * exported to a temporary folder. The functions keep nothing between calls, so the caller holds
 * the document and the folder list.
 */
#include "web/navbars/ui/ScriptNavBarScratchPage.h"

#include <QDir>
#include <QTemporaryDir>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModelMultiple.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "web/export/HTMLExport.h"
#include "web/navbars/ScriptNavBarObject.h"

std::unique_ptr<DornelDoc> MakeNavBarScratchDocument()
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    document->SetDocModel(std::make_unique<DocModelMultiple>());
    document->GetDocModel()->CreateDefaultSpreads();
    return document;
}

ScriptNavBarObject* CopyNavBarInto(ScriptNavBarObject& bar, DornelDoc* into)
{
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject(bar.GetRuntimeClassName(), &bar);
    const QByteArray stored = VCPropertyXml::Write(*write.GetRoot());
    // This session carries the target document, so what is read back is built for it and not for
    // the bar's own document.
    VCClassPropertySession read(into, false, false);
    VCPropertyXml::Read(stored, *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(ScriptNavBarObject)))
        return nullptr;
    return dynamic_cast<ScriptNavBarObject*>(handler);
}

CString ExportNavBarScratchPage(DornelDoc* document, std::vector<CString>& folders)
{
    if (!document)
        return CString();
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tessary-navbar-types-XXXXXX"));
    // The folder has to outlive this local object, because the page is opened after the function
    // returns.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        return CString();
    // Listed before the export runs, so that the caller also removes the folder of a failed
    // export.
    folders.push_back(CString(folder.path()));
    HTMLExport exporter(document, std::vector<int>{0}, {});
    exporter.SetMode(HTMLExport::ModeNavBarPreview);
    exporter.SetThreadCount(1);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder.path() + u'/');
    if (!exporter.ExportSite(request))
        return CString();
    std::vector<CString> names;
    std::vector<CString> pageFolders;
    document->GetPageFileNames(names, &pageFolders);
    if (names.empty())
        return CString();
    // Folder and name are joined without a separator: "a/" and "b.html" give a/b.html below the
    // temporary folder.
    return CString(QDir(folder.path()).filePath((pageFolders[0] + names[0]).ToQString()));
}
