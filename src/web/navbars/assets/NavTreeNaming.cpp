#include "web/navbars/assets/NavTreeNaming.h"

#include <QString>

#include "document/web/DocAssetManager.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

namespace {

constexpr UINT kNameBase = 3946;
constexpr int kMostIds = 1000;

// As strtol reads a name's number: leading space and a sign allowed, the
// digits up to the first other character; no digits read as 0.
qint64 LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - u'0'), INT32_MAX);
    return negative ? -value : value;
}

} // namespace

void ListNavTreeAssets(DornelDoc* document, std::vector<Kernel::CPtr<NavTreeDocAsset>>& assets)
{
    assets.clear();
    DocAssetManager* manager = DocAssetManager::Of(document);
    if (!manager)
        return;
    for (const Kernel::CPtr<DocAsset>& entry : manager->GetAssets())
        if (auto* tree = dynamic_cast<NavTreeDocAsset*>(entry.get()); tree && tree->GetNavTree())
            assets.emplace_back(tree);
}

void MakeUniqueNavTreeName(DornelDoc* document, NavTreeDocAsset* asset)
{
    if (!asset || !asset->GetNavTree())
        return;
    const QString base = LoadResString(kNameBase).ToQString() + u'-';
    std::vector<Kernel::CPtr<NavTreeDocAsset>> assets;
    ListNavTreeAssets(document, assets);
    qint64 next = 1;
    for (const Kernel::CPtr<NavTreeDocAsset>& other : assets) {
        const QString name = other->GetNavTree()->GetName().ToQString();
        if (!name.startsWith(base, Qt::CaseSensitive))
            continue;
        const qint64 number = LeadingNumber(name.mid(base.size()));
        if (number >= next)
            next = number + 1;
    }
    asset->GetNavTree()->SetName(CString(base + QString::number(next)));
}

void MakeUniqueNavTreeId(DornelDoc* document, NavTreeDocAsset* asset)
{
    if (!asset || !asset->GetNavTree())
        return;
    std::vector<Kernel::CPtr<NavTreeDocAsset>> assets;
    ListNavTreeAssets(document, assets);
    CString candidate;
    for (int i = 1; i <= kMostIds; ++i) {
        candidate = CString(QStringLiteral("customNavTree%1").arg(i));
        bool taken = false;
        for (const Kernel::CPtr<NavTreeDocAsset>& other : assets)
            taken = taken || (other.get() != asset && other->GetNavTree()->GetId() == candidate);
        if (!taken)
            break;
    }
    asset->GetNavTree()->SetId(candidate);
}
