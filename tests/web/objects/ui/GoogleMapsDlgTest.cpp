// The map editor, offscreen with scripted dialogs and its own hosted map
// page loaded in the real browser (no network): markers edited through the
// dialog's own fields and the page, the object it writes, what it refuses,
// and the bridge that calls only the page's declared functions.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <unistd.h>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/browser/CWebBrowser.h"
#include "support/ScopedBrowserMaker.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/WebEngineTestSetup.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/GoogleMapsAdvancedVisitor.h"
#include "web/objects/GoogleMapsMarker.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/ui/GoogleMapsDlg.h"
#include "web/objects/ui/GoogleMapsNewMarkerDlg.h"
#include "web/objects/ui/GoogleMapsPageCalls.h"

namespace {

// Gives a std::string so that comparisons take plain literals and a failed check prints readable
// text. Characters outside ASCII become UTF-8 bytes, and the comparison is then byte by byte.
std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

// The scripted answer hands over a plain QWidget. The cast is not checked at run time, so use this
// just inside an answer meant for a GoogleMapsDlg; the marker details dialog, which opens during
// the same session, needs its own cast.
GoogleMapsDlg& Editor(QWidget& window)
{
    return static_cast<GoogleMapsDlg&>(window);
}

// The control is looked up by its resource id and its class is checked at run time. A function
// that returns a value cannot use ASSERT, so a missing control or another class is recorded with
// its id and null goes back to the caller.
template <typename Control> Control* ControlOf(GoogleMapsDlg& dialog, UINT id)
{
    auto* control = qobject_cast<Control*>(dialog.GetControl(id));
    EXPECT_TRUE(control) << id;
    return control;
}

// A click on the map, the given pixels from its top-left corner.
void ClickOnMap(GoogleMapsDlg& dialog, int x, int y)
{
    // The handler takes a point in the coordinates of the browser's parent, hence the added
    // corner: with the map at (10, 40), the pixel (100, 177) is passed as (110, 217). Call OnAdd
    // or OnMove first, for the click means something to the dialog while it is placing.
    dialog.OnPlacingClick(dialog.GetBrowser()->geometry().topLeft() + QPoint(x, y));
}

// The next marker-details dialog gets the name (and text).
void AnswerMarker(ScriptedDialogs& script, const QString& name, const QString& text = {})
{
    // The answer runs later, when the details dialog opens, so name and text are captured by
    // value; references could outlive the caller's temporaries. Queue it before the click that
    // places the marker.
    script.AnswerOK([=](QWidget& window) {
        auto& details = static_cast<GoogleMapsNewMarkerDlg&>(window);
        details.GetNameEdit()->setText(name);
        details.GetTextEdit()->setPlainText(text);
    });
}

// What the page holds for a marker, read through its own functions.
QVariant PageValue(GoogleMapsDlg& dialog, const QString& script)
{
    // The value starts invalid, so when the script brings no answer within the wait, the failure
    // is recorded here and the caller compares an invalid value instead of an old one.
    QVariant value;
    EXPECT_TRUE(dialog.GetBrowser()->RunScriptAndWait(script, value, 5000));
    return value;
}

// The markers are named "Pin 0" to "Pin count-1" and share one place. The object comes from new:
// tests add it to a layer or hold it in a unique_ptr. Its centre and zoom are set because a test
// checks that they come back from an edit that left them alone.
GoogleMapsObject* MapWithMarkers(int count)
{
    auto* map = new GoogleMapsObject;
    map->SetMapLatitude(CString(u"51.5"));
    map->SetMapLongitude(CString(u"-0.12"));
    map->SetMapZoom(CString(u"9"));
    for (int i = 0; i < count; ++i)
        map->AddMarker(GoogleMapsMarker(CString(QStringLiteral("Pin %1").arg(i)), CString(u"51.5"), CString(u"-0.1"),
                                        CString(u"text"), false));
    return map;
}

// Each test gets a new document. The usual order is to queue an answer, then call DoModal, which
// opens the dialog, runs the answer inside it and ends it with the queued button; what the dialog
// made or wrote is checked afterwards. SetUpTestSuite runs once before the first of these tests,
// and so before one of their dialogs can make a browser.
class GoogleMapsDlgTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }
    DornelDoc& Doc() { return fixture.GetDocument(); }
    DocumentFixture fixture;
    // Installed for as long as the test runs. It is declared last and so destroyed first, before
    // the document. A test may install another maker on top, as the one that counts its requests
    // does.
    ScopedBrowserMaker browsers;
};

} // namespace

