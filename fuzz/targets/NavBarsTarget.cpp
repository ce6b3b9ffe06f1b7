// Navigation bars, their link lists and shared assets, by the first byte
// (modulo 11): 0 a site map from the archive form, 1 one from property XML,
// 2 a custom link list from its archive form, 3 one from its property form,
// 4 a navigation tree asset from property XML, 5 a document's asset list
// from property XML, 6 a script bar from property XML, 7 an option tree
// from property XML, 8 a style asset from property XML, 9 a drop-down bar
// from the archive form, 10 one from property XML. What is accepted
// is stored again in both forms, copied, and, as a bar, placed on a page of
// a small site and rebuilt for every navigation kind; option trees and
// styles are published into text.

#include "FuzzSupport.h"

#include <memory>

#include "document/DornelDoc.h"
#include "document/web/DocAssetManager.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/HyperlinkTree.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "model/forms/NameValueList.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/assets/NavTreeNaming.h"
#include "web/objects/GeneratedObjectRefresh.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

constexpr int kKinds = 14;

QByteArray StoredTree(HyperlinkTree& tree)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        tree.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

void UseTree(HyperlinkTree& tree)
{
    // A copy stores as the original does. (Equality is no test here: a
    // file link without its file equals no other link, its copy included.)
    std::unique_ptr<HyperlinkTree> copy(tree.Clone());
    if (StoredTree(*copy) != StoredTree(tree))
        __builtin_trap();
    copy->IsEqualList(&tree);
    Fuzz::StoreArchive([&](CArchive& ar) { tree.Serialize(ar); });
    Fuzz::StoreProperties([&](VCClassProperty& root) { tree.GetProperties(&root); });
}

// The object on the page of a document of two pages.
void PlaceOnSmallSite(DornelDoc& document, DrawObject* object)
{
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    document.GetSpread(1)->GetNextLayer()->AddObject(object, true);
}

void UseBar(std::unique_ptr<SiteMapNavBarObject> bar)
{
    Fuzz::StoreArchive(bar.get());
    Fuzz::StoreProperties(*bar);
    std::unique_ptr<DrawObject> copy(bar->Clone());
    if (bar->GetCustomTree())
        UseTree(*bar->GetCustomTree());
    // Kept small: a bar of many columns is laid out as the program would,
    // but a few suffice to walk every path.
    if (bar->GetNumColumns() > 4)
        bar->SetNumColumns(4);
    DornelDoc document;
    SiteMapNavBarObject* placed = bar.release();
    PlaceOnSmallSite(document, placed);
    for (int kind = 0; kind < kKinds; ++kind) {
        placed->SetFactoryType(kind);
        placed->ResetGenerated();
        RefreshGeneratedObjects(&document);
    }
    Fuzz::StoreArchive(placed);
}

// A drop-down bar stored again, copied, and built for every kind on a site.
void UseComboBar(std::unique_ptr<ComboboxNavBarObject> bar)
{
    Fuzz::StoreArchive(bar.get());
    Fuzz::StoreProperties(*bar);
    std::unique_ptr<DrawObject> copy(bar->Clone());
    if (bar->GetCustomTree())
        UseTree(*bar->GetCustomTree());
    DornelDoc document;
    ComboboxNavBarObject* placed = bar.release();
    PlaceOnSmallSite(document, placed);
    for (int kind = 0; kind < kKinds; ++kind) {
        placed->SetFactoryType(kind);
        placed->ResetGenerated();
        RefreshGeneratedObjects(&document);
    }
    Fuzz::StoreArchive(placed);
}

// A tree asset as the document uses one: listed, copied, compared, named
// and stored again.
void UseAssets(DornelDoc& document)
{
    DocAssetManager* manager = DocAssetManager::Of(&document);
    std::vector<Kernel::CPtr<NavTreeDocAsset>> trees;
    ListNavTreeAssets(&document, trees);
    for (const Kernel::CPtr<NavTreeDocAsset>& tree : trees) {
        Kernel::CPtr<DocAsset> copy(tree->Clone());
        if (!copy->IsEqual(*tree))
            __builtin_trap();
        if (tree->GetNavTree()->GetTree())
            UseTree(*const_cast<HyperlinkTree*>(tree->GetNavTree()->GetTree()));
        (void)tree->GetNavTree()->GetScriptFileName();
    }
    Kernel::CPtr<NavTreeDocAsset> made(new NavTreeDocAsset(manager));
    made->ResetFromSite(&document);
    MakeUniqueNavTreeName(&document, made.get());
    MakeUniqueNavTreeId(&document, made.get());
    Fuzz::StoreProperties([&](VCClassProperty& root) { manager->GetProperties(&root); });
}

