/*
 * Checks how a fragment of six HTML parts is expanded from a product source into plain page code.
 * ListFragment builds the fragment, Products writes the small database behind it, and MergeCode or
 * a whole MergeInSituCmd then runs the merge, after which the tests compare the resulting text
 * exactly. Body text is read with GetCode, while head text is read back as an annotation through
 * Code. The later tests feed awkward strings through two kinds of source and expect them to arrive
 * unchanged. Files live in a TempDir that each test declares before the objects whose providers
 * name them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "document/DornelDoc.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/CVDBEdit.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeInSituCmd.h"
#include "merge/MiniMergeObjectsVisitor.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "support/DatabaseFixtures.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "web/ecommerce/MergeHTMLFragment.h"
#include "web/forms/WebFormEditObject.h"

namespace {

using F = MergeHTMLFragment;

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// Builds the text of a merge field by putting the name in place of "%s" in the program's own
// format string, so the tests do not depend on how field marks look. QString::replace changes its
// object, hence the local copy.
CString Field(const char* name)
{
    QString format = Story::CGlyphMerge::GetGlyphMergeFormatString().ToQString();
    return CString(format.replace(QStringLiteral("%s"), QString::fromUtf8(name)));
}

// A placement without an annotation gives "(none)" rather than an empty string, so a comparison
// tells missing head code from head code that is empty.
CString Code(const MergeHTMLFragment& fragment, int placement)
{
    const CString* code = fragment.GetAnnotationPart().FindAnnotation(placement);
    return code ? *code : CString(u"(none)");
}

// A product file of three records.
CVDB_MM_Provider* Products(TempDir& dir)
{
    // The default locale is process-wide and stays set after this helper returns. Setting it here
    // keeps the data independent of the machine's own regional settings.
    QLocale::setDefault(QLocale::c());
    const QString path = dir.File(QStringLiteral("products.vdb"));
    // The first row names the columns and the other three are the records. The prices 2, 3 and 5
    // differ, so the head text ".p2{}.p3{}.p5{}" shows both the order and that no record was used
    // twice.
    WriteAll(path, "\"product\",\"price\"\r\n\"Pen\",\"2\"\r\n\"Ink\",\"3\"\r\n\"Pad\",\"5\"\r\n");
    return new CVDB_MM_Provider(CString(path));
}

// Returns a raw pointer: some tests wrap it in a unique_ptr, others add it to a layer. Body and
// head each get a preamble, a repeating part and a postamble, and each repeating part uses a
// different column, so a mix-up of the two would show in the result.
MergeHTMLFragment* ListFragment(TempDir& dir, bool withSource)
{
    auto* fragment = new MergeHTMLFragment;
    fragment->SetSize(CSize(100000, 50000));
    fragment->SetPart(F::kBodyPreamble, CString(u"<ul>"));
    fragment->SetPart(F::kRepeatingBody, CString(u"<li>") + Field("product") + CString(u"</li>"));
    fragment->SetPart(F::kBodyPostamble, CString(u"</ul>"));
    fragment->SetPart(F::kHeadPreamble, CString(u"<style>"));
    fragment->SetPart(F::kRepeatingHead, CString(u".p") + Field("price") + CString(u"{}"));
    fragment->SetPart(F::kHeadPostamble, CString(u"</style>"));
    if (withSource)
        fragment->SetProvider(Products(dir));
    return fragment;
}

} // namespace

// Preamble, one list item per product and postamble, in the head and in
// the body; the fragment is an ordinary one afterwards.
TEST(MergeHTMLFragmentTest, RecordsRepeatBetweenPreambleAndPostamble)
{
    TempDir dir;
    std::unique_ptr<MergeHTMLFragment> fragment(ListFragment(dir, true));
    // Nothing in ListFragment sets the flag, so this confirms the starting state. Without it the
    // EXPECT_FALSE after the merge would prove nothing.
    ASSERT_TRUE(fragment->IsMergeObject());
    fragment->MergeCode();
    EXPECT_EQ(Text(fragment->GetCode()), "<ul><li>Pen</li><li>Ink</li><li>Pad</li></ul>");
    EXPECT_EQ(Text(Code(*fragment, HTMLFragmentObject::kHeadPlacement)), "<style>.p2{}.p3{}.p5{}</style>");
    // After the merge the flag is off, the provider is gone and the six parts are empty; what was
    // built from them remains only as body code and head annotation.
    EXPECT_FALSE(fragment->IsMergeObject());
    EXPECT_EQ(fragment->GetProvider(), nullptr);
    for (int placement : {F::kBodyPreamble, F::kRepeatingBody, F::kBodyPostamble, F::kHeadPreamble,
                          F::kRepeatingHead, F::kHeadPostamble})
        EXPECT_EQ(Text(fragment->GetPart(placement)), "") << placement;
}

// What a repeating part becomes for three records, or without a source.
TEST(MergeHTMLFragmentTest, RepeatingPartsTable)
{
    // The expected bodies show four rules. Text without fields still repeats once per record.
    // Without a source the repeating part is written zero times, but "<ul>" and "</ul>" stay. An
    // unknown field becomes empty text, so "field;" over three records gives ";;;". A field mark
    // with its last character cut off by Left is not a field and comes out literally each time.
    struct Case
    {
        const char* name;
        CString repeating;
        bool withSource;
        std::string body;
    } cases[] = {
        {"no fields", CString(u"<hr>"), true, "<ul><hr><hr><hr></ul>"},
        {"no source", CString(u"<li>") + Field("product"), false, "<ul></ul>"},
        {"an unknown field", Field("colour") + CString(u";"), true, "<ul>;;;</ul>"},
        {"an opening mark without a closing one",
         CString(u"<b>") + Field("product").Left(Field("product").GetLength() - 1), true,
         "<ul><b>" + Text(Field("product").Left(Field("product").GetLength() - 1)) + "<b>" +
             Text(Field("product").Left(Field("product").GetLength() - 1)) + "<b>" +
             Text(Field("product").Left(Field("product").GetLength() - 1)) + "</ul>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::unique_ptr<MergeHTMLFragment> fragment(ListFragment(dir, c.withSource));
        // Replaces the repeating body that ListFragment set; the "<ul>" and "</ul>" around it
        // stay, which is why they appear in each expected body.
        fragment->SetPart(F::kRepeatingBody, c.repeating);
        fragment->MergeCode();
        EXPECT_EQ(Text(fragment->GetCode()), c.body);
    }
}

// A copy owns a source of its own; both stored forms keep the six parts,
// the flag and the source.
TEST(MergeHTMLFragmentTest, CopiesAndStoredForms)
{
    TempDir dir;
    std::unique_ptr<MergeHTMLFragment> fragment(ListFragment(dir, true));
    fragment->m_strCurrency = CString(u"EUR");
    std::unique_ptr<DrawObject> copy(fragment->Clone());
    auto* clone = dynamic_cast<MergeHTMLFragment*>(copy.get());
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->GetProvider(), nullptr);
    // Different pointers show that the clone did not simply take over the original's provider. The
    // stored forms further down are compared by file name instead, since they are read back as new
    // objects.
    EXPECT_NE(clone->GetProvider(), fragment->GetProvider());
    EXPECT_EQ(Text(clone->GetPart(F::kRepeatingBody)), Text(fragment->GetPart(F::kRepeatingBody)));
    EXPECT_EQ(Text(clone->m_strCurrency), "EUR");
    // ListFragment yields a fragment whose flag is on, so the flag is turned off before storing. A
    // reader that ignored the stored flag and kept such a starting value would then be noticed.
    fragment->SetIsMergeObject(false);

    const auto read = ArchiveObjectRoundTrip<MergeHTMLFragment>(*fragment);
    const auto fromProperties = PropertyRoundTrip<MergeHTMLFragment>(*fragment, false);
    for (MergeHTMLFragment* back : {read.get(), fromProperties.get()}) {
        ASSERT_NE(back, nullptr);
        EXPECT_FALSE(back->IsMergeObject());
        EXPECT_EQ(Text(back->GetPart(F::kHeadPostamble)), "</style>");
        EXPECT_EQ(Text(back->GetPart(F::kRepeatingBody)), Text(fragment->GetPart(F::kRepeatingBody)));
        EXPECT_EQ(Text(back->m_strCurrency), "EUR");
        ASSERT_NE(back->GetProvider(), nullptr);
        EXPECT_EQ(back->GetProvider()->GetFilename(), fragment->GetProvider()->GetFilename());
    }
}

// The merge of a site expands its repeating fragments, on the page and
// with their own sources; one already merged stays as it is.
TEST(MergeHTMLFragmentTest, TheSiteMergeExpandsFragments)
{
    TempDir dir;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    // The raw pointer is kept after the layer receives the object. The checks read through it
    // after the merge, so the expansion has to happen in this very object and not in a
    // replacement.
    MergeHTMLFragment* fragment = ListFragment(dir, true);
    doc.GetSpread(1)->GetNextLayer()->AddObject(fragment, true);
    MergeHTMLFragment* done = ListFragment(dir, true);
    // This fragment still has a source and all its parts; only the flag marks it as done. Its code
    // staying "<p>kept</p>" and its provider still being there show that the flag alone decides
    // whether it is expanded.
    done->SetIsMergeObject(false);
    done->SetCode(CString(u"<p>kept</p>"));
    doc.GetSpread(2)->GetNextLayer()->AddObject(done, true);
    doc.SetModifiedFlag(false);

    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();
    EXPECT_EQ(Text(fragment->GetCode()), "<ul><li>Pen</li><li>Ink</li><li>Pad</li></ul>");
    EXPECT_EQ(Text(done->GetCode()), "<p>kept</p>");
    EXPECT_NE(done->GetProvider(), nullptr);
}

// Values that try to break out of where they are written come through a
// merge as the source gives them: as a link's address part, as a form field's text,
// and, in a repeating fragment, as code (the fragment's code is the
// user's).
TEST(MergeHTMLFragmentTest, AttackStringsComeThroughAsTheyAre)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TempDir dir;
    QLocale::setDefault(QLocale::c());
    const QString path = dir.File(QStringLiteral("attacks.vdb"));
    CVDBEdit database;
    database.SetFieldNames({CString(u"product")});
    for (const QString& attack : attacks) {
        database.AddRecord();
        ASSERT_TRUE(database.SetCurrentRecord({CString(attack)}));
    }
    ASSERT_TRUE(database.Save(CString(path)));
    // What the source gives back (the own database format reads entities
    // as the characters they stand for) is what the merge must write.
    QStringList values;
    {
        // The reader must be opened, enabled for merging and moved to a record before a field
        // value is asked for. The block destroys it before the fragment and the area get providers
        // of their own on the same file.
        CVDB_MM_Provider reader{CString(path)};
        ASSERT_TRUE(reader.Open());
        ASSERT_TRUE(reader.EnableMerge());
        for (int r = 0; r < reader.GetRecordCount(); ++r) {
            ASSERT_TRUE(reader.MoveToRecord(r));
            values << reader.GetFieldValue(CString(u"product")).ToQString();
        }
    }
    // Guards the comparisons below: if the reader returned too few records, the merge could match
    // a shortened list and the test would still pass.
    ASSERT_EQ(values.size(), attacks.size());

    auto fragment = std::make_unique<MergeHTMLFragment>();
    // The line break after the field separates the records, so values a and b give "a", break,
    // "b", break. That is why the expected text is the joined list plus one more break.
    fragment->SetPart(F::kRepeatingBody, Field("product") + CString(u"\n"));
    fragment->SetProvider(new CVDB_MM_Provider(CString(path)));
    fragment->MergeCode();
    EXPECT_EQ(fragment->GetCode().ToQString().toStdString(), (values.join(u'\n') + u'\n').toStdString());

    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(0);
    auto* area = new MergeArea(&doc);
    spread->GetNextLayer()->AddObject(area, true);
    area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
    area->SetProvider(new CVDB_MM_Provider(CString(path)));
    area->GetLayoutManager().SetExtendPage(true);
    auto* box = new QuickShape;
    box->SetLabel(CString(u"box"));
    box->SetSize(CSize(20000, 20000));
    auto* link = new Hyperlink;
    // The fixed text before the field is 24 characters long: 8 for the scheme, 12 for the host and
    // 4 for "/?p=". The loop below cuts off that many with mid(24), so the two must change
    // together.
    link->SetURL(CString(u"https://shop.example/?p=") + Field("product"));
    box->SetHyperlink(link);
    area->AddObject(box, true);
    auto* quantity = new WebFormEditObject;
    quantity->SetLabel(CString(u"qty"));
    quantity->SetSize(CSize(20000, 8000));
    quantity->SetInitialText(Field("product"));
    area->AddObject(quantity, true);
    doc.SetModifiedFlag(false);
    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();

    QStringList addresses;
    QStringList texts;
    // Walks only the layer's direct children, so the merged objects are expected on the layer
    // itself and not inside the area. Boxes are recognised by their label and form fields by their
    // type.
    for (Tree* child = spread->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        if (object && object->GetLabel() == CString(u"box"))
            addresses << object->GetHyperlink()->GetURL().ToQString().mid(24);
        if (auto* edit = dynamic_cast<WebFormEditObject*>(child))
            texts << edit->GetInitialText().ToQString();
    }
    // The counts must agree before the loop indexes all three lists with one counter. Comparing by
    // position also requires the objects to come in record order.
    ASSERT_EQ(addresses.size(), values.size());
    ASSERT_EQ(texts.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        EXPECT_EQ(addresses[i].toStdString(), values[i].toStdString());
        EXPECT_EQ(texts[i].toStdString(), values[i].toStdString());
    }
}

// A SQLite table read through unixODBC gives the lines as typed, and a
// repeating fragment over it takes them as its code.
TEST(MergeHTMLFragmentTest, AttackStringsFromASqliteTableBecomeTheFragmentsCode)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TempDir dir;
    const QString path = dir.File(QStringLiteral("attacks.db"));
    bool made = false;
    {
        // Qt wants no QSqlDatabase or QSqlQuery left on a connection when removeDatabase is
        // called, so both live in this block and end before that call.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("attacks"));
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        made = query.exec(QStringLiteral("CREATE TABLE Products (product TEXT)"));
        for (const QString& attack : attacks) {
            // The string is bound as a value, so quotes or semicolons in it stay data and the
            // table holds it exactly as listed.
            query.prepare(QStringLiteral("INSERT INTO Products VALUES (?)"));
            query.addBindValue(attack);
            // After a failed statement the && skips the remaining inserts, and made stays false.
            // It is asserted only after the connection has been removed.
            made = made && query.exec();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("attacks"));
    ASSERT_TRUE(made);

    auto fragment = std::make_unique<MergeHTMLFragment>();
    fragment->SetPart(F::kBodyPreamble, CString(u"<div>\n"));
    fragment->SetPart(F::kRepeatingBody, Field("product") + CString(u"\n"));
    fragment->SetPart(F::kBodyPostamble, CString(u"</div>"));
    fragment->SetProvider(new CADO_MM_Provider(CString(DatabaseFixtures::SqliteConnection(path)), CString(path),
                                               CString(u"Products")));
    fragment->MergeCode();
    // Here the result is compared with the listed strings directly, not with what a reader
    // returned as in the database file test. The break after the last record is the one in front
    // of "</div>".
    EXPECT_EQ(fragment->GetCode().ToQString().toStdString(),
              (QStringLiteral("<div>\n") + attacks.join(u'\n') + QStringLiteral("\n</div>")).toStdString());
}
