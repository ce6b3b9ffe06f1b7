// Seeds of web objects and e-commerce: forms, page objects, rollovers,
// Flash headers, theme graphics, navigation bars and menus, feeds, the
// upload's lists, HTML import and the "Do it for me" scripts.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>

#include "app/doit/DoItSeedScripts.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/DocAssetManager.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/resources/FileResource.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/frames/Frame.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleMove.h"
#include "model/themegraphics/ThemeGraphicRuleScale.h"
#include "model/themegraphics/ThemeGraphicRuleStretch.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/SwfFixture.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/HostingStatusAnswer.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/text/CStory.h"
#include "support/ThemeGraphicDrawings.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/MergeHTMLFragment.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsPriceBands.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/export/HTMLExport.h"
#include "web/export/navbars/WebNavMenuProperties.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

// Status answers as the hosting service writes them: ready, not ready,
// and one cut through its element.
void HostingStatusSeeds()
{
    // The ready element's text is taken from HostingStatusAnswer itself, so this seed keeps
    // following that class when its wording changes. Only the XML declaration and the status
    // element around it are spelled out here.
    const QByteArray ready = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<status>") +
                             HostingStatusAnswer::ReadyElement() + QByteArrayLiteral("</status>\n");
    Seed("hosting_status", "ready", ready);
    Seed("hosting_status", "pending", QByteArrayLiteral("<?xml version=\"1.0\"?>\n<status><result code=\"PENDING\"/></status>\n"));
    // The closing tag and its newline take 10 bytes, so dropping 20 removes them and the last 10
    // bytes before them, which leaves the ready element unfinished.
    Seed("hosting_status", "cut", ready.left(ready.size() - 20));
}

// The upload's list as the uploader writes it, and one with the lines a
// server could send that are not entries.
void SiteListSeeds()
{
    // Entries are keyed by path and hold a size and a 40-character digest. The second path has a
    // folder and a space in it, so the written list covers both inside a field.
    CSiteListFile::Entries entries;
    entries[QStringLiteral("index.html")] = {17, QByteArray(40, 'a')};
    entries[QStringLiteral("about/page one.html")] = {2048, QByteArray("0123456789abcdef0123456789abcdef01234567")};
    const QByteArray list = CSiteListFile::Write(entries);
    Seed("site_list", "list", list);
    // The good list comes first, so a reader gets through valid entries before it meets the bad
    // ones. The added lines follow the digest, tab, size, tab, path layout: one climbs out with a
    // parent path, one is absolute, one has size -5, and the last has no tabs at all.
    Seed("site_list", "outside-paths",
         list + QByteArray(40, 'b') + "\t1\t../etc/passwd\n" + QByteArray(40, 'c') + "\t1\t/abs\n" +
             QByteArray(40, 'd') + "\t-5\tneg.html\nnot an entry\n");
}

// Writes two seed groups. In "ecomm_config" selector 0 is the archive and 1 the property XML. In
// "ecommerce" 0 and 1 are the form, 2 and 3 an option, 4 a text record, and 5 and 6 the archive
// and XML of the drawable objects. A new seed has to use the number that matches its stored form.
void ECommerceSeeds()
{
    // One configuration gets an entry in each of four remembered-settings lists (options, Roman
    // price breaks, Roman shipping, Mal's price bands), so its archive and XML contain filled
    // lists as well as plain values.
    ECommConfigInfo config;
    config.m_nProvider = ECommActionInfo::Roman;
    config.m_bNamedWindow = true;
    config.m_nRomanStoreId = 77;
    config.m_dPaypalCartHandling = 2.5;
    ECommOptionInfo option;
    option.m_strSaveName = u"Sizes";
    option.m_nType = ECommOptionInfo::Combo;
    option.m_bPriceChange = true;
    // This item is used twice: inside the option here, and later as the single choice of the
    // PayPal list.
    WebFormComboItem item;
    item.m_strName = u"Large";
    item.m_strValue = u"2.50";
    option.m_Items.push_back(item);
    // The same option is also written on its own further down, with selectors 2 and 3, so a change
    // to it alters the configuration seeds and the option seeds together.
    config.m_OptionMemory.Append(option);
    RomanPriceBreakInfo breaks;
    breaks.m_strSaveName = u"Bulk";
    breaks.m_QuantityBreaks[0] = u"10";
    config.m_RomanPriceBreakMemory.Append(breaks);
    RomanShippingMethodInfo shipping;
    shipping.m_strSaveName = u"Post";
    // A default entry is enough to give the shipping method a list of length one, so that reading
    // the nested list is covered too.
    shipping.push_back(RomanShippingMethodEntry());
    config.m_RomanShippingMethodMemory.Append(shipping);
    MalsPriceBreakInfo bands;
    // Two bands separated by a colon, each a quantity and a price split by a comma: 10 at 5.00,
    // then 40 at 4.00. MalsSeeds gets such a string from MalsPriceBands::Build instead of spelling
    // it out.
    bands.m_strPriceBands = u"10,5.00:40,4.00";
    config.m_MalsPriceBreakMemory.Append(bands);
    Seed("ecomm_config", "roman", ArchiveObject(&config), 0);
    Seed("ecomm_config", "roman.xml", PropertiesObject(config), 1);
    // An untouched configuration gives the archive of the defaults, beside the filled one above.
    // It shares selector 0 because the selector tells the stored form and not the content.
    ECommConfigInfo plain;
    Seed("ecomm_config", "new-site", ArchiveObject(&plain), 0);

    ECommFormObject form(new ECommFormLayoutMgrSimple);
    form.GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    form.GetECommActionInfo().m_nButtonType = 2;
    form.GetHiddenValues().SetValue(u"business", u"shop@example.com");
    Seed("ecommerce", "form", ArchiveObject(&form), 0);
    Seed("ecommerce", "form.xml", PropertiesObject(form), 1);
    Seed("ecommerce", "option", ArchiveObject(&option), 2);
    Seed("ecommerce", "option.xml", PropertiesObject(option), 3);
    // Typed by hand, not produced by a writer. In Option1Value a double bar separates the choices
    // and a single bar the parts of a choice, so the text splits into Small with 1.00, and Large
    // with 2.50 and DS. The second option has a value but neither a name nor a prompt.
    Seed("ecommerce", "record", QByteArray("Option1Style=6\nOption1Name=size\nOption1Prompt=Size\n"
                                           "Option1Value=Small|1.00||Large|2.50|DS\nOption2Style=4\n"
                                           "Option2Value=Engraved\n"),
         4);
    // The layout manager is kept in a variable because its reformat flag has to be set through the
    // concrete type before the form is given the pointer.
    auto* repeatingLayout = new ECommFormLayoutMgrBigPic;
    repeatingLayout->SetReformatAfterMerge(true);
    ECommMergeForm repeating(nullptr, ECommActionInfo::Mals, repeatingLayout);
    // The value is a merge field in braces and not finished text, so the seed holds a form as it
    // stands before any data is merged in.
    repeating.GetNameValueList().SetValue(u"product1", u"{MM:Name}");
    ECommDummyObject placeholder;
    // The result is used at once without a null test, so this relies on the call returning an info
    // object when it is passed true.
    placeholder.GetWebFormObjectInfo(true)->SetOption(1);
    ECommBitmapButtonObject button;
    PaypalComboboxObject choices;
    WebFormComboboxObject::WebFormComboItemArray items;
    items.push_back(item);
    choices.SetItems(items);
    MergeHTMLFragment repeatingCode;
    repeatingCode.SetPart(MergeHTMLFragment::kBodyPreamble, CString(u"<ul>"));
    // The merge field has two pound signs in front of its name, so the stored fragment also
    // carries characters outside ASCII within the braces.
    repeatingCode.SetPart(MergeHTMLFragment::kRepeatingBody, CString(u"<li>{MM:\u00A3\u00A3product}</li>"));
    repeatingCode.SetPart(MergeHTMLFragment::kBodyPostamble, CString(u"</ul>"));
    // Pointers to the common base let one loop write five different classes. The objects are
    // locals of this function and outlive the loop, so the array owns nothing.
    const std::pair<const char*, DrawObject*> drawables[] = {{"repeating", &repeating},
                                                             {"placeholder", &placeholder},
                                                             {"button", &button},
                                                             {"paypal-list", &choices},
                                                             {"repeating-code", &repeatingCode}};
    // All five classes share selectors 5 and 6, so here the selector gives only the stored form
    // and the class has to come from the data. WebObjectSeeds differs: there each class has its
    // own pair of numbers.
    for (const auto& [name, object] : drawables) {
        Seed("ecommerce", name, ArchiveObject(object), 5);
        // The temporary string lives until the end of the full statement, so the pointer from
        // c_str() stays valid for the whole Seed call. Storing that pointer in a variable first
        // would leave it dangling.
        Seed("ecommerce", (std::string(name) + ".xml").c_str(), PropertiesObject(*object), 6);
    }
}