// The tree published as a bar's options are, in both quote modes and as
// a Flash movie; a copy is equal and stores the same.
void UseOptionTree(ScriptNavBarOptionTreeRoot& tree)
{
    std::unique_ptr<ScriptNavBarOptionTree> copy(tree.Clone());
    if (!static_cast<ScriptNavBarOptionTreeRoot&>(*copy).IsEqual(tree))
        __builtin_trap();
    for (int flags = 0; flags < 4; ++flags) {
        CString script;
        CString css;
        NameValueList flashVars;
        tree.WriteExport(script, css, flashVars, nullptr, flags & 1, flags & 2, nullptr, nullptr);
    }
    CString messages;
    tree.CheckExportConflicts(messages);
    (void)tree.HasOptions(false);
    (void)GetTreeBoolOption(&tree, CString(u"_SupportsNamed"), true);
    Fuzz::StoreProperties(tree);
}

void UseScriptBar(std::unique_ptr<ScriptNavBarObject> bar)
{
    Fuzz::StoreProperties(*bar);
    std::unique_ptr<DrawObject> copy(bar->Clone());
    if (bar->GetOptionTree())
        UseOptionTree(*bar->GetOptionTree());
    if (NavBarStyle* style = bar->GetNavBarStyle()) {
        CString script;
        CString css;
        NameValueList flashVars;
        style->WriteOptionsScript(script, css, flashVars, nullptr, false, nullptr);
    }
    DornelDoc document;
    ScriptNavBarObject* placed = bar.release();
    PlaceOnSmallSite(document, placed);
    placed->OnReturnedToDocument();
    for (int kind = 0; kind < kKinds; ++kind) {
        placed->SetFactoryType(kind);
        placed->ResetGenerated();
        RefreshGeneratedObjects(&document);
    }
    Fuzz::StoreProperties(*placed);
    placed->OnRemovedFromDocument();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    switch (input.selector % 11) {
    case 0: {
        std::unique_ptr<SiteMapNavBarObject> read;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    read.reset(
                        static_cast<SiteMapNavBarObject*>(ar.ReadObject(RUNTIME_CLASS(SiteMapNavBarObject))));
                });
            }) &&
            read)
            UseBar(std::move(read));
        break;
    }
    case 1:
        if (auto read = Fuzz::TakeFromProperties<SiteMapNavBarObject>(input.bytes))
            UseBar(std::move(read));
        break;
    case 9: {
        std::unique_ptr<ComboboxNavBarObject> read;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    read.reset(
                        static_cast<ComboboxNavBarObject*>(ar.ReadObject(RUNTIME_CLASS(ComboboxNavBarObject))));
                });
            }) &&
            read)
            UseComboBar(std::move(read));
        break;
    }
    case 10:
        if (auto read = Fuzz::TakeFromProperties<ComboboxNavBarObject>(input.bytes))
            UseComboBar(std::move(read));
        break;
    case 2: {
        auto tree = std::make_unique<HyperlinkTree>();
        if (Fuzz::Accepted(
                [&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { tree->Serialize(ar); }); }))
            UseTree(*tree);
        break;
    }
    case 4: {
        if (auto read = Fuzz::TakeFromProperties<NavTreeDocAsset>(input.bytes)) {
            Kernel::CPtr<NavTreeDocAsset> asset(read.release());
            DornelDoc document;
            asset->SetDocument(&document);
            UseAssets(document);
            Fuzz::StoreProperties(*asset);
        }
        break;
    }
    case 5: {
        DornelDoc document;
        // Bad XML is refused by the reader's exception, as the loader sees it.
        if (Fuzz::Accepted([&] {
                Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& root) {
                    DocAssetManager::Of(&document)->SetProperties(&root);
                });
            }))
            UseAssets(document);
        break;
    }
    case 3: {
        auto tree = std::make_unique<HyperlinkTree>();
        bool accepted = false;
        const bool read = Fuzz::Accepted([&] {
            Fuzz::ReadProperties(input.bytes,
                                 [&](VCClassProperty& root) { accepted = tree->SetProperties(&root); });
        });
        if (read && accepted)
            UseTree(*tree);
        else
            Fuzz::NoteRefusal("link list");
        break;
    }
    case 6:
        if (auto read = Fuzz::TakeFromProperties<ScriptNavBarObject>(input.bytes))
            UseScriptBar(std::move(read));
        break;
    case 7:
        if (auto read = Fuzz::TakeFromProperties<ScriptNavBarOptionTreeRoot>(input.bytes))
            UseOptionTree(*read);
        break;
    case 8:
        if (auto read = Fuzz::TakeFromProperties<NavBarStyleDocAsset>(input.bytes)) {
            Kernel::CPtr<NavBarStyleDocAsset> asset(read.release());
            Kernel::CPtr<DocAsset> copy(asset->Clone());
            if (!copy->IsEqual(*asset))
                __builtin_trap();
            if (NavBarStyle* style = asset->GetStyle()) {
                CString script;
                CString css;
                NameValueList flashVars;
                style->WriteOptionsScript(script, css, flashVars, nullptr, true, nullptr);
                (void)style->HasResourceFileOption();
            }
            Fuzz::StoreProperties(*asset);
        }
        break;
    default:
        break;
    }
    return 0;
}
