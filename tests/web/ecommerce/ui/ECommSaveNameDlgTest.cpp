/*
 * Checks the dialogs that ask for a name under which to save a set of options, price breaks or
 * shipping methods. Filled builds a list of known names, and Save runs a dialog over it with
 * scripted typing and answers, returning whether OK was accepted and which messages appeared.
 * Overwriting and the limit of 100 entries are tested through the shared base class.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "model/links/ECommConfigInfo.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommSaveOptionsDlg.h"
#include "web/ecommerce/ui/ECommSaveShippingMethodDlg.h"
#include "web/ecommerce/ui/mals/MalsSavePriceBreakInfoDlg.h"
#include "web/ecommerce/ui/romancart/RomanSavePriceBreakInfoDlg.h"

namespace {

template <typename Memory> Memory Filled(int count)
{
    Memory memory;
    for (int i = 0; i < count; ++i) {
        // The record type is taken from what GetAt returns, stripped of reference and const. The
        // call sits inside decltype and is not executed, so the list may still be empty.
        typename std::decay_t<decltype(memory.GetAt(0))> record;
        CString name;
        name.Format(u"Set %d", i + 1);
        record.SetSaveName(name);
        memory.Append(record);
    }
    return memory;
}

// The dialog run with the name typed and OK pressed (then Cancel when it
// stays open): whether OK held, and the messages shown.
struct Outcome
{
    bool saved;
    std::vector<UINT> messages;
};

Outcome Save(ECommSaveNameDlg& dialog, const char16_t* typed, std::vector<int> answers)
{
    ScriptedMessageBoxes boxes;
    for (int answer : answers)
        boxes.Answer(answer);
    ScriptedDialogs script;
    bool stayed = false;
    // The callback runs while the dialog is open, and Cancel follows it. A refused OK leaves the
    // dialog open, which has to be noted here because afterwards only the cancelled result would
    // be seen.
    script.AnswerCancel([&](QWidget& window) {
        auto& shown = static_cast<ECommSaveNameDlg&>(window);
        shown.GetNameEdit()->setText(QString::fromUtf16(typed));
        shown.PressScripted(IDOK);
        stayed = !shown.IsEnded();
    });
    const INT_PTR result = dialog.DoModal();
    return {result == IDOK && !stayed, boxes.GetShownIds()};
}

} // namespace

TEST(ECommSaveNameDlg, ANameIsNeededAndAHeldOneIsOverwrittenOnlyOnYes)
{
    const ECommOptionMemory memory = Filled<ECommOptionMemory>(3);
    const struct
    {
        const char* what;
        const char16_t* typed;
        std::vector<int> answers;
        bool saved;
        std::vector<UINT> messages;
    } cases[] = {
        {"empty", u"", {}, false, {ECommSaveNameDlg::IDS_ENTER_NAME}},
        {"new", u"Colours", {}, true, {}},
        {"held, Yes", u"Set 2", {IDYES}, true, {ECommSaveNameDlg::IDS_OVERWRITE}},
        {"held, No", u"Set 2", {IDNO}, false, {ECommSaveNameDlg::IDS_OVERWRITE}},
        // Names that differ in case are different names.
        {"other case", u"set 2", {}, true, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ECommSaveOptionsDlg dialog(memory, nullptr);
        const Outcome outcome = Save(dialog, test.typed, test.answers);
        EXPECT_EQ(outcome.saved, test.saved);
        EXPECT_EQ(outcome.messages, test.messages);
        if (test.saved) {
            EXPECT_EQ(dialog.GetName(), CString(QString::fromUtf16(test.typed)));
        }
    }
    // Cancel saves nothing, whatever was typed.
    ECommSaveOptionsDlg dialog(memory, nullptr, u"Set 1");
    // The dialog starts with "Set 1", a name already held. No OK is pressed, so the run must
    // simply end with IDCANCEL.
    ScriptedDialogs script;
    script.AnswerCancel();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(ECommSaveNameDlg, AFullListTakesOnlyOverwritesInEachOfTheFourLists)
{
    // Takes two dialogs over the same full list, one for each run. "Set 100" is the last name
    // Filled creates for 100 entries; overwriting it does not lengthen the list, so it is allowed
    // after the Yes, while a new name is refused.
    const auto check = [](ECommSaveNameDlg& newName, ECommSaveNameDlg& heldName) {
        const Outcome refused = Save(newName, u"One more", {});
        EXPECT_FALSE(refused.saved);
        EXPECT_EQ(refused.messages, std::vector<UINT>{ECommSaveNameDlg::IDS_LIST_FULL});
        const Outcome overwritten = Save(heldName, u"Set 100", {IDYES});
        EXPECT_TRUE(overwritten.saved);
    };
    {
        const auto memory = Filled<ECommOptionMemory>(100);
        ECommSaveOptionsDlg a(memory, nullptr), b(memory, nullptr);
        check(a, b);
    }
    {
        const auto memory = Filled<RomanPriceBreakMemory>(100);
        RomanSavePriceBreakInfoDlg a(memory, nullptr), b(memory, nullptr);
        check(a, b);
    }
    {
        const auto memory = Filled<RomanShippingMethodMemory>(100);
        ECommSaveShippingMethodDlg a(memory, nullptr), b(memory, nullptr);
        check(a, b);
    }
    {
        const auto memory = Filled<MalsPriceBreakMemory>(100);
        MalsSavePriceBreakInfoDlg a(memory, nullptr), b(memory, nullptr);
        check(a, b);
    }
    // 99 held: a new name still fits.
    const auto memory = Filled<MalsPriceBreakMemory>(99);
    // Marks the other side of the limit: the new name would be the hundredth entry, so the list
    // counts as full at 100 and not at 99.
    MalsSavePriceBreakInfoDlg fits(memory, nullptr);
    EXPECT_TRUE(Save(fits, u"One more", {}).saved);
}
