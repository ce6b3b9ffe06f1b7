#pragma once

#include "platform/story/atts/CAtt.h"

template <typename Owner> class AttributeTable;

namespace Story {

// How a document's table of contents is set. The record is kept and
// stored with the document; it holds no settings of its own yet, so every
// two records are equal.
class CTocAtts : public CAtt
{
    DECLARE_SERIAL(CTocAtts)
public:
    CTocAtts() = default;
    CTocAtts(const CTocAtts&) = default;
    CTocAtts& operator=(const CTocAtts&) = default;

    size_t GetHash() const override { return 0x70C; }
    CTocAtts* Clone() const override { return new CTocAtts(*this); }
    void Serialize(CArchive& ar) override;

    // No rows yet: the record's settings are still to come.
    static const AttributeTable<CTocAtts>& GetAttributeTable();

protected:
    bool IsEqual(const CAtt&) const override { return true; }
};

} // namespace Story
