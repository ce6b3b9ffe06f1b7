/*
 * Drives the object styles panel inside a started program and checks what it shows and what its
 * commands do to the document. The fixture puts two categories straight into the document's style
 * sheet, empties the undo stack, brings the panel to the front and sends it hint 43 so that it
 * reads the sheet. The tests act through clicks, panel commands, studio commands and a simulated
 * drag, then read back the grid, the boxes' styles and the undo steps. Dialog answers are scripted
 * before the command that opens the dialog, since the answer must be waiting by then. A last test
 * without the fixture starts the program with a remembered category.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>
#include <vector>

#include "StartedStudio.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "styles/AppObjectStyleSheet.h"
#include "styles/ObStyleArchiver.h"
#include "ui/panels/CStylesPropertiesDlg.h"
#include "ui/panels/ConfirmDeleteDlg.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/ObjectStyleCatNameDlg.h"
#include "ui/panels/ObjectStyleCell.h"

// Failures show the texts.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stand in the global
// namespace, where the Qt string types live. Inside the unnamed namespace below they would not be
// found for these types.
static void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

constexpr UINT kUndo = 57643;
constexpr UINT kLocate = 34887;
using Panel = CStylesPropertiesDlg;
const QString kApplyStep = QStringLiteral("Apply Object Style");

// A style that sets nothing: what the objects take is the style itself.
ObStylePtr NamedStyle(const char16_t* name)
{
    ObStylePtr style(new ObStyle);
    style->SetLabel(CString(name));
    return style;
}

// The started program's new site with two squares on its first page, and
// in its object style sheet the categories "Boxes" (two shadow styles and
// a sub-category "Soft" with one) and "Others" (one style); the Styles tab
// in front of its group.
class StylesPanel : public ::testing::Test
{
public:
    // The order matters: the sheet is filled first, then the undo stack is cleared, then the panel
    // is brought to the front and told to read the sheet. The ASSERT lines end the set-up at the
    // first failure, and GoogleTest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        m_layer = spread->GetNextLayer();
        // The squares are 36000 wide and start at 36000 and 150000, so they cover 36000 to 72000
        // and 150000 to 186000 across the page and do not touch. A drop on one can therefore not
        // hit the other.
        m_boxes = {AddBox(36000, 100000), AddBox(150000, 100000)};
        ObStyleSheet& sheet = m_document->GetObjectStyleSheet();
        m_boxesCategory = new ObStyleCategory(CString(u"Boxes"), sheet.NewId(), true);
        m_boxesCategory->SetOrder(0);
        m_near = NamedStyle(u"Near");
        // The orders fix the places of the cells: Near with 0 is cell 0 of the first section and
        // Far with 1 is cell 1. The tests address the cells by these indexes.
        m_near->SetOrder(0);
        m_far = NamedStyle(u"Far");
        m_far->SetOrder(1);
        m_boxesCategory->AddStyle(m_near.get());
        m_boxesCategory->AddStyle(m_far.get());
        m_soft = new ObStyleCategory(CString(u"Soft"), sheet.NewId(), true);
        m_blur = NamedStyle(u"Blur");
        m_soft->AddStyle(m_blur.get());
        m_boxesCategory->AddCategory(m_soft.get());
        sheet.AddCategory(m_boxesCategory.get());
        m_others = new ObStyleCategory(CString(u"Others"), sheet.NewId(), true);
        m_others->SetOrder(1);
        m_lone = NamedStyle(u"Lone");
        m_others->AddStyle(m_lone.get());
        sheet.AddCategory(m_others.get());
        // The tests compare the undo size with plain numbers such as 0 and 1, so nothing from the
        // set-up may be left on the stack.
        m_document->GetCmdStack()->Clear();

        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        // The panel must be in front of its group before it can be visible, which the assertion
        // after the event run checks.
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
        m_panel->repaint();
        // The categories were added to the sheet directly and not by a command, so the panel is
        // told by hand to read them. The same hint is sent again in the test that adds a category
        // to the application's sheet.
        m_panel->OnHint(43, nullptr);
        ASSERT_TRUE(m_panel->IsFilled());
    }
    // Queues No for the message box that comes up when the changed document closes with the
    // fixture. The m_boxes named here belongs to the environment and holds message boxes; it is
    // not the fixture's vector of squares.
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    // Adds the square straight to the layer and not through a command, so no undo step arises from
    // it. The caller gets the raw pointer and keeps it to compare styles later.
    PolyCurveObject* AddBox(LONG left, LONG top)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, top, 36000));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        m_layer->AddObject(box, true);
        return box;
    }
    // Takes indexes into m_boxes. An empty list gives an empty Selection, which is how a test
    // reaches the state with nothing selected.
    void Select(const std::vector<int>& boxes)
    {
        Selection chosen(m_document);
        for (int box : boxes)
            chosen.AddObject(m_boxes[std::size_t(box)]);
        m_studio.View()->SelectObjects(chosen, true, false);
        QCoreApplication::processEvents();
    }
    QStringList Categories() const
    {
        QStringList names;
        for (int i = 0; i < m_panel->GetCategoryList()->count(); ++i)
            names << m_panel->GetCategoryList()->itemText(i);
        return names;
    }
    // The grid's sections, each with its cells' names.
    QStringList Shown() const
    {
        // Builds one text per section, for example "Boxes: Near,Far". A category without styles
        // still gives its name and the separator, as in "Fresh: ", so an empty section differs
        // from a missing one.
        QStringList sections;
        VorelUiGdi::CGridCategoryCtrl* grid = m_panel->GetGrid();
        for (int s = 0; s < grid->GetSectionCount(); ++s) {
            QStringList cells;
            for (int i = 0; i < grid->GetCellCount(s); ++i)
                cells << m_panel->CellAt(s, i)->GetStyle()->GetLabel().ToQString();
            sections << grid->GetSectionName(s) + QStringLiteral(": ") + cells.join(u',');
        }
        return sections;
    }
    // The item rectangle is in viewport coordinates, so the click is sent to the viewport and not
    // to the grid widget itself. A failed ASSERT here leaves only this helper; the calling test
    // runs on.
    void ClickCell(int section, int index)
    {
        VorelUiGdi::CGridCtrl* grid = m_panel->GetGrid()->GetSectionGrid(section);
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->GetItemRect(index).center());
        QCoreApplication::processEvents();
    }
    // QComboBox reports a change only when the index really differs, so choosing the category
    // already shown does not make the panel fill its grid again.
    void ChooseCategory(int index)
    {
        m_panel->GetCategoryList()->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    std::vector<QString> UndoSteps() const
    {
        std::vector<QString> steps;
        VCCmdStack& stack = *m_document->GetCmdStack();
        for (int i = 0; i < stack.UndoSize(); ++i)
            steps.push_back(stack.GetUndoDescription(i, 100).ToQString());
        return steps;
    }
    void Undo()
    {
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
    }
    static void SetSetting(const char16_t* key, int value) { GetAppAttributes()->Set(CString(key), value); }
    // The value starts at -1, which no test expects. A Get that stores nothing can therefore not
    // pass for a setting of 0 or 1.
    static int Setting(const char16_t* key)
    {
        int value = -1;
        GetAppAttributes()->Get(CString(key), value);
        return value;
    }

    // The environment is declared before the studio because the studio is constructed from it.
    // Members are destroyed in reverse order, so the program closes while the environment and its
    // queued answers still exist.
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    std::vector<DrawObject*> m_boxes;
    // The fixture keeps its own pointers to the categories and styles, so a test can still ask for
    // an id or compare a style after a command has taken it out of the sheet.
    ObStyleCategoryPtr m_boxesCategory;
    ObStyleCategoryPtr m_soft;
    ObStyleCategoryPtr m_others;
    ObStylePtr m_near;
    ObStylePtr m_far;
    ObStylePtr m_blur;
    ObStylePtr m_lone;
    Panel* m_panel = nullptr;
};

// The first category shows with its sub-category below it; choosing
// another shows that one's styles.
TEST_F(StylesPanel, ShowsTheChosenCategoryAndItsSubCategories)
{
    // The combo box lists top-level categories only: Soft is absent here but appears as a second
    // section of the grid, below its parent's.
    EXPECT_EQ(Categories(), (QStringList{QStringLiteral("Boxes"), QStringLiteral("Others")}));
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("Boxes: Near,Far"), QStringLiteral("Soft: Blur")}));
    EXPECT_EQ(m_panel->GetGrid()->GetCellSize(), QSize(66, 66));
    ChooseCategory(1);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Others: Lone")});
    // The panel names its current category by the id as text, not by the label. This is the same
    // form that the start test at the end finds in "StylesLastCat".
    EXPECT_EQ(m_panel->GetCurrentCategoryText(), m_others->GetId().AsString().ToQString());
    // Each cell draws the style on its sample shape.
    ObjectStyleCell* cell = m_panel->CellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    // Others has been chosen by now, so cell (0, 0) is Lone and no longer Near. The tool tip check
    // at the end depends on that.
    const QImage preview = cell->GetPreview().toImage();
    ASSERT_FALSE(preview.isNull());
    EXPECT_LE(std::max(preview.width(), preview.height()), ObjectStyleCell::kPreviewSize);
    // Counts the pixels that are not fully transparent. In a picture of 40 by 40, for instance,
    // more than 400 of the 1600 pixels must be inked, which an empty or nearly empty preview
    // cannot reach.
    int inked = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            inked += qAlpha(preview.pixel(x, y)) > 0;
    EXPECT_GT(inked, preview.width() * preview.height() / 4) << "the sample shape is drawn";
    EXPECT_TRUE(cell->GetToolTip().startsWith(QStringLiteral("Lone")));
}

// A click gives the selected objects the style as one step, which Undo
// takes back; with nothing selected a click does nothing and Apply is off.
TEST_F(StylesPanel, AClickAppliesTheStyleToTheSelectionAsOneStep)
{
    struct Row
    {
        const char* name;
        std::vector<int> selection;
        int section;
        int cell;
        // A pointer to a fixture member, or null for the row in which nothing may happen. That row
        // has false for both boxes, so the null pointer is never applied to the fixture in the
        // comparison below.
        const ObStylePtr StylesPanel::*expected;
        std::vector<bool> styled;
    };
    const Row rows[] = {
        {"one box, Far", {0}, 0, 1, &StylesPanel::m_far, {true, false}},
        {"both boxes, Blur of the sub-category", {0, 1}, 1, 0, &StylesPanel::m_blur, {true, true}},
        {"nothing selected", {}, 0, 0, nullptr, {false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Select(row.selection);
        // Panel commands act on the cell set here, as they would after a right click. It is set
        // only to ask whether Apply is on and is taken away again, so that the click that follows
        // works without it.
        m_panel->SetMenuCell(m_panel->CellAt(row.section, row.cell));
        EXPECT_EQ(m_panel->IsCommandEnabled(Panel::ID_APPLY), !row.selection.empty());
        m_panel->SetMenuCell(nullptr);
        ClickCell(row.section, row.cell);
        // Every box is checked, also those not selected: in the first row box 0 must have Far
        // while box 1 must still have no style.
        for (std::size_t box = 0; box < m_boxes.size(); ++box)
            EXPECT_EQ(m_boxes[box]->GetObjectStyle(), row.styled[box] ? (this->*row.expected).get() : nullptr)
                << "box " << box;
        // The whole list of steps is compared, so styling both boxes must give one "Apply Object
        // Style" and not one step per box.
        EXPECT_EQ(UndoSteps(), row.expected ? std::vector<QString>{kApplyStep} : std::vector<QString>{});
        if (!row.expected)
            continue;
        EXPECT_EQ(m_panel->GetGrid()->GetSectionGrid(row.section)->GetSelectedCount(), 0)
            << "the grid selection is cleared";
        // One undo must free every box of the row from the style. Clearing the stack afterwards
        // lets the next row count its steps from zero again.
        Undo();
        for (DrawObject* box : m_boxes)
            EXPECT_EQ(box->GetObjectStyle(), nullptr);
        m_document->GetCmdStack()->Clear();
    }
}

// Delete asks while "ObjectStyleConfirmDel" is set (and stores the box
// back), deletes at once while it is not; the style leaves its category in
// one step that Undo takes back, and the grid follows.
TEST_F(StylesPanel, DeleteAsksAsTheSettingSaysAndIsOneStep)
{
    // The ticked box means "ask again". Thus with the setting at 1, OK and an unticked box, the
    // style goes and the setting becomes 0, while with the box ticked the setting stays 1.
    struct Row
    {
        const char* name;
        int confirm;
        int answer; // 0: no dialog
        bool ticked;
        bool deleted;
        int confirmAfter;
    };
    const Row rows[] = {
        {"confirmation off", 0, 0, false, true, 0},
        {"confirmed, asking again", 1, IDOK, true, true, 1},
        {"confirmed, asking no more", 1, IDOK, false, true, 0},
        {"cancelled", 1, IDCANCEL, true, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetSetting(u"ObjectStyleConfirmDel", row.confirm);
        ScriptedDialogs dialogs;
        // An answer is queued only for the rows that expect the dialog. The remaining count of 0
        // after the command then shows that a queued answer was really used, so the dialog did
        // open.
        if (row.answer)
            dialogs.Answer(row.answer, [&row](QWidget& window) {
                // The control is looked up by its object name, which is its numeric id written as
                // text.
                auto* again = window.findChild<QCheckBox*>(QString::number(ConfirmDeleteDlg::IDC_ALWAYS));
                ASSERT_NE(again, nullptr);
                again->setChecked(row.ticked);
            });
        // Cell 1 of the first section is Far. The undo at the end of a deleting row must bring it
        // back to this very place, since the next row addresses it by the same index.
        m_panel->SetMenuCell(m_panel->CellAt(0, 1));
        m_panel->OnCommand(Panel::ID_DELETE);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        // The model and the grid are checked separately: the category must have lost the style,
        // and the first section's text must have followed without a hint from the test.
        EXPECT_EQ(m_boxesCategory->ContainsStyle(m_far->GetId()), !row.deleted);
        EXPECT_EQ(Shown().front(), row.deleted ? QStringLiteral("Boxes: Near") : QStringLiteral("Boxes: Near,Far"));
        EXPECT_EQ(Setting(u"ObjectStyleConfirmDel"), row.confirmAfter);
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), row.deleted ? 1 : 0);
        if (row.deleted) {
            Undo();
            EXPECT_TRUE(m_boxesCategory->ContainsStyle(m_far->GetId()));
            EXPECT_EQ(Shown().front(), QStringLiteral("Boxes: Near,Far"));
        }
        m_document->GetCmdStack()->Clear();
    }
    // "Confirm on Delete" turns the setting over.
    SetSetting(u"ObjectStyleConfirmDel", 1);
    m_panel->SetMenuCell(m_panel->CellAt(0, 0));
    // The menu is handed over as a plain pointer, and the unique_ptr deletes it when the test
    // ends.
    std::unique_ptr<QMenu> menu(m_panel->BuildCellMenu(m_panel->CellAt(0, 0)));
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("C&onfirm on Delete"))
            EXPECT_TRUE(action->isChecked());
        // The attribute editor opens on the cell's style.
        if (action->text() == QStringLiteral("&Edit...") || action->text() == QStringLiteral("&Copy..."))
            EXPECT_TRUE(action->isEnabled());
    }
    // The setting was put to 1 above, so turning it over must give 0.
    m_panel->OnCommand(Panel::ID_CONFIRM_DELETE);
    EXPECT_EQ(Setting(u"ObjectStyleConfirmDel"), 0);
}

// Add Category, Add Sub Category, Rename Category and Delete Category each
// change the sheet in one step, the list and the grid following; Undo
// takes each back.
TEST_F(StylesPanel, TheCategoryCommandsAreOneStepEach)
{
    // The two lists are what the combo box and the grid show right after the command. After "add"
    // the new empty category is the one shown, after "add below" Boxes stays shown with one more
    // section, and after "delete" the remaining category takes over.
    struct Row
    {
        const char* name;
        UINT command;
        const char* typed; // null: no name dialog
        QStringList categories;
        QStringList shown;
    };
    const Row rows[] = {
        {"add", Panel::ID_ADD_CATEGORY, "Fresh", {"Boxes", "Others", "Fresh"}, {"Fresh: "}},
        {"add below", Panel::ID_ADD_SUBCATEGORY, "Deeper", {"Boxes", "Others"},
         {"Boxes: Near,Far", "Soft: Blur", "Deeper: "}},
        {"rename", Panel::ID_RENAME_CATEGORY, "Crates", {"Crates", "Others"}, {"Crates: Near,Far", "Soft: Blur"}},
        {"delete", Panel::ID_DELETE_CATEGORY, nullptr, {"Others"}, {"Others: Lone"}},
    };
    // With confirmation off the delete row opens no dialog, which is why its typed name can be
    // null and no answer is queued for it.
    SetSetting(u"ObjectStyleCatConfirmDel", 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Boxes is looked up by name in each round, because an undone row may have put it back at
        // another index.
        ChooseCategory(int(Categories().indexOf(QStringLiteral("Boxes"))));
        const QStringList shownBefore = Shown();
        ScriptedDialogs dialogs;
        if (row.typed)
            dialogs.AnswerOK([&row](QWidget& window) {
                // The cast makes sure that the window that opened is the name dialog before its
                // edit field is touched.
                auto* ask = dynamic_cast<ObjectStyleCatNameDlg*>(&window);
                ASSERT_NE(ask, nullptr);
                ask->GetEdit()->setText(QString::fromLatin1(row.typed));
            });
        ASSERT_TRUE(m_panel->IsCommandEnabled(row.command));
        m_panel->OnCommand(row.command);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        EXPECT_EQ(Categories(), row.categories);
        EXPECT_EQ(Shown(), row.shown);
        // The stack was empty before the command, so 1 means that the whole change, including any
        // choice of another category, is a single step.
        EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
        Undo();
        // Categories of the same order show in no fixed order among
        // themselves: a category put back may stand after its neighbour.
        QStringList after = Categories();
        after.sort();
        EXPECT_EQ(after, (QStringList{QStringLiteral("Boxes"), QStringLiteral("Others")}));
        // The category is chosen again before the grid is compared, since Undo need not return the
        // panel to the category shown before the command.
        ChooseCategory(int(Categories().indexOf(QStringLiteral("Boxes"))));
        EXPECT_EQ(Shown(), shownBefore);
        m_document->GetCmdStack()->Clear();
    }
    // Sub-categories are neither removed nor renamed here.
    EXPECT_FALSE(m_panel->IsCommandEnabled(Panel::ID_REMOVE_SUBCATEGORY));
    EXPECT_FALSE(m_panel->IsCommandEnabled(Panel::ID_RENAME_SUBCATEGORY));
}

// The name dialog does not close on an empty name.
TEST_F(StylesPanel, ACategoryNeedsAName)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto* ask = dynamic_cast<ObjectStyleCatNameDlg*>(&window);
        ASSERT_NE(ask, nullptr);
        ask->GetEdit()->clear();
    });
    // The logic_error is the expected outcome here: it reports that the dialog was still open
    // after the scripted OK. No category and no undo step may have come of it.
    EXPECT_THROW(m_panel->OnCommand(Panel::ID_ADD_CATEGORY), std::logic_error) << "OK did not close it";
    EXPECT_EQ(Categories(), (QStringList{QStringLiteral("Boxes"), QStringLiteral("Others")}));
    EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 0);
}

// A style of the application's sheet joins the document's sheet when it is
// applied, so that the object keeps it with the site; deleting it hides it
// from the document, as one step that Undo takes back.
TEST_F(StylesPanel, AnApplicationStyleJoinsTheDocumentAndIsHiddenWhenDeleted)
{
    // The application's sheet is fetched from a global function and is not part of the document,
    // so what the test adds to it has to be taken out by the test.
    AppObjectStyleSheet& application = GetAppObjectStyleSheet();
    const ObStyleCategoryPtr shipped(new ObStyleCategory(CString(u"Shipped"), application.NewId(), false));
    shipped->SetOrder(2);
    application.AddCategory(shipped.get());
    struct Remove
    {
        // Removes the category when the test returns, also when an ASSERT ends it early. It is
        // declared after the smart pointer `shipped` and so destroyed before it, which keeps the
        // raw category pointer valid in the destructor.
        AppObjectStyleSheet& sheet;
        ObStyleCategory* category;
        ~Remove() { sheet.RemoveCategory(category, true); }
    } remove{application, shipped.get()};
    QVector<ObStylePtr> styles = {NamedStyle(u"Framed")};
    const VCCryptoID framed = styles.front()->GetId();
    // The style is stored under the category's id in the application's sheet. Only then is the
    // panel told to read again, or it would not list Shipped.
    ASSERT_TRUE(ObStyleArchiver(shipped->GetId(), &styles, &application).Save(false));
    m_panel->OnHint(43, nullptr);
    ASSERT_EQ(Categories(),
              (QStringList{QStringLiteral("Boxes"), QStringLiteral("Others"), QStringLiteral("Shipped")}));
    ChooseCategory(2);
    ASSERT_EQ(Shown(), QStringList{QStringLiteral("Shipped: Framed")});
    ObStyleSheet& own = m_document->GetObjectStyleSheet();
    // The starting point for the second half: the document does not know the style until it is
    // applied.
    EXPECT_EQ(own.FindStyle(framed), nullptr);

    SetSetting(u"ObjectStyleConfirmDel", 0);
    m_panel->SetMenuCell(m_panel->CellAt(0, 0));
    m_panel->OnCommand(Panel::ID_DELETE);
    EXPECT_TRUE(own.IsStyleHidden(framed));
    // The category stays listed although its only style is hidden, so its section is shown empty.
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Shipped: ")});
    EXPECT_EQ(m_document->GetCmdStack()->UndoSize(), 1);
    Undo();
    EXPECT_FALSE(own.IsStyleHidden(framed));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Shipped: Framed")});
    m_document->GetCmdStack()->Clear();

    Select({0});
    ClickCell(0, 0);
    ObStyle* taken = m_boxes[0]->GetObjectStyle();
    ASSERT_NE(taken, nullptr);
    // The style on the box is recognised by its id, and the next check finds the same object in
    // the document's own sheet, not merely an equal one.
    EXPECT_EQ(taken->GetId(), framed);
    EXPECT_EQ(own.FindStyle(framed), taken) << "the object's style is the document's";
    Undo();
    EXPECT_EQ(m_boxes[0]->GetObjectStyle(), nullptr);
}

// "Locate in Studio" shows the selected object's style: in another
// category the list switches to it; a style in no category is reported.
TEST_F(StylesPanel, LocateFindsTheObjectsStyleOrSaysItCannot)
{
    // The styles are set directly, without a command. Lone sits in a category that is not shown at
    // this point; Stray is in no category at all.
    m_boxes[0]->SetObjectStyle(m_lone.get());
    ObStylePtr stray = NamedStyle(u"Stray");
    m_boxes[1]->SetObjectStyle(stray.get());
    Select({0});
    ASSERT_TRUE(m_studio.Enabled(kLocate));
    m_studio.Run(kLocate);
    EXPECT_EQ(m_panel->GetCategoryList()->currentText(), QStringLiteral("Others"));
    EXPECT_EQ(m_panel->GetGrid()->GetSectionGrid(0)->GetSelectedItems(), std::vector<int>{0});
    // No message box may come up when the style is found. The same record is read again after the
    // second run, where it must hold exactly one id.
    EXPECT_TRUE(m_env.m_boxes.GetShownIds().empty());

    Select({1});
    m_studio.Run(kLocate);
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), std::vector<UINT>{4171});
    // The failed search leaves the list where the first one had put it.
    EXPECT_EQ(m_panel->GetCategoryList()->currentText(), QStringLiteral("Others"));
    // The styles are taken off both boxes while the local pointer `stray` still exists.
    m_boxes[0]->SetObjectStyle(nullptr);
    m_boxes[1]->SetObjectStyle(nullptr);
}

// A style dragged onto an object is given to that object alone, not to the
// selection, as one step; let go over an empty part of the page it does
// nothing.
TEST_F(StylesPanel, AStyleDroppedOntoAnObjectStylesIt)
{
    DornelView* view = m_studio.View();
    QWidget* page = view->GetWidget();
    // The first box chosen: a drag that counted as a click would style it.
    Select({0});
    struct Row
    {
        const char* name;
        bool onBox;
    };
    for (const Row& row : {Row{"on the second box", true}, Row{"on empty page", false}}) {
        SCOPED_TRACE(row.name);
        // The second box's middle, or as far below it again.
        CRect shown = m_boxes[1]->GetWorldBBox();
        // Three more heights are added below the box, so the view shows four. The empty spot is
        // the box moved down by two heights, its middle at 2.5 of the 4, which keeps it inside the
        // page widget and clear of the box.
        shown.bottom += 3 * shown.Height();
        view->ZoomToRect(shown, true);
        QCoreApplication::processEvents();
        CRect box = view->PaperToClientRect(m_boxes[1]->GetWorldBBox());
        if (!row.onBox)
            box.OffsetRect(0, box.Height() * 2);
        const QPoint client((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        ASSERT_TRUE(page->rect().contains(client));
        // The cell dragged is number 0 of the first section, Near. Box 0 is selected and must stay
        // without a style in both rows, since the drop goes by position.
        DragCellOntoPage(*m_panel->GetGrid()->GetSectionGrid(0), 0, *page, client);
        EXPECT_EQ(m_boxes[0]->GetObjectStyle(), nullptr);
        EXPECT_EQ(m_boxes[1]->GetObjectStyle(), row.onBox ? m_near.get() : nullptr);
        EXPECT_EQ(UndoSteps(), row.onBox ? std::vector<QString>{kApplyStep} : std::vector<QString>{});
        if (row.onBox) {
            Undo();
            EXPECT_EQ(m_boxes[1]->GetObjectStyle(), nullptr);
        }
        m_document->GetCmdStack()->Clear();
    }
}

// The category last shown is remembered in "StylesLastCat" across starts;
// one that no longer exists gives the first.
TEST(StylesPanelStart, TheLastCategoryIsRememberedAndAMissingOneGivesTheFirst)
{
    // The id is made before the program starts, because it is written into the settings first and
    // given to the category Second only later.
    const VCCryptoID second = VCCryptoID::GenerateId();
    struct Row
    {
        const char* name;
        CString stored;
        const char* chosen;
    };
    const Row rows[] = {
        {"the second", second.AsString(), "Second"},
        {"one that is gone", VCCryptoID::GenerateId().AsString(), "First"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppTestEnvironment env;
        // The stored id must be in place before the studio starts. In the second row it is a new
        // id that belongs to no category, so the panel has to fall back to First.
        env.User().Set(CString(u"Settings"), CString(u"StylesLastCat"), row.stored);
        {
            // The studio lives in an inner block so that it closes before the setting is read
            // back, while the environment that holds the setting is still there.
            StartedStudio studio(env);
            ASSERT_TRUE(studio.IsStarted());
            ObStyleSheet& sheet = studio.Document()->GetObjectStyleSheet();
            auto* first = new ObStyleCategory(CString(u"First"), sheet.NewId(), true);
            first->SetOrder(0);
            sheet.AddCategory(first);
            auto* other = new ObStyleCategory(CString(u"Second"), second, true);
            other->SetOrder(1);
            sheet.AddCategory(other);
            TZDockTabManager& tabs = studio.TabManager();
            tabs.SetFrontPane(tabs.FindPaneByCommand(Panel::kCommandId));
            auto* panel = dynamic_cast<Panel*>(tabs.FindPanelByCommand(Panel::kCommandId));
            ASSERT_NE(panel, nullptr);
            QCoreApplication::processEvents();
            panel->repaint();
            panel->OnHint(43, nullptr);
            EXPECT_EQ(panel->GetCategoryList()->currentText(), QString::fromLatin1(row.chosen));
            // Index 1 is Second in both rows, so the id stored at closing is the same for both,
            // also where the panel had started on First.
            panel->GetCategoryList()->setCurrentIndex(1);
            env.m_boxes.Answer(IDNO);
        }
        EXPECT_EQ(env.User().GetString(CString(u"Settings"), CString(u"StylesLastCat")), second.AsString())
            << "the shown category is stored when the panel goes";
    }
}

} // namespace
