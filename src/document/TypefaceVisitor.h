#pragma once

#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorLogical.h"

class VCFontMap;

// The typefaces the text of a story root uses, each once (letter case
// ignored), in the order of first use. Mode 0 collects the faces and the
// names of the embedded fonts among them; mode 1 also looks up each face's
// licence and kind.
class TypefaceVisitor : public Story::CVisitorLogical
{
public:
    struct UsedTypeface
    {
        CString name;
        bool embedded = false;
        // An embedded font that does not permit extraction; an installed
        // one with the restricted-licence bit.
        bool restricted = false;
        int kind = 3; // VCEmbeddedFont::Kind
        // The weights (100 to 900) and slants the text uses the face in,
        // each once, in the order of first use.
        std::vector<std::pair<int, bool>> styles;
    };

    explicit TypefaceVisitor(int mode) : m_nMode(mode) {}

    void VisitRoot(Story::CRoot& root) override;
    void VisitRun(Story::CParagraph& paragraph, int first, int last) override;

    const std::vector<UsedTypeface>& GetUsedTypefaces() const { return m_used; }
    const std::vector<CString>& GetEmbeddedNames() const { return m_embeddedNames; }

private:
    void Add(const CString& name, int weight, bool italic);

    int m_nMode;
    const VCFontMap* m_pFontMap = nullptr;
    std::vector<UsedTypeface> m_used;
    std::vector<CString> m_embeddedNames;
};
