// The Font page: each face's status, the page filter, one font's and the
// ticked fonts' substitutions (both marking the document modified), and
// ticks kept over a new activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "SiteManagerSite.h"
#include "dialogs/FontMapperDlg.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerFont.h"
#include "web/sitemanager/ui/WebSiteManagerFontListCtrl.h"
#include "dialogs/WebTreeComboEx.h"

namespace {

using Fonts = WebSiteManagerFontListCtrl;

// The provider is a function-local static, so the address handed to each frame layout stays valid
// after the helper returns and is shared by every frame in these tests.
Story::FixedMetricsFontProvider& Metrics()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// Puts one text frame on the spread's next layer, its story attached to the document's text root.
// The whole text carries a single face, so each call contributes exactly one font name for the
// page to find.
void AddFrame(DornelDoc& document, Spread* spread, const char16_t* text, const char16_t* face)
{
    auto* frame = new Frame;
    frame->SetSize(CSize(300000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 100000));
    spread->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&Metrics());
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(face));
    // Only the font name is overridden; the other glyph attributes come from a copy of the
    // defaults, leaving the shared default object as it was.
    frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    frame->Uncompose();
}

// "Home" uses an installed face and one the machine lacks, "About" a face
// with a character it has no glyph for.
struct FontSite
{
    FontSite()
    {
        DornelDoc& document = site.GetDocument();
        AddFrame(document, site.SpreadNamed(QStringLiteral("Home")), u"plain words", u"DejaVu Sans");
        AddFrame(document, site.SpreadNamed(QStringLiteral("Home")), u"absent words", u"Absent Face");
        // U+4E00 is a CJK ideograph that DejaVu Serif does not cover, while the letters around it
        // are ordinary Latin. One such character is enough to give the face its unsupported
        // status.
        AddFrame(document, site.SpreadNamed(QStringLiteral("About")), u"a \u4E00 sign", u"DejaVu Serif");
        // Cleared after the frames are built, so that a later IsModified() result reflects what
        // the test did and not this setup.
        document.SetModifiedFlag(false);
    }
    SiteManagerSite site;
};

// Shows the dialog over a site and looks up the font page and its list. It keeps a reference to
// the site's document, so the site must outlive it; the tests declare the FontSite first, which
// makes it the last to be destroyed.
struct OpenPage
{
    explicit OpenPage(SiteManagerSite& site) : document(site.GetDocument()), dialog(&document, nullptr, 0, 17)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        // The cast gives null when the current page is of another type, and the list is then null
        // too. Tests therefore assert the list before calling the helpers below, which use it
        // unchecked.
        page = dynamic_cast<WebSiteManagerFont*>(dialog.GetCurrentPage());
        list = page ? page->GetFontList() : nullptr;
    }
    // The match is exact and case-sensitive. Returns -1 when no row has the name.
    int RowNamed(const QString& name) const
    {
        for (int row = 0; row < list->GetRowCount(false); ++row)
            if (list->GetItemText(row, Fonts::NameColumn).ToQString() == name)
                return row;
        return -1;
    }
    QString Status(const QString& name) const
    {
        const int row = RowNamed(name);
        // A missing row gives a null string, so a status comparison fails instead of reading row
        // -1.
        return row < 0 ? QString() : list->GetItemText(row, Fonts::StatusColumn).ToQString();
    }
    // Must stay declared before the dialog: members are initialised in declaration order, and the
    // dialog's constructor argument is taken through this reference.
    DornelDoc& document;
    WebSiteManager dialog;
    WebSiteManagerFont* page = nullptr;
    Fonts* list = nullptr;
};

// Picks the first available font in the mapping dialog and adds it.
ScriptedDialogs::Action AddFirstAvailable(QString* added = nullptr)
{
    // The pointer is captured by value and written only when the dialog runs, so the string it
    // points to must still exist then. The reference cast throws if another kind of window opens.
    return [added](QWidget& window) {
        auto& mapper = dynamic_cast<FontMapperDlg&>(window);
        QListWidget* available = mapper.GetAvailableList();
        ASSERT_GT(available->count(), 0);
        available->setCurrentRow(0);
        if (added)
            *added = available->item(0)->text();
        mapper.OnAdd();
    };
}

} // namespace