// A call must match both the declared name and its number of arguments. The checks then go to the
// text of an accepted call and, last, to the numbers read from the page's answers.
TEST(GoogleMapsPageCalls, OnlyThePagesDeclaredFunctionsAreCalledAndTheirArgumentsStayText)
{
    // AddMarker passes with four arguments and fails with three, so the name alone is not enough.
    // "constructor" is a name that JavaScript objects have by themselves, so being found on the
    // page must not count as declared. The last row has the right count of four, but its name
    // carries code: the whole name has to match.
    const struct
    {
        const char* name;
        int arguments;
        bool declared;
    } calls[] = {
        {"AddMarker", 4, true},
        {"AddMarker", 3, false},
        {"UpdateMarker", 4, true},
        {"MoveToMarker", 1, true},
        {"RemoveMarker", 1, true},
        {"FindLocation", 1, true},
        {"GetMapLatitude", 0, true},
        {"GetMapZoom", 1, false},
        {"GetCursorLongitudeFromScreen", 2, true},
        {"eval", 1, false},
        {"alert", 1, false},
        {"constructor", 0, false},
        {"AddMarker'](1);alert(['", 4, false},
    };
    for (const auto& call : calls) {
        const QString name = QString::fromLatin1(call.name);
        QStringList arguments;
        for (int i = 0; i < call.arguments; ++i)
            arguments << QStringLiteral("x");
        EXPECT_EQ(GoogleMapsPageCalls::IsDeclared(name, call.arguments), call.declared) << call.name;
        // Both functions must agree on each row. An empty script is the sign of refusal, so a
        // caller that skips IsDeclared still gets nothing to run.
        EXPECT_EQ(GoogleMapsPageCalls::BuildCallScript(name, arguments).isEmpty(), !call.declared) << call.name;
    }
    // The quote, the backslash and the line break would each end or spoil a JavaScript string if
    // copied as they are, and the closing tag would end a script element. The checks look for the
    // raw forms, so the way of escaping may change as long as none of them appears.
    const QString script = GoogleMapsPageCalls::BuildCallScript(
        QStringLiteral("MoveToMarker"), {QStringLiteral("x'); window.hacked = 1; ('\\\n</script>")});
    EXPECT_FALSE(script.contains(QStringLiteral("x'"))) << script.toStdString();
    EXPECT_FALSE(script.contains(QStringLiteral("</script>")));
    EXPECT_FALSE(script.contains(u'\n'));

    double number = 0;
    EXPECT_TRUE(GoogleMapsPageCalls::ToNumber(QVariant(12), number));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(GoogleMapsPageCalls::ToNumber(QVariant(-3.25), number));
    EXPECT_EQ(number, -3.25);
    // The page may answer with a number or with text. Spaces around the number are ignored, so "
    // 51.5 " gives 51.5, while a word such as "north" is refused.
    EXPECT_TRUE(GoogleMapsPageCalls::ToNumber(QVariant(QStringLiteral(" 51.5 ")), number));
    EXPECT_EQ(number, 51.5);
    EXPECT_FALSE(GoogleMapsPageCalls::ToNumber(QVariant(QStringLiteral("north")), number));
    EXPECT_FALSE(GoogleMapsPageCalls::ToNumber(QVariant(true), number));
    EXPECT_FALSE(GoogleMapsPageCalls::ToNumber(QVariant(), number));
}

