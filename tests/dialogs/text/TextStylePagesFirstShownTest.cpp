#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <map>
#include <vector>

#include "dialogs/text/PFOptionsSpacing.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "document/DornelDoc.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "support/document/DocumentFixture.h"

using namespace Story;

namespace {

constexpr UINT kGeneral = 20143;
constexpr UINT kStylePage = 20144;
constexpr UINT kFont = 20147;
constexpr UINT kSpacing = 20146;
constexpr UINT kLanguage = 20148;
constexpr UINT kAlignment = 20340;
constexpr UINT kHtml = 20334;
constexpr UINT kBullets = 20141;
constexpr UINT kWebBullets = 20588;
constexpr UINT kAllCapsBox = 24076;
constexpr UINT kLeftIndentEdit = 25383;

// What every control of a page shows, keyed by its place among the page's
// widgets, its kind and its name.
using ControlValues = std::map<QString, QString>;

ControlValues ValuesOf(const QWidget& page)
{
    ControlValues values;
    int place = 0;
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        QString value;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            value = edit->text();
        else if (const auto* combo = qobject_cast<const QComboBox*>(control))
            value = QStringLiteral("%1 %2 of %3").arg(combo->currentIndex()).arg(combo->currentText()).arg(combo->count());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            value = QStringLiteral("%1 %2").arg(button->isChecked()).arg(button->text());
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
            value = spin->text();
        else if (const auto* list = qobject_cast<const QListWidget*>(control))
            value = QStringLiteral("%1 of %2").arg(list->currentRow()).arg(list->count());
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
            value = text->toPlainText();
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            value = label->text();
        value += QStringLiteral(" enabled %1 visible %2").arg(control->isEnabled()).arg(control->isVisibleTo(&page));
        const QString key = QStringLiteral("%1 %2 %3")
                                .arg(place++, 3, 10, QLatin1Char('0'))
                                .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName());
        values[key] = value;
    }
    return values;
}

// A site with a paragraph style on the default, and text formatted beyond
// its style: larger, bold, in a language, expanded, indented with a
// hanging first line, aligned right, a heading.
class TextStylePagesFirstShownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CStyle heading(CString(u"Heading 1"), true);
        heading.SetBasedOn(Sheet()->GetDefaultParaStyleName());
        // Below the listed priority: the General page's unticked box makes it 10.
        heading.SetListingPriority(5);
        CGlyphAttsDelta headingGlyphs;
        headingGlyphs.Add(GlyphInt::Size, 18000);
        heading.SetGlyphAttsDelta(&headingGlyphs);
        CParaAttsDelta headingParas;
        headingParas.Add(ParaInt::SpaceBefore, 6000);
        heading.SetParaAttsDelta(&headingParas);
        Sheet()->Add(heading);
        m_glyphs.Add(GlyphInt::Size, 14000);
        m_glyphs.Add(GlyphInt::Weight, 700);
        m_glyphs.Add(GlyphInt::Language, 2057);
        m_glyphs.Add(GlyphBool::SpacingIsFraction, true);
        m_glyphs.Add(GlyphFloat::LetterSpacingFraction, 0.05);
        m_paras.Add(ParaInt::LeftIndent, 36000);
        m_paras.Add(ParaInt::FirstIndent, -18000);
        m_paras.Add(ParaInt::Alignment, 2);
        m_paras.Add(ParaInt::HtmlTag, 2);
        TextStyleOptionsManager::ForgetRememberedPages();
    }
    void TearDown() override { TextStyleOptionsManager::ForgetRememberedPages(); }

    CStyleSheet* Sheet() { return m_site.GetDocument().GetStoryRoot()->GetStyleSheet(); }

    struct Setting
    {
        int mode;
        bool web;
        bool style; // a style's definition rather than text in place
    };

    // The dialog opened on the fixture's text or style, on the start page.
    std::unique_ptr<TextStyleOptionsManager> Open(const Setting& setting, UINT start)
    {
        TextStyleOptionsManager::ForgetRememberedPages();
        auto dialog = std::make_unique<TextStyleOptionsManager>(&m_site.GetDocument(), int(start), setting.mode, true);
        dialog->SetWebText(setting.web);
        if (setting.style)
            dialog->SetStyle(Sheet()->Get(CString(u"Heading 1")));
        else {
            dialog->SetGlyphAtts(m_glyphs);
            dialog->SetParaAtts(m_paras);
        }
        dialog->InitDialog();
        dialog->show();
        return dialog;
    }

    DocumentFixture m_site;
    CGlyphAttsDelta m_glyphs;
    CParaAttsDelta m_paras;
};

