/*
 * Holds the settings of one kind of note and carries them through archives and property nodes. The
 * setters for restart, position and number format throw before they write, while the start number,
 * gaps and texts are taken as given. One attribute table has a row for each member, with its key,
 * kind and default, and both Serialize and ExchangeProperties run it. Its kinds for type, format,
 * restart and position are built on the same tests that the constructor and setters use.
 */
#include "platform/story/atts/CNoteAtts.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/story/atts/AttRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

#include <QHash>

namespace Story {

IMPLEMENT_SERIAL(CNoteAtts, CAtt, 0)

namespace {

bool IsNoteType(int type)
{
    return type == Note::Footnote || type == Note::Endnote;
}

bool IsFormat(int format)
{
    return format >= 0 && format <= NumberFormat::Format8;
}

bool IsRestart(int restart)
{
    // The values have gaps between them, so they are tested one by one; a range test from 1 to 200
    // would let 2 through.
    return restart == NoteRestart::Story || restart == NoteRestart::Column || restart == NoteRestart::Page ||
           restart == NoteRestart::Frame;
}

bool IsPosition(int position)
{
    return position == NotePosition::BottomOfColumn || position == NotePosition::EndOfStory;
}

void CheckStyleIndex(int index)
{
    // Guards the subscript into the default names and the choice of member, where any index but 0
    // would count as 1.
    if (index < 0 || index > 1)
        throw std::out_of_range("note style index out of range");
}

} // namespace

int ToRestart(int breakType)
{
    // Column is 101, so this is 100: break type 1 gives 101 and 2 gives 102. The sum is not
    // checked here; SetRestart refuses one that is no restart value, such as 103.
    constexpr int kAboveBreaks = NoteRestart::Column - 1;
    return kAboveBreaks + breakType;
}

CNoteAtts::CNoteAtts(int type)
{
    if (!IsNoteType(type))
        throw std::out_of_range("note type out of range");
    m_nType = type;
}

CString CNoteAtts::GetDefaultStyleName(int type, int index)
{
    CheckStyleIndex(index);
    static const char16_t* const names[2][2] = {{u"Footnote Reference", u"Footnote Text"},
                                                {u"Endnote Reference", u"Endnote Text"}};
    // Any type but Endnote picks the footnote names.
    return CString(names[type == Note::Endnote ? 1 : 0][index]);
}


void CNoteAtts::SetRestart(int restart)
{
    if (!IsRestart(restart))
        throw std::out_of_range("note restart out of range");
    m_nRestart = restart;
}

void CNoteAtts::SetPosition(int position)
{
    if (!IsPosition(position))
        throw std::out_of_range("note position out of range");
    m_nPosition = position;
}

CString CNoteAtts::GetStyleName(int index) const
{
    CheckStyleIndex(index);
    const CString& stored = index == 0 ? m_strMarkStyle : m_strNoteStyle;
    // The default is looked up at each call and not stored, so the member stays empty.
    return stored.IsEmpty() ? GetDefaultStyleName(m_nType, index) : stored;
}

void CNoteAtts::SetStyleName(int index, const CString& name)
{
    CheckStyleIndex(index);
    (index == 0 ? m_strMarkStyle : m_strNoteStyle) = name;
}

void CNoteAtts::SetInitialLine(const CLineAtt* line)
{
    // The clone is made before the old rule is let go, so the pointer from GetInitialLine may be
    // passed back in.
    m_initialLine = line ? Kernel::CPtr<const CLineAtt>(line->Clone()) : Kernel::CPtr<const CLineAtt>();
}

void CNoteAtts::SetNumberFormat(int format)
{
    if (!IsFormat(format))
        throw std::out_of_range("number format out of range");
    m_nNumberFormat = format;
}

size_t CNoteAtts::GetHash() const
{
    // Takes in the same members as IsEqual, so that equal settings hash alike; a member added here
    // belongs there too.
    size_t h = HashCombine(0x207E, size_t(m_nType));
    h = HashCombine(h, AttHash(m_initialLine.get()));
    h = HashCombine(h, size_t(m_nNumberFormat));
    h = HashCombine(h, size_t(unsigned(m_nStart)));
    h = HashCombine(h, qHash(m_strCustomFormat.ToQString()));
    // Page with EndOfStory gives 102 * 31 + 2 = 3164.
    h = HashCombine(h, size_t(m_nRestart) * 31 + size_t(m_nPosition));
    h = HashCombine(h, size_t(unsigned(m_nInitialGap)) * 31 + size_t(unsigned(m_nInterNoteGap)));
    h = HashCombine(h, qHash(m_strMarkStyle.ToQString()));
    h = HashCombine(h, qHash(m_strNoteStyle.ToQString()));
    return h;
}

bool CNoteAtts::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CNoteAtts&>(other);
    // Style names are compared as stored: an empty name and the default name written out are
    // unequal, though GetStyleName returns the same text for both.
    return m_nType == o.m_nType && AttEquals(m_initialLine.get(), o.m_initialLine.get()) &&
           m_nNumberFormat == o.m_nNumberFormat && m_nStart == o.m_nStart && m_strCustomFormat == o.m_strCustomFormat &&
           m_nRestart == o.m_nRestart && m_nPosition == o.m_nPosition && m_nInitialGap == o.m_nInitialGap &&
           m_nInterNoteGap == o.m_nInterNoteGap && m_strMarkStyle == o.m_strMarkStyle &&
           m_strNoteStyle == o.m_strNoteStyle;
}

