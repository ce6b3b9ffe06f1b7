// Whether a file is a site document of this program, by what its summary
// says rather than by its name.
#include "document/DornelDoc.h"

#include <QFileInfo>
#include <QXmlStreamReader>

#include <memory>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/mfc/CException.h"

namespace {

constexpr UINT IDS_DOCUMENT_EXTENSION = 2379;
constexpr UINT IDS_PRODUCT_NAME = 5547;

// The application name a package's summary gives: as an attribute, or as
// the value our property files store under the key.
QString SummaryAppName(const CString& summary)
{
    // The attribute form wins. An empty attribute counts as absent and falls through to the
    // element scan.
    const CString attribute = DornelDoc::GetQuotedAttribute(summary, CString(u"AppName"));
    if (!attribute.IsEmpty())
        return attribute.ToQString();
    QXmlStreamReader xml(summary.ToQString());
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        // The first element whose key attribute is AppName supplies the name as its text: <p
        // key="AppName">X</p> gives X. Malformed XML ends the loop and yields an empty name.
        if (xml.isStartElement() && xml.attributes().value(QStringLiteral("key")) == QStringLiteral("AppName"))
            return xml.readElementText();
    }
    return QString();
}

} // namespace

bool DornelDoc::IsOwnDocumentFile(const CString& path, bool& extensionMatches)
{
    // Set before any return, so the caller can use it even when the result is false. suffix()
    // takes what follows the last dot: "a.b.c" gives "c".
    extensionMatches = CString(QFileInfo(path.ToQString()).suffix()) ==
                       LoadResStringWithPlaceholders(IDS_DOCUMENT_EXTENSION);
    const QString product = LoadResStringWithPlaceholders(IDS_PRODUCT_NAME).ToQString();
    // Every string contains the empty string, so without this test an empty product name would
    // match any summary.
    if (product.isEmpty() || !QFileInfo(path.ToQString()).isFile())
        return false;
    try {
        if (VCCompressionArchive::IsArchiveFile(path)) {
            VCCompressionArchive archive;
            if (archive.OpenArchive(path) < 0)
                return false;
            CString summary;
            const bool found = archive.Extract(CString(u"summary.xml"), summary);
            archive.CloseArchive(true);
            // A substring test: the stored name may carry more text around the product name. An
            // empty stored name never matches.
            return found && SummaryAppName(summary).contains(product);
        }
        if (!StgIsStorageFile(path))
            return false;
        std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
        if (!storage)
            return false;
        VCFFSummaryInfo summary;
        VCFFDocBase::StorageSummaryInfo(*storage, VCFFStorage::kModeRead, summary);
        return summary.GetApplicationName().ToQString().contains(product);
    } catch (CException&) {
        // A file that fails while being read counts as not ours, so the caller sees false rather
        // than the exception.
        return false;
    } catch (std::exception&) {
        return false;
    }
}
