/*
 * Checks how a picture picked from a gallery becomes the brush fill of a table cell style, with
 * real files in a temporary folder. The fixture writes pictures and thumbnails, points the
 * registry and configuration at them, loads the gallery, and installs the program's picture-fill
 * service until teardown. Most tests then drive the fill page as a user would: load a style,
 * choose the bitmap type, select an entry, store. The style that comes back is inspected for its
 * fill type and picture size, and scripted message boxes catch what was reported.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>

#include <optional>

#include "app/cmdtargets/AppCellPictureFills.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/FillBitmap.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/DialogResults.h"
#include "platform/table/CellFormat.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/CPropertySheet.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/TableBitmapFillPage.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableFormatHelper.h"
#include "ui/AppFillTableBitmap.h"

namespace {

// The fill every style starts with. Since it is not null, a null fill after storing shows that the
// old one was dropped rather than never set.
const VorelGDI::CFillSolid kRed(0x0000ff);

// A picture gallery on the test's own folders with one category, "Wood":
// oak (an 8 x 6 picture) and elm, whose picture file is spoilt after its
// thumbnail was made.
class CellPictureFills : public ::testing::Test
{
protected:
    // The order matters: thumbnails are made while both pictures are still readable, elm is spoilt
    // next, and the gallery is configured only once the folders exist.
    void SetUp() override
    {
        // The filter manager is a single shared instance, so one is made here only if none exists;
        // otherwise m_filters stays empty.
        if (!VorelGDI::FilterManager::GetInstance())
            m_filters.emplace();
        m_oak = Picture("pictures/Wood/oak.png", QSize(8, 6));
        m_elm = Picture("pictures/Wood/elm.png", QSize(4, 4));
        WriteThumbnail(m_oak);
        WriteThumbnail(m_elm);
        // Truncating leaves a file that exists but holds no image, while its thumbnail remains, so
        // elm can still be listed and picked.
        QFile spoilt(m_elm);
        ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spoilt.write("not a picture");
        spoilt.close();
        m_gallery.LoadDefaultConfiguration();
        ASSERT_EQ(m_gallery.GetCategoryCount(), 1);
        // Read before the install below replaces it, so that TearDown can put the same service
        // back.
        m_pPrevious = ICellPictureFills::Get();
        AppCellPictureFills::InstallForProgram();
        m_helper.SetPictures(&m_gallery);
    }
    void TearDown() override { ICellPictureFills::Install(m_pPrevious); }

    QString Folder(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }
    // Writes a yellow PNG and returns its full path. The parent folder is made first because
    // QImage::save does not create folders.
    QString Picture(const char* name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        const QString path = Folder(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "PNG");
        return path;
    }
    // Saves the thumbnail under a name built from base name and suffix: pictures/Wood/oak.png
    // gives thumbs/Wood/oak_png.thm.
    void WriteThumbnail(const QString& source)
    {
        CFillBitmapThumbnail thumbnail(0, false, VCFileName(), VCFileName());
        ASSERT_TRUE(thumbnail.SetAbsoluteFileName(VCFileName(CString(source))));
        const QFileInfo name(source);
        ASSERT_TRUE(thumbnail.SaveToFile(CString(
            QDir(Folder("thumbs/Wood")).filePath(name.completeBaseName() + u'_' + name.suffix() + QStringLiteral(".thm")))));
    }
    // The gallery index of the picture of that title shown on the page.
    static int Entry(const TableBitmapFillPage& page, const QString& title)
    {
        // Rows are matched by tooltip, and the index comes from the item's user data rather than
        // from the row number. A title that is not shown gives -1.
        for (int row = 0; row < page.GetSwatch()->count(); ++row)
            if (page.GetSwatch()->item(row)->toolTip() == title)
                return page.GetSwatch()->item(row)->data(Qt::UserRole).toInt();
        return -1;
    }
    // Picks the picture on a page that shows the style's fill, and stores
    // it; the gallery shows its earlier category again once the page goes.
    Table::CellFormat Picked(const QString& title)
    {
        Table::CellFormat style;
        style.SetBrushFill(&kRed);
        m_gallery.LoadFolder(CString(u"Wood"), true);
        // Leaves the gallery one entry short of its folder. If the folder gives two entries, shown
        // is 1, and only a fresh read brings the count back to 2.
        m_gallery.RemoveAt(0);
        const int shown = m_gallery.GetCount();
        {
            // The page lives in its own block so that its destructor has run before the gallery's
            // category and count are checked.
            TableCellFillDlg page(&m_document.GetDocument(), &m_gallery);
            TableFormatHelper::LoadFill(page, style);
            page.GetTypeList()->setCurrentRow(TableCellFillDlg::TypeBitmap);
            page.GetBitmapPage()->SetSelection(Entry(*page.GetBitmapPage(), title));
            m_helper.StoreFill(page, style);
        }
        EXPECT_EQ(m_gallery.GetCurrentCategory(), CString(u"Wood"));
        EXPECT_EQ(m_gallery.GetCount(), shown + 1) << "read again from its folder";
        return style;
    }

    // Declared first because the initialisers of m_config and m_registry build paths from it; it
    // is also destroyed last, after the members that use its files.
    TempDir m_dir;
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_dir.File(QStringLiteral("config")).toUtf8()};
    ScopedRegistryFiles m_registry{[this](VCRegistry& install) {
        install.Set(u"Directories", u"BMTHUMBNAILROOTDIR", CString(Folder("thumbs")));
        install.Set(u"Directories", u"BMRELATIVEROOTDIR", CString(Folder("pictures")));
    }};
    std::optional<VorelGDI::FilterManager> m_filters;
    DocumentFixture m_document;
    AppFillTableBitmap m_gallery;
    TableFormatHelper m_helper{&m_document.GetDocument()};
    ICellPictureFills* m_pPrevious = nullptr;
    QString m_oak;
    QString m_elm;
};

} // namespace

TEST_F(CellPictureFills, APickedPictureBecomesTheDocumentsBitmapFill)
{
    // Has to exist before the pick, so that a message box raised while storing is recorded here.
    ScriptedMessageBoxes boxes;
    const Table::CellFormat style = Picked(QStringLiteral("oak.png"));
    const auto* fill = dynamic_cast<const FillBitmap*>(style.GetBrushFill());
    // The cast gives null for any other fill class, so this also fails if the red fill stayed.
    ASSERT_NE(fill, nullptr) << "the gallery entry itself is not kept";
    EXPECT_EQ(fill->GetPictureSize(), CSize(8, 6)) << "the picture, not its thumbnail";
    EXPECT_TRUE(fill->IsTiled());
    EXPECT_TRUE(boxes.GetShown().empty());

    // The style's bitmap fill shown again and confirmed untouched stays.
    Table::CellFormat again(style);
    TableCellFillDlg page(&m_document.GetDocument(), &m_gallery);
    TableFormatHelper::LoadFill(page, again);
    EXPECT_EQ(page.GetTypeList()->currentRow(), TableCellFillDlg::TypeBitmap);
    m_helper.StoreFill(page, again);
    EXPECT_TRUE(Table::SameFill(again.GetBrushFill(), style.GetBrushFill()));
}

TEST_F(CellPictureFills, APictureThatCannotBeReadIsReportedAndGivesNoFill)
{
    ScriptedMessageBoxes boxes;
    const Table::CellFormat style = Picked(QStringLiteral("elm.png"));
    EXPECT_EQ(style.GetBrushFill(), nullptr) << "the red fill is not kept either";
    // Exactly one box is expected. Its text must end with a blank line and the full path of the
    // picture, not that of the thumbnail.
    ASSERT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5676}));
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().endsWith(QStringLiteral("\n\n") + m_elm));
}

// Through the cell-style sheet as the format editor opens it.
TEST_F(CellPictureFills, TheCellStyleSheetOffersTheGallerysPictures)
{
    Table::CellFormat style;
    style.SetBrushFill(&kRed);
    ScriptedDialogs script;
    // Runs while the sheet is open. An ASSERT that fails in here leaves only the lambda, so the
    // test body goes on and its own checks run too.
    script.AnswerOK([](QWidget& window) {
        auto& sheet = dynamic_cast<CPropertySheet&>(window);
        auto* page = dynamic_cast<TableCellFillDlg*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetTypeList()->count(), 2);
        page->GetTypeList()->setCurrentRow(TableCellFillDlg::TypeBitmap);
        page->GetBitmapPage()->SetSelection(Entry(*page->GetBitmapPage(), QStringLiteral("oak.png")));
    });
    ASSERT_TRUE(m_helper.EditCellStyle(style, nullptr));
    const auto* fill = dynamic_cast<const FillBitmap*>(style.GetBrushFill());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetPictureSize(), CSize(8, 6));
}

// The cell properties command's page has solid fills only.
TEST_F(CellPictureFills, APageWithoutAGalleryOffersSolidFillsOnly)
{
    // Built without a gallery, the page has one fill type instead of two and no bitmap page, so
    // callers must expect a null GetBitmapPage.
    TableCellFillDlg page(&m_document.GetDocument());
    EXPECT_EQ(page.GetTypeList()->count(), 1);
    EXPECT_EQ(page.GetBitmapPage(), nullptr);
}
