/*
 * Tests the text file wizard from its preview widget up to the records read through the section
 * lines it produces. The preview tests drive the widget alone, with sent mouse events, scroll
 * positions and grabbed images. The sheet tests script a callback that presses the wizard's
 * buttons: the format page leads to the delimiter page or the breaks page according to the radio
 * button chosen, and Finish leaves lines that say how the file is split. Tests that open a
 * provider register the dialog classes first; the one that runs the sheet itself does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include "merge/CADO_MM_Provider.h"
#include "merge/ui/MergeText1Page.h"
#include "merge/ui/MergeText2Page.h"
#include "merge/ui/MergeText3Page.h"
#include "merge/ui/MergeTextPreviewWnd.h"
#include "merge/ui/MergeTextSheet.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"

void RegisterMergeUiClasses();

namespace {

// Finds a control by its object name, which is its id in decimal. The result is null if the id or
// the widget type does not match, and the callers use it unchecked, so both must agree with the
// page.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// Nothing is put between the lines, so each newline in an expected text has to come from the lines
// themselves.
std::string Joined(const std::vector<CString>& lines)
{
    std::string text;
    for (const CString& line : lines)
        text += line.ToQString().toStdString();
    return text;
}

// Keeps the order of the list, so a comparison checks the order as well as the values; an empty
// list gives an empty text.
std::string Breaks(const std::vector<unsigned>& breaks)
{
    std::string text;
    for (unsigned b : breaks)
        text += (text.empty() ? "" : ",") + std::to_string(b);
    return text;
}

// A left click at the client co-ordinate x.
void Click(MergeTextPreviewWnd& preview, int x)
{
    // Text rows begin one cell height down, so this y falls on the second row.
    const QPointF at(x, preview.GetCellSize().height() * 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, preview.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the breaks can be checked at once. Only a press is
    // sent, with no release, so the widget has to act on the press.
    QCoreApplication::sendEvent(preview.viewport(), &press);
}

// The x of the boundary before character k with the view scrolled to 0.
int BoundaryX(const MergeTextPreviewWnd& preview, unsigned k)
{
    // One cell of margin lies left of character 0, so boundary 0 is at one cell width and boundary
    // 4 at five.
    return int(k + 1) * preview.GetCellSize().width();
}

// The provider's records: fields joined by "|", records by "/".
std::string Records(CADO_MM_Provider& provider)
{
    // Moves the provider from record to record and leaves it on the last one, because GetFieldText
    // reads the current record. Two records of two fields read as "Ann|York/Bob|Leeds"; no records
    // give an empty text.
    std::string text;
    for (int r = 0; r < provider.GetRecordCount(); ++r) {
        provider.MoveToRecord(r);
        text += r ? "/" : "";
        for (int c = 0; c < provider.GetFieldCount(); ++c)
            text += (c ? "|" : "") + provider.GetFieldText(provider.GetFieldName(c)).ToQString().toStdString();
    }
    return text;
}

CString TextConnection(const TempDir& dir)
{
    // Names the folder and not the file; the file reaches the provider as its path and table name.
    return CString(QStringLiteral("Data Source=%1/;Extended Properties=Text;").arg(dir.Path()));
}

// Meant for a static local, which registers on the first pass through its test. Each test that has
// one registers for itself, so RegisterMergeUiClasses must bear being called again in the same
// process.
struct Registered
{
    Registered() { RegisterMergeUiClasses(); }
};

} // namespace

// Breaks appended in call order without doubles, toggled into an ascending
// list, and clicked at the nearest character boundary while editable.
TEST(MergeTextPreviewWndTest, BreaksByCallAndByClick)
{
    MergeTextPreviewWnd preview;
    preview.resize(400, 200);
    preview.AddBreak(5);
    preview.AddBreak(2);
    preview.AddBreak(5);
    EXPECT_EQ(Breaks(preview.GetBreaks()), "5,2");
    preview.ClearBreaks();
    // After 7, 3 and 9 the list is 3, 7, 9; the second 3 removes the first and leaves 7, 9; then 0
    // and 5 are put in their places.
    for (unsigned b : {7u, 3u, 9u, 3u, 0u, 5u})
        preview.ToggleBreak(b);
    EXPECT_EQ(Breaks(preview.GetBreaks()), "0,5,7,9");

    preview.ClearBreaks();
    int clicks = 0;
    QObject::connect(&preview, &MergeTextPreviewWnd::Clicked, [&] { ++clicks; });
    const int w = preview.GetCellSize().width();
    Click(preview, w);
    EXPECT_TRUE(preview.GetBreaks().empty()) << "breaks are not editable yet";
    preview.SetEditableBreaks(true);
    Click(preview, w);
    EXPECT_EQ(Breaks(preview.GetBreaks()), "0") << "the left edge of the text area";
    // Boundary 4 is at five cell widths; a point just under half a cell to its right still belongs
    // to it.
    Click(preview, BoundaryX(preview, 4) + w / 2 - 1);
    // About half a cell to the left of boundary 2 counts as 2 and not as 1, so the halfway point
    // goes to the right.
    Click(preview, BoundaryX(preview, 2) - w / 2);
    EXPECT_EQ(Breaks(preview.GetBreaks()), "0,2,4") << "the nearest boundary, kept ascending";
    Click(preview, BoundaryX(preview, 2));
    EXPECT_EQ(Breaks(preview.GetBreaks()), "0,4") << "a second click removes it";
    // Five clicks were sent since the connection; the one made before editing was allowed gave no
    // signal.
    EXPECT_EQ(clicks, 4);

    // Scrolled right, the same place is further along the line.
    preview.AddLine(QString(200, u'x'));
    preview.UpdateScrollBars();
    preview.horizontalScrollBar()->setValue(10);
    // The bar counts characters: scrolled by 10, the left edge that was boundary 0 is now boundary
    // 10.
    Click(preview, w);
    EXPECT_EQ(Breaks(preview.GetBreaks()), "0,4,10");
}

// Scroll bars only where the rows do not fit, over ranges of the longest row
// and the row count.
TEST(MergeTextPreviewWndTest, ScrollBarsFollowTheRows)
{
    MergeTextPreviewWnd preview;
    preview.resize(400, 200);
    preview.UpdateScrollBars();
    EXPECT_EQ(preview.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(preview.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(preview.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(preview.verticalScrollBar()->maximum(), 0);

    const int columns = preview.GetVisibleColumns();
    const int rows = preview.GetVisibleRows();
    ASSERT_GT(columns, 5);
    ASSERT_GT(rows, 2);
    // Fills the view exactly, as the largest content that must still show no bars.
    for (int i = 0; i < rows; ++i)
        preview.AddLine(QString(columns, u'a'));
    preview.UpdateScrollBars();
    EXPECT_EQ(preview.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "everything fits";
    EXPECT_EQ(preview.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // One row more and three characters more push the content past the view in both directions.
    preview.InsertFirstLine(QString(columns + 3, u'n'));
    preview.UpdateScrollBars();
    EXPECT_EQ(preview.GetLines().size(), rows + 1);
    EXPECT_EQ(preview.GetLines().first().size(), columns + 3);
    EXPECT_EQ(preview.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(preview.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The maximum is the whole length and not the length less one page, as is usual with Qt scroll
    // bars, so the view can scroll on past the end of the text.
    EXPECT_EQ(preview.horizontalScrollBar()->maximum(), columns + 3);
    EXPECT_EQ(preview.horizontalScrollBar()->pageStep(), columns);
    EXPECT_EQ(preview.verticalScrollBar()->maximum(), rows + 1);
    EXPECT_EQ(preview.verticalScrollBar()->pageStep(), rows);
    preview.ClearLines();
    EXPECT_TRUE(preview.GetLines().isEmpty());
}

// The names row shaded only while it is at the top, white text rows, and a
// line at each break.
TEST(MergeTextPreviewWndTest, PaintsTheHeaderRowAndBreaks)
{
    MergeTextPreviewWnd preview;
    preview.resize(300, 200);
    // Far more rows than the view can hold, so that the vertical bar has a range and can be moved
    // to 1 below.
    for (int i = 0; i < 40; ++i)
        preview.AddLine(QStringLiteral("abc"));
    preview.AddBreak(6);
    preview.SetHeaderRow(true);
    preview.UpdateScrollBars();
    const QSize cell = preview.GetCellSize();
    // The names row is expected in the palette's button colour, read from the widget so that the
    // test holds under other styles.
    const QColor face = preview.palette().color(QPalette::Button);
    // A point of the first and of the second text row, right of any letters.
    const QPoint firstRow(cell.width() * 5 + 1, cell.height() + cell.height() / 2);
    // The letters fill columns 0 to 2 and end at four cell widths, so five widths is clear of them
    // and still left of the break.
    const QPoint secondRow(cell.width() * 5 + 1, cell.height() * 2 + cell.height() / 2);
    // The line of break 6 is expected one pixel left of its boundary at seven cell widths. The
    // point is taken in the third row, which is white but for the line.
    const QPoint onBreak((6 + 1) * cell.width() - 1, cell.height() * 3 + 1);

    QImage image = preview.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(firstRow), face);
    EXPECT_EQ(image.pixelColor(secondRow), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(onBreak), QColor(Qt::white));

    // One step is one row, which takes the names row out of view and puts a plain row in its
    // place.
    preview.verticalScrollBar()->setValue(1);
    image = preview.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(firstRow), QColor(Qt::white)) << "the names row scrolled away";
}

namespace {

// What the user chooses on the pages, and what follows.
struct WizardRow
{
    // Serves as the file's name, the provider's table name and the trace text when a row fails.
    const char* name;
    QByteArray bytes;
    // When true, the delimiter and other text below are not used, because the wizard goes to the
    // breaks page.
    bool fixedWidth;
    bool header;
    const char* qualifier;
    // MergeText2Page's delimiter index, and the other text.
    int delimiter;
    // An empty text leaves the page's edit box as it is.
    const char* other;
    // The expected section lines, run together as Joined does.
    const char* lines;
    // The expected data in the form that Records gives.
    const char* records;
};

// Takes the sheet from its first page to Finish, checking on the way which buttons and controls
// each step allows. The sheet must be on the format page when this is called, and it has been told
// to finish on return. A failed ASSERT leaves this function only; the caller goes on.
void Choose(MergeTextSheet& sheet, const WizardRow& row)
{
    QWidget& first = *sheet.GetActivePage();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.GetFormatPage());
    EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
    Control<QRadioButton>(first, row.fixedWidth ? MergeText1Page::IDC_FIXED_WIDTH : MergeText1Page::IDC_DELIMITED)->click();
    EXPECT_EQ(Control<QComboBox>(first, MergeText1Page::IDC_QUALIFIER)->isEnabled(), !row.fixedWidth);
    Control<QCheckBox>(first, MergeText1Page::IDC_HEADER)->setChecked(row.header);
    // Set for fixed width too, although the box is disabled then; the fixed row passes an empty
    // text.
    Control<QComboBox>(first, MergeText1Page::IDC_QUALIFIER)->setEditText(QString::fromUtf8(row.qualifier));
    sheet.PressButton(PSBTN_NEXT);
    if (row.fixedWidth) {
        ASSERT_EQ(sheet.GetActivePage(), &sheet.GetBreaksPage());
    } else {
        ASSERT_EQ(sheet.GetActivePage(), &sheet.GetDelimiterPage());
        QWidget& second = *sheet.GetActivePage();
        // Indexed by the page's delimiter values, so the order here must follow theirs.
        static const UINT buttons[] = {MergeText2Page::IDC_COMMA, MergeText2Page::IDC_TAB, MergeText2Page::IDC_SPACE,
                                       MergeText2Page::IDC_OTHER};
        Control<QRadioButton>(second, buttons[row.delimiter])->click();
        QLineEdit* other = Control<QLineEdit>(second, MergeText2Page::IDC_OTHER_TEXT);
        EXPECT_EQ(other->isEnabled(), row.delimiter == MergeText2Page::Other);
        if (*row.other)
            other->setText(QString::fromUtf8(row.other));
    }
    EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
    sheet.PressButton(PSBTN_FINISH);
}

} // namespace

// A text file chosen as a data source runs the wizard once; its section
// lines are kept with the provider and the records read through them.
TEST(MergeTextSheetTest, TextFilesThroughTheWizardReadAsRecords)
{
    static Registered registered;
    MessageBoxAnswers answers;
    // In "ragged.tab" the longest record sets the number of columns, so the first record gets an
    // empty third field. In "whole.txt" an empty other delimiter leaves each line as one field. In
    // "fixed.txt" the second column starts at 4 and the last break is one past the longest line of
    // 8 characters, at 9, so the widths are 4 and 5; the padding does not reach the records. In
    // "semicolon.txt" the byte order mark must not end up in the first heading.
    const std::vector<WizardRow> rows = {
        {"comma.csv", "Name,Town\r\nAnn,\"Leeds, West\"\r\nBob,York\r\n", false, true, "\"", MergeText2Page::Comma, "",
         "[Textfile.txt]\nFormat=CSVDelimited\nTextDelimiter=\"\nColNameHeader=True\nCol1=\"Name\" Text\n"
         "Col2=\"Town\" Text\n",
         "Ann|Leeds, West/Bob|York"},
        {"ragged.tab", "a\tb\nc\td\te\n", false, false, "", MergeText2Page::Tab, "",
         "[Textfile.txt]\nFormat=TabDelimited\nTextDelimiter=\nColNameHeader=False\nCol1=\"F1\" Text\n"
         "Col2=\"F2\" Text\nCol3=\"F3\" Text\n",
         "a|b|/c|d|e"},
        {"space.txt", "1 2\n3 4\n", false, false, "", MergeText2Page::Space, "",
         "[Textfile.txt]\nFormat=Delimited(' ')\nTextDelimiter=\nColNameHeader=False\nCol1=\"F1\" Text\n"
         "Col2=\"F2\" Text\n",
         "1|2/3|4"},
        {"semicolon.txt", "\xEF\xBB\xBFId;Name\n1;Zo\xC3\xAB\n", false, true, "", MergeText2Page::Other, ";",
         "[Textfile.txt]\nFormat=Delimited(;)\nTextDelimiter=\nColNameHeader=True\nCol1=\"Id\" Text\n"
         "Col2=\"Name\" Text\n",
         "1|Zo\u00eb"},
        {"quotes.csv", "\"say \"\"hi\"\"\",x\n", false, false, "\"", MergeText2Page::Comma, "",
         "[Textfile.txt]\nFormat=CSVDelimited\nTextDelimiter=\"\nColNameHeader=False\nCol1=\"F1\" Text\n"
         "Col2=\"F2\" Text\n",
         "say \"hi\"|x"},
        {"whole.txt", "a,b\nc\n", false, false, "", MergeText2Page::Other, "",
         "[Textfile.txt]\nFormat=Delimited()\nTextDelimiter=\nColNameHeader=False\nCol1=\"F1\" Text\n", "a,b/c"},
        {"fixed.txt", "Id  Name\n1   Ann\n22  Bob\n", true, true, "", 0, "",
         "[Textfile.txt]\nFormat=FixedLength\nTextDelimiter=\nColNameHeader=True\nCol1=\"Id\" Text Width 4\n"
         "Col2=\"Name\" Text Width 5\n",
         "1|Ann/22|Bob"},
        {"empty.csv", "", false, false, "", MergeText2Page::Comma, "",
         "[Textfile.txt]\nFormat=CSVDelimited\nTextDelimiter=\nColNameHeader=False\n", ""},
    };
    TempDir dir;
    for (const WizardRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromUtf8(row.name));
        WriteAll(path, row.bytes);
        CADO_MM_Provider provider(TextConnection(dir), CString(path), CString(QString::fromUtf8(row.name)));
        ASSERT_TRUE(provider.IsTextSource());
        ScriptedDialogs scripted;
        // The scripted IDCANCEL counts only if the callback leaves the sheet open. Finish has
        // already ended it with its own result, so a wizard that failed to finish would make Open
        // fail below.
        scripted.Answer(IDCANCEL, [&](QWidget& window) {
            auto* sheet = qobject_cast<MergeTextSheet*>(&window);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->windowTitle().toStdString(), "Text File Properties");
            Choose(*sheet, row);
        });
        ASSERT_TRUE(provider.Open());
        EXPECT_EQ(Joined(provider.GetSchemaLines()), row.lines);
        EXPECT_EQ(Records(provider), row.records);
        EXPECT_TRUE(answers.asked.empty());

        // A copy reads the kept lines without asking again.
        ScriptedDialogs none;
        // The caller owns the clone. Clone is declared with the base type, so the cast below
        // relies on the copy having the type of its source.
        std::unique_ptr<CVDB_MM_Provider> copy(provider.Clone());
        EXPECT_EQ(Records(*static_cast<CADO_MM_Provider*>(copy.get())), row.records);
        EXPECT_TRUE(none.GetShown().empty());
    }
}

// Cancelling the wizard leaves the source closed and undescribed; a file
// that cannot be read ends it at once with the message; only the first
// hundred lines are previewed, though every record is read.
TEST(MergeTextSheetTest, CancelAndFailures)
{
    static Registered registered;
    MessageBoxAnswers answers;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("long.csv"));
    QByteArray bytes;
    for (int i = 0; i < 250; ++i)
        bytes += "n" + QByteArray::number(i) + ",v\n";
    WriteAll(path, bytes);
    // The same provider is opened twice below, first cancelled and then finished, to show that a
    // cancel does not block a later try.
    CADO_MM_Provider provider(TextConnection(dir), CString(path), CString(u"long.csv"));
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel([](QWidget& window) {
            auto& sheet = static_cast<MergeTextSheet&>(window);
            EXPECT_EQ(sheet.GetFormatPage().GetLines().size(), 100);
            EXPECT_EQ(sheet.GetFormatPage().GetPreview()->GetLines().size(), 100);
        });
        EXPECT_FALSE(provider.Open());
    }
    EXPECT_FALSE(provider.IsOpen());
    EXPECT_TRUE(provider.GetSchemaLines().empty());
    {
        // No control on the pages is touched, so the wizard's defaults must be enough to read this
        // file.
        ScriptedDialogs scripted;
        scripted.Answer(IDCANCEL, [](QWidget& window) {
            auto& sheet = static_cast<MergeTextSheet&>(window);
            sheet.PressButton(PSBTN_NEXT);
            EXPECT_EQ(sheet.GetDelimiterPage().GetLayout().GetRows().size(), 100u);
            sheet.PressButton(PSBTN_FINISH);
        });
        ASSERT_TRUE(provider.Open()) << "asked again after the cancel";
    }
    // As many records as lines, so by default the first line is data and not headings.
    EXPECT_EQ(provider.GetRecordCount(), 250);

    MergeTextSheet missing(CString(u"Text File Properties"));
    missing.SetPath(CString(dir.File(QStringLiteral("gone.csv"))));
    ScriptedDialogs scripted;
    // The scripted OK must not win: the sheet has to end itself with IDCANCEL because its file is
    // missing.
    scripted.AnswerOK();
    EXPECT_EQ(missing.RunWizard(), IDCANCEL);
    EXPECT_EQ(answers.asked, std::vector<UINT>{MergeText1Page::IDS_FAILED_OPEN});
}

// Breaks clicked on the fixed-width page name the new fields; going back
// and returning finds the breaks afresh; Finish takes the clicked ones.
TEST(MergeTextSheetTest, ClickedBreaksOnTheFixedWidthPage)
{
    MessageBoxAnswers answers;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("fixed.txt"));
    WriteAll(path, "ab  cd\nef  gh\n");
    // Runs the sheet without a provider, so its result code and section lines can be checked
    // directly.
    MergeTextSheet sheet(CString(u"Text File Properties"));
    sheet.SetPath(CString(path));
    ScriptedDialogs scripted;
    scripted.Answer(IDCANCEL, [&](QWidget&) {
        Control<QRadioButton>(*sheet.GetActivePage(), MergeText1Page::IDC_FIXED_WIDTH)->click();
        sheet.PressButton(PSBTN_NEXT);
        MergeText3Page& page = sheet.GetBreaksPage();
        ASSERT_EQ(sheet.GetActivePage(), &page);
        // Both lines are blank at columns 2 and 3, so the second field starts at 4. The lines have
        // 6 characters, and the last break is one past that, at 7.
        EXPECT_EQ(Breaks(page.GetBreaks()), "0,4,7");
        EXPECT_TRUE(page.GetPreview()->HasEditableBreaks());
        // The fields are 4 and 3 wide, and each made-up name is padded to its field's width.
        EXPECT_EQ(page.GetPreview()->GetLines().first().toStdString(), "F1  F2 ");
        Click(*page.GetPreview(), BoundaryX(*page.GetPreview(), 2));
        EXPECT_EQ(Breaks(page.GetBreaks()), "0,2,4,7");
        // The new break splits the first field into two of width 2, and the later field is
        // renumbered to F3.
        EXPECT_EQ(page.GetPreview()->GetLines().first().toStdString(), "F1F2F3 ");

        sheet.PressButton(PSBTN_BACK);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.GetFormatPage()) << "back to the first page";
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(Breaks(page.GetBreaks()), "0,4,7") << "the click is forgotten";

        // The break has to be clicked again, since returning to the page found the breaks anew.
        Click(*page.GetPreview(), BoundaryX(*page.GetPreview(), 2));
        sheet.PressButton(PSBTN_FINISH);
    });
    EXPECT_EQ(sheet.RunWizard(), ID_WIZFINISH);
    // Starts with a line already in it, to show that GetSchemaLines replaces the contents and does
    // not add to them.
    std::vector<CString> lines{CString(u"old")};
    sheet.GetSchemaLines(lines);
    // The widths are the gaps between the breaks 0, 2, 4 and 7.
    EXPECT_EQ(Joined(lines), "[Textfile.txt]\nFormat=FixedLength\nTextDelimiter=\nColNameHeader=False\n"
                             "Col1=\"F1\" Text Width 2\nCol2=\"F2\" Text Width 2\nCol3=\"F3\" Text Width 3\n");
}
