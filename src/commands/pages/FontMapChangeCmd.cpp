/*
 * Switches the document between two font maps: Do and Redo put the later one, Undo the earlier
 * one. Both go through Put, which also marks the document modified and updates the views.
 */
#include "commands/pages/FontMapChangeCmd.h"

#include "document/DornelDoc.h"
#include "platform/gdi/fonts/VCFontMap.h"

FontMapChangeCmd::FontMapChangeCmd(DornelDoc& document, VCFontMap* before, VCFontMap* after,
                                   const CString& description)
    : m_document(document), m_pBefore(before), m_pAfter(after), m_strDescription(description)
{
}

FontMapChangeCmd::~FontMapChangeCmd() = default;

CString FontMapChangeCmd::GetDescription(int) const
{
    return m_strDescription;
}

void FontMapChangeCmd::Do()
{
    Redo();
}

void FontMapChangeCmd::Redo()
{
    Put(m_pAfter.get());
}

void FontMapChangeCmd::Undo()
{
    Put(m_pBefore.get());
}

// A null map is passed on as null. Undo marks the document modified too, since it comes through
// here.
void FontMapChangeCmd::Put(VCFontMap* map)
{
    // The document keeps a copy, so that the command's stays as it was.
    m_document.SetFontMap(map ? map->Clone() : nullptr);
    m_document.SetModifiedFlag(true);
    m_document.UpdateAllViews(nullptr, 21, nullptr);
    m_document.UpdateAllViews(nullptr, 17, nullptr);
}
