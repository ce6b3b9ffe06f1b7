// The option-tree designer: it works on its own copy of the tree, switches
// between flat and grouped layouts on confirmation, and on OK reports
// export conflicts and visible root-level options for confirmation; groups
// and option rows are dragged onto groups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeWizardCDialog.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

namespace {

using M = ScriptNavBarExportMethod;
using D = ScriptNavBarOptionTreeWizardCDialog;

// Builds a string option with the fixed value v. The raw pointer goes straight into an option
// list's Append at each call here, and nothing in these tests deletes it.
ScriptNavBarOption* Option(const char16_t* name, M method, bool exported = true, bool hidden = false)
{
    // The constructor takes hidden before exported, the reverse of this helper's parameters. Both
    // are bool, so the compiler would accept a swap without a word.
    return new ScriptNavBarOptionString(name, u"Text", hidden, exported, method, u"v");
}

TEST(OptionTreeDesigner, NewDesignerIsFlat)
{
    // With no tree passed in, the designer still has to show a root item and start in the flat
    // layout.
    D dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.GetSimpleCheck()->isChecked());
    ASSERT_EQ(dialog.GetGroupTree()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.GetGroupTree()->topLevelItem(0)->text(0), QStringLiteral("(root)"));
    EXPECT_EQ(dialog.GetGroupTree()->topLevelItem(0)->childCount(), 0);
    // With no group and no option there is nothing for these commands to act on, so only adding an
    // option stays possible. The id is streamed so that a failure tells which button it was.
    for (UINT id : {D::IDC_GROUP_ADD, D::IDC_GROUP_COPY, D::IDC_GROUP_EDIT, D::IDC_GROUP_DELETE, D::IDC_GROUP_UP,
                    D::IDC_GROUP_DOWN, D::IDC_OPTION_COPY, D::IDC_OPTION_DELETE})
        EXPECT_FALSE(dialog.GetButton(id)->isEnabled()) << id;
    EXPECT_TRUE(dialog.GetButton(D::IDC_OPTION_ADD)->isEnabled());
}

// Starts from a flat tree with one visible option at the root, makes it grouped, and presses OK
// twice: once inside the callback, where the question is refused, and once when AnswerOK closes
// the dialog after the callback returns.
TEST(OptionTreeDesigner, LayoutSwitchAndTheRootLevelQuestion)
{
    ScriptNavBarOptionTreeRoot given;
    given.GetOptionList().Append(Option(u"caption", M::Normal));
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL); // visible root-level options: refused
    boxes.Answer(IDOK);     // asked again on the second OK: go on
    // The callback is queued before the dialog exists and runs inside DoModal, so it reaches the
    // dialog through the window it is handed.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<D&>(window);
        dialog.GetSimpleCheck()->click();
        EXPECT_FALSE(dialog.GetSimpleCheck()->isChecked());
        QTreeWidgetItem* root = dialog.GetGroupTree()->topLevelItem(0);
        // A failing ASSERT in a lambda leaves only the lambda; the test body carries on after
        // DoModal.
        ASSERT_EQ(root->childCount(), 1);
        // Leaving the flat layout creates a first group by itself. Tree labels read as
        // description, then the name in parentheses.
        EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Main (main)"));
        // The root keeps its option.
        EXPECT_EQ(dialog.GetRowCount(), 1);
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
        // Refusing the question leaves the dialog open with the root selected, which is where the
        // options in question are listed.
        EXPECT_EQ(dialog.GetGroupTree()->currentItem(), root);
    });
    D dialog(nullptr, &given);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One box for each OK: the earlier refusal is not remembered, and neither is it taken as
    // consent.
    EXPECT_EQ(boxes.GetShown().size(), 2u);
    // The result is read from the dialog's own tree after it has closed: grouped, with the new
    // group and the option still at the root.
    EXPECT_FALSE(dialog.GetTree()->IsSimple());
    EXPECT_EQ(dialog.GetTree()->GetGroupCount(), 1);
    EXPECT_EQ(dialog.GetTree()->GetOptionList().GetCount(), 1);
    // The given tree is untouched.
    EXPECT_TRUE(given.IsSimple());
    EXPECT_EQ(given.GetGroupCount(), 0);
}