struct PageCase
{
    UINT page;
    int mode;
    bool web;
    bool style;
    UINT probe;        // a control showing the fixture's format; 0: none beyond the defaults
    const char* shows; // what it shows
};

// What the named control of the page shows.
QString ShownBy(const ControlValues& values, UINT id)
{
    const QString name = QStringLiteral(" %1").arg(id);
    for (const auto& [key, value] : values)
        if (key.endsWith(name))
            return value;
    return QString();
}

// Each page built when first shown, straight after the open or after every
// other page, shows what it shows when it is the page built at open.
TEST_F(TextStylePagesFirstShownTest, APageBuiltWhenFirstShownShowsWhatItShowsBuiltAtOpen)
{
    const PageCase cases[] = {
        {kStylePage, 0, false, false, 24637, "Font: 14pt, Bold"},
        {kFont, 0, false, false, 25015, "5 14 pt"},
        {kSpacing, 0, false, false, 26758, "1 Expanded"},
        {kLanguage, 0, false, false, 25347, "English (United Kingdom)"},
        {kAlignment, 0, false, false, 26140, "2 Hanging"},
        {kHtml, 0, false, false, 27013, "2 of 7"},
        {kBullets, 0, false, false, 0, nullptr},
        {kWebBullets, 0, true, false, 0, nullptr},
        {kGeneral, 2, false, true, 24637, "Font: 18pt + Space before: 6pt"},
        {kFont, 2, false, true, 25015, "7 18 pt"},
        {kAlignment, 2, false, true, 26140, "0 None"},
        {kGeneral, 1, false, false, 26960, "Style1"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " in mode " << c.mode << (c.web ? " (web)" : ""));
        const Setting setting{c.mode, c.web, c.style};
        const std::unique_ptr<TextStyleOptionsManager> atOpen = Open(setting, c.page);
        ASSERT_NE(atOpen->GetShownPage(), nullptr);
        ASSERT_EQ(atOpen->GetShownPage()->GetID(), c.page);
        const ControlValues expected = ValuesOf(*atOpen->GetShownPage());
        ASSERT_FALSE(expected.empty());
        if (c.probe)
            EXPECT_TRUE(ShownBy(expected, c.probe).contains(QString::fromUtf8(c.shows)))
                << c.probe << " shows " << ShownBy(expected, c.probe).toStdString();

        // Opened on another page: this one has no controls until it is shown.
        const UINT other = atOpen->GetPages().front()->GetID() == c.page ? atOpen->GetPages().back()->GetID()
                                                                          : atOpen->GetPages().front()->GetID();
        const std::unique_ptr<TextStyleOptionsManager> later = Open(setting, other);
        ASSERT_EQ(later->GetShownPage()->GetID(), other);
        TextStylesOptionsManagerPage* page = later->GetPage(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
        ASSERT_TRUE(later->SelectPage(c.page));
        EXPECT_EQ(ValuesOf(*page), expected) << "shown after the start page";

        // Every other page visited first, in reverse tree order.
        const std::unique_ptr<TextStyleOptionsManager> last = Open(setting, other);
        const std::vector<TextStylesOptionsManagerPage*>& pages = last->GetPages();
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            if ((*it)->GetID() != c.page)
                ASSERT_TRUE(last->SelectPage((*it)->GetID()));
        ASSERT_TRUE(last->SelectPage(c.page));
        EXPECT_EQ(ValuesOf(*last->GetShownPage()), expected) << "shown after every other page";
    }
}

struct VisitCase
{
    const char* name;
    UINT start;
    std::vector<UINT> visits; // shown in turn; the changes are made as their pages come
    bool capitals;            // the Font page's All caps ticked
    bool indent;              // the Alignment page's left indent typed as 24pt
};

void MakeChanges(TextStyleOptionsManager& dialog, const VisitCase& c)
{
    auto change = [&](UINT id) {
        if (id == kFont && c.capitals) {
            auto* box = dialog.GetShownPage()->findChild<QCheckBox*>(QString::number(kAllCapsBox));
            ASSERT_NE(box, nullptr);
            box->click();
        }
        if (id == kAlignment && c.indent) {
            auto* page = dynamic_cast<PFOptionsSpacing*>(dialog.GetShownPage());
            ASSERT_NE(page, nullptr);
            page->findChild<VUIUnitEdit*>(QString::number(kLeftIndentEdit))->setText(QStringLiteral("24pt"));
            page->EnterLeftIndent();
        }
    };
    change(c.start);
    for (UINT id : c.visits) {
        ASSERT_TRUE(dialog.SelectPage(id));
        change(id);
    }
}

// OK with pages never shown: the text's deltas hold the visited pages'
// changes and nothing else, in whatever order the pages were visited.
TEST_F(TextStylePagesFirstShownTest, OkChangesOnlyWhatTheVisitedPagesChanged)
{
    const VisitCase cases[] = {
        {"nothing visited, nothing changed", kFont, {}, false, false},
        {"capitals on the start page", kFont, {}, true, false},
        {"indent on a page shown later", kFont, {kAlignment}, false, true},
        {"both, with pages between", kStylePage, {kLanguage, kFont, kHtml, kAlignment, kBullets}, true, true},
        {"both, the other way round", kBullets, {kAlignment, kSpacing, kFont}, true, true},
    };
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TextStyleOptionsManager> dialog = Open({0, false, false}, c.start);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) { MakeChanges(*dialog, c); });
        ASSERT_EQ(dialog->DoModal(), IDOK);

        CGlyphAttsDelta glyphs(*dialog->GetGlyphEditDelta());
        glyphs.Remove(CAttKey(GlyphInt::Forced));
        CGlyphAttsDelta expectedGlyphs;
        if (c.capitals)
            expectedGlyphs.Add(GlyphBool::AllCaps, true);
        EXPECT_TRUE(glyphs == expectedGlyphs);
        CParaAttsDelta expectedParas;
        if (c.indent) {
            // 24pt to the text's first line, which hangs 18pt: the left edge moves to 42pt.
            expectedParas.Add(ParaInt::LeftIndent, 42000);
        }
        EXPECT_TRUE(*dialog->GetParaEditDelta() == expectedParas);
    }
}

