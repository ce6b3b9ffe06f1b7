#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/text/CAnchorPos.h"

class DrawObject;
class ObjectLocation;
class Page;
namespace Story {
class CLayout;
} // namespace Story

// One finding of the layout checker. The page and the object are the
// document's; the text positions follow edits of their story.
class LayoutWarning
{
public:
    LayoutWarning(int kind, Page* page, DrawObject* object, const CString& message);
    // For an item found by a walk: its object, and when it stands in text
    // the position of its glyph and the one after.
    LayoutWarning(int kind, Page* page, const ObjectLocation& location, const CString& message);

    int GetKind() const { return m_nKind; }
    Page* GetPage() const { return m_pPage; }
    DrawObject* GetObject() const { return m_pObject; }
    const CString& GetMessage() const { return m_strMessage; }
    const Story::CAnchorPos& GetStart() const { return m_Start; }
    const Story::CAnchorPos& GetEnd() const { return m_End; }
    Story::CLayout* GetLayout() const { return m_pLayout; }
    // A range of text (a text hyperlink) and the layout that shows it.
    void SetTextRange(const Story::CLogPos& start, const Story::CLogPos& end, Story::CLayout* layout);

private:
    int m_nKind;
    Page* m_pPage;
    DrawObject* m_pObject;
    CString m_strMessage;
    Story::CAnchorPos m_Start;
    Story::CAnchorPos m_End;
    Story::CLayout* m_pLayout = nullptr;
};