TEST(OptionTreeDesigner, SwitchingToFlatAsksAndCancelKeepsTheGroups)
{
    ScriptNavBarOptionTreeRoot given;
    // The tree must be marked as grouped before the dialog opens, otherwise the check box would
    // start checked and the first click would go the other way.
    given.SetSimple(false);
    auto* main = new ScriptNavBarOptionTree;
    main->SetName(CString(u"main"));
    main->SetDescription(CString(u"Main"));
    given.AppendChild(main);
    ScriptedMessageBoxes boxes;
    // Answers are used up in the order they are queued: the first click is refused, the second
    // confirmed.
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    D dialog(nullptr, &given);
    ASSERT_TRUE(dialog.InitDialog());
    // The click itself toggles the box to checked before the question is answered, so a Cancel has
    // to set it back as well as keep the group.
    dialog.GetSimpleCheck()->click();
    EXPECT_FALSE(dialog.GetSimpleCheck()->isChecked());
    EXPECT_EQ(dialog.GetTree()->GetGroupCount(), 1);
    dialog.GetSimpleCheck()->click();
    EXPECT_TRUE(dialog.GetSimpleCheck()->isChecked());
    EXPECT_EQ(dialog.GetTree()->GetGroupCount(), 0);
    EXPECT_TRUE(dialog.GetTree()->IsSimple());
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Warning: changing to a simple list means that all groups and "
                                                 u"their options will be lost.\r\nAre you sure you want to continue?"));
}

// One row of the conflict table: the options placed at the root, and what OK must report about
// them. An empty message list means that OK closes the dialog without asking.
struct ConflictCase
{
    std::vector<std::pair<M, bool>> options; // method, exported; all named color
    std::vector<const char*> messages;       // the endings of the lines reported
};

// The cases fix these rules: one name exported under different methods conflicts, a repeated
// Normal conflicts with itself, repeated CSS or repeated Flash does not, and an option that is not
// exported does not count. CSS, Normal, Normal gives two lines, not one.
TEST(OptionTreeDesigner, ExportConflictsAreConfirmed)
{
    const std::vector<ConflictCase> cases = {
        {{{M::Normal, true}, {M::CSS, true}}, {"color has multiple export types."}},
        {{{M::CSS, true}, {M::Normal, true}, {M::Normal, true}},
         {"color has multiple export types.", "color has multiple export types."}},
        {{{M::Normal, true}, {M::Normal, true}}, {"color has multiple options but uses a Normal export type."}},
        {{{M::Normal, true}, {M::CSS, false}}, {}},
        {{{M::CSS, true}, {M::CSS, true}}, {}},
        {{{M::Flash, true}, {M::Flash, true}}, {}},
    };
    for (const ConflictCase& c : cases) {
        // Packs both sizes into one number for the failure trace: two messages from three options
        // reads 23.
        SCOPED_TRACE(c.messages.size() * 10 + c.options.size());
        ScriptNavBarOptionTreeRoot given;
        for (const auto& [method, exported] : c.options)
            given.GetOptionList().Append(Option(u"color", method, exported));
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        // An answer is queued only where a box is expected. Cancel makes the designer stay open,
        // which the callback then checks.
        if (!c.messages.empty())
            boxes.Answer(IDCANCEL);
        // Without conflicts the accept in the callback already ends the dialog. With conflicts it
        // stays open and the script closes it with IDCANCEL, which does not run the check again,
        // so a single box is expected below.
        script.Answer(c.messages.empty() ? IDOK : IDCANCEL, [&](QWidget& window) {
            dynamic_cast<D&>(window).accept();
            EXPECT_EQ(dynamic_cast<D&>(window).IsEnded(), c.messages.empty());
        });
        D dialog(nullptr, &given);
        dialog.DoModal();
        if (c.messages.empty()) {
            // This also shows that the flat layout does not ask about visible root-level options,
            // though these options are visible and at the root.
            EXPECT_TRUE(boxes.GetShown().empty());
            continue;
        }
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        const QString text = boxes.GetShown()[0].text.ToQString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("One or more errors were found in the option tree:\r\n\r\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nAre you sure you want to continue?")));
        for (const char* message : c.messages)
            EXPECT_TRUE(text.contains(QString::fromLatin1(message))) << message;
        // Counts the line breaks to catch extra or missing lines, which the contains check cannot
        // do when two messages are the same. The heading brings two, each message one, and the
        // closing question one before it: a single message gives 4.
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), int(c.messages.size()) + 3);
    }
}

