#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <vector>

#include "dialogs/text/PFOptionsHtml.h"
#include "dialogs/text/PFOptionsSpacing.h"
#include "dialogs/text/TextStyleOptionsCharSpacing.h"
#include "dialogs/text/TextStyleOptionsLanguage.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStyleOptionsStyle.h"
#include "dialogs/text/TextStyleTitleBand.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/VUIUnitEdit.h"
#include "model/GoldenImage.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

using namespace Story;

namespace {

constexpr int kEnglishUK = 2057;
constexpr int kWelsh = 1106; // not in the proofing list

// A site with styles on three levels (Heading 2 on Heading 1 on the
// default), a character style, and English (UK) as the one proofing
// language.
class TextFormatDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCRegistry install(0);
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
        h2.SetBasedOn(CString(u"Heading 1"));
        sheet->Add(h2);
        CStyle strong(CString(u"Strong"), false);
        sheet->Add(strong);
        TextStyleOptionsManager::ForgetRememberedPages();
    }
    void TearDown() override
    {
        m_site.reset();
        TextStyleOptionsManager::ForgetRememberedPages();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    DornelDoc& Doc() { return m_site->GetDocument(); }
    CStyleSheet* Sheet() { return Doc().GetStoryRoot()->GetStyleSheet(); }

    static std::vector<UINT> PageIds(const TextStyleOptionsManager& dialog)
    {
        std::vector<UINT> ids;
        for (const TextStylesOptionsManagerPage* page : dialog.GetPages())
            ids.push_back(page->GetID());
        return ids;
    }
    template <typename Page> static Page* PageOf(TextStyleOptionsManager& dialog, UINT id)
    {
        return dynamic_cast<Page*>(dialog.GetPage(id));
    }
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
        CGlyphAttsDelta delta;
        for (const auto& [type, value] : ints)
            delta.Add(type, value);
        return delta;
    }

    TempDir m_dir;
    std::unique_ptr<DocumentFixture> m_site;
};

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
    const std::vector<ModeCase> cases = {
        {0, true, false, {20144, 20146, 20148, 20340, 20334}},
        {0, false, false, {20144, 20146, 20148}},
        {1, true, false, {20146, 20148, 20340, 20334}},
        {2, true, false, {20144, 20146, 20148, 20340, 20334}},
        {2, true, true, {20146, 20148, 20340, 20334}},
        {3, false, true, {20146, 20148}},
        {6, false, false, {20146, 20148}},
        {7, true, false, {20340, 20334}},
        {8, true, false, {20144, 20146, 20340, 20334}},
    };
    for (const ModeCase& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), 0, c.mode, c.paragraph);
        if (c.style)
            dialog.SetStyle(Sheet()->Get(CString(u"Heading 1")));
        dialog.InitDialog();
        EXPECT_EQ(PageIds(dialog), c.pages) << "mode " << c.mode << (c.paragraph ? " with" : " without")
                                            << " paragraphs";
        EXPECT_EQ(dialog.GetParaEditDelta() != nullptr, c.paragraph) << c.mode;
    }
}

// The start key's remembered page, else the start key's page, else the
// first page; mode 1 always opens on the start key.
TEST_F(TextFormatDialogTest, OpensOnTheRememberedPageOfItsStartKey)
{
    struct Case
    {
        int startKey;
        int mode;
        UINT shown;
    };
    {
        TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
        dialog.InitDialog();
        ASSERT_EQ(dialog.GetShownPage()->GetID(), 20146u);
        // Within the start page's group the last choice is remembered.
        ASSERT_TRUE(dialog.SelectPage(20148));
    }
    const Case cases[] = {
        {20146, 0, 20148}, {20146, 1, 20146}, {20142, 0, 20144}, {20145, 0, 20144}, {20334, 0, 20334},
    };
    for (const Case& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), c.startKey, c.mode, true);
        dialog.InitDialog();
        ASSERT_TRUE(dialog.GetShownPage()) << c.startKey;
        EXPECT_EQ(dialog.GetShownPage()->GetID(), c.shown) << c.startKey << " in mode " << c.mode;
    }
    // Mode 1 opened the start page, which is remembered; a page outside the
    // start page's group is not.
    EXPECT_EQ(TextStyleOptionsManager::GetRememberedPage(20146), 20146u);
    {
        TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
        dialog.InitDialog();
        dialog.SelectPage(20334);
    }
    EXPECT_EQ(TextStyleOptionsManager::GetRememberedPage(20146), 20146u);
}

// Nothing changed: OK gives two deltas with nothing but the forced glyph
// integer 6, whichever pages were visited.
TEST_F(TextFormatDialogTest, NothingChangedGivesEmptyDeltas)
{
    TextStyleOptionsManager dialog(&Doc(), 20146, 0, true);
    dialog.SetGlyphAtts(Glyphs({{GlyphInt::Size, 14000}, {GlyphInt::Language, kEnglishUK}}));
    CParaAttsDelta para;
    para.Add(ParaInt::HtmlTag, 2);
    dialog.SetParaAtts(para);
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        dialog.SelectPage(20148);
        dialog.SelectPage(20334);
        dialog.SelectPage(20144);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.GetParaEditDelta()->IsEmpty());
    const CGlyphAttsDelta& glyph = *dialog.GetGlyphEditDelta();
    for (const auto& entry : glyph.GetEntries())
        EXPECT_EQ(entry.Key(), CAttKey(GlyphInt::Forced));
}