namespace {

// The kinds the settings hold, each with another of its kind for the
// walk of every stored class.
template <bool (*IsKind)(int), int... Kinds> struct Among : AttRows::ByteKind<IsKind>
{
    int Other(const int& def, int seed) const
    {
        // The search starts at the seed's place, wraps round and skips the default. For note types
        // with default Footnote, seed 0 meets Footnote first and goes on to Endnote.
        constexpr int kinds[] = {Kinds...};
        for (std::size_t i = 0; i < sizeof...(Kinds); ++i)
            if (const int kind = kinds[(i + std::size_t(seed)) % sizeof...(Kinds)]; kind != def)
                return kind;
        return def;
    }
};

struct RestartKind : AttRows::Kind<&IsRestart>
{
    int Other(const int& def, int) const { return def == NoteRestart::Page ? NoteRestart::Frame : NoteRestart::Page; }
};

// The rule above the first note, shared: a child of the key, none when the
// key is missing; the archive's object of the engine rule's class.
struct InitialLine
{
    using Value = Kernel::CPtr<const CLineAtt>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        std::unique_ptr<CLineAtt> line;
        if (!VorelGDI::Props::ExchangeObject(ex, CString(key), const_cast<CLineAtt*>(value.get()), line,
                                             [] { return nullptr; }))
            return false;
        // A store leaves the value alone. On a load, release hands the new object over to the
        // shared pointer.
        if (ex.IsLoading())
            value = Value(line.release());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        // Reading puts a new rule in place instead of filling the old one, which copies of these
        // settings may share.
        if (ar.IsStoring())
            ar.WriteObject(value.get());
        else
            value = Value(static_cast<CLineAtt*>(ar.ReadObject(RUNTIME_CLASS(CLineAtt))));
    }
    bool Equal(const Value& a, const Value& b) const { return AttEquals(a.get(), b.get()); }
    // Copies the pointer, not the rule, which works as long as a rule is replaced and not changed
    // in place.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const { return Value(new CLineAtt(120 + seed, 0x336699, 40)); }
};

} // namespace

// Schema 0: type (BYTE), the separator rule as an archive object (or the
// null tag), number format (BYTE), start number (LONG). Schema 1 adds the
// custom format, restart (LONG), position (BYTE), the two gaps (LONG) and
// the two style names.
const AttributeTable<CNoteAtts>& CNoteAtts::GetAttributeTable()
{
    using namespace Attr;
    using Self = CNoteAtts;
    using AttRows::Length;
    using Text = CheckedText;
    // Built once, on first use. Each default equals the initializer of its member in the class, so
    // the two have to change together. Stored(1) marks the rows that schema 1 added.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CNoteAtts), nullptr,
        Field(&Self::m_nType, u"Type", Among<&IsNoteType, Note::Footnote, Note::Endnote>{}, int(Note::Footnote),
              Stored),
        Field(&Self::m_initialLine, u"InitialLine", InitialLine{}, Kernel::CPtr<const CLineAtt>(), Stored),
        Field(&Self::m_nNumberFormat, u"NumberFormat",
              Among<&IsFormat, NumberFormat::Decimal, NumberFormat::Custom, NumberFormat::Format8>{},
              int(NumberFormat::Decimal), Stored),
        Field(&Self::m_nStart, u"Start", Length{}, 1, Stored),
        Field(&Self::m_strCustomFormat, u"CustomFormat", Text{}, CString(), Stored).Stored(1),
        Field(&Self::m_nRestart, u"Restart", RestartKind{}, int(NoteRestart::Story), Stored).Stored(1),
        Field(&Self::m_nPosition, u"Position",
              Among<&IsPosition, NotePosition::BottomOfColumn, NotePosition::EndOfStory>{},
              int(NotePosition::BottomOfColumn), Stored)
            .Stored(1),
        Field(&Self::m_nInitialGap, u"InitialGap", Length{}, 0, Stored).Stored(1),
        Field(&Self::m_nInterNoteGap, u"InterNoteGap", Length{}, 0, Stored).Stored(1),
        Field(&Self::m_strMarkStyle, u"Style0", Text{}, CString(), Stored).Stored(1),
        Field(&Self::m_strNoteStyle, u"Style1", Text{}, CString(), Stored).Stored(1));
    return table;
}

// What an older schema does not hold reads as its default; a failed read
// leaves the settings as they were.
void CNoteAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, 1);
    const AttributeTable<CNoteAtts>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
        return;
    }
    // A fresh object already has the defaults for what schema 0 lacks, and an exception leaves
    // before the assignment.
    CNoteAtts read;
    Attributes::Serialize(table, ar, read, schema);
    *this = read;
}

// A missing type, format or start keeps the value when the pass does not
// fill defaults; a missing rule is always none.
bool CNoteAtts::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CNoteAtts::ExchangeValues);
}

bool CNoteAtts::ExchangeValues(PropertyExchange& ex)
{
    // Runs the same table as Serialize, so a row added there reaches the property form as well.
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