namespace {

// "name=value" lines of a list.
QByteArray PairLines(const NameValueList& values)
{
    // Turns a writer's list into UTF-8 text, one pair a line, in the order GetPairs gives them.
    // Nothing is escaped, so a newline inside a value would start a new line and break the pair.
    // Repeated names stay as separate lines, which the Mal's form seed depends on.
    QByteArray lines;
    for (const auto& [name, value] : values.GetPairs())
        lines += name.ToUtf8() + '=' + value.ToUtf8() + '\n';
    return lines;
}

} // namespace

// One set of button fields is filled once and then written several ways. The link lists have even
// selectors that carry the kind, and the product record has selector 1. The steps build on each
// other: the option added near the end must stay after the links if it is to be in the record
// alone.
void PaypalSeeds()
{
    // A complete pasted button form, which needs no selector. The cmd value says the details are
    // in the hidden "encrypted" field, whose content here is only a short stub between its
    // markers, so the seed is about finding the field in the HTML and not about its payload.
    Seed("paypal_code", "encrypted",
         QByteArray("<form action=\"https://www.example.com/cgi-bin/webscr\" method=\"post\">\n"
                    "<input type=\"hidden\" name=\"cmd\" value=\"_s-xclick\">\n"
                    "<input type=\"image\" src=\"https://www.example.com/en_US/i/btn/btn_buynow_LG.gif\" "
                    "border=\"0\" name=\"submit\">\n"
                    "<input type=\"hidden\" name=\"encrypted\" value=\"-----BEGIN PKCS7-----MIIH+/=\">\n"
                    "</form>\n"));
    PaypalButtonFields fields;
    fields.m_Start.m_strAccount = u"shop@example.com";
    fields.m_Start.m_bUseSiteDefault = false;
    fields.m_Item.m_strName = u"Mug";
    fields.m_Item.m_strPrice = u"9.99";
    fields.m_Item.m_bOverrideTax = true;
    fields.m_Item.m_strTax = u"0.50";
    fields.m_Quantity.m_Handling = 1.0;
    fields.m_ExtraInfo.m_strQuestion = u"Note?";
    fields.m_Payment.m_strSuccessUrl = u"https://example.com/ok";
    fields.m_Payment.m_strContinueText = u"Back";
    // Two billing periods in the same four-part shape: in use, price, length and unit. The trial
    // costs 0.00 for 7 days and the regular period 5.00 for 1 month.
    fields.m_Subscription.m_FirstTrial = {true, u"0.00", 7, PaypalSubscriptionFields::Days};
    fields.m_Subscription.m_Regular = {true, u"5.00", 1, PaypalSubscriptionFields::Months};
    // Deduction turns the string literals into plain character pointers, so names of different
    // lengths still give one pair type, which the braced list needs. The selectors work out as 4,
    // 18 and 20: for kind 8, (8 + 1) * 2 is 18, and 18 / 2 % 19 - 1 gives 8 again.
    for (const auto& [name, kind] : {std::pair{"buy-now-link", 1}, std::pair{"subscription-link", 8},
                                     std::pair{"cancel-link", 9}}) {
        fields.m_Start.m_nKind = kind;
        // A new list for each pass keeps the fields of one kind from staying behind in the next
        // kind's seed.
        NameValueList values;
        ECommActionInfo action;
        fields.WriteLinkFields(values, action);
        // The selector names the kind: (selector / 2) % 19 - 1.
        Seed("paypal_fields", name, PairLines(values), (kind + 1) * 2);
    }
    // Set after the links were written, so the option cannot appear in their seeds. The record is
    // saved from the same object, whose m_nKind is still 9 from the last pass of the loop, so
    // reordering the kinds changes the state the record is saved from.
    fields.m_Options.m_InUse[0] = true;
    fields.m_Options.m_Options[0].m_nType = ECommOptionInfo::Fixed;
    fields.m_Options.m_Options[0].m_strName = u"Colour";
    fields.m_Options.m_Options[0].m_strFixedValue = u"Red";
    NameValueList record;
    fields.SaveToRecord(record);
    Seed("paypal_fields", "record", PairLines(record), 1);
}

// The RomanCart writers' lists: a link of two items with breaks, shipping
// and a packed option value, and a product record.
void RomanCartSeeds()
{
    RomanButtonFields fields;
    // The link's selector has to repeat this kind: 2 * 4 is 8, and 8 / 4 % 9 - 1 gives 1. If the
    // kind changes here, the selector further down must change with it.
    fields.m_nKind = 1;
    fields.m_Basket.clear = true;
    RomanItem& mug = fields.m_Items[0];
    mug.m_bInUse = true;
    mug.m_strCode = u"M1";
    mug.m_strName = u"Mug";
    mug.m_strPrice = u"9.99";
    mug.m_strTaxRate = u"17.5";
    // The flag goes with the first quantity and price slot: 10 pieces at 8.00 against the single
    // price of 9.99. The two arrays are matched by index.
    mug.m_PriceBreaks.m_bUsePriceBreaks = true;
    mug.m_PriceBreaks.m_QuantityBreaks[0] = u"10";
    mug.m_PriceBreaks.m_QuantityPrices[0] = u"8.00";
    mug.m_PriceBreaks.m_strQuantityGroup = u"mugs";
    RomanShippingMethodEntry method;
    method.m_nMethod = 2;
    method.m_strFirst = u"1.50";
    mug.m_ShippingMethods.push_back(method);
    // Makes room for index 1. Treat the mug reference as finished from here on, since growing an
    // array can move its items; the code below indexes the array again and later takes a new
    // reference.
    fields.m_Items.Grow(1);
    // The second item starts as a full copy, so Cap has the same code, tax rate, price break and
    // shipping method as Mug and differs in its name and the quantity flag.
    fields.m_Items[1] = fields.m_Items[0];
    fields.m_Items[1].m_strName = u"Cap";
    fields.m_Items[1].m_bCustomerMayChangeQuantity = false;
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    // These two names are set on the finished list, because no item option has been filled in yet
    // when the link is written. The first packs extra figures in braces after the label, and the
    // second has the word exclude in braces instead, so both shapes of a packed value are covered.
    values.SetValue(u"X1itemname2", u"Large {2.50W0.5}");
    values.SetValue(u"X1itemname3", u"Small{exclude}");
    // The selector names the kind: (selector / 4) % 9 - 1.
    Seed("romancart_fields", "link", PairLines(values), 2 * 4);
    // Taken anew after the array has grown. The option filled in below belongs to the record
    // alone, because the link's text has already been written.
    RomanItem& first = fields.m_Items[0];
    first.m_OptionInUse[0] = true;
    first.m_Options[0].m_nType = ECommOptionInfo::Combo;
    first.m_Options[0].m_strPrompt = u"Size:";
    WebFormComboItem choice;
    choice.m_strName = u"Large";
    // The choice's name is the bare label while its value is the packed form used in the link
    // above, so the record shows how the two are stored side by side.
    choice.m_strValue = u"Large {2.50W0.5}";
    first.m_Options[0].m_Items.push_back(choice);
    // Switched on just before saving, after the link was written, so the link seed comes from
    // fields that are not marked as a database record.
    fields.m_bDatabaseRecord = true;
    NameValueList record;
    fields.SaveToRecord(record);
    Seed("romancart_fields", "record", PairLines(record), 1);
}

