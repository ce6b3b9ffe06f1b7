#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/clipboard/MessageBoxApp.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"

// The page view of the fixture site with its whole chain of command
// targets, and the checks the command-target tests share.
namespace CmdTargetSite {

// The view's hint that another layer became the current one.
constexpr LONG kHintCurrentLayer = 59;

// An update's answer.
struct State
{
    bool enabled;
    int check;
    CString text;
};

// The page view of the fixture site with its command targets, driven by
// command ids as the menus and buttons send them.
class Commands
{
public:
    Commands() { m_view.Site().UseGroupObjects(); }

    DornelDoc& Doc() { return m_view.Document(); }
    DornelView& View() { return m_view.View(); }
    DocumentFixture& Site() { return m_view.Site(); }
    DrawObject* Find(const char16_t* label) { return m_view.Site().Find(label); }
    bool Run(UINT id) { return View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    State Update(UINT id)
    {
        CCmdUI ui(id);
        View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return {ui.IsEnabled(), ui.GetCheck(), ui.GetText()};
    }
    void Select(const std::vector<const char16_t*>& labels)
    {
        View().ClearSelection(false);
        if (!labels.empty())
            View().SelectObjects(Site().Select(labels), true, false);
    }
    void SelectObjects(const std::vector<DrawObject*>& objects)
    {
        Selection selection(&Doc());
        for (DrawObject* object : objects)
            selection.AddObject(object, true);
        View().ClearSelection(false);
        View().SelectObjects(selection, true, false);
    }
    Layer* PrintingLayer() { return dynamic_cast<Layer*>(Find(u"A")->GetParentDrawObject()); }
    // A curve object on the printing layer of the first spread, of one
    // square per left edge given.
    PolyCurveObject* AddCurve(const char16_t* label, std::initializer_list<LONG> lefts)
    {
        V2DPolyCurve curves;
        for (LONG left : lefts)
            curves.AddCurve(ShapeTest::Square(left, 100000, 50000));
        auto* curve = new PolyCurveObject;
        curve->SetCurve(curves);
        curve->SetLabel(label);
        PrintingLayer()->AddObject(curve, true);
        return curve;
    }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    HintRecorder& Hints() { return m_view.Hints(); }
    ViewHarness& Harness() { return m_view; }

private:
    ViewHarness m_view;
};

// The labels of the layer's children, in stacking order.
inline std::vector<CString> ChildLabels(Tree* parent)
{
    std::vector<CString> labels;
    for (Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            labels.push_back(object->GetLabel());
    return labels;
}

inline std::vector<CString> Labels(std::initializer_list<const char16_t*> labels)
{
    std::vector<CString> out;
    for (const char16_t* label : labels)
        out.emplace_back(label);
    return out;
}

inline void SetAppSetting(const char16_t* key, int value)
{
    GetAppAttributes()->Set(CString(key), value);
}

inline int AppSetting(const char16_t* key)
{
    int value = 0;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}


// A command run on its selection: the update's state, one undo step with
// the command's description that Undo takes back exactly, and what the
// step did.
struct StepRow
{
    const char* name;
    UINT id;
    std::function<void(Commands&)> setUp;
    int check;   // -1: not asked
    UINT textId; // 0: not asked
    UINT stepId; // the undo description
    std::function<void(Commands&)> effect;
};

inline std::function<void(Commands&)> Selecting(std::vector<const char16_t*> labels)
{
    return [labels](Commands& c) { c.Select(labels); };
}

inline void ExpectOneUndoableStep(const StepRow& row)
{
    SCOPED_TRACE(row.name);
    Commands c;
    row.setUp(c);
    const State state = c.Update(row.id);
    EXPECT_TRUE(state.enabled);
    if (row.check >= 0) {
        EXPECT_EQ(state.check, row.check);
    }
    if (row.textId) {
        EXPECT_EQ(state.text, LoadResString(row.textId));
    }
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    const int steps = c.Stack().UndoSize();
    c.Hints().Clear();
    ASSERT_TRUE(c.Run(row.id));
    ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(row.stepId));
    const std::string after = DocumentDump::DumpDocument(c.Doc());
    EXPECT_NE(before, after);
    if (row.effect)
        row.effect(c);
    DocumentDump::ExpectUndoRedo(c.Doc(), before, after);
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
}

// Whether a command is available for a selection; one that is not changes
// nothing when it comes anyway.
struct UpdateRow
{
    const char* name;
    std::vector<const char16_t*> labels;
    bool lockB;
    UINT id;
    bool enabled;
};

inline void ExpectAvailability(const UpdateRow& row)
{
    SCOPED_TRACE(row.name);
    Commands c;
    if (row.lockB)
        c.Find(u"B")->SetLocked(true);
    c.Select(row.labels);
    EXPECT_EQ(c.Update(row.id).enabled, row.enabled);
    if (!row.enabled) {
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        c.Run(row.id);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    }
}

// The fixture of every command-target test: message boxes are scripted.
class CmdTargetTest : public ::testing::Test
{
protected:
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
};

} // namespace CmdTargetSite
