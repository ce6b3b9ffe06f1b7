/*
 * Moves the object that carries a portfolio item, looked up by id among the importer's objects or
 * frames, onto a spread of its own and labels the spread with the item's name. A carrier group is
 * taken apart: its drawable children move and the group itself is deleted. The count of placed
 * items doubles as the index of the next spread, so it grows at the very end, and an unknown id
 * uses up no spread.
 */
#include "import/olddocs/COldPortfolio.h"

#include <vector>

#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/text/frames/Frame.h"

namespace {

constexpr int kObjectFlag = 0x2;
constexpr int kCarrierGroupFlag = 0x1;

} // namespace

void COldPortfolio::AddPortfolioItem(int id, const QByteArray& name, int flags)
{
    COldDocuments::IdMaps& maps = COldDocuments::GetIdMaps();
    DrawObject* object = nullptr;
    if (flags & kObjectFlag) {
        auto found = maps.objects.find(id);
        if (found != maps.objects.end())
            object = found->second;
    } else {
        auto found = maps.frames.find(id);
        if (found != maps.frames.end())
            object = found->second;
    }
    if (!object)
        return;
    DornelDoc& document = m_importer.GetDocument();
    // The first item uses the spread the document already has; with two placed, the third inserts
    // a page at index 2.
    if (m_nPlaced > 0)
        if (DocModel* model = document.GetDocModel())
            model->InsertPage(m_nPlaced, nullptr, nullptr);
    Spread* spread = m_nPlaced < document.GetSpreadCount() ? document.GetSpread(m_nPlaced) : nullptr;
    if (!spread)
        return;
    if (flags & kCarrierGroupFlag) {
        // The children are listed first because Unlink breaks the sibling chain this loop follows.
        std::vector<DrawObject*> children;
        for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* drawable = dynamic_cast<DrawObject*>(child))
                children.push_back(drawable);
        for (DrawObject* child : children) {
            child->Unlink();
            m_importer.AddToSpread(child, *spread);
        }
        // The carrier goes, and with it every name the reader had for it.
        for (auto entry = maps.objects.begin(); entry != maps.objects.end();)
            entry = entry->second == object ? maps.objects.erase(entry) : std::next(entry);
        object->Unlink();
        delete object;
    } else {
        object->Unlink();
        m_importer.AddToSpread(object, *spread);
    }
    spread->SetLabel(OldRecord::Decode(name));
    ++m_nPlaced;
}
