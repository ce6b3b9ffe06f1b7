#pragma once

#include "platform/mfc/CPoint.h"

class DornelDoc;
class QWidget;

// The page setup of a site ("WebPageSetup"): the size of every page, of
// one master page or of one page spread's pages.
class IWebPageSetupDlg
{
public:
    virtual ~IWebPageSetupDlg() = default;

    // The sizes are shown in the unit at the scale; the page size, when
    // given, is that of the current spread's first page and is shown.
    virtual void SetUp(DornelDoc* document, int unit, double scale, const CSize& pageSize, const CSize* firstPage) = 0;
    // True for OK.
    virtual bool Run(QWidget* parent) = 0;
    // -1 for the whole site, else the index of the master or page spread
    // the size is for.
    virtual int GetScope() const = 0;
    // With a scope index: the index is a master page's.
    virtual bool IsMasterPage() const = 0;
    virtual CSize GetPageSize() const = 0;
};