TEST(OptionTreeDesigner, OptionRowsAndCancel)
{
    ScriptNavBarOptionTreeRoot given;
    given.GetOptionList().Append(Option(u"a", M::Normal));
    given.GetOptionList().Append(Option(u"b", M::Normal));
    ScriptedDialogs script;
    D dialog(nullptr, &given);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(dialog.GetRowCount(), 2);
    // Column 6 of an option row shows the export method.
    EXPECT_EQ(dialog.GetOptionList()->topLevelItem(0)->text(6), QStringLiteral("Normal"));
    // A new option gets its definition first; Cancel adds nothing.
    script.AnswerCancel();
    // Opens the option's own wizard modally, so the answer has to be queued before this call.
    dialog.AddChosenOption(new ScriptNavBarOptionBool);
    EXPECT_EQ(dialog.GetRowCount(), 2);
    script.AnswerOK([](QWidget& window) {
        // The wizard's controls carry their numeric control id, written in decimal, as object
        // name, which is how findChild gets at them.
        window.findChild<QPlainTextEdit*>(QString::number(ScriptNavBarOptionWizardBaseDlg::IDC_NAME))
            ->setPlainText(QStringLiteral("flag"));
        window.findChild<QLineEdit*>(QString::number(ScriptNavBarOptionWizardBaseDlg::IDC_DESCRIPTION))
            ->setText(QStringLiteral("Flag"));
    });
    dialog.AddChosenOption(new ScriptNavBarOptionBool);
    ASSERT_EQ(dialog.GetRowCount(), 3);
    // The new row goes to the end and is selected. Being the last of three, it cannot move down.
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    EXPECT_FALSE(dialog.GetButton(D::IDC_OPTION_DOWN)->isEnabled());
    // Turns a, b, flag into a, flag, b, so the row deleted next, index 2, is b.
    dialog.GetButton(D::IDC_OPTION_UP)->click();
    EXPECT_EQ(dialog.GetRowOption(1)->GetName(), CString(u"flag"));
    // Deleting the last row selects the new last.
    dialog.GetOptionList()->setCurrentItem(dialog.GetOptionList()->topLevelItem(2));
    dialog.GetButton(D::IDC_OPTION_DELETE)->click();
    EXPECT_EQ(dialog.GetRowCount(), 2);
    EXPECT_EQ(dialog.GetSelectedRow(), 1);
    // Nothing of it reached the given tree.
    EXPECT_EQ(given.GetOptionList().GetCount(), 2);
    // The given tree still has b in second place, where the designer now shows flag.
    EXPECT_EQ(given.GetOptionList().GetAt(1)->GetName(), CString(u"b"));
    // Committed on OK into the working tree.
    ASSERT_TRUE(dialog.Validate());
    // Validate writes the edited rows back, so the working tree now holds a and flag, in the order
    // shown.
    ASSERT_EQ(dialog.GetTree()->GetOptionList().GetCount(), 2);
    EXPECT_EQ(dialog.GetTree()->GetOptionList().GetAt(1)->GetName(), CString(u"flag"));
}

} // namespace

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardGroupDlg.h"

namespace {

// Uses the name as description too, so the tree label of group a is "a (a)". FindItem and the
// label check after a group drop rely on this.
ScriptNavBarOptionTree* Group(const char16_t* name)
{
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(name));
    group->SetDescription(CString(name));
    return group;
}

// The group names below the root, in order, as "a b(c)".
std::string Groups(const ScriptNavBarOptionTree& node)
{
    // Goes depth first and wraps the children of a group in parentheses after its name, so one
    // string comparison checks both order and nesting. The node passed in is not named itself, and
    // without groups the result is empty.
    std::string out;
    for (int i = 0; i < node.GetGroupCount(); ++i) {
        const ScriptNavBarOptionTree* child = node.GetGroupAt(i);
        if (!out.empty())
            out += ' ';
        out += child->GetName().ToQString().toStdString();
        if (child->GetGroupCount() > 0)
            out += "(" + Groups(*child) + ")";
    }
    return out;
}

