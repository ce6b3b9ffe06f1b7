#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "model/PagePosition.h"
#include "model/Selection.h"
#include "model/commands/Connections.h"

class DocModel;
class DornelDoc;

// Base of the commands that take pages or master spreads in and out of a
// document's page model: the objects the model adds or moves on the way
// (filled while the subclass runs), the connections of the objects taken
// out for Undo, and one position record per page or spread concerned.
class PageCmd : public DocumentCmd
{
public:
    PageCmd(DornelDoc* document, int first, int count);
    ~PageCmd() override;

    CString GetDescription(int maxLength) const override;

    void AddPosition(const PagePosition& position);
    // Takes the listed objects out of the tree, keeping their places.
    void DisconnectObjects();
    // Puts them back, last first, and forgets the records.
    void ReconnectObjects();

protected:
    DocModel* GetModel() const;
    // A PagesHint of the pages (or masters) concerned with the hint.
    void SendPagesHint(bool master, LONG hint);
    // Deletes the pages or spreads the records hold out of the document,
    // last first.
    void DeleteHeldPositions();

    Selection m_Objects;
    Connections m_Connections;
    std::vector<PagePosition> m_Positions;
    int m_nFirst;
    int m_nCount;
    DornelDoc* m_pDocument;
};
