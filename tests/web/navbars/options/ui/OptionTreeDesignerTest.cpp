// The option-tree designer: it works on its own copy of the tree, switches
// between flat and grouped layouts on confirmation, and on OK reports
// export conflicts and visible root-level options for confirmation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

#include "platform/ui/DialogService.h"
#include "platform/ui/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/ScriptNavBarOptionTreeWizardCDialog.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardBaseDlg.h"

namespace {

using M = ScriptNavBarExportMethod;
using D = ScriptNavBarOptionTreeWizardCDialog;

ScriptNavBarOption* Option(const char16_t* name, M method, bool exported = true, bool hidden = false)
{
    return new ScriptNavBarOptionString(name, u"Text", hidden, exported, method, u"v");
}

TEST(OptionTreeDesigner, NewDesignerIsFlat)
{
    D dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.GetSimpleCheck()->isChecked());
    ASSERT_EQ(dialog.GetGroupTree()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.GetGroupTree()->topLevelItem(0)->text(0), QStringLiteral("(root)"));
    EXPECT_EQ(dialog.GetGroupTree()->topLevelItem(0)->childCount(), 0);
    for (UINT id : {D::IDC_GROUP_ADD, D::IDC_GROUP_COPY, D::IDC_GROUP_EDIT, D::IDC_GROUP_DELETE, D::IDC_GROUP_UP,
                    D::IDC_GROUP_DOWN, D::IDC_OPTION_COPY, D::IDC_OPTION_DELETE})
        EXPECT_FALSE(dialog.GetButton(id)->isEnabled()) << id;
    EXPECT_TRUE(dialog.GetButton(D::IDC_OPTION_ADD)->isEnabled());
}

TEST(OptionTreeDesigner, LayoutSwitchAndTheRootLevelQuestion)
{
    ScriptNavBarOptionTreeRoot given;
    given.GetOptionList().Append(Option(u"caption", M::Normal));
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL); // visible root-level options: refused
    boxes.Answer(IDOK);     // asked again on the second OK: go on
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<D&>(window);
        dialog.GetSimpleCheck()->click();
        EXPECT_FALSE(dialog.GetSimpleCheck()->isChecked());
        QTreeWidgetItem* root = dialog.GetGroupTree()->topLevelItem(0);
        ASSERT_EQ(root->childCount(), 1);
        EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Main (main)"));
        // The root keeps its option.
        EXPECT_EQ(dialog.GetRowCount(), 1);
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(dialog.GetGroupTree()->currentItem(), root);
    });
    D dialog(nullptr, &given);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.GetShown().size(), 2u);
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
    given.SetSimple(false);
    auto* main = new ScriptNavBarOptionTree;
    main->SetName(CString(u"main"));
    main->SetDescription(CString(u"Main"));
    given.AppendChild(main);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    D dialog(nullptr, &given);
    ASSERT_TRUE(dialog.InitDialog());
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

struct ConflictCase
{
    std::vector<std::pair<M, bool>> options; // method, exported; all named color
    std::vector<const char*> messages;       // the endings of the lines reported
};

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
        SCOPED_TRACE(c.messages.size() * 10 + c.options.size());
        ScriptNavBarOptionTreeRoot given;
        for (const auto& [method, exported] : c.options)
            given.GetOptionList().Append(Option(u"color", method, exported));
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        if (!c.messages.empty())
            boxes.Answer(IDCANCEL);
        script.Answer(c.messages.empty() ? IDOK : IDCANCEL, [&](QWidget& window) {
            dynamic_cast<D&>(window).accept();
            EXPECT_EQ(dynamic_cast<D&>(window).IsEnded(), c.messages.empty());
        });
        D dialog(nullptr, &given);
        dialog.DoModal();
        if (c.messages.empty()) {
            EXPECT_TRUE(boxes.GetShown().empty());
            continue;
        }
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        const QString text = boxes.GetShown()[0].text.ToQString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("One or more errors were found in the option tree:\r\n\r\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nAre you sure you want to continue?")));
        for (const char* message : c.messages)
            EXPECT_TRUE(text.contains(QString::fromLatin1(message))) << message;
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
    EXPECT_EQ(dialog.GetOptionList()->topLevelItem(0)->text(6), QStringLiteral("Normal"));
    // A new option gets its definition first; Cancel adds nothing.
    script.AnswerCancel();
    dialog.AddChosenOption(new ScriptNavBarOptionBool);
    EXPECT_EQ(dialog.GetRowCount(), 2);
    script.AnswerOK([](QWidget& window) {
        window.findChild<QPlainTextEdit*>(QString::number(ScriptNavBarOptionWizardBaseDlg::IDC_NAME))
            ->setPlainText(QStringLiteral("flag"));
        window.findChild<QLineEdit*>(QString::number(ScriptNavBarOptionWizardBaseDlg::IDC_DESCRIPTION))
            ->setText(QStringLiteral("Flag"));
    });
    dialog.AddChosenOption(new ScriptNavBarOptionBool);
    ASSERT_EQ(dialog.GetRowCount(), 3);
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    EXPECT_FALSE(dialog.GetButton(D::IDC_OPTION_DOWN)->isEnabled());
    dialog.GetButton(D::IDC_OPTION_UP)->click();
    EXPECT_EQ(dialog.GetRowOption(1)->GetName(), CString(u"flag"));
    // Deleting the last row selects the new last.
    dialog.GetOptionList()->setCurrentItem(dialog.GetOptionList()->topLevelItem(2));
    dialog.GetButton(D::IDC_OPTION_DELETE)->click();
    EXPECT_EQ(dialog.GetRowCount(), 2);
    EXPECT_EQ(dialog.GetSelectedRow(), 1);
    // Nothing of it reached the given tree.
    EXPECT_EQ(given.GetOptionList().GetCount(), 2);
    EXPECT_EQ(given.GetOptionList().GetAt(1)->GetName(), CString(u"b"));
    // Committed on OK into the working tree.
    ASSERT_TRUE(dialog.Validate());
    ASSERT_EQ(dialog.GetTree()->GetOptionList().GetCount(), 2);
    EXPECT_EQ(dialog.GetTree()->GetOptionList().GetAt(1)->GetName(), CString(u"flag"));
}

} // namespace

#include "web/navbars/ui/ScriptNavBarOptionWizardGroupDlg.h"

namespace {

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
    dialog.GetButton(D::IDC_GROUP_ADD)->click();
    EXPECT_EQ(Groups(*dialog.GetTree()), "a(c) b");
    EXPECT_EQ(dialog.GetSelectedGroup()->GetName(), CString(u"c"));
    // Down and up among siblings.
    tree->setCurrentItem(FindItem(tree, QStringLiteral("a")));
    EXPECT_FALSE(dialog.GetButton(D::IDC_GROUP_UP)->isEnabled());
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
    EXPECT_EQ(boxes.GetShown().size(), 2u);
    // The root item cannot be edited or deleted.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(dialog.GetButton(D::IDC_GROUP_DELETE)->isEnabled());
    EXPECT_EQ(Groups(given), "a b");
}

} // namespace
