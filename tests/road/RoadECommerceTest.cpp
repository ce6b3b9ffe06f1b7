// A shop as a user meets it in the started program: a site whose home page
// holds a PayPal form and a RomanCart button opens Tools > E-Commerce
// Manager on the Site Manager's E-Commerce page, which lists them; a new
// site is set up for PayPal in the configuration wizard, saved, and opened
// again with the account kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "merge/CVDBEdit.h"
#include "support/TempDir.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"

namespace {

using road::OpenSite;
using road::PublishInto;
using road::SettledView;

// The ids fall into two groups. Commands on the bars and menus are looked up with ButtonRect, and
// controls inside dialogs and wizard sheets with ControlRect or ClickControl, so an id has to go
// to the lookup of its own group.
constexpr unsigned kECommerceManager = 35244;
constexpr unsigned kECommerceFlyout = 34204;
constexpr unsigned kConfigureECommerce = 34194;
constexpr unsigned kPaypalChoice = 24740;
constexpr unsigned kPaypalAddress = 24741;
constexpr unsigned kWizardNext = 0x3024;
constexpr unsigned kWizardFinish = 0x3025;
constexpr unsigned kPageCombo = 25965;
constexpr unsigned kItemList = 25969;
constexpr unsigned kInsertECommObject = 34205;
// The PayPal item boxes have the same ids in the product wizard of the repeating form's test, so a
// change here touches both tests.
constexpr unsigned kPaypalItemName = 26220;
constexpr unsigned kPaypalItemPrice = 26223;
constexpr unsigned kTextButtonRadio = 24763;
// The RomanCart item page's boxes.
constexpr unsigned kRomanAdditional = 29871;
// The RomanCart wizard uses these ids again on the second item's page: which item a click reaches
// depends on the page that is showing.
constexpr unsigned kRomanItemName = 29873;
constexpr unsigned kRomanItemPrice = 29874;

// Builds the shop in this process with the model classes and leaves nothing behind but the saved
// file, which the started program then opens. It returns false when the new document has no first
// page or the save fails, and the caller's ASSERT stops the test there.
bool WriteShop(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    Spread* home = document.GetSpreadOfPage(0);
    if (!home)
        return false;
    // Both accounts are filled in and the site's own provider is left alone, because the page
    // mixes a PayPal form with a RomanCart button and each of them names its provider in its own
    // action.
    document.GetECommConfig()->m_strPaypalEmail = CString(u"shop@example.com");
    document.GetECommConfig()->m_nRomanStoreId = 4711;
    // The form gets its layout manager at birth and is handed to the page's layer below. Nothing
    // in this function deletes either of them.
    auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
    form->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    form->GetECommActionInfo().m_strDescription = CString(u"Buy the book");
    form->FitToRect(CRect(36000, 36000, 236000, 136000), false);
    home->GetNextLayer()->AddObject(form, true);

    auto* button = new QuickShape;
    // The button stands clear of the form: the form's rectangle ends at 136000 down the page and
    // this one starts at 200000, which leaves 64000 units between them. The button is 100000 wide
    // and 30000 high.
    button->FitToRect(CRect(36000, 200000, 136000, 230000), false);
    auto* link = new Hyperlink;
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::Roman;
    action.m_strDescription = CString(u"Add to cart");
    // Left empty: the button's action has a provider and a description but no named values.
    NameValueList values;
    link->SetECommAction(&values, &action);
    button->SetHyperlink(link);
    // The link carries the action, and this mark makes the plain shape count as a standalone
    // button. The manager's list thus has two different kinds of item to show.
    button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    home->GetNextLayer()->AddObject(button, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// A site with the provider chosen and an empty page. With PayPal set here, the flyout's insert
// command leads to the PayPal wizard, and the address comes back in the published form as its
// business field.
bool WritePaypalSite(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    document.GetECommConfig()->m_nProvider = ECommActionInfo::PayPal;
    document.GetECommConfig()->m_strPaypalEmail = CString(u"shop@example.com");
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// The RomanCart counterpart: the store id 4711 written here is what the published form must carry
// as storeid.
bool WriteRomanSite(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    document.GetECommConfig()->m_nProvider = ECommActionInfo::Roman;
    document.GetECommConfig()->m_nRomanStoreId = 4711;
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// Sets no provider and no account, so whatever the configuration test finds in the file afterwards
// was put there through the wizard.
bool WritePlainSite(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// A site whose home page holds a repeating PayPal form over a product
// database of one product.
bool WriteRepeatingShop(const QString& path, const QString& database)
{
    // The record's values go by position under the field names: Mug is the ItemName, M1 the ItemID
    // and 4.00 the Price. A field added to one list needs its value at the same place in the
    // other.
    CVDBEdit products;
    products.SetFieldNames({CString(u"ItemName"), CString(u"ItemID"), CString(u"Price")});
    products.AddRecord();
    products.SetCurrentRecord({CString(u"Mug"), CString(u"M1"), CString(u"4.00")});
    // The database is written before the form's provider is given its file name, and a failed save
    // ends the function before a site is made that refers to it.
    if (!products.Save(CString(database)))
        return false;
    DornelDoc document;
    document.OnNewDocument();
    Spread* home = document.GetSpreadOfPage(0);
    if (!home)
        return false;
    document.GetECommConfig()->m_nProvider = ECommActionInfo::PayPal;
    document.GetECommConfig()->m_strPaypalEmail = CString(u"shop@example.com");
    auto* form = new ECommMergeForm(&document, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
    form->GetECommActionInfo().m_strDescription = CString(u"Catalogue");
    // The provider ties the form to the database file by name. The test later checks that this
    // name has been replaced by the new database's.
    form->SetProvider(new EComm_MM_Provider(CString(database)));
    form->FitToRect(CRect(36000, 36000, 236000, 136000), false);
    home->GetNextLayer()->AddObject(form, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// The flyout of the e-commerce commands, then its Configure row: the
// configuration wizard's window, once it shows.
QString OpenConfiguration(RoadProgram& program)
{
    // The places of buttons come from the latest grab, so a grab goes before the lookup. The same
    // holds after every step that changes what the screen shows.
    program.GrabView();
    const QRect flyout = program.ButtonRect(kECommerceFlyout);
    // The function returns a string, and gtest's ASSERT macros work only in functions returning
    // void. So a failure is recorded with EXPECT and an empty string goes back, which the caller
    // asserts on.
    EXPECT_FALSE(flyout.isEmpty()) << "the bars show the e-commerce flyout";
    // The click lands on the drop-down part at the button's right edge, not on its middle. For a
    // button at 100 that is 40 wide, right() is 139 and the click goes to 136.
    if (flyout.isEmpty() || !program.Click(QPoint(flyout.right() - 3, flyout.center().y())))
        return {};
    // The rows of the flyout have places only once it has opened and the view has settled; asked
    // for earlier, the rectangle would be empty.
    SettledView(program);
    const QRect row = program.ButtonRect(kConfigureECommerce);
    EXPECT_FALSE(row.isEmpty()) << "the flyout offers Configure E-Commerce";
    if (row.isEmpty() || !program.Click(row.center()))
        return {};
    // The title is a regular expression anchored at both ends. When no such window shows in time
    // the result is empty, and it is the caller that reports it.
    const QString wizard = program.WaitForWindow(QStringLiteral("^E-Commerce Configuration$"));
    // The sheet takes its size from its pages once shown.
    program.Settle(1000);
    return wizard;
}

// Insert > E-Commerce Object from the flyout: the provider's wizard
// window, once it shows.
QString OpenButtonWizard(RoadProgram& program, const QString& title)
{
    // The steps are those of OpenConfiguration with another row of the same flyout. Which wizard
    // appears depends on the provider stored in the site, so the caller passes the title it
    // expects.
    program.GrabView();
    const QRect flyout = program.ButtonRect(kECommerceFlyout);
    EXPECT_FALSE(flyout.isEmpty()) << "the bars show the e-commerce flyout";
    if (flyout.isEmpty() || !program.Click(QPoint(flyout.right() - 3, flyout.center().y())))
        return {};
    SettledView(program);
    const QRect row = program.ButtonRect(kInsertECommObject);
    EXPECT_FALSE(row.isEmpty()) << "the flyout offers the e-commerce object";
    if (row.isEmpty() || !program.Click(row.center()))
        return {};
    const QString wizard = program.WaitForWindow(title);
    // The visible windows are listed here because the callers assert on the empty result without a
    // message of their own.
    EXPECT_FALSE(wizard.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(1000);
    return wizard;
}

// After Finish the form waits to be placed; placed, the site is published
// into the folder: its first page's markup.
QByteArray PlaceAndPublish(RoadProgram& program, const QString& window, const QString& folder)
{
    // Must follow the wizard's Finish directly: the click below places the form only while the
    // form tool is active, and the site is published only after the form is on the page.
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the form waits to be placed";
    // The point is counted from the view's corner, not the screen's, so it does not depend on
    // where the window stands.
    EXPECT_TRUE(program.ClickInView(QPoint(200, 150)));
    SettledView(program);
    PublishInto(program, window, folder);
    // Sorting by name makes the choice the same on every run if the folder holds more than one
    // page.
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    if (pages.isEmpty())
        return {};
    QFile page(QDir(folder).filePath(pages.first()));
    // A page that cannot be read gives the same empty array as a missing one, so the callers need
    // a single check for both.
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// Leaves through the File menu and answers No to saving. A test that wants its changes in the file
// has to press Ctrl+S before it calls this. A failed ASSERT in here returns from Quit alone, not
// from the calling test.
void Quit(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    // The question appears only for a changed site, so its absence after three seconds is no
    // failure and the exit is simply awaited.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty()) {
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    }
    ASSERT_TRUE(program.WaitForExit(60000)) << program.Describe().toStdString();
    EXPECT_EQ(program.GetExitCode(), 0);
}

} // namespace

// Checks the account in three places: typed into the wizard in a first run, read from the saved
// file in this process, and shown by the wizard in a second run with the same home.
TEST(Road, ConfigureECommerceChoosesPayPalAndTheSiteKeepsTheAccount)
{
    // Declared before the folder and the program, so it is destroyed after them: the program never
    // outlives the display it draws on.
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/plain.tsy"));
    // The site is saved into a folder of its own inside the temporary one, and that folder has to
    // exist before the writer runs.
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WritePlainSite(site));
    {
        // The block ends this program before the file is read below and before the second run
        // starts on the same home.
        RoadProgram program(display, dir.File(QStringLiteral("home")));
        const QString window = OpenSite(program, site, QStringLiteral("plain"));
        ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
        const QString wizard = OpenConfiguration(program);
        ASSERT_FALSE(wizard.isEmpty()) << "Configure E-Commerce opens the wizard\n"
                                       << program.VisibleWindows().toStdString();
        program.GrabView();
        // A radio button takes clicks on its circle and text only.
        const QRect paypal = program.ControlRect(kPaypalChoice);
        ASSERT_FALSE(paypal.isEmpty()) << "the start page offers PayPal";
        ASSERT_TRUE(program.Click(QPoint(paypal.left() + 8, paypal.center().y())));
        // Next is enabled once a cart is chosen.
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kWizardNext));
        program.GrabView();
        // The click also puts the focus into the address box, where the next line types. The box
        // is not cleared first, since the plain site was written without an address.
        ASSERT_TRUE(program.ClickControl(kPaypalAddress)) << "Next shows the PayPal page";
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("seller@example.com"), {}));
        ASSERT_TRUE(program.ClickControl(kWizardFinish));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^E-Commerce Configuration$")))
            << "Finish closes it";
        // Finish changes the open site only. Without this save, Quit's No would throw the account
        // away and the checks below would find nothing.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
        program.Settle(2000);
        Quit(program, window);
    }
    {
        // The saved site holds the account.
        DornelDoc saved;
        // Reading the file with the document class shows what was stored without relying on the
        // wizard's display. The block closes this document again before the second run opens the
        // file.
        ASSERT_TRUE(saved.OnOpenDocument(CString(site)));
        EXPECT_EQ(saved.GetECommConfig()->m_nProvider, int(ECommActionInfo::PayPal));
        EXPECT_EQ(saved.GetECommConfig()->m_strPaypalEmail, CString(u"seller@example.com"));
    }
    // The home is that of the first run, so the program finds its own settings again. That the
    // account lies in the site and not just in those settings has been shown by the check above.
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("plain"));
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    const QString wizard = OpenConfiguration(program);
    ASSERT_FALSE(wizard.isEmpty());
    program.GrabView();
    // PayPal is chosen already: Next goes straight to its page.
    ASSERT_TRUE(program.ClickControl(kWizardNext));
    program.GrabView();
    const QRect address = program.ControlRect(kPaypalAddress);
    ASSERT_FALSE(address.isEmpty()) << "the PayPal page shows the account";
    const QString shot = dir.File(QStringLiteral("account.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    // The address box shows the saved address as text.
    const QImage box =
        QImage(shot).convertToFormat(QImage::Format_RGB32).copy(address.adjusted(4, 4, -24, -4));
    // Counts pixels darker than grey 110, where 0 is black and 255 white. The crop drops 4 pixels
    // on three sides and 24 on the right, so a box of 200 by 22 leaves 172 by 14 to count. This
    // shows that text is there, not which text; the check on the file covers that.
    int dark = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            dark += qGray(box.pixel(x, y)) < 110 ? 1 : 0;
    EXPECT_GT(dark, 30) << "the wizard shows the saved address";
    // Escape leaves the wizard without changing the configuration again.
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^E-Commerce Configuration$")));
    const QString manager =
        OpenSiteManagerFromTools(program, window, kECommerceManager, "E-Commerce Manager");
    ASSERT_FALSE(manager.isEmpty()) << "the E-Commerce page opens";
    program.GrabView();
    // Only the list's presence is checked: this site was given no e-commerce objects, so there are
    // no rows to look for.
    EXPECT_FALSE(program.ControlRect(kItemList).isEmpty());
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$")));
    Quit(program, window);
}

// Walks the Tools menu step by step, and then judges the list by the pixels it draws, since the
// driver gives the places of controls and not the text in them.
TEST(Road, TheECommerceManagerListsTheShopsFormAndButton)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/shop.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteShop(site));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    // The first window gets the longer start-up limit, because the whole program has to load
    // before it can show.
    const QString window = program.WaitForWindow(QStringLiteral("shop"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    // Menu items are found like bar buttons, by command id from a fresh grab, so the open menu
    // must be on the screen when this runs.
    program.GrabView();
    const QRect item = program.ButtonRect(kECommerceManager);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the E-Commerce Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the E-Commerce Manager opens the Site Manager\n"
                                    << program.VisibleWindows().toStdString();
    program.Settle(1000);
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(kPageCombo).isEmpty()) << "the E-Commerce page shows its page filter";
    const QRect list = program.ControlRect(kItemList);
    ASSERT_FALSE(list.isEmpty()) << "the E-Commerce page shows its list";
    const QString shot = dir.File(QStringLiteral("shop.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    // Below the header, the rows of the form and the button show text.
    const QImage rows = QImage(shot).convertToFormat(QImage::Format_RGB32).copy(list);
    // The scan covers rows 22 to 69 of the list and its left half from the fifth pixel on: in a
    // list 400 wide that is 196 by 48 pixels. The test against the height keeps a shorter list
    // from being read outside its image.
    int dark = 0;
    for (int y = 22; y < rows.height() && y < 70; ++y)
        for (int x = 4; x < rows.width() / 2; ++x)
            dark += qGray(rows.pixel(x, y)) < 110 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the list shows the shop's items";

    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    Quit(program, window);
}

// Follows one item from the wizard's boxes to the published markup. The address comes from the
// site's configuration, the name and price are typed, and the quantity is what the wizard offers
// when its page is passed unchanged.
TEST(Road, APayPalBuyNowFormIsInsertedPlacedAndPublishedWithItsFields)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/paypal.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WritePaypalSite(site));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("paypal"));
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();

    const QString wizard = OpenButtonWizard(program, QStringLiteral("^PayPal Button Wizard$"));
    ASSERT_FALSE(wizard.isEmpty());
    program.GrabView();
    // A first run starts on Buy Now Form; the button image page comes next,
    // where a text button is chosen.
    ASSERT_TRUE(program.ClickControl(kWizardNext));
    program.GrabView();
    // The radio answers on its circle and text only, at its left.
    const QRect textButton = program.ControlRect(kTextButtonRadio);
    ASSERT_FALSE(textButton.isEmpty()) << "Next shows the button image page";
    // Eight pixels from the left edge hits the circle whatever the width of the control; its
    // centre could lie beyond the end of the text.
    ASSERT_TRUE(program.Click(QPoint(textButton.left() + 8, textButton.center().y())));
    ASSERT_TRUE(program.ClickControl(kWizardNext));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kPaypalItemName)) << "Next shows the item page";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Mug"), {}));
    ASSERT_TRUE(program.ClickControl(kPaypalItemPrice));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("9.99"), {}));
    // Description, options, quantity, customer information, payment, then
    // the form layout page finishes: Return presses the sheet's default
    // button, Next, and at last Finish.
    for (int page = 0; page < 7; ++page)
        ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Return")})) << "page " << page;
    // This also checks the count of seven presses: one for the item page still showing, five for
    // the pages after it and one for Finish. If the wizard gained a page, it would still be open
    // here.
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^PayPal Button Wizard$"))) << "Finish closes it";
    const QByteArray html = PlaceAndPublish(program, window, dir.File(QStringLiteral("published")));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains("/cgi-bin/webscr")) << "the form posts to the checkout";
    // Name and value are looked for as one piece, so a right value under a wrong name does not
    // pass. EXPECT lets the loop go on, and one run reports every field that is missing.
    for (const char* field : {"name=\"bn\" value=\"Vorel.Tessary\"", "name=\"cmd\" value=\"_xclick\"",
                              "name=\"business\" value=\"shop@example.com\"", "name=\"item_name\" value=\"Mug\"",
                              "name=\"amount\" value=\"9.99\"", "name=\"quantity\" value=\"1\""})
        EXPECT_TRUE(html.contains(field)) << field;
    // The submit button is the outcome of choosing the text button on the image page. The labels
    // are checked apart from the hidden fields, as the price there gets its currency sign.
    EXPECT_TRUE(html.contains("type=\"submit\"") && html.contains("value=\"Buy Now\"")) << "its submit button";
    EXPECT_TRUE(html.contains(">Mug<") && html.contains(">$9.99<")) << "the item name and price labels";
    Quit(program, window);
}

