// The gallery editor's image list on a real image set, offscreen: row
// heights, sorting with marks, value typing, moves, deletion, albums,
// widths for the run, pending captions, footer edits, the replace command
// and the move-to dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <thread>

#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGalleryMoveToDlg.h"
#include "gallery/ui/dialogs/IGalleryListPage.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

// Serves as the list's parent widget and as the page it reports to, and records the calls so that
// tests can check that the list announced a change.
class RecordingPage : public QWidget, public IGalleryListPage
{
public:
    RecordingPage() { resize(900, 600); }
    void SetZoomFromThumbSize(int width) override { zoomWidths.push_back(width); }
    void NotifyEditor() override { ++notified; }
    std::vector<int> zoomWidths;
    int notified = 0;
};

// A set of images at positions 1 to count named "/photos/<position>.jpg".
std::unique_ptr<CGalleryObject> GalleryOf(int count)
{
    // The images get no cache and their files need not exist. The caller owns the gallery and must
    // keep it alive longer than any list shown on it.
    auto gallery = std::make_unique<CGalleryObject>();
    for (int position = 1; position <= count; ++position)
        gallery->InsertImage(std::make_unique<CGalleryImage>(
            nullptr, CString(QStringLiteral("/photos/%1.jpg").arg(position)), position, position - 1));
    return gallery;
}

// Shows a list for a gallery on a recording page. The gallery has to be declared before this
// object, because the list keeps working on it until the page deletes the list.
struct ShownGalleryList
{
    explicit ShownGalleryList(CGalleryObject& gallery)
    {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        // The page is passed twice, once as the interface the list reports to and once as its Qt
        // parent, which owns it.
        list = new CGalleryListCtrl(&gallery, &page, nullptr, &page);
        layout->addWidget(list);
        list->InitList();
        // The page is shown and its events processed first, so that LayoutFooter works with the
        // final column geometry.
        page.show();
        QApplication::processEvents();
        list->LayoutFooter();
    }
    // Adds marks to those already set; it does not clear any. The values are written straight into
    // the cells without a click, so the tick count is brought up to date afterwards.
    void Mark(std::initializer_list<int> rows)
    {
        for (int row : rows)
            list->GetRowCells(row)[0].value = 1;
        list->UpdateTickCount(true);
    }
    // Rows in list order by their images' file names ("3" for "/photos/3.jpg").
    std::vector<QString> Names() const
    {
        std::vector<QString> names;
        for (int row = 0; row < list->GetImageRowCount(); ++row)
            names.push_back(QFileInfo(list->GetRowImage(row)->GetFileName().ToQString()).baseName());
        return names;
    }
    // Positions in row order. Compared with Names, this tells whether the images were renumbered
    // or the rows merely reordered.
    std::vector<int> Positions() const
    {
        std::vector<int> positions;
        for (int row = 0; row < list->GetImageRowCount(); ++row)
            positions.push_back(list->GetRowImage(row)->GetPosition());
        return positions;
    }
    RecordingPage page;
    CGalleryListCtrl* list = nullptr;
};

using Names = std::vector<QString>;

TEST(GalleryListCtrl, RowHeightsFollowTheThumbnailColumn)
{
    auto gallery = GalleryOf(3);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    // Depends on the font of the machine, so it is read from the list and not written as a number.
    const int font = list.GetMinRowHeight();
    ASSERT_GT(font, 5);
    struct Case
    {
        int width, thumb, spacing;
    };
    // The thumbnail takes a third of the column: 300 gives 100 with spacing 25, and 150 gives 50
    // with spacing 12. In a column of 60 the thumbnail height is the minimum row height instead.
    for (const Case& c : {Case{300, 100, 25}, Case{150, 50, 12}, Case{60, font, 6}}) {
        list.SetThumbColumnWidth(c.width);
        EXPECT_EQ(list.GetThumbHeight(), c.thumb) << c.width;
        EXPECT_EQ(list.GetRowSpacing(), c.spacing) << c.width;
        // Row 1 is measured because its rectangle is right only if the rows were laid out again
        // after the width changed.
        EXPECT_EQ(list.GetCellRect(1, 0).height(), c.thumb + c.spacing) << "rows laid out again, " << c.width;
    }
}

