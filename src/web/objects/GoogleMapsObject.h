#pragma once

#include <span>
#include <vector>

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/EnumName.h"
#include "web/objects/GoogleMapsMarker.h"

template <typename Owner> class AttributeTable;

class PropertyExchange;
class QByteArray;

namespace VorelGDI {
class BitmapResource;
}

// An interactive map on a web page: its centre, zoom and map type, its
// controls and its markers. The object writes the map's markup itself:
// with the site's map key the map service's script straight into the
// page, without one an inline frame of the hosted map page with every
// setting in its address. In the editor it shows a rendered preview of
// that page, or the placeholder picture.
//
// Every text of the map is the user's (or the map page's): the markup
// writes the numbers only when they are numbers, and names and texts as
// escaped text, never as markup or script.
//
// Stored forms: docs/formats.md "Map objects".
class GoogleMapsObject : public DrawObject
{
    DECLARE_SERIAL(GoogleMapsObject)

public:
    static const AttributeTable<GoogleMapsObject>& GetAttributeTable();
    static constexpr int kSchema = 1;
    // 425 by 355 pixels.
    static constexpr CSize kNaturalSize{318750, 266250};

    enum NavigationControl
    {
        FullNavigationControl = 0,
        CompactNavigationControl = 1,
        NoNavigationControl = 2,
    };
    enum MapTypeControl
    {
        BarMapTypeControl = 0,
        MenuMapTypeControl = 1,
        NoMapTypeControl = 2,
    };
    static std::span<const Kernel::EnumName> GetNavigationControlNames();
    static std::span<const Kernel::EnumName> GetMapTypeControlNames();

    GoogleMapsObject();
    GoogleMapsObject(const GoogleMapsObject& other);
    ~GoogleMapsObject() override;

    // The host of the map service's script (the setting "Map Service
    // Host") and of the hosted map pages (the setting "Web Resources Host").
    static CString GetMapServiceHost();
    static CString GetWebResourcesHost();
    // Whether the text is a plain decimal number that may stand in script.
    static bool IsNumber(const CString& text);

    const CString& GetGoogleMapsInfo() const { return m_strGoogleMapsInfo; }
    void SetGoogleMapsInfo(const CString& info) { m_strGoogleMapsInfo = info; }
    const CString& GetMapLocationSearch() const { return m_strMapLocationSearch; }
    void SetMapLocationSearch(const CString& text) { m_strMapLocationSearch = text; }
    const CString& GetMapLatitude() const { return m_strMapLatitude; }
    void SetMapLatitude(const CString& latitude) { m_strMapLatitude = latitude; }
    const CString& GetMapLongitude() const { return m_strMapLongitude; }
    void SetMapLongitude(const CString& longitude) { m_strMapLongitude = longitude; }
    const CString& GetMapZoom() const { return m_strMapZoom; }
    void SetMapZoom(const CString& zoom) { m_strMapZoom = zoom; }
    const CString& GetMapType() const { return m_strMapType; }
    void SetMapType(const CString& type) { m_strMapType = type; }
    bool GetHasMapMarker() const { return m_bHasMapMarker; }
    void SetHasMapMarker(bool on) { m_bHasMapMarker = on; }
    const CString& GetMapMarkerLatitude() const { return m_strMapMarkerLatitude; }
    void SetMapMarkerLatitude(const CString& latitude) { m_strMapMarkerLatitude = latitude; }
    const CString& GetMapMarkerLongitude() const { return m_strMapMarkerLongitude; }
    void SetMapMarkerLongitude(const CString& longitude) { m_strMapMarkerLongitude = longitude; }
    const CString& GetMapMarkerText() const { return m_strMapMarkerText; }
    void SetMapMarkerText(const CString& text) { m_strMapMarkerText = text; }
    bool GetHasNavigationControl() const { return m_bHasNavigationControl; }
    void SetHasNavigationControl(bool on) { m_bHasNavigationControl = on; }
    int GetNavigationControlType() const { return m_nNavigationControlType; }
    const CString& GetNavigationControlTypeString() const { return m_strNavigationControlTypeString; }
    // The kind and its string "FULL", "COMPACT" or "NONE"; another kind
    // leaves the string as it was.
    void SetNavigationControlType(int kind);
    bool GetHasMapTypeControl() const { return m_bHasMapTypeControl; }
    void SetHasMapTypeControl(bool on) { m_bHasMapTypeControl = on; }
    int GetMapTypeControlType() const { return m_nMapTypeControlType; }
    const CString& GetMapTypeControlTypeString() const { return m_strMapTypeControlTypeString; }
    // The kind and its string "BAR", "MENU" or "NONE", as above.
    void SetMapTypeControlType(int kind);
    bool GetEnableMouseScrollWheelZoom() const { return m_bEnableMouseScrollWheelZoom; }
    void SetEnableMouseScrollWheelZoom(bool on) { m_bEnableMouseScrollWheelZoom = on; }
    int GetMapWidth() const { return m_nMapWidth; }
    void SetMapWidth(int width) { m_nMapWidth = width; }
    int GetMapHeight() const { return m_nMapHeight; }
    void SetMapHeight(int height) { m_nMapHeight = height; }
    const CSize& GetStoredNaturalSize() const { return m_NaturalSize; }
    void SetNaturalSize(int width, int height) { m_NaturalSize = CSize(width, height); }
    VorelGDI::BitmapResource* GetPreview() const { return m_pPreview.get(); }

