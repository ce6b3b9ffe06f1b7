// The Text page: one row per story with what it shows; the name, Auto
// Name, typeface, size and style edits, each one undo step; HTML
// compatibility of a frame and of a table through the text fixes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "QuietEditHost.h"
#include "SiteManagerSite.h"
#include "commands/DornelCmdStack.h"
#include "document/text/ObjectMoveQueue.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/Layer.h"
#include "dialogs/WebTreeComboEx.h"
#include "model/Spread.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerText.h"
#include "web/sitemanager/ui/WebSiteManagerTextListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using Texts = WebSiteManagerTextListCtrl;

// The provider is static because the frames are given its address and it must outlive them. Its
// fixed metrics keep the layout independent of the fonts installed on the machine.
Story::FixedMetricsFontProvider& Metrics()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// Builds a frame in an order that matters: it joins the layer first, then gets its story layout,
// and only then is there a story to fill. Sizes are in thousandths of a point, so 12000 is shown
// as 12.0 pt. The new object is handed to the layer and not deleted here.
Frame* AddFrame(DornelDoc& document, Spread* spread, const QString& text, const char16_t* face, int size)
{
    auto* frame = new Frame;
    frame->SetSize(CSize(300000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 100000));
    spread->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    // The provider is set before the text, so the text is not measured with another one first.
    frame->GetFrameLayout()->SetFontProvider(&Metrics());
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(face));
    glyphs.Add(Story::GlyphInt::Size, size);
    // The face and size are applied to a copy of the default attributes; the shared default itself
    // stays as it was.
    frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    frame->Uncompose();
    return frame;
}

TableObject* AddTable(DornelDoc& document, Spread* spread, const QString& text)
{
    auto* table = new TableObject;
    table->SetSize(CSize(200000, 100000));
    // InitTable makes the single cell, so it has to come before GetCell(0, 0). Recompose comes
    // last, once the cell has its text.
    table->InitTable(&document, 1, 1, false);
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(50000, 300000)));
    spread->GetNextLayer()->AddObject(table, true);
    table->GetTable()->GetCell(0, 0)->SetText(CString(text));
    table->Recompose();
    return table;
}

// "Home" holds two frames (one story named "Intro"), "About" a one-cell
// table.
struct TextSite
{
    TextSite()
    {
        DornelDoc& document = site.GetDocument();
        // The carriage return separates two paragraphs; the page shows it as a pilcrow in the
        // story preview.
        intro = AddFrame(document, site.SpreadNamed(QStringLiteral("Home")),
                         QStringLiteral("Welcome home\rSecond line"), u"DejaVu Sans", 12000);
        intro->GetStory(0)->SetName(CString(u"Intro"));
        // This face is expected to be missing on the machine, which is what puts the question mark
        // before its name in the list. The story gets no name, so it also serves as the Auto Name
        // case.
        other = AddFrame(document, site.SpreadNamed(QStringLiteral("Home")), QStringLiteral("Plain words"),
                         u"Absent Face", 10000);
        table = AddTable(document, site.SpreadNamed(QStringLiteral("About")), QStringLiteral("Cell words"));
        // Cleared last, because building the content may have marked the document; a later
        // IsModified() then speaks for the page's edits alone.
        document.SetModifiedFlag(false);
    }
    SiteManagerSite site;
    // These point at objects that belong to the document inside site, so they are valid only as
    // long as it is.
    Frame* intro = nullptr;
    Frame* other = nullptr;
    TableObject* table = nullptr;
};

struct OpenPage
{
    // Type 16 opens the dialog on the Text page. If the current page is of another class the cast
    // gives null and list stays null too, which is why the tests assert one of them before going
    // on.
    explicit OpenPage(SiteManagerSite& site) : document(site.GetDocument()), dialog(&document, nullptr, 0, 16)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        page = dynamic_cast<WebSiteManagerText*>(dialog.GetCurrentPage());
        list = page ? page->GetTextList() : nullptr;
    }
    // Rows are looked up by story, so a test need not know the order in which the list shows them.
    // A negative result means the story has no row.
    int RowOf(const Story::CStory* story) const { return list->FindRow(story); }
    // A story without a row gives an empty string, the same as an empty cell, so a comparison with
    // real text fails plainly instead of reading a wrong row.
    QString Cell(const Story::CStory* story, int column) const
    {
        const int row = RowOf(story);
        return row < 0 ? QString() : list->GetItemText(row, column).ToQString();
    }
    // Types into the row's in-place edit and commits it.
    void Type(int row, int column, const QString& text)
    {
        // The click goes to a point in the viewport, so a cell that is scrolled out of sight would
        // be missed.
        list->scrollTo(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->GetCellRect(row, column).center());
        // A failed ASSERT leaves this helper but not the test that called it; the test is still
        // marked as failed and runs on without the edit having been made.
        ASSERT_TRUE(list->GetInPlaceEdit()->isVisible());
        list->GetInPlaceEdit()->setText(text);
        list->CommitEditors();
    }
    // Sets the cell's value directly, without a click, so nothing that the list does on a mouse
    // click takes part.
    void Tick(const Story::CStory* story)
    {
        list->GetTextData(RowOf(story))->GetCells()[Texts::TickColumn].value = 1;
    }
    DornelDoc& document;
    WebSiteManager dialog;
    WebSiteManagerText* page = nullptr;
    Texts* list = nullptr;
};

