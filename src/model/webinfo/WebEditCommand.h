#pragma once

#include "platform/mfc/CString.h"

class CObject;

// The edit action attached to a publishing warning: a record of what the
// warning is about, so that the warnings list can take the user there.
class WebEditCommand
{
public:
    enum Kind
    {
        FileManager = 1,        // a file of the site (path)
        SpreadPage = 2,         // a page (page index, page kind)
        MasterSpread = 3,       // a master page (page index)
        SchemeManager = 4,      // the colour schemes
        SiteProperties = 5,     // the site's settings
        EditHTML = 6,           // an owner's HTML code (object)
        EditHTMLGlyphObject = 7,// an inline object's HTML code (object)
        NavTreeDocAsset = 8,    // the navigation tree file
        OffsitePage = 9,        // an external link of the site tree (object)
        DrawObject = 10,        // an object
        StoryHyperlink = 11,    // a text link (page index, text position, length)
        ExportOptions = 12,     // an object's export options at a page (-1 default)
        GlyphObjectExportOptions = 13, // an inline object's export options (text position)
        AnimatedMarqueeObject = 14,    // a marquee's entry (object, entry index)
        Hyperlink = 15          // an object's hyperlink
    };

    WebEditCommand(int kind, const CString& path = CString()) : m_nKind(kind), m_strPath(path) {}
    WebEditCommand(int kind, CObject* object, int index = -1, int subKind = 0)
        : m_nKind(kind), m_pObject(object), m_nIndex(index), m_nSubKind(subKind)
    {
    }
    virtual ~WebEditCommand() = default;

    WebEditCommand* Clone() const { return new WebEditCommand(*this); }

    int GetKind() const { return m_nKind; }
    const CString& GetPath() const { return m_strPath; }
    CObject* GetObject() const { return m_pObject; }
    int GetIndex() const { return m_nIndex; }
    int GetSubKind() const { return m_nSubKind; }
    int GetLength() const { return m_nLength; }
    void SetLength(int length) { m_nLength = length; }

    static WebEditCommand* MakeFileManager(const CString& path) { return new WebEditCommand(FileManager, path); }
    static WebEditCommand* MakeSpread(int pageIndex, int kind)
    {
        return new WebEditCommand(SpreadPage, nullptr, pageIndex, kind);
    }
    static WebEditCommand* MakeMasterSpread(int masterIndex)
    {
        return new WebEditCommand(MasterSpread, nullptr, masterIndex);
    }

protected:
    WebEditCommand(const WebEditCommand&) = default;

private:
    int m_nKind;
    CString m_strPath;
    CObject* m_pObject = nullptr;
    int m_nIndex = -1;
    int m_nSubKind = 0;
    int m_nLength = 0;
};
