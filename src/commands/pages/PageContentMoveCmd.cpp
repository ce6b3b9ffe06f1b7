#include "commands/pages/PageContentMoveCmd.h"

#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/ObjectPositions.h"
#include "model/webinfo/WebPageProperties.h"

PageContentMoveCmd::PageContentMoveCmd(DornelDoc* document, int fromPage, int toPage)
    : m_pDocument(document), m_nFrom(fromPage), m_nTo(toPage), m_NewLayers(document)
{
}

PageContentMoveCmd::~PageContentMoveCmd()
{
    // Layers taken back by Undo are the command's.
    m_TakenLayers.Clear(true);
}

void PageContentMoveCmd::Do()
{
    m_NewLayers.Clear();
    MoveContent();
}

void PageContentMoveCmd::MoveContent()
{
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    m_pTarget = model ? model->GetSpreadOfPage(m_nTo, false) : nullptr;
    if (!m_pTarget)
        return;
    if (const WebPageProperties* properties = m_pTarget->GetPageProperties())
        m_pTargetProperties = std::make_unique<WebPageProperties>(*properties);
    m_pPositions = model->MovePageContent(m_nFrom, m_nTo, &m_NewLayers, &m_Masters);
}

void PageContentMoveCmd::Undo()
{
    if (m_pPositions)
        m_pPositions->RestoreAll(true);
    m_pPositions.reset();
    m_Masters.Restore();
    if (m_pTarget && m_pTargetProperties)
        m_pTarget->SetPageProperties(m_pTargetProperties.get());
    m_TakenLayers.Clear(true);
    m_TakenLayers.DisconnectObjects(m_NewLayers);
}

void PageContentMoveCmd::Redo()
{
    // The layers Undo took come back themselves, not as fresh copies: later
    // steps on the stack hold them and their settings. The move then finds
    // them on the target and makes no new ones.
    m_TakenLayers.ReconnectAll();
    m_TakenLayers.Clear(false);
    m_Masters = MasterPositions();
    MoveContent();
}