// A style edited with its General page never shown is named and linked as
// when the page was shown, and takes only the visited pages' changes.
TEST_F(TextStylePagesFirstShownTest, AStyleKeepsWhatItsUnvisitedPagesHold)
{
    const CStyle* before = Sheet()->Get(CString(u"Heading 1"));
    ASSERT_NE(before, nullptr);
    for (const bool visitGeneral : {false, true}) {
        SCOPED_TRACE(visitGeneral ? "General visited" : "General never shown");
        const std::unique_ptr<TextStyleOptionsManager> dialog = Open({2, false, true}, kFont);
        const VisitCase c{"", kFont, {kAlignment}, true, true};
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            MakeChanges(*dialog, c);
            if (visitGeneral)
                dialog->SelectPage(kGeneral);
        });
        ASSERT_EQ(dialog->DoModal(), IDOK);
        const Kernel::CPtr<CStyle> made = dialog->MakeStyle();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetName(), before->GetName());
        EXPECT_EQ(made->GetBasedOn(), before->GetBasedOn());
        EXPECT_EQ(made->GetNextStyle(), before->GetNextStyle());
        EXPECT_EQ(made->GetFollowOn(), before->GetFollowOn());
        EXPECT_EQ(made->GetListingPriority(), int(CStyle::kListedPriority)) << "as the page's box settles it";

        CGlyphAttsDelta expectedGlyphs(before->GetGlyphAttsDelta());
        expectedGlyphs.Add(GlyphBool::AllCaps, true);
        EXPECT_TRUE(made->GetGlyphAttsDelta() == expectedGlyphs);
        CParaAttsDelta expectedParas(before->GetParaAttsDelta());
        expectedParas.Add(ParaInt::LeftIndent, 24000);
        EXPECT_TRUE(made->GetParaAttsDelta() == expectedParas);
    }
}

} // namespace