TEST(GalleryListCtrl, TheThumbnailStandsTenPixelsRightOfTheMarkAtTheThumbnailHeight)
{
    auto gallery = GalleryOf(1);
    // Rotated so that the expected width has to come from the picture as adjusted and not from the
    // icon as stored.
    gallery->GetImage(0)->SetRotation(1);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    list.SetThumbColumnWidth(150);
    const QRect cell = list.GetCellRect(0, 0);
    // Reaches past the cell on the right and at the bottom, so the cell can be drawn at its own
    // coordinates and the frame round the thumbnail is still inside the image.
    QImage drawn(cell.right() + 20, cell.bottom() + 20, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        list.DrawFirstColumnCell(0, 0, painter, Qt::black, Qt::white, cell, 1);
    }
    const QRect mark = list.GetCheckRect(cell.topLeft());
    EXPECT_EQ(mark.center().y(), cell.center().y()) << "the mark is centred in the row";
    // Read after the drawing, since this is the rectangle the thumbnail was placed in.
    const QRect thumb = list.GetRowState(0)->thumbRect;
    // Builds the same adjusted icon separately, so that its proportions can be compared with what
    // the list drew.
    QImage icon = gallery->GetImageIcon(*gallery->GetImage(0));
    gallery->GetImage(0)->ApplyAdjustments(icon);
    // QRect::right() is the last pixel inside the rectangle, so one is added to reach the first
    // pixel behind the mark before the ten are counted.
    EXPECT_EQ(thumb.left(), mark.right() + 1 + 10);
    EXPECT_EQ(thumb.height(), list.GetThumbHeight());
    EXPECT_EQ(thumb.width(), list.GetThumbHeight() * icon.width() / icon.height());
    EXPECT_EQ(thumb.center().y(), cell.center().y());
    // The frame a pixel round the picture is button face; a click there toggles the mark.
    EXPECT_EQ(drawn.pixelColor(thumb.left() - 1, thumb.center().y()), WebToolsCellPainter::ButtonFace());
    EXPECT_TRUE(list.HitCheckBox(mark, thumb.center(), 0));
    EXPECT_FALSE(list.HitCheckBox(mark, QPoint(thumb.right() + 5, thumb.center().y()), 0));
}

TEST(GalleryListCtrl, SortingByTheMarksPutsMarkedRowsFirstAndPadRowsLast)
{
    auto gallery = GalleryOf(5);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    // Marks the images named 2 and 4. Sorting up gives 2, 4, 1, 3, 5 and sorting down gives
    // exactly the reverse, ties included, so the marked rows then come last among the images.
    shown.Mark({1, 3});
    list.SortByColumn(0, true);
    EXPECT_EQ(shown.Names(), (Names{"2", "4", "1", "3", "5"}));
    list.SortByColumn(0, false);
    EXPECT_EQ(shown.Names(), (Names{"5", "3", "1", "4", "2"}));
    // Five images leave rows 5 and 6 as padding. They stay at the bottom in either direction and
    // are not sorted among the images.
    for (int row = 5; row < 7; ++row) {
        ASSERT_NE(list.GetRowState(row), nullptr);
        EXPECT_TRUE(list.GetRowState(row)->padRow) << row;
    }
    gallery->GetImage(0)->SetCaption(u"b");
    gallery->GetImage(1)->SetCaption(u"a");
    list.SortByColumn(CGalleryListCtrl::ColCaption, true);
    const Names byCaption = shown.Names();
    // Three captions are empty and their order is not the point here, so only the last two image
    // rows are compared.
    EXPECT_EQ((Names{byCaption[3], byCaption[4]}), (Names{"2", "1"})) << "empty captions first, then a and b";
    EXPECT_TRUE(list.GetRowState(6)->padRow);
}