// Index 0 is the newest step, the one the next Undo() takes back.
CString TopUndo(DornelDoc& document)
{
    return document.GetCmdStack()->GetUndoDescription(0, 200);
}

Story::CStory* CellStory(TableObject* table)
{
    return table->GetTable()->GetCell(0, 0)->GetStory();
}

} // namespace

TEST(WebSiteManagerTextTest, EachStoryIsOneRowShowingItsNameTextFacesAndSize)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_TRUE(open.list);
    EXPECT_EQ(open.page->GetTitle().ToQString(), QStringLiteral("Text"));
    // Two frames on Home and one table cell on About make three rows; the blank rows at the end
    // are left out by the false argument.
    EXPECT_EQ(open.list->GetRowCount(false), 3);
    Story::CStory* intro = text.intro->GetStory(0);
    EXPECT_EQ(open.Cell(intro, Texts::PageColumn), QStringLiteral("Home"));
    EXPECT_EQ(open.Cell(intro, Texts::StoryNameColumn), QStringLiteral("Intro"));
    EXPECT_EQ(open.Cell(intro, Texts::EditStoryColumn), QStringLiteral("Welcome home\u00B6Second line"));
    EXPECT_EQ(Texts::PreviewOf(*CellStory(text.table)).ToQString(), QStringLiteral("Cell words"));
    EXPECT_EQ(open.Cell(intro, Texts::FontTypeColumn), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(open.Cell(intro, Texts::FontSizeColumn), QStringLiteral("12.0 pt"));
    // The question mark marks a face that is not available, while DejaVu Sans above is shown
    // without one.
    EXPECT_EQ(open.Cell(text.other->GetStory(0), Texts::FontTypeColumn), QStringLiteral("?Absent Face"));
    // A story with no name of its own is named after its text, the name
    // cell closed.
    const int other = open.RowOf(text.other->GetStory(0));
    EXPECT_EQ(open.list->GetTextData(other)->GetCells()[Texts::AutoNameColumn].value, 1);
    EXPECT_EQ(open.list->GetTextData(other)->GetCells()[Texts::StoryNameColumn].enabled, 0);
    EXPECT_EQ(open.Cell(CellStory(text.table), Texts::PageColumn), QStringLiteral("About"));
    // For a story in a table the row refers to the table as a whole, not to the cell.
    EXPECT_EQ(open.list->GetTextData(open.RowOf(CellStory(text.table)))->object, text.table);

    // Passing a page narrows the list to its stories, here the one cell on About; null lifts the
    // filter and brings back the three rows.
    open.list->ShowTextRows(text.site.SpreadNamed(QStringLiteral("About")));
    EXPECT_EQ(open.list->GetRowCount(false), 1);
    open.list->ShowTextRows(nullptr);
    EXPECT_EQ(open.list->GetRowCount(false), 3);
}

