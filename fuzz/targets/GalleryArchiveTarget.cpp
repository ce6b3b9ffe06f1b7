// A gallery file as the Gallery panel meets it: walked by the background
// loader design by design, and read whole as a category. Whatever category
// is read writes again and reads back to the same designs.

#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "document/designgallery/GallertLoadPreviewInterface.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/GalleryLoadPreviewThread.h"

namespace {

class CountingListener : public GallertLoadPreviewInterface
{
public:
    void OnItemLoaded(int index, int, VorelGDI::CLtBitmap*, const CString&, const CString&, const CString&, bool,
                      bool) override
    {
        // Indices count the reports.
        if (index != m_nItems++)
            std::abort();
    }
    void OnLoadFinished() override { ++m_nFinished; }
    int m_nItems = 0;
    int m_nFinished = 0;
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.gallery"));
    if (!WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    {
        CountingListener listener;
        GalleryLoadPreviewThread loader(&listener, nullptr);
        loader.AddArchive(0, CString(path));
        loader.Start();
        while (!loader.WaitUntilFinished(5))
            QCoreApplication::processEvents();
        // The reports wait in the loader's queue for its timer; the run has ended.
        loader.DeliverReports();
        if (listener.m_nFinished != 1)
            std::abort();
    }
    bool complete = false;
    Kernel::CPtr<GalleryCategory> category = LoadCategoryArchive(CString(path), nullptr, &complete);
    if (!category)
        return 0;
    const QString again = folder.filePath(QStringLiteral("again.gallery"));
    if (!SaveCategoryArchive(CString(again), *category, nullptr))
        std::abort();
    Kernel::CPtr<GalleryCategory> back = LoadCategoryArchive(CString(again), nullptr, &complete);
    if (!back || !complete || back->GetItemCount() != category->GetItemCount() ||
        back->GetName() != category->GetName())
        std::abort();
    for (int i = 0; i < back->GetItemCount(); ++i)
        if (back->GetItem(i)->GetName() != category->GetItem(i)->GetName() ||
            back->GetItem(i)->GetObjects().size() != category->GetItem(i)->GetObjects().size())
            std::abort();
    return 0;
}