// Where the sorted column's heading shows the mark of that direction,
// found as its opaque pixels laid over the heading.
int SortMarkLeft(QHeaderView& header, int column, const QImage& mark)
{
    // The heading is brought to the same format as the mark, so that single pixels can be compared
    // as numbers.
    const QImage shot = header.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int left = header.sectionViewportPosition(column);
    // Tries each offset at which the whole mark still fits into the section and returns the first
    // match in viewport coordinates, or -1. Pixels that are not fully opaque are skipped, because
    // the heading's background shows through them.
    for (int x = left; x + mark.width() <= left + header.sectionSize(column); ++x) {
        bool same = true;
        for (int y = 0; y < mark.height() && same; ++y)
            for (int i = 0; i < mark.width() && same; ++i)
                if (qAlpha(mark.pixel(i, y)) == 255)
                    same = shot.pixel(x + i, y) == mark.pixel(i, y);
        if (same)
            return x;
    }
    return -1;
}

TEST(GalleryListCtrl, TheSortedHeadingShowsTheGallerysMarkForItsDirection)
{
    const QImage strip =
        QImage(QStringLiteral(":/pictures/15050.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(strip.size(), QSize(32, 16));
    // The strip holds two marks of 16 by 16 pixels: descending on the left, ascending on the
    // right.
    const QImage descending = strip.copy(0, 0, 16, 16);
    const QImage ascending = strip.copy(16, 0, 16, 16);
    auto gallery = GalleryOf(3);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    WebToolsHeaderCtrl& header = *list.GetHeader();
    // The first click on a heading sorts up, the next down.
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up);
        const int column = CGalleryListCtrl::ColCaption;
        // The middle of the section, away from the edges where a press would start resizing a
        // column.
        const QPointF at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2.0,
                         header.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &release);
        QApplication::processEvents();
        ASSERT_EQ(header.GetSortColumn(), column);
        ASSERT_EQ(header.GetSortAscending(), up);
        // The right mark has to be there and the opposite one must not be, so a heading that
        // showed both would fail.
        EXPECT_GE(SortMarkLeft(header, CGalleryListCtrl::ColCaption, up ? ascending : descending), 0);
        EXPECT_LT(SortMarkLeft(header, CGalleryListCtrl::ColCaption, up ? descending : ascending), 0);
    }
}

