#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/CPtr.h"

// Replaces the content of a document asset, undoably: Do, Undo and Redo
// each swap the held content with the asset's (through the asset's setter,
// which tells its users).
template <typename Asset, typename Content, Content* (Asset::*Set)(Content*, bool), UINT Description>
class DocAssetEditCmd : public DocumentCmd
{
public:
    // Takes the replacement.
    DocAssetEditCmd(Asset* asset, Content* replacement) : m_pAsset(asset), m_pContent(replacement) {}

    CString GetDescription(int) const override { return LoadResString(Description); }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap()
    {
        if (!m_pAsset)
            return;
        Content* incoming = m_pContent.release();
        m_pContent.reset((m_pAsset.get()->*Set)(incoming, false));
    }

    Kernel::CPtr<Asset> m_pAsset;
    std::unique_ptr<Content> m_pContent;
};
