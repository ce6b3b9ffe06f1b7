// The form commands: options applied to a selection of fields and the
// action list changed, each undone and redone against a dump of the field.
#include <gtest/gtest.h>

#include <memory>

#include "model/Selection.h"
#include "pdf/forms/FormActionCmd.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "pdf/forms/options/CBorderStyleProperty.h"
#include "pdf/forms/options/CToolTipProperty.h"
#include "model/shapes/QuickShape.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"

namespace {

// The field's whole archive form: equal dumps, equal fields.
QByteArray Dump(const FormObject& field)
{
    // The action tests rely on these bytes too: adding, replacing, removing or moving an action
    // has to change them.
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&field); });
}

// Objects go in by address and in the order given. The callers pass locals declared before the
// selection, so those outlive it.
Selection Of(std::initializer_list<DrawObject*> objects)
{
    Selection selection;
    for (DrawObject* object : objects)
        selection.AddObject(object, true);
    return selection;
}

// A property command is applied to three fields with different border styles and one plain shape.
// The new values must reach every field, and Undo must give each field its own earlier value, not
// one shared value.
TEST(FormPropertyCmdTest, AppliesToFieldsOnlyAndUndoesEachFieldsOwnValue)
{
    FormTextFieldObject a(CString(u"A")), b(CString(u"B")), c(CString(u"C"));
    b.SetBorderStyle(1);
    c.SetBorderStyle(4);
    QuickShape shape;
    // Taken after the border styles are set and before the command runs. Field a keeps its
    // starting style, so undo is checked against an untouched value as well as against 1 and 4.
    const QByteArray before[] = {Dump(a), Dump(b), Dump(c)};
    // The shape stands between a and b, so a command that stopped at the first object that is no
    // field would leave b and c unchanged.
    Selection selection = Of({&a, &shape, &b, &c});
    Kernel::CPtr<FormPropertyCmd> command(new FormPropertyCmd);
    command->Set<CToolTipProperty>(CString(u"first"));
    // Setting the same property class twice keeps one value, the later one: the loop below expects
    // "second" on all three fields.
    command->Set<CToolTipProperty>(CString(u"second"));
    command->Set<CBorderStyleProperty>(2);
    EXPECT_EQ(command->GetDescription(100), CString(u"Form Field Properties"));
    command->Do(&selection);
    for (FormObject* field : {static_cast<FormObject*>(&a), static_cast<FormObject*>(&b), static_cast<FormObject*>(&c)}) {
        CString tip;
        // Starts at a value no field holds, so a getter that wrote nothing fails the comparison
        // with 2.
        int style = -1;
        field->GetToolTip(tip);
        field->GetBorderStyle(style);
        EXPECT_EQ(tip, CString(u"second"));
        EXPECT_EQ(style, 2);
    }
    const QByteArray after = Dump(a);
    // The second round undoes what Redo did, which fails if the first Undo used up the stored old
    // values or Redo did not leave them ready again.
    for (int round = 0; round < 2; ++round) {
        command->Undo();
        EXPECT_EQ(Dump(a), before[0]);
        EXPECT_EQ(Dump(b), before[1]);
        EXPECT_EQ(Dump(c), before[2]);
        command->Redo();
        EXPECT_EQ(Dump(a), after);
    }
    // The fields hold clones, not the command's own values.
    EXPECT_NE(a.FindProperty(RUNTIME_CLASS(CToolTipProperty)), command->GetNewValues().Find<CToolTipProperty>());
}

// Runs each mode of the action command over one list of three actions. The field owns the actions
// in its list and the command owns the one that is currently outside it, so ownership changes
// hands on each Do, Undo and Redo.
TEST(FormActionCmdTest, EachModeUndoesAndRedoesAndOwnsWhatIsOutside)
{
    FormTextFieldObject field(CString(u"Field"));
    Selection selection = Of({&field});
    auto* first = new CFormGotoAction;
    // Sits between the two mouse actions, so a move up or down has an entry of another kind to
    // pass over.
    auto* script = new CFormJavaScriptAction;
    script->SetEvent(7);
    auto* second = new CFormURLAction;
    second->SetEvent(0);
    field.AddAction(first);
    field.AddAction(script);
    field.AddAction(second);
    const QByteArray start = Dump(field);

    struct Step
    {
        const char* name;
        std::function<Kernel::CPtr<FormActionCmd>()> make;
    };
    // Each command is made only when its step runs, since it refers to actions by address and
    // those must be back in the field's list by then.
    const Step steps[] = {
        {"add", [&] { return Kernel::CPtr<FormActionCmd>(new FormActionCmd(FormActionCmd::Add, new CFormURLAction)); }},
        {"replace",
         [&] {
             // A copy of the action it replaces, with only the destination changed. Without that
             // change the dump after Do could equal the one before, and the check for a difference
             // would fail.
             auto* replacement = new CFormGotoAction(*first);
             replacement->SetDestination(5);
             return Kernel::CPtr<FormActionCmd>(new FormActionCmd(FormActionCmd::Replace, first, replacement));
         }},
        {"remove", [&] { return Kernel::CPtr<FormActionCmd>(new FormActionCmd(FormActionCmd::Remove, second)); }},
        {"down", [&] { return Kernel::CPtr<FormActionCmd>(new FormActionCmd(FormActionCmd::MoveDown, first)); }},
        {"up", [&] { return Kernel::CPtr<FormActionCmd>(new FormActionCmd(FormActionCmd::MoveUp, second)); }},
    };
    // Every step ends undone, so the next one starts from the same list, with first, script and
    // second all in the field again.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Kernel::CPtr<FormActionCmd> command = step.make();
        command->Do(&selection);
        const QByteArray done = Dump(field);
        // Without this check a command that did nothing would pass all the others.
        EXPECT_NE(done, start);
        command->Undo();
        EXPECT_EQ(Dump(field), start);
        command->Redo();
        EXPECT_EQ(Dump(field), done);
        command->Undo();
        EXPECT_EQ(Dump(field), start);
        // The command is destroyed here holding what it added or replaced
        // with; the sanitiser sees any double delete or leak.
    }
    // A remove that is done, then dropped, deletes the action it holds.
    {
        // Once this block ends, second has been deleted with the command and its address must not
        // be used again.
        Kernel::CPtr<FormActionCmd> remove(new FormActionCmd(FormActionCmd::Remove, second));
        remove->Do(&selection);
    }
    // Three actions less the removed one leaves first and script; first is still the first mouse
    // action.
    EXPECT_EQ(field.GetActions().GetCount(), 2u);
    EXPECT_EQ(field.GetMouseActionAt(0), first);
}

} // namespace