// The region matters, not just the language: "en-US" has a centre of its own, while "en-GB",
// "de-DE" and plain "en" share another. The zoom separates them further, with 4 for "en-US", 5 for
// "en-GB" and 3 for the other two. The values are compared as text, down to the trailing zeros,
// because text is what the dialog passes on.
TEST(GoogleMapsDlg, ANewMapStartsWhereTheUsersLocaleLives)
{
    const struct
    {
        const char* locale;
        const char* latitude;
        const char* longitude;
        const char* zoom;
    } rows[] = {
        {"en-US", "35.6751474360846710", "-97.6464843750000000", "4"},
        {"en-GB", "54.9523856906336120", "-3.8232421875000000", "5"},
        {"de-DE", "54.9523856906336120", "-3.8232421875000000", "3"},
        {"en", "54.9523856906336120", "-3.8232421875000000", "3"},
    };
    for (const auto& row : rows) {
        CString latitude, longitude, zoom;
        GoogleMapsDlg::DefaultsForLocale(QString::fromLatin1(row.locale), latitude, longitude, zoom);
        EXPECT_EQ(Utf8(latitude), row.latitude) << row.locale;
        EXPECT_EQ(Utf8(longitude), row.longitude) << row.locale;
        EXPECT_EQ(Utf8(zoom), row.zoom) << row.locale;
    }
    // The latitude here holds the separators of a query. Copied raw, "1&z=9" would end lat at 1
    // and add a z of 9 ahead of the real z of 3. Encoded as 1%26z%3D9 it stays one value; the
    // fully encoded form is compared so that this shows.
    const QUrl url = GoogleMapsDlg::BuildPageUrl(425, 355, CString(u"1&z=9"), CString(u"2"), CString(u"3"),
                                                 CString(u"0"), CString(u"FULL"), CString(u"NONE"), true);
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(),
              "qrc:/maps/GoogleMapControl.html?w=425&h=355&lat=1%26z%3D9&lng=2&z=3&t=0&nc=FULL&mc=NONE&sw=1");
}

// An empty list gives the plain word. Otherwise the number rises until the name is free: "Marker"
// and "Marker 1" are taken, but "marker 2" differs from "Marker 2" in its first letter, so the
// search stops at 2 and does not reach 3.
TEST(GoogleMapsNewMarkerDlg, ASuggestedNameSkipsEveryNameInUse)
{
    // The first list owns the markers and the second holds the plain pointers that the dialog
    // takes. When the first list grows it moves the unique_ptrs and not the markers, so the
    // pointers stay good.
    std::vector<std::unique_ptr<GoogleMapsMarker>> owned;
    std::vector<GoogleMapsMarker*> markers;
    EXPECT_EQ(Utf8(GoogleMapsNewMarkerDlg::SuggestName(markers)), "Marker");
    for (const char16_t* name : {u"Marker", u"Marker 1", u"marker 2", u"Marker 3"}) {
        owned.push_back(std::make_unique<GoogleMapsMarker>());
        owned.back()->SetName(CString(name));
        markers.push_back(owned.back().get());
    }
    EXPECT_EQ(Utf8(GoogleMapsNewMarkerDlg::SuggestName(markers)), "Marker 2") << "letter case counts";

    // The false says that advanced maps are off, which is why the format box below is checked yet
    // cannot be changed.
    GoogleMapsNewMarkerDlg details(markers, false, CString(u"Marker 2"));
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<GoogleMapsNewMarkerDlg&>(window);
        EXPECT_EQ(dialog.GetNameEdit()->text().toStdString(), "Marker 2");
        EXPECT_TRUE(dialog.GetFormatCheck()->isChecked());
        EXPECT_FALSE(dialog.GetFormatCheck()->isEnabled()) << "formatted text needs advanced maps";
        // The limit is 100 characters. The first text just fits; the second is one too long and is
        // turned down as a whole, so the old a's come back rather than the first 100 b's.
        dialog.GetTextEdit()->setPlainText(QString(100, u'a'));
        dialog.GetTextEdit()->setPlainText(QString(101, u'b'));
        EXPECT_EQ(dialog.GetTextEdit()->toPlainText(), QString(100, u'a')) << "a longer text is refused";
        // Two refusals in a row: first an empty name, then "Marker 1", which is in use. Each OK
        // shows one message, and their order here gives 3717 and then 3716 in the list below.
        dialog.GetNameEdit()->clear();
        dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
        dialog.GetNameEdit()->setText(QStringLiteral("Marker 1"));
        dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
        EXPECT_FALSE(dialog.IsEnded()) << "an empty or used name keeps the dialog open";
        // A free name for the OK that the script itself presses once this answer returns.
        dialog.GetNameEdit()->setText(QStringLiteral("Harbour"));
    });
    ASSERT_EQ(details.DoModal(), IDOK);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{3717, 3716}));
    EXPECT_EQ(Utf8(details.GetName()), "Harbour");
    EXPECT_EQ(details.GetText().ToQString(), QString(100, u'a'));
}

