#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObject.h"

class ColourScheme;

// What changed in a colour-scheme table: kind 1, a scheme was added or
// replaced at the index; kind 2, the scheme at the index was removed.
class ColourSchemeHint : public CObject
{
public:
    enum Kind
    {
        Added = 1,
        Removed = 2
    };

    ColourSchemeHint(ColourScheme* scheme, int kind, int index);
    ~ColourSchemeHint() override;

    ColourScheme* GetScheme() const { return m_pScheme.get(); }
    int GetKind() const { return m_nKind; }
    int GetIndex() const { return m_nIndex; }

private:
    Kernel::CPtr<ColourScheme> m_pScheme;
    int m_nKind;
    int m_nIndex;
};
