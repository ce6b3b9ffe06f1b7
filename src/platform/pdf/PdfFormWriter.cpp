/*
 * Turns the recorded form calls into the interactive form of a finished PoDoFo document. Fonts and
 * actions are built first, because fields refer to them by handle; then come the group parents,
 * then one widget annotation per field, hung on its page and in the field tree. Option lists are
 * parsed into keyword maps, and small tables and helpers translate their words into PDF names,
 * flags, colours and drawing operators. Each widget carries both the description a viewer needs to
 * redraw it and a ready-made appearance stream, and the two are derived from the same options so
 * that they agree. What cannot be written is left out, in several cases with a warning for the
 * owner, and the rest of the form goes on.
 */
#include "platform/pdf/PdfFormWriter.h"

#include <QImage>
#include <QUrl>

#include <map>
#include <optional>

#include <podofo/podofo.h>

#include "platform/pdf/PdfFormCalls.h"
#include "platform/pdf/PdfOptionList.h"
#include "platform/pdf/PdfStrings.h"

using namespace PoDoFo;

namespace {

// Field flags (bit positions from 1).
constexpr long kReadOnly = 1 << 0, kRequired = 1 << 1, kNoExport = 1 << 2, kMultiline = 1 << 12,
               kPassword = 1 << 13, kNoToggleToOff = 1 << 14, kRadio = 1 << 15, kPushbutton = 1 << 16,
               kCombo = 1 << 17, kEdit = 1 << 18, kSort = 1 << 19, kFileSelect = 1 << 20, kMultiSelect = 1 << 21,
               kDoNotSpellCheck = 1 << 22, kDoNotScroll = 1 << 23, kRadiosInUnison = 1 << 25,
               kCommitOnSelChange = 1 << 26;
// Annotation flags.
constexpr long kHiddenFlag = 2, kPrintFlag = 4, kNoViewFlag = 32, kLockedFlag = 128;
// Submit flags.
constexpr long kSubmitExclude = 1, kSubmitHtml = 1 << 2, kSubmitXfdf = 1 << 5, kSubmitPdf = 1 << 8;

using PdfStrings::Address;
using PdfStrings::Text;

// The options of one list by keyword (the first of each).
using Options = std::map<QString, PdfOptionList::Token>;

// Whatever the parser put in the list is kept even when ok comes back false, so a caller that must
// not act on a broken list has to test ok. Fields and actions do; groups use what was read.
// emplace does not overwrite, which is what makes the first of a repeated keyword win.
Options Parse(const QString& text, bool& ok)
{
    std::vector<PdfOptionList::Option> list;
    Options options;
    ok = PdfOptionList::Parse(text, list);
    for (const PdfOptionList::Option& option : list)
        options.emplace(option.keyword, option.value);
    return options;
}

// Keeps a missing keyword (nullopt) apart from one given with an empty value; several callers
// treat the two differently, such as the flags that are set by an explicit false.
std::optional<QString> TextOf(const Options& options, const char* key)
{
    const auto found = options.find(QString::fromLatin1(key));
    if (found == options.end())
        return std::nullopt;
    return found->second.Text();
}

// The fallback counts only when the keyword is missing. One that is there with any text other than
// the exact lower-case "true" reads as false, even where the fallback is true.
bool IsTrue(const Options& options, const char* key, bool otherwise = false)
{
    const auto text = TextOf(options, key);
    return text ? *text == QStringLiteral("true") : otherwise;
}

// A value without braces gives an empty list, the same as a missing keyword. Callers can therefore
// test for empty alone, but a list of one still needs its braces.
std::vector<PdfOptionList::Token> ItemsOf(const Options& options, const char* key)
{
    std::vector<PdfOptionList::Token> items;
    const auto found = options.find(QString::fromLatin1(key));
    if (found != options.end() && found->second.braced)
        PdfOptionList::Items(found->second.raw, items);
    return items;
}

// "{ rgb r g b }" or "{ cmyk c m y k }" as a colour array; none otherwise.
std::optional<PdfArray> ColourOf(const Options& options, const char* key)
{
    // The number of items must fit the colour space exactly: "{ rgb 1 0 0 }" has 4 items for 3
    // components and gives [1 0 0], while "{ rgb 1 0 }" or an unknown space name gives no colour
    // at all. A component that is not a number becomes 0.
    const auto items = ItemsOf(options, key);
    if (items.empty())
        return std::nullopt;
    const QString space = items[0].Text();
    const std::size_t count = space == QStringLiteral("rgb") ? 3 : (space == QStringLiteral("cmyk") ? 4 : 0);
    if (!count || items.size() != count + 1)
        return std::nullopt;
    PdfArray colour;
    for (std::size_t i = 1; i <= count; ++i)
        colour.push_back(PdfVariant(items[i].Text().toDouble()));
    return colour;
}

// Picks the operator by the number of components, so it relies on ColourOf giving only 3 or 4. For
// [1 0 0] it returns "1.000 0.000 0.000 rg" to fill, or the same with RG to stroke. The fixed
// format with three decimals matters: PDF numbers have no exponent form.
QString ColourOperator(const PdfArray& colour, bool stroke)
{
    QString text;
    for (const PdfObject& component : colour)
        text += QString::number(component.GetReal(), 'f', 3) + QLatin1Char(' ');
    if (colour.size() == 4)
        return text + (stroke ? QStringLiteral("K") : QStringLiteral("k"));
    return text + (stroke ? QStringLiteral("RG") : QStringLiteral("rg"));
}

// The standard font that stands for a face the file does not embed.
const char* StandardFont(const QString& face)
{
    // The order of the tests decides mixed names. "MS Sans Serif" contains "serif" but also
    // "sans", so it passes the Times test by and ends as Helvetica; "Noto Serif" becomes
    // Times-Roman and "DejaVu Sans Mono" becomes Courier. The && binds tighter than the ||, so the
    // "sans" exception applies to "serif" alone.
    const QString f = face.toLower();
    if (f.contains(QStringLiteral("wingding")) || f.contains(QStringLiteral("dingbat")))
        return "ZapfDingbats";
    if (f.contains(QStringLiteral("times")) || f.contains(QStringLiteral("roman")) ||
        f.contains(QStringLiteral("serif")) && !f.contains(QStringLiteral("sans")))
        return "Times-Roman";
    if (f.contains(QStringLiteral("courier")) || f.contains(QStringLiteral("mono")))
        return "Courier";
    return "Helvetica";
}

// The marks of the check box and radio button styles in the dingbat font.
const char* StyleMark(const QString& style)
{
    if (style == QStringLiteral("cross"))
        return "8";
    if (style == QStringLiteral("diamond"))
        return "u";
    if (style == QStringLiteral("circle"))
        return "l";
    if (style == QStringLiteral("star"))
        return "H";
    if (style == QStringLiteral("square"))
        return "n";
    return "4";
}

// A PDF string literal of seven-bit text for an appearance stream.
QByteArray Literal(const QString& text)
{
    // Parentheses and backslashes are escaped because they would otherwise end or alter the
    // string: a(b) is written as (a\(b\)). Characters from 128 up are drawn as a question mark;
    // this touches only the drawn look, since the field's value goes through Text instead.
    QByteArray out = "(";
    for (const QChar ch : text) {
        const char c = ch.unicode() < 128 ? char(ch.unicode()) : '?';
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

// The field type of each kind and the flags it always has; the first row
// serves a kind not listed.
struct KindRow
{
    const char* kind;
    const char* type;
    long flags;
};
const KindRow kKinds[] = {
    {"textfield", "Tx", 0},         {"button", "Btn", kPushbutton}, {"checkbox", "Btn", 0},
    {"radiobutton", "Btn", kRadio}, {"listbox", "Ch", 0},          {"combobox", "Ch", kCombo},
    {"signature", "Sig", 0},
};

// A flag an option sets: when it reads true, or (whenTrue false) when it is
// there and reads false; for the kinds listed (all when none is).
struct FlagRow
{
    // Kind names parted by single spaces. They are split and compared as whole words, so a new
    // entry needs exactly one space between names.
    const char* kinds;
    const char* keyword;
    long bit;
    bool whenTrue;
};
const FlagRow kFlags[] = {
    {"", "readonly", kReadOnly, true},
    {"", "required", kRequired, true},
    {"", "exportable", kNoExport, false},
    {"radiobutton", "toggle", kNoToggleToOff, false},
    {"radiobutton", "unisonselect", kRadiosInUnison, true},
    {"combobox", "editable", kEdit, true},
    {"listbox combobox", "sorted", kSort, true},
    {"listbox combobox", "multiselect", kMultiSelect, true},
    {"listbox combobox", "commitonselect", kCommitOnSelChange, true},
    {"textfield", "multiline", kMultiline, true},
    {"textfield", "password", kPassword, true},
    {"textfield", "fileselect", kFileSelect, true},
    {"textfield", "scrollable", kDoNotScroll, false},
    {"textfield combobox", "spellcheck", kDoNotSpellCheck, false},
};

// A text's value is the current one, or the default while none is typed.
void AddTextValues(PdfDictionary& widget, const std::optional<QString>& current, const std::optional<QString>& initial)
{
    // An empty string counts as no value. With current "" and default "Anna", both V and DV become
    // "Anna"; with both empty neither key is written, and the field starts blank with nothing to
    // reset to.
    if (current && !current->isEmpty())
        widget.AddKey(PdfName("V"), Text(*current));
    else if (initial && !initial->isEmpty())
        widget.AddKey(PdfName("V"), Text(*initial));
    if (initial && !initial->isEmpty())
        widget.AddKey(PdfName("DV"), Text(*initial));
}

// The two arrays run in parallel: an event's position in the first gives its key in the second.
// AddActions also relies on the positions themselves, since 0 ("up") goes to the widget's own
// action and 9 ("calculate") marks a calculated field, and it loops over exactly ten entries.
// Reordering or extending them means changing that loop too.
const char* const kEvents[] = {"up", "down", "enter", "exit", "focus", "blur", "keystroke", "format", "validate", "calculate"};
const char* const kEventKeys[] = {"U", "D", "E", "X", "Fo", "Bl", "K", "F", "V", "C"};

} // namespace

// Holds the state of one run: the fonts and actions indexed by handle, and the flag that passes
// from AddActions to Write. It works on the owner's document and calls by reference and puts its
// warnings in the owner's list.
class PdfFormWriter::Impl
{
public:
    Impl(PdfFormWriter& owner) : m_Owner(owner), m_Document(owner.m_Document), m_Calls(owner.m_Calls) {}

    void Write()
    {
        // Without fields no form dictionary is created, and recorded fonts, actions and groups
        // leave no trace in the document either.
        if (m_Calls.GetFields().empty())
            return;
        // Both must run before the field loop: WriteField checks font handles against the built
        // fonts, and Chain copies from the built actions. BuildActions also needs the pages to be
        // in the document, as a jump refers to the page object.
        BuildFonts();
        BuildActions();
        PdfDictionary form;
        PdfArray fields;
        PdfArray calculated;
        // Groups are created ahead of the fields so that a field can find its parent whichever was
        // recorded first.
        std::map<QString, PdfObject*> parents;
        for (const PdfFormCalls::GroupCall& group : m_Calls.GetGroups()) {
            bool ok = false;
            const Options options = Parse(group.options, ok);
            PdfDictionary parent;
            parent.AddKey(PdfName("T"), Text(group.name));
            const QString type = TextOf(options, "fieldtype").value_or(QString());
            if (type == QStringLiteral("radiobutton")) {
                parent.AddKey(PdfName("FT"), PdfName("Btn"));
                parent.AddKey(PdfName("Ff"), PdfVariant(static_cast<pdf_int64>(kRadio | kNoToggleToOff)));
            }
            // The empty Kids array has to be there from the start, because the field loop below
            // fetches it and appends to it.
            parent.AddKey(PdfName("Kids"), PdfArray());
            PdfObject* object = m_Document.GetObjects().CreateObject(parent);
            parents[group.name] = object;
            fields.push_back(object->Reference());
        }
        for (const PdfFormCalls::FieldCall& field : m_Calls.GetFields()) {
            // Checked before WriteField, which fetches the page by this index straight away. Such
            // a field is passed over before anything is created for it.
            if (field.page < 0 || field.page >= m_Document.GetPageCount())
                continue;
            PdfObject* parent = nullptr;
            QString ownName = field.name;
            // The dot is part of the comparison, so "address.city" belongs to group "address" and
            // keeps the own name "city", while "addressbook.city" does not match. A viewer puts
            // the full name together again from the names of parent and child.
            for (const auto& [group, object] : parents)
                if (field.name.startsWith(group + QLatin1Char('.'))) {
                    parent = object;
                    ownName = field.name.mid(group.size() + 1);
                    break;
                }
            PdfObject* widget = WriteField(field, ownName, parent);
            // A refused field returns before AddActions has run, so the calculate flag would still
            // be that of an earlier widget. Skipping here keeps that stale flag from being read.
            if (!widget)
                continue;
            // The form's Fields array lists the roots of the field tree only. A field with a
            // parent is reached through the parent's Kids, and listing it in both places would
            // make it appear twice.
            if (parent)
                parent->GetDictionary().GetKey(PdfName("Kids"))->GetArray().push_back(widget->Reference());
            else
                fields.push_back(widget->Reference());
            // CO is the calculation order: a viewer recalculates the fields in the order of this
            // array, which here is the order in which the fields were recorded.
            if (m_bCalculates)
                calculated.push_back(widget->Reference());
        }
        // The arrays are put into the form only now, when the loops have filled them.
        form.AddKey(PdfName("Fields"), fields);
        if (!calculated.empty())
            form.AddKey(PdfName("CO"), calculated);
        // Asks the viewer to build the appearances itself from the field data. The streams made by
        // AddAppearance serve those that show the file as it stands.
        form.AddKey(PdfName("NeedAppearances"), PdfVariant(true));
        // The default for fields without their own text setting. F0 is sure to exist, because
        // BuildFonts adds a font when none was asked for, and the size 0 means that the viewer
        // fits the text to the field.
        form.AddKey(PdfName("DA"), PdfString("/F0 0 Tf 0 g"));
        PdfDictionary resources;
        resources.AddKey(PdfName("Font"), m_Fonts);
        form.AddKey(PdfName("DR"), resources);
        m_Document.GetCatalog()->GetDictionary().AddKey(PdfName("AcroForm"),
                                                        m_Document.GetObjects().CreateObject(form)->Reference());
    }

private:
    void Warn(const QString& text) { m_Owner.m_Warnings.push_back(text); }

    // /F0 ... for the fonts the options name by handle; /F0 also serves
    // fields whose font did not load.
    void BuildFonts()
    {
        // Works on a copy of the list, so that a fallback face can be added without touching the
        // recorded calls. At least one font is built in every case, which the fallback to F0 in
        // WriteField and the index in AddAppearance depend on.
        std::vector<QString> faces = m_Calls.GetFonts();
        if (faces.empty())
            faces.push_back(QStringLiteral("Helvetica"));
        for (std::size_t i = 0; i < faces.size(); ++i) {
            PdfDictionary font;
            font.AddKey(PdfName("Type"), PdfName("Font"));
            font.AddKey(PdfName("Subtype"), PdfName("Type1"));
            const char* base = StandardFont(faces[i]);
            font.AddKey(PdfName("BaseFont"), PdfName(base));
            // ZapfDingbats has its own built-in encoding, and a Latin one laid over it would no
            // longer reach its marks.
            if (std::string(base) != "ZapfDingbats")
                font.AddKey(PdfName("Encoding"), PdfName("WinAnsiEncoding"));
            PdfObject* object = m_Document.GetObjects().CreateObject(font);
            // The resource name is the handle with an F before it, so handle 2 becomes F2. The
            // same position is used in m_FontObjects, so the two must be filled together.
            m_Fonts.AddKey(PdfName(QStringLiteral("F%1").arg(i).toStdString()), object->Reference());
            m_FontObjects.push_back(object);
        }
    }

    // Each recorded action as a dictionary; scripts of one name share one
    // script object. Null where the action is left out.
    void BuildActions()
    {
        const auto& calls = m_Calls.GetActions();
        std::map<QString, PdfObject*> scripts;
        for (const PdfFormCalls::ActionCall& call : calls) {
            bool ok = false;
            const Options options = Parse(call.options, ok);
            std::optional<PdfDictionary> action = ok ? BuildAction(call.type, options, scripts) : std::nullopt;
            // An action that is left out still takes its place as an empty entry. Without it all
            // later actions would move up by one, and the handles stored in the field options
            // would point to the wrong ones.
            m_Actions.push_back(std::move(action));
        }
    }

    // Gives the field names of a "namelist" as strings, dropping empty ones. The result may be
    // empty, and submit and reset then leave out their Fields key, which in PDF means the whole
    // form.
    PdfArray NameList(const Options& options)
    {
        PdfArray names;
        for (const PdfOptionList::Token& name : ItemsOf(options, "namelist"))
            if (!name.Text().isEmpty())
                names.push_back(Text(name.Text()));
        return names;
    }

    // Builds the dictionary for one action type, or nothing when the type is unknown or a needed
    // value is missing. The result is a template rather than an object of the document: Chain
    // makes an object from it for each use. The scripts map is shared by all calls of one run.
    std::optional<PdfDictionary> BuildAction(const QString& type, const Options& options,
                                             std::map<QString, PdfObject*>& scripts)
    {
        PdfDictionary action;
        action.AddKey(PdfName("Type"), PdfName("Action"));
        // Reads the second item of a two-item destination as a page counted from 1. Any other
        // shape means page 1, and a second item that is not a number gives 0, which the Goto
        // branch refuses.
        const auto page = [&]() -> int {
            const auto items = ItemsOf(options, "destination");
            return items.size() == 2 ? items[1].Text().toInt() : 1;
        };
        if (type == QStringLiteral("Goto")) {
            const int target = page();
            // The check comes first because the page object itself goes into the destination.
            // Pages count from 1 in the options and from 0 in the document, so page 3 is fetched
            // as 2.
            if (target < 1 || target > m_Document.GetPageCount()) {
                Warn(QStringLiteral("A form action goes to page %1, which this file does not hold; it was left out.")
                         .arg(target));
                return std::nullopt;
            }
            PdfArray destination;
            destination.push_back(m_Document.GetPage(target - 1)->GetObject()->Reference());
            destination.push_back(PdfName("Fit"));
            action.AddKey(PdfName("S"), PdfName("GoTo"));
            action.AddKey(PdfName("D"), destination);
        } else if (type == QStringLiteral("GotoR")) {
            PdfArray destination;
            // The page lies in another file, so there is no object to refer to and PDF takes a
            // number counted from 0 instead: page 3 is written as 2. Values below 1 are raised to
            // the first page; an upper limit is not known here.
            destination.push_back(PdfVariant(static_cast<pdf_int64>(std::max(page(), 1) - 1)));
            destination.push_back(PdfName("Fit"));
            action.AddKey(PdfName("S"), PdfName("GoToR"));
            action.AddKey(PdfName("F"), Text(TextOf(options, "filename").value_or(QString())));
            action.AddKey(PdfName("D"), destination);
            action.AddKey(PdfName("NewWindow"), PdfVariant(IsTrue(options, "newwindow")));
        } else if (type == QStringLiteral("Launch") || type == QStringLiteral("ImportData")) {
            action.AddKey(PdfName("S"), PdfName(type == QStringLiteral("Launch") ? "Launch" : "ImportData"));
            action.AddKey(PdfName("F"), Text(TextOf(options, "filename").value_or(QString())));
        } else if (type == QStringLiteral("URI")) {
            action.AddKey(PdfName("S"), PdfName("URI"));
            action.AddKey(PdfName("URI"), Address(TextOf(options, "url").value_or(QString())));
            action.AddKey(PdfName("IsMap"), PdfVariant(IsTrue(options, "ismap")));
        } else if (type == QStringLiteral("Hide")) {
            action.AddKey(PdfName("S"), PdfName("Hide"));
            action.AddKey(PdfName("T"), NameList(options));
            // Hiding is the default, and "hide" set to false turns the action into one that shows
            // the fields.
            action.AddKey(PdfName("H"), PdfVariant(IsTrue(options, "hide", true)));
        } else if (type == QStringLiteral("Named")) {
            const auto name = TextOf(options, "menuname");
            if (!name || name->isEmpty())
                return std::nullopt;
            action.AddKey(PdfName("S"), PdfName("Named"));
            action.AddKey(PdfName("N"), PdfName(name->toStdString()));
        } else if (type == QStringLiteral("SubmitForm")) {
            PdfDictionary file;
            file.AddKey(PdfName("FS"), PdfName("URL"));
            file.AddKey(PdfName("F"), Address(TextOf(options, "url").value_or(QString())));
            action.AddKey(PdfName("S"), PdfName("SubmitForm"));
            action.AddKey(PdfName("F"), file);
            const PdfArray names = NameList(options);
            if (!names.empty())
                action.AddKey(PdfName("Fields"), names);
            // The exclude bit turns the meaning of Fields from "only these" to "all but these", so
            // it is set only when there are names. The format bits are added to it: exclude with
            // names and "xfdf" gives 1 + 32 = 33. The default "fdf", like an unknown method, adds
            // no bit.
            long flags = IsTrue(options, "exclude") && !names.empty() ? kSubmitExclude : 0;
            const QString method = TextOf(options, "exportmethod").value_or(QStringLiteral("fdf"));
            if (method == QStringLiteral("html"))
                flags |= kSubmitHtml;
            else if (method == QStringLiteral("xfdf"))
                flags |= kSubmitXfdf;
            else if (method == QStringLiteral("pdf"))
                flags |= kSubmitPdf;
            action.AddKey(PdfName("Flags"), PdfVariant(static_cast<pdf_int64>(flags)));
        } else if (type == QStringLiteral("ResetForm")) {
            action.AddKey(PdfName("S"), PdfName("ResetForm"));
            const PdfArray names = NameList(options);
            if (!names.empty())
                action.AddKey(PdfName("Fields"), names);
            action.AddKey(PdfName("Flags"),
                          PdfVariant(static_cast<pdf_int64>(IsTrue(options, "exclude") && !names.empty() ? 1 : 0)));
        } else if (type == QStringLiteral("JavaScript")) {
            const QString script = TextOf(options, "script").value_or(QString());
            const auto name = TextOf(options, "scriptname");
            // The reference to the map entry lets the new object be stored for later actions of
            // the same name, so the first script recorded under a name serves them all. Scripts
            // without a name come to the empty key, but it is neither read nor filled for them,
            // and each gets its own object.
            PdfObject*& shared = scripts[name && !name->isEmpty() ? *name : QString()];
            PdfObject* text = name && !name->isEmpty() ? shared : nullptr;
            if (!text) {
                text = m_Document.GetObjects().CreateObject(PdfVariant(Text(script)));
                if (name && !name->isEmpty())
                    shared = text;
            }
            action.AddKey(PdfName("S"), PdfName("JavaScript"));
            action.AddKey(PdfName("JS"), text->Reference());
        } else {
            return std::nullopt;
        }
        return action;
    }

    // The actions of one event as fresh objects chained through /Next in
    // list order; null when none is left.
    PdfObject* Chain(const std::vector<int>& handles)
    {
        // New objects are made for each chain because Next is written into the action itself. If
        // two events shared one object, linking the second chain would also change the first.
        // Handles out of range and actions that were left out are dropped, and their neighbours
        // are linked directly: for {0 1 2} with 1 missing, 0 leads to 2.
        std::vector<PdfObject*> chain;
        for (const int handle : handles)
            if (handle >= 0 && std::size_t(handle) < m_Actions.size() && m_Actions[std::size_t(handle)])
                chain.push_back(m_Document.GetObjects().CreateObject(*m_Actions[std::size_t(handle)]));
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            chain[i]->GetDictionary().AddKey(PdfName("Next"), chain[i + 1]->Reference());
        return chain.empty() ? nullptr : chain.front();
    }

    void AddActions(PdfDictionary& widget, const Options& options)
    {
        // Cleared for each widget, as Write reads it right after the widget is done.
        m_bCalculates = false;
        const auto groups = ItemsOf(options, "action");
        PdfDictionary additional;
        // The list alternates between an event name and its braced handles. "{ up {0 1} calculate
        // {2} }" gives four items: actions 0 and 1 are chained under the widget's A key, and
        // action 2 goes under C in the additional actions and marks the field as calculated. A
        // last name without handles is ignored.
        for (std::size_t i = 0; i + 1 < groups.size(); i += 2) {
            const QString event = groups[i].Text();
            std::vector<PdfOptionList::Token> handleTokens;
            PdfOptionList::Items(groups[i + 1].raw, handleTokens);
            std::vector<int> handles;
            for (const PdfOptionList::Token& token : handleTokens)
                handles.push_back(token.Text().toInt());
            for (int e = 0; e < 10; ++e) {
                if (event != QLatin1String(kEvents[e]))
                    continue;
                PdfObject* first = Chain(handles);
                // With no usable action left the event gets no key at all, and a "calculate" of
                // this sort does not enter the field in the calculation order.
                if (!first)
                    break;
                // A mouse release is the activation of the widget and has its own key; the other
                // events are gathered in the AA dictionary.
                if (e == 0)
                    widget.AddKey(PdfName("A"), first->Reference());
                else
                    additional.AddKey(PdfName(kEventKeys[e]), first->Reference());
                if (e == 9)
                    m_bCalculates = true;
            }
        }
        if (!additional.GetKeys().empty())
            widget.AddKey(PdfName("AA"), additional);
    }

    // A stream object of the content with the resources, in a box of the size.
    PdfObject* Appearance(const QByteArray& content, double width, double height, const PdfDictionary& resources)
    {
        // The content draws in its own coordinates, from 0 0 at the lower left to width and
        // height, whatever the field's place on the page; the viewer fits this box into the
        // field's rectangle. The stream data is set on the created object, not on the dictionary
        // it was made from.
        PdfDictionary stream;
        stream.AddKey(PdfName("Type"), PdfName("XObject"));
        stream.AddKey(PdfName("Subtype"), PdfName("Form"));
        PdfArray box;
        for (double v : {0.0, 0.0, width, height})
            box.push_back(PdfVariant(v));
        stream.AddKey(PdfName("BBox"), box);
        stream.AddKey(PdfName("Resources"), resources);
        PdfObject* object = m_Document.GetObjects().CreateObject(stream);
        object->GetStream()->Set(content.constData(), pdf_long(content.size()));
        return object;
    }

    // The picture fitted into the field, as a form the button's /MK names.
    PdfObject* Icon(int handle)
    {
        // Returns null for a handle out of range, including the -1 of a refused picture, and the
        // button is then laid out as if that icon had not been asked for.
        const auto& templates = m_Calls.GetImageTemplates();
        if (handle < 0 || std::size_t(handle) >= templates.size())
            return nullptr;
        const PdfFormCalls::Template& t = templates[std::size_t(handle)];
        QImage image(t.path);
        if (image.isNull()) {
            Warn(QStringLiteral("The picture %1 could not be loaded; the button shows none.").arg(t.path));
            return nullptr;
        }
        // Three bytes per pixel in the order red, green, blue is what the DeviceRGB entry with 8
        // bits below describes, so format and entries have to change together.
        image = image.convertToFormat(QImage::Format_RGB888);
        QByteArray pixels;
        // Rows are copied one at a time because QImage pads each row to a multiple of four bytes.
        // A picture 5 pixels wide has rows of 16 bytes, of which 15 are pixels; copying the buffer
        // whole would slant the picture.
        for (int y = 0; y < image.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 3);
        PdfDictionary picture;
        picture.AddKey(PdfName("Type"), PdfName("XObject"));
        picture.AddKey(PdfName("Subtype"), PdfName("Image"));
        picture.AddKey(PdfName("Width"), PdfVariant(static_cast<pdf_int64>(image.width())));
        picture.AddKey(PdfName("Height"), PdfVariant(static_cast<pdf_int64>(image.height())));
        picture.AddKey(PdfName("ColorSpace"), PdfName("DeviceRGB"));
        picture.AddKey(PdfName("BitsPerComponent"), PdfVariant(static_cast<pdf_int64>(8)));
        PdfObject* pictureObject = m_Document.GetObjects().CreateObject(picture);
        pictureObject->GetStream()->Set(pixels.constData(), pdf_long(pixels.size()));
        // The smaller of the two ratios keeps the proportions and stays within the rectangle. A
        // picture of 200 by 100 in a rectangle of 50 by 50 is scaled by 0.25 to 50 by 25. Only the
        // size of the rectangle counts here, not its position.
        const double scale = std::min(t.rect.width() / image.width(), t.rect.height() / image.height());
        const double w = image.width() * scale, h = image.height() * scale;
        PdfDictionary xobjects;
        xobjects.AddKey(PdfName("Im0"), pictureObject->Reference());
        PdfDictionary resources;
        resources.AddKey(PdfName("XObject"), xobjects);
        // A PDF image fills the unit square, so the matrix stretches it to the final size. q and Q
        // keep that matrix to the picture.
        const QByteArray content =
            QStringLiteral("q %1 0 0 %2 0 0 cm /Im0 Do Q").arg(w, 0, 'f', 3).arg(h, 0, 'f', 3).toLatin1();
        return Appearance(content, w, h, resources);
    }

    // Builds the widget dictionary step by step, then creates its object and enters it in the
    // page's annotations. Linking it into the field tree is left to Write, which needs the
    // returned object for it. For a radio button in a group, type, flags and values go to the
    // parent's dictionary instead of the widget.
    PdfObject* WriteField(const PdfFormCalls::FieldCall& field, const QString& ownName, PdfObject* parent)
    {
        bool ok = false;
        const Options options = Parse(field.options, ok);
        // Tested before anything is created, so a field with a broken option list leaves nothing
        // behind but the warning.
        if (!ok) {
            Warn(QStringLiteral("The form field %1 could not be written.").arg(field.name));
            return nullptr;
        }
        PdfPage* page = m_Document.GetPage(field.page);
        const double pageHeight = page->GetMediaBox().GetHeight();
        const QRectF& r = field.rect;
        PdfDictionary widget;
        widget.AddKey(PdfName("Type"), PdfName("Annot"));
        widget.AddKey(PdfName("Subtype"), PdfName("Widget"));
        PdfArray rect;
        // Field rectangles count down from the top of the page and PDF counts up from the bottom,
        // so the two edges are mirrored and change places. On a page 792 high, a field from 100 to
        // 120 gets the vertical range 672 to 692.
        for (double v : {r.left(), pageHeight - r.bottom(), r.right(), pageHeight - r.top()})
            rect.push_back(PdfVariant(v));
        widget.AddKey(PdfName("Rect"), rect);
        widget.AddKey(PdfName("P"), page->GetObject()->Reference());

        const QString& kind = field.kind;
        const bool radio = kind == QStringLiteral("radiobutton");
        const bool radioKid = radio && parent;
        if (parent)
            widget.AddKey(PdfName("Parent"), parent->Reference());
        // A radio button in a group has no name of its own in the field tree: the group is the
        // field, and the button's name becomes its "on" state further down.
        if (!radioKid)
            widget.AddKey(PdfName("T"), Text(ownName));
        if (const auto tip = TextOf(options, "tooltip"); tip && !tip->isEmpty())
            widget.AddKey(PdfName("TU"), Text(*tip));

        // The field type and the flags the kind always has, then the flags
        // its options ask for.
        const KindRow* kindRow = &kKinds[0];
        for (const KindRow& row : kKinds)
            if (kind == QLatin1String(row.kind))
                kindRow = &row;
        const char* type = kindRow->type;
        long flags = kindRow->flags;
        for (const FlagRow& row : kFlags) {
            if (row.kinds[0] && !QString::fromLatin1(row.kinds).split(QLatin1Char(' ')).contains(kind))
                continue;
            // Presence is tested apart from the value because a missing keyword also reads as not
            // true. Without the test, the rows that react to false would set their bit on each
            // field that does not mention the option, making it unexportable, for instance.
            const bool present = TextOf(options, row.keyword).has_value();
            if (row.whenTrue ? IsTrue(options, row.keyword) : present && !IsTrue(options, row.keyword))
                flags |= row.bit;
        }
        if (radioKid) {
            // The group carries the radio flags; its kids are widgets.
            PdfDictionary& group = parent->GetDictionary();
            group.AddKey(PdfName("FT"), PdfName("Btn"));
            group.AddKey(PdfName("Ff"), PdfVariant(static_cast<pdf_int64>(flags)));
        } else {
            widget.AddKey(PdfName("FT"), PdfName(type));
            widget.AddKey(PdfName("Ff"), PdfVariant(static_cast<pdf_int64>(flags)));
        }

        // The display word replaces the whole value and the lock is added to it: "visible" gives
        // 4, "noview" 32 + 4 = 36, "hidden" 2, and "hidden" with the lock 2 + 128 = 130.
        long annotationFlags = kPrintFlag;
        const QString display = TextOf(options, "display").value_or(QStringLiteral("visible"));
        if (display == QStringLiteral("hidden"))
            annotationFlags = kHiddenFlag;
        else if (display == QStringLiteral("noview"))
            annotationFlags = kNoViewFlag | kPrintFlag;
        else if (display == QStringLiteral("noprint"))
            annotationFlags = 0;
        if (IsTrue(options, "locked"))
            annotationFlags |= kLockedFlag;
        widget.AddKey(PdfName("F"), PdfVariant(static_cast<pdf_int64>(annotationFlags)));

        // Colours, captions and turn.
        PdfDictionary look;
        // Both colours are used twice: here for a viewer that draws the field itself, and in
        // AddAppearance for the stored look.
        const auto border = ColourOf(options, "bordercolor");
        const auto background = ColourOf(options, "backgroundcolor");
        if (border)
            look.AddKey(PdfName("BC"), *border);
        if (background)
            look.AddKey(PdfName("BG"), *background);
        const std::pair<const char*, const char*> captions[] = {{"caption", "CA"}, {"captiondown", "AC"},
                                                                {"captionrollover", "RC"}};
        if (kind == QStringLiteral("button"))
            for (const auto& [key, entry] : captions)
                if (const auto text = TextOf(options, key))
                    look.AddKey(PdfName(entry), Text(*text));
        // The mark is the same character that AddAppearance draws, so the box keeps its look when
        // a viewer redraws it.
        if (kind == QStringLiteral("checkbox") || radio)
            look.AddKey(PdfName("CA"), PdfString(StyleMark(TextOf(options, "buttonstyle").value_or(QString()))));
        const QString turn = TextOf(options, "orientate").value_or(QString());
        const int degrees = turn == QStringLiteral("west") ? 90 : turn == QStringLiteral("south") ? 180
                            : turn == QStringLiteral("east") ? 270 : 0;
        if (degrees)
            look.AddKey(PdfName("R"), PdfVariant(static_cast<pdf_int64>(degrees)));
        if (kind == QStringLiteral("button")) {
            const std::pair<const char*, const char*> icons[] = {{"icon", "I"}, {"icondown", "IX"},
                                                                 {"iconrollover", "RI"}};
            bool anyIcon = false;
            for (const auto& [key, entry] : icons)
                if (const auto handle = TextOf(options, key))
                    if (PdfObject* icon = Icon(handle->toInt())) {
                        look.AddKey(PdfName(entry), icon->Reference());
                        anyIcon = true;
                    }
            const QString layout = TextOf(options, "buttonlayout").value_or(QString());
            // The position tells how caption and icon share the button. 0 shows the caption alone
            // and is kept when no icon could be made; with an icon, an unknown or missing layout
            // gives 6, the caption laid over the icon.
            int position = 0;
            if (anyIcon)
                position = layout == QStringLiteral("below")   ? 2
                           : layout == QStringLiteral("above") ? 3
                           : layout == QStringLiteral("right") ? 4
                           : layout == QStringLiteral("left")  ? 5
                                                               : 6;
            look.AddKey(PdfName("TP"), PdfVariant(static_cast<pdf_int64>(position)));
            const QString highlight = TextOf(options, "highlight").value_or(QStringLiteral("invert"));
            widget.AddKey(PdfName("H"), PdfName(highlight == QStringLiteral("none")      ? "N"
                                                : highlight == QStringLiteral("outline") ? "O"
                                                : highlight == QStringLiteral("push")    ? "P"
                                                                                         : "I"));
        }
        widget.AddKey(PdfName("MK"), look);

        const QString style = TextOf(options, "borderstyle").value_or(QStringLiteral("solid"));
        // Whole numbers only: a text that does not read as one gives 0, and AddAppearance then
        // draws no border.
        const int width = TextOf(options, "linewidth").value_or(QStringLiteral("1")).toInt();
        PdfDictionary borderStyle;
        borderStyle.AddKey(PdfName("W"), PdfVariant(static_cast<pdf_int64>(width)));
        borderStyle.AddKey(PdfName("S"), PdfName(style == QStringLiteral("beveled")   ? "B"
                                                 : style == QStringLiteral("dashed")  ? "D"
                                                 : style == QStringLiteral("inset")   ? "I"
                                                 : style == QStringLiteral("underline") ? "U"
                                                                                      : "S"));
        widget.AddKey(PdfName("BS"), borderStyle);

        // The text's font, size and colour.
        const int font = TextOf(options, "font").value_or(QStringLiteral("0")).toInt();
        const QString fontName =
            QStringLiteral("F%1").arg(font >= 0 && std::size_t(font) < m_FontObjects.size() ? font : 0);
        const QString sizeText = TextOf(options, "fontsize").value_or(QStringLiteral("Auto"));
        bool numeric = false;
        // "Auto" does not convert, which leaves numeric false. The default appearance then gets
        // size 0, by which the viewer chooses, and AddAppearance works out a size of its own.
        const double size = sizeText.toDouble(&numeric);
        const auto textColour = ColourOf(options, "fillcolor");
        const QString colour = textColour ? ColourOperator(*textColour, false) : QStringLiteral("0 g");
        // For font 1, size 10 and a red fill the string is "/F1 10 Tf 1.000 0.000 0.000 rg". The
        // font name is looked up in the form's shared resources, which hold the same names.
        const QString da = QStringLiteral("/%1 %2 Tf %3").arg(fontName, numeric ? QString::number(size) : QStringLiteral("0"), colour);
        widget.AddKey(PdfName("DA"), PdfString(da.toLatin1().constData()));
        if (const auto alignment = TextOf(options, "alignment"))
            widget.AddKey(PdfName("Q"), PdfVariant(static_cast<pdf_int64>(
                                            *alignment == QStringLiteral("center")  ? 1
                                            : *alignment == QStringLiteral("right") ? 2
                                                                                     : 0)));
        if (const auto maximum = TextOf(options, "maxchar"))
            widget.AddKey(PdfName("MaxLen"), PdfVariant(static_cast<pdf_int64>(maximum->toInt())));

        // Values.
        const auto current = TextOf(options, "currentvalue");
        const auto initial = TextOf(options, "defaultvalue");
        QString onState;
        if (kind == QStringLiteral("checkbox") || radio) {
            // The name of the "on" state. Buttons of one group need different names, because the
            // group's value tells by this name which of them is chosen.
            onState = radio ? ownName : QStringLiteral("Yes");
            const bool on = current.value_or(initial.value_or(QString())) == QStringLiteral("On");
            const PdfName state(on ? onState.toStdString() : std::string("Off"));
            widget.AddKey(PdfName("AS"), state);
            PdfDictionary& holder = radioKid ? parent->GetDictionary() : widget;
            // In a group the value is shared, so a button that is off may only fill an empty place
            // and not clear one that is on. For buttons a (off), b (on) and c (off) the value goes
            // from Off to b and stays b. The default value below follows the same rule.
            if (on || !holder.HasKey(PdfName("V")))
                holder.AddKey(PdfName("V"), state);
            if (initial && (*initial == QStringLiteral("On") || !holder.HasKey(PdfName("DV"))))
                holder.AddKey(PdfName("DV"),
                              PdfName(*initial == QStringLiteral("On") ? onState.toStdString() : std::string("Off")));
        } else if (kind == QStringLiteral("listbox") || kind == QStringLiteral("combobox")) {
            const auto texts = ItemsOf(options, "itemtextlist");
            const auto names = ItemsOf(options, "itemnamelist");
            PdfArray opt;
            std::vector<QString> exports;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const QString text = texts[i].Text();
                // A missing or empty name falls back to the shown text. With the texts {Red Green}
                // and the names {r} the entries are the pairs [r Red] and [Green Green], export
                // value first as PDF wants it; with no names at all they are plain strings.
                const QString exportValue = i < names.size() && !names[i].Text().isEmpty() ? names[i].Text() : text;
                exports.push_back(exportValue);
                if (names.empty()) {
                    opt.push_back(Text(text));
                } else {
                    PdfArray pair;
                    pair.push_back(Text(exportValue));
                    pair.push_back(Text(text));
                    opt.push_back(pair);
                }
            }
            // An empty list holds the one empty item.
            if (!(texts.size() == 1 && texts[0].Text().isEmpty()))
                widget.AddKey(PdfName("Opt"), opt);
            if (kind == QStringLiteral("combobox")) {
                AddTextValues(widget, current, initial);
            } else {
                // The selection is a braced list of positions from 0, and the default counts only
                // when the current list gives no items. Positions outside the list are dropped.
                const auto chosen = ItemsOf(options, "currentvalue").empty() ? ItemsOf(options, "defaultvalue")
                                                                              : ItemsOf(options, "currentvalue");
                PdfArray indices, values;
                for (const PdfOptionList::Token& index : chosen) {
                    const int i = index.Text().toInt();
                    if (i >= 0 && std::size_t(i) < exports.size()) {
                        indices.push_back(PdfVariant(static_cast<pdf_int64>(i)));
                        values.push_back(Text(exports[std::size_t(i)]));
                    }
                }
                if (!indices.empty()) {
                    widget.AddKey(PdfName("I"), indices);
                    // A single choice is stored as a plain string and several as an array; these
                    // are the export values, not the shown texts.
                    if (values.size() == 1)
                        widget.AddKey(PdfName("V"), values[0]);
                    else
                        widget.AddKey(PdfName("V"), values);
                }
            }
        } else if (kind == QStringLiteral("textfield")) {
            AddTextValues(widget, current, initial);
        }

        AddActions(widget, options);
        // The drawn text is the caption for a button and the current or default value for text and
        // combo boxes. The other kinds pass an empty text and get their frame, and a mark where
        // they have an "on" state.
        AddAppearance(widget, kind, r, background, border, width, style, onState, fontName, size, numeric, colour,
                      kind == QStringLiteral("button") ? TextOf(options, "caption").value_or(QString())
                      : kind == QStringLiteral("textfield") || kind == QStringLiteral("combobox")
                          ? (current && !current->isEmpty() ? *current : initial.value_or(QString()))
                          : QString(),
                      TextOf(options, "buttonstyle").value_or(QString()), IsTrue(options, "password"));

        PdfObject* object = m_Document.GetObjects().CreateObject(widget);
        PdfDictionary& pageDictionary = page->GetObject()->GetDictionary();
        // The array may be missing, stored in the page itself or kept as an object of its own. In
        // the last case the reference has to be followed first, since the page entry is then no
        // array to append to.
        if (!pageDictionary.HasKey(PdfName("Annots")))
            pageDictionary.AddKey(PdfName("Annots"), PdfArray());
        PdfObject* annots = pageDictionary.GetKey(PdfName("Annots"));
        if (annots->IsReference())
            annots = m_Document.GetObjects().GetObject(annots->GetReference());
        annots->GetArray().push_back(object->Reference());
        return object;
    }

    // The field's look as the viewer first shows it: background, border,
    // and the caption, value or mark.
    void AddAppearance(PdfDictionary& widget, const QString& kind, const QRectF& r,
                       const std::optional<PdfArray>& background, const std::optional<PdfArray>& border, int width,
                       const QString& style, const QString& onState, const QString& fontName, double size,
                       bool numeric, const QString& colour, QString text, const QString& buttonStyle, bool password)
    {
        const double w = r.width(), h = r.height();
        // The frame is drawn first and reused for all states, so text and marks lie on top of it.
        QByteArray frame;
        if (background)
            frame += (ColourOperator(*background, false) + QStringLiteral(" 0 0 %1 %2 re f\n").arg(w).arg(h)).toLatin1();
        if (border && width > 0) {
            // Three units on and three off. This must come before the stroke that it is to affect.
            if (style == QStringLiteral("dashed"))
                frame += "[3] 0 d\n";
            // A line is painted half to each side of its path, so the path is moved in by half the
            // width to stay inside the box. For a field of 100 by 20 with width 2 the rectangle
            // starts at 1 1 and measures 98 by 18.
            const double half = width / 2.0;
            if (style == QStringLiteral("underline"))
                frame += (ColourOperator(*border, true) + QStringLiteral(" %1 w 0 %2 m %3 %2 l S\n").arg(width).arg(half).arg(w))
                             .toLatin1();
            else
                frame += (ColourOperator(*border, true) + QStringLiteral(" %1 w %2 %2 %3 %4 re S\n")
                                                               .arg(width)
                                                               .arg(half)
                                                               .arg(w - width)
                                                               .arg(h - width))
                             .toLatin1();
        }
        PdfDictionary fonts;
        // Takes the number back out of the name, "F3" giving 3. WriteField made the name from a
        // checked handle, so the index is within the list.
        const int fontIndex = fontName.mid(1).toInt();
        fonts.AddKey(PdfName(fontName.toStdString()), m_FontObjects[std::size_t(fontIndex)]->Reference());
        PdfDictionary resources;
        resources.AddKey(PdfName("Font"), fonts);
        PdfDictionary appearance;
        // Only check boxes and radio buttons pass a state name; it selects the form with one
        // stream per state instead of a single stream.
        if (!onState.isEmpty()) {
            // Without a given size the mark takes 80 percent of the shorter side. It is centred by
            // rough glyph measures, 0.8 of the size wide and 0.7 high: in a field of 20 by 20 the
            // size is 16 and the mark starts at 3.6 and 4.4.
            const double mark = numeric && size > 0 ? size : std::min(w, h) * 0.8;
            PdfDictionary dingbats;
            dingbats.AddKey(PdfName("Type"), PdfName("Font"));
            dingbats.AddKey(PdfName("Subtype"), PdfName("Type1"));
            dingbats.AddKey(PdfName("BaseFont"), PdfName("ZapfDingbats"));
            PdfDictionary markFonts;
            markFonts.AddKey(PdfName("ZaDb"), m_Document.GetObjects().CreateObject(dingbats)->Reference());
            PdfDictionary markResources;
            markResources.AddKey(PdfName("Font"), markFonts);
            const QByteArray on = frame + QStringLiteral("BT /ZaDb %1 Tf %2 %3 %4 Td (%5) Tj ET\n")
                                              .arg(mark)
                                              .arg(colour)
                                              .arg((w - mark * 0.8) / 2)
                                              .arg((h - mark * 0.7) / 2)
                                              .arg(QString::fromLatin1(StyleMark(buttonStyle)))
                                              .toLatin1();
            PdfDictionary states;
            // The key has to be the same name that WriteField uses for the AS entry, as the viewer
            // finds the stream to show by it. "Off" is the fixed PDF name of the other state.
            states.AddKey(PdfName(onState.toStdString()), Appearance(on, w, h, markResources)->Reference());
            states.AddKey(PdfName("Off"), Appearance(frame, w, h, resources)->Reference());
            appearance.AddKey(PdfName("N"), states);
        } else {
            QByteArray content = frame;
            if (!text.isEmpty() && kind != QStringLiteral("signature")) {
                // One star for each character, so the drawn text keeps its length.
                if (password)
                    text = QString(text.size(), QLatin1Char('*'));
                // The text is drawn by a single operator that knows no line breaks, so a break
                // becomes a space.
                text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                // Without a given size, 70 percent of the height is used, held between 4 and 12: a
                // height of 10 gives 7, and a height of 20 gives 14, cut to 12. The baseline for
                // the latter is (20 - 12) / 2 + 1 = 5.
                const double points = numeric && size > 0 ? size : std::max(4.0, std::min(12.0, h * 0.7));
                // The Tx marks enclose the variable text, by which a viewer can tell it from the
                // frame and replace it when the value changes.
                content += "/Tx BMC q BT " +
                           QStringLiteral("/%1 %2 Tf %3 2 %4 Td ").arg(fontName).arg(points).arg(colour).arg((h - points) / 2 + 1).toLatin1() +
                           Literal(text) + " Tj ET Q EMC\n";
            }
            appearance.AddKey(PdfName("N"), Appearance(content, w, h, resources)->Reference());
        }
        widget.AddKey(PdfName("AP"), appearance);
    }

    PdfFormWriter& m_Owner;
    PdfMemDocument& m_Document;
    const PdfFormCalls& m_Calls;
    // The font names with their references, as they go into the form's resources; m_FontObjects
    // holds the same fonts by handle.
    PdfDictionary m_Fonts;
    std::vector<PdfObject*> m_FontObjects;
    // By action handle, with an empty entry for each action left out.
    std::vector<std::optional<PdfDictionary>> m_Actions;
    // Whether the widget written last has a calculation; set by AddActions and read by Write
    // before the next field.
    bool m_bCalculates = false;
};

PdfFormWriter::PdfFormWriter(PdfMemDocument& document, const PdfFormCalls& calls)
    : m_Document(document), m_Calls(calls)
{
}

void PdfFormWriter::Write()
{
    // The working state lives for this one call; only the document and the owner's warnings
    // outlast it.
    Impl(*this).Write();
}
