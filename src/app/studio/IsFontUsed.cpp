#include "app/studio/IsFontUsed.h"

#include "document/DornelDoc.h"
#include "document/TypefaceVisitor.h"
#include "platform/story/text/CRoot.h"

bool IsFontUsed::operator()(const VCFont& font)
{
    if (m_bStale)
        Collect();
    for (const CString& name : m_names)
        if (name == font.GetFaceName())
            return true;
    return false;
}

void IsFontUsed::SetDocument(DornelDoc* document)
{
    m_pDocument = document;
    Collect();
}

void IsFontUsed::Collect()
{
    m_names.clear();
    if (m_pDocument && m_pDocument->GetStoryRoot()) {
        // Every story of the document lives under its one story root.
        TypefaceVisitor visitor(0);
        visitor.VisitRoot(*m_pDocument->GetStoryRoot());
        for (const TypefaceVisitor::UsedTypeface& used : visitor.GetUsedTypefaces())
            m_names.push_back(used.name);
    }
    m_bStale = false;
}
