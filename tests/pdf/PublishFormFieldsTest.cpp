// Form fields published into a PDF, read back with qpdf and PoDoFo: names,
// types, flags, values, options, actions per event, the calculation order,
// the tab order, and PDF/X, where the fields are drawn instead.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <podofo/podofo.h>

#include "PdfTools.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormComboBoxObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormSignatureObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

using namespace PoDoFo;

namespace {

// Puts form fields on the first page of a small document, publishes it to a PDF and reads the file
// back. Tests call Add or AddEveryKind first, then Publish, then look at the result in one of two
// ways: Fields hands qpdf's view of the form to Named and Value, while the free functions below
// walk the raw PDF objects through PoDoFo. The document and the last publication's warnings are
// shared through members, and Google Test builds a new fixture for each test, so no field carries
// over from one to the next.
class PublishFormFieldsTest : public testing::Test
{
protected:
    PublishFormFieldsTest() { BuildTextSiteDocument(m_Document, QStringLiteral("forms")); }

    // Fields end up on the layer in the order of the calls, and the tests read that order back as
    // the tab order. The pointer returned is to the field already on the layer, so later setters
    // change what gets published.
    template <typename Kind> Kind* Add(const char16_t* name, int row, const char16_t* group = nullptr)
    {
        auto* field = new Kind(CString(name));
        // The group has to be given for radio buttons that belong together: it becomes the name of
        // their common PDF field, and the button's own name becomes its on state.
        if (group)
            field->SetFieldGroup(CString(group));
        // Coordinates are thousandths of a point. Row 0 spans 72 to 92 points down and row 8 spans
        // 312 to 332, so neighbouring rows keep a gap of 10 points and never touch.
        field->FitToRect(CRect(72000, 72000 + 30000 * row, 216000, 92000 + 30000 * row), false);
        m_Document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(field, true);
        return field;
    }

    // The document with one field of every kind, a group of radios, every
    // action kind the viewer runs from a click, and scripts.
    void AddEveryKind()
    {
        auto* text = Add<FormTextFieldObject>(u"Name", 0);
        // Braces, a backslash and quotes are in the value so that any escaping left over, or
        // applied twice, shows up as a difference when it is read back.
        text->SetDefaultString(CString(u"Ana {the} \\ \"first\""));
        text->SetToolTip(CString(u"Your name"));
        text->SetMaxChar(40);
        text->SetRequired(1);
        text->SetAlignment(1);
        auto* total = Add<FormTextFieldObject>(u"Total", 1);
        auto* calculate = new CFormJavaScriptAction;
        // Event 9 is read back as the /C entry of the field's additional actions, and it is also
        // what puts the field into the calculation order. No other field here has one, so that
        // order holds a single entry.
        calculate->SetEvent(9);
        calculate->SetScript(CString(u"event.value = this.getField(\"Name\").value.length;"));
        total->AddAction(calculate);
        auto* format = new CFormJavaScriptAction;
        // Event 7 is read back as /F. Total thus carries two scripts under different events, which
        // must not be chained to each other.
        format->SetEvent(7);
        format->SetScript(CString(u"AFNumber_Format(2, 0, 0, 0, \"\", true);"));
        total->AddAction(format);
        auto* check = Add<FormCheckBoxObject>(u"Agree", 2);
        check->SetCurrentBool(1);
        check->SetDefaultBool(1);
        Add<FormRadioButtonObject>(u"Red", 3, u"Colour");
        auto* blue = Add<FormRadioButtonObject>(u"Blue", 4, u"Colour");
        // Red stays off, so the group's value must come out as the name of the second button and
        // not simply of the first.
        blue->SetCurrentBool(1);
        auto* list = Add<FormListBoxObject>(u"Sizes", 5);
        list->SetItemTextList({CString(u"Small"), CString(u"Large size")});
        // Texts and names pair up by position: index 1 is shown as "Large size" and exported as
        // "L". The default selection below is that zero-based index, so the published value is
        // "L".
        list->SetItemNameList({CString(u"S"), CString(u"L")});
        list->SetDefaultUIntArray({1});
        auto* combo = Add<FormComboBoxObject>(u"Town", 6);
        combo->SetItemTextList({CString(u"Bath"), CString(u"York")});
        // An editable combo box adds the edit flag to the combo flag. Its items get no separate
        // names, so the value read back is the item text itself.
        combo->SetEditable(1);
        combo->SetCurrentString(CString(u"York"));
        auto* button = Add<FormButtonObject>(u"Send", 7);
        auto* go = new CFormGotoAction;
        // Pages count from one here: 2 is the page PoDoFo finds at index 1. No event is set, and
        // the action is still expected in the same chain as the event 0 action added next.
        go->SetDestination(2);
        button->AddAction(go);
        auto* web = new CFormURLAction;
        web->SetEvent(0);
        // The braces are expected in the file as %7B and %7D, while the rest of the address stays
        // as it is.
        web->SetURL(CString(u"https://example.com/a?b={c}"));
        button->AddAction(web);
        auto* enter = new CFormJavaScriptAction;
        enter->SetEvent(2);
        // The braces are in the wrong order and the backslashes are doubled, so a writer that
        // balanced or unescaped the script would change it.
        enter->SetScript(CString(u"app.alert(\"} \\\\ {\");"));
        button->AddAction(enter);
        auto* submit = new CFormSubmitAction;
        submit->SetEvent(1);
        submit->SetURL(CString(u"https://example.com/submit"));
        // Export method 2 is expected as bit 1 << 5 in the flags of the submit action, the bit
        // that PDF assigns to XFDF.
        submit->SetExportMethod(2);
        button->AddAction(submit);
        Add<FormSignatureObject>(u"Signed", 8);
    }