// One dialog session covers the whole life of a marker, so the steps depend on their order: each
// starts from the markers and the selection that the step before left. An ASSERT in the answer
// leaves just the answer, after which the script still presses OK.
TEST_F(GoogleMapsDlgTest, MarkersAreAddedMovedAndRemovedOnThePageAndTheMapIsWritten)
{
    GoogleMapsDlg dialog(&Doc(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // The text tries to close the script element, then both kinds of quotes, and ends in a
    // backslash that would swallow a closing quote. If one of these worked, window.hacked would
    // become 1 or 2, so one look at that property covers both ways in.
    const QString attack = QStringLiteral("</script><script>window.hacked=1</script>'\");window.hacked=2;//\\");
    script.AnswerOK([&](QWidget& window) {
        GoogleMapsDlg& editor = Editor(window);
        EXPECT_TRUE(editor.GetPageCalls()->Probe(QStringLiteral("AddMarker"))) << "the program's own page loaded";
        // A new map has no marker, so there is nothing to move or to pick from the list. Formatted
        // text is off because advanced maps are.
        EXPECT_FALSE(ControlOf<QPushButton>(editor, GoogleMapsDlg::IDC_MOVE)->isEnabled());
        EXPECT_FALSE(ControlOf<QComboBox>(editor, GoogleMapsDlg::IDC_MARKERS)->isEnabled());
        EXPECT_FALSE(ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_FORMAT_TEXT)->isEnabled());

        // Placing ends at a click outside the map without a change.
        editor.OnAdd();
        EXPECT_TRUE(editor.IsPlacing());
        editor.OnPlacingClick(QPoint(-5, -5));
        EXPECT_FALSE(editor.IsPlacing());
        EXPECT_TRUE(editor.GetMarkers().empty());

        // The middle of the map is the map's own centre (within the half
        // pixel the click is off it).
        AnswerMarker(script, QStringLiteral("Marker"), attack);
        editor.OnAdd();
        // Whole-number halves of 425 and 355 give the pixel (212, 177), while the true middle is
        // (212.5, 177.5). That is the half pixel which the tolerance of 0.1 degrees below makes
        // room for.
        ClickOnMap(editor, 425 / 2, 355 / 2);
        ASSERT_EQ(editor.GetMarkers().size(), 1u);
        // The list holds pointers, so this reference stays good while a second marker is added,
        // moved and removed. With markers held by value, a growing list would leave it dangling.
        const GoogleMapsMarker& first = *editor.GetMarkers()[0];
        EXPECT_EQ(Utf8(first.GetName()), "Marker");
        EXPECT_EQ(first.GetText().ToQString(), attack);
        // These are the coordinates that the locale test lists for "en-GB", "de-DE" and "en",
        // rounded to eight places. They are not those of "en-US".
        EXPECT_NEAR(first.GetLatitude().ToQString().toDouble(), 54.95238569, 0.1);
        EXPECT_NEAR(first.GetLongitude().ToQString().toDouble(), -3.82324219, 0.1);
        EXPECT_EQ(first.GetLatitude().ToQString().section(u'.', 1).size(), 16) << "written as %4.16f";
        EXPECT_TRUE(ControlOf<QPushButton>(editor, GoogleMapsDlg::IDC_REMOVE)->isEnabled());
        EXPECT_EQ(ControlOf<QPlainTextEdit>(editor, GoogleMapsDlg::IDC_LABEL)->toPlainText(), attack);
        // typeof gives back the word "undefined" as text. A script that brought no answer would
        // give an empty text instead, so the two cannot be confused.
        EXPECT_TRUE(PageValue(editor, QStringLiteral("typeof window.hacked")).toString() == u"undefined")
            << "the marker's text stayed text";

        // A second marker to the left of the centre lies further west.
        AnswerMarker(script, QStringLiteral("Harbour"));
        editor.OnAdd();
        ClickOnMap(editor, 100, 355 / 2);
        ASSERT_EQ(editor.GetMarkers().size(), 2u);
        EXPECT_LT(editor.GetMarkers()[1]->GetLongitude().ToQString().toDouble(),
                  first.GetLongitude().ToQString().toDouble());

        // The label edits the selected marker, here and on the page.
        ControlOf<QPlainTextEdit>(editor, GoogleMapsDlg::IDC_LABEL)->setPlainText(QStringLiteral("Boats"));
        EXPECT_EQ(Utf8(editor.GetMarkers()[1]->GetText()), "Boats");

        // Move takes the selected marker to the next click.
        editor.OnMove();
        // Row 100 lies above the middle row 177 where the first marker stands, and latitude grows
        // to the north, so the moved marker must have the greater latitude. Moving asks for no
        // name, hence no details answer is queued.
        ClickOnMap(editor, 300, 100);
        EXPECT_GT(editor.GetMarkers()[1]->GetLatitude().ToQString().toDouble(),
                  first.GetLatitude().ToQString().toDouble());

        // Remove asks first; No keeps the marker.
        boxes.Answer(IDNO);
        editor.OnRemove();
        EXPECT_EQ(editor.GetMarkers().size(), 2u);
        boxes.Answer(IDYES);
        editor.OnRemove();
        ASSERT_EQ(editor.GetMarkers().size(), 1u);
        EXPECT_EQ(Utf8(editor.GetMarkers()[0]->GetName()), "Marker");
        // The page looks a marker up by its name and the call fails for one it does not hold. This
        // shows that the removal reached the page and not just the dialog's list.
        EXPECT_FALSE(editor.GetPageCalls()->Call(QStringLiteral("MoveToMarker"), {QStringLiteral("Harbour")}))
            << "the page no longer holds it";

        // A search the page cannot answer (no service here) says so.
        ControlOf<QLineEdit>(editor, GoogleMapsDlg::IDC_SEARCH)->setText(QStringLiteral("Edinburgh"));
        editor.OnSearch();
        // Two numbers with a comma are taken as coordinates, latitude first, and need no lookup.
        // The search for a place name therefore shows message 6000 while this one shows none and
        // moves the map.
        ControlOf<QLineEdit>(editor, GoogleMapsDlg::IDC_SEARCH)->setText(QStringLiteral("40.5, -3.7"));
        editor.OnSearch();

        // The box is on at first, so the click turns the control off. Its style buttons go off
        // with it, and the object written later says "NONE".
        ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_SHOW_MAP_TYPE)->click();
        EXPECT_FALSE(ControlOf<QRadioButton>(editor, GoogleMapsDlg::IDC_MAP_TYPE_BAR)->isEnabled());
        ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_WHEEL_ZOOM)->click();
        // The page gets its options through its address, so a change loads it anew and its markers
        // are lost. The probe shows that the page is ready again, and UpdateMarker, which needs a
        // marker of that name, shows that the dialog put them back.
        EXPECT_TRUE(editor.GetPageCalls()->Probe(QStringLiteral("AddMarker"))) << "the page came back after a change";
        const GoogleMapsMarker& kept = *editor.GetMarkers()[0];
        EXPECT_TRUE(editor.GetPageCalls()->Call(QStringLiteral("UpdateMarker"),
                                                {QStringLiteral("Marker"), kept.GetLatitude().ToQString(),
                                                 kept.GetLongitude().ToQString(), kept.GetText().ToQString()}))
            << "and got the markers again";
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Two questions from Remove, one answered No and one Yes, and then the failed search. The
    // search by coordinates adds nothing to the list.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{3718, 3718, 6000}));
    EXPECT_EQ(script.GetRemaining(), 0);

    std::unique_ptr<GoogleMapsObject> map(dialog.CreateObject());
    EXPECT_EQ(Utf8(map->GetMapLocationSearch()), "40.5, -3.7");
    // The map-type and wheel changes came after the search, so the centre also had to live through
    // the loading of the page that followed them.
    EXPECT_NEAR(map->GetMapLatitude().ToQString().toDouble(), 40.5, 1e-9) << "the map stayed where the search took it";
    EXPECT_NEAR(map->GetMapLongitude().ToQString().toDouble(), -3.7, 1e-9);
    EXPECT_FALSE(map->GetHasMapTypeControl());
    EXPECT_EQ(Utf8(map->GetMapTypeControlTypeString()), "NONE");
    EXPECT_TRUE(map->GetHasNavigationControl());
    EXPECT_EQ(Utf8(map->GetNavigationControlTypeString()), "FULL");
    EXPECT_TRUE(map->GetEnableMouseScrollWheelZoom());
    ASSERT_EQ(map->GetMarkers().size(), 1u);
    EXPECT_EQ(map->GetMarkers()[0].GetText().ToQString(), attack);
    EXPECT_EQ(map->GetDefaultSize(), GoogleMapsObject::kNaturalSize) << "a new map keeps the default size";
}

// Ordinary maps hold ten markers at most, so advanced maps cannot go off while a map in the
// document has more. The crowded map has 11 and the edited one 2. The same click is tried from
// both: message 5998 is for another map that is too full, 5999 for the edited map itself.
TEST_F(GoogleMapsDlgTest, AdvancedMapsAreRefusedOffWhileAMapHasMoreThanTenMarkers)
{
    // The dialog takes its advanced box and key from the document, so these are set before it is
    // made.
    Doc().GetKeyValues().m_bHasMapsKey = true;
    Doc().GetKeyValues().m_strMapsKey = CString(u"key");
    GoogleMapsObject* crowded = MapWithMarkers(11);
    Doc().GetSpreadOfPage(1)->GetNextLayer()->AddObject(crowded, true);
    GoogleMapsObject* edited = MapWithMarkers(2);
    Doc().GetSpreadOfPage(0)->GetNextLayer()->AddObject(edited, true);

    EXPECT_TRUE(GoogleMapsAdvancedVisitor().Run(&Doc(), nullptr, false));
    // The visitor answers true when it finds a map with more than ten markers. The map passed in
    // is left out just when the last argument is true: with false, the next line, the same map
    // counts again and its 11 markers are found.
    EXPECT_FALSE(GoogleMapsAdvancedVisitor().Run(&Doc(), crowded, true)) << "the edited map is not counted";
    EXPECT_TRUE(GoogleMapsAdvancedVisitor().Run(&Doc(), crowded, false));

    {
        // Each part has a scope of its own, so that its scripts and its list of messages end with
        // it and the second part starts from an empty list.
        GoogleMapsDlg dialog(&Doc(), edited);
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        script.AnswerCancel([](QWidget& window) {
            GoogleMapsDlg& editor = Editor(window);
            auto* advanced = ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_ADVANCED);
            EXPECT_TRUE(advanced->isChecked());
            EXPECT_TRUE(ControlOf<QLineEdit>(editor, GoogleMapsDlg::IDC_KEY)->isEnabled());
            // The click takes the check off and the dialog puts it back after the refusal, so the
            // state is read again after the click.
            advanced->click();
            EXPECT_TRUE(advanced->isChecked()) << "another map holds 11 markers";
        });
        dialog.DoModal();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{5998});
    }
    EXPECT_TRUE(Doc().GetKeyValues().m_bHasMapsKey);
    {
        GoogleMapsDlg dialog(&Doc(), crowded);
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        script.AnswerCancel([](QWidget& window) {
            GoogleMapsDlg& editor = Editor(window);
            EXPECT_EQ(editor.GetMarkers().size(), 11u);
            // The visitor leaves the edited map out, so the dialog has to count its own 11
            // markers. That is why the message is 5999 here and not 5998.
            ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_ADVANCED)->click();
            EXPECT_TRUE(ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_ADVANCED)->isChecked());
        });
        dialog.DoModal();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{5999});
    }
}