// The Mal's writers' lists: a link of two products with bands, a form's
// fields with repeated name pairs, and a product record.
void MalsSeeds()
{
    MalsButtonFields fields;
    // Kind 1 matches the link's selector: 2 * 2 is 4, and 4 / 2 % 7 - 1 gives 1. The form seed
    // further down uses selector 2, which works out as kind 0.
    fields.m_nKind = 1;
    fields.m_strCurrency = u"1";
    fields.m_strContinue = u"http://example.com/shop.html";
    fields.m_strLanguage = u"3";
    MalsItem& tea = fields.m_Items[0];
    tea.m_bInUse = true;
    tea.m_strName = u"Tea";
    tea.m_strStockCode = u"T1";
    tea.m_strPrice = u"3.00";
    tea.m_strShippingUnits = u"2";
    tea.m_nQuantityHandling = MalsItem::FixedInCheckout;
    tea.m_PriceBreaks.m_bUsePriceBreaks = true;
    // The band string is built from pairs by the shared helper, so the seed follows its format: 10
    // at 5.00 and 50 at 4.00.
    tea.m_PriceBreaks.m_strPriceBands = MalsPriceBands::Build({{10, u"5.00"}, {50, u"4.00"}});
    // As in RomanCartSeeds, do not use the item reference after growing the array. The code
    // indexes fields.m_Items from here, and the record takes its own reference later.
    fields.m_Items.Grow(1);
    fields.m_Items[1] = fields.m_Items[0];
    fields.m_Items[1].m_strName = u"Cup";
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    // The selector names the kind: (selector / 2) % 7 - 1.
    Seed("mals_fields", "link", PairLines(values), 2 * 2);
    // AppendValue adds a second pair under the same name where SetValue deals with a single one,
    // so "product1[]" comes out on two lines. The list still holds the link's fields, which makes
    // the form seed the link's pairs plus these.
    values.AppendValue(u"product1[]", u"Green");
    values.AppendValue(u"product1[]", u"Large");
    values.SetValue(u"productpr2", u"Small:0.00");
    Seed("mals_fields", "form", PairLines(values), 1 * 2);
    // As with the other shops, the option is filled in after the link and form lists are finished,
    // and the flag for a database record is set last, so only the record seed reflects them.
    MalsItem& first = fields.m_Items[0];
    first.m_OptionPresent[0] = true;
    first.m_Options[0].m_nType = ECommOptionInfo::Fixed;
    first.m_Options[0].m_strFixedValue = u"Green";
    fields.m_bDatabaseRecord = true;
    NameValueList record;
    fields.SaveToRecord(record);
    Seed("mals_fields", "record", PairLines(record), 1);
}


// Navigation-menu settings in both forms: with colours and a font, with
// the defaults, and an archive of the oldest form that names its font by
// a word.
void NavMenuSettingsSeeds()
{
    WebNavMenuProperties menu;
    menu.SetFontName(u"Verdana");
    menu.m_nTextStyle = 3;
    menu.m_nFirstPopup = 2;
    // The number has red in its lowest byte, the order of a GDI COLORREF, so 0x0000FF is red and
    // not blue as it would be in HTML notation. The grey has equal bytes and reads the same in
    // either order.
    const VorelGDI::CRGBColour red(0x0000FF);
    const VorelGDI::CRGBColour grey(0x808080);
    // Two of the colours are set and the rest are left alone, so the stored form mixes present and
    // absent colours. The schema 3 seed below has none.
    menu.SetColour(WebNavMenuProperties::BorderColour, &red);
    menu.SetColour(WebNavMenuProperties::MenuColour, &grey);
    Seed("nav_menu_settings", "coloured", ArchiveObject(&menu), 0);
    Seed("nav_menu_settings", "coloured.xml", PropertiesObject(menu), 1);
    WebNavMenuProperties plain;
    Seed("nav_menu_settings", "defaults", ArchiveObject(&plain), 0);
    Seed("nav_menu_settings", "defaults.xml", PropertiesObject(plain), 1);
    // Schema 3: opacity, enabled, border and font size, then the font word
    // (7: the third installed font), then the seven colours (none).
    Seed("nav_menu_settings", "schema-3", Archive([](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(WebNavMenuProperties));
             VCFF::SerializeSchema(ar, 0, 3);
             // The declared type picks the Serialize overload and with it the stored form, so
             // opacity must stay a LONG and enabled a bool. The three int values are stored as
             // words and have to fit in 16 bits, which 8500 does.
             LONG opacity = 80;
             bool enabled = true;
             int border = 2, size = 8500, font = 7;
             VCFF::Serialize(ar, opacity);
             VCFF::Serialize(ar, enabled);
             VCFF::SerializeAsWord(ar, border);
             VCFF::SerializeAsWord(ar, size);
             VCFF::SerializeAsWord(ar, font);
             // A null object stands for a colour that is not set. The loop takes its length from
             // ColourCount, so this old layout depends on that enum staying at the seven colours
             // of schema 3.
             for (int i = 0; i < WebNavMenuProperties::ColourCount; ++i)
                 ar.WriteObject(nullptr);
         }), 0);
}