TEST(GalleryListCtrl, TypingABrightnessAppliesWhatItCanAndTidiesTheText)
{
    auto gallery = GalleryOf(2);
    // Starts at 20, so the first case, where a lone minus sign applies 0, shows a real change.
    gallery->GetImage(0)->SetAdjustments(20, 0);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    list.OpenCellEditor(0, CGalleryListCtrl::ColBrightness);
    QLineEdit* edit = list.GetInPlaceEdit();
    ASSERT_TRUE(edit->isVisible());
    struct Case
    {
        const char16_t* typed;
        const char16_t* shown;
        int applied;
    };
    // The cases build on one another. A minus sign stays in the box because a number may follow;
    // "007" becomes "7"; "150" is out of range and falls back to the 7 from the case before; text
    // without a number becomes "0".
    for (const Case& c : {Case{u"-", u"-", 0}, Case{u"-0", u"0", 0}, Case{u"007", u"7", 7},
                          Case{u"150", u"7", 7}, Case{u"-45", u"-45", -45}, Case{u"pasted", u"0", 0}}) {
        edit->setText(QString::fromUtf16(c.typed));
        list.OnEditTextChanged(0, CGalleryListCtrl::ColBrightness, CString(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf16(c.shown)) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(gallery->GetImage(0)->GetBrightness(), c.applied)
            << QString::fromUtf16(c.typed).toStdString();
    }
    // A commit out of range is refused and the cell keeps its value.
    edit->setText(QStringLiteral("-101"));
    list.CommitEditors();
    // The 0 is what the last case, "pasted", left behind.
    EXPECT_EQ(list.GetItemText(0, CGalleryListCtrl::ColBrightness).ToQString(), QStringLiteral("0"));
    // The list uses the same edit control for its cells, so the pointer fetched earlier also
    // serves row 1.
    list.OpenCellEditor(1, CGalleryListCtrl::ColContrast);
    // 100 is the largest value accepted, just as -101 above is the first one refused below zero.
    edit->setText(QStringLiteral("100"));
    list.CommitEditors();
    EXPECT_EQ(gallery->GetImage(1)->GetContrast(), 100);
    EXPECT_EQ(list.GetItemText(1, CGalleryListCtrl::ColContrast).ToQString(), QStringLiteral("100"));
}

TEST(GalleryListCtrl, MovesAreRefusedAtTheEndsAndWithEveryRowMarked)
{
    auto gallery = GalleryOf(5);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    {
        // With nothing marked the move is refused with message 2770. The second argument asks for
        // the message; the checks below pass false and get the answer silently. The block removes
        // the script before another one is set up.
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(list.CanMove(CGalleryListCtrl::MoveUp, true));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{2770});
    }
    // A marked first row cannot go up, but it can go down; for the last row it is the other way
    // round.
    shown.Mark({0});
    EXPECT_FALSE(list.CanMove(CGalleryListCtrl::MoveUp, false));
    EXPECT_TRUE(list.CanMove(CGalleryListCtrl::MoveDown, false));
    // Mark does not clear anything, so row 0 is unmarked by hand. The Mark call that follows
    // refreshes the count.
    list.GetRowCells(0)[0].value = 0;
    shown.Mark({4});
    EXPECT_FALSE(list.CanMove(CGalleryListCtrl::MoveDown, false));
    EXPECT_TRUE(list.CanMove(CGalleryListCtrl::MoveUp, false));
    // Row 4 is still marked, so these four complete the set. With every row marked there is
    // nothing to move past, and either direction gives message 2767.
    shown.Mark({0, 1, 2, 3});
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(list.CanMove(CGalleryListCtrl::MoveUp, true));
    EXPECT_FALSE(list.CanMove(CGalleryListCtrl::MoveDown, true));
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{2767, 2767}));
}

TEST(GalleryListCtrl, MarkedRowsMoveAsABlockAndTheRowsFollowThePositions)
{
    auto gallery = GalleryOf(5);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    shown.Mark({0, 2});
    // The marked images 1 and 3 travel together, keep their order and end at row 4. The others
    // close up, giving 2, 4, 5, 1, 3.
    list.MoveMarkedTo(4);
    EXPECT_EQ(shown.Names(), (Names{"2", "4", "5", "1", "3"}));
    // The images are renumbered to match the new rows, and the position cells are rewritten as
    // well.
    EXPECT_EQ(shown.Positions(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.GetItemText(3, CGalleryListCtrl::ColPosition).ToQString(), QStringLiteral("4"));
    // The pop-up menu moves the context row alone, whatever the marks.
    list.SetContextRow(0);
    list.OnContextCommand(CGalleryListCtrl::ID_MOVE_DOWN);
    // Images 2 and 4 change places although 1 and 3 are the marked ones.
    EXPECT_EQ(shown.Names(), (Names{"4", "2", "5", "1", "3"}));
    list.SetContextRow(0);
    // Row 0 has nothing above it, so the command to move up is disabled for it.
    EXPECT_FALSE(list.IsContextCommandEnabled(CGalleryListCtrl::ID_MOVE_UP));
    EXPECT_GT(shown.page.notified, 0);
}

TEST(GalleryListCtrl, DeletingPositionsTwoAndFourLeavesThreeRowsInOrder)
{
    auto gallery = GalleryOf(5);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    shown.Mark({1, 3});
    {
        ScriptedMessageBoxes boxes;
        // Cancelling the question must leave the gallery untouched. The second round answers OK to
        // the same question.
        boxes.Answer(IDCANCEL);
        list.DeleteMarked();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{2722});
    }
    EXPECT_EQ(gallery->GetImageCount(), 5);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    list.DeleteMarked();
    EXPECT_EQ(gallery->GetImageCount(), 3);
    EXPECT_EQ(list.GetImageRowCount(), 3);
    EXPECT_EQ(list.GetRowCount(false), 3);
    EXPECT_EQ(shown.Names(), (Names{"1", "3", "5"}));
    // The remaining images are numbered again without gaps: the former positions 1, 3 and 5 become
    // 1, 2 and 3. The runtime ids follow as 0, 1 and 2, so both still agree with the row.
    EXPECT_EQ(shown.Positions(), (std::vector<int>{1, 2, 3}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.GetRowImage(row)->GetRuntimeId(), row);
        EXPECT_EQ(list.GetItemText(row, CGalleryListCtrl::ColPosition).ToQString(), QString::number(row + 1));
    }
    // The row after the last image is padding again and no longer shows a deleted one.
    EXPECT_TRUE(list.GetRowState(3)->padRow);
}

