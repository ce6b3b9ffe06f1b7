/*
 * Adds, removes or replaces an entry in the document's site resource list and can reverse each
 * change. Append and TakeOut are opposites, used in one order for an addition and in the other for
 * a deletion, while Exchange reverses itself. TakeOut saves what a later Append needs. One of the
 * Set methods must come before Do, as mode None changes nothing.
 */
#include "commands/EditSiteResourceListCmd.h"

#include "document/DornelDoc.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"

EditSiteResourceListCmd::EditSiteResourceListCmd(DornelDoc& document)
    : m_Document(document), m_pOutputFile(std::make_unique<WebOutputFile>())
{
}

EditSiteResourceListCmd::~EditSiteResourceListCmd() = default;

void EditSiteResourceListCmd::SetAdd(Kernel::CPtr<VorelGDI::DocResource> resource,
                                     const WebOutputFile& outputFile)
{
    m_nMode = Add;
    m_pResource = std::move(resource);
    *m_pOutputFile = outputFile;
}

void EditSiteResourceListCmd::SetDelete(Kernel::CPtr<VorelGDI::DocResource> resource)
{
    // No output file is asked for: TakeOut copies it from the entry it removes.
    m_nMode = Delete;
    m_pResource = std::move(resource);
}

void EditSiteResourceListCmd::SetReplace(int index, Kernel::CPtr<VorelGDI::DocResource> resource)
{
    m_nMode = Replace;
    m_nIndex = index;
    m_pResource = std::move(resource);
}

CString EditSiteResourceListCmd::GetDescription(int) const
{
    switch (m_nMode) {
    case Add:
        return LoadResString(IdsAdd);
    case Delete:
        return LoadResString(IdsDelete);
    case Replace:
        return LoadResString(IdsModify);
    default:
        return CString();
    }
}

void EditSiteResourceListCmd::Append()
{
    ResourceOutputPairList* list = m_Document.GetSiteResources();
    if (!list || !m_pResource)
        return;
    // A new entry is built each time, because TakeOut deletes the one it removes. An index equal
    // to the list's size is still valid for inserting; a larger one falls back to adding at the
    // end.
    auto* entry = new ResourceOutputPair(m_pResource, m_pOutputFile.get());
    // An undone deletion puts the entry back where it stood.
    if (m_nMode == Delete && m_nIndex >= 0 && m_nIndex <= list->GetSize())
        list->InsertAt(m_nIndex, entry);
    else
        list->Add(entry);
}

void EditSiteResourceListCmd::TakeOut()
{
    ResourceOutputPairList* list = m_Document.GetSiteResources();
    if (!list || !m_pResource)
        return;
    // A deletion takes the first entry holding it; an undone addition the
    // last, which it put in.
    const int count = list->GetSize();
    for (int step = 0; step < count; ++step) {
        // With three entries a deletion looks at 0, 1, 2 and an undone addition at 2, 1, 0.
        const int i = m_nMode == Delete ? step : count - 1 - step;
        if (ResourceOutputPair* entry = list->GetAt(i);
            entry && entry->GetResource().get() == m_pResource.get()) {
            *m_pOutputFile = entry->GetOutputFile();
            if (m_nMode == Delete)
                m_nIndex = i;
            // The output file and index are saved before this, since the entry is gone afterwards.
            // Removing it from the list does not free it, hence the delete.
            list->RemoveAt(i);
            delete entry;
            return;
        }
    }
}

void EditSiteResourceListCmd::Exchange()
{
    ResourceOutputPairList* list = m_Document.GetSiteResources();
    if (!list || m_nIndex < 0 || m_nIndex >= list->GetSize())
        return;
    ResourceOutputPair* entry = list->GetAt(m_nIndex);
    // Fetched before SetResource overwrites it. The entry keeps its output file; only the resource
    // changes hands.
    Kernel::CPtr<VorelGDI::DocResource> previous = entry->GetResource();
    entry->SetResource(m_pResource);
    m_pResource = std::move(previous);
}

void EditSiteResourceListCmd::Do()
{
    Redo();
}

void EditSiteResourceListCmd::Undo()
{
    switch (m_nMode) {
    case Add:
        TakeOut();
        break;
    case Delete:
        Append();
        break;
    case Replace:
        Exchange();
        break;
    default:
        break;
    }
}

void EditSiteResourceListCmd::Redo()
{
    switch (m_nMode) {
    case Add:
        Append();
        break;
    case Delete:
        TakeOut();
        break;
    case Replace:
        Exchange();
        break;
    default:
        break;
    }
}