    // Can be called again on the same document with another path or level. Settings other than the
    // compatibility keep their defaults. When the document cannot be begun it returns false at
    // once and m_Warnings keeps its former content.
    bool Publish(const QString& path, int compatibility)
    {
        PublishPDFSettings settings;
        settings.m_nCompatibility = compatibility;
        PublishPDF publish(&m_Document, settings);
        if (!publish.BeginDocument(CString(path)))
            return false;
        publish.WritePages();
        // The result is held back so that the warnings are collected after the last step,
        // including when that step fails.
        const bool done = publish.EndDocument();
        m_Warnings = publish.GetWarnings();
        return done;
    }

    // qpdf lists one entry per widget, so a radio group appears once for each of its buttons under
    // the same full name. When the output has no form section, each missing step of the lookup
    // gives an empty Qt value and the result is an empty array.
    QJsonArray Fields(const QString& path)
    {
        const ToolRun run = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--json"),
                                                             QStringLiteral("--json-key=acroform"), path});
        return QJsonDocument::fromJson(run.out.toUtf8()).object()[QStringLiteral("acroform")].toObject()
            [QStringLiteral("fields")]
                .toArray();
    }

    // qpdf marks a text that needs more than ASCII with "u:".
    static QString Value(const QJsonObject& field, const char* key = "value")
    {
        // A key that is absent reads as an empty string. PDF names such as /Yes carry no such mark
        // and pass through with their slash.
        const QString text = field[QLatin1String(key)].toString();
        return text.startsWith(QStringLiteral("u:")) ? text.mid(2) : text;
    }

    // Returns the first entry with that full name; for a radio group this is one of several, which
    // is why the widgets of Colour are counted in a loop of their own.
    static QJsonObject Named(const QJsonArray& fields, const char* name)
    {
        for (const QJsonValue& field : fields)
            if (field.toObject()[QStringLiteral("fullname")].toString() == QLatin1String(name))
                return field.toObject();
        // An empty object stands for "not found", and callers test for it with isEmpty.
        return {};
    }

    TempDir m_Dir;
    DornelDoc m_Document;
    // Replaced as a whole by each publication that gets as far as its end, so it holds the
    // warnings of the last one and no sum over several.
    std::vector<CString> m_Warnings;
};