// The spacing page in the fraction form: 0.05 shows "Expanded" and 5, and
// "Condensed" stores -0.05, one step of the tree later.
TEST_F(TextFormatDialogTest, SpacingKeepsTheFractionForm)
{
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
        ASSERT_TRUE(page->GetAmountEdit()->GetValue(amount));
        EXPECT_NEAR(amount, 5, 1e-9);
        EXPECT_TRUE(page->GetAmountEdit()->isEnabled());
        QTest::keyClick(page->GetChoiceList(), Qt::Key_Down);
        EXPECT_EQ(page->GetChoiceList()->currentText(), QStringLiteral("Condensed"));
        dialog.SelectPage(20148);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CAttValue value;
    ASSERT_TRUE(dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphFloat::LetterSpacingFraction), value));
    EXPECT_NEAR(value.GetFloat(), -0.05, 1e-9);
}

struct SpacingCase
{
    const char* name;
    int length;          // the text's spacing, a length
    int downs;           // choices moved down the list
    const char16_t* typed; // the amount typed, null for none
    bool amountEnabled;
    int stored;          // the length stored; INT_MIN: none
};

// The length form, by table.
TEST_F(TextFormatDialogTest, SpacingInTheLengthForm)
{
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
        glyph.Add(GlyphBool::SpacingIsFraction, false);
        glyph.Add(GlyphInt::LetterSpacing, c.length);
        dialog.SetGlyphAtts(glyph);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            auto* page = PageOf<TextStyleOptionsCharSpacing>(dialog, 20146);
            for (int i = 0; i < c.downs; ++i)
                QTest::keyClick(page->GetChoiceList(), Qt::Key_Down);
            if (c.typed) {
                page->GetAmountEdit()->setText(QString::fromUtf16(c.typed));
                page->ApplyAmount();
            }
            EXPECT_EQ(page->GetAmountEdit()->isEnabled(), c.amountEnabled) << c.name;
            if (c.length < 0) {
                VUIUnitEdit* edit = page->GetAmountEdit();
                EXPECT_EQ(edit->text(), VUIUnitEdit::FormatValue(300, edit->GetDisplayUnit())) << c.name;
                EXPECT_EQ(page->GetChoiceList()->currentText(), QStringLiteral("Condensed")) << c.name;
            }
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        CAttValue value;
        const bool held = dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphInt::LetterSpacing), value);
        if (c.stored == INT_MIN)
            EXPECT_FALSE(held) << c.name;
        else {
            ASSERT_TRUE(held) << c.name;
            EXPECT_EQ(value.GetInt(), c.stored) << c.name;
        }
    }
}

// Text in a language the proofing list lacks shows "? " and the system's
// name; leaving the page without touching the combo keeps the language
// (it used to store the unknown id 1024).
TEST_F(TextFormatDialogTest, LanguageOutsideTheListIsKeptUntilChosen)
{
    struct Case
    {
        const char* name;
        bool choose;
        int stored; // INT_MIN: none
    };
    const Case cases[] = {{"looked at only", false, INT_MIN}, {"English chosen", true, kEnglishUK}};
    for (const Case& c : cases) {
        TextStyleOptionsManager dialog(&Doc(), 20148, 0, true);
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
                emit page->GetCombo()->activated(index);
            }
            EXPECT_TRUE(dialog.SelectPage(20146)) << c.name;
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        CAttValue value;
        const bool held = dialog.GetGlyphEditDelta()->Get(CAttKey(GlyphInt::Language), value);
        EXPECT_EQ(held, c.stored != INT_MIN) << c.name;
        if (held)
            EXPECT_EQ(value.GetInt(), c.stored) << c.name;
    }
}

// A name typed that the list does not hold: "Unsupported Language", and
// the page refuses to be left for another page, for OK and for Cancel.
TEST_F(TextFormatDialogTest, UnsupportedLanguageKeepsTheDialogOpen)
{
    TextStyleOptionsManager dialog(&Doc(), 20148, 0, true);
    dialog.SetGlyphAtts(Glyphs({{GlyphInt::Language, kEnglishUK}}));
    dialog.InitDialog();
    dialog.show();
    auto* page = PageOf<TextStyleOptionsLanguage>(dialog, 20148);
    ASSERT_TRUE(page);
    page->GetCombo()->lineEdit()->selectAll();
    QTest::keyClicks(page->GetCombo()->lineEdit(), QStringLiteral("Klingon"));
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(dialog.SelectPage(20146));
    EXPECT_EQ(dialog.GetShownPage(), page);
    EXPECT_EQ(dialog.GetTree()->currentItem(), page->GetTreeItem());
    QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsEnded());
    QTest::mouseClick(Cancel(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5920, 5920, 5920}));
}

