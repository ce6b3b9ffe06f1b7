/*
 * Edits a map object next to a live map shown in a browser. The dialog works on copies of the
 * map's values and markers, and each change to a marker is also sent to the page by name through
 * GoogleMapsPageCalls. Position, zoom and map type live in the page, and ReadMapState fetches them
 * before a reload and on OK. Display options travel in the page's address, so changing one reloads
 * the page. CreateObject builds the resulting map after OK, while the advanced flag and the key
 * are stored in the document itself.
 */
#include "web/objects/ui/GoogleMapsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "document/DornelDoc.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/GoogleMapsAdvancedVisitor.h"
#include "web/objects/GoogleMapsMarker.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/ui/GoogleMapsNewMarkerDlg.h"
#include "web/objects/ui/GoogleMapsPageCalls.h"

namespace {

// Cursors for the placing mode: the first while the mouse is over the map, the second elsewhere in
// the dialog.
constexpr UINT kPlacingOverMap = 17031;
constexpr UINT kPlacingElsewhere = 17058;
constexpr UINT kHelpContext = 1;
constexpr int kBrowserWidth = 425;
constexpr int kBrowserHeight = 355;
constexpr const char16_t* kMapServiceSetting = u"Map Service Host";

QString Encoded(const CString& value)
{
    // The encoded text is plain ASCII, so reading it as Latin-1 loses nothing, whatever characters
    // the value had.
    return QString::fromLatin1(QUrl::toPercentEncoding(value.ToQString()));
}

// "%4.16f" without the user's locale.
CString Coordinate(double value)
{
    // QString::number always writes a point as the decimal sign, so 35.5 becomes
    // "35.5000000000000000" under any regional setting.
    return CString(QString::number(value, 'f', 16));
}

// Cuts off the fraction and does not round: 4.9 becomes "4". Used for the zoom and the map type,
// which the page returns as numbers.
CString WholeNumber(double value)
{
    return CString(QString::number(static_cast<long long>(value)));
}

// The map service the user named in the settings; empty when none.
CString UserMapService()
{
    CString host;
    // When the setting cannot be read the text is emptied, so callers need to test only for an
    // empty host.
    if (AppAttributesMgr* attributes = GetAppAttributes())
        if (!attributes->Get(CString(kMapServiceSetting), host))
            host.Empty();
    return host;
}

} // namespace

