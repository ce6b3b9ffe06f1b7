#include "document/TypefaceVisitor.h"

#include <algorithm>

#include "platform/gdi/VCEmbeddedFont.h"
#include "platform/gdi/VCFontEnumerator.h"
#include "platform/gdi/VCFontMap.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"

void TypefaceVisitor::VisitRoot(Story::CRoot& root)
{
    m_pFontMap = root.GetFontMap();
    CVisitorLogical::VisitRoot(root);
}

void TypefaceVisitor::VisitRun(Story::CParagraph& paragraph, int first, int last)
{
    if (first >= last)
        return;
    if (const Story::CGlyphAtts* atts = paragraph[first].GetAtts())
        Add(atts->Get(Story::GlyphString::FontName), atts->Get(Story::GlyphInt::Weight),
            atts->Get(Story::GlyphBool::Italic));
}

void TypefaceVisitor::Add(const CString& name, int weight, bool italic)
{
    const QString face = name.ToQString().trimmed();
    if (face.isEmpty())
        return;
    const std::pair<int, bool> style(weight, italic);
    const auto known = std::find_if(m_used.begin(), m_used.end(), [&](const UsedTypeface& used) {
        return used.name.ToQString().compare(face, Qt::CaseInsensitive) == 0;
    });
    if (known != m_used.end()) {
        if (std::find(known->styles.begin(), known->styles.end(), style) == known->styles.end())
            known->styles.push_back(style);
        return;
    }
    UsedTypeface used;
    used.styles.push_back(style);
    used.name = CString(face);
    used.embedded = m_pFontMap && m_pFontMap->IsEmbedded(used.name);
    if (used.embedded)
        m_embeddedNames.push_back(used.name);
    if (m_nMode == 1) {
        if (const VCEmbeddedFont* font = used.embedded ? m_pFontMap->GetEmbeddedFont(used.name) : nullptr) {
            used.restricted = !font->PermitsExtraction();
            used.kind = font->GetKind();
        } else if (!used.embedded) {
            used.kind = VCFontEnumerator::GetFamilyKind(used.name);
            used.restricted = VCFontEnumerator::IsFamilyRestricted(used.name);
        }
    }
    m_used.push_back(used);
}