TEST_F(PublishFormFieldsTest, EveryKindReadsBackAtEachLevel)
{
    // The fields are added once and the same document is published three times, so the later
    // levels also show that publishing leaves the fields fit to be published again.
    AddEveryKind();
    for (const int compatibility : {int(PublishPDFSettings::Pdf13), int(PublishPDFSettings::Pdf14),
                                    int(PublishPDFSettings::Pdf15)}) {
        SCOPED_TRACE(compatibility);
        const QString path = m_Dir.File(QStringLiteral("forms%1.pdf").arg(compatibility));
        ASSERT_TRUE(Publish(path, compatibility));
        EXPECT_TRUE(QpdfChecks(path));
        const QJsonArray fields = Fields(path);
        struct Expected
        {
            const char* name;
            const char* type;
            int flags;
        };
        // Required 2, push button 1<<16, radio 1<<15 with no toggle to off
        // 1<<14, combo 1<<17 and edit 1<<18; spell checking and scrolling
        // stay on.
        const Expected expected[] = {
            {"Name", "/Tx", 2},           {"Total", "/Tx", 0},
            {"Agree", "/Btn", 0},         {"Colour", "/Btn", (1 << 15) | (1 << 14)}, {"Sizes", "/Ch", 0},
            {"Town", "/Ch", (1 << 17) | (1 << 18)},         {"Send", "/Btn", 1 << 16},
            {"Signed", "/Sig", 0},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.name);
            const QJsonObject field = Named(fields, e.name);
            // A missing field ends the test here and prints every field qpdf did list.
            ASSERT_FALSE(field.isEmpty()) << QJsonDocument(fields).toJson().toStdString();
            EXPECT_EQ(field[QStringLiteral("fieldtype")].toString(), QLatin1String(e.type));
            // The whole flag word is compared, so one bit too many fails as well. Colour must give
            // 32768 + 16384 = 49152 and Town 131072 + 262144 = 393216.
            EXPECT_EQ(field[QStringLiteral("fieldflags")].toInt(), e.flags);
            EXPECT_EQ(field[QStringLiteral("pageposfrom1")].toInt(), 1);
            // Shown and printed.
            EXPECT_EQ(field[QStringLiteral("annotation")].toObject()[QStringLiteral("annotationflags")].toInt(), 4);
        }
        const QJsonObject name = Named(fields, "Name");
        EXPECT_EQ(Value(name), QStringLiteral("Ana {the} \\ \"first\""));
        EXPECT_EQ(Value(name, "alternativename"), QStringLiteral("Your name"));
        EXPECT_EQ(name[QStringLiteral("quadding")].toInt(), 1);
        EXPECT_EQ(Value(Named(fields, "Agree")), QStringLiteral("/Yes"));
        // The group is one field; its buttons are its widgets, on by their
        // own names.
        EXPECT_EQ(Value(Named(fields, "Colour")), QStringLiteral("/Blue"));
        int colourWidgets = 0;
        for (const QJsonValue& field : fields)
            if (field.toObject()[QStringLiteral("fullname")].toString() == QStringLiteral("Colour")) {
                ++colourWidgets;
                EXPECT_TRUE(field.toObject()[QStringLiteral("isradiobutton")].toBool());
            }
        // Named would be content with one entry; the count proves that both buttons of the group
        // reached the page.
        EXPECT_EQ(colourWidgets, 2);
        EXPECT_EQ(Value(Named(fields, "Sizes")), QStringLiteral("L"));
        EXPECT_EQ(Value(Named(fields, "Town")), QStringLiteral("York"));
        EXPECT_EQ(Named(fields, "Town")[QStringLiteral("choices")].toArray().size(), 2);
    }
}

