#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <vector>

#include "GalleryTestDesigns.h"
#include "document/designgallery/GallertLoadPreviewInterface.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryLoadPreviewThread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"

using namespace GalleryTest;

namespace {

// Records what the loader reports, and that every report arrives on the
// thread the loader was made on.
class Listener : public GallertLoadPreviewInterface
{
public:
    struct Report
    {
        int index;
        int category;
        QString name;
        QString entry;
        bool preview;
        bool operator==(const Report&) const = default;
    };
    void OnItemLoaded(int index, int category, VorelGDI::CLtBitmap* preview, const CString& name,
                      const CString& entry, const CString&, bool, bool) override
    {
        EXPECT_EQ(QThread::currentThread(), m_pThread) << "a report off the listener's thread";
        m_Reports.push_back({index, category, name.ToQString(), entry.ToQString(), preview != nullptr});
    }
    void OnLoadFinished() override
    {
        EXPECT_EQ(QThread::currentThread(), m_pThread);
        ++m_nFinished;
    }
    // Delivers what was posted until the run ends.
    void Drain(GalleryLoadPreviewThread& thread)
    {
        while (!thread.WaitUntilFinished(5))
            QCoreApplication::processEvents();
        thread.DeliverReports();
    }
    QThread* m_pThread = QThread::currentThread();
    std::vector<Report> m_Reports;
    int m_nFinished = 0;
};

QString WriteGallery(const TempDir& folder, const QString& name, std::initializer_list<const char16_t*> designs)
{
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(name)));
    for (const char16_t* design : designs)
        category->AddItem(Design(design));
    const QString path = folder.File(name + QStringLiteral(".gallery"));
    EXPECT_TRUE(SaveCategoryArchive(CString(path), *category, nullptr));
    return path;
}

// Indices count the designs reported for each category from 0, skipping
// the ones the filter leaves out; a file queued twice for one category is
// read once, under two categories twice; the filter matches anywhere in
// the name whatever the case.
TEST(PreviewThreads, ReportsEachCategorysDesignsInOrder)
{
    TempDir folder;
    const QString a = WriteGallery(folder, QStringLiteral("A"), {u"Blue Circle", u"Red Square", u"blue star"});
    const QString b = WriteGallery(folder, QStringLiteral("B"), {u"Green", u"BLUE bar"});
    struct Case
    {
        const char16_t* filter;
        std::vector<Listener::Report> reports;
    };
    const Case cases[] = {
        {u"",
         {{0, 0, "Blue Circle", "Items/1.xml", true},
          {1, 0, "Red Square", "Items/2.xml", true},
          {2, 0, "blue star", "Items/3.xml", true},
          {3, 0, "Green", "Items/1.xml", true},
          {4, 0, "BLUE bar", "Items/2.xml", true},
          {0, 2, "Green", "Items/1.xml", true},
          {1, 2, "BLUE bar", "Items/2.xml", true}}},
        {u"Blue",
         {{0, 0, "Blue Circle", "Items/1.xml", true},
          {1, 0, "blue star", "Items/3.xml", true},
          {2, 0, "BLUE bar", "Items/2.xml", true},
          {0, 2, "BLUE bar", "Items/2.xml", true}}},
        {u"nothing like it", {}},
    };
    for (const Case& c : cases) {
        Listener listener;
        GalleryLoadPreviewThread thread(&listener, nullptr);
        thread.AddArchive(2, CString(b));
        thread.AddArchive(0, CString(a));
        thread.AddArchive(0, CString(a));
        thread.AddArchive(0, CString(b));
        thread.AddArchive(0, CString(folder.File(QStringLiteral("missing.gallery"))));
        thread.SetFilter(CString(c.filter));
        ASSERT_TRUE(thread.Start());
        listener.Drain(thread);
        EXPECT_EQ(listener.m_Reports, c.reports) << QString::fromUtf16(c.filter).toStdString();
        EXPECT_EQ(listener.m_nFinished, 1);
    }
}

// Stopped during a long file, the loader reports nothing more: not the
// designs it had read, nor the end of the run.
TEST(PreviewThreads, AbortAndWaitReportNothingMore)
{
    TempDir folder;
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Long")));
    for (int i = 0; i < 300; ++i)
        category->AddItem(Design(u"Box"));
    const QString path = folder.File(QStringLiteral("Long.gallery"));
    ASSERT_TRUE(SaveCategoryArchive(CString(path), *category, nullptr));

    Listener listener;
    auto thread = std::make_unique<GalleryLoadPreviewThread>(&listener, nullptr);
    thread->AddArchive(0, CString(path));
    ASSERT_TRUE(thread->Start());
    QElapsedTimer clock;
    clock.start();
    while (listener.m_Reports.empty() && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    ASSERT_FALSE(listener.m_Reports.empty());
    thread->Abort();
    ASSERT_TRUE(thread->WaitUntilFinished(-1));
    const std::size_t seen = listener.m_Reports.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.m_Reports.size(), seen);
    EXPECT_EQ(listener.m_nFinished, 0);
    // Deleting the loader with reports still queued drops them too.
    thread.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.m_Reports.size(), seen);
    EXPECT_EQ(listener.m_nFinished, 0);
}

// A listener may delete the loader from a report: the reports in hand
// after it are dropped, and nothing of the loader is touched again.
TEST(PreviewThreads, AListenerMayDeleteTheLoaderFromAReport)
{
    TempDir folder;
    const QString path = WriteGallery(folder, QStringLiteral("A"), {u"One", u"Two", u"Three"});
    class Deleting : public Listener
    {
    public:
        void OnItemLoaded(int index, int category, VorelGDI::CLtBitmap* preview, const CString& name,
                          const CString& entry, const CString& file, bool colour, bool flash) override
        {
            Listener::OnItemLoaded(index, category, preview, name, entry, file, colour, flash);
            m_pLoader.reset();
        }
        std::unique_ptr<GalleryLoadPreviewThread> m_pLoader;
    };
    Deleting listener;
    listener.m_pLoader = std::make_unique<GalleryLoadPreviewThread>(&listener, nullptr);
    GalleryLoadPreviewThread* loader = listener.m_pLoader.get();
    loader->AddArchive(0, CString(path));
    ASSERT_TRUE(loader->Start());
    // Every report is in hand before the first is delivered.
    ASSERT_TRUE(loader->WaitUntilFinished(-1));
    loader->DeliverReports();
    EXPECT_FALSE(listener.m_pLoader);
    ASSERT_EQ(listener.m_Reports.size(), 1u);
    EXPECT_EQ(listener.m_Reports[0].name, QStringLiteral("One"));
    EXPECT_EQ(listener.m_nFinished, 0);
}

} // namespace
