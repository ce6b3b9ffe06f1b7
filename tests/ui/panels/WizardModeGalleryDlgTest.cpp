// Wizard mode's gallery previews: a gallery file's designs one cell each
// in one row, and Generate Previews drawing the Flash designs again once
// the interval is over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "document/designgallery/GalleryTestDesigns.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "ui/panels/CWizardModeGalleryDlg.h"
#include "ui/panels/CWizardModeGalleryGridCell.h"

namespace {

// Holds the three designs the tests address by index: 0 and 2 are ordinary, 1 is the Flash design.
// Tests declare it before the dialog, so it is destroyed after the dialog that was given its raw
// category pointer.
struct Gallery
{
    Gallery() : category(new GalleryCategory(CString(u"Buttons")))
    {
        category->AddItem(GalleryTest::Design(u"Plain"));
        category->AddItem(GalleryTest::StoredFlashDesign(u"Movie"));
        category->AddItem(GalleryTest::Design(u"Other", 90000, 30000));
    }
    Kernel::CPtr<GalleryCategory> category;
};

std::unique_ptr<CWizardModeGalleryDlg> Open(Gallery& gallery)
{
    auto dialog = std::make_unique<CWizardModeGalleryDlg>(nullptr, CString(u"/galleries/Buttons.gallery"),
                                                          gallery.category.get());
    // The dialog is filled before it is shown, and the events are run so that the grid has its
    // final layout when a test looks at it.
    dialog->InitDialog();
    dialog->show();
    QApplication::processEvents();
    return dialog;
}

} // namespace

TEST(WizardModeGalleryDlg, ShowsTheFileAndOneCellADesignInOneRow)
{
    Gallery gallery;
    // The other tests rely on index 1 being the Flash design, so it is checked here once.
    ASSERT_TRUE(gallery.category->GetItem(1)->IsFlash());
    auto dialog = Open(gallery);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wizard Mode - Normalising Galleries"));
    EXPECT_EQ(dialog->GetFileLabel()->text(), QStringLiteral("Gallery File: /galleries/Buttons.gallery"));
    EXPECT_EQ(dialog->GetIntervalEdit()->text(), QStringLiteral("2000"));
    VorelUiGdi::CGridCtrl& grid = *dialog->GetGrid();
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.GetCols(), 3);
    EXPECT_EQ(grid.GetCellWidth(), 100);
    EXPECT_EQ(grid.GetCellHeight(), 100);
    for (int i = 0; i < 3; ++i) {
        // The cells must follow the category's order, since cell i is compared with item i.
        auto* cell = dynamic_cast<CWizardModeGalleryGridCell*>(grid.CellFromIndex(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetItem(), gallery.category->GetItem(i));
        EXPECT_EQ(cell->GetToolTip(), gallery.category->GetItem(i)->GetName().ToQString());
    }
    // Wider, the designs stay in one row.
    dialog->resize(dialog->width() + 400, dialog->height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetRows(), 1);
    // After the resize the grid must still lie at least partly within its parent, not be pushed
    // out of sight.
    EXPECT_TRUE(dialog->GetGrid()->geometry().intersects(dialog->GetGrid()->parentWidget()->rect()));
}

TEST(WizardModeGalleryDlg, TheIntervalIsTakenFrom1To59999Milliseconds)
{
    Gallery gallery;
    auto dialog = Open(gallery);
    struct Row
    {
        const char* typed;
        int interval;
    };
    // One dialog serves all rows, so their order matters: a refused entry keeps the last accepted
    // interval. "0" and "60000" leave the 500 of the first row, while the empty text and "-5"
    // leave the 1 typed just before them.
    for (const Row row : {Row{"500", 500}, Row{"0", 500}, Row{"60000", 500}, Row{"59999", 59999}, Row{"1", 1},
                          Row{"", 1}, Row{"-5", 1}}) {
        SCOPED_TRACE(row.typed);
        dialog->GetIntervalEdit()->setText(QString::fromLatin1(row.typed));
        dialog->OnGenerate();
        EXPECT_EQ(dialog->GetInterval(), row.interval);
        // A refused text is also replaced in the edit box by the interval that stays in force.
        EXPECT_EQ(dialog->GetIntervalEdit()->text(), QString::number(row.interval));
        EXPECT_TRUE(dialog->GetTimer().isActive());
        EXPECT_EQ(dialog->GetTimer().interval(), row.interval);
        // Called directly to end the wait, so the row with 59999 takes no real time and the next
        // row starts with the timer stopped.
        dialog->OnTimer();
    }
}

