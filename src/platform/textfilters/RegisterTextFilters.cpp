/*
 * Opens each readable library of one folder and turns the entries its exported function lists into
 * filters at the end of the caller's list. Each filter shares ownership of its module object, so a
 * module that yields no valid filter is let go at the end of its turn.
 */
#include "platform/textfilters/RegisterTextFilters.h"

#include <QDir>
#include <QLibrary>

#include "platform/common/VCLibrary.h"

void RegisterTextFilters(std::vector<std::unique_ptr<TextFilter>>& filters, std::vector<TextFormat>&,
                         const CString& folder)
{
    if (folder.IsEmpty())
        return;
    const QDir dir(folder.ToQString());
    const QStringList names = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (!QLibrary::isLibrary(path))
            continue;
        auto module = std::make_shared<VCLibrary>();
        if (!module->Open(CString(path)))
            continue;
        auto entry = reinterpret_cast<TessaryTextFiltersFn>(module->GetProc(TESSARY_TEXT_FILTER_ENTRY));
        if (!entry)
            continue;
        int count = 0;
        const TessaryTextFilterEntry* list = entry(TESSARY_TEXT_FILTER_API_VERSION, &count);
        // A null list gives no filters, whatever the count holds.
        for (int i = 0; list && i < count; ++i) {
            // The entry is checked only once it is a filter, since IsValid judges the parsed id.
            auto filter = std::make_unique<TextFilter>(module, list[i]);
            if (filter->IsValid())
                filters.push_back(std::move(filter));
        }
    }
}
