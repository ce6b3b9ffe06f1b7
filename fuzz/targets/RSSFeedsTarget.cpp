// The site's feeds, by the first byte: 0 to 3 the collection's archive form
// in documents of schema 35, 36, 46 and 54, 4 the "rss" fork of a package.
// What was read is copied, compared, stored again and written as feed
// files into memory.

#include "FuzzSupport.h"

#include <map>

#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/links/IRSSFeedExporter.h"
#include "model/links/RSSFeed.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kDocumentSchemas[] = {35, 36, 46, 54};

// Link addresses as typed; each file kept in memory.
class BufferExporter : public IRSSFeedExporter
{
public:
    CString ResolveFeedAddress(const Hyperlink& link, WebEditCommand&) override { return link.GetURL(); }
    CString GetFeedOutputPath(const RSSFeed& feed) override { return feed.GetOutputFile().GetStoredPathName(); }
    void WriteFeedFile(const CString& sitePath, const QByteArray& utf8) override
    {
        // A feed file is UTF-8 text whatever its records held.
        if (QString::fromUtf8(utf8).toUtf8() != utf8)
            __builtin_trap();
        files[sitePath.ToQString()] = utf8;
    }
    std::map<QString, QByteArray> files;
};

void Use(CRSSFeeds& feeds)
{
    const CRSSFeeds copy(feeds);
    if (!copy.IsEqual(feeds))
        __builtin_trap();
    (void)feeds.MakeUniqueFileName();
    BufferExporter exporter;
    feeds.WriteFeedFiles(exporter);
    Fuzz::StoreArchive([&](CArchive& ar) { feeds.Serialize(ar, 54); });
    Fuzz::StoreProperties([&](VCClassProperty& root) { feeds.WriteProperties(&root); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    CRSSFeeds feeds;
    const int form = input.selector % 5;
    bool read = false;
    if (form < 4) {
        read = Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { feeds.Serialize(ar, kDocumentSchemas[form]); });
        });
    } else {
        read = Fuzz::Accepted([&] {
            Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& root) {
                if (!feeds.ReadProperties(&root))
                    Fuzz::NoteRefusal("a feed that does not read");
            });
        });
    }
    if (read)
        Use(feeds);
    return 0;
}