// PDF values may be stored directly or as a reference to a numbered object, and the readers here
// should not depend on which. Null passes through, so a lookup of a missing key can be handed in
// unchecked. It follows one reference, and the result belongs to the document.
const PdfObject* Resolve(PdfMemDocument& document, const PdfObject* object)
{
    return object && object->IsReference() ? document.GetObjects().GetObject(object->GetReference()) : object;
}

// Null and objects of another type give an empty string. A script stored as a stream would
// therefore read as empty and fail the comparison with its text.
QString Utf8(const PdfObject* object)
{
    return object && object->IsString() ? QString::fromStdString(object->GetString().GetStringUtf8()) : QString();
}

// The widgets of the page in /Annots order, by name.
QStringList AnnotationNames(PdfMemDocument& document, int page)
{
    QStringList names;
    const PdfObject* annots = Resolve(document, document.GetPage(page)->GetObject()->GetDictionary().GetKey(PdfName("Annots")));
    if (!annots)
        return names;
    for (const PdfObject& entry : annots->GetArray()) {
        const PdfDictionary& widget = Resolve(document, &entry)->GetDictionary();
        // /Annots can also hold links and other annotations, which have no place in the tab order
        // of the fields.
        if (widget.GetKey(PdfName("Subtype"))->GetName().GetName() != "Widget")
            continue;
        QString name = Utf8(widget.GetKey(PdfName("T")));
        // A field with a single widget has its name in the widget itself. The widgets of a group
        // take theirs from the parent, so each Colour button gives "Colour"; if both had a name,
        // "A" over "B" would give "A.B".
        if (const PdfObject* parent = Resolve(document, widget.GetKey(PdfName("Parent"))))
            name = Utf8(parent->GetDictionary().GetKey(PdfName("T"))) + (name.isEmpty() ? QString() : QStringLiteral(".") + name);
        names << name;
    }
    return names;
}

// Looks through the annotations of the first page, which must have some, and compares the widget's
// own /T. Radio buttons named through their parent are not found by the group's name. The pointer
// returned leads into the document and is good only as long as that lives.
const PdfDictionary* WidgetNamed(PdfMemDocument& document, const char* name)
{
    const PdfObject* annots = Resolve(document, document.GetPage(0)->GetObject()->GetDictionary().GetKey(PdfName("Annots")));
    for (const PdfObject& entry : annots->GetArray()) {
        const PdfDictionary& widget = Resolve(document, &entry)->GetDictionary();
        if (Utf8(widget.GetKey(PdfName("T"))) == QLatin1String(name))
            return &widget;
    }
    return nullptr;
}

