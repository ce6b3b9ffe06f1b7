/*
 * Drives the Character tab of a started studio with key events and checks both what its controls
 * show and what the selected text stores. The fixture prepares the language settings, starts the
 * program and leaves "Hello world" selected on the page. Tests set up formatting through Format,
 * which empties the undo stack, so the steps counted afterwards come from the panel. After a
 * change made outside the panel, Reload has to run before its controls are read.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "../TextFrames.h"
#include "StartedStudio.h"
#include "commands/CmdTransaction.h"
#include "document/text/LanguageList.h"
#include "model/Selection.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/MessageClock.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/units/VUIUnitSlidingSpinningEdit.h"
#include "ui/controls/ComboBoxWithReturn.h"
#include "ui/panels/CChangebarPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"

namespace {

using namespace Story;
using Panel = CChangebarPropertiesDlg;

constexpr UINT kUndo = 57643;

// The installation's languages, written before the program starts: three
// English variants and German, with the ids the text stores.
struct InstalledLanguages
{
    explicit InstalledLanguages(AppTestEnvironment& env)
    {
        const QString install = env.m_dir.File(QStringLiteral("install.txt"));
        const QString user = env.m_dir.File(QStringLiteral("user.txt"));
        VCRegistry languages(0);
        languages.Open(install);
        VCRegistry& ids = env.User();
        const struct
        {
            const char16_t* key;
            int id;
        } entries[] = {{u"EnglishUK", 2057}, {u"EnglishUS", 1033}, {u"EnglishAU", 3081}, {u"German", 1031}};
        // Each language is split over two registries under the same key: for German,
        // Languages\German gets Dictionary "German" in the installation's and Id 1031 in the
        // user's.
        for (const auto& entry : entries) {
            const CString key = CString(u"Languages\\") + CString(entry.key);
            languages.Set(key, CString(u"Dictionary"), CString(entry.key));
            ids.Set(key, CString(u"Id"), entry.id);
        }
        // The registry instance is shared by the whole process, so this setting outlasts the
        // struct, which holds no state of its own.
        VCAppRegistry::Instance()->SetFiles(user, install);
    }
};

// The started program's new site with a text frame holding "Hello world"
// on its first page, all its text selected, and the Character tab in front.
class CharacterPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The studio was already started as a member before SetUp runs, so the scripted clock
        // takes over only after start-up.
        MessageClock::Install(&m_clock);
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_frame = AddTextFrame(*m_document, 0, CRect(36000, 36000, 300000, 200000), m_fonts);
        m_frame->SetText(CString(u"Hello world"));
        m_frame->GetFrameLayout()->FullUpdate();
        // Whatever steps the set-up recorded are dropped, so that tests count from zero.
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        QCoreApplication::processEvents();
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        ASSERT_TRUE(m_panel->isVisible());
        m_studio.View()->SelectObject(m_frame, true);
        // Selecting the frame selects an object; the text selection that Text() returns is asked
        // for separately, and the caret is put into this frame's story before SelectAll widens it.
        m_studio.View()->GetSelection()->EnsureTextSelection();
        ASSERT_NE(Text(), nullptr);
        Text()->SetCaret(m_frame->GetTextStart().GetLogPos());
        Text()->SelectAll();
        Reload();
    }
    void TearDown() override
    {
        // Closing a changed site may ask a question; No is scripted beforehand so that the close
        // can go through.
        m_env.m_boxes.Answer(IDNO);
        // Closed here and not left to the destructor, so that the program is gone before its clock
        // is taken away. The destructor's own Close then finds no program and returns at once.
        m_studio.Close();
        MessageClock::Install(nullptr);
    }

    CSelection* Text() const { return m_studio.View()->GetTextSelection(); }
    void Reload()
    {
        // Announces the selection to the views again and lets waiting events run, so that the
        // panel has reread the text when this returns.
        m_document->UpdateAllViews(nullptr, 3, m_studio.View()->GetSelection());
        QCoreApplication::processEvents();
    }
    // Sets up the text as the user left it, recording no step.
    void Format(const CGlyphAttsDelta* glyphs, const CParaAttsDelta* paragraphs, const CLogPos& from,
                const CLogPos& to)
    {
        // A selection apart from the user's: the formatting can cover part of the text while the
        // view's selection, which the panel reads, stays on all of it.
        CSelection part(from, to);
        {
            // The inner block ends the transaction before the stack is cleared; were it still open
            // then, its step could remain and spoil the counts.
            CmdTransaction setup(m_document, CString(u"setup"));
            // Either delta may be null and is then skipped.
            if (glyphs)
                setup.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyGlyphDelta(glyphs->GetImmutable().get())), &part);
            if (paragraphs)
                setup.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyParaDelta(paragraphs->GetImmutable().get())), &part);
            setup.FastUpdate();
        }
        m_document->GetCmdStack()->Clear();
        Reload();
    }
    // Typed and committed with Enter.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        // With the old text selected the keys replace it: 20 typed over "18 pt" leaves "20", not a
        // mixture of both.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    Kernel::CPtr<CGlyphAttsRange> Glyphs() const { return Text()->GetGlyphAttsRange(); }
    Kernel::CPtr<CParaAttsRange> Paragraphs() const { return Text()->GetParaAttsRange(); }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    // The order of these members matters. The languages need the environment and must be written
    // before the studio starts the program; destruction runs backwards, so the clock, fonts and
    // environment outlive the studio.
    ScriptedClock m_clock;
    FixedMetricsFontProvider m_fonts;
    AppTestEnvironment m_env;
    InstalledLanguages m_languages{m_env};
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Frame* m_frame = nullptr;
    Panel* m_panel = nullptr;
};

// Mixed sizes leave the edit blank; a size typed there goes to all the
// text as one step, and Undo brings the mix back.
TEST_F(CharacterPanel, MixedSizesLeaveTheEditBlankAndTypingSetsAll)
{
    const CLogPos start = m_frame->GetTextStart().GetLogPos();
    const CLogPos end = Text()->GetRange(0).GetTo();
    CGlyphAttsDelta small;
    // Sizes are stored in thousandths of a point, so 12000 shows as "12 pt".
    small.Add(GlyphInt::Size, 12000);
    Format(&small, nullptr, start, end);
    EXPECT_EQ(m_panel->GetEdit(Panel::FieldPointSize)->text(), QStringLiteral("12 pt"));
    // "Hello" larger than " world".
    const CLogPos fifth(start.GetStory(), start.GetIPara(), start.GetIGlyph() + 5);
    CGlyphAttsDelta large;
    large.Add(GlyphInt::Size, 20000);
    // The range ends before the glyph at start + 5, so the five letters of "Hello" become 20 pt
    // and the other six glyphs keep 12 pt.
    Format(&large, nullptr, start, fifth);
    // Contains tells that the size varies within the range, not that it is present: true for 20 pt
    // beside 12 pt, false once all is 14 pt. Get is read only after it is false.
    ASSERT_TRUE(Glyphs()->Contains(CAttKey(GlyphInt::Size)));
    EXPECT_TRUE(m_panel->GetEdit(Panel::FieldPointSize)->text().isEmpty());

    Type(m_panel->GetEdit(Panel::FieldPointSize), QStringLiteral("14"));
    ASSERT_FALSE(Glyphs()->Contains(CAttKey(GlyphInt::Size)));
    EXPECT_EQ(Glyphs()->Get(GlyphInt::Size), 14000);
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Text Formatting"));
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Glyphs()->Contains(CAttKey(GlyphInt::Size)));
}

// Leading of mode 1 shows the absolute edit; typing there stores mode 2.
TEST_F(CharacterPanel, AbsoluteLeadingTypedStoresExactly)
{
    EXPECT_TRUE(m_panel->GetEdit(Panel::FieldLeadingPercent)->isVisible()) << "proportional leading at first";
    CParaAttsDelta atLeast;
    atLeast.Add(ParaInt::LeadingKind, int(Leading::AtLeast));
    atLeast.Add(ParaInt::LeadingValue, 18000);
    Format(nullptr, &atLeast, Text()->GetRange(0).GetFrom(), Text()->GetRange(0).GetTo());
    EXPECT_EQ(m_panel->GetLeadingModeShown(), int(Leading::AtLeast));
    ASSERT_TRUE(m_panel->GetEdit(Panel::FieldLeading)->isVisible());
    EXPECT_FALSE(m_panel->GetEdit(Panel::FieldLeadingPercent)->isVisible());
    EXPECT_EQ(m_panel->GetEdit(Panel::FieldLeading)->text(), QStringLiteral("18 pt"));

    // A number without a unit is taken as points, and one entry changes both attributes: the kind
    // goes from AtLeast to Exactly and the value from 18000 to 20000.
    Type(m_panel->GetEdit(Panel::FieldLeading), QStringLiteral("20"));
    EXPECT_EQ(Paragraphs()->Get(ParaInt::LeadingKind), int(Leading::Exactly));
    EXPECT_EQ(Paragraphs()->Get(ParaInt::LeadingValue), 20000);
    ASSERT_GE(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Paragraph Formatting"));
}

// A typed prefix picks the first language that starts with it.
TEST_F(CharacterPanel, ALanguagePrefixPicksTheFirstMatch)
{
    const LanguageList* languages = m_document->GetLanguageList();
    ASSERT_NE(languages, nullptr);
    // The prefix is taken from the third entry, so there must be at least three.
    ASSERT_GE(languages->GetEntries().size(), 3u) << "the installation lists languages";
    ComboBoxWithReturn* list = m_panel->GetLanguageList();
    ASSERT_EQ(list->count(), int(languages->GetEntries().size()));
    const QString prefix = languages->GetEntries()[2].displayName.ToQString().left(3);
    const LanguageList::Entry* first = nullptr;
    // The expected language is searched for, since an earlier entry may begin with the same three
    // letters and would then be the right pick.
    for (const LanguageList::Entry& entry : languages->GetEntries())
        if (!first && entry.displayName.ToQString().startsWith(prefix, Qt::CaseInsensitive))
            first = &entry;
    ASSERT_NE(first, nullptr);
    list->setFocus();
    list->lineEdit()->selectAll();
    // Typed in lower case, so the match has to ignore case.
    QTest::keyClicks(list->lineEdit(), prefix.toLower());
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Glyphs()->Contains(CAttKey(GlyphInt::Language)));
    EXPECT_EQ(Glyphs()->Get(GlyphInt::Language), first->id);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(list->currentText(), first->displayName.ToQString()) << "the panel read the text again";
}

// Without a text position the tab is empty and its controls are off.
TEST_F(CharacterPanel, WithoutTextTheTabIsEmptyAndOff)
{
    m_studio.View()->ClearSelection(false);
    Reload();
    EXPECT_FALSE(m_panel->GetEdit(Panel::FieldPointSize)->isEnabled());
    EXPECT_TRUE(m_panel->GetEdit(Panel::FieldPointSize)->text().isEmpty());
    // Emptying the controls must not count as an edit, so no step may appear.
    EXPECT_EQ(Stack().UndoSize(), 0);
}

} // namespace