TEST(WebSiteManagerTextTest, ARenameIsOneUndoStepThatMarksTheDocument)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_TRUE(open.list);
    Story::CStory* intro = text.intro->GetStory(0);
    // Building the site may have recorded steps already, so the checks count from this value and
    // not from zero.
    const int steps = text.site.UndoCount();
    open.Type(open.RowOf(intro), Texts::StoryNameColumn, QString());
    EXPECT_EQ(intro->GetName(), CString(u"Intro")) << "an empty name is refused";
    // A refused name must leave no empty step behind, or the user's next undo would seem to do
    // nothing.
    EXPECT_EQ(text.site.UndoCount(), steps);

    open.Type(open.RowOf(intro), Texts::StoryNameColumn, QStringLiteral("Greeting"));
    EXPECT_EQ(intro->GetName(), CString(u"Greeting"));
    EXPECT_EQ(text.site.UndoCount(), steps + 1);
    EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Story Name"));
    EXPECT_TRUE(open.document.IsModified()) << "a close must ask before the name is lost";
    ASSERT_TRUE(open.document.GetCmdStack()->Undo());
    EXPECT_EQ(intro->GetName(), CString(u"Intro"));

    // Auto Name takes the name away, in one step, and closes the cell.
    const int row = open.RowOf(intro);
    // The row is looked up again after the rename and the undo, since either may have refreshed
    // the list. Turning Auto Name on removes the story's own name, and an empty name is how the
    // model records it.
    open.list->SetAutoName({row}, true);
    EXPECT_TRUE(intro->GetName().IsEmpty());
    EXPECT_EQ(open.list->GetTextData(row)->GetCells()[Texts::StoryNameColumn].enabled, 0);
    EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Story Name"));
    ASSERT_TRUE(open.document.GetCmdStack()->Undo());
    EXPECT_EQ(intro->GetName(), CString(u"Intro"));
}