TEST_F(PublishFormFieldsTest, ActionsRunPerEventInListOrderAndScriptsArriveByteForByte)
{
    AddEveryKind();
    const QString path = m_Dir.File(QStringLiteral("actions.pdf"));
    ASSERT_TRUE(Publish(path, PublishPDFSettings::Pdf15));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const PdfDictionary* send = WidgetNamed(document, "Send");
    ASSERT_NE(send, nullptr);
    // Up: the page, then the address, chained.
    const PdfDictionary& goTo = Resolve(document, send->GetKey(PdfName("A")))->GetDictionary();
    EXPECT_EQ(goTo.GetKey(PdfName("S"))->GetName().GetName(), "GoTo");
    // A destination starts with a reference to the page object and not with a page number, so the
    // test compares object references.
    EXPECT_EQ(goTo.GetKey(PdfName("D"))->GetArray()[0].GetReference(),
              document.GetPage(1)->GetObject()->Reference());
    // Actions of one event form a chain through /Next, in the order in which they were added to
    // the button.
    const PdfDictionary& uri = Resolve(document, goTo.GetKey(PdfName("Next")))->GetDictionary();
    EXPECT_EQ(uri.GetKey(PdfName("S"))->GetName().GetName(), "URI");
    EXPECT_EQ(QString::fromStdString(uri.GetKey(PdfName("URI"))->GetString().GetStringUtf8()),
              QStringLiteral("https://example.com/a?b=%7Bc%7D"));
    // Two actions were added for this event, so the chain must end at the second one.
    EXPECT_FALSE(uri.HasKey(PdfName("Next")));
    const PdfDictionary& additional = send->GetKey(PdfName("AA"))->GetDictionary();
    const PdfDictionary& enter = Resolve(document, additional.GetKey(PdfName("E")))->GetDictionary();
    EXPECT_EQ(Utf8(Resolve(document, enter.GetKey(PdfName("JS")))), QStringLiteral("app.alert(\"} \\\\ {\");"));
    const PdfDictionary& submit = Resolve(document, additional.GetKey(PdfName("D")))->GetDictionary();
    EXPECT_EQ(submit.GetKey(PdfName("S"))->GetName().GetName(), "SubmitForm");
    // Compares the complete number, 32, so no other submit option may be set beside the export
    // format.
    EXPECT_EQ(submit.GetKey(PdfName("Flags"))->GetNumber(), 1 << 5);

    const PdfDictionary* total = WidgetNamed(document, "Total");
    ASSERT_NE(total, nullptr);
    const PdfDictionary& scripts = total->GetKey(PdfName("AA"))->GetDictionary();
    // Both the action and its script text may be indirect objects, hence a Resolve around each of
    // them.
    EXPECT_EQ(Utf8(Resolve(document, Resolve(document, scripts.GetKey(PdfName("F")))->GetDictionary().GetKey(PdfName("JS")))),
              QStringLiteral("AFNumber_Format(2, 0, 0, 0, \"\", true);"));
    EXPECT_EQ(Utf8(Resolve(document, Resolve(document, scripts.GetKey(PdfName("C")))->GetDictionary().GetKey(PdfName("JS")))),
              QStringLiteral("event.value = this.getField(\"Name\").value.length;"));
    const PdfDictionary& form = Resolve(document, document.GetCatalog()->GetDictionary().GetKey(PdfName("AcroForm")))->GetDictionary();
    const PdfArray& order = form.GetKey(PdfName("CO"))->GetArray();
    // Has to hold before the first entry is read below. Name has no calculation script and must
    // not be listed.
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(Utf8(Resolve(document, &order[0])->GetDictionary().GetKey(PdfName("T"))), QStringLiteral("Total"));

    // The page's widgets in stacking order, which is the tab order.
    EXPECT_EQ(AnnotationNames(document, 0), (QStringList{"Name", "Total", "Agree", "Colour", "Colour", "Sizes", "Town",
                                                          "Send", "Signed"}));
}

TEST_F(PublishFormFieldsTest, AnActionToAPageTheFileLacksIsLeftOutWithAWarning)
{
    auto* button = Add<FormButtonObject>(u"Far", 0);
    auto* go = new CFormGotoAction;
    // Far beyond the last page of the test document, so there is no page object the destination
    // could refer to.
    go->SetDestination(999);
    button->AddAction(go);
    const QString path = m_Dir.File(QStringLiteral("far.pdf"));
    ASSERT_TRUE(Publish(path, PublishPDFSettings::Pdf14));
    EXPECT_TRUE(QpdfChecks(path));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const PdfDictionary* far = WidgetNamed(document, "Far");
    ASSERT_NE(far, nullptr);
    // The button itself is published. As its one action is dropped, the whole /A entry must be
    // absent, not present without a target.
    EXPECT_FALSE(far->HasKey(PdfName("A")));
    EXPECT_FALSE(m_Warnings.empty());
}

