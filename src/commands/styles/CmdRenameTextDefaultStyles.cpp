/*
 * Rewrites the style names in a document's default text settings and can put the former settings
 * back. Do takes a snapshot of the settings into m_saved and then runs Redo, which derives the
 * renamed settings from that snapshot; Undo writes the snapshot back as it was. Slot i of m_saved
 * belongs to key i of DefaultKeys, so the order of the keys ties the three together. Do has to run
 * first: until then no slot is marked present, and Undo and Redo change nothing.
 */
#include "commands/styles/CmdRenameTextDefaultStyles.h"

#include "document/DornelDoc.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_DYNAMIC(CmdRenameTextDefaultStyles, Story::CCmd)

namespace {

// The delta names the style under the key.
bool NamesStyle(const Story::CAttsDeltaBase* delta, Story::CAttKey key, const CString& name)
{
    Story::CAttValue value;
    // A null delta or an absent key counts as not naming the style.
    return delta && delta->Get(key, value) && value.GetString() == name;
}

} // namespace

CmdRenameTextDefaultStyles::CmdRenameTextDefaultStyles(DornelDoc& document, const CString& oldName,
                                                       const CString& newName)
    : m_document(document), m_strOldName(oldName), m_strNewName(newName)
{
}

CmdRenameTextDefaultStyles::~CmdRenameTextDefaultStyles() = default;

const std::array<const char16_t*, 4>& CmdRenameTextDefaultStyles::DefaultKeys()
{
    static const std::array<const char16_t*, 4> keys = {u"DefaultFrameTextAtts", u"DefaultShapedFrameTextAtts",
                                                        u"DefaultTableTextAtts", u"DefaultArtisticTextTextAtts"};
    return keys;
}

Story::CCmd* CmdRenameTextDefaultStyles::BaseClone() const
{
    // The clone gets the document and the names but no snapshot, so it needs a Do of its own.
    return new CmdRenameTextDefaultStyles(m_document, m_strOldName, m_strNewName);
}

void CmdRenameTextDefaultStyles::Do(Story::CSelection*)
{
    for (size_t i = 0; i < m_saved.size(); ++i) {
        // Empties the slot first, so that a repeated Do keeps nothing of the earlier snapshot.
        m_saved[i] = {};
        m_saved[i].present = AppAttributesMgr::GetStoryDefaults(m_document.GetAttributes(), CString(DefaultKeys()[i]),
                                                                m_saved[i].para, m_saved[i].glyph);
    }
    Redo();
}

void CmdRenameTextDefaultStyles::Redo()
{
    const Story::CAttKey paraKey(Story::ParaString::StyleName);
    const Story::CAttKey glyphKey(Story::GlyphString::CharStyleName);
    for (size_t i = 0; i < m_saved.size(); ++i) {
        if (!m_saved[i].present)
            continue;
        Kernel::CPtr<Story::CParaAttsDelta> para = m_saved[i].para;
        if (NamesStyle(para.get(), paraKey, m_strOldName)) {
            // The snapshot must keep the old name for Undo, so the new name goes into a copy of
            // the delta.
            para = new Story::CParaAttsDelta(*para);
            para->Add(Story::ParaString::StyleName, m_strNewName);
        }
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph = m_saved[i].glyph;
        if (NamesStyle(glyph.get(), glyphKey, m_strOldName)) {
            glyph = new Story::CGlyphAttsDelta(*glyph);
            glyph->Add(Story::GlyphString::CharStyleName, m_strNewName);
        }
        // Both deltas are written together, so one that did not name the old style goes back with
        // its snapshot values.
        AppAttributesMgr::SetStoryDefaults(m_document.GetAttributes(), CString(DefaultKeys()[i]), para.get(),
                                           glyph.get());
    }
}

void CmdRenameTextDefaultStyles::Undo()
{
    for (size_t i = 0; i < m_saved.size(); ++i) {
        if (m_saved[i].present)
            AppAttributesMgr::SetStoryDefaults(m_document.GetAttributes(), CString(DefaultKeys()[i]),
                                               m_saved[i].para.get(), m_saved[i].glyph.get());
    }
}
