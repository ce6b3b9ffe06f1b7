#pragma once

#include <string>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "platform/mfc/MfcTestSupport.h"
#include "platform/common/VCCapsLock.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/find/FindTestDocument.h"

// A Caps Lock key the test sets, switched off by a toggle as the real one.
class TestCapsLock : public VCCapsLock::Reader
{
public:
    bool IsOn() const override { return on; }
    void Toggle() override
    {
        on = !on;
        ++toggles;
    }
    bool on = false;
    int toggles = 0;
};

// A story in a frame typed into one character at a time as the text tool
// does it: the list-end look before, the typing command as its own undo
// step, then the rules. "\r" is Enter, "\v" a line break.
struct AutoCorrectFixture : ::testing::Test
{
    AutoCorrectFixture() : document(CString(), CString(u"second")), corrector(&document.Doc())
    {
        GetAutoCorrectOptions().SetDefaults();
        VCCapsLock::SetReader(&capsLock);
        document.Caret(document.Chained(), 0);
    }
    ~AutoCorrectFixture() override
    {
        VCCapsLock::SetReader(nullptr);
        GetAutoCorrectOptions() = AppAutoCorrectCfgOptions();
    }

    Story::CSelection& Selection() { return document.view->m_selection; }
    Story::CStory* Story() { return document.Chained(); }
    DornelDoc& Doc() { return document.Doc(); }
    CString Text() { return Story()->GetText(); }
    int Caret() { return Story()->ToOffset(Selection().GetCaret()); }

    void TypeChar(char32_t c)
    {
        UINT typed = UINT(c);
        Kernel::CPtr<VCCmd> command;
        if (c == u'\r' || c == u'\v') {
            typed = c == u'\r' ? 13 : 10;
            command = Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(CString(c == u'\r' ? u"\n" : u"\v")));
        } else {
            command = Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(c));
        }
        corrector.SetSelection(&Selection());
        corrector.BeforeCharTyped(typed, 1, 0);
        {
            CmdTransaction transaction(&Doc(), CString());
            transaction.DoCmd(command, &Selection());
            transaction.FastUpdate();
        }
        corrector.OnCharTyped(typed, 1, 0);
    }
    void Type(const std::u16string& text)
    {
        for (char16_t c : text)
            TypeChar(c);
    }
    void Undo() { Doc().GetCmdStack()->Undo(); }
    CString LastStep() { return Doc().GetCmdStack()->GetUndoDescription(0, 200); }

    FindTestDocument document;
    AutoCorrector corrector;
    TestCapsLock capsLock;
};
