#pragma once

#include "platform/gdi/colour/CRefColour.h"
#include "platform/kernel/CPtr.h"

template <typename Owner> class AttributeTable;
class ColourScheme;

// A colour that names one of the eleven colours of a colour scheme by
// index, so that what uses it follows the scheme the document switches to.
class SchemeColour : public VorelGDI::CRefColour
{
    DECLARE_SERIAL(SchemeColour)

public:
    // Index 0, no scheme.
    SchemeColour();
    SchemeColour(int index, ColourScheme* scheme);
    // The colour data of the other; its index and scheme when it is a
    // scheme colour.
    explicit SchemeColour(const VorelGDI::CRefColour& other);
    SchemeColour(const SchemeColour& other);
    SchemeColour& operator=(const SchemeColour& other);
    ~SchemeColour() override;

    SchemeColour* Clone() const override { return new SchemeColour(*this); }
    const VorelGDI::CColour* GetRefColour() const override { return GetSchemeColour(); }

    // The scheme's colour at the index; null without a scheme.
    VorelGDI::CColour* GetSchemeColour() const;
    int GetIndex() const { return m_nIndex; }
    ColourScheme* GetScheme() const;
    void SetScheme(ColourScheme* scheme);
    // The name the user sees ("Hyperlink", "Scheme Color 4", ...), also
    // stored as the colour's name.
    CString GetDisplayName();

    // The index and the scheme, after the colour part's rows.
    static const AttributeTable<SchemeColour>& GetAttributeTable();

    // Schema 0: the colour part, the index as a word, the scheme by class.
    void Serialize(CArchive& ar) override;

protected:
    // Reading in a site document takes that document's scheme, whatever
    // scheme was stored.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The same index of the same scheme: a scheme colour follows its scheme,
    // so an equal scheme elsewhere is another colour.
    bool IsEqual(const VorelGDI::CColour& other) const override;

private:
    int m_nIndex = 0;
    Kernel::CPtr<ColourScheme> m_pScheme;
};
