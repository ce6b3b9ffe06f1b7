/*
 * Replaces the grid guides on the page model and on the pages, normal and master alike. Do records
 * the model's guides and those of each page, then builds a matching list that holds the new
 * guides. From then on Do, Undo and Redo differ only in which pair of model guides and page list
 * they hand to PutBack.
 */
#include "commands/pages/GridGuideListCmd.h"

#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_LAYOUT_GUIDES = 4354;

} // namespace

GridGuideListCmd::GridGuideListCmd(DornelDoc* document, CGridGuidesArray guides)
    : m_pDocument(document), m_NewModel(std::move(guides))
{
}

GridGuideListCmd::~GridGuideListCmd() = default;

CString GridGuideListCmd::GetDescription(int) const
{
    return LoadResString(IDS_LAYOUT_GUIDES);
}

GridGuideListCmd::PageGuides GridGuideListCmd::Collect() const
{
    PageGuides pages;
    for (const bool master : {false, true}) {
        const int count = master ? m_pDocument->GetMasterSpreadCount() : m_pDocument->GetSpreadCount();
        for (int i = 0; i < count; ++i) {
            Spread* spread = master ? m_pDocument->GetMasterSpread(i) : m_pDocument->GetSpread(i);
            // Pages without a layout are left out, which lets PutBack use GetLayout without a
            // test.
            for (int p = 0; spread && p < spread->GetPageCount(); ++p)
                if (Page* page = spread->GetPage(p); page && page->GetLayout())
                    pages.emplace_back(page, page->GetLayout()->m_GridGuides);
        }
    }
    return pages;
}

void GridGuideListCmd::PutBack(const CGridGuidesArray& model, const PageGuides& pages)
{
    DocModel* docModel = m_pDocument->GetDocModel();
    if (!docModel)
        return;
    Layout layout(docModel->GetLayout());
    layout.m_GridGuides = model;
    // Every page takes the model's layout; the pages' own guides follow.
    docModel->ApplyLayoutToAllPages(layout);
    // The list holds plain page pointers, so the pages collected in Do must still exist, with
    // their layouts, when Undo or Redo runs.
    for (const auto& [page, guides] : pages)
        page->GetLayout()->m_GridGuides = guides;
    m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
}

void GridGuideListCmd::Do()
{
    const DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!model)
        return;
    m_OldModel = model->GetLayout().m_GridGuides;
    m_OldPages = Collect();
    // The new list keeps the pages and order of the old one; just the guides in each entry change.
    m_NewPages = m_OldPages;
    for (auto& entry : m_NewPages)
        entry.second = m_NewModel;
    PutBack(m_NewModel, m_NewPages);
}

void GridGuideListCmd::Undo()
{
    PutBack(m_OldModel, m_OldPages);
}

void GridGuideListCmd::Redo()
{
    PutBack(m_NewModel, m_NewPages);
}