// A form with one control of each kind, hidden values and rules, each in
// both forms (the selector: class index times two, plus one for the
// property XML), and the form as a library file in both its forms.
void WebFormSeeds()
{
    // Builds the whole form first and writes from it afterwards. The form is used up to the very
    // last seed, where the StdObject gets it, so nothing in between may delete it.
    auto* form = new WebFormObject;
    form->SetFormName(CString(u"contact"));
    form->SetSubmitType(WebFormSubmitType::RemoteScript);
    form->SetAction(CString(u"http://example.org/send.pl"));
    // The value has double quotes in it, so the property XML has to escape them and read them
    // back.
    form->GetHiddenValues().SetValue(CString(u"subject"), CString(u"Hello \"there\""));
    form->FitToRect(CRect(0, 0, 300000, 200000), false);
    auto* layer = new Layer;
    // The controls become children of this layer and not of the form itself, so the form's seeds
    // have the nesting form, layer, control.
    form->AppendChild(layer);
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Submit);
    button->SetButtonLabel(CString(u"Send"));
    auto* captcha = new WebFormCaptchaObject;
    captcha->SetLanguage(CString(u"de"));
    auto* checkbox = new WebFormCheckboxObject;
    checkbox->SetName(CString(u"agree"));
    checkbox->SetValue(CString(u"yes"));
    checkbox->SetCheck(true);
    WebFormValidationInfo required;
    required.SetNonEmpty(true, CString(u"Tick it"));
    checkbox->SetValidationInfo(required);
    auto* combo = new WebFormComboboxObject;
    combo->SetName(CString(u"size"));
    combo->SetMultiple(true);
    WebFormComboboxObject::WebFormComboItemArray items;
    // Order matters in this list: a grouped option follows the group it belongs to, so XL sits
    // under Large while Small stands on its own. Name and value get the same text.
    for (const auto& [type, name] : {std::pair{WebFormComboboxObject::ItemType::TopLevelOption, u"Small"},
                                     std::pair{WebFormComboboxObject::ItemType::Group, u"Large"},
                                     std::pair{WebFormComboboxObject::ItemType::GroupedOption, u"XL"}}) {
        WebFormComboboxObject::Item item;
        item.m_Type = type;
        item.m_strName = CString(name);
        item.m_strValue = CString(name);
        items.push_back(item);
    }
    combo->SetItems(items);
    auto* edit = new WebFormEditObject;
    edit->SetName(CString(u"mail"));
    edit->SetInitialText(CString(u"you@example.org"));
    WebFormValidationInfo email;
    email.SetEmail(true, CString(u"An address, please"));
    edit->SetValidationInfo(email);
    auto* file = new WebFormFileObject;
    file->SetName(CString(u"upload"));
    auto* radio = new WebFormRadioObject;
    radio->SetName(CString(u"colour"));
    radio->SetValue(CString(u"red"));
    auto* area = new WebFormTextAreaObject;
    area->SetName(CString(u"note"));
    area->SetInitialText(CString(u"two\nlines"));
    area->SetReadOnly(true);
    // The position in this array fixes the selector, so a control may not be moved without
    // changing what its seed is read as. Button is 2 and 3, captcha 4 and 5, and so on to textarea
    // with 16 and 17.
    const std::pair<const char*, WebFormBaseObject*> controls[] = {
        {"button", button}, {"captcha", captcha}, {"checkbox", checkbox}, {"combo", combo},
        {"edit", edit},     {"file", file},       {"radio", radio},       {"textarea", area},
    };
    // Starts at 2 because 0 and 1 belong to the form itself. Eight controls at two numbers each
    // take it to 18, the number the library file uses below.
    int selector = 2;
    for (const auto& [name, control] : controls) {
        // Each control gets its natural size before it joins the layer, and it is written when it
        // is already part of the form.
        control->FitToNaturalSize();
        layer->AppendChild(control);
        Seed("web_forms", name, ArchiveObject(control), selector);
        Seed("web_forms", (std::string(name) + ".xml").c_str(), PropertiesObject(*control), selector + 1);
        selector += 2;
    }
    // Written after the loop, so the form's archive and XML include the eight controls that were
    // just appended.
    Seed("web_forms", "form", ArchiveObject(form), 0);
    Seed("web_forms", "form.xml", PropertiesObject(*form), 1);

    // The library writer produces a file and not bytes, so the entry goes to a temporary name in
    // the output folder, is read back as seed data and is then deleted. If writing fails, the
    // entry seed is simply not made.
    const QString path = g_out.filePath(QStringLiteral("web_forms-entry.tfo"));
    if (WriteStandardObjectFile(nullptr, CString(path), CString(u"Contact form"), StdObject::Form, form)) {
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            Seed("web_forms", "entry.tfo", written.readAll(), 18);
        // Also runs when the file could not be opened, so the helper file does not stay among the
        // seeds. QFile closes an open file before it removes it.
        written.remove();
    }
    // Serialize is called directly and not through WriteObject, so the data starts with the
    // entry's own fields and has no class record in front. Its type is ComplexObject where the
    // current entry uses Form, and it has its own selector, 19.
    StdObject older(CString(u"Contact form"), StdObject::ComplexObject, form, true);
    Seed("web_forms", "older.tfo", Archive([&](CArchive& ar) { older.Serialize(ar); }), 19);
}

