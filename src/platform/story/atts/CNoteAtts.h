#pragma once

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CLineAtt.h"

namespace Story {

// The settings of one kind of note (footnotes or endnotes), held by the
// style sheet: the separator rule above the first note, and how notes are
// numbered.
class CNoteAtts : public CAtt
{
    DECLARE_SERIAL(CNoteAtts)
public:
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
};

} // namespace Story