// Finds a group's item by the start of its label, at any depth. The added " (" keeps "a" from
// matching "a1 (a1)" or "a2 (a2)". Returns null when nothing matches.
QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& description)
{
    const QList<QTreeWidgetItem*> found =
        tree->findItems(description + QStringLiteral(" ("), Qt::MatchStartsWith | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

TEST(OptionTreeDesigner, GroupCommands)
{
    ScriptNavBarOptionTreeRoot given;
    given.SetSimple(false);
    given.AppendChild(Group(u"a"));
    given.AppendChild(Group(u"b"));
    // Gives b an option, so that its copy holds one too and deleting that copy has to ask first.
    given.GetGroupAt(1)->GetOptionList().Append(Option(u"x", M::Normal));
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    D dialog(nullptr, &given);
    ASSERT_TRUE(dialog.InitDialog());
    QTreeWidget* tree = dialog.GetGroupTree();
    // A new group under the selected one, named in the group dialog.
    tree->setCurrentItem(FindItem(tree, QStringLiteral("a")));
    script.AnswerOK([](QWidget& window) {
        auto& group = dynamic_cast<ScriptNavBarOptionWizardGroupDlg&>(window);
        group.GetNameEdit()->setText(QStringLiteral("c"));
        group.GetDescriptionEdit()->setText(QStringLiteral("c"));
    });
    // The click returns only after the scripted group dialog has closed, so the tree can be
    // checked right away. The new group goes under a and becomes the selected one.
    dialog.GetButton(D::IDC_GROUP_ADD)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(c) b");
    EXPECT_EQ(dialog.GetSelectedGroup()->GetName(), CString(u"c"));
    // Down and up among siblings.
    tree->setCurrentItem(FindItem(tree, QStringLiteral("a")));
    EXPECT_FALSE(dialog.GetButton(D::IDC_GROUP_UP)->isEnabled());
    // Moves a past its sibling b. Its sub-group c goes along, and the selection stays on a, so the
    // Up click below acts on the same group.
    dialog.GetButton(D::IDC_GROUP_DOWN)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "b a(c)");
    EXPECT_EQ(dialog.GetSelectedGroup()->GetName(), CString(u"a"));
    dialog.GetButton(D::IDC_GROUP_UP)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(c) b");
    // A copy, with its options, renamed in the dialog.
    tree->setCurrentItem(FindItem(tree, QStringLiteral("b")));
    script.AnswerOK([](QWidget& window) {
        dynamic_cast<ScriptNavBarOptionWizardGroupDlg&>(window).GetNameEdit()->setText(QStringLiteral("b2"));
    });
    dialog.GetButton(D::IDC_GROUP_COPY)->click();
    // The copy lands behind its source and is selected, which is why the deletes below remove b2
    // and not b.
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(c) b b2");
    EXPECT_EQ(dialog.GetRowCount(), 1);
    // Deleting a group that holds options asks; Cancel keeps it.
    boxes.Answer(IDCANCEL);
    dialog.GetButton(D::IDC_GROUP_DELETE)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(c) b b2");
    boxes.Answer(IDOK);
    dialog.GetButton(D::IDC_GROUP_DELETE)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(c) b");
    // An empty group goes without a question.
    tree->setCurrentItem(FindItem(tree, QStringLiteral("c")));
    dialog.GetButton(D::IDC_GROUP_DELETE)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "a b");
    // Still two boxes, both from b2: deleting c added none.
    EXPECT_EQ(boxes.GetShown().size(), 2u);
    // The root item cannot be edited or deleted.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(dialog.GetButton(D::IDC_GROUP_DELETE)->isEnabled());
    // After all these commands the caller's tree still has its two groups as they were.
    EXPECT_EQ(Groups(given), "a b");
}

} // namespace