// Goes through the item pages twice in one wizard, since RomanCart takes several items in one
// form. The markup must keep the two apart.
TEST(Road, ARomanCartFormOfTwoItemsIsInsertedPlacedAndPublishedWithItsFields)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/roman.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteRomanSite(site));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("roman"));
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();

    const QString wizard = OpenButtonWizard(program, QStringLiteral("^RomanCart Button Wizard$"));
    ASSERT_FALSE(wizard.isEmpty());
    program.GrabView();
    // A first run starts on Add To Basket Form; a text button is chosen on
    // the button image page.
    ASSERT_TRUE(program.ClickControl(kWizardNext));
    program.GrabView();
    const QRect textButton = program.ControlRect(kTextButtonRadio);
    ASSERT_FALSE(textButton.isEmpty()) << "Next shows the button image page";
    ASSERT_TRUE(program.Click(QPoint(textButton.left() + 8, textButton.center().y())));
    ASSERT_TRUE(program.ClickControl(kWizardNext));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kRomanItemName)) << "Next shows the item page";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Mug"), {}));
    ASSERT_TRUE(program.ClickControl(kRomanItemPrice));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("9.99"), {}));
    // Description, options, quantity and shipping, then the next item's
    // page: Return presses the sheet's default button.
    for (int page = 0; page < 5; ++page)
        ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Return")})) << "page " << page;
    // The wizard is now on the second item's page, so the places grabbed on the first one no
    // longer serve.
    program.GrabView();
    const QRect additional = program.ControlRect(kRomanAdditional);
    ASSERT_FALSE(additional.isEmpty()) << "the second item's page offers it";
    ASSERT_TRUE(program.Click(QPoint(additional.left() + 8, additional.center().y())));
    // Grabbed again after the tick, before the item's boxes are looked up and clicked.
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kRomanItemName));
    // Selects whatever the box already holds, so that the typing replaces it instead of adding to
    // it. The price box below gets the same treatment.
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Cap"), {}));
    ASSERT_TRUE(program.ClickControl(kRomanItemPrice));
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("5"), {}));
    // Its four pages, the third item's left out, the extra information
    // page, and the form layout page's Finish.
    for (int page = 0; page < 8; ++page)
        ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Return")})) << "page " << page;
    // The eight presses add up as one for the second item's page, four for the pages after it, and
    // one each for the third item, the extra information and the layout. A sheet still open here
    // means that count no longer fits.
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^RomanCart Button Wizard$"))) << "Finish closes it";
    const QByteArray html = PlaceAndPublish(program, window, dir.File(QStringLiteral("published")));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains("/cart.asp")) << "the form posts to the cart";
    // The first item's fields have plain names and the second's start with X1. The price typed as
    // 5 is expected as 5.00, so this also covers the formatting to two decimals.
    for (const char* field : {"name=\"storeid\" value=\"4711\"", "name=\"itemname\" value=\"Mug\"",
                              "name=\"price\" value=\"9.99\"", "name=\"X1itemname\" value=\"Cap\"",
                              "name=\"X1price\" value=\"5.00\""})
        EXPECT_TRUE(html.contains(field)) << field;
    Quit(program, window);
}

