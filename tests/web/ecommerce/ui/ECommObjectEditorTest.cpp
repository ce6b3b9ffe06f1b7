/*
 * Drives ECommObjectEditor over forms and a button placed in a fixture document, checking when it
 * asks for site configuration, which wizard it opens and what the edit leaves behind. For
 * RomanCart, a RomanRow swaps the registry's factory, so the editor builds a ProviderWizard that
 * records its loads and updates in the row's Log. The PayPal test registers nothing and answers
 * the wizard through ScriptedDialogs. A row or scripted answer has to exist before the editor call
 * it is meant for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/ecommerce/ui/ECommButtonWizardRegistry.h"
#include "web/ecommerce/ui/ECommConfigWizard.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"
#include "web/export/ObjectLocation.h"

namespace {

// What a provider's wizard did, as the editors drove it.
struct Log
{
    // Counts constructions, so zero shows that the editor stopped before it asked the registry for
    // a wizard.
    int made = 0;
    bool loadedForm = false;
    bool loadedMergeForm = false;
    bool loadedButton = false;
    bool updated = false;
    // What a finished button update put in the button's place.
    std::unique_ptr<QuickShape> replacement;
};

// A provider's wizard in the registry: it finishes or cancels as told, and
// its update sets a hidden field through the edit command.
class ProviderWizard : public ECommButtonWizard
{
public:
    ProviderWizard(Log& log, INT_PTR result, DornelDoc* document, DrawObject* container)
        : ECommButtonWizard(CString(u"Wizard"), document, container, false, false), m_Log(log),
          m_nResult(result)
    {
        ++m_Log.made;
    }

    // Returns at once with the result chosen for the row, so no window opens: ID_WIZFINISH leads
    // the editor on to an update, IDCANCEL does not.
    INT_PTR DoModal() override { return m_nResult; }
    int GetProvider() const override { return ECommActionInfo::Roman; }
    void LoadFromForm(ECommFormObject& form) override
    {
        ECommButtonWizard::LoadFromForm(form);
        m_Log.loadedForm = true;
    }
    void LoadFromMergeForm(ECommMergeForm& form) override
    {
        ECommButtonWizard::LoadFromMergeForm(form);
        m_Log.loadedMergeForm = true;
    }
    void LoadFromButton(const ObjectLocation& location) override
    {
        ECommButtonWizard::LoadFromButton(location);
        m_Log.loadedButton = true;
    }
    // Needs a form loaded beforehand, since the result of GetBuiltForm is dereferenced. The change
    // goes through the transaction instead of straight into the form, which is what lets the test
    // undo it as one step.
    void UpdateForm(CmdTransaction& transaction) override
    {
        m_Log.updated = true;
        auto* command = new EditECommAreaCmd(*GetBuiltForm());
        NameValueList values;
        values.SetValue(u"item_name", u"Mug");
        command->SetHiddenFields(values);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    }
    // The log owns the new shape and the caller gets a plain pointer, valid only while the log
    // lives and no later update replaces the shape. Nothing is put into the document here.
    DrawObject* UpdateButton(CmdTransaction&) override
    {
        m_Log.updated = true;
        m_Log.replacement = std::make_unique<QuickShape>();
        return m_Log.replacement.get();
    }

private:
    Log& m_Log;
    INT_PTR m_nResult;
};

// Registers a stand-in RomanCart row for the test's life, then puts the
// real wizard's row back.
class RomanRow
{
public:
    // The factory captures this row's address and a copy of the result code, so the row must stay
    // in scope, and must not be moved, during any editor call that may create a RomanCart wizard.
    explicit RomanRow(INT_PTR result)
    {
        ECommButtonWizardRegistry::Register(
            ECommActionInfo::Roman, [this, result](DornelDoc* document, DrawObject* container, bool, bool) {
                return std::unique_ptr<ECommButtonWizard>(
                    std::make_unique<ProviderWizard>(log, result, document, container));
            });
    }
    // Registering again replaces the factory that points at this row before the log is destroyed;
    // left in place, it would hand later tests a dangling log.
    ~RomanRow()
    {
        ECommButtonWizardRegistry::Register(
            ECommActionInfo::Roman, [](DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem) {
                return std::unique_ptr<ECommButtonWizard>(
                    std::make_unique<RomanButtonWizard>(document, container, linkOnly, databaseItem));
            });
    }

    Log log;
};

// Adds the object to the layer directly, without a command, so the undo counts in the tests
// concern the edit alone. The rectangle is 100000 wide and 60000 high.
template <typename T> T* Place(DornelDoc& document, T* object)
{
    object->FitToRect(CRect(36000, 36000, 136000, 96000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

} // namespace

TEST(ECommObjectEditor, ARomanCartFormOpensItsWizardWithoutAStoreIdAndFinishesAsOneStep)
{
    RomanRow row(ID_WIZFINISH);
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* form = Place(document, new ECommFormObject);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();
    // No store id is set in this test, yet no message may appear: the plain form opens its wizard
    // regardless, unlike the repeating form in the next test.
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_TRUE(row.log.loadedForm);
    EXPECT_TRUE(row.log.updated);
    EXPECT_EQ(form->GetHiddenValues().GetValue(u"item_name"), CString(u"Mug"));
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(stack.GetUndoDescription(0, 100), CString(u"Edit RomanCart button"));
    ASSERT_TRUE(stack.Undo());
    // Checks for presence and not for an empty value, so undo has to remove the field, not merely
    // blank it.
    EXPECT_FALSE(form->GetHiddenValues().HasValue(u"item_name"));
}

TEST(ECommObjectEditor, ARepeatingFormOnASiteWithoutTheCartAsksForTheConfigurationFirst)
{
    RomanRow row(ID_WIZFINISH);
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* form = Place(document, new ECommMergeForm(&document, ECommActionInfo::Roman));
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    {
        // Cancel: nothing runs.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        EXPECT_FALSE(ECommObjectEditor::EditECommMergeForm(*form));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommObjectEditor::IDS_CONFIGURE_ROMAN});
        EXPECT_EQ(row.log.made, 0);
    }
    // OK runs the configuration wizard; cancelling it leaves the site
    // without the cart, so the edit stops.
    {
        ScriptedMessageBoxes boxes;
        // OK answers the message box and the cancel below answers the one dialog that follows it.
        // The row is set to finish, so a count of zero means the provider's wizard was not
        // reached.
        boxes.Answer(IDOK);
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        EXPECT_FALSE(ECommObjectEditor::EditECommMergeForm(*form));
        EXPECT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(row.log.made, 0);
    }
    // Configured: the wizard loads the repeating form.
    document.GetECommConfig()->m_nProvider = ECommActionInfo::Roman;
    document.GetECommConfig()->m_nRomanStoreId = 12;
    EXPECT_TRUE(ECommObjectEditor::EditECommMergeForm(*form));
    EXPECT_TRUE(row.log.loadedMergeForm);
}

TEST(ECommObjectEditor, APayPalFormNeedsTheSitesAddressBeforeItsWizardOpens)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* form = Place(document, new ECommFormObject);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommObjectEditor::IDS_CONFIGURE_PAYPAL});
    }
    // With the address set, the PayPal wizard opens; Cancel changes nothing.
    document.GetECommConfig()->m_strPaypalEmail = u"shop@example.com";
    const int steps = document.GetCmdStack()->UndoSize();
    ScriptedMessageBoxes none;
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
    EXPECT_TRUE(none.GetShown().empty());
    // There is no Log for this provider, so the wizard is recognised by its name in the list of
    // dialogs shown.
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("PaypalButtonWizard")});
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps);
}

// EditECommButton has three outcomes here: null for an object that is not an e-commerce button,
// the original pointer after Cancel, and the pointer from UpdateButton after a finish. A caller
// has to carry on with the returned pointer, as it may be a different object.
TEST(ECommObjectEditor, AButtonIsTheNewObjectOnFinishAndTheSameOneWhenCancelled)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* button = Place(document, new QuickShape);
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Roman;
    NameValueList values;
    auto* link = new Hyperlink;
    link->SetECommAction(&values, &action);
    button->SetHyperlink(link);
    const ObjectLocation at = ObjectLocation::OnPage(button);
    // Without the stand-alone button tag it is no e-commerce button.
    {
        RomanRow row(ID_WIZFINISH);
        EXPECT_EQ(ECommObjectEditor::EditECommButton(at), nullptr);
        EXPECT_EQ(row.log.made, 0);
    }
    button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    {
        RomanRow row(IDCANCEL);
        EXPECT_EQ(ECommObjectEditor::EditECommButton(at), button);
        // Loading comes before the modal run and updating after it, so Cancel leaves the first
        // flag set and the second clear.
        EXPECT_TRUE(row.log.loadedButton);
        EXPECT_FALSE(row.log.updated);
    }
    {
        RomanRow row(ID_WIZFINISH);
        DrawObject* result = ECommObjectEditor::EditECommButton(at);
        ASSERT_NE(row.log.replacement, nullptr);
        EXPECT_EQ(result, row.log.replacement.get());
    }
}
