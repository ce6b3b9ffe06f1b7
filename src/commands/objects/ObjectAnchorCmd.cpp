/*
 * Changes the anchor name of a single object, and with some constructors its exported id or anchor
 * settings, by exchanging them with the values the command holds. Do prepares the link updater,
 * runs Swap and then applies the updater; Undo and Redo run the same Swap and revert or reapply
 * the links. m_bApplied flips with each exchange, so a second Undo or Redo in a row does nothing.
 */
#include "commands/objects/ObjectAnchorCmd.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "model/webinfo/AnchorInfo.h"

IMPLEMENT_DYNAMIC(ObjectAnchorCmd, SelectionCmd)

ObjectAnchorCmd::ObjectAnchorCmd(const CString& name) : m_strName(name)
{
}

ObjectAnchorCmd::ObjectAnchorCmd(const CString& name, int) : m_strName(name), m_nIdChange(NameBecomesId)
{
}

ObjectAnchorCmd::ObjectAnchorCmd(const CString& name, AnchorInfo* info)
    : m_strName(name), m_pAnchorInfo(info), m_bSwapsAnchorInfo(true)
{
}

ObjectAnchorCmd::ObjectAnchorCmd(int removeLinks, int convertToPageLinks)
    : m_bRemoval(true), m_bRemoveLinks(removeLinks != 0), m_bConvertToPageLinks(convertToPageLinks != 0),
      m_nIdChange(ClearId)
{
}

ObjectAnchorCmd::~ObjectAnchorCmd() = default;

void ObjectAnchorCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    // Read before Swap, because the updater needs the name that the object is about to lose.
    const CString current = object->GetAnchorName();
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    IDornelDoc* document = GetSelection()->GetDocument();
    if (spread && document) {
        if (m_bRemoval && (m_bRemoveLinks || m_bConvertToPageLinks)) {
            m_pLinkUpdater = std::make_unique<HyperlinkUpdateVisitor>(document);
            m_pLinkUpdater->SetAnchorRemoved(spread, current, m_bRemoveLinks, m_bConvertToPageLinks);
        } else if (!current.IsEmpty()) {
            m_pLinkUpdater = std::make_unique<HyperlinkUpdateVisitor>(document);
            m_pLinkUpdater->SetAnchorRenamed(spread, current, m_strName);
        }
    }
    if (m_nIdChange == NameBecomesId) {
        m_strOtherId = m_strName;
        m_nOtherWriteId = 1;
    }
    Swap();
    if (m_pLinkUpdater)
        m_pLinkUpdater->Apply();
}

void ObjectAnchorCmd::Redo()
{
    if (m_bApplied)
        return;
    Swap();
    if (m_pLinkUpdater)
        m_pLinkUpdater->Reapply();
}

void ObjectAnchorCmd::Undo()
{
    if (!m_bApplied)
        return;
    Swap();
    if (m_pLinkUpdater)
        m_pLinkUpdater->Revert();
}

void ObjectAnchorCmd::Swap()
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    // The object's id and first write flag move into the command, ready for the next Swap. The
    // other three flags are read only to be passed back unchanged.
    if (m_nIdChange != KeepId) {
        LONG ids[4] = {};
        object->GetWriteIds(ids[0], ids[1], ids[2], ids[3]);
        const CString id = object->GetObjectID();
        const LONG write = ids[0];
        object->SetObjectID(m_strOtherId);
        object->SetWriteIds(m_nOtherWriteId, ids[1], ids[2], ids[3]);
        m_strOtherId = id;
        m_nOtherWriteId = write;
    }
    const CString former = object->GetAnchorName();
    object->SetAnchorName(m_strName);
    m_strName = former;
    // The command gives up its settings and becomes the owner of what SetAnchorInfo returns. The
    // flag decides, not the pointer, since a null pointer is a state to exchange as well: an
    // object without settings must get none back on Undo.
    if (m_bSwapsAnchorInfo)
        m_pAnchorInfo.reset(object->SetAnchorInfo(m_pAnchorInfo.release(), false));
    m_bApplied = !m_bApplied;
}
