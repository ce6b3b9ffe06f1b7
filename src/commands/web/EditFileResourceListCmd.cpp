/*
 * Edits a caller's list of resource and output pairs as one undoable step. A setter chooses the
 * mode and fills in the operands, and must come before Do, which is the same as Redo. Append and
 * TakeOut are each other's inverse and serve both addition and removal, while Exchange is its own
 * inverse. The resource and output held here pass between the command and the list as the step
 * goes back and forth.
 */
#include "commands/web/EditFileResourceListCmd.h"

#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/DocResource.h"

EditFileResourceListCmd::EditFileResourceListCmd() : m_pOutputFile(std::make_unique<WebOutputFile>()) {}

EditFileResourceListCmd::~EditFileResourceListCmd() = default;

void EditFileResourceListCmd::SetAdd(ResourceOutputPairList* list, Kernel::CPtr<VorelGDI::DocResource> resource,
                                     const WebOutputFile& outputFile)
{
    m_nMode = Add;
    m_pList = list;
    m_pResource = std::move(resource);
    *m_pOutputFile = outputFile;
}

void EditFileResourceListCmd::SetRemove(ResourceOutputPairList* list, Kernel::CPtr<VorelGDI::DocResource> resource)
{
    m_nMode = Remove;
    m_pList = list;
    m_pResource = std::move(resource);
}

void EditFileResourceListCmd::SetReplace(ResourceOutputPairList* list, int index,
                                         Kernel::CPtr<VorelGDI::DocResource> resource)
{
    m_nMode = Replace;
    m_pList = list;
    m_nIndex = index;
    m_pResource = std::move(resource);
}

// Builds a new entry from the held resource and output. The index may equal the size: an entry
// removed from position 2 of three leaves two entries, and inserting at 2 puts it at the end
// again.
void EditFileResourceListCmd::Append()
{
    if (!m_pList || !m_pResource)
        return;
    auto* entry = new ResourceOutputPair(m_pResource, m_pOutputFile.get());
    // An undone removal puts the entry back where it stood.
    if (m_nMode == Remove && m_nIndex >= 0 && m_nIndex <= m_pList->GetSize())
        m_pList->InsertAt(m_nIndex, entry);
    else
        m_pList->Add(entry);
}

void EditFileResourceListCmd::TakeOut()
{
    // Cleared first, so a removal that finds no entry leaves Undo with nothing to put back.
    m_bTakenOut = false;
    if (!m_pList || !m_pResource)
        return;
    // A removal takes the first entry holding it; an undone addition the
    // last, which it put in.
    const int count = m_pList->GetSize();
    for (int step = 0; step < count; ++step) {
        // With three entries a removal looks at 0, 1, 2 and an undone addition at 2, 1, 0. The
        // direction matters when the same resource is listed more than once.
        const int i = m_nMode == Remove ? step : count - 1 - step;
        if (ResourceOutputPair* entry = m_pList->GetAt(i);
            entry && entry->GetResource().get() == m_pResource.get()) {
            *m_pOutputFile = entry->GetOutputFile();
            if (m_nMode == Remove)
                m_nIndex = i;
            m_pList->RemoveAt(i);
            // The output was copied out above, as the entry ends here; Append makes a fresh one.
            delete entry;
            m_bTakenOut = true;
            return;
        }
    }
}

// Swaps the resource of the entry with the held one, so a second call restores the first state.
// The entry's output stays as it is, and an index outside the list changes nothing.
void EditFileResourceListCmd::Exchange()
{
    if (!m_pList || m_nIndex < 0 || m_nIndex >= m_pList->GetSize())
        return;
    ResourceOutputPair* entry = m_pList->GetAt(m_nIndex);
    Kernel::CPtr<VorelGDI::DocResource> previous = entry->GetResource();
    entry->SetResource(m_pResource);
    m_pResource = std::move(previous);
}

void EditFileResourceListCmd::Do()
{
    Redo();
}

void EditFileResourceListCmd::Undo()
{
    switch (m_nMode) {
    case Add:
        TakeOut();
        break;
    case Remove:
        if (m_bTakenOut)
            Append();
        break;
    case Replace:
        Exchange();
        break;
    default:
        break;
    }
}

void EditFileResourceListCmd::Redo()
{
    switch (m_nMode) {
    case Add:
        Append();
        break;
    case Remove:
        TakeOut();
        break;
    case Replace:
        Exchange();
        break;
    default:
        break;
    }
}
