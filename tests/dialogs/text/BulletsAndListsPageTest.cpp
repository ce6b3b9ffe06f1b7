/*
 * Drives the Bullets and Numbering page of the text options dialog as a user would and checks what
 * OK leaves in the paragraph's edit delta. Most tests go through the fixture's Run, which builds
 * the dialog on given paragraph attributes, performs an action while it is shown and ends it with
 * a scripted answer; RunForDelta returns the resulting delta. Inside an action, Host finds the
 * hosting page and Current the sub-page shown at that moment, so Current has to be asked again
 * after a switch. Stored presets and remembered pages outlive a dialog and are therefore cleared
 * around each test. The other tests build buttons or dialogs directly to check scaling, redraws,
 * temporary stories and golden images.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/text/StoryPreviewButton.h"
#include "dialogs/text/TextStyleBulletDetails.h"
#include "dialogs/text/TextStyleBulletNumbers.h"
#include "dialogs/text/TextStyleBulletOptions.h"
#include "dialogs/text/TextStyleBulletPresets.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "model/GoldenImage.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "settings/AppAttributesMgr.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "ui/SymbolPickerCtrl.h"
#include "model/text/attributes/ListAttBuilders.h"
#include "text/ListPresetSet.h"
#include "ui/previews/StoryPreviewPara.h"
#include "ListParagraphs.h"

using namespace Story;
using namespace ListParagraphs;

namespace {

// Used both to open the dialog on this page and to fetch the page from it, so it has to be the id
// under which the dialog registers the page.
constexpr UINT kBulletsPage = 20141;

// The first indent counts from the left one: a marker at 0 with text at 36000 is left 36000 and
// first -36000. Both values are put in the delta even when they are 0.
CParaAttsDelta Indented(int left, int first)
{
    CParaAttsDelta delta;
    delta.Add(ParaInt::LeftIndent, left);
    delta.Add(ParaInt::FirstIndent, first);
    return delta;
}

// True in two cases: the delta does not mention a list, or it holds one that is None. A test that
// must tell these apart also checks ListsOf for null.
bool WritesNoList(const CParaAttsDelta& delta)
{
    const CListAtts* lists = ListsOf(delta);
    return !lists || lists->IsNone();
}

// The parts of a marker: literal text as it stands, numbers as "#".
std::string MarkerOf(const CListAtt& list)
{
    // A level of -1 marks literal text, and 0 or more marks a number. The parts "(", level 0 and
    // ")" give "(#)". Which level a number has is lost, and the text comes out as UTF-8, so
    // symbols are compared by their bytes.
    std::string out;
    for (const CListAtt::MarkerPart& part : list.GetMarker())
        out += part.level >= 0 ? "#" : part.text.ToQString().toStdString();
    return out;
}

// Only the double-click event is sent, without the press and release that come before a real one.
// sendEvent delivers it at once, so the widget has reacted when this returns, and the event may
// live on the stack.
void DoubleClick(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A site, no stored list presets, no remembered pages.
class BulletsAndListsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before the first dialog is built, since presets left by an earlier test would
        // change which preset a list matches.
        ClearPresets();
        TextStyleOptionsManager::ForgetRememberedPages();
        m_site = std::make_unique<DocumentFixture>();
    }
    void TearDown() override
    {
        // The document goes first, then the stored presets are removed so that other tests find
        // the defaults.
        m_site.reset();
        ClearPresets();
        TextStyleOptionsManager::ForgetRememberedPages();
    }
    // The set is built only to learn the key names; each slot's key is removed for both kinds,
    // whether or not something was stored in it.
    static void ClearPresets()
    {
        for (int kind : {ListPresetSet::Bullet, ListPresetSet::Numbered}) {
            const ListPresetSet names(kind);
            for (int slot = 0; slot < ListPresetSet::kSlots; ++slot)
                GetAppAttributes()->RemoveKey(names.GetKeyName(slot));
        }
    }
    // Reads the key with the story defaults' own loader and drops what it read; only whether it
    // could be read counts.
    static bool Stored(const CString& key)
    {
        Kernel::CPtr<CParaAttsDelta> para;
        Kernel::CPtr<CGlyphAttsDelta> glyph;
        return AppAttributesMgr::GetStoryDefaults(*GetAppAttributes(), key, para, glyph);
    }
    DornelDoc& Doc() { return m_site->GetDocument(); }
    // Null when the dialog has no such page or it is of another type.
    static TextStyleBulletOptions* Host(TextStyleOptionsManager& dialog)
    {
        return dynamic_cast<TextStyleBulletOptions*>(dialog.GetPage(kBulletsPage));
    }
    // Null when the page now shown is of another type, for example when presets are asked for
    // while the details are showing. That makes it a check of the current view as well as a way to
    // reach it.
    template <typename Page> static Page* Current(TextStyleOptionsManager& dialog)
    {
        TextStyleBulletOptions* host = Host(dialog);
        return host ? dynamic_cast<Page*>(host->GetCurrent()) : nullptr;
    }
    // Opens Bullets and Numbering on text with the paragraph attributes,
    // runs the action in the shown dialog and ends it with the answer.
    INT_PTR Run(const CParaAttsDelta& para, const std::function<void(TextStyleOptionsManager&)>& action,
                TextStyleOptionsManager*& out, std::unique_ptr<TextStyleOptionsManager>& holder, int answer = IDOK)
    {
        // The caller owns the dialog through the holder, because its edit delta is read after
        // DoModal has returned.
        holder = std::make_unique<TextStyleOptionsManager>(&Doc(), int(kBulletsPage), 0, true);
        // Set before the dialog runs, as the page picks its kind and view from the paragraph's
        // list when it opens.
        holder->SetParaAtts(para);
        out = holder.get();
        // The script has to exist before DoModal, which would otherwise wait for a user. The
        // action runs inside DoModal, so the references it captures are still valid.
        ScriptedDialogs scripted;
        scripted.Answer(answer, [&](QWidget&) {
            EXPECT_EQ(Host(*holder), holder->GetShownPage());
            if (action)
                action(*holder);
        });
        // The result is not necessarily the scripted answer: an action may close the dialog
        // itself, as the double-click test does.
        return holder->DoModal();
    }
    CParaAttsDelta RunForDelta(const CParaAttsDelta& para, const std::function<void(TextStyleOptionsManager&)>& action)
    {
        TextStyleOptionsManager* dialog = nullptr;
        std::unique_ptr<TextStyleOptionsManager> holder;
        EXPECT_EQ(Run(para, action, dialog, holder), IDOK);
        // Returned by value, because the dialog that owns the delta is destroyed with the holder
        // at the end of this function.
        return *dialog->GetParaEditDelta();
    }

    // A pointer, so that SetUp can create the document after the clearing and TearDown can destroy
    // it before the clearing.
    std::unique_ptr<DocumentFixture> m_site;
};

// Which kind and view the page opens on, by the paragraph's list.
TEST_F(BulletsAndListsPageTest, OpensOnTheKindAndViewThatShowTheList)
{
    CListAtts twoLevels;
    // Setting two levels is what makes this a multi-level list; the Make functions used elsewhere
    // give a list of one level.
    twoLevels.SetDefaultAt(0);
    twoLevels.SetDefaultAt(1);
    CParaAttsDelta multi;
    multi.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts(twoLevels)));
    CListAtt bracketed = MakeNumberListAtt(NumberFormat::Decimal, ListLayout::Hanging);
    // Three parts: literal "(", the number of level 0, literal ")". The text of a number part is
    // left empty.
    bracketed.SetMarker({{CString(u"("), -1}, {CString(), 0}, {CString(u")"), -1}});
    CListAtt worded = MakeNumberListAtt(NumberFormat::Decimal, ListLayout::Hanging);
    worded.SetMarker({{CString(u"Step "), -1}, {CString(), 0}});
    struct Case
    {
        const char* name;
        CParaAttsDelta para;
        int entry;
        bool presetView;
        int selection; // of the preset page; ignored in the detail view
    };
    // Entry 0 is bullets and 1 is numbers; selection 0 is None and -1 means that no preset
    // matches. A list of no preset opens on the details only if those can show it: "(1)" fits, as
    // the numbering page has a "()" separator, while "Step 1" and a multi-level list do not and
    // stay on the presets with nothing selected.
    const Case cases[] = {
        {"no list: bullets, presets, None", Indented(20000, 5000), 0, true, 0},
        {"a bullet preset", WithList(MakeBulletListAtt(0xF0A7, CString(u"Wingdings"), ListLayout::Hanging)), 0, true,
         2},
        {"a numbered preset", WithList(MakeNumberListAtt(NumberFormat::UpperRoman, ListLayout::Hanging)), 1, true, 4},
        {"a bullet of no preset", WithList(MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging)), 0,
         false, 0},
        {"a number in round brackets", WithList(bracketed), 1, false, 0},
        {"a multi-level list: no preset", multi, 0, true, -1},
        {"a word before the number: neither detail page", WithList(worded), 0, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyleOptionsManager* dialog = nullptr;
        std::unique_ptr<TextStyleOptionsManager> holder;
        // Ended with Cancel, since only the state on opening is of interest and no delta is read.
        Run(c.para,
            [&](TextStyleOptionsManager& d) {
                TextStyleBulletOptions* host = Host(d);
                // An ASSERT in the lambda leaves only the lambda; the dialog still gets its answer
                // and the loop goes on with the next case.
                ASSERT_NE(host, nullptr);
                EXPECT_EQ(host->GetEntry(), c.entry);
                EXPECT_EQ(host->IsPresetView(), c.presetView);
                // isVisibleTo asks about visibility relative to the host, so the result does not
                // depend on whether the dialog itself is on screen.
                EXPECT_TRUE(host->GetCurrent()->isVisibleTo(host));
                // The toggle names the view it switches to.
                auto* toggle = host->findChild<QPushButton*>(QStringLiteral("24640"));
                EXPECT_EQ(toggle->text(), c.presetView ? QStringLiteral("Details") : QStringLiteral("Preset"));
                if (c.presetView) {
                    auto* presets = Current<TextStyleBulletPresets>(d);
                    ASSERT_NE(presets, nullptr);
                    EXPECT_EQ(presets->GetSelection(), c.selection);
                    // The page's selection and the checked button are two separate values that
                    // have to agree, -1 included.
                    EXPECT_EQ(presets->GetRadios()->GetCurrentIndex(), c.selection);
                }
            },
            dialog, holder, IDCANCEL);
    }
}

// The preset page's choices and what OK writes.
TEST_F(BulletsAndListsPageTest, PresetChoicesWriteTheirListAndIndents)
{
    // Returns an action that runs later, inside the dialog, so entry and slot are captured by
    // value; references would be dead by then.
    auto choose = [this](int entry, int slot) {
        return [=](TextStyleOptionsManager& d) {
            Host(d)->Switch(entry, true, true);
            auto* presets = Current<TextStyleBulletPresets>(d);
            ASSERT_NE(presets, nullptr);
            presets->GetRadios()->GetButton(slot)->click();
        };
    };
    {
        SCOPED_TRACE("Numbered preset 1 on plain text");
        const CParaAttsDelta written = RunForDelta(Indented(0, 0), choose(1, 1));
        const CListAtt* list = FirstListOf(written);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetType(), ParaList::Number);
        EXPECT_EQ(list->GetNumberFormat(), NumberFormat::Decimal);
        // The preset brings its own indents to plain text: the text starts at 36000 and the number
        // 9000 before it, at 27000.
        EXPECT_EQ(IntOf(written, ParaInt::LeftIndent), 36000);
        EXPECT_EQ(IntOf(written, ParaInt::FirstIndent), -9000);
    }
    {
        SCOPED_TRACE("Preset 2 then None gives back the earlier indents");
        // Preset 2 replaces the indents 20000 and 5000, and None has to bring back exactly these.
        // The delta holds only differences from the paragraph, so success shows as absent values,
        // for which INT_MIN stands here.
        const CParaAttsDelta written = RunForDelta(Indented(20000, 5000), [&](TextStyleOptionsManager& d) {
            auto* presets = Current<TextStyleBulletPresets>(d);
            presets->GetRadios()->GetButton(2)->click();
            presets->GetRadios()->GetButton(0)->click();
        });
        EXPECT_TRUE(WritesNoList(written));
        // Nothing differs from the paragraph as it was.
        EXPECT_EQ(IntOf(written, ParaInt::LeftIndent), INT_MIN);
        EXPECT_EQ(IntOf(written, ParaInt::FirstIndent), INT_MIN);
    }
    {
        SCOPED_TRACE("a list matching no preset, no preset chosen: the paragraph keeps it");
        const CListAtt own = MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Tab);
        CParaAttsDelta para = WithList(own);
        // An indent of the paragraph's own, which also has to survive OK.
        para.Add(ParaInt::LeftIndent, 30000);
        const CParaAttsDelta written = RunForDelta(para, [&](TextStyleOptionsManager& d) {
            // A bullet that matches no preset opens on the details, so the preset view is asked
            // for explicitly. With nothing chosen there, OK must not write the presets' idea of a
            // list.
            Host(d)->Switch(0, true, true);
            EXPECT_EQ(Current<TextStyleBulletPresets>(d)->GetSelection(), -1);
        });
        EXPECT_TRUE(written.IsEmpty());
    }
}

// A list of no preset: clicking a preset asks to store it; Yes, No and
// Cancel.
TEST_F(BulletsAndListsPageTest, StoringTheParagraphsListInAPreset)
{
    const CListAtt own = MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging);
    const CString key4 = ListPresetSet(ListPresetSet::Bullet).GetKeyName(4);
    struct Case
    {
        int answer;
        int selection;
        bool stored;
    };
    // Yes stores the list and selects preset 4. No selects preset 4 as it was and stores nothing.
    // Cancel takes the click back, so the selection is -1 again.
    for (const Case c : {Case{IDYES, 4, true}, Case{IDNO, 4, false}, Case{IDCANCEL, -1, false}}) {
        SCOPED_TRACE(c.answer);
        // Needed in each round: a preset stored by the Yes round would still be there in the next
        // one, and preset 4 would no longer be the default.
        ClearPresets();
        ScriptedMessageBoxes boxes;
        boxes.Answer(c.answer);
        int thumbnailsBefore = 0;
        const CParaAttsDelta written = RunForDelta(WithList(own), [&](TextStyleOptionsManager& d) {
            // The list matches no preset, so the page opens on the details and has to be switched
            // first.
            Host(d)->Switch(0, true, true);
            auto* presets = Current<TextStyleBulletPresets>(d);
            // The question depends on this state: the paragraph has a list that no preset holds
            // yet.
            ASSERT_TRUE(presets->HasPendingList());
            thumbnailsBefore = presets->GetButton(4)->GetRenderCount();
            // Drawn once before the count is taken, so that the first drawing is not mistaken for
            // a redraw caused by storing.
            presets->GetButton(4)->grab();
            thumbnailsBefore = presets->GetButton(4)->GetRenderCount();
            presets->GetRadios()->GetButton(4)->click();
            EXPECT_EQ(presets->GetSelection(), c.selection);
            // On Cancel the clicked button must not stay checked, although the click came from
            // that button.
            EXPECT_EQ(presets->GetRadios()->GetCurrentIndex(), c.selection);
            auto* reset = presets->findChild<QPushButton*>(QStringLiteral("26392"));
            // Reset is offered only for a preset that differs from its default, so here exactly
            // when the list was stored.
            EXPECT_EQ(reset->isEnabled(), c.stored);
            presets->GetButton(4)->grab();
            // A stored list is a new thumbnail.
            EXPECT_EQ(presets->GetButton(4)->GetRenderCount() > thumbnailsBefore, c.stored);
        });
        ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{3655});
        EXPECT_EQ(boxes.GetShown()[0].text.ToQString(), QStringLiteral("Store current list in preset 4?"));
        EXPECT_EQ(Stored(key4), c.stored);
        // Yes chooses the stored list, the paragraph's own: no change; No
        // chooses the default preset 4.
        if (c.answer != IDNO)
            EXPECT_TRUE(written.IsEmpty());
        else {
            const CListAtt* list = FirstListOf(written);
            ASSERT_NE(list, nullptr);
            // These three bytes are U+F09F in UTF-8, the symbol of default preset 4, and not the
            // paragraph's own U+F0FE.
            EXPECT_EQ(MarkerOf(*list), "\xEF\x82\x9F");
            EXPECT_EQ(list->GetTabPosition(), 11250);
        }
        if (c.stored) {
            // A newly built set reads what was stored, so this checks the saved state and not the
            // dialog's copy. Slot 3 shows that its neighbour was left alone.
            const ListPresetSet reloaded(ListPresetSet::Bullet);
            EXPECT_FALSE(reloaded.IsDefault(4));
            EXPECT_TRUE(reloaded.IsDefault(3));
        }
    }
}

// "None" never asks; "Reset" only for a changed preset, and puts it back.
TEST_F(BulletsAndListsPageTest, NoneNeverAsksAndResetRestoresAChangedPreset)
{
    {
        // The question stays for a preset chosen after "None".
        ScriptedMessageBoxes boxes;
        // One answer is enough: the click on None must not use it up, and the click on preset 1
        // afterwards does.
        boxes.Answer(IDNO);
        RunForDelta(WithList(MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging)),
                    [&](TextStyleOptionsManager& d) {
                        Host(d)->Switch(0, true, true);
                        auto* presets = Current<TextStyleBulletPresets>(d);
                        presets->GetRadios()->GetButton(0)->click();
                        // Checked while the dialog is still open, because the record at the end
                        // could not tell which of the two clicks asked.
                        EXPECT_TRUE(boxes.GetShownIds().empty());
                        auto* reset = presets->findChild<QPushButton*>(QStringLiteral("26392"));
                        EXPECT_FALSE(reset->isEnabled());
                        presets->GetRadios()->GetButton(1)->click();
                        // The answer was No, so preset 1 is chosen but unchanged and there is
                        // nothing to reset.
                        EXPECT_FALSE(reset->isEnabled());
                    });
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3655});
    }
    // Preset 3 holds a stored list.
    ListPresetSet stored(ListPresetSet::Bullet);
    // SetPreset changes only this object and Save writes the slot. Both have to happen before the
    // dialog is opened, as it reads the stored presets itself.
    stored.SetPreset(3, ListPresetSet::Wrap(MakeBulletListAtt(u'*', CString(u"DejaVu Sans"), ListLayout::Hanging)));
    stored.Save(3);
    ScriptedMessageBoxes boxes;
    // The answers go in order to the two Reset clicks. Choosing preset 3 uses none, because plain
    // text has no list that could be stored.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    RunForDelta(Indented(0, 0), [&](TextStyleOptionsManager& d) {
        auto* presets = Current<TextStyleBulletPresets>(d);
        presets->GetRadios()->GetButton(3)->click();
        auto* reset = presets->findChild<QPushButton*>(QStringLiteral("26392"));
        ASSERT_TRUE(reset->isEnabled());
        reset->click();
        // After No the preset is still the changed one and the button remains usable, so the
        // second click can ask again.
        EXPECT_FALSE(presets->GetPresets().IsDefault(3));
        reset->click();
        EXPECT_TRUE(presets->GetPresets().IsDefault(3));
        EXPECT_FALSE(reset->isEnabled());
    });
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{3654, 3654}));
    EXPECT_EQ(boxes.GetShown()[0].text.ToQString(),
              QStringLiteral("Do you want to restore preset 3 to its default setting?"));
    // Read afresh after the dialog has ended: the default has to be back in storage too, not only
    // on the page.
    EXPECT_TRUE(ListPresetSet(ListPresetSet::Bullet).IsDefault(3));
}

// A double-click on a thumbnail closes the dialog as OK with that preset.
TEST_F(BulletsAndListsPageTest, DoubleClickingAThumbnailIsOK)
{
    TextStyleOptionsManager* dialog = nullptr;
    std::unique_ptr<TextStyleOptionsManager> holder;
    // The scripted answer is Cancel on purpose: an OK result can then come only from the
    // double-click.
    const INT_PTR result = Run(
        Indented(0, 0),
        [&](TextStyleOptionsManager& d) {
            Host(d)->Switch(1, true, true);
            DoubleClick(Current<TextStyleBulletPresets>(d)->GetButton(3));
        },
        dialog, holder, IDCANCEL);
    ASSERT_EQ(result, IDOK);
    const CListAtt* list = FirstListOf(*dialog->GetParaEditDelta());
    ASSERT_NE(list, nullptr);
    // Numbered preset 3 counts in lower-case letters, so the double-click chose the thumbnail
    // under it and not merely closed the dialog.
    EXPECT_EQ(list->GetNumberFormat(), NumberFormat::LowerLetter);
}

// Restart numbering: only for a numbered preset, only on the numbered page.
TEST_F(BulletsAndListsPageTest, RestartNumberingFollowsTheNumberedPreset)
{
    const CParaAttsDelta written = RunForDelta(Indented(0, 0), [&](TextStyleOptionsManager& d) {
        auto* bullets = Current<TextStyleBulletPresets>(d);
        auto* bulletRestart = bullets->findChild<QCheckBox*>(QStringLiteral("25842"));
        // Both kinds use the same page class, so the check box exists on the bullet page too and
        // is only hidden there.
        EXPECT_FALSE(bulletRestart->isVisibleTo(bullets));
        Host(d)->Switch(1, true, true);
        // Fetched again, because the switch shows the other kind's page and the earlier pointer
        // still names the bullet page.
        auto* numbers = Current<TextStyleBulletPresets>(d);
        auto* restart = numbers->findChild<QCheckBox*>(QStringLiteral("25842"));
        EXPECT_TRUE(restart->isVisibleTo(numbers));
        // Nothing is chosen yet on plain text, so there is no numbering to restart; choosing
        // preset 2 enables the box.
        EXPECT_FALSE(restart->isEnabled());
        numbers->GetRadios()->GetButton(2)->click();
        ASSERT_TRUE(restart->isEnabled());
        restart->click();
    });
    CAttValue restart;
    // The first check proves that the attribute was written at all, the second that it is on.
    ASSERT_TRUE(written.Get(CAttKey(ParaBool::RestartNumbering), restart));
    EXPECT_TRUE(restart.GetBool());
    ASSERT_NE(FirstListOf(written), nullptr);
    EXPECT_EQ(FirstListOf(written)->GetNumberFormat(), NumberFormat::UpperLetter);
}

// Choosing "Number" carries the bullet preset over: no numbered preset
// matches it.
TEST_F(BulletsAndListsPageTest, ChangingTheKindCarriesTheListOver)
{
    RunForDelta(Indented(0, 0), [&](TextStyleOptionsManager& d) {
        Current<TextStyleBulletPresets>(d)->GetRadios()->GetButton(1)->click();
        auto* style = Host(d)->findChild<QComboBox*>(QStringLiteral("26944"));
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted by hand. The other combo boxes in these tests are driven in the same
        // way.
        style->setCurrentIndex(1);
        emit style->activated(1);
        auto* numbers = Current<TextStyleBulletPresets>(d);
        ASSERT_NE(numbers, nullptr);
        EXPECT_EQ(numbers->GetKind(), ListPresetSet::Numbered);
        // The bullet chosen a moment ago is now the list being edited, and no numbered preset
        // holds a bullet.
        EXPECT_EQ(numbers->GetSelection(), -1);
        // Back on bullets: the numbered page chose nothing, so the bullet
        // presets read the paragraph as it was (no list), and so do the
        // details.
        style->setCurrentIndex(0);
        emit style->activated(0);
        auto* toggle = Host(d)->findChild<QPushButton*>(QStringLiteral("24640"));
        toggle->click();
        EXPECT_FALSE(Host(d)->IsPresetView());
        EXPECT_EQ(toggle->text(), QStringLiteral("Preset"));
        auto* details = Current<TextStyleBulletDetails>(d);
        ASSERT_NE(details, nullptr);
        // Slot 0 is None. Had the bullet chosen at the start still been in effect, another slot
        // would be selected.
        EXPECT_EQ(details->GetSelected(), 0);
    });
}

// The bullet detail page, by its edge cases.
TEST_F(BulletsAndListsPageTest, BulletDetails)
{
    {
        SCOPED_TRACE("a bullet of no preset goes first and the last symbol goes");
        RunForDelta(WithList(MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging)),
                    [&](TextStyleOptionsManager& d) {
                        auto* details = Current<TextStyleBulletDetails>(d);
                        ASSERT_NE(details, nullptr);
                        EXPECT_EQ(details->GetSelected(), 1);
                        // Slot 0 is None and has no character. The paragraph's own bullet takes
                        // slot 1, the others move back by one and the last one drops out. The
                        // array needs one entry for each slot.
                        const char16_t expected[] = {0, 0xF0FE, 0xF09F, 0xF0A7, 0x25CB, 0xF06E, 0xF076};
                        for (int slot = 0; slot < TextStyleBulletDetails::kSlots; ++slot)
                            EXPECT_EQ(details->GetSymbol(slot).character, expected[slot]) << slot;
                    });
    }
    {
        SCOPED_TRACE("no list and no indent proposes 36,000 and 0");
        RunForDelta(Indented(0, 0), [&](TextStyleOptionsManager& d) {
            // A paragraph without a list opens on the presets, so the details are asked for. The
            // proposal puts the bullet at 0 and both the tab stop and the text at 36000.
            Host(d)->Switch(0, false, true);
            auto* details = Current<TextStyleBulletDetails>(d);
            EXPECT_EQ(details->GetTextIndent(), 36000);
            EXPECT_EQ(details->GetBulletIndent(), 0);
            EXPECT_EQ(details->GetTabStop(), 36000);
        });
    }
    {
        SCOPED_TRACE("None writes no list and keeps the indents");
        const CParaAttsDelta written =
            RunForDelta(WithList(MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging)),
                        [&](TextStyleOptionsManager& d) { Current<TextStyleBulletDetails>(d)->SelectSlot(0); });
        EXPECT_TRUE(WritesNoList(written));
        // The list has to be present in the delta and be None: a delta that did not mention it
        // would leave the paragraph's bullet in place.
        EXPECT_NE(ListsOf(written), nullptr);
        // Absent, so the paragraph keeps its indents. None on the preset page differs in that it
        // undoes what a preset did to them.
        EXPECT_EQ(IntOf(written, ParaInt::LeftIndent), INT_MIN);
        EXPECT_EQ(IntOf(written, ParaInt::FirstIndent), INT_MIN);
    }
    {
        SCOPED_TRACE("bullet at 0, tab and text at 36,000; a cleared size");
        CListAtt own = MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging);
        // A copy of the marker's attributes is extended and set back, so the font name stays
        // beside the added size; both are checked at the end.
        CGlyphAttsDelta marker(*own.GetGlyphAttsDelta());
        marker.Add(GlyphInt::Size, 14000);
        own.SetGlyphAttsDelta(&marker);
        const CParaAttsDelta written = RunForDelta(WithList(own), [&](TextStyleOptionsManager& d) {
            auto* details = Current<TextStyleBulletDetails>(d);
            auto set = [&](const char* id, const QString& text) {
                auto* edit = details->findChild<VUIUnitEdit*>(QString::fromLatin1(id));
                edit->setText(text);
                // setText does not emit editingFinished, which Qt sends when the user presses
                // Return or leaves the field, so it is emitted here to make the page take the
                // value.
                emit edit->editingFinished();
            };
            set("25261", QStringLiteral("0"));
            // The tab stop where the text starts, in whatever unit it shows.
            auto* text = details->findChild<VUIUnitEdit*>(QStringLiteral("25266"));
            auto* tab = details->findChild<VUIUnitEdit*>(QStringLiteral("27009"));
            tab->setText(text->text());
            emit tab->editingFinished();
            auto* size = details->findChild<VUIUnitCombo*>(QStringLiteral("25015"));
            // Proves that the size was shown, so that emptying the box below is a real change.
            EXPECT_FALSE(size->currentText().isEmpty());
            size->setEditText(QString());
            emit size->lineEdit()->editingFinished();
        });
        const CListAtt* list = FirstListOf(written);
        ASSERT_NE(list, nullptr);
        // The page shows positions, the list stores distances from the text: a bullet at 0 with
        // text at 36000 gives 0 - 36000 = -36000. A tab stop exactly where the text starts is
        // stored as 0.
        EXPECT_EQ(list->GetFirstIndent(), -36000);
        EXPECT_EQ(list->GetTabPosition(), 0);
        EXPECT_EQ(list->GetLeftIndent(), 36000);
        EXPECT_EQ(IntOf(written, ParaInt::FirstIndent), -36000);
        CAttValue value;
        ASSERT_NE(list->GetGlyphAttsDelta(), nullptr);
        // An emptied size is taken out of the marker's attributes, not written as 0, while the
        // font name beside it stays.
        EXPECT_FALSE(list->GetGlyphAttsDelta()->Get(CAttKey(GlyphInt::Size), value));
        EXPECT_TRUE(list->GetGlyphAttsDelta()->Get(CAttKey(GlyphString::FontName), value));
    }
    {
        SCOPED_TRACE("Symbol... puts any character of any face into the slot; None has no symbol to change");
        TempDir dir;
        // Settings go to files in a temporary folder for this block, so the test neither reads nor
        // changes the user's own.
        VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
        // The symbol dialog keeps state between its instances. It is reset here so that an earlier
        // use cannot decide what it opens on, and again at the end for the tests that follow.
        InsertSymbolDlg::ResetSharedState();
        QString shownFace;
        const CParaAttsDelta written = RunForDelta(
            WithList(MakeBulletListAtt(0xF0FE, CString(u"Wingdings"), ListLayout::Hanging)),
            [&](TextStyleOptionsManager& d) {
                auto* details = Current<TextStyleBulletDetails>(d);
                auto* button = details->findChild<QPushButton*>(QStringLiteral("24237"));
                ASSERT_NE(button, nullptr);
                // None is a slot without a symbol, so there is nothing the button could change.
                details->SelectSlot(0);
                EXPECT_FALSE(button->isEnabled());
                // Slot 4 holds Times New Roman's white circle after the
                // paragraph's own bullet went first.
                details->SelectSlot(4);
                ASSERT_TRUE(button->isEnabled());
                // A second script inside the action of the first: it answers the symbol dialog,
                // which opens on top of the options dialog while that one is still running.
                ScriptedDialogs chooser;
                chooser.AnswerOK([&](QWidget& window) {
                    auto& symbols = static_cast<InsertSymbolDlg&>(window);
                    shownFace = symbols.GetFontBox()->currentText();
                    EXPECT_EQ(symbols.GetPicker()->GetSelectedChar(), 0x25CB) << "it opens on the slot's character";
                    // The character is picked here, and the scripted OK then hands it to the slot.
                    symbols.GetPicker()->SelectChar(u'Z', false);
                });
                button->click();
                EXPECT_EQ(details->GetSymbol(4).character, u'Z');
            });
        LOGFONT times;
        times.lfFaceName = CString(u"Times New Roman");
        // Times New Roman need not be installed where the test runs, so the expected face is
        // worked out with the same font map instead of being written as a name.
        EXPECT_EQ(shownFace, VCFontMap().GetClosestInstalled(times).ToQString()) << "the face that draws the slot's";
        const CListAtt* list = FirstListOf(written);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetMarkerText(), CString(u"Z"));
        CAttValue value;
        ASSERT_TRUE(list->GetGlyphAttsDelta()->Get(CAttKey(GlyphString::FontName), value));
        // The marker gets the face the symbol dialog showed, which may be a substitute for the one
        // the slot asked for.
        EXPECT_EQ(value.GetString().ToQString(), shownFace);
        InsertSymbolDlg::ResetSharedState();
        // Put back before the block ends, because the temporary folder is removed with it.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
}

// The numbering page, by its edge cases.
TEST_F(BulletsAndListsPageTest, Numbering)
{
    struct Case
    {
        const char* name;
        // Index 0 is None, 1 plain numbers, 3 small Roman numerals and 4 capital letters.
        int format;          // index in the list
        QString separator;   // entry text
        QString start;       // typed; empty types nothing
        int expectedStart;
        QString shownStart;
        std::string marker;
    };
    // The start is typed in the chosen format: "C" is the third letter, so 3, and "xii" is 10 + 1
    // + 1 = 12. "xiiq" is no Roman numeral, so the start stays 1 while the edit keeps showing what
    // was typed. The marker is in MarkerOf's notation.
    const Case cases[] = {
        {"the () separator around letters from 3", 4, QStringLiteral("()"), QStringLiteral("C"), 3,
         QStringLiteral("C"), "(#)"},
        {"a closing bracket after the number", 1, QStringLiteral(")"), QString(), 1, QStringLiteral("1"), "#)"},
        {"hyphens either side", 1, QStringLiteral("--"), QString(), 1, QStringLiteral("1"), "-#-"},
        {"Roman 12 typed into the start edit", 3, QStringLiteral("."), QStringLiteral("xii"), 12,
         QStringLiteral("xii"), "#."},
        {"an invalid start changes nothing", 3, QStringLiteral("None"), QStringLiteral("xiiq"), 1,
         QStringLiteral("xiiq"), "#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CParaAttsDelta written = RunForDelta(Indented(0, 0), [&](TextStyleOptionsManager& d) {
            Host(d)->Switch(1, false, true);
            auto* numbers = Current<TextStyleBulletNumbers>(d);
            ASSERT_NE(numbers, nullptr);
            auto* format = numbers->findChild<QComboBox*>(QStringLiteral("25841"));
            format->setCurrentIndex(c.format);
            emit format->activated(c.format);
            auto* separator = numbers->findChild<QComboBox*>(QStringLiteral("25843"));
            // The separator is found by its text, so the order of the entries does not matter
            // here. A text that is not in the list would give index -1.
            separator->setCurrentIndex(separator->findText(c.separator));
            emit separator->activated(separator->currentIndex());
            auto* start = numbers->findChild<QLineEdit*>(QStringLiteral("25844"));
            EXPECT_TRUE(start->isEnabled());
            // When nothing is typed, the checks below see the start the page proposes by itself,
            // which is 1.
            if (!c.start.isEmpty())
                start->setText(c.start);
            // setText alone is enough here: the start follows each change of the text, unlike the
            // unit edits on the bullet page.
            EXPECT_EQ(numbers->GetStart(), c.expectedStart);
            EXPECT_EQ(start->text(), c.shownStart);
        });
        const CListAtt* list = FirstListOf(written);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(MarkerOf(*list), c.marker);
        EXPECT_EQ(list->GetStartNumber(), c.expectedStart);
        EXPECT_EQ(list->GetNumberFormat(), TextStyleBulletNumbers::FormatOf(c.format));
        // The gap is the same for all formats and separators, the unnumbered-looking "None"
        // separator included.
        EXPECT_EQ(list->GetNumberGap(), 750);
    }
    {
        SCOPED_TRACE("the start shown in the chosen format, stepped by the arrows");
        RunForDelta(WithList(MakeNumberListAtt(NumberFormat::UpperLetter, ListLayout::Hanging)),
                    [&](TextStyleOptionsManager& d) {
                        Host(d)->Switch(1, false, true);
                        auto* numbers = Current<TextStyleBulletNumbers>(d);
                        auto* start = numbers->findChild<QLineEdit*>(QStringLiteral("25844"));
                        EXPECT_EQ(numbers->GetFormatIndex(), 4);
                        EXPECT_EQ(start->text(), QStringLiteral("A"));
                        auto* spin = numbers->findChild<QWidget*>(QStringLiteral("25845"));
                        // The first button among the spin control's children is taken as the up
                        // arrow, so this depends on the order in which they are created.
                        auto* up = spin->findChildren<QAbstractButton*>().value(0);
                        ASSERT_NE(up, nullptr);
                        up->click();
                        // One click moves the start from 1 to 2, and the edit shows it in the
                        // list's own format, so "A" becomes "B".
                        EXPECT_EQ(numbers->GetStart(), 2);
                        EXPECT_EQ(start->text(), QStringLiteral("B"));
                    });
    }
    {
        SCOPED_TRACE("format None writes no list and keeps the indents");
        const CParaAttsDelta written = RunForDelta(
            WithList(MakeNumberListAtt(NumberFormat::Decimal, ListLayout::Hanging)), [&](TextStyleOptionsManager& d) {
                Host(d)->Switch(1, false, true);
                auto* numbers = Current<TextStyleBulletNumbers>(d);
                auto* format = numbers->findChild<QComboBox*>(QStringLiteral("25841"));
                format->setCurrentIndex(0);
                emit format->activated(0);
                // Without a format there is no number to start from, so the start edit is switched
                // off, while the combo box checked next stays usable.
                EXPECT_FALSE(numbers->findChild<QLineEdit*>(QStringLiteral("25844"))->isEnabled());
                EXPECT_TRUE(numbers->findChild<QComboBox*>(QStringLiteral("25015"))->isEnabled());
            });
        EXPECT_TRUE(WritesNoList(written));
        // As on the bullet page, None takes the list away but does not touch the paragraph's
        // indent.
        EXPECT_EQ(IntOf(written, ParaInt::LeftIndent), INT_MIN);
    }
}

// Opening the page and leaving with OK on an untouched paragraph changes
// nothing, whatever kind of list it has.
TEST_F(BulletsAndListsPageTest, AnUntouchedPageWritesNothing)
{
    // Square brackets around a Roman number in the tab layout. The gap of 750 is the one the
    // numbering page gives its lists in the Numbering test.
    CListAtt bracketed = MakeNumberListAtt(NumberFormat::LowerRoman, ListLayout::Tab);
    bracketed.SetMarker({{CString(u"["), -1}, {CString(), 0}, {CString(u"]"), -1}});
    bracketed.SetNumberGap(750);
    // Between them the cases cover a paragraph without a list, a bullet, a plain number and a
    // bracketed number.
    const CParaAttsDelta cases[] = {
        Indented(20000, -5000),
        WithList(MakeBulletListAtt(0xF0A7, CString(u"Wingdings"), ListLayout::Hanging)),
        WithList(MakeNumberListAtt(NumberFormat::Decimal, ListLayout::Hanging)),
        WithList(bracketed),
    };
    int index = 0;
    for (const CParaAttsDelta& para : cases) {
        SCOPED_TRACE(index++);
        // An empty action: Run skips it and answers OK straight away, so a value in the delta
        // could come only from opening and closing the page.
        const CParaAttsDelta written = RunForDelta(para, {});
        EXPECT_TRUE(written.IsEmpty());
        // Runs over nothing when the test passes; on failure it names each attribute that was
        // written.
        for (const auto& entry : written.GetEntries())
            ADD_FAILURE() << "written: " << int(entry.Key().family) << " " << entry.Key().id;
    }
}

// The fit of a thumbnail: the smaller scale wins and the column is
// centred in the button less 5 pixels each side.
TEST(StoryPreviewButtonFit, KeepsTheAspectAndCentres)
{
    struct Case
    {
        QRect client;
        CRect column;
        double scale;
        double dx;
        double dy;
    };
    // First case: 110 x 50 less 5 on each side is 100 x 40. 100 / 80000 is larger than 40 / 75000,
    // so the height decides. The column's centre goes to the button's: dx = 55 - 40000 x scale,
    // about 33.67, and dy = 25 - 20 = 5. In the third both scales are 0.001, and dx = 45 - 50 = -5
    // puts the left edge, 10000, at 10 - 5 = 5.
    const Case cases[] = {
        // Wider than tall: the height decides.
        {QRect(0, 0, 110, 50), CRect(0, 0, 80000, 75000), 40.0 / 75000, 55 - 40000 * (40.0 / 75000), 5},
        // Taller than wide: the width decides.
        {QRect(0, 0, 50, 110), CRect(0, 0, 80000, 75000), 40.0 / 80000, 5, 55 - 37500 * (40.0 / 80000)},
        // A column away from the origin still lands in the middle.
        {QRect(0, 0, 90, 85), CRect(10000, 0, 90000, 75000), 75.0 / 75000, 45 - 50000 * (75.0 / 75000),
         42.5 - 37500 * (75.0 / 75000)},
    };
    for (const Case& c : cases) {
        const V2DLtGeneral fit = StoryPreviewButton::FitTransform(c.client, c.column);
        // Both axes must have the same scale, or the text would be stretched.
        EXPECT_DOUBLE_EQ(fit.GetM11(), c.scale);
        EXPECT_DOUBLE_EQ(fit.GetM22(), c.scale);
        EXPECT_NEAR(fit.GetDx(), c.dx, 1e-9);
        EXPECT_NEAR(fit.GetDy(), c.dy, 1e-9);
    }
}

// A thumbnail is drawn again only after its story changed; a preset's
// left indent moves its text by 0.8 of it.
TEST_F(BulletsAndListsPageTest, ThumbnailsRedrawOnlyWhenChangedAndScaleTheIndents)
{
    StoryPreviewButton button;
    button.resize(92, 64);
    button.Init(Doc().GetStoryRoot());
    const int stories = Doc().GetStoryRoot()->GetStoryCount();
    // The carriage return splits the text, so the story has two paragraphs of one tab each.
    button.SetText(QStringLiteral("\t\r\t"), 3, 2);
    EXPECT_EQ(button.GetStory()->GetParagraphCount(), 2);
    button.grab();
    // Nothing changed since the first grab, so the second has to reuse the drawn picture and the
    // count stays at 1.
    button.grab();
    EXPECT_EQ(button.GetRenderCount(), 1);
    CParaAttsDelta indent;
    indent.Add(ParaInt::LeftIndent, 28800);
    // Applies to all paragraphs of the story, as the loop below checks, and makes the next grab
    // draw again.
    button.ApplyParaDelta(indent);
    button.grab();
    EXPECT_EQ(button.GetRenderCount(), 2);
    for (int p = 0; p < button.GetStory()->GetParagraphCount(); ++p)
        EXPECT_EQ(button.GetStory()->GetParagraph(p)->GetAtts()->Get(ParaInt::LeftIndent), 28800) << p;
    // The attribute alone does not prove that the picture moved, so the laid-out line is checked
    // too: it has to start at the indent.
    const auto composed = button.GetColumn()->GetComposed();
    ASSERT_NE(composed, nullptr);
    ASSERT_FALSE(composed->lines.empty());
    EXPECT_EQ(composed->lines.front().GetLineRect().left, 28800);

    // The preset page's scaled copy: 0.8 for bullets, 0.4 for numbers.
    TextStyleOptionsManager dialog(&Doc(), int(kBulletsPage), 0, true);
    // The dialog is only initialised, not run, which is enough to reach its pages.
    dialog.InitDialog();
    auto* host = Host(dialog);
    ASSERT_NE(host, nullptr);
    // Asked for by kind, so both preset pages are available without switching the view.
    auto* bullets = dynamic_cast<TextStyleBulletPresets*>(host->GetPresetPage(0));
    auto* numbers = dynamic_cast<TextStyleBulletPresets*>(host->GetPresetPage(1));
    const CParaAttsDelta bullet = *bullets->ScaledPreset(1);
    EXPECT_EQ(IntOf(bullet, ParaInt::LeftIndent), 28800);
    EXPECT_EQ(IntOf(bullet, ParaInt::FirstIndent), -9000);
    EXPECT_EQ(FirstListOf(bullet)->GetLeftIndent(), 28800);
    const CParaAttsDelta number = *numbers->ScaledPreset(1);
    // Numbers use the smaller factor: 36000 x 0.4 = 14400 for the left indent and -9000 x 0.4 =
    // -3600 for the first. The list carries scaled indents of its own beside the paragraph's.
    EXPECT_EQ(IntOf(number, ParaInt::LeftIndent), 14400);
    EXPECT_EQ(FirstListOf(number)->GetFirstIndent(), -3600);
    // The tab layout's tab stop and gap scale too.
    const CParaAttsDelta tabbed = *bullets->ScaledPreset(4);
    // Bullet preset 4 has its tab at 11250, and 11250 x 0.8 = 9000. The gap of 600 is likewise 0.8
    // of 750.
    EXPECT_EQ(FirstListOf(tabbed)->GetTabPosition(), 9000);
    EXPECT_EQ(FirstListOf(tabbed)->GetNumberGap(), 600);
    (void)stories;
}

// The thumbnails' stories live in the document's root only while their
// buttons do, and are never saved.
TEST_F(BulletsAndListsPageTest, ThumbnailStoriesLeaveTheRootWithTheDialog)
{
    CRoot* root = Doc().GetStoryRoot();
    // The document may have stories of its own, so the checks count from here and not from zero.
    const int before = root->GetStoryCount();
    {
        TextStyleOptionsManager dialog(&Doc(), int(kBulletsPage), 0, true);
        dialog.InitDialog();
        Host(dialog)->Switch(1, true, false);
        // Two preset pages of six slots each, None included, make 12 stories.
        EXPECT_EQ(root->GetStoryCount(), before + 12);
        // All twelve are on the list of temporary stories, which is how they are told apart from
        // the document's own.
        EXPECT_EQ(int(root->GetTemporaryStories().size()), 12);
    }
    // The dialog was destroyed at the end of the block, and its buttons have to take their stories
    // with them. The root outlives them, so a story left behind would stay in the document.
    EXPECT_EQ(root->GetStoryCount(), before);
}

// The ten default thumbnails and the four sub-pages at their default
// state (tests/data/golden/textdialogs).
TEST_F(BulletsAndListsPageTest, ThePagesAndThumbnailsLookAsBefore)
{
    TextStyleOptionsManager dialog(&Doc(), int(kBulletsPage), 0, true);
    dialog.InitDialog();
    // A fixed size, because the layout and so the images depend on it; another size would need new
    // golden images.
    dialog.setFixedSize(760, 520);
    dialog.show();
    TextStyleBulletOptions* host = Host(dialog);
    ASSERT_EQ(dialog.GetShownPage(), host);
    const struct
    {
        int entry;
        bool preset;
        const char* name;
    } views[] = {{0, true, "textdialogs/page-bullet-presets.png"},
                 {0, false, "textdialogs/page-bullet-details.png"},
                 {1, true, "textdialogs/page-number-presets.png"},
                 {1, false, "textdialogs/page-numbering.png"}};
    for (const auto& view : views) {
        host->Switch(view.entry, view.preset, false);
        // Carries out the layout now, as no event loop runs here to do it before the grab.
        dialog.layout()->activate();
        ExpectMatchesGolden(host->grab().toImage(), view.name);
    }
    for (int entry = 0; entry < 2; ++entry) {
        auto* presets = dynamic_cast<TextStyleBulletPresets*>(host->GetPresetPage(entry));
        // Starts at 1 because None has no golden image, which leaves five for each kind, named for
        // example preset-bullet-1.png.
        for (int slot = 1; slot < ListPresetSet::kSlots; ++slot) {
            const std::string name = std::string("textdialogs/preset-") + (entry == 0 ? "bullet-" : "number-") +
                                     std::to_string(slot) + ".png";
            ExpectMatchesGolden(presets->GetButton(slot)->grab().toImage(), name.c_str());
        }
    }
}

} // namespace

// The three sample paragraphs under the detail views carry the list being
// edited, with its indents; the tab paragraphs around them none.
TEST_F(BulletsAndListsPageTest, TheListSampleShowsTheListBeingEdited)
{
    CListAtt bracketed = MakeNumberListAtt(NumberFormat::Decimal, ListLayout::Hanging);
    bracketed.SetMarker({{CString(u"("), -1}, {CString(), 0}, {CString(u")"), -1}});
    RunForDelta(WithList(bracketed), [&](TextStyleOptionsManager& d) {
        // No switch is needed: a number in brackets matches no preset, so the dialog opens on the
        // numbering details.
        auto* numbers = Current<TextStyleBulletNumbers>(d);
        ASSERT_NE(numbers, nullptr);
        StoryPreviewPara* preview = numbers->GetPreview();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->IsList());
        const CStory* story = preview->GetStory().GetStory();
        ASSERT_NE(story, nullptr);
        // The samples are paragraphs 1 to 3, with a tab paragraph before and after them. This is
        // an ASSERT because the indices below rely on five.
        ASSERT_EQ(story->GetParagraphCount(), 5);
        // Reads the paragraph's attributes on each call, so it has to be called again after a
        // change; the result is null when no list is set.
        auto listOf = [&](int index) {
            return dynamic_cast<const CListAtts*>(story->GetParagraph(index)->GetAtts()->Get(ParaAtt::List));
        };
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const CListAtts* lists = listOf(i);
            ASSERT_TRUE(lists && !lists->IsNone());
            const CParaAtts* atts = story->GetParagraph(i)->GetAtts();
            EXPECT_EQ(atts->Get(ParaInt::ListLevel), 0);
            // The samples must take their indents from level 0 of the list, or the marker and text
            // would be drawn where the real paragraph does not have them.
            EXPECT_EQ(atts->Get(ParaInt::LeftIndent), lists->GetAt(0)->GetLeftIndent());
            EXPECT_EQ(atts->Get(ParaInt::FirstIndent), lists->GetAt(0)->GetFirstIndent());
        }
        for (int i : {0, 4}) {
            const CListAtts* lists = listOf(i);
            EXPECT_TRUE(!lists || lists->IsNone()) << i;
        }
        // Choosing no numbering takes the list off the samples too.
        auto* format = numbers->findChild<QComboBox*>(QStringLiteral("25841"));
        format->setCurrentIndex(0);
        emit format->activated(0);
        // Asked for again after the format changed, since a pointer taken earlier would still
        // describe the old list. The middle sample stands for the three.
        const CListAtts* after = listOf(2);
        EXPECT_TRUE(!after || after->IsNone());
    });
}
