// Objects keep their object styles through save and open: the styles in
// use are marked before the sheet is written, and after reading each
// object is attached to the document's style of its id, or to none.

#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// Each test loops over both forms with a new StyledSite for each, so marks left by one save cannot
// pass for the result of the next.
enum class Form
{
    Package,
    Compound
};

// The style is in the default category before the pointer is returned, so callers may assign it to
// objects at once and find it in the sheet by its id.
ObStyle* AddStyle(DornelDoc& document, const char16_t* label)
{
    auto* style = new ObStyle;
    style->SetLabel(label);
    style->AddAttribute(new ObStyleAtt(ObStyleKind::BrushFill));
    // The attribute and the set of defined ids are filled separately; both name BrushFill, so what
    // the style says it defines agrees with what it carries.
    style->GetDefinedIds().Add(ObStyleKind::BrushFill);
    document.GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(style);
    return style;
}

bool Save(DornelDoc& document, const QString& path, Form form)
{
    return form == Form::Package ? document.SavePackageFile(CString(path)) : document.SaveCompoundFile(CString(path));
}

// Serves as trace text and as file name. The two names must differ, because both forms are written
// into the same TempDir.
const char* Name(Form form)
{
    return form == Form::Package ? "package" : "compound";
}

// Three styles: "Used" by two boxes on two pages, "Notes" only by the box
// on the non-printing layer, "Idle" by none.
struct StyledSite
{
    StyledSite()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        DornelDoc& document = fixture.GetDocument();
        document.SetQuiet(true);
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        used = AddStyle(document, u"Used");
        notes = AddStyle(document, u"Notes");
        idle = AddStyle(document, u"Idle");
        // A and E share one style, N has its own, and B is left without any. The tests on opened
        // documents count on this spread, including the bare B.
        fixture.Find(u"A")->SetObjectStyle(used.get());
        fixture.Find(u"E")->SetObjectStyle(used.get());
        fixture.Find(u"N")->SetObjectStyle(notes.get());
    }
    // Declared before the style pointers, so it is destroyed after them: the pointers let go of
    // their styles while the document still exists.
    DocumentFixture fixture;
    ObStylePtr used, notes, idle;
};

} // namespace

TEST(ObjectStylesKept, SavingMarksExactlyTheStylesObjectsOnPrintingLayersUse)
{
    TempDir dir;
    for (Form form : {Form::Package, Form::Compound}) {
        SCOPED_TRACE(Name(form));
        StyledSite site;
        // Set by hand so the save has a stale mark to clear. Without this line the check on Idle
        // would also pass if saving only ever set marks and never reset them.
        site.idle->SetUsed(true);
        ASSERT_TRUE(Save(site.fixture.GetDocument(), dir.File(QString::fromLatin1(Name(form))), form));
        EXPECT_TRUE(site.used->IsUsed());
        EXPECT_FALSE(site.notes->IsUsed()) << "used only on a non-printing layer";
        EXPECT_FALSE(site.idle->IsUsed());
    }
}

TEST(ObjectStylesKept, OpenedObjectsAreAttachedToTheStyleOfTheirId)
{
    TempDir dir;
    for (Form form : {Form::Package, Form::Compound}) {
        SCOPED_TRACE(Name(form));
        StyledSite site;
        // The names carry no extension, so opening has to cope with both forms without one to go
        // by.
        const QString path = dir.File(QString::fromLatin1(Name(form)));
        ASSERT_TRUE(Save(site.fixture.GetDocument(), path, form));
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
        ObStyleSheet& sheet = opened.GetObjectStyleSheet();
        // Looked up by id in the opened document's own sheet. The pointers held by the site belong
        // to the document that was saved and would never equal those of the opened one.
        ObStyle* used = sheet.FindStyle(site.used->GetId());
        // Notes is found here although saving leaves it marked as not used: the mark does not
        // decide whether a style comes back with the sheet.
        ObStyle* notes = sheet.FindStyle(site.notes->GetId());
        // Stops here if a style was lost. Otherwise a null style would equal the null of an
        // unattached box, and the comparisons below would pass for the wrong reason.
        ASSERT_TRUE(used && notes);
        EXPECT_EQ(DocumentFixture::Find(opened, u"A")->GetObjectStyle(), used);
        EXPECT_EQ(DocumentFixture::Find(opened, u"E")->GetObjectStyle(), used);
        EXPECT_EQ(DocumentFixture::Find(opened, u"N")->GetObjectStyle(), notes);
        EXPECT_EQ(DocumentFixture::Find(opened, u"B")->GetObjectStyle(), nullptr);
    }
}

