#pragma once

#include <memory>
#include <vector>

#include <QUrl>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CWebBrowser;
class DornelDoc;
class GoogleMapsMarker;
class GoogleMapsObject;
class GoogleMapsPageCalls;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Google Map": the map's centre, zoom and type, its controls, wheel zoom
// and its named markers, edited on a live map page the dialog hosts (the
// program's own "GoogleMapControl.html") and drives through the page's
// declared functions. It changes the document's advanced-maps flag and key
// on OK only; after OK, CreateObject builds the map object.
class GoogleMapsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20184,
        IDC_SEARCH = 24793,
        IDC_SEARCH_BUTTON = 24258,
        IDC_MARKERS = 24533,
        IDC_LABEL = 24795,
        IDC_FORMAT_TEXT = 27892,
        IDC_ADD = 24256,
        IDC_MOVE = 24261,
        IDC_REMOVE = 24259,
        IDC_SHOW_NAVIGATION = 24392,
        IDC_NAVIGATION_FULL = 26264,
        IDC_NAVIGATION_COMPACT = 26263,
        IDC_SHOW_MAP_TYPE = 24391,
        IDC_MAP_TYPE_BAR = 26261,
        IDC_MAP_TYPE_MENU = 26262,
        IDC_WHEEL_ZOOM = 24387,
        IDC_ADVANCED = 24379,
        IDC_KEY = 24792,
        IDC_WEBSITE = 24257,
        IDC_BROWSER = 25072,
        IDC_HELP = 9,
        IDS_KEY_ADDRESS = 2840,
        IDS_NO_BROWSER = 1437,
        IDS_TEN_MARKERS = 5993,
        IDS_NO_MAP_PAGE = 5994,
        IDS_OTHER_MAP_ADVANCED = 5998,
        IDS_THIS_MAP_ADVANCED = 5999,
        IDS_NO_COMMUNICATION = 6000,
        IDS_REMOVE_MARKER = 3718,
        IDS_ENTER_KEY = 6665,
        HelpTopic = 343,
    };
    static constexpr int kPlainMarkerLimit = 10;
    static constexpr int kMaxLabel = 100;
    // How long the map page may take to load.
    static constexpr int kLoadMilliseconds = 20000;
    // The map page as the program ships it.
    static constexpr const char16_t* kPageAddress = u"qrc:/maps/GoogleMapControl.html";

    GoogleMapsDlg(DornelDoc* document, GoogleMapsObject* map, QWidget* parent = nullptr);
    ~GoogleMapsDlg() override;

    // A new map's centre and zoom for the user's locale name ("en-US").
    static void DefaultsForLocale(const QString& locale, CString& latitude, CString& longitude, CString& zoom);
    // The map page's address with the browser's size and the map's state.
    static QUrl BuildPageUrl(int width, int height, const CString& latitude, const CString& longitude,
                             const CString& zoom, const CString& type, const CString& navigation,
                             const CString& mapTypeControl, bool wheelZoom);
    // The control strings: "FULL", "COMPACT" or "NONE"; "BAR", "MENU" or
    // "NONE".
    static CString NavigationString(bool shown, int style);
    static CString MapTypeString(bool shown, int style);

    // After OK: a copy of the edited map, or a new one, with the dialog's
    // settings and a copy of each marker.
    GoogleMapsObject* CreateObject() const;

    const CString& GetLatitude() const { return m_strLatitude; }
    const CString& GetLongitude() const { return m_strLongitude; }
    const CString& GetZoom() const { return m_strZoom; }
    const CString& GetMapType() const { return m_strMapType; }
    const std::vector<std::unique_ptr<GoogleMapsMarker>>& GetMarkers() const { return m_Markers; }
    bool IsPlacing() const { return m_bPlacing; }
    QWidget* GetControl(UINT id) const;
    CWebBrowser* GetBrowser() const { return m_pBrowser; }
    GoogleMapsPageCalls* GetPageCalls() const { return m_pCalls.get(); }

    // The buttons and boxes.
    void OnSearch();
    void OnAdd();
    void OnMove();
    void OnRemove();
    void OnMarkerSelected();
    void OnLabelChanged();
    void OnFormatText();
    void OnDisplayChanged();
    void OnAdvancedClicked();
    void OnWebsite();
    // The click that ends placing, at a point of the dialog.
    void OnPlacingClick(const QPoint& point);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class Placing
    {
        NewMarker,
        MoveMarker,
    };

    GoogleMapsMarker* SelectedMarker() const;
    std::vector<GoogleMapsMarker*> MarkerList() const;
    void StartPlacing(Placing mode);
    void StopPlacing();
    void UpdateMarkerControls();
    void ReadControls();
    // The page's centre, type and zoom, read in that order; false (after
    // the message) at the first that fails, the ones read kept.
    bool ReadMapState();
    void LoadPage();
    void DisableAfterFailedLoad();
    // The map's controls and OK, off where there is no map to drive.
    void DisableMapControls();
    void ShowCommunicationFailure();
    void FocusBrowser();

    DornelDoc* m_pDocument;
    GoogleMapsObject* m_pMap;
    CString m_strSearch;
    CString m_strLatitude{u"54.9523856906336120"};
    CString m_strLongitude{u"-3.8232421875000000"};
    CString m_strZoom{u"3"};
    CString m_strMapType{u"0"};
    bool m_bNavigationShown = true;
    int m_nNavigationStyle = 0;
    bool m_bMapTypeShown = true;
    int m_nMapTypeStyle = 0;
    bool m_bWheelZoom = false;
    bool m_bAdvanced = false;
    bool m_bAdvancedAtStart = false;
    CString m_strKey;
    std::vector<std::unique_ptr<GoogleMapsMarker>> m_Markers;
    bool m_bPlacing = false;
    Placing m_PlacingMode = Placing::NewMarker;
    QString m_previousLabel;

    CWebBrowser* m_pBrowser = nullptr;
    std::unique_ptr<GoogleMapsPageCalls> m_pCalls;
    QLineEdit* m_pSearch = nullptr;
    QPushButton* m_pSearchButton = nullptr;
    QComboBox* m_pMarkerList = nullptr;
    QPlainTextEdit* m_pLabel = nullptr;
    QCheckBox* m_pFormatText = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pMove = nullptr;
    QPushButton* m_pRemove = nullptr;
    QCheckBox* m_pShowNavigation = nullptr;
    QRadioButton* m_pNavigationFull = nullptr;
    QRadioButton* m_pNavigationCompact = nullptr;
    QCheckBox* m_pShowMapType = nullptr;
    QRadioButton* m_pMapTypeBar = nullptr;
    QRadioButton* m_pMapTypeMenu = nullptr;
    QCheckBox* m_pWheelZoom = nullptr;
    QCheckBox* m_pAdvancedBox = nullptr;
    QLineEdit* m_pKey = nullptr;
    QPushButton* m_pWebsite = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pHelp = nullptr;
};
