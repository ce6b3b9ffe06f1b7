#pragma once

#include "document/ole/OleDoCntrItem.h"
#include "platform/mfc/CPoint.h"

// The client item the program makes for an OLE object: it keeps the size
// the page asks its server to take and the size the server last reported,
// both in HIMETRIC (0.01 mm). With no server here a request stays pending
// until it is forced, and is then dropped.
class DornelCntrItem : public OleDoCntrItem
{
    DECLARE_SERIAL(DornelCntrItem)

public:
    DornelCntrItem() = default;
    explicit DornelCntrItem(OleObject* object);
    ~DornelCntrItem() override = default;

    static int ToHimetric(int units);
    static int FromHimetric(int himetric);

    // The request in document units; applied at once when forced.
    void SetWantedExtent(int width, int height, bool force);
    void ApplyWantedExtent(bool force);
    const CSize& GetWantedExtent() const { return m_wantedExtent; }
    const CSize& GetServerExtent() const { return m_serverExtent; }

    OleDoCntrItem* CreateEmptyCopy() const override;
    // The schema, the item's form, then both extents.
    void Serialize(CArchive& ar) override;
    // The item's properties, then "wantedExtent" and "serverExtent".
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Both extents, after the item's options.
    static const AttributeTable<DornelCntrItem>& GetAttributeTable();

private:
    CSize m_wantedExtent{0, 0};
    CSize m_serverExtent{0, 0};
};
