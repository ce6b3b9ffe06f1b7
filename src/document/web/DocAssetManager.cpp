/*
 * Keeps the document's list of shared assets and its stored form. A listed asset is held by the
 * list's CPtr and by one explicit AddRef, which Remove balances with Release. Code that lists or
 * removes an entry must therefore change three things together: the list, the extra reference and
 * the asset's manager link.
 */
#include "document/web/DocAssetManager.h"

#include <QVector>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/web/DocAsset.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

namespace {
constexpr const char16_t* kEntryKey = u"DocAsset";
}

DocAssetManager::~DocAssetManager()
{
    // Each Remove takes one entry off, so the loop ends. Assets still held elsewhere live on with
    // a cleared link and do not point at a destroyed manager.
    while (!m_Assets.empty())
        Remove(m_Assets.front().get());
}

DocAssetManager* DocAssetManager::Of(DornelDoc* document)
{
    return document ? static_cast<DocAssetManager*>(document->QueryService(kService)) : nullptr;
}

bool DocAssetManager::Add(DocAsset* asset)
{
    if (!asset || m_bLocked || Contains(asset))
        return false;
    m_Assets.emplace_back(asset);
    asset->AddRef();
    // If the asset belonged to another manager, this call removes it from there. The references
    // taken above already hold it when the old manager releases its own. Passing false keeps
    // SetManager from calling Add again.
    asset->SetManager(this, false);
    return true;
}

bool DocAssetManager::Remove(DocAsset* asset)
{
    auto found = std::find_if(m_Assets.begin(), m_Assets.end(),
                              [asset](const Kernel::CPtr<DocAsset>& entry) { return entry.get() == asset; });
    if (found == m_Assets.end())
        return false;
    // The local pointer keeps the asset alive through SetManager and Release below, even when the
    // list held the last references.
    Kernel::CPtr<DocAsset> keep = *found;
    // Must come before SetManager, which calls Remove again while the link is still set; with the
    // entry gone, that call returns false.
    m_Assets.erase(found);
    asset->SetManager(nullptr, false);
    asset->Release();
    return true;
}

bool DocAssetManager::Contains(const DocAsset* asset) const
{
    return std::any_of(m_Assets.begin(), m_Assets.end(),
                       [asset](const Kernel::CPtr<DocAsset>& entry) { return entry.get() == asset; });
}

DocAsset* DocAssetManager::FindEqual(const DocAsset* candidate) const
{
    if (!candidate)
        return nullptr;
    for (const Kernel::CPtr<DocAsset>& entry : m_Assets)
        if (entry->IsEqual(*candidate))
            return entry.get();
    return nullptr;
}

bool DocAssetManager::GetProperties(IClassProperty* node)
{
    // One child per asset, all under the same key, so list order is the order of the children.
    for (const Kernel::CPtr<DocAsset>& entry : m_Assets)
        WriteObjectProperty(node->AddChild(kEntryKey), kEntryKey, entry.get());
    return true;
}

bool DocAssetManager::SetProperties(IClassProperty* node)
{
    QVector<IClassProperty*> entries;
    node->GetChildren(kEntryKey, entries);
    for (IClassProperty* entry : entries) {
        bool found = false;
        std::unique_ptr<DocAsset> read = Kernel::Props::ReadOwnedObject<DocAsset>(entry, kEntryKey, found);
        if (!read)
            continue;
        Kernel::CPtr<DocAsset> asset(read.release());
        // Compares with what is already listed, including entries read earlier in this loop. A
        // duplicate is dropped when its CPtr goes out of scope. The list is not cleared first, so
        // the entries read join those present.
        if (FindEqual(asset.get()))
            continue;
        m_Assets.push_back(asset);
        asset->AddRef();
        asset->SetManager(this, false);
    }
    return true;
}
