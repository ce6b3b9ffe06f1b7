/*
 * Swaps a page or a whole spread in and out of its document, along with the object positions,
 * master positions and connections recorded for it. Remove and Restore follow one pattern: capture
 * what is there now, re-apply the recorded state, and keep the captured state as the record for
 * the opposite call. MovesPageOnly picks the page path or the spread path in both, and
 * DeleteContents makes the same choice when it frees what is still out.
 */
#include "model/PagePosition.h"

#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/ConnectionsRef.h"
#include "model/settings/MasterPosArray.h"
#include "model/settings/MasterPositions.h"
#include "model/settings/ObjectPosArray.h"
#include "model/settings/ObjectPositions.h"

PagePosition::PagePosition() = default;

PagePosition::PagePosition(const PagePosition& other) = default;

PagePosition& PagePosition::operator=(const PagePosition& other) = default;

// The whole-spread flag is settled from the page argument, before the body looks a page up, so a
// one-page spread given no page still counts as whole. For a two-page spread, index 1 gives a
// record that moves the page alone, while index 0 moves the spread.
PagePosition::PagePosition(Spread* spread, int pageIndex, ObjectPosArray* objectPositions, MasterPosArray* masters,
                           ConnectionsRef* connections, Page* page, bool master)
    : m_bWholeSpread(spread && spread->GetPageCount() <= 1 && !page), m_bMaster(master),
      m_pDocument(spread ? spread->GetDocument() : nullptr), m_pSpread(spread), m_pPage(page),
      m_pObjectPositions(objectPositions), m_pConnections(connections), m_pMasterPositions(masters),
      m_nSpreadNumber(spread ? spread->GetSpreadNumber() : -1), m_nPageIndex(pageIndex)
{
    if (spread && !page && pageIndex >= 0 && pageIndex < spread->GetPageCount())
        m_pPage = spread->GetPage(pageIndex);
}

PagePosition::~PagePosition() = default;

// Gives one entry for each recorded one, in the same order, or null when the record has no object
// positions.
Kernel::CPtr<ObjectPosArray> PagePosition::CaptureCurrentObjects() const
{
    if (!m_pObjectPositions)
        return {};
    Kernel::CPtr<ObjectPosArray> fresh(new ObjectPosArray);
    for (int i = 0; i < m_pObjectPositions->GetCount(); ++i) {
        Selection objects;
        m_pObjectPositions->GetAt(i)->SelectObjects(objects);
        auto* positions = new ObjectPositions;
        positions->Capture(objects, true, false);
        fresh->Add(positions);
    }
    return fresh;
}

Kernel::CPtr<MasterPosArray> PagePosition::CaptureCurrentMasters() const
{
    if (!m_pMasterPositions)
        return {};
    // What the pages show now, so that the next call can give it back.
    Kernel::CPtr<MasterPosArray> fresh(new MasterPosArray);
    for (int i = 0; i < m_pMasterPositions->GetCount(); ++i) {
        auto* current = new MasterPositions;
        current->Recapture(*m_pMasterPositions->GetAt(i));
        fresh->Add(current);
    }
    return fresh;
}

// The fresh positions must be captured before this call, because it empties the array that the
// capture reads.
void PagePosition::ExchangeObjectPositions(Kernel::CPtr<ObjectPosArray> fresh)
{
    if (!m_pObjectPositions)
        return;
    while (m_pObjectPositions->GetCount() > 0) {
        m_pObjectPositions->GetAt(m_pObjectPositions->GetCount() - 1)->RestoreAll(true);
        m_pObjectPositions->RemoveLast();
    }
    m_pObjectPositions = fresh;
}

void PagePosition::ExchangeMasterPositions(Kernel::CPtr<MasterPosArray> fresh)
{
    if (!m_pMasterPositions)
        return;
    while (m_pMasterPositions->GetCount() > 0) {
        m_pMasterPositions->GetAt(m_pMasterPositions->GetCount() - 1)->Restore();
        m_pMasterPositions->RemoveLast();
    }
    m_pMasterPositions = fresh;
}