namespace {

// root with a(a1(a2)) b, each group holding one option named after it.
void FillGroups(ScriptNavBarOptionTreeRoot& root)
{
    root.SetSimple(false);
    // Raw pointers stay usable after AppendChild: a gets its options only once it already hangs in
    // the tree.
    ScriptNavBarOptionTree* a = Group(u"a");
    ScriptNavBarOptionTree* a1 = Group(u"a1");
    a1->AppendChild(Group(u"a2"));
    a->AppendChild(a1);
    root.AppendChild(a);
    root.AppendChild(Group(u"b"));
    // Only a holds options, x and then y; a1, a2 and b stay empty. The drop tests compare against
    // exactly this.
    a->GetOptionList().Append(Option(u"x", M::Normal));
    a->GetOptionList().Append(Option(u"y", M::Normal));
}

// Searches the node itself first, then its groups depth first, and returns the first match or
// null. The tests pass the dialog's tree, since drops need the nodes of the working copy and not
// those of the given tree.
ScriptNavBarOptionTree* Named(ScriptNavBarOptionTree& node, const char16_t* name)
{
    if (node.GetName() == CString(name))
        return &node;
    for (int i = 0; i < node.GetGroupCount(); ++i)
        if (ScriptNavBarOptionTree* found = Named(*node.GetGroupAt(i), name))
            return found;
    return nullptr;
}

// Joins the names without a separator, which stays readable because the options here have
// one-letter names: x and y give "xy".
std::string OptionNames(const ScriptNavBarOptionTree& group)
{
    std::string out;
    for (int i = 0; i < group.GetOptionList().GetCount(); ++i)
        out += group.GetOptionList().GetAt(i)->GetName().ToQString().toStdString();
    return out;
}

TEST(OptionTreeDesigner, DroppingAGroup)
{
    struct Case
    {
        const char16_t* dragged;
        const char16_t* target; // null: the root
        // Expected return value of DropGroup; when false, the tree must keep its shape.
        bool moves;
        const char* groups;
    };
    // A moved group is put behind its new siblings and takes its sub-groups along: a dropped on b
    // gives b(a(a1(a2))). Dropping a group on itself or below itself would cut it off from the
    // root, so both are refused.
    const std::vector<Case> cases = {
        {u"a", u"b", true, "b(a(a1(a2)))"},
        {u"a2", nullptr, true, "a(a1) b a2"},
        {u"a2", u"b", true, "a(a1) b(a2)"},
        {u"a", u"a", false, "a(a1(a2)) b"},   // onto itself
        {u"a", u"a2", false, "a(a1(a2)) b"},  // onto its own sub-group
        {u"a1", u"a", false, "a(a1(a2)) b"},  // onto its parent
        {u"b", nullptr, false, "a(a1(a2)) b"}, // onto its parent, the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.dragged).toStdString());
        ScriptNavBarOptionTreeRoot given;
        FillGroups(given);
        D dialog(nullptr, &given);
        ASSERT_TRUE(dialog.InitDialog());
        ScriptNavBarOptionTree& root = *dialog.GetTree();
        // The shown group's rows are committed before the move.
        dialog.GetGroupTree()->setCurrentItem(FindItem(dialog.GetGroupTree(), QStringLiteral("a")));
        dialog.GetOptionList()->setCurrentItem(dialog.GetOptionList()->topLevelItem(0));
        // Removes x from the rows on show. If the move did not commit those rows first, a would
        // still hold "xy" when its options are read below.
        dialog.GetButton(D::IDC_OPTION_DELETE)->click();
        EXPECT_EQ(dialog.DropGroup(Named(root, c.dragged), c.target ? Named(root, c.target) : &root), c.moves);
        EXPECT_EQ(Groups(root), c.groups);
        if (c.moves) {
            EXPECT_EQ(OptionNames(*Named(root, u"a")), "y");
            // The selection is on the dragged group at its new place.
            EXPECT_EQ(dialog.GetSelectedGroup(), Named(root, c.dragged));
            // The tree view shows the new nesting.
            QTreeWidgetItem* item = FindItem(dialog.GetGroupTree(), QString::fromUtf16(c.dragged));
            // Has to be an ASSERT, as the next check goes through the item to its parent.
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->parent()->text(0),
                      c.target ? QString::fromUtf16(c.target) + QStringLiteral(" (") + QString::fromUtf16(c.target) +
                                     QStringLiteral(")")
                               : QStringLiteral("(root)"));
        }
    }
    // In the flat layout nothing is dropped.
    ScriptNavBarOptionTreeRoot flat;
    D dialog(nullptr, &flat);
    ASSERT_TRUE(dialog.InitDialog());
    auto* lone = new ScriptNavBarOptionTree;
    dialog.GetTree()->AppendChild(lone);
    EXPECT_FALSE(dialog.DropGroup(lone, dialog.GetTree()));
}

