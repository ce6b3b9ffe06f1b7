/*
 * Drives the text format and style dialog through its manager and checks what it hands back. A
 * test gives the manager a document, a start page, a mode and a paragraph flag, then the text's
 * settings or a style, and only then calls InitDialog or DoModal. Modal runs are steered by a
 * scripted lambda that works the pages while the dialog is up, and the edit deltas or the made
 * style are read afterwards. A delta holds changes alone, so a key that is absent means "not
 * changed", which helpers report as INT_MIN or -1. The chosen font filter and the remembered pages
 * are static and outlive a dialog, so tests set or clear them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "dialogs/text/PFOptionsHtml.h"
#include "dialogs/text/PFOptionsSpacing.h"
#include "dialogs/text/TextStyleOptionsCharSpacing.h"
#include "dialogs/text/TextStyleOptionsFont.h"
#include "dialogs/text/TextStyleOptionsGeneral.h"
#include "dialogs/text/TextStyleOptionsLanguage.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStyleOptionsStyle.h"
#include "dialogs/text/TextStyleTitleBand.h"
#include "dialogs/text/TextStyleWebBulletOptionsPage.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/text/CParagraph.h"
#include "ui/previews/StoryPreviewChar.h"
#include "ui/previews/StoryPreviewPara.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/RtfDefaults.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "model/text/attributes/ListAttBuilders.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "model/GoldenImage.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "ListParagraphs.h"

using namespace Story;

namespace {

// Windows language ids in decimal; 2057 is 0x0809.
constexpr int kEnglishUK = 2057;
constexpr int kWelsh = 1106; // not in the proofing list

// A site with styles on three levels (Heading 2 on Heading 1 on the
// default), a character style, and English (UK) as the one proofing
// language.
class TextFormatDialogTest : public ::testing::Test
{
protected:
    // Builds the surroundings in a fixed order: registry files first, then the document, then its
    // styles. The document and what it uses can then read the test's languages and not those of
    // the machine.
    void SetUp() override
    {
        VCRegistry install(0);
        // The language is described in two places under the same key: the install file names its
        // dictionary, the user file gives its id.
        install.Set(CString(u"Languages\\EnglishUK"), CString(u"Dictionary"), CString(u"en_GB"));
        VCRegistry user(1);
        user.Set(CString(u"Languages\\EnglishUK"), CString(u"Id"), kEnglishUK);
        WriteFile(QStringLiteral("install.txt"), install.WriteText());
        WriteFile(QStringLiteral("user.txt"), user.WriteText());
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        m_site = std::make_unique<DocumentFixture>();
        CStyleSheet* sheet = Sheet();
        CStyle h1(CString(u"Heading 1"), true);
        h1.SetBasedOn(sheet->GetDefaultParaStyleName());
        sheet->Add(h1);
        CStyle h2(CString(u"Heading 2"), true);
        // A base is given by name, so Heading 1 is added to the sheet before the style that refers
        // to it.
        h2.SetBasedOn(CString(u"Heading 1"));
        sheet->Add(h2);
        CStyle strong(CString(u"Strong"), false);
        sheet->Add(strong);
        // Remembered pages belong to the class and not to a dialog, so an earlier test could
        // otherwise decide which page opens here.
        TextStyleOptionsManager::ForgetRememberedPages();
    }
    // The document goes first, while the registry files it was made with are still in force; the
    // default files come back last.
    void TearDown() override
    {
        m_site.reset();
        TextStyleOptionsManager::ForgetRememberedPages();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // The file is closed, and so written out, when the QFile leaves scope, before SetFiles is
    // given its path. A failed ASSERT leaves this helper alone, and SetUp goes on.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    DornelDoc& Doc() { return m_site->GetDocument(); }
    // The sheet belongs to the document's story root, so the pointer is good only as long as
    // m_site is.
    CStyleSheet* Sheet() { return Doc().GetStoryRoot()->GetStyleSheet(); }

    // Keeps the order of GetPages, which makes comparisons with the result sensitive to the order
    // of pages as well as to their presence.
    static std::vector<UINT> PageIds(const TextStyleOptionsManager& dialog)
    {
        std::vector<UINT> ids;
        for (const TextStylesOptionsManagerPage* page : dialog.GetPages())
            ids.push_back(page->GetID());
        return ids;
    }
    // Null means either that the mode did not build the page or that the page has another class.
    template <typename Page> static Page* PageOf(TextStyleOptionsManager& dialog, UINT id)
    {
        return dynamic_cast<Page*>(dialog.GetPage(id));
    }
    // The dialog's buttons, too, are named by the decimal text of their ids.
    static QPushButton* Ok(TextStyleOptionsManager& dialog)
    {
        return dialog.findChild<QPushButton*>(QString::number(IDOK));
    }
    static QPushButton* Cancel(TextStyleOptionsManager& dialog)
    {
        return dialog.findChild<QPushButton*>(QString::number(IDCANCEL));
    }
    // Local formatting of text with these glyph and paragraph settings.
    static CGlyphAttsDelta Glyphs(std::initializer_list<std::pair<GlyphInt::Type, int>> ints = {})
    {
        // Without arguments the delta stays empty, which stands for text with no settings of its
        // own.
        CGlyphAttsDelta delta;
        for (const auto& [type, value] : ints)
            delta.Add(type, value);
        return delta;
    }

    // Declared before m_site, so the folder with the registry files is removed after the document
    // has gone.
    TempDir m_dir;
    std::unique_ptr<DocumentFixture> m_site;
};

// One dialog set-up and the page ids it must build. The paragraph flag goes to the constructor;
// the style flag decides whether Heading 1 is set before the pages are built.
struct ModeCase
{
    int mode;
    bool paragraph;
    bool style;
    std::vector<UINT> pages;
};

// Which pages each mode builds, in tree order.
TEST_F(TextFormatDialogTest, EachModeBuildsItsPages)
{
    // Two patterns run through the table. The last three ids, 20340, 20334 and 20141, appear
    // exactly in the rows with paragraphs. The page at the front is 20143 in modes 1 and 3 and in
    // mode 2 with a style, 20144 in modes 0 and 8 and in mode 2 without one, and modes 6 and 7
    // have neither.
    const std::vector<ModeCase> cases = {
        {0, true, false, {20144, 20147, 20146, 20148, 20340, 20334, 20141}},
        {0, false, false, {20144, 20147, 20146, 20148}},
        {1, true, false, {20143, 20147, 20146, 20148, 20340, 20334, 20141}},
        {2, true, false, {20144, 20147, 20146, 20148, 20340, 20334, 20141}},
        {2, true, true, {20143, 20147, 20146, 20148, 20340, 20334, 20141}},
        {3, false, true, {20143, 20147, 20146, 20148}},
        {6, false, false, {20147, 20146, 20148}},
        {7, true, false, {20340, 20334, 20141}},
        {8, true, false, {20144, 20147, 20146, 20340, 20334, 20141}},
    };
    for (const ModeCase& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), 0, c.mode, c.paragraph);
        // The style has to be set before InitDialog, which builds the pages: the two rows of mode
        // 2 differ in nothing else and start with different pages.
        if (c.style)
            dialog.SetStyle(Sheet()->Get(CString(u"Heading 1")));
        dialog.InitDialog();
        EXPECT_EQ(PageIds(dialog), c.pages) << "mode " << c.mode << (c.paragraph ? " with" : " without")
                                            << " paragraphs";
        // Without paragraphs there is no paragraph delta at all, not an empty one, so callers have
        // to test for null.
        EXPECT_EQ(dialog.GetParaEditDelta() != nullptr, c.paragraph) << c.mode;
    }
}

// Every page of the tree, for web text and for other text, has a name in
// the tree and in the title band once chosen, and labels whose mnemonics
// work; the web list kinds are shown by their pictures, each label whole
// on its button.
TEST_F(TextFormatDialogTest, EveryPageIsNamedAndTheWebKindsArePictured)
{
    for (const bool web : {false, true}) {
        TextStyleOptionsManager dialog(&Doc(), 0, 0, true);
        dialog.SetWebText(web);
        dialog.InitDialog();
        dialog.show();
        for (TextStylesOptionsManagerPage* page : dialog.GetPages()) {
            SCOPED_TRACE(page->GetID());
            ASSERT_NE(page->GetTreeItem(), nullptr);
            EXPECT_FALSE(page->GetTreeItem()->text(0).isEmpty()) << (web ? "web text" : "text");
            // The band shows the page that is chosen, so its title can be compared only after
            // SelectPage.
            ASSERT_TRUE(dialog.SelectPage(page->GetID()));
            auto* band = dialog.findChild<TextStyleTitleBand*>();
            ASSERT_NE(band, nullptr);
            EXPECT_EQ(band->GetTitle(), page->GetTreeItem()->text(0));
            // A label's mnemonic needs a buddy, else it shows as "&".
            for (const QLabel* label : page->findChildren<QLabel*>())
                if (QString(label->text()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
                    EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
    // A second dialog for web text alone, opened directly on the bullets page through its start
    // key.
    TextStyleOptionsManager dialog(&Doc(), 20588, 0, true);
    dialog.SetWebText(true);
    dialog.InitDialog();
    dialog.show();
    auto* page = PageOf<TextStyleWebBulletOptionsPage>(dialog, 20588);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTreeItem()->text(0), QStringLiteral("Bullets and Numbering"));
    // Nine kinds at indexes 0 to 8. Other tests here rely on the positions: 0 is no list, 1 the
    // disc, 2 the square and 8 lower-case Roman.
    ASSERT_EQ(page->GetRadios()->GetCount(), 9);
    for (int i = 0; i < 9; ++i) {
        auto* button = qobject_cast<QToolButton*>(page->GetRadios()->GetButton(i));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString() << " has its picture";
        // The mnemonic sign takes no room and a label may have several lines, so the sign is
        // dropped and each line measured by itself against the width of the button.
        for (const QString& line : QString(button->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
            EXPECT_LE(button->fontMetrics().horizontalAdvance(line), button->width())
                << button->text().toStdString() << " is not cut";
    }
}

// The start key's remembered page, else the start key's page, else the
// first page; mode 1 always opens on the start key.
TEST_F(TextFormatDialogTest, OpensOnTheRememberedPageOfItsStartKey)
{
    // A start key and mode, and the id of the page that has to be in front once InitDialog is
    // done.
    struct Case
    {
        int startKey;
        int mode;
        UINT shown;
    };
    {
        // This dialog is gone before the table runs, so its choice counts as remembered whether it
        // is noted when chosen or when the dialog closes.
        TextStyleOptionsManager dialog(&Doc(), 20147, 0, true);
        dialog.InitDialog();
        ASSERT_EQ(dialog.GetShownPage()->GetID(), 20147u);
        // Within the start page's group the last choice is remembered.
        ASSERT_TRUE(dialog.SelectPage(20148));
    }
    // The order of the rows matters. The first finds 20148 remembered from the block above; the
    // second, in mode 1, ignores that and puts 20147 in its place. The keys 20142 and 20145 name
    // no page of mode 0, so the first page, 20144, opens. The last two have nothing remembered and
    // open on themselves.
    const Case cases[] = {
        {20147, 0, 20148}, {20147, 1, 20147}, {20142, 0, 20144}, {20145, 0, 20144}, {20334, 0, 20334},
        {20146, 0, 20146},
    };
    for (const Case& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), c.startKey, c.mode, true);
        dialog.InitDialog();
        ASSERT_TRUE(dialog.GetShownPage()) << c.startKey;
        EXPECT_EQ(dialog.GetShownPage()->GetID(), c.shown) << c.startKey << " in mode " << c.mode;
    }
    // Mode 1 opened the start page, which is remembered; a page outside the
    // start page's group is not.
    EXPECT_EQ(TextStyleOptionsManager::GetRememberedPage(20147), 20147u);
    {
        TextStyleOptionsManager dialog(&Doc(), 20147, 0, true);
        dialog.InitDialog();
        // 20334 is a paragraph page, outside the group of 20147, so choosing it must leave the
        // remembered page as the table left it.
        dialog.SelectPage(20334);
    }
    EXPECT_EQ(TextStyleOptionsManager::GetRememberedPage(20147), 20147u);
}

// Nothing changed: OK gives two deltas with nothing but the forced glyph
// integer 6, whichever pages were visited.
TEST_F(TextFormatDialogTest, NothingChangedGivesEmptyDeltas)
{
    TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
    // Sizes are held in thousandths of a point, so 14000 is 14 points.
    dialog.SetGlyphAtts(Glyphs({{GlyphInt::Size, 14000}, {GlyphInt::Language, kEnglishUK}}));
    CParaAttsDelta para;
    para.Add(ParaInt::HtmlTag, 2);
    dialog.SetParaAtts(para);
    ScriptedDialogs scripted;
    // Moving on makes the page that is left store its fields, so a page that writes back something
    // other than it loaded would show up in the deltas.
    scripted.AnswerOK([&](QWidget&) {
        dialog.SelectPage(20147);
        dialog.SelectPage(20148);
        dialog.SelectPage(20334);
        dialog.SelectPage(20144);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.GetParaEditDelta()->IsEmpty());
    const CGlyphAttsDelta& glyph = *dialog.GetGlyphEditDelta();
    // An empty delta passes as well; the loop merely forbids keys other than the forced one.
    for (const auto& entry : glyph.GetEntries())
        EXPECT_EQ(entry.Key(), CAttKey(GlyphInt::Forced));
}

// The spacing page in the fraction form: 0.05 shows "Expanded" and 5, and
// "Condensed" stores -0.05, one step of the tree later.
TEST_F(TextFormatDialogTest, SpacingKeepsTheFractionForm)
{
    // Fraction form means the spacing is a share and not a length. The page shows it as a
    // percentage without a sign, 0.05 as 5, and puts the direction in the choice list.
    TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
    CGlyphAttsDelta glyph;
    glyph.Add(GlyphBool::SpacingIsFraction, true);
    glyph.Add(GlyphFloat::LetterSpacingFraction, 0.05);
    dialog.SetGlyphAtts(glyph);
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* page = PageOf<TextStyleOptionsCharSpacing>(dialog, 20146);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GetChoiceList()->currentText(), QStringLiteral("Expanded"));
        double amount = 0;
        // GetValue reports whether the field holds a usable number and writes it to its argument,
        // so the result is checked before the amount.
        ASSERT_TRUE(page->GetAmountEdit()->GetValue(amount));
        EXPECT_NEAR(amount, 5, 1e-9);
        EXPECT_TRUE(page->GetAmountEdit()->isEnabled());
        // One key press is enough because the choices stand in the order Normal, Expanded,
        // Condensed.
        QTest::keyClick(page->GetChoiceList(), Qt::Key_Down);
        EXPECT_EQ(page->GetChoiceList()->currentText(), QStringLiteral("Condensed"));
        // Going to another page makes this one hand over its values before OK does, which shows
        // that they survive the change of page.
        dialog.SelectPage(20148);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CAttValue value;
    ASSERT_TRUE(dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphFloat::LetterSpacingFraction), value));
    // The stored value is put together again from both controls: 5 becomes 0.05 and Condensed
    // turns the sign.
    EXPECT_NEAR(value.GetFloat(), -0.05, 1e-9);
}

// One row of the length form: the spacing the text has, what is done to the controls, and the
// outcome.
struct SpacingCase
{
    const char* name;
    int length;          // the text's spacing, a length
    int downs;           // choices moved down the list
    const char16_t* typed; // the amount typed, null for none
    // Whether the amount field can be used afterwards; in the rows below it is off just where the
    // choice ends at Normal.
    bool amountEnabled;
    int stored;          // the length stored; INT_MIN: none
};

// The length form, by table.
TEST_F(TextFormatDialogTest, SpacingInTheLengthForm)
{
    // In the fourth row one step down from Expanded gives Condensed, and "2pt" is 2000
    // thousandths, so -2000 is stored. The second row changes the choice but leaves the spacing as
    // it was, so nothing is stored. In the third, 0 differs from the text's 500 and is therefore
    // stored.
    const SpacingCase cases[] = {
        {"no spacing shows Normal, amount off", 0, 0, nullptr, false, INT_MIN},
        {"Expanded from Normal applies the amount shown", 0, 1, nullptr, true, INT_MIN},
        {"an empty amount with Expanded stores 0", 500, 0, u"", true, 0},
        {"a typed amount condenses", 500, 1, u"2pt", true, -2000},
        {"condensed text shows its amount", -300, 0, nullptr, true, INT_MIN},
    };
    for (const SpacingCase& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
        CGlyphAttsDelta glyph;
        // False selects the length form, in which LetterSpacing counts and the fraction does not.
        glyph.Add(GlyphBool::SpacingIsFraction, false);
        glyph.Add(GlyphInt::LetterSpacing, c.length);
        dialog.SetGlyphAtts(glyph);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            auto* page = PageOf<TextStyleOptionsCharSpacing>(dialog, 20146);
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(page->GetChoiceList(), Qt::Key_Down);
            // Null and an empty text are different here: null leaves the field as the page filled
            // it, while the empty text clears it and is applied.
            if (c.typed) {
                page->GetAmountEdit()->setText(QString::fromUtf16(c.typed));
                // setText doesn't send editingFinished, so the amount has to be applied by a
                // direct call.
                page->ApplyAmount();
            }
            EXPECT_EQ(page->GetAmountEdit()->isEnabled(), c.amountEnabled) << c.name;
            if (c.length < 0) {
                VUIUnitEdit* edit = page->GetAmountEdit();
                // Condensed text of -300 shows 300, since the sign is already told by the choice.
                // The expected text is formatted in the unit of the field itself, so the check
                // holds for any unit.
                EXPECT_EQ(edit->text(), VUIUnitEdit::FormatValue(300, edit->GetDisplayUnit())) << c.name;
                EXPECT_EQ(page->GetChoiceList()->currentText(), QStringLiteral("Condensed")) << c.name;
            }
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        CAttValue value;
        // Get reports whether the key is there at all, which separates an untouched spacing from
        // one stored as 0.
        const bool held = dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphInt::LetterSpacing), value);
        if (c.stored == INT_MIN)
            EXPECT_FALSE(held) << c.name;
        else {
            ASSERT_TRUE(held) << c.name;
            EXPECT_EQ(value.GetInt(), c.stored) << c.name;
        }
    }
}

// The length form shows the site's line-width unit: points while "Line
// Widths In Points" is on, the default units otherwise.
TEST_F(TextFormatDialogTest, SpacingLengthsFollowTheLineWidthUnit)
{
    const int defaults = Doc().GetDefaultUnits();
    // If the default units were points, the two rounds below would expect the same unit and prove
    // nothing.
    ASSERT_NE(defaults, int(VCUnit::Points));
    for (const bool inPoints : {true, false}) {
        SCOPED_TRACE(inPoints);
        // Set before the dialog is made, so that the page finds the new unit when it is built. It
        // needs no putting back, as the document is made anew for the next test.
        Doc().GetAttributesMgr()->Set(CString(u"Line Widths In Points"), inPoints);
        TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
        CGlyphAttsDelta glyph;
        glyph.Add(GlyphBool::SpacingIsFraction, false);
        glyph.Add(GlyphInt::LetterSpacing, 2000);
        dialog.SetGlyphAtts(glyph);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            auto* page = PageOf<TextStyleOptionsCharSpacing>(dialog, 20146);
            ASSERT_TRUE(page);
            VUIUnitEdit* edit = page->GetAmountEdit();
            EXPECT_EQ(edit->GetDisplayUnit().GetUnitType(), inPoints ? int(VCUnit::Points) : defaults);
            // The same 2000 has to appear in both rounds, written in whichever unit the field
            // took.
            EXPECT_EQ(edit->text(), VUIUnitEdit::FormatValue(2000, edit->GetDisplayUnit()));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
}

// Text in a language the proofing list lacks shows "? " and the system's
// name; leaving the page without touching the combo keeps the language
// (it used to store the unknown id 1024).
TEST_F(TextFormatDialogTest, LanguageOutsideTheListIsKeptUntilChosen)
{
    // A row either just opens the page and leaves it or chooses a listed language first; stored is
    // what the delta may hold afterwards.
    struct Case
    {
        const char* name;
        bool choose;
        int stored; // INT_MIN: none
    };
    const Case cases[] = {{"looked at only", false, INT_MIN}, {"English chosen", true, kEnglishUK}};
    for (const Case& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), 20148, 0, true);
        // The id is set on the text although the registry files list just English, which leads to
        // the unlisted display.
        dialog.SetGlyphAtts(Glyphs({{GlyphInt::Language, kWelsh}}));
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            auto* page = PageOf<TextStyleOptionsLanguage>(dialog, 20148);
            ASSERT_TRUE(page);
            const QString shown = page->GetCombo()->currentText();
            EXPECT_EQ(shown, QStringLiteral("? ") + LanguageList::GetSystemLanguageName(kWelsh).ToQString()) << c.name;
            if (c.choose) {
                const QString english = LanguageList().GetLanguageName(kEnglishUK).ToQString();
                const int index = page->GetCombo()->findText(english);
                ASSERT_GE(index, 0);
                page->GetCombo()->setCurrentIndex(index);
                // activated is Qt's signal for a choice made by the user; setCurrentIndex does not
                // send it, so it is emitted by hand.
                emit page->GetCombo()->activated(index);
            }
            // An unlisted language that came with the text must not block leaving the page; a
            // typed name that is unknown does.
            EXPECT_TRUE(dialog.SelectPage(20146)) << c.name;
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        CAttValue value;
        const bool held = dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphInt::Language), value);
        // Held must be false when the page was only looked at: storing the language again, even
        // unchanged, would count as an edit.
        EXPECT_EQ(held, c.stored != INT_MIN) << c.name;
        if (held)
            EXPECT_EQ(value.GetInt(), c.stored) << c.name;
    }
}

// A name typed that the list does not hold: "Unsupported Language", and
// the page refuses to be left for another page, for OK and for Cancel.
TEST_F(TextFormatDialogTest, UnsupportedLanguageKeepsTheDialogOpen)
{
    // Opened with InitDialog and show in place of DoModal, because a dialog that refuses to end
    // would never come back from its modal loop.
    TextStyleOptionsManager dialog(&Doc(), 20148, 0, true);
    dialog.SetGlyphAtts(Glyphs({{GlyphInt::Language, kEnglishUK}}));
    dialog.InitDialog();
    dialog.show();
    auto* page = PageOf<TextStyleOptionsLanguage>(dialog, 20148);
    ASSERT_TRUE(page);
    // The shown name is selected first, so that the typed one replaces it and is not added to it.
    // The keys go through the line edit as real typing does.
    page->GetCombo()->lineEdit()->selectAll();
    QTest::keyClicks(page->GetCombo()->lineEdit(), QStringLiteral("Klingon"));
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(dialog.SelectPage(20146));
    EXPECT_EQ(dialog.GetShownPage(), page);
    // The tree has to stay on the page that refused, or its selection and the page shown would
    // disagree.
    EXPECT_EQ(dialog.GetTree()->currentItem(), page->GetTreeItem());
    QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsEnded());
    QTest::mouseClick(Cancel(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsEnded());
    // One message for each attempt: the other page, OK and Cancel. Three in all also means that
    // none of them asks twice.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5920, 5920, 5920}));
}

// The HTML tag: heading 2 shows "<H2>"; choosing "<P>" stores 0.
TEST_F(TextFormatDialogTest, HtmlTagIsChosenFromTheList)
{
    // The tag is an integer of the paragraph. Starting from 2 makes the chosen 0 a real change, so
    // it has to be in the delta.
    TextStyleOptionsManager dialog(&Doc(), 20334, 0, true);
    CParaAttsDelta para;
    para.Add(ParaInt::HtmlTag, 2);
    dialog.SetParaAtts(para);
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("27013"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->currentItem()->text(), QStringLiteral("<H2>"));
        // A list widget receives its mouse events on the viewport, and visualItemRect is in
        // viewport coordinates, so the click lands in the middle of the first row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CAttValue value;
    ASSERT_TRUE(dialog.GetParaEditDelta()->Get(CAttKey(ParaInt::HtmlTag), value));
    EXPECT_EQ(value.GetInt(), 0);
}

// Clearing to the style: local formatting keeps only the style names; a
// base style gets the engine's defaults with its own language; a derived
// style starts empty.
TEST_F(TextFormatDialogTest, ClearToStyleInItsThreeCases)
{
    {
        TextStyleOptionsManager dialog(&Doc(), 20144, 0, true);
        CGlyphAttsDelta glyph = Glyphs({{GlyphInt::Size, 30000}});
        // The text carries a named style and a setting of its own on both sides, character and
        // paragraph, so that clearing has something to keep and something to drop.
        glyph.Add(GlyphString::CharStyleName, CString(u"Strong"));
        dialog.SetGlyphAtts(glyph);
        CParaAttsDelta para;
        para.Add(ParaString::StyleName, CString(u"Heading 2"));
        para.Add(ParaInt::LeftIndent, 36000);
        dialog.SetParaAtts(para);
        dialog.InitDialog();
        auto* page = PageOf<TextStyleOptionsStyle>(dialog, 20144);
        ASSERT_TRUE(page);
        EXPECT_NE(page->GetLocalFormattingText(), QStringLiteral("None"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("24445")), Qt::LeftButton);
        EXPECT_EQ(page->GetLocalFormattingText(), QStringLiteral("None"));
        // With nothing local left there is nothing more to clear, so the button turns itself off.
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("24445"))->isEnabled());
        // Of the two paragraph entries the left indent is gone and the style name remains.
        ASSERT_EQ(dialog.GetParaInitialDelta()->GetEntries().size(), 1u);
        EXPECT_EQ(dialog.GetParaStyleName(), CString(u"Heading 2"));
        EXPECT_EQ(dialog.GetGlyphStyleName(), CString(u"Strong"));
        // This compares the pointers: after clearing, the edit delta is the initial one itself, so
        // there is no edit pending.
        EXPECT_EQ(dialog.GetGlyphEditDelta(), dialog.GetGlyphInitialDelta());
    }
    {
        // No base is set on this style, which is what makes it a base style. It is a local object
        // handed over by address and is declared before the dialog so that it outlives it.
        CStyle base(CString(u"Plain"), true);
        CGlyphAttsDelta glyph = Glyphs({{GlyphInt::Language, kEnglishUK}, {GlyphInt::Size, 20000}});
        base.SetGlyphAttsDelta(&glyph);
        TextStyleOptionsManager dialog(&Doc(), 0, 2, true);
        dialog.SetStyle(&base);
        dialog.InitDialog();
        dialog.ClearToStyle();
        CAttValue value;
        ASSERT_TRUE(dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphInt::Language), value));
        EXPECT_EQ(value.GetInt(), kEnglishUK);
        ASSERT_TRUE(dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphInt::Size), value));
        // The style's 20000 is replaced by the default of 12000, while its language above is the
        // one setting carried over.
        EXPECT_EQ(value.GetInt(), 12000);
        // The paragraph defaults are written out in full as well; a style without a base has
        // nowhere else to get them from.
        EXPECT_TRUE(dialog.GetParaEditDelta()->Contains(CAttKey(ParaInt::LeftIndent)));
    }
    {
        TextStyleOptionsManager dialog(&Doc(), 0, 2, true);
        // Heading 2 has a base, so an empty delta is enough: whatever it does not set comes from
        // Heading 1.
        dialog.SetStyle(Sheet()->Get(CString(u"Heading 2")));
        dialog.InitDialog();
        dialog.ClearToStyle();
        EXPECT_TRUE(dialog.GetGlyphEditDelta()->IsEmpty());
        EXPECT_TRUE(dialog.GetParaEditDelta()->IsEmpty());
    }
}

// The band's gradient: shadow at the left, rising a column at a time to
// the face colour at the right edge, never past it.
TEST(TextStyleTitleBand, GradientRunsFromShadowToFace)
{
    // The channels are chosen to move in both directions: from shadow to face, red and green rise
    // while blue falls from 128 to 100.
    const QColor shadow(128, 128, 128);
    const QColor face(240, 200, 100);
    EXPECT_EQ(TextStyleTitleBand::ColumnColour(shadow, face, 0, 100), shadow);
    const QColor middle = TextStyleTitleBand::ColumnColour(shadow, face, 50, 100);
    // Column 50 of 100 gives 183, 163 and 114. Red and green stay one below the exact means of 184
    // and 164.
    EXPECT_EQ(middle, QColor(183, 163, 114));
    const QColor last = TextStyleTitleBand::ColumnColour(shadow, face, 99, 100);
    // The last column may stop up to two steps short of the face colour but must not overshoot it.
    EXPECT_LE(last.red(), 240);
    EXPECT_GE(last.red(), 238);
    // A column beyond the width gives the face colour and does not carry the slope on.
    EXPECT_EQ(TextStyleTitleBand::ColumnColour(shadow, face, 400, 100), face);
}

// The alignment and spacing page, by its edge cases. Each row opens the
// page on the paragraph, acts on it and checks what OK stores.
TEST_F(TextFormatDialogTest, AlignmentAndSpacingPage)
{
    using Act = std::function<void(PFOptionsSpacing&)>;
    using Check = std::function<void(const CParaAttsDelta&, const PFOptionsSpacing&)>;
    // The integers and floats make up the paragraph the page is opened on. act works the page
    // while the dialog is up; check gets the finished delta and the page after OK.
    struct Case
    {
        const char* name;
        std::vector<std::pair<ParaInt::Type, int>> ints;
        std::vector<std::pair<ParaFloat::Type, double>> floats;
        Act act;
        Check check;
    };
    // Puts text into a field without applying it, so a caller has to follow it with the page's own
    // Enter call.
    auto type = [](PFOptionsSpacing& page, UINT id, const QString& text) {
        auto* edit = page.findChild<VUIUnitEdit*>(QString::number(id));
        ASSERT_TRUE(edit);
        edit->setText(text);
    };
    // INT_MIN marks a key the delta does not hold, which keeps it apart from a stored 0.
    auto intOf = [](const CParaAttsDelta& delta, ParaInt::Type key) {
        CAttValue value;
        return delta.Get(CAttKey(key), value) ? value.GetInt() : INT_MIN;
    };
    // Gives -1 for a key that is absent; the line spacings expected below are positive, so the two
    // can't be confused.
    auto floatOf = [](const CParaAttsDelta& delta, ParaFloat::Type key) {
        CAttValue value;
        return delta.Get(CAttKey(key), value) ? value.GetFloat() : -1.0;
    };
    const std::vector<Case> cases = {
        {"a hanging indent of 18 points on a left indent of 36",
         {{ParaInt::LeftIndent, 36000}, {ParaInt::FirstIndent, -18000}}, {},
         [&](PFOptionsSpacing& page) {
             auto* left = page.findChild<VUIUnitEdit*>(QStringLiteral("25383"));
             // With a hanging indent the field shows where the first line starts, 36000 - 18000 =
             // 18000, and not the stored left indent. The hanging amount appears in a field of its
             // own, without its sign.
             EXPECT_EQ(left->text(), VUIUnitEdit::FormatValue(18000, left->GetDisplayUnit()));
             EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("26140"))->currentText(), QStringLiteral("Hanging"));
             auto* by = page.findChild<VUIUnitEdit*>(QStringLiteral("26759"));
             EXPECT_EQ(by->text(), VUIUnitEdit::FormatValue(18000, by->GetDisplayUnit()));
             type(page, 25383, QStringLiteral("24pt"));
             // The typed 24 points are again the start of the first line, so the stored left
             // indent becomes 24000 + 18000 = 42000. The first indent stays at -18000, so it must
             // not be in the delta.
             page.EnterLeftIndent();
         },
         [&](const CParaAttsDelta& delta, const PFOptionsSpacing&) {
             EXPECT_EQ(intOf(delta, ParaInt::LeftIndent), 42000);
             EXPECT_EQ(intOf(delta, ParaInt::FirstIndent), INT_MIN);
         }},
        {"Pointsize % proposes the natural height over the size", {{ParaInt::LeadingKind, 0}},
         {{ParaFloat::LineSpacing, 1.0}},
         [](PFOptionsSpacing& page) { page.ChooseSpacing(PFOptionsSpacing::PointsizePercent); },
         [&](const CParaAttsDelta& delta, const PFOptionsSpacing& page) {
             // The natural height comes from real font metrics, so it is asked of the page; it has
             // to be above 0 for the ratio below to mean anything.
             ASSERT_GT(page.GetNaturalHeight(), 0);
             EXPECT_EQ(intOf(delta, ParaInt::LeadingKind), 3);
             // The proposal is rounded to four decimals. A height of 11640 over a size of 9000,
             // for example, is 1.29333... and would be stored as 1.2933.
             const double expected =
                 std::round(double(page.GetNaturalHeight()) / page.GetPointSize() * 10000) / 10000;
             EXPECT_DOUBLE_EQ(floatOf(delta, ParaFloat::LineSpacing), expected);
         }},
        {"Exactly after Double stores twice the natural height", {}, {},
         [](PFOptionsSpacing& page) {
             // Double is chosen just to give Exactly a starting point: the length it proposes
             // follows the spacing in force before it, here two natural heights.
             page.ChooseSpacing(PFOptionsSpacing::Double);
             page.ChooseSpacing(PFOptionsSpacing::Exactly);
         },
         [&](const CParaAttsDelta& delta, const PFOptionsSpacing& page) {
             EXPECT_EQ(intOf(delta, ParaInt::LeadingKind), 2);
             EXPECT_EQ(intOf(delta, ParaInt::LeadingValue), 2 * page.GetNaturalHeight());
         }},
        {"Multiple enables the number field and 2.5 is stored",
         {{ParaInt::LeadingKind, 2}, {ParaInt::LeadingValue, 15000}}, {},
         [&](PFOptionsSpacing& page) {
             // The paragraph starts with an exact length, so choosing Multiple has to change the
             // kind from 2 to 0 as well as store the number.
             page.ChooseSpacing(PFOptionsSpacing::Multiple);
             EXPECT_TRUE(page.findChild<VUIUnitEdit*>(QStringLiteral("25374"))->isEnabled());
             type(page, 25374, QStringLiteral("2.5"));
             page.EnterMultiple();
         },
         [&](const CParaAttsDelta& delta, const PFOptionsSpacing&) {
             EXPECT_EQ(intOf(delta, ParaInt::LeadingKind), 0);
             EXPECT_DOUBLE_EQ(floatOf(delta, ParaFloat::LineSpacing), 2.5);
         }},
        {"a negative right indent becomes 0", {{ParaInt::RightIndent, 9000}}, {},
         [&](PFOptionsSpacing& page) {
             type(page, 26411, QStringLiteral("-5pt"));
             page.EnterRightIndent();
             auto* right = page.findChild<VUIUnitEdit*>(QStringLiteral("26411"));
             // The field is corrected as soon as the entry is applied, so the user sees the 0 that
             // will be stored.
             EXPECT_EQ(right->text(), VUIUnitEdit::FormatValue(0, right->GetDisplayUnit()));
         },
         [&](const CParaAttsDelta& delta, const PFOptionsSpacing&) {
             // 0 is stored and not left out, because the paragraph came with 9000.
             EXPECT_EQ(intOf(delta, ParaInt::RightIndent), 0);
         }},
        {"leaving without edits writes back what was loaded",
         {{ParaInt::LeftIndent, 36000}, {ParaInt::FirstIndent, -18000}, {ParaInt::LeadingKind, 2},
          {ParaInt::LeadingValue, 15000}, {ParaInt::SpaceBefore, 6000}},
         {}, [](PFOptionsSpacing&) {},
         [](const CParaAttsDelta& delta, const PFOptionsSpacing&) { EXPECT_TRUE(delta.IsEmpty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyleOptionsManager dialog(&Doc(), 20340, 0, true);
        CParaAttsDelta para;
        for (const auto& [key, value] : c.ints)
            para.Add(key, value);
        for (const auto& [key, value] : c.floats)
            para.Add(key, value);
        dialog.SetParaAtts(para);
        dialog.SetGlyphAtts(Glyphs({{GlyphInt::Size, 10000}}));
        // Filled inside the lambda and used after DoModal. The page belongs to the dialog, which
        // lives until the end of the loop body. The assertion after DoModal catches a lambda that
        // stopped before finding it.
        PFOptionsSpacing* page = nullptr;
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            page = PageOf<PFOptionsSpacing>(dialog, 20340);
            ASSERT_TRUE(page);
            ASSERT_EQ(dialog.GetShownPage(), page);
            c.act(*page);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        ASSERT_TRUE(page);
        c.check(*dialog.GetParaEditDelta(), *page);
    }
}

// The title band over a page, and each page at its default state, as
// pictures (tests/data/golden/textdialogs).
TEST_F(TextFormatDialogTest, TheBandAndThePagesLookAsBefore)
{
    {
        TextStyleTitleBand band;
        // The colours the band is painted with are fixed, so that the picture does not depend on
        // the desktop's theme.
        QPalette palette = band.palette();
        palette.setColor(QPalette::Dark, QColor(160, 160, 160));
        palette.setColor(QPalette::Button, QColor(239, 239, 239));
        palette.setColor(QPalette::ButtonText, Qt::black);
        band.setPalette(palette);
        band.SetTexts(QStringLiteral("Spacing"), QStringLiteral("Change Character Spacing"));
        band.resize(375, 20);
        ExpectMatchesGolden(band.grab().toImage(), "textdialogs/title-band.png");
    }
    TextStyleOptionsManager dialog(&Doc(), 0, 0, true);
    dialog.InitDialog();
    // Pictures are compared with stored ones, so the size must not follow the font or the screen.
    dialog.setFixedSize(760, 520);
    dialog.show();
    const std::pair<UINT, const char*> pages[] = {{20144, "textdialogs/page-styles.png"},
                                                  {20146, "textdialogs/page-spacing.png"},
                                                  {20148, "textdialogs/page-language.png"},
                                                  {20340, "textdialogs/page-alignment.png"},
                                                  {20334, "textdialogs/page-html.png"}};
    for (const auto& [id, name] : pages) {
        ASSERT_TRUE(dialog.SelectPage(id)) << id;
        TextStylesOptionsManagerPage* page = dialog.GetShownPage();
        // A page that has just been chosen may still wait for its layout, which normally runs from
        // the event loop; activating it settles the geometry before the grab.
        dialog.layout()->activate();
        ExpectMatchesGolden(page->grab().toImage(), name);
    }
}


// The General page of a new or modified style: the name offered, the
// priority the box gives back, the lists and the description.
TEST_F(TextFormatDialogTest, GeneralPageNamesANewStyle)
{
    // Takes the first three automatic names, so the page has to offer the first free one, Style4.
    for (const char16_t* taken : {u"Style1", u"Style2", u"Style3"}) {
        CStyle style{CString(taken), true};
        style.SetBasedOn(Sheet()->GetDefaultParaStyleName());
        Sheet()->Add(style);
    }
    TextStyleOptionsManager dialog(&Doc(), 0, TextStyleOptionsManager::NewStyle, true);
    dialog.SetBaseStyleName(CString(u"Heading 1"));
    dialog.InitDialog();
    auto* general = PageOf<TextStyleOptionsGeneral>(dialog, 20143);
    ASSERT_NE(general, nullptr);
    // With start key 0 a new style opens on its General page, the first of its tree.
    ASSERT_EQ(dialog.GetShownPage(), general);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("26960"));
    auto* basedOn = dialog.findChild<QComboBox*>(QStringLiteral("24139"));
    auto* next = dialog.findChild<QComboBox*>(QStringLiteral("24995"));
    auto* listed = dialog.findChild<QCheckBox*>(QStringLiteral("26666"));
    EXPECT_EQ(name->text(), QStringLiteral("Style4"));
    EXPECT_EQ(basedOn->currentText(), QStringLiteral("Heading 1"));
    // A new style is followed by itself until told otherwise, which is why its own name is in this
    // list before the style exists in the sheet.
    EXPECT_EQ(next->currentText(), QStringLiteral("Style4"));
    EXPECT_TRUE(listed->isChecked());
    EXPECT_EQ(general->GetFollowOnName(), CString(u"Style4"));
    // An empty name disables OK while typing.
    name->clear();
    // The button follows the text as it changes; editingFinished has not been sent yet.
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    QTest::keyClicks(name, QStringLiteral("Quote"));
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    // Renaming moves the following-paragraph entry the style had as its own.
    emit name->editingFinished();
    // The name is taken over on editingFinished and not during typing, so the signal is sent by
    // hand before the getters are asked.
    EXPECT_EQ(general->GetName(), CString(u"Quote"));
    EXPECT_EQ(next->currentText(), QStringLiteral("Quote"));
    EXPECT_EQ(next->findText(QStringLiteral("Style4")), -1);
    // A name another style has is refused silently.
    name->setText(QStringLiteral("Heading 2"));
    emit name->editingFinished();
    // Heading 2 is in the sheet, so the field goes back to the last accepted name and no message
    // is shown.
    EXPECT_EQ(name->text(), QStringLiteral("Quote"));
    // The description of a derived style with nothing of its own.
    EXPECT_EQ(general->GetDescriptionText(), QStringLiteral("Heading 1 + "));
    // A style that adds nothing to its base has nothing to clear.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("24445"))->isEnabled());

    // OK is what collects the pages' values, so it comes before MakeStyle builds the style from
    // them.
    dialog.OnOK();
    Kernel::CPtr<CStyle> made = dialog.MakeStyle();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), CString(u"Quote"));
    EXPECT_EQ(made->GetBasedOn(), CString(u"Heading 1"));
    EXPECT_EQ(made->GetNextStyle(), CString(u"Quote"));
    // The two names differ on purpose: the next style moved to "Quote" with the renaming, while
    // the follow-on name keeps the "Style4" offered at the start.
    EXPECT_EQ(made->GetFollowOn(), CString(u"Style4"));
    // 11 is the priority a ticked box gives back; the table of the next test shows both values.
    EXPECT_EQ(made->GetListingPriority(), 11);
    EXPECT_TRUE(made->IsPara());
}

// Modifying a style: what the page shows and gives back for the priority,
// a lost base and the description.
TEST_F(TextFormatDialogTest, GeneralPageModifiesAStyle)
{
    // The style's priority and base going in, the state of the box they lead to, and the priority
    // coming out.
    struct Case
    {
        const char* name;
        int priority;
        const char16_t* basedOn;
        bool ticked;
        int madePriority;
    };
    // The box has two states and so gives back two values, 11 when ticked and 10 when not. Any
    // other priority is lost on the way: 25 opens ticked and returns as 11, while 9 opens unticked
    // and returns as 10.
    const Case cases[] = {
        {"a priority of 25 comes back as 11", 25, u"Heading 1", true, 11},
        {"a priority of 9 comes back as 10", 9, u"Heading 1", false, 10},
        {"a lost base stays listed and chosen", 11, u"Gone Style", true, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A local style with the name of one in the sheet. The dialog works on this object, and
        // the sheet's own Heading 2 is not touched.
        CStyle style(CString(u"Heading 2"), true);
        style.SetBasedOn(CString(c.basedOn));
        style.SetNextStyle(CString(u"Heading 2"));
        style.SetListingPriority(c.priority);
        TextStyleOptionsManager dialog(&Doc(), 0, TextStyleOptionsManager::ModifyStyle, true);
        dialog.SetStyle(&style);
        dialog.InitDialog();
        auto* basedOn = dialog.findChild<QComboBox*>(QStringLiteral("24139"));
        // "Gone Style" is not in the sheet, but the list has to offer it all the same, or OK would
        // silently give the style another base.
        EXPECT_EQ(basedOn->currentText(), QString::fromUtf16(c.basedOn));
        EXPECT_EQ(basedOn->findText(QStringLiteral("Heading 2")), -1) << "a style is not its own base";
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("26666"))->isChecked(), c.ticked);
        dialog.OnOK();
        Kernel::CPtr<CStyle> made = dialog.MakeStyle();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetListingPriority(), c.madePriority);
        EXPECT_EQ(made->GetBasedOn(), CString(c.basedOn));
    }
    // A base style equal to the engine's defaults still names its size and
    // font; a character style has no following paragraph.
    CStyle plain(CString(u"Plain"), false);
    // Filled with the engine's defaults, so comparing the style with them would find no difference
    // to describe.
    CGlyphAttsDelta defaults;
    SetToRtfDefault(defaults);
    plain.SetGlyphAttsDelta(&defaults);
    TextStyleOptionsManager dialog(&Doc(), 0, TextStyleOptionsManager::ModifyStyle, false);
    dialog.SetStyle(&plain);
    dialog.InitDialog();
    auto* general = PageOf<TextStyleOptionsGeneral>(dialog, 20143);
    ASSERT_NE(general, nullptr);
    const QString description = general->GetDescriptionText();
    EXPECT_FALSE(description.isEmpty());
    // The font name is read from the default settings and not written here, so the check follows
    // them if they change.
    EXPECT_TRUE(description.contains(CGlyphAtts::GetDefault()->Get(GlyphString::FontName).ToQString()))
        << description.toStdString();
    EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("24995"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("24139"))->isEnabled());
}

// The style list of a font's native faces, with the synthetic bold rows a
// font without a bold gets.
TEST(TextStyleOptionsFontStyles, FollowTheFontsNativeWeights)
{
    using Entry = TextStyleOptionsFont::StyleEntry;
    // natives are the faces given to the font, as weight and italic. entries add a third flag that
    // marks a synthetic row, and texts are the names of those rows in the same order.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, bool>> natives;
        std::vector<Entry> entries;
        QStringList texts;
    };
    // The rows come out sorted by weight, and an upright face brings an italic row even without a
    // native italic. The synthetic pair is added when no face is heavy enough: 400 alone gets it,
    // while 700 or 900 does not. A font with no weights keeps a single synthetic row.
    const std::vector<Case> cases = {
        {"Regular and Italic only give the synthetic Bold and Bold Italic",
         {{400, false}, {400, true}},
         {{400, false, false}, {400, true, false}, {700, false, true}, {700, true, true}},
         {"Regular", "Italic", "Bold (synth)", "Bold Italic (synth)"}},
        {"Regular and Bold without italics",
         {{400, false}, {700, false}},
         {{400, false, false}, {400, true, false}, {700, false, false}, {700, true, false}},
         {"Regular", "Italic", "Bold", "Bold Italic"}},
        {"a font without weights", {}, {{700, true, true}}, {"Bold Italic (synth)"}},
        {"a bold italic alone", {{700, true}}, {{700, true, false}}, {"Bold Italic"}},
        {"light, then heavy", {{900, false}, {300, false}},
         {{300, false, false}, {300, true, false}, {900, false, false}, {900, true, false}},
         {"Light", "Light Italic", "Heavy", "Heavy Italic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONT log;
        log.lfFaceName = CString(u"Face");
        // The font is described in memory and its weights are added by hand, so the result does
        // not depend on the fonts installed.
        VCFont font(log, false, VCFont::WebUnknown);
        for (const auto& [weight, italic] : c.natives)
            font.AddNativeWeight(weight, italic);
        const std::vector<Entry> entries = TextStyleOptionsFont::StyleEntries(font);
        EXPECT_EQ(entries, c.entries);
        QStringList texts;
        for (const Entry& entry : entries)
            texts.append(TextStyleOptionsFont::StyleText(entry));
        EXPECT_EQ(texts, c.texts);
    }
}

// The Font page's boxes on text of given attributes: what each shows, and
// what a click stores.
TEST_F(TextFormatDialogTest, FontPageBoxesFollowTheAttributes)
{
    // The settings of the text, the id of the box to click, its state before the click and a check
    // of the delta after OK.
    struct Case
    {
        const char* name;
        CGlyphAttsDelta text;
        UINT box;
        Qt::CheckState shown;
        std::function<void(const CGlyphAttsDelta&)> check;
    };
    auto intOf = [](const CGlyphAttsDelta& delta, GlyphInt::Type type) {
        CAttValue value;
        return delta.Get(CAttKey(type), value) ? value.GetInt() : -1;
    };
    // Turns the flag into 1, 0 or -1 for absent, because "set to false" and "not set" mean
    // different things in a delta.
    auto boolOf = [](const CGlyphAttsDelta& delta, GlyphBool::Type type) {
        CAttValue value;
        return delta.Get(CAttKey(type), value) ? int(value.GetBool()) : -1;
    };
    CGlyphAttsDelta smallCaps;
    smallCaps.Add(GlyphBool::SmallCaps, true);
    CGlyphAttsDelta subscript;
    subscript.Add(GlyphInt::Script, 1);
    std::vector<Case> cases;
    // The box stands for the single underline, value 1, so a text with value 7 shows it unticked
    // and a click replaces the 7.
    cases.push_back({"double underline shows unticked; a click sets single", Glyphs({{GlyphInt::Underline, 7}}),
                     26688, Qt::Unchecked, [&](const CGlyphAttsDelta& d) { EXPECT_EQ(intOf(d, GlyphInt::Underline), 1); }});
    // The two kinds of capitals exclude each other. The text already has small capitals, so the
    // delta must hold an explicit false; leaving the key out would keep them.
    cases.push_back({"all capitals on small capitals turns them off", smallCaps, 24076, Qt::Unchecked,
                     [&](const CGlyphAttsDelta& d) {
                         EXPECT_EQ(boolOf(d, GlyphBool::AllCaps), 1);
                         EXPECT_EQ(boolOf(d, GlyphBool::SmallCaps), 0);
                     }});
    // Both boxes work on the one Script integer: 1 is subscript, 2 superscript and 0 normal.
    // Ticking one therefore replaces the other without a second key.
    cases.push_back({"superscript on subscript text", subscript, 26975, Qt::Unchecked,
                     [&](const CGlyphAttsDelta& d) { EXPECT_EQ(intOf(d, GlyphInt::Script), 2); }});
    cases.push_back({"subscript clicked again is normal", subscript, 26970, Qt::Checked,
                     [&](const CGlyphAttsDelta& d) { EXPECT_EQ(intOf(d, GlyphInt::Script), 0); }});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
        dialog.SetGlyphAtts(c.text);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            auto* box = dialog.findChild<QCheckBox*>(QString::number(c.box));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->checkState(), c.shown);
            // click acts as the user does and sends the clicked signal; setting the state directly
            // would not.
            box->click();
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        c.check(*dialog.GetGlyphEditDelta());
    }
}

// Choosing a font from the list, a style row and a typed size.
TEST_F(TextFormatDialogTest, FontPageChoosesFaceStyleAndSize)
{
    TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
    dialog.SetGlyphAtts(Glyphs({{GlyphInt::Size, 12000}}));
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("24998"));
        // The filter comes first, because it decides which fonts the list below offers. As with
        // the other combos here, activated has to be sent by hand.
        filter->setCurrentIndex(TextStyleOptionsFont::AllFonts);
        emit filter->activated(TextStyleOptionsFont::AllFonts);
        auto* font = dialog.findChild<CFontPreviewCombo*>(QStringLiteral("25013"));
        const int serif = font->findText(QStringLiteral("DejaVu Serif"));
        // The test needs DejaVu Serif on the machine and stops here without it.
        ASSERT_GE(serif, 0);
        font->setCurrentIndex(serif);
        emit font->activated(serif);
        auto* styles = dialog.findChild<QListWidget*>(QStringLiteral("26952"));
        // The rows are read after the font was activated, since they are made for the chosen font.
        QStringList rows;
        for (int i = 0; i < styles->count(); ++i)
            rows.append(styles->item(i)->text());
        EXPECT_EQ(rows, (QStringList{"Regular", "Italic", "Bold", "Bold Italic"}));
        // The row is looked up by its text, so the choice doesn't rest on its position. A list
        // widget reports a changed row by itself, so no signal is added.
        styles->setCurrentRow(int(rows.indexOf(QStringLiteral("Bold Italic"))));
        auto* size = dialog.findChild<VUIUnitCombo*>(QStringLiteral("25015"));
        // A number without a unit is taken as points: "14" ends up as 14000.
        size->setEditText(QStringLiteral("14"));
        emit size->lineEdit()->editingFinished();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const CGlyphAttsDelta& glyph = *dialog.GetGlyphEditDelta();
    CAttValue value;
    ASSERT_TRUE(glyph.Get(CAttKey(GlyphString::FontName), value));
    EXPECT_EQ(value.GetString(), CString(u"DejaVu Serif"));
    // The one row "Bold Italic" has to be stored as two settings, weight 700 and the italic flag.
    ASSERT_TRUE(glyph.Get(CAttKey(GlyphInt::Weight), value));
    EXPECT_EQ(value.GetInt(), 700);
    ASSERT_TRUE(glyph.Get(CAttKey(GlyphBool::Italic), value));
    EXPECT_TRUE(value.GetBool());
    ASSERT_TRUE(glyph.Get(CAttKey(GlyphInt::Size), value));
    EXPECT_EQ(value.GetInt(), 14000);
}

// Text in the default text's face, which the program draws with its own
// serif: the page offers that face's styles, and Bold is stored.
TEST_F(TextFormatDialogTest, AFaceDrawnWithAnotherOffersThatFacesStyles)
{
    // These are the conditions of the test: the face is not installed but can still be drawn
    // through another one. On a machine that has the font the test stops here.
    ASSERT_FALSE(VCFontMap::IsInstalled(CString(u"Times New Roman")));
    ASSERT_TRUE(VCFontMap::IsAvailable(CString(u"Times New Roman")));
    CGlyphAttsDelta face;
    face.Add(GlyphString::FontName, CString(u"Times New Roman"));
    TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
    dialog.SetGlyphAtts(face);
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* styles = dialog.findChild<QListWidget*>(QStringLiteral("26952"));
        QStringList rows;
        for (int i = 0; i < styles->count(); ++i)
            rows.append(styles->item(i)->text());
        EXPECT_EQ(rows, (QStringList{"Regular", "Italic", "Bold", "Bold Italic"}));
        styles->setCurrentRow(int(rows.indexOf(QStringLiteral("Bold"))));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const CGlyphAttsDelta& glyph = *dialog.GetGlyphEditDelta();
    CAttValue value;
    ASSERT_TRUE(glyph.Get(CAttKey(GlyphInt::Weight), value));
    EXPECT_EQ(value.GetInt(), 700);
    // The name may be absent from the delta or still be the old one; what must not happen is that
    // the substitute's name is stored. GetString is reached only when Get has filled the value.
    EXPECT_FALSE(glyph.Get(CAttKey(GlyphString::FontName), value) && value.GetString() != CString(u"Times New Roman"))
        << "the text keeps its face";
}

// Text in a font this machine lacks: the page lists the missing fonts and
// selects it there.
TEST_F(TextFormatDialogTest, FontPageShowsAMissingFontAmongTheMissing)
{
    CGlyphAttsDelta face;
    face.Add(GlyphString::FontName, CString(u"Tessary Nowhere Face"));
    face.Add(GlyphInt::Weight, 700);
    // The face has to be used by a story of the document, not merely set on the dialog, for the
    // missing fonts to include it. It is laid over the default settings so that the text is
    // otherwise ordinary.
    Doc().GetStoryRoot()->NewStory()->SetText(u"Text", CGlyphAtts::GetDefault()->ApplyToCopy(face));
    TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
    dialog.SetGlyphAtts(face);
    dialog.InitDialog();
    auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("24998"));
    auto* font = dialog.findChild<CFontPreviewCombo*>(QStringLiteral("25013"));
    // The page switched the filter by itself; nothing was chosen in this test yet.
    EXPECT_EQ(filter->currentIndex(), TextStyleOptionsFont::Missing);
    EXPECT_EQ(TextStyleOptionsFont::GetFilter(), TextStyleOptionsFont::Missing);
    EXPECT_EQ(font->currentText(), QStringLiteral("Tessary Nowhere Face"));
    // Its one used face is bold: the list offers it, and the synthetic bold
    // italic, and shows the bold chosen.
    auto* styles = dialog.findChild<QListWidget*>(QStringLiteral("26952"));
    ASSERT_EQ(styles->count(), 2);
    EXPECT_EQ(styles->item(0)->text(), QStringLiteral("Bold"));
    EXPECT_EQ(styles->currentRow(), 0);
    // The filter is static, so it is moved off Missing before the test ends and later dialogs
    // don't start with it.
    filter->setCurrentIndex(TextStyleOptionsFont::WebSafe);
    emit filter->activated(TextStyleOptionsFont::WebSafe);
}

// A tint set on the text colour survives closing and reopening.
TEST_F(TextFormatDialogTest, FontPageTintSurvivesAReopen)
{
    CGlyphAttsDelta red;
    red.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(VorelGDI::CRGBColour(0x0000FF))));
    // A counted pointer, so that the delta lives on after the block has destroyed the dialog it
    // came from.
    Kernel::CPtr<const CGlyphAttsDelta> edited;
    {
        TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
        dialog.SetGlyphAtts(red);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            auto* tint = dialog.findChild<CTintComboCtrl*>(QStringLiteral("27068"));
            // The tint belongs to a colour, so its control is usable here because the text has
            // one.
            ASSERT_TRUE(tint->isEnabled());
            EXPECT_EQ(tint->GetTint(), 0);
            tint->SetTint(-20);
            emit tint->tintChanged(-20);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        edited = dialog.GetGlyphEditDelta();
    }
    CGlyphAttsDelta reopened(red);
    // Lays the edits over what the text had, as the formatted text would hold them, before a
    // second dialog reads the result.
    reopened.Merge(*edited);
    TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
    dialog.SetGlyphAtts(reopened);
    dialog.InitDialog();
    auto* tint = dialog.findChild<CTintComboCtrl*>(QStringLiteral("27068"));
    EXPECT_EQ(tint->GetTint(), -20);
    // The highlight is none: its tint waits.
    EXPECT_FALSE(dialog.findChild<CTintComboCtrl*>(QStringLiteral("27066"))->isEnabled());
}


// The Font page of local formatting and the General page of a new style at
// their default state, as pictures.
TEST_F(TextFormatDialogTest, TheFontAndGeneralPagesLookAsBefore)
{
    {
        TextStyleOptionsManager dialog(&Doc(), 20147, 0, true);
        dialog.SetGlyphAtts(Glyphs({{GlyphInt::Size, 12000}}));
        dialog.InitDialog();
        dialog.setFixedSize(760, 520);
        dialog.show();
        auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("24998"));
        // The filter may have been changed by an earlier test, and it decides what the font list
        // shows, so the picture needs it fixed.
        filter->setCurrentIndex(TextStyleOptionsFont::WebSafe);
        emit filter->activated(TextStyleOptionsFont::WebSafe);
        dialog.layout()->activate();
        ExpectMatchesGolden(dialog.GetShownPage()->grab().toImage(), "textdialogs/page-font.png");
    }
    TextStyleOptionsManager dialog(&Doc(), 0, TextStyleOptionsManager::NewStyle, true);
    dialog.SetBaseStyleName(CString(u"Heading 1"));
    dialog.InitDialog();
    dialog.setFixedSize(760, 520);
    dialog.show();
    // Chosen explicitly, so the grab shows this page whatever the dialog opened on.
    ASSERT_TRUE(dialog.SelectPage(20143));
    dialog.layout()->activate();
    ExpectMatchesGolden(dialog.GetShownPage()->grab().toImage(), "textdialogs/page-general.png");
}


using namespace ListParagraphs;

// The web page of HTML text: which kind a list opens as, and what each
// choice writes.
TEST_F(TextFormatDialogTest, WebBulletsPageOpensAndWritesTheWebKinds)
{
    // The paragraph to open on, the index of the kind it must show, what is done to the page and a
    // check of the delta. act and check may be left empty, in which case the row tests just the
    // opening.
    struct Case
    {
        const char* name;
        CParaAttsDelta text;
        int shown;
        std::function<void(TextStyleWebBulletOptionsPage&, QWidget&)> act;
        std::function<void(const CParaAttsDelta&)> check;
    };
    // Indents without a list. Rows use it to tell indents that belong to a list from those the
    // paragraph has by itself.
    CParaAttsDelta plain;
    plain.Add(ParaInt::LeftIndent, 20000);
    plain.Add(ParaInt::FirstIndent, 5000);
    auto choose = [](int type) {
        // The inner lambda keeps its own copy of the type, as it runs long after choose has
        // returned.
        return [type](TextStyleWebBulletOptionsPage& page, QWidget&) { page.GetRadios()->GetButton(type)->click(); };
    };
    std::vector<Case> cases;
    cases.push_back({"a Wingdings square opens as the square bullet",
                     WithList(MakeBulletListAtt(0xF0A7, CString(u"Wingdings"), ListLayout::Hanging)), 2, {},
                     [](const CParaAttsDelta& d) { EXPECT_TRUE(d.IsEmpty()); }});
    cases.push_back({"a lower-case Roman list opens as such",
                     WithList(MakeNumberListAtt(NumberFormat::LowerRoman, ListLayout::Hanging)), 8, {}, {}});
    // The character has no button of its own, so the page falls back to the disc at index 1 and
    // does not show None, which would hide that there is a list.
    cases.push_back({"an unknown bullet opens as the disc",
                     WithList(MakeBulletListAtt(u'*', CString(u"DejaVu Sans"), ListLayout::Hanging)), 1, {}, {}});
    cases.push_back({"None on a list zeroes its indents",
                     WithList(MakeBulletListAtt(0xF09F, CString(u"Wingdings"), ListLayout::Hanging)), 1, choose(0),
                     [](const CParaAttsDelta& d) {
                         // No list in the delta and a list of type None are both accepted as "no
                         // marker".
                         const CListAtt* list = FirstListOf(d);
                         EXPECT_TRUE(!list || list->GetType() == ParaList::None);
                         // IntOf gives INT_MIN for an absent key, so a 0 shows that the indents
                         // were really written and not just left out.
                         EXPECT_EQ(IntOf(d, ParaInt::LeftIndent), 0);
                         EXPECT_EQ(IntOf(d, ParaInt::FirstIndent), 0);
                     }});
    cases.push_back({"None on a paragraph without a list keeps its indents", plain, 0, choose(0),
                     [](const CParaAttsDelta& d) {
                         // The indents of 20000 and 5000 are the paragraph's own, so choosing None
                         // again must not touch them.
                         EXPECT_EQ(IntOf(d, ParaInt::LeftIndent), INT_MIN);
                         EXPECT_EQ(IntOf(d, ParaInt::FirstIndent), INT_MIN);
                     }});
    cases.push_back({"indent text off writes the tab layout", plain, 0,
                     [](TextStyleWebBulletOptionsPage& page, QWidget& dialog) {
                         // The kind is chosen first, because the paragraph has no list whose
                         // layout the check box could change.
                         page.GetRadios()->GetButton(4)->click();
                         page.findChild<QCheckBox*>(QStringLiteral("25256"))->click();
                     },
                     [](const CParaAttsDelta& d) {
                         const CListAtt* list = FirstListOf(d);
                         ASSERT_NE(list, nullptr);
                         EXPECT_EQ(list->GetType(), ParaList::Number);
                         // 11250 is also the least indent the page accepts, as the next row shows.
                         EXPECT_EQ(list->GetTabPosition(), 11250);
                     }});
    cases.push_back({"a By value below 11,250 is raised to it", plain, 0,
                     [](TextStyleWebBulletOptionsPage& page, QWidget& dialog) {
                         page.GetRadios()->GetButton(1)->click();
                         auto* by = page.findChild<VUIUnitEdit*>(QStringLiteral("25266"));
                         by->setText(QStringLiteral("1"));
                         emit by->editingFinished();
                     },
                     [](const CParaAttsDelta& d) {
                         EXPECT_EQ(IntOf(d, ParaInt::LeftIndent), 11250);
                         ASSERT_NE(FirstListOf(d), nullptr);
                         // The indent is held twice, on the paragraph and on its list, and both
                         // have to get the raised value.
                         EXPECT_EQ(FirstListOf(d)->GetLeftIndent(), 11250);
                     }});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyleOptionsManager dialog(&Doc(), 20588, 0, true);
        // Web text makes the manager use the web bullets page, so it has to be set before DoModal
        // builds the pages.
        dialog.SetWebText(true);
        dialog.SetParaAtts(c.text);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget& window) {
            auto* page = PageOf<TextStyleWebBulletOptionsPage>(dialog, 20588);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(dialog.GetShownPage(), page);
            // Checked before act, which may change the choice.
            EXPECT_EQ(page->GetRadios()->GetCurrentIndex(), c.shown);
            if (c.act)
                c.act(*page, window);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        if (c.check)
            c.check(*dialog.GetParaEditDelta());
    }
}

// A marker colour with a tint of -20 is stored with the tint in the
// colour, and opens again as the base colour and -20.
TEST_F(TextFormatDialogTest, WebBulletsTintSurvivesAReopen)
{
    CListAtt list = MakeBulletListAtt(0xF09F, CString(u"Wingdings"), ListLayout::Hanging);
    // The list hands out its marker settings as read-only, so a copy is changed and set back on
    // the list.
    CGlyphAttsDelta marker(*list.GetGlyphAttsDelta());
    VorelGDI::CRGBColour red(0x0000FF);
    red.SetTint(-20);
    marker.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(red)));
    list.SetGlyphAttsDelta(&marker);
    TextStyleOptionsManager dialog(&Doc(), 20588, 0, true);
    dialog.SetWebText(true);
    dialog.SetParaAtts(WithList(list));
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* page = PageOf<TextStyleWebBulletOptionsPage>(dialog, 20588);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetColour(), nullptr);
        // The page splits the stored colour over two controls: the colour combo shows the base
        // with no tint and the tint combo shows the -20.
        EXPECT_EQ(page->GetColour()->GetTint(), 0);
        EXPECT_EQ(page->GetColour()->GetRGB(), 0x0000FFu);
        // The Font page has a tint combo of the same id: look in this page.
        auto* tint = page->findChild<CTintComboCtrl*>(QStringLiteral("27068"));
        EXPECT_EQ(tint->GetTint(), -20);
        EXPECT_TRUE(tint->isEnabled());
        // A change of indent writes the list again, colour and tint kept.
        auto* by = page->findChild<VUIUnitEdit*>(QStringLiteral("25266"));
        by->setText(QStringLiteral("60"));
        // Any edit makes the page build the whole list anew, which is the step that could lose the
        // tint or apply it twice.
        emit by->editingFinished();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const CListAtt* written = FirstListOf(*dialog.GetParaEditDelta());
    ASSERT_NE(written, nullptr);
    CAttValue value;
    ASSERT_TRUE(written->GetGlyphAttsDelta()->Get(CAttKey(GlyphAtt::Colour), value));
    // The helper returns a colour made for the caller, so it is held by a unique_ptr.
    std::unique_ptr<VorelGDI::CColour> colour(GetAttRGBColour(value.GetAtt()));
    ASSERT_NE(colour, nullptr);
    // Still -20 after opening and writing once: the base was read without its tint, so the tint
    // was added back one time and not on top of itself.
    EXPECT_EQ(colour->GetTint(), -20);
}

} // namespace

// Each page's sample follows what the page holds, not only what the text had.
TEST_F(TextFormatDialogTest, PreviewsShowThePagesPendingFormats)
{
    // Gives null when there is no preview, no story or no such paragraph, so that a caller can
    // turn all three into a plain test failure. The index is expected to be 0 or more.
    auto paragraphOf = [](StoryPreviewWnd* preview, int index) -> const CParagraph* {
        const CStory* story = preview ? preview->GetStory().GetStory() : nullptr;
        return story && index < story->GetParagraphCount() ? story->GetParagraph(index) : nullptr;
    };
    // Looks at the first glyph state only; -1 stands for a paragraph that is missing or empty.
    auto sizeOf = [&](StoryPreviewWnd* preview, int index) {
        const CParagraph* paragraph = paragraphOf(preview, index);
        return paragraph && paragraph->size() > 0 ? (*paragraph)[0].GetAtts()->Get(GlyphInt::Size) : -1;
    };
    {
        SCOPED_TRACE("the font page: its face names the sample, its size shows");
        TextStyleOptionsManager dialog(&Doc(), 20147, 0, false);
        dialog.SetGlyphAtts(Glyphs({{GlyphInt::Size, 12000}}));
        dialog.InitDialog();
        auto* page = PageOf<TextStyleOptionsFont>(dialog, 20147);
        ASSERT_NE(page, nullptr);
        // The page is made active by hand, as this dialog is never run modally.
        page->OnSetActive();
        // The search goes through all levels of the tree, and the count of 1 also rules out a
        // second entry with the same name.
        EXPECT_EQ(dialog.GetTree()->findItems(QStringLiteral("Font"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1)
            << "the page's entry in the tree has its name";
        StoryPreviewChar* preview = page->GetPreview();
        ASSERT_NE(preview, nullptr);
        CGlyphAttsFlat inForce;
        // The text was given just a size, so the font name has to come from the settings in force,
        // with the styles behind them resolved.
        dialog.FillGlyphFlat(inForce);
        EXPECT_EQ(preview->GetText(), inForce.Get(GlyphString::FontName));
        auto* size = dialog.findChild<VUIUnitCombo*>(QStringLiteral("25015"));
        size->setEditText(QStringLiteral("7"));
        emit size->lineEdit()->editingFinished();
        EXPECT_EQ(preview->GetShownSize(), 7000);
        // The size is checked twice, as the preview reports it and in the glyphs of its story, so
        // a number noted but not applied would be found.
        EXPECT_EQ(sizeOf(preview, 0), 7000);
    }
    {
        SCOPED_TRACE("alignment: the sample paragraph alone takes it");
        TextStyleOptionsManager dialog(&Doc(), 20340, 0, true);
        dialog.InitDialog();
        auto* page = PageOf<PFOptionsSpacing>(dialog, 20340);
        ASSERT_NE(page, nullptr);
        page->OnSetActive();
        auto* alignment = page->findChild<QComboBox*>(QStringLiteral("25260"));
        alignment->setCurrentIndex(2);
        emit alignment->activated(2);
        // The sample is the second paragraph of the preview, at index 1; the one at 0 is
        // surrounding text and shows whether the change leaks.
        const CParagraph* sample = paragraphOf(page->GetPreview(), 1);
        const CParagraph* previous = paragraphOf(page->GetPreview(), 0);
        ASSERT_TRUE(sample && previous);
        EXPECT_EQ(sample->GetAtts()->Get(ParaInt::Alignment), 2);
        EXPECT_EQ(previous->GetAtts()->Get(ParaInt::Alignment), 0);
    }
    {
        SCOPED_TRACE("a new style shows its base's size, the paragraphs around it the default text");
        const CStyle* heading = Sheet()->Get(CString(u"Heading 1"));
        ASSERT_NE(heading, nullptr);
        // A copy is changed and given to Modify, so the sheet takes the new size as a change of
        // style. This happens before the dialog is made.
        CStyle big(*heading);
        CGlyphAttsDelta size;
        size.Add(GlyphInt::Size, 20000);
        big.SetGlyphAttsDelta(&size);
        Sheet()->Modify(CString(u"Heading 1"), big);
        TextStyleOptionsManager dialog(&Doc(), 0, TextStyleOptionsManager::NewStyle, true);
        dialog.SetBaseStyleName(CString(u"Heading 1"));
        dialog.InitDialog();
        auto* page = PageOf<TextStyleOptionsGeneral>(dialog, 20143);
        ASSERT_NE(page, nullptr);
        page->OnSetActive();
        // The new style sets no size itself, so 20000 can reach the sample only through its base.
        EXPECT_EQ(sizeOf(page->GetPreview(), 1), 20000);
        // The expected size is resolved from the sheet's two default styles and not written as a
        // number, so it stays right if those defaults change.
        const int plain = CGlyphAttsFlat(*Sheet()->ResolveGlyphAtts(Sheet()->GetDefaultParaStyleName(),
                                                                    Sheet()->GetDefaultCharStyleName()))
                              .Get(GlyphInt::Size);
        EXPECT_EQ(sizeOf(page->GetPreview(), 0), plain);
    }
    {
        SCOPED_TRACE("the style page: the chosen paragraph style reaches the sample");
        TextStyleOptionsManager dialog(&Doc(), 20144, 0, true);
        dialog.InitDialog();
        auto* page = PageOf<TextStyleOptionsStyle>(dialog, 20144);
        ASSERT_NE(page, nullptr);
        page->OnSetActive();
        auto* list = page->findChild<QComboBox*>(QStringLiteral("26004"));
        const int index = list->findText(QStringLiteral("Heading 2"));
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        // The preview is expected to follow the choice at once; neither OK nor a change of page
        // comes before the check.
        emit list->activated(index);
        const CParagraph* sample = paragraphOf(page->GetPreview(), 1);
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->GetStyleName(), CString(u"Heading 2"));
    }
}
