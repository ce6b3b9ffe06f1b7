/*
 * Declares a picture row tied to a draw object, adding the object's description and settings to
 * the shared naming and moving.
 */
#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

class DrawObject;

// An object the export writes as a picture.
class WebFileTreeItemDrawObject : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemDrawObject)

public:
    static constexpr UINT IdsDescription = 6051;

    WebFileTreeItemDrawObject(DornelDoc* document, DrawObject* object, VorelGDI::DocResource* resource);

    DrawObject* GetObject() const { return m_pObject; }
    CString GetDescription() const override;

protected:
    // Called by the base class at the start of both Rename and MoveTo.
    WebExportInfo* GetSettingsToChange() override;

private:
    DrawObject* m_pObject;
};