TEST(GalleryListCtrl, TheAlbumColumnComesAndGoesWithTheGallerysAlbums)
{
    auto gallery = GalleryOf(2);
    gallery->SetSupportsAlbums(true);
    gallery->EnableAlbums(true);
    gallery->SetNumAlbums(5);
    // Album ids count from 0 and the names from 1, so id 4 is shown as "Album_5", the last of the
    // five.
    gallery->GetImage(1)->SetAlbumId(4);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    ASSERT_EQ(list.GetColumnCount(), 8);
    EXPECT_EQ(list.GetItemText(1, CGalleryListCtrl::ColAlbum).ToQString(), QStringLiteral("Album_5"));
    EXPECT_EQ(list.GetCombo(1)->count(), 5);

    gallery->EnableAlbums(false);
    // The list does not watch the gallery's album settings; after a change RefreshAlbums has to be
    // called to add or remove the column.
    list.RefreshAlbums();
    EXPECT_EQ(list.GetColumnCount(), 7);
    EXPECT_FALSE(list.ShowsAlbumColumn());

    gallery->EnableAlbums(true);
    // With three albums left the valid ids are 0 to 2. Id 4 is out of range, so the image falls
    // back to album 0, shown as "Album_1".
    gallery->SetNumAlbums(3);
    list.RefreshAlbums();
    EXPECT_EQ(list.GetColumnCount(), 8);
    EXPECT_EQ(gallery->GetImage(1)->GetAlbumId(), 0) << "its album is gone";
    EXPECT_EQ(list.GetItemText(1, CGalleryListCtrl::ColAlbum).ToQString(), QStringLiteral("Album_1"));
    EXPECT_EQ(list.GetCombo(1)->count(), 3);
    // Footer controls are looked up by kind and by their number within that kind, counted from 1.
    // The footer's choice of albums has to shrink together with the rows' own combo boxes.
    auto* footer = dynamic_cast<QComboBox*>(list.GetFooter()->GetFooterControl(ColumnKind::ComboBox, 1));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->count(), 3);
}

