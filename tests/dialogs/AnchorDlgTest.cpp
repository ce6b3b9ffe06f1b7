// The anchor dialog: the name it proposes, the checks of OK in their
// order, an unchanged dialog counting as cancelled, and the removal with
// the remembered choice of what becomes of the links.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <vector>

#include "dialogs/AnchorDlg.h"
#include "dialogs/AnchorRemoveDlg.h"
#include "model/links/LinkNameRules.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Objects named as anchors, as the anchor commands collect them.
class TakenAnchors
{
public:
    // Each name gets a group of its own, listed in the visitor as if it had been found in a
    // document.
    explicit TakenAnchors(const std::vector<const char16_t*>& names)
    {
        for (const char16_t* name : names) {
            auto object = std::make_unique<GroupObject>();
            object->SetAnchorName(CString(name));
            // The raw pointer is taken before the move, as the unique_ptr is null afterwards. The
            // groups live on the heap, so the pointers stay valid while m_objects grows.
            m_visitor.Anchors.push_back(object.get());
            m_objects.push_back(std::move(object));
        }
    }
    // The accessors hand out references, so a TakenAnchors is declared before the dialog that is
    // given them and outlives it.
    const ObjectAnchorVisitor& Objects() const { return m_visitor; }
    const GlyphAnchorVisitor& Texts() const { return m_texts; }
    const DrawObject& Object() const { return m_target; }

private:
    // Owns the groups that m_visitor.Anchors only points to. Being declared first, it is destroyed
    // after the visitor.
    std::vector<std::unique_ptr<GroupObject>> m_objects;
    ObjectAnchorVisitor m_visitor;
    // Stays empty, so in these tests only objects hold names.
    GlyphAnchorVisitor m_texts;
    // The object handed to the dialog as the one being anchored. It is never listed in Anchors.
    GroupObject m_target;
};

// A given name is shown as it is. Without one, the base is proposed, or "Anchor" if the base is
// blank, and a taken proposal gets the first free number: with Anchor, Anchor_1 and Anchor_3
// taken, the gap Anchor_2 is filled.
TEST(AnchorDlg, ProposesAFreeNameForANewAnchor)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* base;
        std::vector<const char16_t*> taken;
        const char16_t* shown;
        // Depends on the name being among the taken ones, not on a name being given: "Top" exists
        // when "Top" is taken, but not when only "Other" is.
        bool exists;
    };
    const std::vector<Case> cases = {
        {u"", u"", {}, u"Anchor", false},
        {u"", u"", {u"Anchor"}, u"Anchor_1", false},
        {u"", u"", {u"Anchor", u"Anchor_1", u"Anchor_3"}, u"Anchor_2", false},
        {u"", u"Logo", {u"Anchor"}, u"Logo", false},
        {u"", u" \t", {}, u"Anchor", false},
        {u"Top", u"", {u"Top"}, u"Top", true},
        {u"Top", u"", {u"Other"}, u"Top", false},
    };
    for (const Case& c : cases) {
        TakenAnchors taken(c.taken);
        AnchorDlg dialog;
        dialog.SetAnchor(CString(c.name), CString(c.base), nullptr, taken.Objects(), taken.Texts(), taken.Object());
        // Called directly after SetAnchor, so the controls can be read without running the dialog.
        dialog.InitDialog();
        EXPECT_EQ(dialog.GetNameEdit()->text(), QString::fromUtf16(c.shown)) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(dialog.IsExisting(), c.exists);
        // The dialog is never shown, so isVisible would be false for every control. isHidden tells
        // whether the button itself was hidden.
        EXPECT_EQ(!dialog.GetRemoveButton()->isHidden(), c.exists) << "Remove only for an existing anchor";
    }
}

// Each refusal keeps the dialog open with its message; in this order: the
// name rule, the duplicate, the missing title.
TEST(AnchorDlg, OkRefusesBadNamesDuplicatesAndAMissingTitle)
{
    // The dialog is opened for "Top", so that is its own name, and "Other" belongs to another
    // object.
    TakenAnchors taken({u"Top", u"Other"});
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    // The action runs while Run is waiting and plays the user. When it returns, the script
    // confirms the dialog with whatever the controls hold by then.
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<AnchorDlg&>(window);
        QPushButton* ok = dialog.GetOkButton();
        dialog.GetNameEdit()->setText(QStringLiteral("  \t"));
        EXPECT_FALSE(ok->isEnabled()) << "a blank name cannot be confirmed";
        struct Step
        {
            const char* name;
            bool include;
            UINT message;
        };
        // The title stays empty throughout. A space and an asterisk break the name rule with
        // different messages, "Other" gets past the rule and stops at the duplicate, and "Top" and
        // "Fresh" get past both and stop at the title, which is needed only with the box checked.
        const Step refused[] = {
            {"my anchor", false, 1127}, {"a*b", false, 1124}, {"Other", false, AnchorDlg::IDS_NAME_EXISTS},
            {"Top", true, AnchorDlg::IDS_NEED_TITLE}, {"Fresh", true, AnchorDlg::IDS_NEED_TITLE}};
        for (const Step& step : refused) {
            dialog.GetNameEdit()->setText(QString::fromUtf8(step.name));
            dialog.GetIncludeBox()->setChecked(step.include);
            ok->click();
            EXPECT_FALSE(dialog.IsEnded()) << step.name;
            ASSERT_FALSE(boxes.GetShownIds().empty());
            // The ids pile up over the steps, so the last one belongs to this step.
            EXPECT_EQ(boxes.GetShownIds().back(), step.message) << step.name;
        }
        EXPECT_TRUE(dialog.GetTitleEdit()->isEnabled());
        dialog.GetIncludeBox()->setChecked(false);
        EXPECT_FALSE(dialog.GetTitleEdit()->isEnabled()) << "the navigation fields follow the box";
        dialog.GetIncludeBox()->setChecked(true);
        dialog.GetTitleEdit()->setText(QStringLiteral("Top of page"));
        dialog.GetBeforeBox()->setChecked(true);
        // Keeping its own name is no duplicate.
        dialog.GetNameEdit()->setText(QStringLiteral("Top"));
    });
    AnchorDlg dialog;
    dialog.SetAnchor(CString(u"Top"), CString(), nullptr, taken.Objects(), taken.Texts(), taken.Object());
    ASSERT_TRUE(dialog.Run(nullptr));
    EXPECT_FALSE(dialog.IsRemoval());
    EXPECT_EQ(dialog.GetName(), CString(u"Top"));
    // The caller owns the settings it takes, so they go into a unique_ptr at once.
    std::unique_ptr<AnchorInfo> settings(dialog.TakeSettings());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->GetIncludeAnchorInNav());
    EXPECT_EQ(settings->GetAnchorTitle(), CString(u"Top of page"));
    EXPECT_TRUE(settings->GetSeparatorBefore());
    EXPECT_FALSE(settings->GetSeparatorAfter());
}

