/*
 * Holds one replacement entry and moves it between memory, a binary archive and a property node. A
 * single attribute table describes the four fields, and comparing, archiving, storing and loading
 * all go through it. The small structs before the table say how each kind of value is written and
 * read, including what a missing or bad value becomes. The setters give a type only to an entry
 * that has none yet, so an existing type survives new text.
 */
#include "text/autocorrect/AtCorrectReplacementText.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormat.h"

IMPLEMENT_SERIAL(AtCorrectReplacementText, VCObject, 0)

namespace {

// Indexed by the value of TextType, so the order here must stay that of the enum. The names are
// also the stored form, and changing one would make existing entries read as plain text.
constexpr const char16_t* kTypeNames[] = {u"None", u"NormalText", u"FormattedText", u"FormattedNormalText"};
using Replacement = AtCorrectReplacementText;

// The type by its name, written unless plain text (or whenever every value
// is); a missing or unknown name reads as plain text, and so does an
// archived number outside the types.
struct TypeName : Attr::PlainValue<Replacement::TextType>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // The value left out is NormalText, not the table's default of None, because a missing
            // name reads as NormalText. None therefore has to be written out.
            if (node->WritesAllValues() || value != Replacement::NormalText)
                Kernel::Props::WriteString(node, key, Replacement::GetTypeName(value));
            return true;
        }
        // Starts empty, so a name that is not found matches no entry of the table and falls back
        // to plain text.
        CString name;
        Kernel::Props::ReadString(node, key, name);
        value = Replacement::GetTypeByName(name);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        // Goes through a LONG so that the number read can be checked before it becomes a type: 2
        // gives FormattedText, 7 gives NormalText. The same lines run when storing, where a valid
        // type comes back unchanged.
        LONG type = value;
        VCFF::Serialize(ar, type);
        value = type >= Replacement::None && type <= Replacement::FormattedNormalText ? Value(type)
                                                                                      : Replacement::NormalText;
    }
    // Yields a type that differs from the default for any seed from 0 up: the step is 1 to 3,
    // never a full round of 4. With default 1 and seed 2 it is (1 + 1 + 2) % 4 = 0, None.
    Value Other(const Value& def, int seed) const { return Value((int(def) + 1 + seed % 3) % 4); }
};

// A text a stored entry must be able to read.
struct Text : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        if (ex.IsStoring()) {
            // Written even when empty, because the load returns the result of ReadString and so
            // depends on the value being there.
            Kernel::Props::WriteString(ex.GetNode(), key, value);
            return true;
        }
        return Kernel::Props::ReadString(ex.GetNode(), key, value);
    }
    void Serialize(CArchive& ar, CString& value) const { VCFF::Serialize(ar, value); }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

// The formatted text as its own object, written when it holds any; a read
// replaces it, an empty one when the file holds none, and one that is
// there but does not read refuses the entry. Inline in the archive.
struct Formatted : Attr::PlainValue<AtFormattedText>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!value.IsEmpty())
                Kernel::Props::WriteObject(node, key, &value);
            return true;
        }
        bool found = false;
        std::unique_ptr<AtFormattedText> read = Kernel::Props::ReadOwnedObject<AtFormattedText>(node, key, found);
        // The old value is overwritten in every case, also when the object is found but cannot be
        // read and false is returned. A caller that gets false must not expect the former text to
        // be intact.
        value = read ? *read : AtFormattedText();
        return !found || read != nullptr;
    }
    void Serialize(CArchive& ar, Value& value) const { value.Serialize(ar); }
    Value Other(const Value&, int seed) const
    {
        AtFormattedText other;
        other.SetBuffer("formatted" + QByteArray::number(seed));
        return other;
    }
};

} // namespace

const AttributeTable<AtCorrectReplacementText>& AtCorrectReplacementText::GetAttributeTable()
{
    using namespace Attr;
    using Self = AtCorrectReplacementText;
    // Built once, on the first call, and shared by all entries. The key strings are part of the
    // stored form, so a renamed field would no longer find its old values.
    static const AttributeTable<Self> table(RUNTIME_CLASS(AtCorrectReplacementText), nullptr,
                                            Field(&Self::m_type, u"TextType", TypeName{}, None, Stored),
                                            Field(&Self::m_strText, u"StringText", Text{}, CString(), Stored),
                                            Field(&Self::m_strSymbolName, u"SymbolName", Text{}, CString(), Stored),
                                            Field(&Self::m_formatted, u"FormattedText", Formatted{},
                                                  AtFormattedText(), Stored));
    return table;
}

AtCorrectReplacementText::AtCorrectReplacementText(const CString& text) : m_type(NormalText), m_strText(text) {}

AtCorrectReplacementText::AtCorrectReplacementText(const Story::CSelection& selection)
{
    // The type is still None at this point, which is why the call makes the entry FormattedText.
    SetFromSelection(selection);
}

void AtCorrectReplacementText::SetText(const CString& text, bool plain)
{
    // An entry that already has a type keeps it: new text on a FormattedText entry leaves it
    // formatted, with its formatted part untouched.
    if (m_type == None)
        m_type = plain ? NormalText : FormattedNormalText;
    m_strText = text;
}

void AtCorrectReplacementText::SetFromSelection(const Story::CSelection& selection)
{
    if (m_type == None)
        m_type = FormattedText;
    m_formatted.SetFromSelection(selection);
    Kernel::CPtr<Story::CStory> copy = Story::CExportFormat::CopySelectedText(selection);
    // Without a copy of the selection the plain form becomes empty, so no earlier text stays next
    // to the new formatted one.
    m_strText = copy ? copy->GetText() : CString();
}

bool AtCorrectReplacementText::operator==(const AtCorrectReplacementText& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

CString AtCorrectReplacementText::GetTypeName(TextType type)
{
    const int index = int(type);
    // A value outside the table gets the name of plain text, which matches how unknown names are
    // read.
    return CString(index >= 0 && index < int(std::size(kTypeNames)) ? kTypeNames[index] : kTypeNames[NormalText]);
}

AtCorrectReplacementText::TextType AtCorrectReplacementText::GetTypeByName(const CString& name)
{
    for (int i = 0; i < int(std::size(kTypeNames)); ++i)
        if (name == CString(kTypeNames[i]))
            return TextType(i);
    return NormalText;
}

void AtCorrectReplacementText::Serialize(CArchive& ar)
{
    // A read takes whatever schema it finds: there has only ever been one.
    int schema = 0;
    // The schema number stands ahead of the fields in the archive; moving it would make stored
    // entries unreadable.
    VCFF::SerializeSchema(ar, schema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool AtCorrectReplacementText::GetProperties(IClassProperty* node)
{
    // The entry is the source here and the node is filled; SetProperties goes the other way.
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool AtCorrectReplacementText::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
