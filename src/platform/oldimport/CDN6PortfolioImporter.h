#pragma once

#include <QByteArray>

#include "platform/oldimport/OldRecord.h"

// What the reader tells about a portfolio's items, in this order of
// operations.
class CDN6PortfolioImporter
{
public:
    virtual ~CDN6PortfolioImporter() = default;
    // Flags bit 1: the id names an object, else a frame; bit 0: the object
    // is a group that only carries the item's objects.
    virtual void AddPortfolioItem(int id, const QByteArray& name, int flags) = 0;
    virtual void SetItemOrigin(OldPoint origin) = 0;
};