TEST_F(GoogleMapsDlgTest, WithoutAdvancedMapsTheEleventhMarkerIsRefusedAndCancelKeepsTheDocument)
{
    std::unique_ptr<GoogleMapsObject> full(MapWithMarkers(10));
    GoogleMapsDlg dialog(&Doc(), full.get());
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // Stands in for the desktop, so OnWebsite opens no real page; the one request it makes is
    // counted below.
    ScriptedDesktop desktop(false);
    script.AnswerCancel([](QWidget& window) {
        GoogleMapsDlg& editor = Editor(window);
        EXPECT_EQ(ControlOf<QComboBox>(editor, GoogleMapsDlg::IDC_MARKERS)->currentText().toStdString(), "Pin 9")
            << "the last marker is selected";
        editor.OnAdd();
        // The limit is checked before placing starts, so the user is not asked for a click that
        // could not lead to a marker.
        EXPECT_FALSE(editor.IsPlacing());
        auto* advanced = ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_ADVANCED);
        advanced->click();
        EXPECT_TRUE(advanced->isChecked());
        EXPECT_TRUE(ControlOf<QPushButton>(editor, GoogleMapsDlg::IDC_WEBSITE)->isEnabled());
        editor.OnWebsite();
        editor.OnAdd();
        EXPECT_TRUE(editor.IsPlacing()) << "advanced maps have no limit";
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5993, 1437}));
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_FALSE(Doc().GetKeyValues().m_bHasMapsKey) << "Cancel leaves the document's flag";

    // OK with advanced maps on wants a key first.
    GoogleMapsDlg again(&Doc(), full.get());
    script.AnswerOK([](QWidget& window) {
        GoogleMapsDlg& editor = Editor(window);
        // Cancel left the document's flag off, so this second dialog starts with the box unchecked
        // and one click turns it on.
        ControlOf<QCheckBox>(editor, GoogleMapsDlg::IDC_ADVANCED)->click();
        editor.findChild<QPushButton*>(QString::number(IDOK))->click();
        EXPECT_FALSE(editor.IsEnded());
        ControlOf<QLineEdit>(editor, GoogleMapsDlg::IDC_KEY)->setText(QStringLiteral("site-key"));
    });
    ASSERT_EQ(again.DoModal(), IDOK);
    // The list still holds the messages of the first dialog, so just the last one is compared.
    EXPECT_EQ(boxes.GetShownIds().back(), 6665u);
    EXPECT_TRUE(Doc().GetKeyValues().m_bHasMapsKey);
    EXPECT_EQ(Utf8(Doc().GetKeyValues().m_strMapsKey), "site-key");
    std::unique_ptr<GoogleMapsObject> map(again.CreateObject());
    EXPECT_EQ(map->GetMarkers().size(), 10u);
    EXPECT_EQ(Utf8(map->GetMapZoom()), "9");
    // An edit that does not move the map must give back the centre it was opened with. The
    // comparison is by number, for the text may have been written again with other digits.
    EXPECT_NEAR(map->GetMapLatitude().ToQString().toDouble(), 51.5, 1e-9);
}