// Web page objects with their settings changed, in both forms; the first
// byte's low bit picks the form, the rest the class.
void WebObjectSeeds()
{
    // Selectors run in pairs in the order of the blocks below, so the frame is 0 and 1 and the
    // applet 2 and 3. Each object is a local, filled in completely before either of its forms is
    // written.
    IFrameObject frame;
    frame.SetScrollingType(IFrameObject::ScrollNo);
    frame.SetBorder(false);
    frame.SetTransparent(true);
    frame.SetActive(true);
    Seed("web_objects", "frame", ArchiveObject(&frame), 0);
    Seed("web_objects", "frame.xml", PropertiesObject(frame), 1);

    JavaAppletObject applet;
    applet.SetIsArchive(true);
    applet.SetClassName(CString(u"Clock.class"));
    // The same parameter name is added twice with different values, which takes AddParam through
    // the case where the name is already there.
    applet.AddParam(CString(u"speed"), CString(u"4"));
    applet.AddParam(CString(u"speed"), CString(u"5"));
    Seed("web_objects", "applet", ArchiveObject(&applet), 2);
    Seed("web_objects", "applet.xml", PropertiesObject(applet), 3);

    AnimatedMarqueeObject marquee;
    marquee.SetBackgroundColour(new VorelGDI::CRGBColour(0, 0, 128));
    // The two messages differ in each setting: the first is "Sale" with style 1, position 0 and
    // direction 0, the second has a semicolon in its text with style 2, position 2 and direction
    // 1. Both get a link of their own.
    for (int i = 0; i < 2; ++i) {
        auto* message = new AnimatedMarqueeParam;
        message->SetText(i ? CString(u"Open daily; 9 to 5") : CString(u"Sale"));
        message->SetStyle(i + 1);
        message->SetPosition(i * 2);
        message->SetDirection(i);
        Hyperlink* link = new Hyperlink;
        link->SetURL(CString(u"https://example.org/"));
        message->SetHyperlink(link);
        marquee.AddMessage(message);
    }
    Seed("web_objects", "marquee", ArchiveObject(&marquee), 4);
    Seed("web_objects", "marquee.xml", PropertiesObject(marquee), 5);
    // No message is added here, so this archive covers a marquee without content. It keeps
    // selector 4, because class and stored form are those of the filled one.
    AnimatedMarqueeObject empty;
    Seed("web_objects", "empty-marquee", ArchiveObject(&empty), 4);

    HTMLFragmentObject fragment;
    // Tab, doubled spaces, a CR LF pair and a script are all in the text, so a loss or change of
    // whitespace on the way through either form would show.
    fragment.SetCode(CString(u"<p>\tHello  <b>there</b></p>\r\n  <script>var a = 1;</script>"));
    fragment.SetInsertRaw(true);
    Seed("web_objects", "fragment", ArchiveObject(&fragment), 6);
    Seed("web_objects", "fragment.xml", PropertiesObject(fragment), 7);

    IWebServiceObject service;
    // The address is the loopback one, so code that follows it while fuzzing stays on this
    // machine. The sound, picture and video blocks do the same.
    service.SetTarget(CString(u"http://127.0.0.1/service/poll?id=7"));
    service.SetName(CString(u"Poll"));
    // The shape text has one part that is a number and one that is a word, so both ways of reading
    // a part are covered.
    service.SetShape(CString(u"300,ANY"));
    service.SetNeedsReplacement(true);
    Seed("web_objects", "web-service", ArchiveObject(&service), 8);
    Seed("web_objects", "web-service.xml", PropertiesObject(service), 9);

    SoundObject sound;
    auto* tune = new Hyperlink;
    tune->SetURL(CString(u"http://127.0.0.1/tune.mp3"));
    sound.SetHyperlink(tune);
    sound.SetDisplayType(4);
    sound.SetIsLoop(true);
    Seed("web_objects", "sound", ArchiveObject(&sound), 10);
    Seed("web_objects", "sound.xml", PropertiesObject(sound), 11);

    RolloverObject rollover;
    // Two states get a picture and the others are left without one, so the stored object mixes
    // filled and empty states.
    for (int state : {RolloverObject::Normal, RolloverObject::Down}) {
        // This pointer lets go of the picture at the end of each pass, while the rollover is
        // written after the loop, so the rollover has to hold the picture itself.
        CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
        // A properly encoded PNG, blue for the normal state and red for the pressed one, so
        // loading the seed gets as far as the image data and the two pictures can be told apart.
        const QByteArray png = FilledPicture(state == RolloverObject::Normal ? Qt::blue : Qt::red, "PNG");
        picture->Create(png.constData(), png.size(), nullptr);
        picture->SetFileName(CString(state == RolloverObject::Normal ? u"up.png" : u"down.png"));
        rollover.SetStateImage(state, picture.get());
    }
    WebExportInfo pressed;
    pressed.SetAltText(CString(u"pressed"));
    rollover.SetStateExportInfo(RolloverObject::Down, &pressed);
    rollover.SetInitialState(RolloverObject::Down);
    rollover.SetRadio(true);
    Seed("web_objects", "rollover", ArchiveObject(&rollover), 12);
    Seed("web_objects", "rollover.xml", PropertiesObject(rollover), 13);

    RemotePictureObject remote(CString(u"http://127.0.0.1/pictures/sky.png"));
    Seed("web_objects", "remote-picture", ArchiveObject(&remote), 14);
    Seed("web_objects", "remote-picture.xml", PropertiesObject(remote), 15);

    PopupRolloverObject popup;
    popup.SetIsPositionRelative(true);
    popup.GetPopupTextObject().SetIncludeText(true);
    popup.GetPopupTextObject().SetTextDescription(CString(u"Opening soon"));
    popup.GetPopupTextObject().SetRelativeOffset(CPoint(7500, 0));
    Seed("web_objects", "popup-rollover", ArchiveObject(&popup), 16);
    Seed("web_objects", "popup-rollover.xml", PropertiesObject(popup), 17);

    VideoObject video;
    auto* film = new Hyperlink;
    film->SetURL(CString(u"http://127.0.0.1/intro.swf"));
    video.SetHyperlink(film);
    video.SetIsShockwaveFile(true);
    video.SetDisplayType(5);
    video.SetDefaultSize(CSize(412500, 300000));
    video.SetShockAlignment(VideoObject::AlignTopLeft);
    // The parameter's value is a %file1% marker, and the next line adds one file resource with
    // nothing set, so the seed has both a marker and an entry in the resource list.
    video.AddParam(new VideoParamPair(CString(u"feed"), CString(u"%file1%")));
    video.GetVideoResources().Add(CPtr<FileResource>(new FileResource));
    Seed("web_objects", "video", ArchiveObject(&video), 18);
    Seed("web_objects", "video.xml", PropertiesObject(video), 19);

    YoutubeObject youtube;
    youtube.SetYoutubeId(CString(u"oGKQZY-uHMI"));
    youtube.SetBorder(true);
    youtube.SetAutoPlay(true);
    Seed("web_objects", "youtube", ArchiveObject(&youtube), 20);
    Seed("web_objects", "youtube.xml", PropertiesObject(youtube), 21);

    SiteSearchObject results;
    results.SetFontFace(CString(u"DejaVu Serif"));
    results.SetLinkScheme(false);
    results.SetUseCustomText(true);
    results.SetCustomText(CString(u"pages found for"));
    Seed("web_objects", "site-search-results", ArchiveObject(&results), 22);
    Seed("web_objects", "site-search-results.xml", PropertiesObject(results), 23);
    SiteSearchQueryObject query;
    query.SetFrameName(CString(u"site_search_results_1"));
    query.SetResultsPage(1);
    query.SetButtonAlignment(SiteSearchQueryObject::AlignRight);
    Seed("web_objects", "site-search-box", ArchiveObject(&query), 24);
    Seed("web_objects", "site-search-box.xml", PropertiesObject(query), 25);

    GoogleMapsObject map;
    map.SetMapLatitude(CString(u"55.95"));
    map.SetMapLongitude(CString(u"-3.19"));
    map.SetMapZoom(CString(u"12"));
    map.SetMapType(CString(u"2"));
    map.SetNavigationControlType(GoogleMapsObject::CompactNavigationControl);
    // The marker's description contains a newline and its position lies close to the map's centre.
    // Coordinates and zoom are passed as text, so reading them as numbers is left to the code that
    // uses them.
    map.AddMarker(GoogleMapsMarker(CString(u"Castle"), CString(u"55.948"), CString(u"-3.199"),
                                   CString(u"Up the\nhill"), true));
    Seed("web_objects", "map", ArchiveObject(&map), 26);
    Seed("web_objects", "map.xml", PropertiesObject(map), 27);

    PVRolloverObject imported;
    // The export is bytes, and Latin-1 turns each byte into exactly one character, so nothing is
    // lost or merged. PVRolloverSeeds writes the same fixture as a plain file.
    imported.SetCode(CString(QString::fromLatin1(PVRolloverFixture::ExportText())));
    imported.SetFileName(CString(u"/home/user/buttons/buttons.html"));
    imported.SetHeaderScript(CString(u"<script type=\"text/javascript\">function Vorel_navBar(n, p) {}</script>"));
    imported.GetDirectoryConnection().SetSavedPath(CString(u"buttons"));
    Seed("web_objects", "imported-rollover", ArchiveObject(&imported), 28);
    Seed("web_objects", "imported-rollover.xml", PropertiesObject(imported), 29);

    GoogleAdsenseObject advert;
    advert.SetCode(CString(u"<script type=\"text/javascript\">google_ad_width = 468; google_ad_height = 60;</script>"));
    Seed("web_objects", "advert", ArchiveObject(&advert), 30);
    Seed("web_objects", "advert.xml", PropertiesObject(advert), 31);

    RSSFeedObject subscribe;
    subscribe.SetFeedData(CString(u"feed-1a2b3c"), 1, 2);
    Seed("web_objects", "subscribe", ArchiveObject(&subscribe), 32);
    Seed("web_objects", "subscribe.xml", PropertiesObject(subscribe), 33);

    IRSSObject reader;
    // The ampersand is percent-encoded within the query, so the address has a single parameter, a,
    // whose decoded value is 1&b=2. Decoding it too early would split it into two parameters.
    reader.m_strTarget = u"http://example.org/feed.php?a=1%26b=2";
    reader.m_strTitleFace = u"Arial Black";
    reader.m_nHeadlineColour = 0x123456;
    reader.SetTimeZone(-60, -120, IRSSObject::TransitionRule{10, 0, 5, 3}, IRSSObject::TransitionRule{3, 0, 5, 2});
    reader.m_nTimeZoneIndex = 110;
    reader.m_nDateFormat = 1;
    reader.FitToRect(CRect(0, 0, 150000, 225000), false);
    Seed("rss_objects", "reader", ArchiveObject(&reader), 0);
    Seed("rss_objects", "reader.xml", PropertiesObject(reader), 1);
    // The subscribe object from the block above is written a second time for the feed objects' own
    // target, where the numbering starts again and it is 2 and 3 instead of 32 and 33.
    Seed("rss_objects", "subscribe", ArchiveObject(&subscribe), 2);
    Seed("rss_objects", "subscribe.xml", PropertiesObject(subscribe), 3);
}

