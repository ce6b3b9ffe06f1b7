#pragma once

#include <memory>
#include <vector>

#include <QByteArray>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class LineAtt;
namespace Story {
class CGlyph;
class CStory;
} // namespace Story

// Makes the program's objects for what the text engine meets while it
// imports text (pictures, embedded objects, tables, text boxes, text
// outlines). Objects inside text need the program's glyph for them, which
// does not exist yet: every object request is refused (null), so imported
// text arrives without them, as it does for kinds that may not stand in
// text at all.
class DNObjectFactory
{
public:
    explicit DNObjectFactory(DornelDoc* document);
    virtual ~DNObjectFactory();
    DNObjectFactory(const DNObjectFactory&) = delete;
    DNObjectFactory& operator=(const DNObjectFactory&) = delete;

    DornelDoc* GetDocument() const { return m_pDocument; }

    virtual Story::CGlyph* CreatePictureFromFile(const CString& path);
    virtual Story::CGlyph* CreatePictureFromData(const QByteArray& data, const CString& fileName);
    virtual Story::CGlyph* CreateOleFromFile(const CString& path);
    virtual Story::CGlyph* CreateOleFromData(const QByteArray& data, const CString& progId);
    // A new factory for the same document.
    virtual std::unique_ptr<DNObjectFactory> Clone() const;
    // A text outline: a solid line of the width in the colour (black without
    // one) when visible, else no line and no fill.
    virtual LineAtt* CreateLineAtt(int width, int unused, bool hasColour, DWORD colour, bool visible);
    virtual Story::CGlyph* CreateTable(std::vector<Story::CStory*>& cellStories);
    virtual Story::CGlyph* CreateFrame(Story::CStory*& story);

private:
    DornelDoc* m_pDocument;
};