void PagePosition::Remove()
{
    if (!m_pSpread)
        return;
    // Both captures come first: disconnecting and exchanging change the state they are meant to
    // keep.
    Kernel::CPtr<ObjectPosArray> objects = CaptureCurrentObjects();
    Kernel::CPtr<MasterPosArray> masters = CaptureCurrentMasters();
    if (m_pConnections)
        m_pConnections->DisconnectAll();
    ExchangeObjectPositions(objects);
    ExchangeMasterPositions(masters);

    if (MovesPageOnly()) {
        // The removed page is kept, since Restore needs it for the insertion.
        m_pPage = m_pSpread->RemovePage(1);
        return;
    }
    if (m_pDocument) {
        if (m_bMaster)
            m_pDocument->DeleteMasterSpreads(m_nSpreadNumber, 1);
        else
            m_pDocument->DeleteSpreads(m_nSpreadNumber, 1);
    }
    // The page left inside its spread, so only the spread is held from here on.
    m_pPage = nullptr;
}

void PagePosition::Restore()
{
    if (!m_pSpread)
        return;
    Kernel::CPtr<ObjectPosArray> objects = CaptureCurrentObjects();
    // Each branch first checks that the page or spread is really out, so a second Restore in a row
    // does not insert it twice.
    if (MovesPageOnly()) {
        // With the master the page showed: an insertion at the end keeps no
        // master record to give it back.
        if (m_pPage && !m_pSpread->HoldsPage(m_pPage))
            m_pSpread->InsertPage(m_pPage, m_pPage->GetMasterSpread(), 1);
    } else if (m_pDocument && IsOutOfDocument()) {
        if (m_bMaster)
            m_pDocument->InsertMasterSpread(m_pSpread, m_nSpreadNumber);
        else
            m_pDocument->InsertSpread(m_pSpread, m_nSpreadNumber);
    }
    // Unlike the objects, the masters are captured after the insertion, so that the capture sees
    // the pages with the returned one in place.
    Kernel::CPtr<MasterPosArray> masters = CaptureCurrentMasters();
    ExchangeObjectPositions(objects);
    ExchangeMasterPositions(masters);
    // Reconnecting comes after the positions are back, the reverse of Remove, which disconnects
    // before it exchanges them.
    if (m_pConnections)
        m_pConnections->ReconnectAll();
    m_pSpread->InvalidatePreview(0);
}

// Needs a spread; both callers test for one first.
bool PagePosition::IsOutOfDocument() const
{
    if (MovesPageOnly())
        return m_pPage && !m_pSpread->HoldsPage(m_pPage);
    if (!m_pDocument)
        return false;
    // The document's lists keep each spread's number in step with its
    // place, so the one place it could be tells.
    const int number = m_pSpread->GetSpreadNumber();
    const int count = m_bMaster ? m_pDocument->GetMasterSpreadCount() : m_pDocument->GetSpreadCount();
    // No place in the list has this number, so the spread cannot be in it.
    if (number < 0 || number >= count)
        return true;
    // Another spread may have taken the number since, so the pointers decide.
    return (m_bMaster ? m_pDocument->GetMasterSpread(number) : m_pDocument->GetSpread(number)) != m_pSpread;
}

void PagePosition::DeleteContents()
{
    if (m_pConnections)
        m_pConnections->Clear(true);
    // What is back in the document belongs to it again.
    if (!m_pSpread || !IsOutOfDocument())
        return;
    if (MovesPageOnly()) {
        delete m_pPage;
        m_pPage = nullptr;
    } else {
        delete m_pSpread;
        m_pSpread = nullptr;
        // The spread owns its pages, so the pointer is dropped without a delete of its own.
        m_pPage = nullptr;
    }
}
