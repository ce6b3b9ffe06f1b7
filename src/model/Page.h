#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/CRect.h"

class IClassProperty;

class Spread;

// One page of a spread: its rectangle on the spread and the master spread it
// was given. Pages are not drawables; the spread owns them.
class Page : public VCObject
{
    DECLARE_SERIAL(Page)

public:
    // The smallest page side, in document units.
    static constexpr int MinimumSide = 18750;

    // An A4 page at the spread's origin.
    Page();
    Page(int left, int top, int right, int bottom);
    explicit Page(const CRect& rect);
    ~Page() override = default;

    const CRect& GetRect() const { return m_Rect; }
    // Keeps the page at least MinimumSide wide and high.
    void SetRect(const CRect& rect);
    // Sets the rectangle through the same clamp and clears the master.
    void SetBounds(int left, int top, int right, int bottom);

    Spread* GetMasterSpread() const { return m_pMasterSpread; }
    void SetMasterSpread(Spread* master) { m_pMasterSpread = master; }

    // The named form arrives with the page layout; until then nothing is
    // written and reading reports failure.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CRect m_Rect;
    Spread* m_pMasterSpread = nullptr;
};