TEST(WebSiteManagerFontTest, EachFaceShowsItsStatusAndThePageFilterNarrowsTheRows)
{
    FontSite fonts;
    OpenPage open(fonts.site);
    ASSERT_TRUE(open.list);
    EXPECT_EQ(open.list->GetRowCount(false), 3);
    EXPECT_EQ(open.Status(QStringLiteral("DejaVu Sans")), QStringLiteral("OK"));
    EXPECT_EQ(open.Status(QStringLiteral("Absent Face")), QStringLiteral("Missing"));
    EXPECT_EQ(open.Status(QStringLiteral("DejaVu Serif")), QStringLiteral("Unsupported characters used"));

    // "About" holds just the DejaVu Serif frame, so three rows shrink to one; a null spread lifts
    // the filter and brings back all three.
    open.list->ShowFontRows(fonts.site.SpreadNamed(QStringLiteral("About")));
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    EXPECT_EQ(open.list->GetItemText(0, Fonts::NameColumn), CString(u"DejaVu Serif"));
    open.list->ShowFontRows(nullptr);
    EXPECT_EQ(open.list->GetRowCount(false), 3);
}

TEST(WebSiteManagerFontTest, OneFontsSubstitutionChangesTheMapAndMarksTheDocument)
{
    FontSite fonts;
    OpenPage open(fonts.site);
    ASSERT_TRUE(open.list);
    const int row = open.RowNamed(QStringLiteral("Absent Face"));
    ASSERT_GE(row, 0);
    {
        // Cancel changes nothing.
        ScriptedDialogs dialogs;
        // The action still adds a font inside the mapper before cancelling, so this checks that a
        // pending choice is dropped, not merely that an untouched dialog does nothing.
        dialogs.AnswerCancel(AddFirstAvailable());
        open.list->EditSubstitutions(row);
    }
    EXPECT_FALSE(open.document.GetFontMap()->GetMap(CString(u"Absent Face")));
    EXPECT_FALSE(open.document.IsModified());
    QString added;
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(AddFirstAvailable(&added));
        open.list->EditSubstitutions(row);
    }
    const VCMappedFonts* map = open.document.GetFontMap()->GetMap(CString(u"Absent Face"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->GetCount(), 1);
    EXPECT_TRUE(open.document.IsModified());
    // The same row index is used after the edit, so this also relies on the row keeping its place.
    EXPECT_EQ(open.list->GetItemText(row, Fonts::SubstitutionsColumn),
              Fonts::SubstitutionsText(*open.document.GetFontMap(), CString(u"Absent Face")));
    EXPECT_TRUE(open.list->GetItemText(row, Fonts::SubstitutionsColumn).ToQString().startsWith(
        map->Get(0).GetFaceName().ToQString()));
}

TEST(WebSiteManagerFontTest, TheFooterAddsOneChoiceToEveryTickedFont)
{
    FontSite fonts;
    OpenPage open(fonts.site);
    ASSERT_TRUE(open.list);
    // A tick is the value 1 in the name column's cell, set here directly instead of through a
    // click.
    for (const char16_t* name : {u"Absent Face", u"DejaVu Serif"})
        open.list->GetRowCells(open.RowNamed(QString::fromUtf16(name)))[Fonts::NameColumn].value = 1;
    {
        ScriptedDialogs dialogs;
        // One answer is scripted for two ticked fonts: a single choice in the dialog has to reach
        // both maps, giving each a count of 1.
        dialogs.AnswerOK(AddFirstAvailable());
        open.list->EditTickedSubstitutions();
    }
    EXPECT_TRUE(open.document.IsModified());
    for (const char16_t* name : {u"Absent Face", u"DejaVu Serif"}) {
        const VCMappedFonts* map = open.document.GetFontMap()->GetMap(CString(name));
        ASSERT_TRUE(map) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(map->GetCount(), 1);
        EXPECT_FALSE(open.list->GetItemText(open.RowNamed(QString::fromUtf16(name)), Fonts::SubstitutionsColumn)
                         .IsEmpty());
    }
    // The unticked font must still have no map at all.
    EXPECT_FALSE(open.document.GetFontMap()->GetMap(CString(u"DejaVu Sans")));
}

TEST(WebSiteManagerFontTest, TickedFontsStayTickedOverANewActivation)
{
    FontSite fonts;
    OpenPage open(fonts.site);
    ASSERT_TRUE(open.list);
    open.list->GetRowCells(open.RowNamed(QStringLiteral("Absent Face")))[Fonts::NameColumn].value = 1;
    // Initialises the list again for the same document, as a new activation would. The tick has to
    // survive this call.
    open.list->InitForDocument(&open.document, nullptr, false);
    EXPECT_EQ(open.list->GetRowCount(false), 3);
    // Checks every row, so a tick that was lost and one that moved to another font both fail:
    // Absent Face must hold 1, the two DejaVu faces 0.
    for (int row = 0; row < open.list->GetRowCount(false); ++row)
        EXPECT_EQ(open.list->GetRowCells(row)[Fonts::NameColumn].value,
                  open.list->GetItemText(row, Fonts::NameColumn) == CString(u"Absent Face") ? 1 : 0)
            << row;
}