TEST(ObjectStylesKept, ObjectsOfAStyleNoLongerInTheSheetOpenWithoutStyle)
{
    TempDir dir;
    for (Form form : {Form::Package, Form::Compound}) {
        SCOPED_TRACE(Name(form));
        StyledSite site;
        ObStyleCategory* category = site.fixture.GetDocument().GetObjectStyleSheet().GetDefaultCategory(false);
        // Only the category lets go of the style; the site's own pointer still holds it and A and
        // E still refer to it. The file is therefore saved with two objects whose style is not in
        // the sheet.
        ASSERT_TRUE(category && category->RemoveStyle(site.used.get()));
        const QString path = dir.File(QString::fromLatin1(Name(form)));
        ASSERT_TRUE(Save(site.fixture.GetDocument(), path, form));
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
        EXPECT_EQ(DocumentFixture::Find(opened, u"A")->GetObjectStyle(), nullptr);
        EXPECT_EQ(DocumentFixture::Find(opened, u"E")->GetObjectStyle(), nullptr);
        // Shows that reading still attaches styles in this file, so the two nulls above come from
        // the removed style and not from attaching having failed altogether.
        EXPECT_NE(DocumentFixture::Find(opened, u"N")->GetObjectStyle(), nullptr);
    }
}

// Texts that try to break out of where a page writes them, as style and
// category names: the stored forms keep them as they are.
TEST(ObjectStylesKept, AttackStringsAsStyleAndCategoryNamesComeBackUnchanged)
{
    const QStringList texts = AttackStrings();
    // An empty list would let the loops below pass without having checked a single name.
    ASSERT_FALSE(texts.isEmpty());
    TempDir dir;
    for (Form form : {Form::Package, Form::Compound}) {
        SCOPED_TRACE(Name(form));
        StyledSite site;
        ObStyleSheet& sheet = site.fixture.GetDocument().GetObjectStyleSheet();
        // Entry i holds the category and style ids made for texts[i]. Finding them again by id
        // keeps the lookup apart from the names, which are the thing under test.
        std::vector<std::pair<VCCryptoID, VCCryptoID>> ids;
        for (const QString& text : texts) {
            ObStyleCategoryPtr category(new ObStyleCategory(CString(text), VCCryptoID::GenerateId(), true));
            sheet.AddCategory(category.get());
            ObStylePtr style(new ObStyle);
            style->SetLabel(CString(text));
            style->AddAttribute(new ObStyleAtt(ObStyleKind::BrushFill));
            category->AddStyle(style.get());
            ids.emplace_back(category->GetId(), style->GetId());
        }
        const QString path = dir.File(QString::fromLatin1(Name(form)));
        ASSERT_TRUE(Save(site.fixture.GetDocument(), path, form));
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const ObStyleCategory* category = opened.GetObjectStyleSheet().FindCategory(ids[i].first);
            const ObStyle* style = opened.GetObjectStyleSheet().FindStyle(ids[i].second);
            // The text is added to the failure message because one file holds the whole list, and
            // the form's trace alone would not tell which name was lost.
            ASSERT_TRUE(category && style) << texts[i].toStdString();
            EXPECT_EQ(category->GetName().ToQString(), texts[i]);
            EXPECT_EQ(style->GetLabel().ToQString(), texts[i]);
        }
    }
}