TEST(GalleryListCtrl, ColumnWidthsAreKeptForTheRun)
{
    // The widths are static and shared by every list in the process, so a copy is kept here and
    // put back at the end for the tests that follow.
    auto saved = CGalleryListCtrl::SharedColumnWidths();
    auto gallery = GalleryOf(1);
    {
        // The block destroys the first list before the shared widths are read, and the second list
        // has to start with what the first one left.
        ShownGalleryList shown(*gallery);
        EXPECT_EQ(shown.list->columnWidth(CGalleryListCtrl::ColCaption), saved[2]);
        shown.list->setColumnWidth(CGalleryListCtrl::ColCaption, 177);
    }
    EXPECT_EQ(CGalleryListCtrl::SharedColumnWidths()[2], 177);
    EXPECT_EQ(CGalleryListCtrl::SharedColumnWidths()[7], saved[7]) << "a hidden album column keeps its width";
    {
        ShownGalleryList shown(*gallery);
        EXPECT_EQ(shown.list->columnWidth(CGalleryListCtrl::ColCaption), 177);
    }
    CGalleryListCtrl::SharedColumnWidths() = saved;
}

TEST(GalleryListCtrl, ACaptionWaitingForItsTagsCannotBeEdited)
{
    auto gallery = GalleryOf(2);
    // The caption consists of a tag placeholder that can be filled in only once the image's tags
    // have been read, so until then the cell is closed to typing.
    gallery->GetImage(0)->EditCaption(u"<|Iptc.Application2.Caption|>", CGalleryImage::kCaptionReplace, true);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(list.CanEditCell(0, CGalleryListCtrl::ColCaption));
    EXPECT_TRUE(list.CanEditCell(1, CGalleryListCtrl::ColCaption));
    EXPECT_TRUE(list.CanEditCell(0, CGalleryListCtrl::ColFileName));
    // Of the three calls above only the refused one shows a message.
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].stringId, 2771u);
    EXPECT_EQ(boxes.GetShown()[0].type, UINT(MB_OK | MB_ICONWARNING));
}

TEST(GalleryListCtrl, FooterEditsReachOnlyTheMarkedRows)
{
    auto gallery = GalleryOf(3);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    shown.Mark({0, 2});
    // Among the footer's edits the caption is the first and the brightness the second.
    auto* caption = dynamic_cast<QLineEdit*>(list.GetFooter()->GetFooterControl(ColumnKind::Edit, 1));
    auto* brightness = dynamic_cast<QLineEdit*>(list.GetFooter()->GetFooterControl(ColumnKind::Edit, 2));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Caption"));
    EXPECT_EQ(brightness->text(), QStringLiteral("0"));

    // The tag delimiters are dropped from the typed text, so it is stored as "Sea view" and cannot
    // be taken for a tag placeholder.
    caption->setText(QStringLiteral("Sea <|view|>"));
    list.OnEditChangeMsg(CGalleryListCtrl::ColCaption, caption);
    EXPECT_EQ(gallery->GetImage(0)->GetCaption().ToQString(), QStringLiteral("Sea view"));
    EXPECT_EQ(list.GetItemText(0, CGalleryListCtrl::ColCaption).ToQString(), QStringLiteral("Sea view"));
    EXPECT_EQ(gallery->GetImage(2)->GetCaption().ToQString(), QStringLiteral("Sea view"));
    // Row 1 is not marked and keeps its empty caption.
    EXPECT_TRUE(gallery->GetImage(1)->GetCaption().IsEmpty());

    // 300 is refused as a whole and not cut down to the largest value, so the brightness stays 0.
    brightness->setText(QStringLiteral("300"));
    list.OnEditChangeMsg(CGalleryListCtrl::ColBrightness, brightness);
    EXPECT_EQ(gallery->GetImage(0)->GetBrightness(), 0) << "out of range";
    brightness->setText(QStringLiteral("-30"));
    list.OnEditChangeMsg(CGalleryListCtrl::ColBrightness, brightness);
    EXPECT_EQ(gallery->GetImage(0)->GetBrightness(), -30);
    EXPECT_EQ(gallery->GetImage(2)->GetBrightness(), -30);
    EXPECT_EQ(gallery->GetImage(1)->GetBrightness(), 0);
}