// The drawing program's rollover exports: the fixture's, one that is no
// export, and one whose table never ends.
void PVRolloverSeeds()
{
    const QByteArray text = PVRolloverFixture::ExportText();
    Seed("pv_rollover", "buttons.html", text);
    Seed("pv_rollover", "plain-page.html", QByteArray("<html><body><img src=\"button.gif\"></body></html>"));
    // The cut depends on the fixture containing this comment text. If the fixture's wording
    // changes, the search has to change with it.
    const qsizetype end = text.indexOf("<!-- Stop copying the HTML");
    Seed("pv_rollover", "unended.html", text.left(end));
}

// Flash movie headers, plain and compressed, as a writer lays them out.
void SwfHeaderSeeds()
{
    Seed("swf_header", "plain.swf", MakeSwfHeader(550, 400, false));
    // A Flash header stores the frame rate in 8.8 fixed point, so 30 * 256 means 30 frames a
    // second. The last number is the frame count, 120.
    Seed("swf_header", "compressed.swf", MakeSwfHeader(320, 240, true, 30 * 256, 120));
    // In a compressed movie the first 8 bytes (signature, version and length) are stored plain and
    // the rest is a zlib stream. Keeping 12 bytes leaves 4 bytes of that stream, so the start
    // looks right but the data cannot be unpacked in full.
    QByteArray cut = MakeSwfHeader(100, 80, true);
    cut.truncate(12);
    // Goes through RefusedSeed and not Seed, apart from the two headers above that are complete.
    RefusedSeed("swf_header", "cut.swf", cut);
}

// Theme graphics: values of every kind, rules of every geometric kind under
// a condition, and objects of a small site with their definition.
void ThemeGraphicSeeds()
{
    // One entry for each kind of value. The set is written on its own as selectors 0 and 1 and
    // later copied into the definition's own parameters, so it also shows up in what the
    // definition stores.
    ThemeGraphicParams params;
    params.GetTextMap()[u"Text"] = u"Home";
    params.GetColourMap()[u"Ink"] = ThemeGraphicParams::ColourPtr(new VorelGDI::CRGBColour(10, 20, 30));
    params.GetFillMap()[u"Back"] = ThemeGraphicParams::FillPtr(new VorelGDI::CFillSolid(DWORD(0x405060)));
    // Using the index operator creates the inner set when it is not there yet, which gives a
    // parameter set nested in another with a value of its own.
    params.GetParamsMap()[u"Inner"].GetTextMap()[u"Deep"] = u"value";
    params.GetBoolMap()[u"Shown"] = true;
    Seed("theme_graphics", "params", ArchiveObject(&params), 0);
    Seed("theme_graphics", "params.xml", PropertiesObject(params), 1);

    ThemeGraphicRuleList rules;
    // The condition compares the mouse state with "Over": when they match, Face is scaled,
    // otherwise Glow is hidden. Filling both lists means each branch is stored with a rule in it.
    auto* condition = new ThemeGraphicRuleIf(ThemeGraphicParam(u"$MouseState", ThemeGraphicParamText, false), u"Over");
    condition->GetTrueList().Add(new ThemeGraphicRuleScale(u"Face", u"Face", true, true));
    condition->GetFalseList().Add(new ThemeGraphicRuleHide(u"Glow"));
    rules.Add(condition);
    // These rules refer to parts by name, so Face and Glow must stay the names given to the two
    // parts made further down.
    rules.Add(new ThemeGraphicRuleStretch(u"Face", u"Glow", u"Width", ThemeGraphicRuleStretch::HorizBoth,
                                          ThemeGraphicRuleStretch::VertNone));
    rules.Add(new ThemeGraphicRuleMove(u"Glow", u"Face", ThemeGraphicRuleMove::ProportionalX,
                                       ThemeGraphicRuleMove::FromMiddle));
    Seed("theme_graphics", "rules", ArchiveObject(&rules), 2);
    Seed("theme_graphics", "rules.xml", PropertiesObject(rules), 3);

    DornelDoc document;
    document.SetQuiet(true);
    // The model has to be in place before the next line, which reaches through GetDocModel to
    // create the spreads.
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    Selection parts(&document);
    std::unique_ptr<DrawObject> face(MakeThemeGraphicPart(u"Face", RECT{0, 0, 7500, 3000}));
    // Glow reaches 750 units beyond Face on each side: from -750 to 8250 against 0 to 7500 across,
    // and from -750 to 3750 against 0 to 3000 down. Parts that overlap and start below zero are
    // thus covered.
    std::unique_ptr<DrawObject> glow(MakeThemeGraphicPart(u"Glow", RECT{-750, -750, 8250, 3750}));
    parts.AddObject(face.get());
    parts.AddObject(glow.get());
    auto* definition = new ThemeGraphic(parts, u"Button", ThemeGraphicInsertNext);
    definition->SetRules(rules);
    definition->GetOwnParams() = params;
    // The pointer is passed by address, so the call is able to replace it. The objects below must
    // be built from definition as it stands after this line, not from a copy taken earlier.
    document.GetThemeGraphicMgr()->RegisterRenaming(&definition, u"Buttons");
    ThemeGraphicObject object(definition, false);
    object.SetStretchSize(u"Width", 300, 0);
    // The object relies on its definition, which is registered in the document, so the document is
    // passed along to the archive. The parameters and rules above stand alone and need none.
    Seed("theme_graphics", "object", Archive([&](CArchive& ar) { ar.WriteObject(&object); }, &document), 4);
    Seed("theme_graphics", "object.xml",
         Properties([&](VCClassProperty& root) { root.PutObject("ThemeGraphicObject", &object); }, &document), 5);
    ThemeGraphicObjectRolloverAuto next(definition, ThemeGraphicInsertNext);
    next.SetCountsUse(false);
    Seed("theme_graphics", "rollover", Archive([&](CArchive& ar) { ar.WriteObject(&next); }, &document), 6);
    // Writes the document's whole store of definitions, where the seeds around it write objects
    // that use one.
    Seed("theme_graphics", "store.xml", PropertiesObject(*document.GetThemeGraphicMgr()), 7);
    ThemeGraphicNavBarObject bar;
    bar.SetThemeGraphic(definition);
    bar.SetMakeAllButtonsSameSize(true);
    bar.SetSizingOption(ThemeGraphicNavBarObject::AspectRatio);
    bar.GetOwnParams().GetTextMap()[u"Colour"] = u"red";
    Seed("theme_graphics", "bar", Archive([&](CArchive& ar) { ar.WriteObject(&bar); }, &document), 14);
}

