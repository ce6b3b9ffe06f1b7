#pragma once

#include "platform/kernel/CPtr.h"

class ConnectionsRef;
class IDornelDoc;
class MasterPosArray;
class ObjectPosArray;
class Page;
class Spread;

// The undo record of a page or a whole spread taken out of its document:
// what was taken, where from, and the object and master positions and
// object connections of the change. Remove and Restore alternate: each
// leaves in the record what it replaced. While the page or spread is out,
// the record owns it (DeleteContents frees it).
class PagePosition
{
public:
    // An empty record (page index -2).
    PagePosition();
    PagePosition(const PagePosition& other);
    PagePosition& operator=(const PagePosition& other);
    // For the page at pageIndex of the spread (-1 for none). Without a page
    // the record takes the spread's page at that index; it stands for the
    // whole spread when the spread has at most one page and no page was given.
    PagePosition(Spread* spread, int pageIndex, ObjectPosArray* objectPositions, MasterPosArray* masters,
                 ConnectionsRef* connections, Page* page, bool master);
    virtual ~PagePosition();

    // Takes the page or spread out of the document.
    void Remove();
    // Puts it back where it was.
    void Restore();
    // Frees the objects of the connections still out and the page or spread
    // when the record holds it out of the document.
    void DeleteContents();
    // Whether the record moves one page of its spread rather than the
    // spread: only the second page of a two-page spread moves alone.
    bool MovesPageOnly() const { return !m_bWholeSpread && m_nPageIndex == 1; }

    bool IsWholeSpread() const { return m_bWholeSpread; }
    bool IsMaster() const { return m_bMaster; }
    IDornelDoc* GetDocument() const { return m_pDocument; }
    Spread* GetSpread() const { return m_pSpread; }
    Page* GetPage() const { return m_pPage; }
    int GetSpreadNumber() const { return m_nSpreadNumber; }
    int GetPageIndex() const { return m_nPageIndex; }
    ObjectPosArray* GetObjectPositions() const { return m_pObjectPositions.get(); }
    MasterPosArray* GetMasterPositions() const { return m_pMasterPositions.get(); }
    ConnectionsRef* GetConnections() const { return m_pConnections.get(); }

private:
    bool IsOutOfDocument() const;
    // The current positions of the recorded objects, taking them out.
    Kernel::CPtr<ObjectPosArray> CaptureCurrentObjects() const;
    Kernel::CPtr<MasterPosArray> CaptureCurrentMasters() const;
    // Re-applies the recorded positions, last first, and keeps the fresh ones.
    void ExchangeObjectPositions(Kernel::CPtr<ObjectPosArray> fresh);
    void ExchangeMasterPositions(Kernel::CPtr<MasterPosArray> fresh);

    bool m_bWholeSpread = false;
    bool m_bMaster = false;
    IDornelDoc* m_pDocument = nullptr;
    Spread* m_pSpread = nullptr;
    Page* m_pPage = nullptr;
    Kernel::CPtr<ObjectPosArray> m_pObjectPositions;
    Kernel::CPtr<ConnectionsRef> m_pConnections;
    Kernel::CPtr<MasterPosArray> m_pMasterPositions;
    int m_nSpreadNumber = -1;
    int m_nPageIndex = -2;
};