TEST(GalleryListCtrl, AnImageReadyOnAWorkerThreadReachesItsRow)
{
    auto gallery = GalleryOf(3);
    ShownGalleryList shown(*gallery);
    CGalleryListCtrl& list = *shown.list;
    // Descending by position puts image 0 into row 2, so the list has to find the row by its image
    // and not by the image's index.
    list.SortByColumn(CGalleryListCtrl::ColPosition, false);
    ASSERT_EQ(gallery->GetImageList(), &list);
    CGalleryImage& image = *gallery->GetImage(0);
    image.EditCaption(u"From the tags", CGalleryImage::kCaptionReplace, false);
    // The thread captures local variables by reference, which is safe only because it is joined
    // before they go out of scope.
    std::thread worker([&] { gallery->OnImageCached(image, 7, nullptr); });
    worker.join();
    // Work that the worker thread passed on to the GUI thread waits in the event queue, so the
    // events are processed before the row is read.
    QApplication::processEvents();
    EXPECT_EQ(list.GetItemText(2, CGalleryListCtrl::ColCaption).ToQString(), QStringLiteral("From the tags"));
}

TEST(GalleryListCtrl, AReplacedImageTakesTheOldOnesPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
    // Replacing an image makes the gallery load a real file, so it needs a cache folder of its own
    // and a picture that exists.
    CacheFolder::SetRoot(CString(dir.filePath("cache")));
    const QString replacement = dir.filePath("harbour.jpg");
    QImage(8, 6, QImage::Format_RGB32).save(replacement, "JPEG");
    {
        // The block destroys the list and the gallery, with the cache threads already stopped,
        // before the cache root is reset and the temporary folder is removed.
        auto gallery = GalleryOf(4);
        gallery->Init(nullptr);
        ShownGalleryList shown(*gallery);
        CGalleryListCtrl& list = *shown.list;
        ScriptedFileDialogs files;
        files.AnswerPath(CString(replacement));
        // Row 1 is the image at position 2; its replacement must take over that position and not
        // be added at the end.
        list.SetContextRow(1);
        list.OnContextCommand(CGalleryListCtrl::ID_REPLACE_IMAGE);
        EXPECT_EQ(shown.Names(), (Names{"1", "harbour", "3", "4"}));
        EXPECT_EQ(shown.Positions(), (std::vector<int>{1, 2, 3, 4})) << "no two images share a position";
        EXPECT_EQ(gallery->GetImageCount(), 4);
        gallery->StopCacheThreads();
    }
    CacheFolder::SetRoot(CString());
}

TEST(GalleryMoveToDlg, TheTargetAndTheRefusals)
{
    struct Case
    {
        const char16_t* typed;
        int target;
        std::vector<UINT> shown;
    };
    for (const Case& c : {Case{u"9", 8, {}}, Case{u"2", 2, {}}, Case{u"0", -1, {2769}},
                          Case{u"11", -1, {2769}}, Case{u"", -1, {2768}}}) {
        CGalleryMoveToDlg dialog(10, 3);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        dialogs.Answer(IDOK, [&](QWidget&) { dialog.GetLineEdit()->setText(QString::fromUtf16(c.typed)); });
        if (c.shown.empty()) {
            EXPECT_EQ(DialogService::RunModal(dialog), IDOK);
            EXPECT_EQ(dialog.GetTarget(), c.target) << QString::fromUtf16(c.typed).toStdString();
        } else {
            // After a refusal the dialog waits for another answer. The script has just the one, so
            // running out of answers raises the exception, which shows that OK did not close the
            // dialog.
            EXPECT_THROW(DialogService::RunModal(dialog), std::logic_error) << "the dialog stays open";
            EXPECT_EQ(boxes.GetShownIds(), c.shown);
        }
        // The upper end of the range in the message is the dialog's own line count.
        if (c.shown == std::vector<UINT>{2769})
            EXPECT_EQ(boxes.GetShown()[0].text.ToQString(),
                      QStringLiteral("Please select a line in the range 1 to 10"));
    }
}

} // namespace