TEST(OptionTreeDesigner, DroppingAnOptionRow)
{
    struct Case
    {
        const char16_t* target;
        bool copy;
        bool dropped;
        // Names of the rows still listed after the drop, joined in order.
        const char* shownRows;
        const char* targetOptions;
    };
    const std::vector<Case> cases = {
        {u"b", false, true, "y", "x"},   // a move
        {u"b", true, true, "xy", "x"},   // Ctrl held: a copy
        {u"a2", false, true, "y", "x"},  // any other group
        {u"a", false, false, "xy", "xy"}, // the shown group itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.target).toStdString() + (c.copy ? " copy" : ""));
        ScriptNavBarOptionTreeRoot given;
        FillGroups(given);
        D dialog(nullptr, &given);
        ASSERT_TRUE(dialog.InitDialog());
        ScriptNavBarOptionTree& root = *dialog.GetTree();
        dialog.GetGroupTree()->setCurrentItem(FindItem(dialog.GetGroupTree(), QStringLiteral("a")));
        ASSERT_EQ(dialog.GetRowCount(), 2);
        // Row 0 is x. The target is looked up in the working tree, and the return value tells
        // whether the drop was taken.
        EXPECT_EQ(dialog.DropRow(0, Named(root, c.target), c.copy), c.dropped);
        // Reads the rows on show, not group a in the tree, because edits to them reach the tree
        // only when committed.
        std::string rows;
        for (int i = 0; i < dialog.GetRowCount(); ++i)
            rows += dialog.GetRowOption(i)->GetName().ToQString().toStdString();
        EXPECT_EQ(rows, c.shownRows);
        // The "xy" case targets the shown group itself, which the rows above and the check after
        // Validate already cover.
        if (std::string(c.targetOptions) != "xy")
            EXPECT_EQ(OptionNames(*Named(root, c.target)), c.targetOptions);
        // OK commits the shown rows: the moved option is in one place only.
        ASSERT_TRUE(dialog.Validate());
        EXPECT_EQ(OptionNames(*Named(root, u"a")), c.shownRows);
    }
}

// Delivers a mouse event directly and at once, so its effect can be checked on the next line. It
// follows Qt's rules: a move names no button but reports the left one as held, and a release no
// longer counts the released button as held.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& point, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A point 4 pixels inside the item's left edge and halfway down, in viewport coordinates. Staying
// near the left edge keeps it on the label even when the text is short.
QPoint LabelPoint(QTreeWidget* tree, QTreeWidgetItem* item)
{
    return tree->visualItemRect(item).topLeft() + QPoint(4, tree->visualItemRect(item).height() / 2);
}

