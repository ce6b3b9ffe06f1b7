#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "styles/CConfigurableFromFile.h"

class CInstantEffect;
template <typename Owner> class AttributeTable;

// The presets of one file, in file order. A place may be empty (an entry
// that could not be read); users skip empty places.
class CInstantEffectsTable : public VCObject, public CConfigurableFromFile
{
    DECLARE_SERIAL(CInstantEffectsTable)

public:
    static const AttributeTable<CInstantEffectsTable>& GetAttributeTable();

    CInstantEffectsTable();
    CInstantEffectsTable(const CInstantEffectsTable&) = delete;
    CInstantEffectsTable& operator=(const CInstantEffectsTable&) = delete;
    ~CInstantEffectsTable() override;

    int GetCount() const { return static_cast<int>(m_effects.size()); }
    // Null for an empty place or an index out of range.
    CInstantEffect* GetAt(int index) const;
    // Takes the preset (null makes an empty place).
    void Add(CInstantEffect* effect);
    void RemoveAll() { m_effects.clear(); }

    // The count, then each preset as an object (WriteObject; the null tag
    // for an empty place). Reading accepts only new CInstantEffect objects
    // (the class is checked before anything is created) and replaces the
    // content once the whole array has been read; on failure the table is
    // left as it was.
    void Serialize(CArchive& ar) override;
    // "InstantEffects" with one child "item" per preset, holding it as an
    // object; empty places are not written. Reading replaces the content;
    // an item that does not give a CInstantEffect leaves an empty place and
    // makes it answer false, the other items being kept.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::vector<std::unique_ptr<CInstantEffect>> m_effects;
};