// The Site Manager's E-Commerce page gives a repeating form a new product
// database: Modify Data Source, New... (the fields chosen kept), Edit... with
// a product added through the wizard, OK; saved and opened again, the form
// reads the new database with the product in it.
TEST(Road, ARepeatingFormGetsANewProductDatabaseFromTheSiteManager)
{
    constexpr unsigned kDataSourceNew = 24691;
    constexpr unsigned kDataSourceEdit = 24689;
    constexpr unsigned kEditorAdd = 31062;
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/shop.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteRepeatingShop(site, dir.File(QStringLiteral("given/first.vdb"))));
    // Nothing exists under this name yet. The dialog is given the path, and the file's appearance
    // is asserted once the fields have been accepted.
    const QString made = dir.File(QStringLiteral("given/products.vdb"));
    {
        RoadProgram program(display, dir.File(QStringLiteral("home")));
        const QString window = OpenSite(program, site, QStringLiteral("shop"));
        ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
        const QString manager =
            OpenSiteManagerFromTools(program, window, kECommerceManager, "E-Commerce Manager");
        ASSERT_FALSE(manager.isEmpty()) << "the E-Commerce page opens";
        program.GrabView();
        const QRect list = program.ControlRect(kItemList);
        ASSERT_FALSE(list.isEmpty());
        // The one row, below the header: its menu's Modify Data Source.
        ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 32), 3));
        program.Settle(800);
        // With no text given, this sends just the key o to whatever has the focus, here the row's
        // open menu.
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("o")}));
        const QString source = program.WaitForWindow(QStringLiteral("^Data Source$"));
        ASSERT_FALSE(source.isEmpty()) << "Modify Data Source opens the data-source dialog\n"
                                       << program.VisibleWindows().toStdString();
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kDataSourceNew));
        const QString create = program.WaitForWindow(QStringLiteral("^Create New Data Source$"));
        ASSERT_FALSE(create.isEmpty()) << "New... asks for the file\n" << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Type(create, made));
        ASSERT_TRUE(program.Keys(create, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create New Data Source$")));
        program.Settle(1000);
        // The field chooser: its chosen fields kept.
        const QString fields = program.WaitForWindow(QStringLiteral("^Customize Database$"));
        ASSERT_FALSE(fields.isEmpty()) << "the fields are offered\n" << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Customize Database$")));
        // The file is there as soon as the fields are accepted, before the data-source dialog is
        // closed, and so Edit... has a database to open.
        ASSERT_TRUE(QFileInfo::exists(made)) << "the new database is made";
        program.Settle(800);
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kDataSourceEdit));
        program.Settle(1500);
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kEditorAdd)) << "Edit... opens the product editor\n"
                                                      << program.VisibleWindows().toStdString();
        program.Settle(1500);
        program.GrabView();
        // The product wizard's item page answers to the same ids as the PayPal button wizard's.
        ASSERT_TRUE(program.ClickControl(kPaypalItemName)) << "Add opens the product wizard\n"
                                                           << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Teapot"), {}));
        ASSERT_TRUE(program.ClickControl(kPaypalItemPrice));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("12.50"), {}));
        // Here Next is clicked until Finish shows, with no fixed number of pages. If Finish is
        // there at once the loop does nothing, and after eight pages it gives up and the click on
        // Finish below fails the test.
        for (int i = 0; i < 8 && program.ControlRect(kWizardFinish).isEmpty(); ++i) {
            ASSERT_TRUE(program.ClickControl(kWizardNext));
            program.Settle(600);
            program.GrabView();
        }
        ASSERT_TRUE(program.ClickControl(kWizardFinish)) << program.VisibleWindows().toStdString();
        program.Settle(1500);
        program.GrabView();
        // The editor's OK, then the data-source dialog's OK.
        const QString editor = program.WaitForWindow(QStringLiteral("^E-Commerce Merge List$"));
        ASSERT_FALSE(editor.isEmpty()) << program.VisibleWindows().toStdString();
        program.GrabView();
        // Id 1 is the OK button in more than one of the dialogs open on top of each other, so the
        // class name says whose is meant. The inner dialog has to close first.
        ASSERT_TRUE(program.ClickControl(1, QStringLiteral("ECommDbEditorDlg"))) << "the editor's OK";
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^E-Commerce Merge List$")));
        program.Settle(800);
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(1, QStringLiteral("WebSiteManagerECommItemMerge")))
            << "the data-source dialog's OK";
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Data Source$")))
            << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$")));
        // The new data source is so far only in the open site, and Quit answers No to saving, so
        // it must be written out here.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
        program.Settle(2000);
        Quit(program, window);
    }
    // The program has ended by now, and the file is read in this process to see what was really
    // stored.
    DornelDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(CString(site)));
    // Walks the objects of the first page's layer. The cast gives null for any object of another
    // class, and the loop ends at the first repeating form or at the last object.
    ECommMergeForm* form = nullptr;
    for (Tree* child = saved.GetSpreadOfPage(0)->GetNextLayer()->GetFirstChild(); child && !form;
         child = child->GetNextSibling())
        form = dynamic_cast<ECommMergeForm*>(child);
    ASSERT_NE(form, nullptr);
    auto* products = dynamic_cast<EComm_MM_Provider*>(form->GetProvider());
    ASSERT_NE(products, nullptr);
    // Only the file's own name is compared, so the check does not depend on how its folder is
    // written in the site.
    EXPECT_EQ(QFileInfo(products->GetFilename().ToQString()).fileName(), QStringLiteral("products.vdb"));
    // The form may hold its database open already.
    ASSERT_TRUE(products->IsOpen() || products->Open());
    // One record means that the new database started empty: Teapot was added, and Mug was not
    // carried over from the first database.
    ASSERT_EQ(products->GetRecordCount(), 1);
    ASSERT_TRUE(products->SetCurrentRecord(0));
    // The values are compared as text, so the price has to come back with its last zero, as 12.50
    // and not 12.5.
    EXPECT_EQ(products->GetFieldValue(CString(u"ItemName")).ToQString(), QStringLiteral("Teapot"));
    EXPECT_EQ(products->GetFieldValue(CString(u"Price")).ToQString(), QStringLiteral("12.50"));
}