    const std::vector<GoogleMapsMarker>& GetMarkers() const { return m_Markers; }
    // Appends a copy.
    void AddMarker(const GoogleMapsMarker& marker) { m_Markers.push_back(marker); }
    void ClearMarkers() { m_Markers.clear(); }

    // The markup, each piece as a string; id is the object's HTML id.
    // The map service's script and its unload handler, once a page.
    CString BuildApiScript(const CString& mapsKey) const;
    // The head's script: the load handler, the load and marker functions.
    CString BuildScriptBlock(const CString& id) const;
    // The body's box the map is drawn into.
    CString BuildInnerDiv(const CString& id) const;
    CString BuildLoadFunction(const CString& id) const;
    CString BuildAddMarkerFunction(const CString& id) const;
    // The hosted map page's address, every value percent-encoded.
    CString BuildPreviewUrl() const;
    // The inline frame of the hosted map page.
    CString BuildPreviewFrame() const;
    // The small page the preview is rendered from (8-bit text).
    QByteArray WritePreviewPage() const;

    // Unless other is this object: the drawable part, every setting but
    // the natural size and the preview, and a copy of each marker.
    virtual void CopyMap(const GoogleMapsObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Both directions of the property form after the drawable's keys.
    void ExchangeSettings(PropertyExchange& ex);

    CString m_strGoogleMapsInfo;
    CString m_strMapLocationSearch;
    CString m_strMapLatitude;
    CString m_strMapLongitude;
    CString m_strMapZoom;
    CString m_strMapType;
    bool m_bHasMapMarker = false;
    CString m_strMapMarkerLatitude;
    CString m_strMapMarkerLongitude;
    CString m_strMapMarkerText;
    bool m_bHasNavigationControl = true;
    int m_nNavigationControlType = FullNavigationControl;
    CString m_strNavigationControlTypeString{u"FULL"};
    bool m_bHasMapTypeControl = true;
    int m_nMapTypeControlType = BarMapTypeControl;
    CString m_strMapTypeControlTypeString{u"BAR"};
    bool m_bEnableMouseScrollWheelZoom = false;
    int m_nMapWidth = 425;
    int m_nMapHeight = 355;
    CSize m_NaturalSize = kNaturalSize;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pPreview;
    std::vector<GoogleMapsMarker> m_Markers;
};
