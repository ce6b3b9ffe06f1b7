#pragma once

#include "platform/oldimport/CDN6PortfolioImporter.h"

class COldDocuments;

// Places each item of an old portfolio on a page of its own: the reader
// delivers every item on page 1, relative to the item's origin, and then
// names the object that carries it.
class COldPortfolio : public CDN6PortfolioImporter
{
public:
    explicit COldPortfolio(COldDocuments& importer) : m_importer(importer) {}

    void AddPortfolioItem(int id, const QByteArray& name, int flags) override;
    void SetItemOrigin(OldPoint origin) override { m_origin = origin; }

    OldPoint GetItemOrigin() const { return m_origin; }
    int GetPlacedCount() const { return m_nPlaced; }

private:
    COldDocuments& m_importer;
    int m_nPlaced = 0;
    OldPoint m_origin;
};
