#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"

#include <vector>

template <typename Owner> class AttributeTable;

class CArchive;
class IClassProperty;
class Layer;
class Spread;

namespace VorelGDI {
class CRenderContextStack;
}

// One direction of a layer's ruler guides: horizontal guides hold y
// positions, vertical guides x positions (spread coordinates). Duplicates
// are refused, and every change asks the views to redraw the strip of the
// spread it touches.
class Guides : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(Guides)

public:
    struct Guide
    {
        int m_nPosition = 0;
        int m_bVisible = 1;

        bool operator==(const Guide&) const = default;
    };

    // The guide colour when the setting is missing: pure red.
    static constexpr DWORD DefaultColour = 255;

    Guides() = default;
    Guides(const Guides&) = delete;
    Guides& operator=(const Guides&) = delete;
    ~Guides() override = default;

    // Also marks the list initialised.
    void SetDirection(bool vertical);
    void SetOwner(Layer* owner) { m_pOwner = owner; }
    Layer* GetOwner() const { return m_pOwner; }
    // Added on both sides of a guide's position when its strip is redrawn.
    void SetInvalidationMargin(int margin) { m_nInvalidationMargin = margin; }
    int GetInvalidationMargin() const { return m_nInvalidationMargin; }

    bool IsVertical() const { return m_bVertical != 0; }
    bool IsInitialised() const { return m_nInitialised != 0; }
    int GetCount() const { return static_cast<int>(m_Guides.size()); }
    // False when the index is not below the count.
    bool GetPosition(int index, int& position) const;
    // The visible flag of the guide at the index; false past the end.
    bool IsVisibleAt(int index) const;
    // The first guide at the position, in list order.
    bool FindGuide(int position, int& index) const;

    // Appends a visible guide unless one lies at the position already;
    // always true.
    bool AddGuide(int position);
    // Puts a guide back at the index (appended past the end) with its
    // visibility; false when a guide lies at the position already.
    bool InsertGuide(int index, int position, bool visible);
    bool RemoveGuide(int index);
    bool RemoveGuideAtPosition(int position);
    void RemoveAll();
    bool MoveGuide(int index, int position);
    // False when no guide lies at the position.
    bool SetVisible(int position, bool visible);
    bool IsVisible(int position) const;
    void InvalidateAll();

    // The strip redrawn for positions p1 and p2: across the union of the
    // spread's pages, from the lower to the higher position widened by the
    // margin. False without an owner layer on a spread.
    bool GetStripRect(int p1, int p2, CRect& strip) const;

    // The visible guides across the rectangle, in the guide colour.
    void Draw(VorelGDI::CRenderContextStack& context, const CRect& rect);

    // The direction and the guides in order; a read replaces the guides
    // held and marks the list initialised.
    static const AttributeTable<Guides>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The "Guide Colour" setting.
    static DWORD GetGuideColour();

private:
    void InvalidateStrip(int p1, int p2) const;

    int m_nInvalidationMargin = 0;
    int m_bVertical = 0;
    int m_nInitialised = 0;
    std::vector<Guide> m_Guides;
    Layer* m_pOwner = nullptr;
};

// Draws one guide line across the spread's pages while it is dragged. The
// exclusive-or form needs a raster operation that our render contexts do not
// offer, so both forms draw the plain line.
void DrawGuideLine(VorelGDI::CRenderContextStack& context, Spread* spread, int position, bool vertical,
                   bool exclusiveOr);
