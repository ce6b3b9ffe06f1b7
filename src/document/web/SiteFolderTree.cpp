#include "document/web/SiteFolderTree.h"

#include <utility>
#include <vector>

#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"

namespace {

constexpr UINT kGeneratedFolderName = 2809;
constexpr UINT kScriptsFolderName = 6653;

// The same name and, below it, the same folders in the same order.
bool SameFolders(const WebSiteDirectory& one, const WebSiteDirectory& other)
{
    std::vector<std::pair<const WebSiteDirectory*, const WebSiteDirectory*>> pending{{&one, &other}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        const std::vector<WebSiteDirectory*> below = a->GetChildren();
        const std::vector<WebSiteDirectory*> otherBelow = b->GetChildren();
        if (a->GetName() != b->GetName() || below.size() != otherBelow.size())
            return false;
        for (std::size_t i = 0; i < below.size(); ++i)
            pending.emplace_back(below[i], otherBelow[i]);
    }
    return true;
}

// The folder of the tree below the root that stands for the one read with
// it, nearest the root first; `taken` is never answered, so that no folder
// gets two owners.
WebSiteDirectory* MatchFolder(WebSiteDirectory& root, const WebSiteDirectory* wanted, const CString& name,
                              const WebSiteDirectory* taken)
{
    if (wanted && wanted != taken && wanted->HasAncestor(&root))
        return const_cast<WebSiteDirectory*>(wanted);
    std::vector<WebSiteDirectory*> level = root.GetChildren();
    std::vector<WebSiteDirectory*> byName;
    while (!level.empty()) {
        std::vector<WebSiteDirectory*> next;
        for (WebSiteDirectory* folder : level) {
            if (folder != taken && folder->GetName() == name) {
                if (!wanted || SameFolders(*folder, *wanted))
                    return folder;
                byName.push_back(folder);
            }
            for (WebSiteDirectory* child : folder->GetChildren())
                next.push_back(child);
        }
        level = std::move(next);
    }
    return byName.empty() ? nullptr : byName.front();
}

// A stored name that is not one plain name gives way to the usual one.
CString FolderName(const WebSiteDirectory* folder, UINT usual)
{
    const CString name = folder ? folder->GetName() : CString();
    return !name.IsEmpty() && VCFileName::MakeSafeComponent(name) == name ? name : LoadResString(usual);
}

// The match of the folder read, else a folder of the usual name, else a new
// one inside the root. Neither answer holds `taken` nor lies inside it:
// deleting the outer folder would take the inner one with it.
WebSiteDirectory* FindOrMakeFolder(WebSiteDirectory& root, const WebSiteDirectory* wanted, UINT usual,
                                   const WebSiteDirectory* taken)
{
    const auto apart = [taken](WebSiteDirectory* folder) {
        return folder && !(taken && (folder->HasAncestor(taken) || taken->HasAncestor(folder))) ? folder : nullptr;
    };
    const CString name = FolderName(wanted, usual);
    if (WebSiteDirectory* folder = apart(MatchFolder(root, wanted, name, taken)))
        return folder;
    const CString usualName = LoadResString(usual);
    if (WebSiteDirectory* folder = apart(MatchFolder(root, nullptr, usualName, taken)))
        return folder;
    return new WebSiteDirectory(&root, root.FindChild(name) ? usualName : name);
}

} // namespace

void TakeSiteFolderTree(std::unique_ptr<WebSiteDirectory>& root, std::unique_ptr<WebSiteDirectory>& generated,
                        std::unique_ptr<WebSiteDirectory>& scripts, std::unique_ptr<WebSiteDirectory> readRoot,
                        const WebSiteDirectory* readGenerated, const WebSiteDirectory* readScripts)
{
    if (!readRoot)
        return;
    readRoot->Unlink();
    readRoot->SetType(WebSiteDirectory::Root);
    WebSiteDirectory* images = FindOrMakeFolder(*readRoot, readGenerated, kGeneratedFolderName, nullptr);
    WebSiteDirectory* scriptFolder = FindOrMakeFolder(*readRoot, readScripts, kScriptsFolderName, images);
    // The children go before their parent, each leaving its list.
    scripts.reset();
    generated.reset();
    root = std::move(readRoot);
    generated.reset(images);
    scripts.reset(scriptFolder);
}