// The HTML tag: heading 2 shows "<H2>"; choosing "<P>" stores 0.
TEST_F(TextFormatDialogTest, HtmlTagIsChosenFromTheList)
{
    TextStyleOptionsManager dialog(&Doc(), 20334, 0, true);
    CParaAttsDelta para;
    para.Add(ParaInt::HtmlTag, 2);
    dialog.SetParaAtts(para);
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("27013"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->currentItem()->text(), QStringLiteral("<H2>"));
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
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("24445"))->isEnabled());
        ASSERT_EQ(dialog.GetParaInitialDelta()->GetEntries().size(), 1u);
        EXPECT_EQ(dialog.GetParaStyleName(), CString(u"Heading 2"));
        EXPECT_EQ(dialog.GetGlyphStyleName(), CString(u"Strong"));
        EXPECT_EQ(dialog.GetGlyphEditDelta(), dialog.GetGlyphInitialDelta());
    }
    {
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
        EXPECT_EQ(value.GetInt(), 12000);
        EXPECT_TRUE(dialog.GetParaEditDelta()->Contains(CAttKey(ParaInt::LeftIndent)));
    }
    {
        TextStyleOptionsManager dialog(&Doc(), 0, 2, true);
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
    const QColor shadow(128, 128, 128);
    const QColor face(240, 200, 100);
    EXPECT_EQ(TextStyleTitleBand::ColumnColour(shadow, face, 0, 100), shadow);
    const QColor middle = TextStyleTitleBand::ColumnColour(shadow, face, 50, 100);
    EXPECT_EQ(middle, QColor(183, 163, 114));
    const QColor last = TextStyleTitleBand::ColumnColour(shadow, face, 99, 100);
    EXPECT_LE(last.red(), 240);
    EXPECT_GE(last.red(), 238);
    EXPECT_EQ(TextStyleTitleBand::ColumnColour(shadow, face, 400, 100), face);
}

// The alignment and spacing page, by its edge cases. Each row opens the
// page on the paragraph, acts on it and checks what OK stores.
TEST_F(TextFormatDialogTest, AlignmentAndSpacingPage)
{
    using Act = std::function<void(PFOptionsSpacing&)>;
    using Check = std::function<void(const CParaAttsDelta&, const PFOptionsSpacing&)>;
    struct Case
    {
        const char* name;
        std::vector<std::pair<ParaInt::Type, int>> ints;
        std::vector<std::pair<ParaFloat::Type, double>> floats;
        Act act;
        Check check;
    };
    auto type = [](PFOptionsSpacing& page, UINT id, const QString& text) {
        auto* edit = page.findChild<VUIUnitEdit*>(QString::number(id));
        ASSERT_TRUE(edit);
        edit->setText(text);
    };
    auto intOf = [](const CParaAttsDelta& delta, ParaInt::Type key) {
        CAttValue value;
        return delta.Get(CAttKey(key), value) ? value.GetInt() : INT_MIN;
    };
    auto floatOf = [](const CParaAttsDelta& delta, ParaFloat::Type key) {
        CAttValue value;
        return delta.Get(CAttKey(key), value) ? value.GetFloat() : -1.0;
    };
    const std::vector<Case> cases = {
        {"a hanging indent of 18 points on a left indent of 36",
         {{ParaInt::LeftIndent, 36000}, {ParaInt::FirstIndent, -18000}}, {},
         [&](PFOptionsSpacing& page) {
             auto* left = page.findChild<VUIUnitEdit*>(QStringLiteral("25383"));
             EXPECT_EQ(left->text(), VUIUnitEdit::FormatValue(18000, left->GetDisplayUnit()));
             EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("26140"))->currentText(), QStringLiteral("Hanging"));
             auto* by = page.findChild<VUIUnitEdit*>(QStringLiteral("26759"));
             EXPECT_EQ(by->text(), VUIUnitEdit::FormatValue(18000, by->GetDisplayUnit()));
             type(page, 25383, QStringLiteral("24pt"));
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
             ASSERT_GT(page.GetNaturalHeight(), 0);
             EXPECT_EQ(intOf(delta, ParaInt::LeadingKind), 3);
             const double expected =
                 std::round(double(page.GetNaturalHeight()) / page.GetPointSize() * 10000) / 10000;
             EXPECT_DOUBLE_EQ(floatOf(delta, ParaFloat::LineSpacing), expected);
         }},
        {"Exactly after Double stores twice the natural height", {}, {},
         [](PFOptionsSpacing& page) {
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
             EXPECT_EQ(right->text(), VUIUnitEdit::FormatValue(0, right->GetDisplayUnit()));
         },
         [&](const CParaAttsDelta& delta, const PFOptionsSpacing&) {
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
        dialog.layout()->activate();
        ExpectMatchesGolden(page->grab().toImage(), name);
    }
}

} // namespace