// With a map, its values and markers are copied, so that edits leave the original alone. Without
// one, the starting view comes from the system's locale.
GoogleMapsDlg::GoogleMapsDlg(DornelDoc* document, GoogleMapsObject* map, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pMap(map)
{
    setObjectName(QStringLiteral("GoogleMapsDlg"));
    setWindowTitle(QStringLiteral("Google Map"));
    if (map) {
        m_strSearch = map->GetMapLocationSearch();
        m_strLatitude = map->GetMapLatitude();
        m_strLongitude = map->GetMapLongitude();
        m_strZoom = map->GetMapZoom();
        m_strMapType = map->GetMapType();
        m_bNavigationShown = map->GetHasNavigationControl();
        m_nNavigationStyle = map->GetNavigationControlType();
        m_bMapTypeShown = map->GetHasMapTypeControl();
        m_nMapTypeStyle = map->GetMapTypeControlType();
        m_bWheelZoom = map->GetEnableMouseScrollWheelZoom();
        for (const GoogleMapsMarker& marker : map->GetMarkers())
            m_Markers.push_back(std::make_unique<GoogleMapsMarker>(marker));
    } else {
        // The system's locale name has the form "en_US", while DefaultsForLocale compares with
        // "en-US".
        DefaultsForLocale(QLocale::system().name().replace(u'_', u'-'), m_strLatitude, m_strLongitude, m_strZoom);
    }
    if (document) {
        // The advanced flag and the key belong to the document and are shared by its maps, so they
        // are not read from the map object.
        m_bAdvanced = document->GetKeyValues().m_bHasMapsKey;
        m_strKey = document->GetKeyValues().m_strMapsKey;
    }
    // OnCancel puts this value back.
    m_bAdvancedAtStart = m_bAdvanced;
}

// Gives back the mouse if the dialog is destroyed during placing; the grab would otherwise outlast
// the mode.
GoogleMapsDlg::~GoogleMapsDlg()
{
    if (m_bPlacing)
        releaseMouse();
}

// The first three values serve any locale not named below. "en-US" replaces all of them, while
// "en-GB" keeps the position and only raises the zoom from 3 to 5.
void GoogleMapsDlg::DefaultsForLocale(const QString& locale, CString& latitude, CString& longitude, CString& zoom)
{
    latitude = CString(u"54.9523856906336120");
    longitude = CString(u"-3.8232421875000000");
    zoom = CString(u"3");
    if (locale == u"en-US") {
        latitude = CString(u"35.6751474360846710");
        longitude = CString(u"-97.6464843750000000");
        zoom = CString(u"4");
    } else if (locale == u"en-GB") {
        zoom = CString(u"5");
    }
}

// The shown flag decides first, so a hidden control gives "NONE" whatever its style. For a shown
// one, 1 is "COMPACT" and any other value "FULL".
CString GoogleMapsDlg::NavigationString(bool shown, int style)
{
    if (!shown)
        return CString(u"NONE");
    return CString(style == 1 ? u"COMPACT" : u"FULL");
}

// Works as NavigationString does, with "MENU" for style 1 and "BAR" for any other.
CString GoogleMapsDlg::MapTypeString(bool shown, int style)
{
    if (!shown)
        return CString(u"NONE");
    return CString(style == 1 ? u"MENU" : u"BAR");
}

// The texts go in with one arg() call that takes them together. Chained calls would search the
// values already inserted, and an encoded blank, "%20", would then look like a place marker.
QUrl GoogleMapsDlg::BuildPageUrl(int width, int height, const CString& latitude, const CString& longitude,
                                 const CString& zoom, const CString& type, const CString& navigation,
                                 const CString& mapTypeControl, bool wheelZoom)
{
    // Every value is percent-encoded: the map's texts come from documents.
    const QString query = QStringLiteral("w=%1&h=%2&lat=%3&lng=%4&z=%5&t=%6&nc=%7&mc=%8&sw=%9")
                              .arg(width)
                              .arg(height)
                              .arg(Encoded(latitude), Encoded(longitude), Encoded(zoom), Encoded(type),
                                   Encoded(navigation), Encoded(mapTypeControl),
                                   wheelZoom ? QStringLiteral("1") : QStringLiteral("0"));
    QUrl url(QString::fromUtf16(kPageAddress));
    // Strict mode takes the query as already encoded, so the percent signs in it are not encoded
    // again.
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// Works because OnInitDialog uses the control's number as its object name. Answers null for an
// unknown id, or before the controls exist.
QWidget* GoogleMapsDlg::GetControl(UINT id) const
{
    return findChild<QWidget*>(QString::number(id));
}

// Builds the controls, sets up the browser, fills the controls and only then connects their
// signals, so that filling them triggers no handler. The page is loaded last, when everything
// LoadPage reads is in place.
BOOL GoogleMapsDlg::OnInitDialog()
{
    // Returns the widget with its own type, so that a control can be created, named and stored in
    // one statement.
    const auto named = [](auto* widget, UINT id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);

    side->addWidget(new QLabel(QStringLiteral("Search for a location:"), this));
    auto* searchRow = new QHBoxLayout;
    m_pSearch = named(new QLineEdit(this), IDC_SEARCH);
    m_pSearchButton = named(new QPushButton(QStringLiteral("Search"), this), IDC_SEARCH_BUTTON);
    searchRow->addWidget(m_pSearch, 1);
    searchRow->addWidget(m_pSearchButton);
    side->addLayout(searchRow);

    side->addWidget(new QLabel(QStringLiteral("Map markers:"), this));
    m_pMarkerList = named(new QComboBox(this), IDC_MARKERS);
    side->addWidget(m_pMarkerList);
    side->addWidget(new QLabel(QStringLiteral("Label:"), this));
    m_pLabel = named(new QPlainTextEdit(this), IDC_LABEL);
    m_pLabel->setMaximumHeight(60);
    side->addWidget(m_pLabel);
    m_pFormatText = named(new QCheckBox(QStringLiteral("Format Text"), this), IDC_FORMAT_TEXT);
    side->addWidget(m_pFormatText);
    auto* markerButtons = new QHBoxLayout;
    m_pAdd = named(new QPushButton(QStringLiteral("Add"), this), IDC_ADD);
    m_pMove = named(new QPushButton(QStringLiteral("Move"), this), IDC_MOVE);
    m_pRemove = named(new QPushButton(QStringLiteral("Remove"), this), IDC_REMOVE);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return in a field would
    // then press one of them.
    for (QPushButton* button : {m_pAdd, m_pMove, m_pRemove}) {
        button->setAutoDefault(false);
        markerButtons->addWidget(button);
    }
    m_pSearchButton->setAutoDefault(false);
    side->addLayout(markerButtons);

    auto* display = new QGroupBox(this);
    auto* displayGrid = new QGridLayout(display);
    m_pShowNavigation = named(new QCheckBox(QStringLiteral("Show Navigation Control"), display), IDC_SHOW_NAVIGATION);
    m_pNavigationFull = named(new QRadioButton(QStringLiteral("Full"), display), IDC_NAVIGATION_FULL);
    m_pNavigationCompact = named(new QRadioButton(QStringLiteral("Compact"), display), IDC_NAVIGATION_COMPACT);
    m_pShowMapType = named(new QCheckBox(QStringLiteral("Show Map Type Control"), display), IDC_SHOW_MAP_TYPE);
    m_pMapTypeBar = named(new QRadioButton(QStringLiteral("Bar"), display), IDC_MAP_TYPE_BAR);
    m_pMapTypeMenu = named(new QRadioButton(QStringLiteral("Menu"), display), IDC_MAP_TYPE_MENU);
    m_pWheelZoom = named(new QCheckBox(QStringLiteral("Enable mouse scroll wheel zoom"), display), IDC_WHEEL_ZOOM);
    // Each pair of radio buttons is its own group.
    auto* navigationRow = new QWidget(display);
    auto* navigationLayout = new QHBoxLayout(navigationRow);
    navigationLayout->setContentsMargins(16, 0, 0, 0);
    // Qt makes radio buttons exclusive among those with the same parent. Under a common parent,
    // choosing "Menu" would clear "Full".
    m_pNavigationFull->setParent(navigationRow);
    m_pNavigationCompact->setParent(navigationRow);
    navigationLayout->addWidget(m_pNavigationFull);
    navigationLayout->addWidget(m_pNavigationCompact);
    auto* mapTypeRow = new QWidget(display);
    auto* mapTypeLayout = new QHBoxLayout(mapTypeRow);
    mapTypeLayout->setContentsMargins(16, 0, 0, 0);
    m_pMapTypeBar->setParent(mapTypeRow);
    m_pMapTypeMenu->setParent(mapTypeRow);
    mapTypeLayout->addWidget(m_pMapTypeBar);
    mapTypeLayout->addWidget(m_pMapTypeMenu);
    displayGrid->addWidget(m_pShowNavigation, 0, 0);
    displayGrid->addWidget(navigationRow, 1, 0);
    displayGrid->addWidget(m_pShowMapType, 2, 0);
    displayGrid->addWidget(mapTypeRow, 3, 0);
    displayGrid->addWidget(m_pWheelZoom, 4, 0);
    side->addWidget(display);

    m_pAdvancedBox = named(new QCheckBox(QStringLiteral("Use Advanced Maps (requires key)"), this), IDC_ADVANCED);
    side->addWidget(m_pAdvancedBox);
    side->addWidget(new QLabel(QStringLiteral("Google Maps key:"), this));
    m_pKey = named(new QLineEdit(this), IDC_KEY);
    side->addWidget(m_pKey);
    m_pWebsite = named(new QPushButton(QStringLiteral("Go to Google Maps website"), this), IDC_WEBSITE);
    m_pWebsite->setAutoDefault(false);
    side->addWidget(m_pWebsite);
    side->addStretch(1);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, &m_pOk);
    m_pHelp = named(buttons->addButton(QDialogButtonBox::Help), IDC_HELP);
    // Return runs the search in the search box and closes the dialog only
    // from the OK button itself: OK is not the default button.
    m_pOk->setDefault(false);
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setAutoDefault(button == m_pOk);
    side->addWidget(buttons);

    // Where no browser can be made the map's place stays empty.
    m_pBrowser = WebBrowserMaker::Make(this);
    QWidget* map = m_pBrowser ? named(m_pBrowser, IDC_BROWSER) : new QWidget(this);
    map->setFixedSize(kBrowserWidth, kBrowserHeight);
    layout->addWidget(map);
    // Made even without a browser, so the pointer itself is set from here on.
    m_pCalls = std::make_unique<GoogleMapsPageCalls>(m_pBrowser);
    const CString service = UserMapService();
    if (m_pBrowser) {
        // Without a map service of the user's own the page reaches nothing
        // beyond the program: it draws its own plain map.
        m_pBrowser->SetLocalOnly(service.IsEmpty());
        // Decides which addresses the browser may open. Blank and data pages pass, and of the
        // program's resources only the map page itself. Anything else needs a map service in the
        // settings and the web resources host. The service is captured by value, because the
        // filter outlives this method.
        m_pBrowser->SetNavigateFilter([this, service](const QUrl& url, bool) {
            const QString scheme = url.scheme().toLower();
            if (scheme == u"about" || scheme == u"data")
                return true;
            if (scheme == u"qrc")
                return url.path() == QUrl(QString::fromUtf16(kPageAddress)).path();
            return !service.IsEmpty() && url.host() == GoogleMapsObject::GetWebResourcesHost().ToQString();
        });
    }

    // Step 1: the map's own values.
    m_pSearch->setText(m_strSearch.ToQString());
    // Row i of the list stands for m_Markers[i]. SelectedMarker relies on this, so both must be
    // changed together.
    for (const auto& marker : m_Markers)
        m_pMarkerList->addItem(marker->GetName().ToQString());
    // The last marker is the one selected at the start, and the label and its format follow it.
    if (!m_Markers.empty()) {
        m_pMarkerList->setCurrentIndex(static_cast<int>(m_Markers.size()) - 1);
        m_previousLabel = m_Markers.back()->GetText().ToQString();
        m_pLabel->setPlainText(m_previousLabel);
        m_pFormatText->setChecked(m_Markers.back()->GetFormatText());
    }
    // A stored style of 1 picks the second button of a pair and any other value the first, so a
    // hidden control, stored as 2, comes back as "Full" or "Bar".
    m_pShowNavigation->setChecked(m_bNavigationShown);
    (m_nNavigationStyle == 1 ? m_pNavigationCompact : m_pNavigationFull)->setChecked(true);
    m_pShowMapType->setChecked(m_bMapTypeShown);
    (m_nMapTypeStyle == 1 ? m_pMapTypeMenu : m_pMapTypeBar)->setChecked(true);
    m_pWheelZoom->setChecked(m_bWheelZoom);
    m_pAdvancedBox->setChecked(m_bAdvanced);
    m_pKey->setText(m_strKey.ToQString());
    UpdateMarkerControls();

    connect(m_pSearchButton, &QPushButton::clicked, this, [this] { OnSearch(); });
    connect(m_pSearch, &QLineEdit::returnPressed, this, [this] { OnSearch(); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pMove, &QPushButton::clicked, this, [this] { OnMove(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    // This signal comes only from the user's choice. Setting the row from code does not send it,
    // so the map is not moved then.
    connect(m_pMarkerList, &QComboBox::activated, this, [this] { OnMarkerSelected(); });
    // Unlike the others, this signal also comes when code sets the text, so the places that fill
    // the label after this point block it first.
    connect(m_pLabel, &QPlainTextEdit::textChanged, this, [this] { OnLabelChanged(); });
    connect(m_pFormatText, &QCheckBox::clicked, this, [this] { OnFormatText(); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_pShowNavigation, m_pNavigationFull, m_pNavigationCompact, m_pShowMapType, m_pMapTypeBar,
             m_pMapTypeMenu, m_pWheelZoom})
        connect(button, &QAbstractButton::clicked, this, [this] { OnDisplayChanged(); });
    connect(m_pAdvancedBox, &QCheckBox::clicked, this, [this] { OnAdvancedClicked(); });
    connect(m_pWebsite, &QPushButton::clicked, this, [this] { OnWebsite(); });
    connect(m_pHelp, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(HelpTopic, kHelpContext);
    });
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change during placing.
    setMouseTracking(true);
    LoadPage();
    return TRUE;
}

// Null when the list does not exist yet, has no selection or points beyond the markers, so callers
// have one thing to test.
GoogleMapsMarker* GoogleMapsDlg::SelectedMarker() const
{
    const int index = m_pMarkerList ? m_pMarkerList->currentIndex() : -1;
    return index >= 0 && index < static_cast<int>(m_Markers.size()) ? m_Markers[std::size_t(index)].get() : nullptr;
}

// The pointers still belong to m_Markers and are good only until a marker is removed.
std::vector<GoogleMapsMarker*> GoogleMapsDlg::MarkerList() const
{
    std::vector<GoogleMapsMarker*> markers;
    for (const auto& marker : m_Markers)
        markers.push_back(marker.get());
    return markers;
}

// Brings the enabled state of the controls in line with the markers, the two display boxes and the
// advanced mode. Call it after any of these changes.
void GoogleMapsDlg::UpdateMarkerControls()
{
    const bool any = !m_Markers.empty();
    m_pMove->setEnabled(any);
    m_pRemove->setEnabled(any);
    m_pMarkerList->setEnabled(any);
    m_pLabel->setEnabled(any);
    if (!any) {
        // Clearing the label would otherwise run OnLabelChanged. The remembered text is cleared
        // too, so that the two stay equal.
        const QSignalBlocker block(m_pLabel);
        m_pLabel->clear();
        m_previousLabel.clear();
    }
    m_pNavigationFull->setEnabled(m_pShowNavigation->isChecked());
    m_pNavigationCompact->setEnabled(m_pShowNavigation->isChecked());
    m_pMapTypeBar->setEnabled(m_pShowMapType->isChecked());
    m_pMapTypeMenu->setEnabled(m_pShowMapType->isChecked());
    m_pKey->setEnabled(m_bAdvanced);
    m_pWebsite->setEnabled(m_bAdvanced);
    // Formatting needs both the advanced mode and a marker to apply it to.
    m_pFormatText->setEnabled(m_bAdvanced && any);
}

void GoogleMapsDlg::ReadControls()
{
    m_bNavigationShown = m_pShowNavigation->isChecked();
    // The style is 0 or 1 while the control is shown and 2 while it is hidden, whichever radio
    // button is still marked.
    m_nNavigationStyle = m_bNavigationShown ? (m_pNavigationCompact->isChecked() ? 1 : 0) : 2;
    m_bMapTypeShown = m_pShowMapType->isChecked();
    m_nMapTypeStyle = m_bMapTypeShown ? (m_pMapTypeMenu->isChecked() ? 1 : 0) : 2;
    m_bWheelZoom = m_pWheelZoom->isChecked();
}

void GoogleMapsDlg::ShowCommunicationFailure()
{
    MessageBoxService::Show(IDS_NO_COMMUNICATION, MB_OK | MB_ICONINFORMATION, this);
}

void GoogleMapsDlg::FocusBrowser()
{
    if (m_pBrowser)
        m_pBrowser->setFocus();
}

// Loads the map page with the current values in its address, checks that it answers and sends it
// the markers. A fresh page knows none of them, so this is needed after each load. If there is no
// browser, or the page fails, the map controls are switched off.
void GoogleMapsDlg::LoadPage()
{
    ReadControls();
    if (!m_pBrowser) {
        DisableMapControls();
        return;
    }
    // The width and height passed are the browser's own, so the map fills it and a click's pixels
    // can be used by the page unchanged.
    QUrl url = BuildPageUrl(m_pBrowser->width(), m_pBrowser->height(), m_strLatitude, m_strLongitude, m_strZoom,
                            m_strMapType, NavigationString(m_bNavigationShown, m_nNavigationStyle),
                            MapTypeString(m_bMapTypeShown, m_nMapTypeStyle), m_bWheelZoom);
    const CString service = UserMapService();
    bool loaded = false;
    if (service.IsEmpty()) {
        loaded = m_pBrowser->NavigateAndWait(url, kLoadMilliseconds);
    } else {
        // The page is the program's; only its address is the service's, so
        // that the map service's own script may load into it.
        QFile page(QStringLiteral(":/maps/GoogleMapControl.html"));
        const QString html = page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
        // The fully encoded form is needed here, because more encoded text is appended and the
        // whole is later parsed in strict mode.
        const QString query = url.query(QUrl::FullyEncoded) + QStringLiteral("&api=%1&key=%2")
                                                                  .arg(Encoded(service), Encoded(m_strKey));
        // The colon is left unencoded so that a port after the host name survives.
        QUrl base(QStringLiteral("http://%1/maps/GoogleMapControl.html")
                      .arg(QString::fromLatin1(
                          QUrl::toPercentEncoding(GoogleMapsObject::GetWebResourcesHost().ToQString(), ":"))));
        base.setQuery(query, QUrl::StrictMode);
        // If the built-in page could not be read, the text is empty and the load counts as failed
        // without being tried.
        loaded = !html.isEmpty() && m_pBrowser->SetHtmlAndWait(html, base, kLoadMilliseconds);
    }
    // A finished load does not prove that the map's script is running, so the page is also asked
    // whether it has the function needed next.
    if (!loaded || !m_pCalls->Probe(QStringLiteral("AddMarker"))) {
        DisableAfterFailedLoad();
        return;
    }
    for (const auto& marker : m_Markers) {
        if (!m_pCalls->Call(QStringLiteral("AddMarker"), {marker->GetName().ToQString(), marker->GetLatitude().ToQString(),
                                                           marker->GetLongitude().ToQString(),
                                                           marker->GetText().ToQString()})) {
            // The first failure ends the loop, so the user sees one message and not one for each
            // marker.
            ShowCommunicationFailure();
            break;
        }
    }
    FocusBrowser();
}

void GoogleMapsDlg::DisableAfterFailedLoad()
{
    MessageBoxService::Show(IDS_NO_MAP_PAGE, MB_OK | MB_ICONINFORMATION, this);
    DisableMapControls();
    // Replaces whatever the failed load left in the browser. The navigate filter lets "about"
    // addresses through.
    m_pBrowser->Navigate(QUrl(QStringLiteral("about:blank")));
}

// OK is among them, so without a working map the dialog can only be cancelled.
void GoogleMapsDlg::DisableMapControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_pSearch, m_pLabel, m_pMarkerList, m_pSearchButton, m_pAdd, m_pMove, m_pRemove, m_pFormatText,
             m_pShowNavigation, m_pNavigationFull, m_pNavigationCompact, m_pShowMapType, m_pMapTypeBar,
             m_pMapTypeMenu, m_pWheelZoom, m_pAdvancedBox, m_pKey, m_pWebsite, m_pOk})
        control->setEnabled(false);
}

// Asks the page for the four values that the user can change by moving the map. Each one is stored
// as it arrives: if the third call fails, latitude and longitude are already new while type and
// zoom keep their old values.
bool GoogleMapsDlg::ReadMapState()
{
    double value = 0;
    const struct
    {
        const char* function;
        CString* into;
        // True for degrees, which are written with 16 decimals; false for values stored as whole
        // numbers.
        bool coordinate;
    } reads[] = {
        {"GetMapLatitude", &m_strLatitude, true},
        {"GetMapLongitude", &m_strLongitude, true},
        {"GetMapType", &m_strMapType, false},
        {"GetMapZoom", &m_strZoom, false},
    };
    for (const auto& read : reads) {
        if (!m_pCalls || !m_pCalls->CallNumber(QString::fromLatin1(read.function), {}, value)) {
            ShowCommunicationFailure();
            return false;
        }
        *read.into = read.coordinate ? Coordinate(value) : WholeNumber(value);
    }
    return true;
}

// The display options are part of the page's address, so the page has to be loaded again.
// Position, type and zoom are read first and go into the new address; read afterwards, they would
// be those of the reloaded page.
void GoogleMapsDlg::OnDisplayChanged()
{
    UpdateMarkerControls();
    ReadControls();
    // The map keeps its place over the reload.
    ReadMapState();
    LoadPage();
}

// Only moves the map in the page. The new position reaches the members with the next ReadMapState.
void GoogleMapsDlg::OnSearch()
{
    m_strSearch = CString(m_pSearch->text());
    if (m_pCalls->Call(QStringLiteral("FindLocation"), {m_strSearch.ToQString()}))
        FocusBrowser();
    else
        ShowCommunicationFailure();
}

void GoogleMapsDlg::OnAdd()
{
    // Tested before placing begins: a plain map that already has kPlainMarkerLimit markers gets no
    // further one.
    if (!m_bAdvanced && static_cast<int>(m_Markers.size()) >= kPlainMarkerLimit) {
        MessageBoxService::Show(IDS_TEN_MARKERS, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    StartPlacing(Placing::NewMarker);
}

void GoogleMapsDlg::OnMove()
{
    if (SelectedMarker())
        StartPlacing(Placing::MoveMarker);
}

// Starts a mode that ends with the next left click. The dialog grabs the mouse, because a click on
// the map would otherwise go to the browser and never reach mousePressEvent. Without a browser the
// mode never starts, so code that runs while m_bPlacing is true may use m_pBrowser.
void GoogleMapsDlg::StartPlacing(Placing mode)
{
    if (!m_pBrowser)
        return;
    m_PlacingMode = mode;
    m_bPlacing = true;
    setCursor(CXTPCursorManager::LoadCursorW(kPlacingElsewhere));
    m_pBrowser->setCursor(CXTPCursorManager::LoadCursorW(kPlacingOverMap));
    grabMouse();
}

// Undoes what StartPlacing did, and does nothing outside the mode, so OnOK and OnCancel can call
// it unconditionally.
void GoogleMapsDlg::StopPlacing()
{
    if (!m_bPlacing)
        return;
    m_bPlacing = false;
    releaseMouse();
    unsetCursor();
    m_pBrowser->unsetCursor();
}

void GoogleMapsDlg::mousePressEvent(QMouseEvent* event)
{
    // Only the left button places a marker; any other leaves the mode running.
    if (m_bPlacing && event->button() == Qt::LeftButton) {
        OnPlacingClick(event->position().toPoint());
        return;
    }
    VCResourceDialog::mousePressEvent(event);
}

void GoogleMapsDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPlacing) {
        // While the dialog holds the mouse its own cursor is the one shown, so it has to be
        // switched here when the pointer enters or leaves the map.
        const bool over = m_pBrowser->geometry().contains(event->position().toPoint());
        setCursor(CXTPCursorManager::LoadCursorW(over ? kPlacingOverMap : kPlacingElsewhere));
    }
    VCResourceDialog::mouseMoveEvent(event);
}

// Turns a click into a new or a moved marker. The marker's details are settled first, then the
// page converts the point to degrees, and only then does the list change, so a cancelled or failed
// step leaves the markers as they were.
void GoogleMapsDlg::OnPlacingClick(const QPoint& point)
{
    if (!m_bPlacing)
        return;
    // The grab must end before the details dialog opens, or that dialog would get no mouse input.
    // A click outside the map therefore just ends the mode.
    StopPlacing();
    if (!m_pBrowser->geometry().contains(point))
        return;
    // The page counts from the map's own corner: with the map at (200, 10), a click at (260, 50)
    // becomes (60, 40).
    const QPoint inside = point - m_pBrowser->geometry().topLeft();
    CString name;
    CString text;
    bool format = false;
    if (m_PlacingMode == Placing::NewMarker) {
        const std::vector<GoogleMapsMarker*> markers = MarkerList();
        GoogleMapsNewMarkerDlg details(markers, m_bAdvanced, GoogleMapsNewMarkerDlg::SuggestName(markers), this);
        if (details.DoModal() != IDOK)
            return;
        name = details.GetName();
        text = details.GetText();
        format = details.GetFormatText();
    } else {
        // A move keeps the marker's name and takes the text and format from the controls, which
        // show the selected marker.
        GoogleMapsMarker* marker = SelectedMarker();
        if (!marker)
            return;
        name = marker->GetName();
        text = CString(m_pLabel->toPlainText());
        format = m_pFormatText->isChecked();
    }
    const QStringList where{QString::number(inside.x()), QString::number(inside.y())};
    double latitude = 0;
    double longitude = 0;
    if (!m_pCalls->CallNumber(QStringLiteral("GetCursorLatitudeFromScreen"), where, latitude) ||
        !m_pCalls->CallNumber(QStringLiteral("GetCursorLongitudeFromScreen"), where, longitude)) {
        ShowCommunicationFailure();
        return;
    }
    GoogleMapsMarker* marker = nullptr;
    if (m_PlacingMode == Placing::NewMarker) {
        // Added at the end, as the list row is below, so that rows and markers keep matching.
        m_Markers.push_back(std::make_unique<GoogleMapsMarker>());
        marker = m_Markers.back().get();
    } else {
        marker = SelectedMarker();
    }
    marker->SetName(name);
    marker->SetLatitude(Coordinate(latitude));
    marker->SetLongitude(Coordinate(longitude));
    marker->SetText(text);
    marker->SetFormatText(format);
    // A moved marker keeps its name and its label, so only a new one needs the list and the
    // controls brought up to date.
    if (m_PlacingMode == Placing::NewMarker) {
        m_pMarkerList->addItem(name.ToQString());
        m_pMarkerList->setCurrentIndex(m_pMarkerList->count() - 1);
        const QSignalBlocker block(m_pLabel);
        m_pLabel->setPlainText(text.ToQString());
        m_previousLabel = text.ToQString();
        m_pFormatText->setChecked(format);
        UpdateMarkerControls();
    }
    // The name tells the page which marker is meant; the other values are sent in full both times.
    const QString function = m_PlacingMode == Placing::NewMarker ? QStringLiteral("AddMarker")
                                                                 : QStringLiteral("UpdateMarker");
    if (m_pCalls->Call(function, {name.ToQString(), marker->GetLatitude().ToQString(),
                                  marker->GetLongitude().ToQString(), text.ToQString()}))
        FocusBrowser();
    else
        ShowCommunicationFailure();
}

void GoogleMapsDlg::OnMarkerSelected()
{
    GoogleMapsMarker* marker = SelectedMarker();
    if (!marker)
        return;
    {
        // Showing another marker's text is not an edit, so OnLabelChanged must not run and send it
        // to the page.
        const QSignalBlocker block(m_pLabel);
        m_pLabel->setPlainText(marker->GetText().ToQString());
    }
    // Becomes the text the next edit is compared with in OnLabelChanged.
    m_previousLabel = marker->GetText().ToQString();
    m_pFormatText->setChecked(marker->GetFormatText());
    if (!m_pCalls->Call(QStringLiteral("MoveToMarker"), {marker->GetName().ToQString()}))
        ShowCommunicationFailure();
}

void GoogleMapsDlg::OnLabelChanged()
{
    // Kept because LimitText may change m_previousLabel. If the text is the same afterwards,
    // nothing is stored or sent.
    const QString before = m_previousLabel;
    GoogleMapsNewMarkerDlg::LimitText(m_pLabel, m_previousLabel);
    GoogleMapsMarker* marker = SelectedMarker();
    if (!marker || m_previousLabel == before)
        return;
    marker->SetText(CString(m_previousLabel));
    if (!m_pCalls->Call(QStringLiteral("UpdateMarker"), {marker->GetName().ToQString(),
                                                         marker->GetLatitude().ToQString(),
                                                         marker->GetLongitude().ToQString(), m_previousLabel}))
        ShowCommunicationFailure();
}

// The flag is kept in the marker only, and the page is not told.
void GoogleMapsDlg::OnFormatText()
{
    if (GoogleMapsMarker* marker = SelectedMarker())
        marker->SetFormatText(m_pFormatText->isChecked());
}

void GoogleMapsDlg::OnRemove()
{
    GoogleMapsMarker* marker = SelectedMarker();
    if (!marker)
        return;
    QString question = LoadResString(IDS_REMOVE_MARKER).ToQString();
    // The resource text has "%s" where the marker's name belongs.
    question.replace(QStringLiteral("%s"), marker->GetName().ToQString());
    if (MessageBoxService::ShowText(IDS_REMOVE_MARKER, CString(question), MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    // The page goes first: if it does not answer, the marker stays in the list as well.
    if (!m_pCalls->Call(QStringLiteral("RemoveMarker"), {marker->GetName().ToQString()})) {
        ShowCommunicationFailure();
        return;
    }
    // Read before the row is removed, since the combo may move its selection then. The same index
    // serves for both containers.
    const int index = m_pMarkerList->currentIndex();
    m_pMarkerList->removeItem(index);
    m_Markers.erase(m_Markers.begin() + index);
    if (!m_Markers.empty()) {
        // The first remaining marker becomes the selected one, with its label and format shown.
        // The map does not move to it.
        m_pMarkerList->setCurrentIndex(0);
        const QSignalBlocker block(m_pLabel);
        m_pLabel->setPlainText(m_Markers.front()->GetText().ToQString());
        m_previousLabel = m_Markers.front()->GetText().ToQString();
        m_pFormatText->setChecked(m_Markers.front()->GetFormatText());
    }
    UpdateMarkerControls();
    FocusBrowser();
}

// Turning the mode off is refused while this map has too many markers or another map in the
// document still needs the mode.
void GoogleMapsDlg::OnAdvancedClicked()
{
    // The box has already changed: the change is tested before it stays.
    const bool wanted = m_pAdvancedBox->isChecked();
    // OnAdd refuses at the limit, this test only above it: a map with exactly kPlainMarkerLimit
    // markers may still become a plain one.
    if (!wanted && static_cast<int>(m_Markers.size()) > kPlainMarkerLimit) {
        // Setting the box from code sends no clicked signal, so this does not run the handler
        // again.
        m_pAdvancedBox->setChecked(m_bAdvanced);
        MessageBoxService::Show(IDS_THIS_MAP_ADVANCED, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    if (!wanted && GoogleMapsAdvancedVisitor().Run(m_pDocument, m_pMap, true)) {
        m_pAdvancedBox->setChecked(m_bAdvanced);
        MessageBoxService::Show(IDS_OTHER_MAP_ADVANCED, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    // Changes only the dialog's copy; OnOK writes it to the document.
    m_bAdvanced = wanted;
    UpdateMarkerControls();
    if (m_bAdvanced)
        m_pKey->setFocus();
}

void GoogleMapsDlg::OnWebsite()
{
    if (!DesktopService::OpenUrl(QUrl(LoadResString(IDS_KEY_ADDRESS).ToQString())))
        MessageBoxService::Show(IDS_NO_BROWSER, MB_OK | MB_ICONWARNING, this);
}

void GoogleMapsDlg::OnOK()
{
    // Checked before anything is stored, so a refused OK leaves the document as it was. A key of
    // blanks counts as empty.
    if (m_bAdvanced && m_pKey->text().trimmed().isEmpty()) {
        MessageBoxService::Show(IDS_ENTER_KEY, MB_OK | MB_ICONWARNING, this);
        m_pKey->setFocus();
        return;
    }
    ReadControls();
    m_strSearch = CString(m_pSearch->text());
    m_strKey = CString(m_pKey->text().trimmed());
    // The user may have dragged or zoomed the map since it was loaded, so its state is fetched
    // while the page still exists.
    ReadMapState();
    if (m_pDocument) {
        DocumentKeyValues& values = m_pDocument->GetKeyValues();
        // The document is marked as modified only if the flag or the key really differs; OK
        // without such a change does not touch it.
        if (values.m_bHasMapsKey != m_bAdvanced || values.m_strMapsKey != m_strKey) {
            values.m_bHasMapsKey = m_bAdvanced;
            values.m_strMapsKey = m_strKey;
            m_pDocument->SetModifiedFlag(true);
        }
    }
    StopPlacing();
    VCResourceDialog::OnOK();
}

// Ends a placing still under way and gives the document back the advanced flag it had when the
// dialog opened.
void GoogleMapsDlg::OnCancel()
{
    StopPlacing();
    if (m_pDocument)
        m_pDocument->GetKeyValues().m_bHasMapsKey = m_bAdvancedAtStart;
    VCResourceDialog::OnCancel();
}

// Starts from a copy of the edited map, so that what the dialog does not show is kept, and then
// sets the dialog's own values. The caller owns the new object, and m_pMap is not changed.
GoogleMapsObject* GoogleMapsDlg::CreateObject() const
{
    auto* map = new GoogleMapsObject;
    if (m_pMap)
        map->CopyFrom(m_pMap);
    map->SetMapLocationSearch(m_strSearch);
    map->SetMapLatitude(m_strLatitude);
    map->SetMapLongitude(m_strLongitude);
    map->SetMapType(m_strMapType);
    map->SetMapZoom(m_strZoom);
    map->SetHasNavigationControl(m_bNavigationShown);
    map->SetNavigationControlType(m_nNavigationStyle);
    map->SetHasMapTypeControl(m_bMapTypeShown);
    map->SetMapTypeControlType(m_nMapTypeStyle);
    map->SetEnableMouseScrollWheelZoom(m_bWheelZoom);
    // Emptied first, so that the result holds exactly the dialog's markers and none that came with
    // the copy.
    map->ClearMarkers();
    for (const auto& marker : m_Markers)
        map->AddMarker(*marker);
    return map;
}
