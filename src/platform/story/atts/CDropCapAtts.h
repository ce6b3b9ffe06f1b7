#pragma once

#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

template <typename Owner> class AttributeTable;

namespace Story {

// The character attributes of a paragraph's drop cap (paragraph attribute
// 1); its mode, lines and gap are paragraph integers 12 to 14.
class CDropCapAtts : public CAtt
{
    DECLARE_SERIAL(CDropCapAtts)
public:
    CDropCapAtts() = default;
    explicit CDropCapAtts(const CGlyphAttsDelta* delta) { SetGlyphAttsDelta(delta); }
    CDropCapAtts(const CDropCapAtts&) = default;
    CDropCapAtts& operator=(const CDropCapAtts&) = default;

    // Null when the drop cap keeps the text's own attributes.
    const CGlyphAttsDelta* GetGlyphAttsDelta() const { return m_delta.get(); }
    // An empty delta is held as none.
    void SetGlyphAttsDelta(const CGlyphAttsDelta* delta);

    size_t GetHash() const override;
    CDropCapAtts* Clone() const override { return new CDropCapAtts(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<CDropCapAtts>& GetAttributeTable();

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    bool ExchangeValues(PropertyExchange& ex);
    Kernel::CPtr<const CGlyphAttsDelta> m_delta;
};

} // namespace Story