// The mouse itself: a group pressed and dragged onto another group's
// label, then a row dragged with Ctrl onto a group; a drag released over
// nothing, or any drag in the flat layout, does nothing.
TEST(OptionTreeDesigner, DragsWithTheMouse)
{
    ScriptNavBarOptionTreeRoot given;
    FillGroups(given);
    D dialog(nullptr, &given);
    ASSERT_TRUE(dialog.InitDialog());
    // The dialog needs a real size and has to be shown before item rectangles and global positions
    // mean anything.
    dialog.resize(700, 500);
    dialog.show();
    QTreeWidget* tree = dialog.GetGroupTree();
    QWidget* groups = tree->viewport();
    const QPoint a2 = LabelPoint(tree, FindItem(tree, QStringLiteral("a2")));
    const QPoint b = LabelPoint(tree, FindItem(tree, QStringLiteral("b")));
    SendMouse(groups, QEvent::MouseButtonPress, a2);
    SendMouse(groups, QEvent::MouseMove, a2 + QPoint(0, 3));
    SendMouse(groups, QEvent::MouseMove, b);
    EXPECT_TRUE(dialog.GetGroupDrag()->IsDragging());
    // The target has to be checked before the release, while the drag is still running.
    EXPECT_EQ(dialog.GetGroupDrag()->GetDropTarget(), FindItem(tree, QStringLiteral("b")));
    EXPECT_EQ(groups->cursor().shape(), ScriptNavBarOptionTreeDrag::MoveCursor().shape());
    // The selection did not follow the pointer.
    EXPECT_EQ(dialog.GetSelectedGroup()->GetName(), CString(u"a2"));
    SendMouse(groups, QEvent::MouseButtonRelease, b);
    EXPECT_FALSE(dialog.GetGroupDrag()->IsDragging());
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(a1) b(a2)");

    // Past the labels, over nothing: the "no" cursor, and no move.
    const QPoint a = LabelPoint(tree, FindItem(tree, QStringLiteral("a")));
    // Near the lower right corner of the viewport, away from the labels.
    const QPoint blank(groups->width() - 5, groups->height() - 5);
    SendMouse(groups, QEvent::MouseButtonPress, a);
    SendMouse(groups, QEvent::MouseMove, blank);
    EXPECT_EQ(groups->cursor().shape(), Qt::ForbiddenCursor);
    SendMouse(groups, QEvent::MouseButtonRelease, blank);
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(a1) b(a2)");

    // The row x of a, copied onto b with Ctrl.
    tree->setCurrentItem(FindItem(tree, QStringLiteral("a")));
    QTreeWidget* list = dialog.GetOptionList();
    QWidget* rows = list->viewport();
    const QPoint x = list->visualItemRect(list->topLevelItem(0)).center();
    // During a drag the events keep going to the widget that was pressed, so the point on b must
    // be expressed in the option list's coordinates, by way of the screen. It is worked out afresh
    // because moving a2 may have shifted b's row.
    const QPoint bInList = rows->mapFromGlobal(groups->mapToGlobal(LabelPoint(tree, FindItem(tree, QStringLiteral("b")))));
    SendMouse(rows, QEvent::MouseButtonPress, x);
    // Ctrl is held on the moves and on the release, but not on the press: the moves show the copy
    // cursor, and the release makes the copy.
    SendMouse(rows, QEvent::MouseMove, x + QPoint(10, 0), Qt::ControlModifier);
    SendMouse(rows, QEvent::MouseMove, bInList, Qt::ControlModifier);
    EXPECT_EQ(dialog.GetRowDrag()->GetDropTarget(), FindItem(tree, QStringLiteral("b")));
    EXPECT_EQ(rows->cursor().shape(), ScriptNavBarOptionTreeDrag::CopyCursor().shape());
    SendMouse(rows, QEvent::MouseButtonRelease, bInList, Qt::ControlModifier);
    // A copy leaves both rows of a in place; a move would have left one.
    EXPECT_EQ(dialog.GetRowCount(), 2);
    EXPECT_EQ(rows->cursor().shape(), Qt::ArrowCursor);
    // Commits the shown rows, so that both groups can be read from the tree.
    ASSERT_TRUE(dialog.Validate());
    EXPECT_EQ(OptionNames(*Named(*dialog.GetTree(), u"b")), "x");
    EXPECT_EQ(OptionNames(*Named(*dialog.GetTree(), u"a")), "xy");

    // The flat layout starts no drag.
    ScriptNavBarOptionTreeRoot flatTree;
    flatTree.GetOptionList().Append(Option(u"x", M::Normal));
    D flat(nullptr, &flatTree);
    ASSERT_TRUE(flat.InitDialog());
    flat.resize(700, 500);
    flat.show();
    QWidget* flatRows = flat.GetOptionList()->viewport();
    const QPoint row = flat.GetOptionList()->visualItemRect(flat.GetOptionList()->topLevelItem(0)).center();
    SendMouse(flatRows, QEvent::MouseButtonPress, row);
    // The same press and pull that starts a drag in the grouped layout. The release below ends the
    // press, so the view is not left with the button down.
    SendMouse(flatRows, QEvent::MouseMove, row + QPoint(0, 40));
    EXPECT_FALSE(flat.GetRowDrag()->IsDragging());
    SendMouse(flatRows, QEvent::MouseButtonRelease, row + QPoint(0, 40));
}

} // namespace