// Site maps with every setting changed and with defaults, and custom link
// lists, written by their own writers.
void NavBarSeeds()
{
    SiteMapNavBarObject plain;
    Seed("navbars", "site-map", ArchiveObject(&plain), 0);
    Seed("navbars", "site-map.xml", PropertiesObject(plain), 1);

    // Builds a small tree: Example with a child Home, then Second beside Example. The child links
    // to a page of the site by index while its parent has an outside URL, and Second has a title
    // but no link set.
    auto* first = new HyperlinkTree;
    first->GetHyperlink().SetURL(CString(u"https://example.org/"));
    first->SetTitle(CString(u"Example"));
    auto* child = new HyperlinkTree;
    child->GetHyperlink().SetSitePage(0);
    child->SetTitle(CString(u"Home"));
    child->SetSeparatorBefore(true);
    first->AppendChild(child);
    auto* second = new HyperlinkTree;
    second->SetTitle(CString(u"Second"));
    first->AppendSibling(second);
    // The head of the list is owned from here to the end of the function. The bars below get
    // clones, so they do not depend on this owner, whereas the link tree is built from the
    // original.
    std::unique_ptr<HyperlinkTree> list(first);
    // The list is written through its own Serialize, without a class record in front, so selector
    // 2 is what tells a reader that a link list follows.
    Seed("navbars", "link-list", Archive([&](CArchive& ar) { list->Serialize(ar); }), 2);
    Seed("navbars", "link-list.xml", Properties([&](VCClassProperty& root) { list->GetProperties(&root); }), 3);

    // Script bars: an option tree with a group and a switch, a style and a
    // bar holding both.
    ScriptNavBarOptionTreeRoot options;
    // The tree is put together from the inside out: a group with a colour and a switch, where the
    // switch offers a small tree of its own. It is then used three times: written alone, cloned
    // into a style, and set on the script bar.
    options.SetSimple(false);
    options.GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"vertical"), CString(u"Vertical"), false, true,
                                                              ScriptNavBarExportMethod::Normal, true));
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(u"colours"));
    group->SetDescription(CString(u"Colours"));
    const VorelGDI::CRGBColour red(255, 0, 0);
    group->GetOptionList().Append(new ScriptNavBarOptionColour(CString(u".bar a"), CString(u"Text"), false, true,
                                                               ScriptNavBarExportMethod::CSSFile, 0, &red, true,
                                                               false));
    // The switch's choices form a tree of their own with one entry, Plain, which sets the string
    // option "look" to "plain". It is filled completely before the switch is constructed from it.
    ScriptNavBarOptionTreeRoot choices;
    choices.SetSimple(false);
    auto* choice = new ScriptNavBarOptionTree;
    choice->SetDescription(CString(u"Plain"));
    choice->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"look"), CString(u"Look"), false, true,
                                                                ScriptNavBarExportMethod::Normal, CString(u"plain")));
    choices.AppendChild(choice);
    group->GetOptionList().Append(new ScriptNavBarOptionSwitch(CString(u"switch"), CString(u"Look"), false, true,
                                                               choices, 0));
    options.AppendChild(group);
    Seed("navbars", "option-tree.xml", PropertiesObject(options), 7);
    Kernel::CPtr<NavBarStyleDocAsset> styleAsset(new NavBarStyleDocAsset);
    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue-1"));
    style->SetId(CString(u"listbar1"));
    style->SetType(CString(u"listbar"));
    // The style gets a clone because options is a local that is destroyed when the function ends
    // and is still needed for the script bar below.
    style->SetOptionTree(options.Clone(), true);
    styleAsset->SetStyle(style, true);
    Seed("navbars", "style.xml", PropertiesObject(*styleAsset), 8);
    ScriptNavBarObject scriptBar;
    scriptBar.SetScriptName(CString(u"listbar"));
    scriptBar.SetNavBarDescription(CString(u"List"));
    scriptBar.SetEntryPoint(CString(u"TzListBar"));
    scriptBar.SetOptionTree(&options);
    scriptBar.SetNavBarStyleDocAsset(styleAsset.get());
    Seed("navbars", "script-bar.xml", PropertiesObject(scriptBar), 6);
    // The bar is written by now, so it is detached from the style asset before the two are
    // destroyed.
    scriptBar.SetNavBarStyleDocAsset(nullptr);

    SiteMapNavBarObject custom;
    custom.SetFactoryType(NavBarObject::Custom);
    custom.SetCustomTree(list->Clone());
    custom.SetNumColumns(2);
    custom.SetKeepBlocksTogether(true);
    custom.SetIncludeAnchors(true);
    custom.SetHorizontal(false);
    custom.SetAnchorPoint(NavBarObject::AnchorCenter);
    custom.SetCustomHomeText(CString(u"Start"));
    custom.SetUseUnderline(1, true);
    Seed("navbars", "custom-map", ArchiveObject(&custom), 0);
    Seed("navbars", "custom-map.xml", PropertiesObject(custom), 1);
    // Only the type changes, so this seed is a multi-level map that still has the custom tree and
    // the other settings of the map before it.
    custom.SetFactoryType(NavBarObject::MultiLevel);
    Seed("navbars", "multi-level-map", ArchiveObject(&custom), 0);

    ComboboxNavBarObject combo(NavBarObject::Custom, true, false, true, false, true, NavBarObject::AnchorCenter,
                               list->Clone(), HyperlinkTarget(), true, false, false);
    Seed("navbars", "combo-bar", ArchiveObject(&combo), 9);
    Seed("navbars", "combo-bar.xml", PropertiesObject(combo), 10);

    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    auto* tree = new NavTree(list.get());
    tree->SetName(CString(u"customnavtree-1"));
    tree->SetId(CString(u"customNavTree1"));
    asset->SetNavTree(tree, true);
    Seed("navbars", "tree-asset.xml", PropertiesObject(*asset), 4);
    DornelDoc document;
    // The link tree asset is tied to the document directly, and a plain asset is added through the
    // document's asset manager, before the manager's list is written.
    asset->SetDocument(&document);
    Kernel::CPtr<DocAsset> plainAsset(new DocAsset);
    DocAssetManager::Of(&document)->Add(plainAsset.get());
    Seed("navbars", "asset-list.xml",
         Properties([&](VCClassProperty& root) { DocAssetManager::Of(&document)->GetProperties(&root); }), 5);
    // Needed because locals are destroyed in reverse order: the document goes before the asset,
    // which was declared earlier and would otherwise be left pointing to a document that no longer
    // exists.
    asset->SetDocument(nullptr);
}

// The site's feeds in each stored form the collection reads, from a
// podcast and a plain feed with every kind of field set.
void RSSFeedSeeds()
{
    CRSSFeeds feeds;
    auto* podcast = new RSSFeed(CString(u"4711"));
    podcast->GetOutputFile().SetName(u"cast.xml");
    // A new feed is expected to have channel 0 already, as the result is dereferenced without a
    // test. The plain feed below relies on the same.
    RSSChannel& cast = *podcast->GetChannel(0);
    cast.SetType(PodCast);
    cast.m_strDescription = u"Talks & more";
    cast.m_nITunesCategory = 25;
    cast.m_nExplicit = 0;
    cast.m_strAuthorName = u"Ann";
    cast.m_strWebmaster = u"web@example.org";
    // The link stays owned by this pointer until the function ends, which is after the last write
    // of the feeds. The episode's enclosure below differs: there the item owns the link.
    auto site = std::make_unique<Hyperlink>();
    site->SetURL(u"http://example.org/");
    cast.SetSiteLink(site.get());
    auto* episode = new RSSItem;
    episode->m_strTitle = u"Episode 1";
    episode->m_pEnclosure = std::make_unique<Hyperlink>();
    episode->m_pEnclosure->SetURL(u"http://example.org/e1.mp3");
    episode->m_nEnclosureFileSize = 1234;
    episode->m_strEnclosureMimeType = u"audio/mpeg";
    // The span is given as days, hours, minutes and seconds, so this is 1:02:03, or 3723 seconds.
    episode->m_Duration = COleDateTimeSpan(0, 1, 2, 3);
    // An OLE date counts days, and the fraction is the time of day, so .5 means noon. A time that
    // is not midnight shows whether the fraction survives.
    episode->m_PublicationDate = COleDateTime(46390.5);
    cast.AddItem(episode);
    feeds.AddFeed(podcast);
    // The id is text with a minus sign, beside the plain digits of the podcast's id. This feed
    // sets far less than the podcast, so the stored forms also cover items without an enclosure.
    auto* news = new RSSFeed(CString(u"-12"));
    news->GetOutputFile().SetName(u"news.xml");
    auto* article = new RSSItem;
    article->m_strTitle = u"Hello";
    article->m_pItemLink = std::make_unique<Hyperlink>();
    article->m_pItemLink->SetURL(u"http://example.org/hello.html");
    news->GetChannel(0)->AddItem(article);
    feeds.AddFeed(news);
    // The position in this array is the selector: schema 35 is 0, 36 is 1, 46 is 2 and 54 is 3,
    // and the property XML after the loop is 4. A schema put in the middle would renumber those
    // behind it, and the loop's limit of 4 has to grow with the array.
    const int schemas[] = {35, 36, 46, 54};
    for (int form = 0; form < 4; ++form)
        Seed("rss_feeds", (std::string("archive-") + std::to_string(schemas[form])).c_str(),
             Archive([&](CArchive& ar) { feeds.Serialize(ar, schemas[form]); }), form);
    Seed("rss_feeds", "fork.xml", Properties([&](VCClassProperty& root) { feeds.WriteProperties(&root); }), 4);
}

