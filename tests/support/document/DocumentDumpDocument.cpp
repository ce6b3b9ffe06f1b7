#include <string>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/Layout.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/gdi/DocResource.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentDumpParts.h"

namespace DocumentDump {

int TreeWriter::SharedId(const void* record) const
{
    const auto found = m_SharedIds.find(record);
    if (found != m_SharedIds.end())
        return found->second;
    const int id = static_cast<int>(m_SharedIds.size());
    m_SharedIds.emplace(record, id);
    return id;
}

void TreeWriter::AddKindFields(const Tree& node, Fields& f, int indent) const
{
    if (const auto* spread = dynamic_cast<const Spread*>(&node)) {
        f.emplace_back("spreadNumber", Number(static_cast<long long>(spread->GetSpreadNumber())));
        f.emplace_back("isMaster", Bool(spread->IsMasterSpread()));
        f.emplace_back("hasDocument", Bool(spread->GetDocument() != nullptr));
        std::string pages;
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            const Page* page = spread->GetPage(i);
            pages += "page " + std::to_string(i) + " " + Rect(page->GetRect()) + " master [" +
                     PathOf(page->GetMasterSpread()) + "]; ";
        }
        f.emplace_back("pages", pages.empty() ? "<none>" : pages);
        std::string layouts;
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            Layout* layout = spread->GetPage(i)->GetLayout();
            layouts += "\n" + Indent(indent + 1) + "page " + std::to_string(i) + " " +
                       HandlerBlock("Layout", layout, indent + 2);
        }
        f.emplace_back("pageLayouts", layouts.empty() ? "<none>" : layouts);
        f.emplace_back("includeByDefault", Bool(spread->GetIncludeByDefault()));
        f.emplace_back("masterSpreadName", Quote(spread->GetMasterSpreadName()));
    }
    if (const auto* layer = dynamic_cast<const Layer*>(&node)) {
        const LayerInfo* info = layer->GetInfo();
        f.emplace_back("layerInfo", "#" + std::to_string(SharedId(info)));
        f.emplace_back("layerName", Quote(info->GetName()));
        f.emplace_back("layerVisible", Bool(info->m_Visible));
        f.emplace_back("layerPrintable", Bool(info->m_Printable));
        f.emplace_back("layerLocked", Bool(info->m_Locked));
        f.emplace_back("layerPrimary", Bool(info->m_IsPrimaryLayer));
        f.emplace_back("layerColour", Number(static_cast<long long>(info->m_Colour)));
        f.emplace_back("layerMastersVisible", Bool(info->m_MasterpageVisible));
        std::string masters;
        for (int i = 0; i < layer->GetMasterSpreadCount(); ++i)
            masters += "[" + PathOf(layer->GetMasterSpread(static_cast<unsigned>(i))) + "] ";
        f.emplace_back("layerMasters", masters.empty() ? "<none>" : masters);
    }
}

namespace {

// The category tree in its own order (the property form would sort it).
void DumpCategories(const ObStyleCategoryParent& level, int indent, std::string& out)
{
    for (const ObStyleCategoryPtr& category : level.GetCategories()) {
        out += Indent(indent) + "category " + Quote(category->GetName()) + " id " +
               Utf8(category->GetId().AsString()) + " order " +
               Number(static_cast<long long>(category->GetOrder())) + " edited " + Bool(category->IsEdited()) +
               " loaded " + Bool(category->IsLoaded()) + "\n";
        for (const ObStylePtr& style : category->GetStyles())
            out += Indent(indent + 1) + "style " + HandlerBlock("ObStyle", style.get(), indent + 2);
        DumpCategories(*category, indent + 1, out);
    }
}

std::string DumpStyleSheet(ObStyleSheet& sheet)
{
    std::string out = "object style sheet\n";
    DumpCategories(sheet, 1, out);
    for (const VCCryptoID& id : sheet.GetHiddenCategories())
        out += Indent(1) + "hidden category " + Utf8(id.AsString()) + "\n";
    for (const VCCryptoID& id : sheet.GetHiddenStyles())
        out += Indent(1) + "hidden style " + Utf8(id.AsString()) + "\n";
    return out;
}

// The store's resources in list order: kind, file name, embedding and the
// size of the bytes held.
std::string DumpResources(const ResourceManager* store)
{
    if (!store)
        return "resources <none>\n";
    std::string out = "resources " + std::to_string(store->GetCount()) + "\n";
    for (int i = 0; i < store->GetCount(); ++i) {
        const VorelGDI::DocResource* resource = store->GetAt(i);
        out += Indent(1) + resource->GetRuntimeClass()->m_lpszClassName + " file " + Quote(resource->GetFileName()) +
               " embedded " + Bool(resource->IsEmbedded()) + " size " +
               Number(static_cast<long long>(resource->GetDataSize())) + "\n";
    }
    return out;
}

} // namespace

std::string DumpDocument(DornelDoc& document)
{
    // Every spread is named first, so references between spreads (page
    // masters, layer masters) print as the same paths in every dump.
    TreeWriter writer;
    const int masters = document.GetMasterSpreadCount();
    const int spreads = document.GetSpreadCount();
    for (int i = 0; i < masters; ++i) {
        if (const Spread* spread = document.GetMasterSpread(i))
            writer.AddRoot(*spread, "M" + std::to_string(i));
    }
    for (int i = 0; i < spreads; ++i) {
        if (const Spread* spread = document.GetSpread(i))
            writer.AddRoot(*spread, "S" + std::to_string(i));
    }
    constexpr int kSpecialKinds = 5;
    for (int kind = 0; kind < kSpecialKinds; ++kind) {
        if (const Spread* spread = document.GetSpecialSpread(kind))
            writer.AddRoot(*spread, "X" + std::to_string(kind));
    }

    std::string out = "masters " + std::to_string(masters) + "\n";
    for (int i = 0; i < masters; ++i) {
        const Spread* spread = document.GetMasterSpread(i);
        out += spread ? writer.Write(*spread, 1) : "  <empty entry>\n";
    }
    out += "spreads " + std::to_string(spreads) + "\n";
    for (int i = 0; i < spreads; ++i) {
        const Spread* spread = document.GetSpread(i);
        out += spread ? writer.Write(*spread, 1) : "  <empty entry>\n";
    }
    for (int kind = 0; kind < kSpecialKinds; ++kind) {
        out += "special " + std::to_string(kind) + "\n";
        const Spread* spread = document.GetSpecialSpread(kind);
        out += spread ? writer.Write(*spread, 1) : "  <none>\n";
    }
    out += DumpStyleSheet(document.GetObjectStyleSheet());
    out += DumpResources(document.GetResourceManager());
    return out;
}

} // namespace DocumentDump
