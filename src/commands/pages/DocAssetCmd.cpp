/*
 * Adds one asset to the document's asset manager or removes it, and reverses that on Undo. SetAdd
 * or SetRemove must come before Do, since the kind they store decides which way Apply goes.
 */
#include "commands/pages/DocAssetCmd.h"

#include "document/web/DocAsset.h"
#include "document/web/DocAssetManager.h"
#include "platform/common/ResourceStrings.h"

DocAssetCmd::DocAssetCmd(DornelDoc* document, UINT description)
    : m_nDescription(description), m_pDocument(document)
{
}

DocAssetCmd::~DocAssetCmd() = default;

void DocAssetCmd::SetAdd(DocAsset* asset)
{
    m_nKind = AddAsset;
    m_pAsset = asset;
}

void DocAssetCmd::SetRemove(DocAsset* asset)
{
    m_nKind = RemoveAsset;
    m_pAsset = asset;
}

CString DocAssetCmd::GetDescription(int) const
{
    return LoadResString(m_nDescription);
}

void DocAssetCmd::Apply(bool add)
{
    DocAssetManager* manager = DocAssetManager::Of(m_pDocument);
    // Without a manager or an asset the command does nothing, in either direction.
    if (!manager || !m_pAsset)
        return;
    if (add)
        manager->Add(m_pAsset.get());
    else
        manager->Remove(m_pAsset.get());
}

void DocAssetCmd::Do()
{
    if (m_nKind != None)
        Apply(m_nKind == AddAsset);
}

void DocAssetCmd::Redo()
{
    Do();
}

void DocAssetCmd::Undo()
{
    // Undoing a removal passes true and so adds the asset back; undoing an add passes false.
    if (m_nKind != None)
        Apply(m_nKind == RemoveAsset);
}