TEST(WebSiteManagerTextTest, TypedSizesAreClampedAndEachIsOneStep)
{
    // The cases show two kinds of bad input. A size such as 300 or 3 is moved to the nearest
    // limit, 250 or 5, while 0.5 and an empty text are refused outright and leave the size alone.
    struct Case
    {
        const char* typed;
        const char* shown; // null: refused
    };
    const Case cases[] = {{"300", "250.0 pt"}, {"3", "5.0 pt"}, {"0.5", nullptr}, {"", nullptr}, {"14.5", "14.5 pt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new site for each case, so the size starts at 10000 and the undo count is not affected
        // by the case before.
        TextSite text;
        OpenPage open(text.site);
        ASSERT_TRUE(open.list);
        Story::CStory* story = text.other->GetStory(0);
        const int steps = text.site.UndoCount();
        open.Type(open.RowOf(story), Texts::FontSizeColumn, QString::fromLatin1(c.typed));
        if (!c.shown) {
            EXPECT_EQ(text.site.UndoCount(), steps);
            // Nothing was recorded and the story still has the 10000 that TextSite gave it.
            EXPECT_EQ(Texts::FontSizeOf(*story), 10000);
            continue;
        }
        EXPECT_EQ(open.Cell(story, Texts::FontSizeColumn), QString::fromLatin1(c.shown));
        // The cell and the story are checked separately, so a list that only repaints the typed
        // value would fail here. For "14.5" the story holds 14500, and 14500 / 1000.0 prints as
        // "14.5 pt".
        EXPECT_EQ(QString::asprintf("%.1f pt", Texts::FontSizeOf(*story) / 1000.0), QString::fromLatin1(c.shown));
        EXPECT_EQ(text.site.UndoCount(), steps + 1);
        EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Font Size"));
        ASSERT_TRUE(open.document.GetCmdStack()->Undo());
        EXPECT_EQ(Texts::FontSizeOf(*story), 10000);
    }
}

TEST(WebSiteManagerTextTest, TypefaceAndStyleFromTheFooterAreOneStepForTheTickedRows)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_TRUE(open.list);
    Story::CStory* intro = text.intro->GetStory(0);
    Story::CStory* other = text.other->GetStory(0);
    const int steps = text.site.UndoCount();

    LOGFONT face;
    face.lfFaceName = CString(u"DejaVu Serif");
    const VCFont font(face, false, 0);
    // The rows are passed in one call, and the two stories change in one undo step; a call per row
    // would give two.
    open.list->SetFont({open.RowOf(intro), open.RowOf(other)}, font);
    EXPECT_EQ(open.Cell(intro, Texts::FontTypeColumn), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(open.Cell(other, Texts::FontTypeColumn), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(text.site.UndoCount(), steps + 1);
    EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Font"));

    Story::CStyleSheet* sheet = open.document.GetStoryRoot()->GetStyleSheet();
    ASSERT_TRUE(sheet);
    // This name is a command among the styles, not a style of its own: afterwards the row shows
    // the sheet's default paragraph style.
    open.list->SetNamedStyle({open.RowOf(intro), open.RowOf(other)}, CString(u"Clear Formatting"));
    EXPECT_EQ(text.site.UndoCount(), steps + 2);
    EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Clear Formatting"));
    EXPECT_EQ(open.Cell(intro, Texts::NamedStyleColumn), sheet->GetDefaultParaStyleName().ToQString());

    // The style the stories already have records nothing.
    open.list->SetNamedStyle({open.RowOf(intro)}, sheet->GetDefaultParaStyleName());
    // The count stays at two, so applying the same style again costs the user no extra undo.
    EXPECT_EQ(text.site.UndoCount(), steps + 2);

    // The first undo takes back the cleared formatting and the second the typeface. Two steps
    // restore both stories, which confirms that each change covered the two rows.
    ASSERT_TRUE(open.document.GetCmdStack()->Undo());
    ASSERT_TRUE(open.document.GetCmdStack()->Undo());
    // Read from the stories and not from the cells, so the result does not depend on the list
    // having refreshed after the undo.
    EXPECT_EQ(open.list->TypefacesOf(*intro).ToQString(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(open.list->TypefacesOf(*other).ToQString(), QStringLiteral("?Absent Face"));
}

TEST(WebSiteManagerTextTest, HtmlCompatibilitySwitchesAFrameAndATableInOneStep)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_TRUE(open.list);
    // Both must start as not compatible, or the checks after the switch would pass without
    // anything having happened.
    ASSERT_FALSE(text.intro->IsHtmlFrame());
    ASSERT_FALSE(text.table->IsHtmlTable());
    const int steps = text.site.UndoCount();
    const int introRow = open.RowOf(text.intro->GetStory(0));
    const int cellRow = open.RowOf(CellStory(text.table));
    // The rows are of different kinds: one leads to a frame, the other to the table that holds the
    // cell. They still share one undo step and one description.
    open.list->SetHtmlCompatible({introRow, cellRow}, true);
    EXPECT_TRUE(text.intro->IsHtmlFrame());
    EXPECT_TRUE(text.table->IsHtmlTable());
    EXPECT_EQ(open.list->GetTextData(cellRow)->GetCells()[Texts::HtmlColumn].value, 1);
    EXPECT_EQ(text.site.UndoCount(), steps + 1);
    EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Set Text to HTML Compatible"));

    // A row already in the wished state records nothing.
    open.list->SetHtmlCompatible({introRow}, true);
    // An empty step here would also have cost the redo history used further down its place, as the
    // next Undo() would have taken back the wrong step.
    EXPECT_EQ(text.site.UndoCount(), steps + 1);

    ASSERT_TRUE(open.document.GetCmdStack()->Undo());
    EXPECT_FALSE(text.intro->IsHtmlFrame());
    EXPECT_FALSE(text.table->IsHtmlTable());

    // Redo makes both compatible again, so switching off just the table's row can show that the
    // frame is left alone and that removal has its own description.
    ASSERT_TRUE(open.document.GetCmdStack()->Redo());
    open.list->SetHtmlCompatible({cellRow}, false);
    EXPECT_FALSE(text.table->IsHtmlTable());
    EXPECT_TRUE(text.intro->IsHtmlFrame());
    EXPECT_EQ(TopUndo(open.document).ToQString(), QStringLiteral("Remove Text HTML Compatibility"));
}

TEST(WebSiteManagerTextTest, SortingByPageSizeAndNameOrdersBothWays)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_TRUE(open.list);
    // Collects a column's texts from top to bottom, so the checks look at the order the user sees.
    const auto order = [&](int column) {
        QStringList names;
        for (int row = 0; row < open.list->GetRowCount(false); ++row)
            names << open.list->GetItemText(row, column).ToQString();
        return names;
    };
    open.list->SortByColumn(Texts::FontSizeColumn, true);
    // The frames have 10.0 and 12.0 pt, so turning the direction round must change the first row
    // from one to the other.
    EXPECT_EQ(order(Texts::FontSizeColumn).first(), QStringLiteral("10.0 pt"));
    open.list->SortByColumn(Texts::FontSizeColumn, false);
    EXPECT_EQ(order(Texts::FontSizeColumn).first(), QStringLiteral("12.0 pt"));
    open.list->SortByColumn(Texts::PageColumn, true);
    // Alphabetical order would put About before Home. The ascending sort puts it last, so pages
    // are not ordered by the letters of their names.
    EXPECT_EQ(order(Texts::PageColumn).last(), QStringLiteral("About"));
    open.list->SortByColumn(Texts::StoryNameColumn, true);
    QStringList names = order(Texts::StoryNameColumn);
    // The names are compared with a sorted copy of themselves, so the test need not spell out the
    // names made from the story texts. The comparison is case sensitive, with capitals before
    // small letters.
    QStringList sorted = names;
    sorted.sort(Qt::CaseSensitive);
    EXPECT_EQ(names, sorted);
    // The two blank rows stay last.
    EXPECT_EQ(open.list->GetItemCount(), open.list->GetRowCount(false) + Texts::BlankRowCount);
}

TEST(WebSiteManagerTextTest, TheStoryEditorGoingRefreshesTheRowsAndKeepsTheTicks)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_TRUE(open.list);
    Story::CStory* other = text.other->GetStory(0);
    open.Tick(other);
    // The text is changed in the story itself, as an editor outside the list would do it; the hint
    // that follows is what makes the row show it.
    other->SetText(CString(u"Edited words"), Story::CGlyphAtts::GetDefault());
    open.page->OnHint(WebSiteManagerText::kStoryEditorGone);
    EXPECT_EQ(open.Cell(other, Texts::EditStoryColumn), QStringLiteral("Edited words"));
    // The row is found again by its story, so the tick is checked on the right one even if the
    // refresh rebuilt the rows.
    EXPECT_TRUE(open.list->IsRowTicked(open.RowOf(other)));
    EXPECT_TRUE(open.list->IsListEnabled());
}

namespace {

// A story editor that is open or closed as the test says, and counts the
// idle refreshes of its bars.
struct StoryEditorHost : QuietEditHost
{
    // Answers from the flag at the time of the call, so a test can open and close the editor while
    // the page stays up.
    bool IsStoryEditorOpen(DornelDoc*) const override { return open; }
    void UpdateStoryEditorCmdUI(DornelDoc*) override { ++refreshes; }
    bool open = false;
    int refreshes = 0;
};

} // namespace

// While the story editor is open the Site Manager's idle refreshes the
// editor's bars and lets the document's text work take a step (here the
// queued move of a frame); with it closed nothing happens.
TEST(WebSiteManagerTextTest, IdleServesAnOpenStoryEditor)
{
    TextSite text;
    // Declared before the page so that it is destroyed after the dialog, which may still ask for
    // it until then.
    StoryEditorHost editor;
    OpenPage open(text.site);
    ASSERT_TRUE(open.page);
    ObjectMoveQueue& moves = open.document.GetObjectMoveQueue();
    struct Case
    {
        bool editorOpen;
        int refreshes;
        bool moveLeft;
    };
    // The closed editor comes first: no refresh, and the move stays queued. With the editor open
    // one idle pass gives one refresh and empties the queue.
    const Case cases[] = {{false, 0, true}, {true, 1, false}};
    for (const Case& c : cases) {
        editor.open = c.editorOpen;
        editor.refreshes = 0;
        // The first case leaves its move in the queue by design, so the queue is emptied before
        // the next one is added.
        moves.Reset();
        moves.Queue(text.other, text.other->GetParent(), V2DLtGeneral(V2DLtTranslate(1000, 0)));
        ASSERT_FALSE(moves.IsEmpty());
        // Called directly instead of waiting in an event loop, so exactly one pass is made and the
        // refresh count can be checked for equality.
        open.page->OnIdleUpdate();
        EXPECT_EQ(editor.refreshes, c.refreshes) << c.editorOpen;
        EXPECT_EQ(moves.IsEmpty(), !c.moveLeft) << c.editorOpen;
    }
}

// The text page's filter offers the site's pages, not the master pages.
TEST(WebSiteManagerTextTest, ThePageFilterHoldsNoMasterPages)
{
    TextSite text;
    OpenPage open(text.site);
    ASSERT_NE(open.page, nullptr);
    WebTreeComboEx* combo = open.page->GetPageCombo();
    DornelDoc& document = text.site.GetDocument();
    // Without a master page in the document the loop below would pass without proving anything.
    ASSERT_GT(document.GetMasterSpreadCount(), 0);
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        const Spread* spread = combo->GetSelectedSpread();
        // An entry that stands for no single page gives a null spread, which is allowed; only a
        // spread that is a master page fails.
        EXPECT_FALSE(spread && spread->IsMasterSpread()) << combo->itemText(i).toStdString();
    }
    // Home is at index 1 because another entry comes before the pages. The text is trimmed so that
    // spaces around the name do not matter.
    EXPECT_EQ(combo->itemText(1).trimmed(), u"Home"_qs);
}