TEST_F(PublishFormFieldsTest, PdfXHoldsNoFormAndWarns)
{
    auto* field = Add<FormTextFieldObject>(u"Name", 0);
    field->SetDefaultString(CString(u"drawnvalue"));
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    // The fill is passed by address and lives until the end of the test, past the publication. Its
    // strong colour is what the rendered page is searched for.
    field->SetBackgroundColour(&red);
    const QString path = m_Dir.File(QStringLiteral("x.pdf"));
    ASSERT_TRUE(Publish(path, PublishPDFSettings::PdfX1a));
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_TRUE(Fields(path).isEmpty());
    // Compared as a whole text, so a change of wording in the publisher has to be made here too.
    const CString warning(u"This publication contains PDF Form Fields. These will not operate in PDF/X mode.");
    EXPECT_NE(std::find(m_Warnings.begin(), m_Warnings.end(), warning), m_Warnings.end());
    // Drawn instead: its red background at its place (72 to 216 points
    // across, 72 to 92 down), right of its text.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), path, m_Dir.File(QStringLiteral("x"))});
    // At 72 dots per inch one pixel is one point. Pixel (200, 82) therefore lies inside the field,
    // and (200, 100) lies 8 points below its lower edge.
    const QImage page(m_Dir.File(QStringLiteral("x.png")));
    ASSERT_FALSE(page.isNull());
    // PDF/X is painted in inks: full magenta and yellow, which a viewer's
    // own CMYK conversion shows as a red not quite pure.
    const QColor drawn = page.pixelColor(200, 82);
    EXPECT_TRUE(drawn.red() > 200 && drawn.green() < 60 && drawn.blue() < 60) << drawn.name().toStdString();
    // The page below the field must look different; otherwise a page painted red all over would
    // pass.
    EXPECT_NE(page.pixelColor(200, 100), drawn);
}

// Hostile texts as tool tip, value, item, address and script arrive as
// typed, and the file holds nothing else they might have asked for.
TEST_F(PublishFormFieldsTest, HostileTextsArriveAsTyped)
{
    QFile file(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    int row = 0;
    for (const QString& line : lines) {
        // Rows repeat after 20, so the 21st field lies on top of the first. That keeps any number
        // of lines within rows 0 to 19, down to 662 points, and the position plays no part in the
        // checks.
        auto* field = Add<FormTextFieldObject>(u"Hostile", row++ % 20);
        field->SetToolTip(CString(line));
        field->SetDefaultString(CString(line));
        auto* script = new CFormJavaScriptAction;
        // Event 4 is read back as /Fo, the script run when the field receives the focus.
        script->SetEvent(4);
        script->SetScript(CString(line));
        field->AddAction(script);
        // All fields are created with the same name. In a PDF equal full names mean one and the
        // same field, so each needs a name of its own to be counted and found singly.
        field->MakeNameUnique();
    }
    const QString path = m_Dir.File(QStringLiteral("hostile.pdf"));
    ASSERT_TRUE(Publish(path, PublishPDFSettings::Pdf15));
    EXPECT_TRUE(QpdfChecks(path));
    const QJsonArray fields = Fields(path);
    // Must hold before the loop, which pairs entry i with line i and relies on qpdf listing the
    // fields in the order they were added.
    ASSERT_EQ(fields.size(), lines.size());
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject field = fields[i].toObject();
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_EQ(Value(field), lines[i]);
        EXPECT_EQ(Value(field, "alternativename"), lines[i]);
        // The name made unique is taken from qpdf's entry, so both readers look at the same field.
        const PdfDictionary* widget = WidgetNamed(document, field[QStringLiteral("fullname")].toString().toUtf8().constData());
        ASSERT_NE(widget, nullptr);
        const PdfDictionary& additional = widget->GetKey(PdfName("AA"))->GetDictionary();
        // Only the focus script: nothing else came out of the text.
        EXPECT_EQ(additional.GetKeys().size(), 1u);
        EXPECT_FALSE(widget->HasKey(PdfName("A")));
        EXPECT_EQ(Utf8(Resolve(document, Resolve(document, additional.GetKey(PdfName("Fo")))->GetDictionary().GetKey(PdfName("JS")))),
                  lines[i]);
    }
}

} // namespace