// OK is pressed with no control touched, and Run still returns false. For that, the name and the
// settings given must be read back from the controls unchanged.
TEST(AnchorDlg, AnUnchangedDialogEndsAsCancelled)
{
    TakenAnchors taken({u"Top"});
    const AnchorInfo settings(true, CString(u"Title"), false, true, CString(u"About"));
    ScriptedDialogs script;
    script.AnswerOK();
    AnchorDlg dialog;
    dialog.SetAnchor(CString(u"Top"), CString(), &settings, taken.Objects(), taken.Texts(), taken.Object());
    EXPECT_FALSE(dialog.Run(nullptr));
    // The answer was used up, so the dialog did open and the false came from its OK.
    EXPECT_EQ(script.GetRemaining(), 0);
}

// The removal asks what becomes of the links; the answer is remembered as
// the next dialog's starting choice.
TEST(AnchorDlg, RemoveAsksAboutTheLinksAndRemembersTheChoice)
{
    // The choice is static and outlives the dialogs, so it is set here to keep the result
    // independent of tests that ran earlier.
    AnchorRemoveDlg::SetLastChoice(AnchorRemoveDlg::LeaveLinks);
    struct Case
    {
        int choice;
        bool deleteLinks;
        bool redirect;
    };
    const Case cases[] = {{AnchorRemoveDlg::DeleteLinks, true, false},
                          {AnchorRemoveDlg::RedirectLinks, false, true},
                          {AnchorRemoveDlg::LeaveLinks, false, false}};
    // Follows the choice from case to case: the first removal starts at LeaveLinks, the second at
    // DeleteLinks and the third at RedirectLinks.
    int expectedStart = AnchorRemoveDlg::LeaveLinks;
    for (const Case& c : cases) {
        TakenAnchors taken({u"Top"});
        ScriptedDialogs script;
        // Answers are used in the order the dialogs open. The click in this one opens the removal
        // dialog, which takes the second answer while the first action is still running.
        script.AnswerOK([](QWidget& window) { static_cast<AnchorDlg&>(window).GetRemoveButton()->click(); });
        script.AnswerOK([&](QWidget& window) {
            auto& remove = static_cast<AnchorRemoveDlg&>(window);
            EXPECT_TRUE(remove.GetChoiceButton(expectedStart)->isChecked()) << "the last choice is offered";
            remove.GetChoiceButton(c.choice)->setChecked(true);
        });
        AnchorDlg dialog;
        dialog.SetAnchor(CString(u"Top"), CString(), nullptr, taken.Objects(), taken.Texts(), taken.Object());
        // A confirmed removal also ends the dialog with true, so callers have to look at IsRemoval
        // to tell it from an edit.
        ASSERT_TRUE(dialog.Run(nullptr));
        EXPECT_TRUE(dialog.IsRemoval());
        EXPECT_EQ(dialog.GetRemoveLinks(), c.deleteLinks);
        EXPECT_EQ(dialog.GetConvertToPageLinks(), c.redirect);
        expectedStart = c.choice;
    }
    // "No" changes nothing and keeps the anchor dialog open.
    TakenAnchors taken({u"Top"});
    ScriptedDialogs script;
    // The click opens the removal dialog, which is given the plain cancel queued below. Only after
    // this action returns is the anchor dialog itself cancelled, so IsEnded is still false here.
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<AnchorDlg&>(window);
        dialog.GetRemoveButton()->click();
        EXPECT_FALSE(dialog.IsEnded());
    });
    script.AnswerCancel();
    AnchorDlg dialog;
    dialog.SetAnchor(CString(u"Top"), CString(), nullptr, taken.Objects(), taken.Texts(), taken.Object());
    EXPECT_FALSE(dialog.Run(nullptr));
    EXPECT_FALSE(dialog.IsRemoval());
}

// Empty text counts as blank too, and a single other character is enough, whatever spaces come
// before it.
TEST(AnchorNames, BlankTextIsWhiteSpaceOnly)
{
    EXPECT_FALSE(IsNonBlank(CString()));
    EXPECT_FALSE(IsNonBlank(CString(u" \t ")));
    EXPECT_TRUE(IsNonBlank(CString(u"  a")));
}

} // namespace
