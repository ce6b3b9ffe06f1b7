/*
 * Inserts a run of master spreads and, when a source master is given, rebuilds each of them from
 * it. Do reads the source's objects, layers and guides once, then for each new spread sets the
 * page size, merges in the source layers and uses the resulting layer map to place duplicated
 * objects and guides. The positions recorded at insertion are what Undo removes and Redo restores.
 * Between those two calls the command holds the removed spreads and must free them if it is
 * destroyed.
 */
#include "commands/pages/InsertMasterPageCmd.h"

#include <memory>
#include <utility>

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/PageCopies.h"
#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/ObjectPositions.h"
#include "model/visitors/SelectAllVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_INSERT_MASTER_PAGES = 1624;

struct SourceLayer
{
    // Serves as the key into the map that MergeLayers fills, which leads from a source layer to
    // its new counterpart.
    LayerInfo* info = nullptr;
    std::vector<int> guides[2];
};

} // namespace

InsertMasterPageCmd::InsertMasterPageCmd(DornelDoc* document, const CString& name, bool doubleMaster, int first,
                                         int sourceMaster, bool copyObjects, int count, bool copyHtml)
    : PageCmd(document, first, count), m_strName(name), m_bDoubleMaster(doubleMaster), m_nSourceMaster(sourceMaster),
      m_bCopyObjects(copyObjects), m_bCopyHtml(copyHtml)
{
}

InsertMasterPageCmd::~InsertMasterPageCmd()
{
    // Only an undone step has masters to free; while the step stands they are in the model.
    if (m_bMastersHeld)
        DeleteHeldPositions();
}

CString InsertMasterPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_MASTER_PAGES);
}

void InsertMasterPageCmd::Do()
{
    DocModel* model = GetModel();
    if (!model)
        return;
    // A negative index asks for plain masters. The index is turned into a spread before the loop,
    // because inserting a master at or before it can shift it.
    Spread* source = m_nSourceMaster >= 0 ? model->GetMasterSpread(m_nSourceMaster) : nullptr;
    std::unique_ptr<ObjectPositions> objects;
    std::vector<SourceLayer> layers;
    if (source) {
        if (m_bCopyObjects) {
            SelectAllVisitor visitor(m_pDocument, false, false);
            visitor.VisitSpread(source);
            objects = std::make_unique<ObjectPositions>();
            objects->CaptureSelection(visitor.Objects, true);
        }
        for (Layer* layer = source->GetNextLayer(); layer; layer = source->GetNextLayer(layer)) {
            SourceLayer entry{layer->GetInfo()};
            for (const int vertical : {0, 1})
                for (int i = 0; i < layer->GetGuideCount(vertical); ++i) {
                    int position = 0;
                    if (layer->GetGuide(vertical, i, position))
                        entry.guides[vertical].push_back(position);
                }
            layers.push_back(std::move(entry));
        }
    }

    for (int k = m_nFirst; k < m_nFirst + m_nCount; ++k) {
        AddPosition(model->InsertMasterSpread(k, m_strName, m_bDoubleMaster));
        CmdTransaction transaction(m_pDocument, CString());
        Spread* master = model->GetMasterSpread(k);
        // Without a source the new master stays as InsertMasterSpread built it.
        if (!source || !master)
            continue;
        // The layers the new spread came with are destroyed, so that only the source's remain
        // after the merge. Each pass takes out the first child, which ends the loop.
        while (Tree* child = master->GetFirstChild())
            child->DisconnectAndDelete();
        const CRect size = source->GetPageRect(0);
        master->ScalePages(size.Width(), size.Height());
        std::vector<LayerInfo*> infos;
        for (const SourceLayer& layer : layers)
            infos.push_back(layer.info);
        std::vector<std::pair<LayerInfo*, LayerInfo*>> map;
        master->MergeLayers(infos, 0, map, nullptr);
        // Gives null for a layer that has no counterpart in the map; the callers then skip the
        // object or guides.
        auto target = [&](const LayerInfo* from) -> Layer* {
            for (const auto& [recorded, made] : map)
                if (recorded == from)
                    return master->FindLayer(made);
            return nullptr;
        };

        if (m_bCopyObjects && objects && !objects->IsEmpty()) {
            Selection originals(m_pDocument);
            for (int i = 0; i < objects->GetCount(); ++i)
                originals.AddObject(objects->GetAt(i)->GetObject(), true);
            std::vector<std::unique_ptr<DrawObject>> owned = PageCopies::Duplicate(originals);
            // Copies are paired with the captured records by index, so both lists must keep the
            // same order. A copy without a target layer stays in owned and is freed with it;
            // release hands the others to InsertObject.
            for (int i = 0; i < static_cast<int>(owned.size()); ++i) {
                const auto* from = dynamic_cast<const Layer*>(objects->GetAt(i)->GetObject()->GetParent());
                Layer* layer = from ? target(from->GetInfo()) : nullptr;
                if (!layer)
                    continue;
                DrawObject* copy = owned[static_cast<std::size_t>(i)].release();
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy, layer, false)));
                copy->RelinkChildren();
            }
            for (const SourceLayer& from : layers)
                if (Layer* layer = target(from.info))
                    for (const int vertical : {0, 1})
                        for (const int position : from.guides[vertical])
                            layer->AddGuide(vertical, position);
        }
        if (m_bCopyHtml)
            master->GetAnnotationPart().CopyAnnotationsFrom(source->GetAnnotationPart());
    }
    SendPagesHint(true, PageHint::PagesInserted);
}

void InsertMasterPageCmd::Undo()
{
    if (m_nCount <= 0)
        return;
    // Last inserted goes first, so earlier indexes still hold: masters put in at 2 and 3 leave as
    // 3, then 2. Redo runs forward for the same reason.
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it)
        it->Remove();
    m_bMastersHeld = true;
    SendPagesHint(true, PageHint::PagesDeleted);
}

void InsertMasterPageCmd::Redo()
{
    if (m_nCount <= 0)
        return;
    for (PagePosition& position : m_Positions)
        position.Restore();
    m_bMastersHeld = false;
    SendPagesHint(true, PageHint::PagesInserted);
}