// The tutorials' "Do it for me" scripts, as the unit test plays them.
void DoItScriptSeeds()
{
    // The seeds come straight from the shared script table, so a script added there becomes a seed
    // here without further change. Its name is used as the seed's name.
    for (const auto& [name, script] : kDoItSeedScripts)
        Seed("doit_script", name, QByteArray(script));
}

// Pages of our own HTML export (a frame of linked text and a picture), and
// small hand-written pages with the layout's box tables after a NUL byte.
void HtmlImportSeeds()
{
    // The length is given because a string that starts with a NUL byte would otherwise be taken as
    // empty. After that byte comes one tab-separated line for each box: the page is 800 by 900,
    // and element 3 starts at 8,8 and is 784 wide, which is 800 less 8 on each side. The same
    // table follows nearly all the pages below, whatever they contain.
    const QByteArray boxes = QByteArray("\0", 1) +
        "page\t800\t900\ne\t2\t0\t0\t800\t900\tbackground=#ffffff\ne\t3\t8\t8\t784\t20\tsize=16\tweight=700\n"
        "t\t3\t0\t8\t8\t60\t20\ne\t4\t8\t40\t30\t20\tpositioned=1\n";
    DornelDoc document;
    document.SetQuiet(true);
    // Sets up the new document, whose first spread receives the frame below.
    document.OnNewDocument();
    auto* frame = new Frame;
    // The frame must have its story before the text can be set through GetStory further down.
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(300000, 60000));
    frame->SetTransform(V2DLtTranslate(36000, 36000));
    frame->SetStoryProxyFlag(true);
    document.GetSpread(0)->GetNextLayer()->AddObject(frame, true);
    // The text has a line break, angle brackets, quotes and an ampersand, so the exported page
    // contains the characters that HTML has to write as entities.
    frame->GetStory(0)->SetText(CString(u"Welcome to the harbour.\nBoats <leave> at \"dawn\" & dusk."));
    // Lays out the new text, so the frame has composed lines by the time the export reads it.
    frame->Compose();
    // The folder and what is in it are deleted when this object goes out of scope, so the exported
    // pages have to be read within this function.
    QTemporaryDir folder;
    HTMLExport exporter(&document, {0}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(1);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder.path());
    exporter.ExportSite(request);
    // The export's result is judged by what is in the folder: this counts the pages that could be
    // read, and the fallback below depends on it staying 0 when there are none.
    int published = 0;
    QDirIterator pages(folder.path(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        QFile page(pages.next());
        if (page.open(QIODevice::ReadOnly)) {
            // The seed's name comes from the file name up to its first dot, without the folder.
            // The search also goes into subfolders, so two pages with the same base name would ask
            // for the same seed name.
            const QByteArray name = "published-" + QFileInfo(page.fileName()).baseName().toUtf8();
            Seed("html_import", name.constData(), page.readAll() + boxes);
            ++published;
        }
    }
    // Keeps an HTML seed in place when the export gave no page, and its name makes the failure
    // visible among the seeds.
    if (published == 0)
        Seed("html_import", "published-missing", "<!-- Vorel Tessary 10 --><p>x</p>" + boxes);
    // The list items are not closed and end at the next item or at the end of the list, so the
    // parser's implied end tags are covered.
    Seed("html_import", "text-and-lists",
         "<title>T</title><h1>Head</h1><p>a <b>b</b> <i>c</i><br>d</p><ul><li>one<li>two</ul><ol><li>x</ol>" + boxes);
    // Cells span columns and rows, cell and row end tags are left out, and the last cell holds
    // another table, which brings the grid arithmetic and the nesting together in one page.
    Seed("html_import", "table",
         "<table border=1 cellpadding=2><tr><td colspan=2>a<td rowspan=2>b<tr><td>c<td><table><tr><td>d</table></table>" + boxes);
    // One area for each way of reading coordinates: four numbers for the default rectangle, three
    // for a circle, and six for a polygon of three points.
    Seed("html_import", "map",
         "<img src=p.gif usemap=#m><map name=m><area href=a.html coords=1,2,3,4><area shape=circle coords=5,5,3 "
         "href=b.html><area shape=poly coords=0,0,9,0,9,9 href=c.html></map>" + boxes);
    Seed("html_import", "form",
         "<form action=s.php><label>N <input name=n></label><select name=s><optgroup label=G><option selected>x"
         "</optgroup></select><textarea>t</textarea><input type=hidden value=v><button>Go</button></form>" + boxes);
    Seed("html_import", "media",
         "<embed src=a.wav><object data=v.mp4><param name=a value=1></object><applet code=VorelMarquee.class>"
         "<param name=text value=Hi></applet><iframe src=i.html></iframe><script>var a;</script><!--c-->" + boxes);
    // The only page here without a box table and its NUL byte, so the reader also gets input that
    // is HTML alone.
    Seed("html_import", "frameset", QByteArray("<frameset cols=*,*><frame src=a.html><frame src=b.html></frameset>"));

    // The three addresses differ in how they relate to a site: one lies in its subfolder, one on
    // the same host outside that folder, and one on another host. One entry also has an element
    // besides its address.
    Seed("html_crawl_files", "sitemap",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
         "<url><loc>http://example.com/site/a.html</loc></url><url><loc>http://example.com/b.html</loc>"
         "<lastmod>2026-01-01</lastmod></url><url><loc>http://evil.org/x.html</loc></url></urlset>\n");
    Seed("html_crawl_files", "sitemap-empty", "<urlset></urlset>");
    // Addresses that a plain text comparison gets wrong: a host that merely begins with the site's
    // name, another host with the name in its query, and the real host in capitals. Scheme and
    // host do not depend on case, so the last one does belong to the site.
    Seed("html_crawl_files", "sitemap-lookalike",
         "<urlset><url><loc>http://example.com.evil.org/</loc></url><url><loc>http://evil.org/?example.com</loc>"
         "</url><url><loc>HTTP://EXAMPLE.COM/c.html</loc></url></urlset>");
}