// The map is the browser the installed maker gives; given none, the map's
// place stays empty and its controls off.
TEST_F(GoogleMapsDlgTest, TheMapIsTheBrowserOfTheInstalledMaker)
{
    // The counter is declared before the maker that refers to it and so outlives it. One request
    // is expected: the dialog takes null as the answer and does not ask a second time.
    int asked = 0;
    ScopedBrowserMaker none([&](QWidget*) -> CWebBrowser* {
        ++asked;
        return nullptr;
    });
    GoogleMapsDlg dialog(&Doc(), nullptr);
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        GoogleMapsDlg& editor = Editor(window);
        EXPECT_EQ(editor.GetBrowser(), nullptr);
        EXPECT_EQ(editor.findChild<CWebBrowser*>(), nullptr);
        EXPECT_FALSE(ControlOf<QPushButton>(editor, GoogleMapsDlg::IDC_ADD)->isEnabled());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(asked, 1);
}

// As root with the engine's sandbox on, an engine would end the program:
// the dialog opens with an empty map, its map controls and OK off, and
// says nothing of a network it never tried.
TEST_F(GoogleMapsDlgTest, AsRootWithTheSandboxOnTheMapStaysEmpty)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user cannot start the engine";
    // The suite's set-up has called AllowWebEngineAsRoot, so this test must turn the sandbox on
    // for itself. It has to stand before the dialog, which decides about the browser when it
    // opens.
    WebEngineSandboxOn sandbox;
    GoogleMapsDlg dialog(&Doc(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([](QWidget& window) {
        GoogleMapsDlg& editor = Editor(window);
        EXPECT_EQ(editor.GetBrowser(), nullptr);
        EXPECT_EQ(editor.findChild<CWebBrowser*>(), nullptr);
        EXPECT_FALSE(ControlOf<QPushButton>(editor, GoogleMapsDlg::IDC_ADD)->isEnabled());
        EXPECT_FALSE(editor.findChild<QPushButton*>(QString::number(IDOK))->isEnabled());
        // The button is off, but the handler can still be called directly. It has to look for the
        // missing map itself, or the dialog would wait for a click that cannot come.
        editor.OnAdd();
        EXPECT_FALSE(editor.IsPlacing()) << "there is no map to place on";
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{});
}
