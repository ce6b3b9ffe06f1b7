/*
 * Declares a row that keeps both a text position, which the edit action also receives, and the
 * object found there, which serves the description and the export settings.
 */
#pragma once

#include "platform/story/text/CLogPos.h"
#include "web/publish/WebFileTreeItemExportInfo.h"

class DrawObject;

// A picture or animated GIF placed inline in text.
class WebFileTreeItemGlyphObject : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemGlyphObject)

public:
    static constexpr UINT IdsDescription = 6051;

    WebFileTreeItemGlyphObject(DornelDoc* document, const Story::CLogPos& position, DrawObject* object,
                               VorelGDI::DocResource* resource);

    const Story::CLogPos& GetPosition() const { return m_Position; }
    CString GetDescription() const override;

protected:
    WebExportInfo* GetSettingsToChange() override;

private:
    Story::CLogPos m_Position;
    // Not owned, and may be null, so the methods test it before use.
    DrawObject* m_pObject;
};
