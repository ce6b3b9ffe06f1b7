#pragma once

#include <utility>
#include <vector>

#include "platform/story/atts/CAttValue.h"

namespace Story {

// A value for every attribute of one side (glyph or paragraph): the values
// that differ from their defaults, kept sorted, so that equal contents have
// equal forms. The storage of flat sets and of interned sets.
class CAttsValues
{
public:
    using Entries = std::vector<std::pair<int, CAttValue>>;

    explicit CAttsValues(bool glyph) : m_bGlyph(glyph) {}

    bool IsGlyph() const { return m_bGlyph; }
    // The value of the attribute; a view (glyph bool 201, 202) answers the
    // flag its integer gives.
    CAttValue Get(CAttKey key) const;
    // Sets the attribute. Setting a view changes its integer only when the
    // flag differs: bold on keeps a weight of 600 or more, else gives 700;
    // off keeps a weight below 600, else gives 400; underline on keeps any
    // kind but none, else gives single; off gives none. Throws
    // std::out_of_range for a key of the other side or out of range and
    // std::invalid_argument for a value of the wrong kind.
    void Set(CAttKey key, const CAttValue& value);
    // Back to the default.
    void Reset(CAttKey key);
    const Entries& GetEntries() const { return m_entries; }

    bool operator==(const CAttsValues& other) const;
    bool operator!=(const CAttsValues& other) const { return !(*this == other); }
    size_t GetHash() const;

    // Throws as Set does.
    void CheckKey(CAttKey key) const;
    void CheckValue(CAttKey key, const CAttValue& value) const;
    // The integer value a view gives to its integer when set to `on` over
    // the value held now.
    static CAttValue ResolveView(CAttKey view, bool on, const CAttValue& current);
    static CAttKey ViewOf(CAttKey stored);

    // The values for text scaled by sx across and sy down: sizes and
    // vertical lengths by sy, horizontal lengths by sx, attribute objects
    // that say they scale by their MakeScaled.
    CAttsValues MakeScaled(double sx, double sy) const;

    void Serialize(CArchive& ar);
    void WriteProperties(IClassProperty* node) const;
    bool ReadProperties(IClassProperty* node);

private:
    void SetStored(CAttKey key, const CAttValue& value);

    bool m_bGlyph;
    Entries m_entries;
};

} // namespace Story
