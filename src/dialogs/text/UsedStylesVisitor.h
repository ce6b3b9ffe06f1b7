#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorLogical.h"

namespace Story {
class CStyleSheet;
}

// The style names text uses, each with the styles it stands on: paragraph
// styles of the paragraphs and the character styles of their runs. Text
// of temporary stories does not count.
class UsedStylesVisitor : public Story::CVisitorLogical
{
public:
    explicit UsedStylesVisitor(const Story::CStyleSheet* sheet) : m_pSheet(sheet) {}

    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    using Story::CVisitorLogical::VisitParagraph;

    // Adds the name and its based-on ancestors, each once.
    void AddName(const CString& name);
    const std::vector<CString>& GetNames() const { return m_names; }
    bool IsUsed(const CString& name) const;

private:
    const Story::CStyleSheet* m_pSheet;
    std::vector<CString> m_names;
};