TEST(WizardModeGalleryDlg, GeneratingWaitsTheIntervalThenDrawsTheFlashDesignsAgain)
{
    Gallery gallery;
    GalleryItem& movie = *gallery.category->GetItem(1);
    GalleryItem& plain = *gallery.category->GetItem(0);
    // Holding the bitmap keeps its address from being used again, so the pointer comparison at the
    // end really means the same picture.
    const Kernel::CPtr<VorelGDI::CLtBitmap> plainBefore = plain.GetPreview(false);
    auto dialog = Open(gallery);
    const Kernel::CPtr<VorelGDI::CLtBitmap> movieBefore = movie.GetPreview(false);
    EXPECT_FALSE(movieBefore) << "a Flash design's still is not drawn from its objects";

    dialog->OnGenerate();
    // The controls are locked for the length of the wait, so neither the interval nor the gallery
    // view can be worked while a run is pending. The same five are checked for being released
    // after the timer.
    for (QWidget* control : std::initializer_list<QWidget*>{dialog->GetFileLabel(), dialog->GetIntervalEdit(),
                                                           dialog->GetGenerateButton(), dialog->GetOkButton(),
                                                           dialog->GetGrid()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(movie.GetPreview(false)) << "nothing is drawn before the interval is over";

    dialog->OnTimer();
    EXPECT_FALSE(dialog->GetTimer().isActive());
    for (QWidget* control : std::initializer_list<QWidget*>{dialog->GetFileLabel(), dialog->GetIntervalEdit(),
                                                           dialog->GetGenerateButton(), dialog->GetOkButton(),
                                                           dialog->GetGrid()})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // This preview was null until the timer ran, so a bitmap here can only come from the
    // generating step. Its size is that of a grid cell, 100 by 100.
    const Kernel::CPtr<VorelGDI::CLtBitmap> drawn = movie.GetPreview(false);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->GetImage().size(), QSize(100, 100));
    EXPECT_EQ(plain.GetPreview(false).get(), plainBefore.get()) << "other designs keep theirs";
}

TEST(WizardModeGalleryDlg, ACellIsFramedAndShowsItsDesignsPreview)
{
    Gallery gallery;
    auto dialog = Open(gallery);
    auto& cell = *dynamic_cast<CWizardModeGalleryGridCell*>(dialog->GetGrid()->CellFromIndex(0));
    for (const bool selected : {false, true}) {
        QImage picture(100, 100, QImage::Format_RGB32);
        // Green is none of the colours expected below, so a spot the cell failed to paint would
        // show up.
        picture.fill(Qt::green);
        {
            // The inner block ends the painter before the picture's pixels are read.
            QPainter painter(&picture);
            cell.Draw(painter, picture.rect(), selected);
        }
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        // Three points from the edge inwards: the frame in the button colour at 1, the background
        // at 5, and the design at 50. Only the background changes with the selection, from white
        // to dark blue.
        EXPECT_EQ(picture.pixelColor(1, 1), face);
        EXPECT_EQ(picture.pixelColor(5, 5), selected ? QColor(0, 0, 128) : QColor(Qt::white));
        // The design, a red box, fills the middle.
        EXPECT_EQ(picture.pixelColor(50, 50), QColor(Qt::red)) << selected;
    }
    // Closing remembers where the dialog stood.
    const QPoint moved = dialog->pos() + QPoint(30, 20);
    dialog->move(moved);
    const QRect place = dialog->geometry();
    // The first dialog is destroyed before the second is opened, so the place has to be kept
    // outside the dialog. Comparing the geometry covers the size as well as the position.
    dialog.reset();
    auto again = Open(gallery);
    EXPECT_EQ(again->geometry(), place);
}
