#pragma once

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

namespace Story {

// When note numbers start again: never within the story, or after each
// column, page or frame, 100 above the type of that break (Break::Type).
namespace NoteRestart {
enum Type : int
{
    Story = 1,
    Column = 101,
    Page = 102,
    Frame = 200
};
}
// The restart after a break of the type.
int ToRestart(int breakType);

// Where notes stand.
namespace NotePosition {
enum Type : int
{
    BottomOfColumn = 1,
    EndOfStory = 2
};
}

// The settings of one kind of note (footnotes or endnotes), held by the
// style sheet: the separator rule above the first note, and how notes are
// numbered.
class CNoteAtts : public CAtt
{
    DECLARE_SERIAL(CNoteAtts)
public:
    // The type, the rule, the numbering, the place, the gaps and the two
    // style names.
    static const AttributeTable<CNoteAtts>& GetAttributeTable();

    CNoteAtts() = default;
    // Throws std::out_of_range for a type other than 0 and 1.
    explicit CNoteAtts(int type);
    CNoteAtts(const CNoteAtts&) = default;
    CNoteAtts& operator=(const CNoteAtts&) = default;

    int GetType() const { return m_nType; }
    // The separator rule; null for none. The attribute keeps its own copy.
    const CLineAtt* GetInitialLine() const { return m_initialLine.get(); }
    void SetInitialLine(const CLineAtt* line);
    int GetNumberFormat() const { return m_nNumberFormat; }
    void SetNumberFormat(int format);
    int GetStartNumber() const { return m_nStart; }
    void SetStartNumber(int start) { m_nStart = start; }
    // The text of the custom number format (NumberFormat::Custom).
    const CString& GetCustomFormat() const { return m_strCustomFormat; }
    void SetCustomFormat(const CString& text) { m_strCustomFormat = text; }
    // A NoteRestart value, or ToRestart of a break type; throws
    // std::out_of_range for anything else.
    int GetRestart() const { return m_nRestart; }
    void SetRestart(int restart);
    // A NotePosition; throws std::out_of_range for anything else.
    int GetPosition() const { return m_nPosition; }
    void SetPosition(int position);
    // Above the separator, and between one note and the next.
    int GetInitialGap() const { return m_nInitialGap; }
    void SetInitialGap(int gap) { m_nInitialGap = gap; }
    int GetInterNoteGap() const { return m_nInterNoteGap; }
    void SetInterNoteGap(int gap) { m_nInterNoteGap = gap; }
    // The two text styles of notes of this kind: 0 the mark's, 1 the note
    // text's; an empty name stands for the default. Throws
    // std::out_of_range for another index.
    CString GetStyleName(int index) const;
    void SetStyleName(int index, const CString& name);
    // The names of a set that names none.
    static CString GetDefaultStyleName(int type, int index);

    size_t GetHash() const override;
    CNoteAtts* Clone() const override { return new CNoteAtts(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    bool ExchangeValues(PropertyExchange& ex);
    int m_nType = Note::Footnote;
    Kernel::CPtr<const CLineAtt> m_initialLine;
    int m_nNumberFormat = NumberFormat::Decimal;
    int m_nStart = 1;
    CString m_strCustomFormat;
    int m_nRestart = NoteRestart::Story;
    int m_nPosition = NotePosition::BottomOfColumn;
    int m_nInitialGap = 0;
    int m_nInterNoteGap = 0;
    CString m_strMarkStyle;
    CString m_strNoteStyle;
};

} // namespace Story
