#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "model/Selection.h"
#include "model/commands/Connections.h"
#include "model/settings/MasterPositions.h"

class DornelDoc;
class ObjectPositions;
class Spread;
class WebPageProperties;

// One page's content, masters and guides moved onto another page by the
// page model, as a step that Undo takes back exactly: the objects go back
// where they stood, the target page gets back its masters, layout and page
// settings, and the layers the move made go.
class PageContentMoveCmd : public DocumentCmd
{
public:
    PageContentMoveCmd(DornelDoc* document, int fromPage, int toPage);
    ~PageContentMoveCmd() override;

    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    // The page model's move; the layers it makes join m_NewLayers.
    void MoveContent();

    DornelDoc* m_pDocument;
    int m_nFrom;
    int m_nTo;
    Spread* m_pTarget = nullptr;
    std::unique_ptr<WebPageProperties> m_pTargetProperties;
    std::unique_ptr<ObjectPositions> m_pPositions;
    MasterPositions m_Masters;
    Selection m_NewLayers;
    Connections m_TakenLayers;
};
