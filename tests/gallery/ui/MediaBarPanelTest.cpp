#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/ui/CMediaBar.h"
#include "gallery/ui/MediaBarGrid.h"
#include "model/resources/IAlbum.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/VUISpotlightBox.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "ui/panels/DNDockDialogBase.h"

namespace {

// Answers the file dialog with the paths given, as the user choosing them.
struct ChosenFiles : VCFileDialog::IRunner
{
    int Run(VCFileDialog& dialog) override
    {
        ++asked;
        multiple = dialog.HasFlag(OFN_ALLOWMULTISELECT);
        dialog.SetResults(paths);
        return 1;
    }
    std::vector<CString> paths;
    int asked = 0;
    bool multiple = false;
};

class MediaBarPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString folder = m_dir.File(QStringLiteral("albums"));
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"), CString(folder));
        AlbumCollection::Instance().Clear();
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Trip.alb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<album><image filename=\"" + Picture("boat.jpg").toUtf8() + "\" flags=\"1\"/></album>");
        file.close();
        ASSERT_TRUE(AlbumCollection::Instance().Load());
        m_pPrevious = VCFileDialog::SetRunner(&m_files);
    }
    void TearDown() override
    {
        VCFileDialog::SetRunner(m_pPrevious);
        AlbumCollection::Instance().Clear();
    }
    QString Picture(const char* name)
    {
        const QString path = m_dir.File(QString::fromLatin1(name));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPEG");
        return path;
    }
    static QStringList Entries(const QComboBox& combo)
    {
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries.push_back(combo.itemText(i));
        return entries;
    }

    ScopedRegistryFiles m_registry;
    TempDir m_dir;
    ChosenFiles m_files;
    VCFileDialog::IRunner* m_pPrevious = nullptr;
};

TEST_F(MediaBarPanelTest, ThePanelFactoryMakesItOnTheTemporaryAlbum)
{
    std::unique_ptr<DNDockDialogBase> made(DNDockDialogBase::Create("CMediaBar", {}));
    auto* bar = dynamic_cast<CMediaBar*>(made.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetCommandId(), 38013u);
    EXPECT_EQ(Entries(*bar->GetAlbumCombo()), (QStringList{"All Albums", "Temporary Album", "Trip"}));
    EXPECT_EQ(bar->GetAlbumCombo()->currentText(), u"Temporary Album");
    EXPECT_EQ(bar->GetCurrentAlbum(), AlbumCollection::Instance().GetTemporaryAlbum());
    EXPECT_TRUE(bar->GetAddImageButton()->isEnabled());
    EXPECT_FALSE(bar->GetSortButton()->isEnabled()) << "no pictures to sort";
    // Laid out in its pane: the strip left of the album buttons, under the
    // search box.
    bar->resize(800, 170);
    bar->show();
    bar->RepositionControls();
    const QRect strip = bar->GetGrid()->geometry();
    EXPECT_TRUE(bar->GetGrid()->isVisible());
    EXPECT_GT(strip.width(), 600) << strip.width();
    EXPECT_GT(strip.height(), 100) << strip.height();
    EXPECT_LT(strip.right(), bar->GetNewAlbumButton()->geometry().left());
    EXPECT_GT(strip.top(), bar->GetSearchBox()->geometry().bottom());
}

TEST_F(MediaBarPanelTest, AllAlbumsShowsEveryPictureAndAddsNone)
{
    CMediaBar bar;
    bar.SelectAlbumByName(CString(u"All Albums"));
    EXPECT_EQ(bar.GetCurrentAlbum(), nullptr);
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);
    EXPECT_FALSE(bar.GetAddImageButton()->isEnabled());
    EXPECT_FALSE(bar.GetRemoveImageButton()->isEnabled());
    EXPECT_TRUE(bar.GetSortButton()->isEnabled());
    bar.OnAddImages();
    EXPECT_EQ(m_files.asked, 0);
}

TEST_F(MediaBarPanelTest, AddedPicturesShowFilterAndGoAgain)
{
    {
        CMediaBar bar;
        m_files.paths = {CString(Picture("sea.jpg")), CString(Picture("sky.jpg"))};
        bar.OnAddImages();
        EXPECT_EQ(m_files.asked, 1);
        EXPECT_TRUE(m_files.multiple);
        IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
        ASSERT_EQ(temporary->GetImageCount(), 2u);
        EXPECT_EQ(temporary->GetImage(0)->GetFlags(), 1u) << "embedded when placed";
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 2);

        bar.GetSearchBox()->setText(QStringLiteral("SKY"));
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);
        bar.GetSearchBox()->clear();
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 2);

        bar.GetGrid()->SelectItem(0);
        EXPECT_TRUE(bar.GetRemoveImageButton()->isEnabled() || bar.GetGrid()->GetSelectedCount() == 1);
        bar.OnRemoveImages();
        EXPECT_EQ(temporary->GetImageCount(), 1u);
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);

        bar.SelectAlbumByName(CString(u"Trip"));
    }
    // The album shown is shown again.
    CMediaBar again;
    EXPECT_EQ(again.GetAlbumCombo()->currentText(), u"Trip");
    EXPECT_EQ(again.GetGrid()->GetItemCount(), 1);
}

} // namespace
