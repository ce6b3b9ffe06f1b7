/*
 * Drives the hyperlink setup dialog in code, mode by mode, and checks which link kinds it offers,
 * what it opens on and what it hands back. A typical test builds a fixture document, constructs
 * the dialog with a mode number, gives it a link or panel values, calls InitDialog and then reads
 * the tree and the panels. OK is pressed through accept(), after which IsEnded tells whether the
 * dialog agreed to close and the Create methods return the resulting link. Tests that need a modal
 * run put a ScriptedDialogs object in place first; its callback works on the open dialog before
 * the scripted answer is given.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "dialogs/hyperlink/HyperlinkDialogFixture.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupIFrameControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "commands/text/ITextHyperlinkDlg.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/links/ECommActionInfo.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/MfcTestSupport.h"

namespace {

// Lists the titles of the root's direct children in display order; the root's own text is not part
// of the result. The tree must already have its root, because topLevelItem(0) is null on an empty
// tree, so call this only after InitDialog has succeeded.
QStringList TreeTexts(const WebHyperlinkSetup& dialog)
{
    QStringList texts;
    QTreeWidgetItem* root = dialog.GetTree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

// Gives an empty string when nothing is current, so a missing selection shows up as a failed
// comparison and not as a null access.
QString SelectedText(const WebHyperlinkSetup& dialog)
{
    QTreeWidgetItem* item = dialog.GetTree()->currentItem();
    return item ? item->text(0) : QString();
}

// Selects through the tree widget itself, so the dialog reacts to the change of current item as it
// would to a user's selection. An unknown title records a failure but does not stop the test, and
// the earlier selection stays in place.
void SelectKind(WebHyperlinkSetup& dialog, const QString& title)
{
    QTreeWidgetItem* root = dialog.GetTree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == title) {
            dialog.GetTree()->setCurrentItem(root->child(i));
            return;
        }
    ADD_FAILURE() << "no kind " << title.toStdString();
}

// The complete list in display order, as mode 0 shows it with e-commerce on. The expectations for
// the other modes are made by taking titles out of it, so a change of order here changes what all
// of them expect.
const QStringList kMode0 = {"No Hyperlink", "Site Page",    "Internet Page", "Internet Email",
                            "File",         "Anchor",       "Smart Object",  "RSS Feed",
                            "Shopping Cart", "Navigation Element", "User Data"};

// Works on its own copy of the list, so kMode0 stays intact. The remaining titles keep their
// order, and a title that is not in the list is ignored.
QStringList Without(QStringList list, const QStringList& removed)
{
    for (const QString& item : removed)
        list.removeAll(item);
    return list;
}

// Records the help the program is asked for.
class HelpApp : public CWinApp
{
public:
    // Takes the place of opening a help viewer: the request is only noted, so the test needs no
    // help file.
    void WinHelpInternal(DWORD data, UINT command) override { asked.emplace_back(data, command); }
    // Requests in the order they came, each as topic and command. Comparing the whole vector also
    // catches a click that asks twice.
    std::vector<std::pair<DWORD, UINT>> asked;
};

// Help opens the framed documents' topic in mode 2 and the links' topic in
// every other mode.
TEST(WebHyperlinkSetup, HelpOpensTheTopicOfTheMode)
{
    for (const int mode : {0, 1, 2, 3, 7}) {
        // Nothing hands this object to the dialog, which has to reach the running program by
        // itself, so it must exist before the button is clicked. A new one for each mode starts
        // with an empty record.
        HelpApp app;
        HyperlinkDialogFixture site;
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, mode);
        ASSERT_TRUE(dialog.InitDialog()) << mode;
        // Controls carry their number, written as text, as their object name, and that is how the
        // tests find them.
        auto* help = dialog.findChild<QPushButton*>(QStringLiteral("57670"));
        ASSERT_TRUE(help) << mode;
        EXPECT_TRUE(help->isEnabled()) << mode;
        help->click();
        const DWORD topic = mode == 2 ? 333 : 85;
        EXPECT_EQ(app.asked, (std::vector<std::pair<DWORD, UINT>>{{topic, 1}})) << mode;
    }
}

// Each mode offers its kinds in its order, under its root, with its panel;
// the shopping cart only while e-commerce is on.
TEST(WebHyperlinkSetup, EachModeOffersItsKindsAndPanel)
{
    // Eight of the eleven kinds remain. The list is shared by modes 2 and 4, which leave out the
    // shopping cart even with e-commerce on.
    const QStringList frameKinds = Without(kMode0, {"Internet Email", "Shopping Cart", "Navigation Element"});
    struct Row
    {
        int mode;
        bool ecommerce;
        QStringList kinds;
        QString root;
        const char* panel;
    };
    // Modes 0 and 3 appear with e-commerce both on and off, and the shopping cart is the only
    // title that differs within each pair. Modes 1 and 7 lack No Hyperlink, so in them the user
    // cannot pick an empty link from the tree.
    const Row rows[] = {
        {0, true, kMode0, "Hyperlinks", "WebHyperlinkSetupBaseControls"},
        {0, false, Without(kMode0, {"Shopping Cart"}), "Hyperlinks", "WebHyperlinkSetupBaseControls"},
        {1, true, Without(kMode0, {"No Hyperlink"}), "Hyperlinks", "WebHyperlinkSetupBaseControls"},
        {2, true, frameKinds, "Framed Document", "WebHyperlinkSetupIFrameControls"},
        {3, true, Without(kMode0, {"Navigation Element"}), "Offsite Link", "WebHyperlinkSetupOffsiteControls"},
        {3, false, Without(kMode0, {"Navigation Element", "Shopping Cart"}), "Offsite Link",
         "WebHyperlinkSetupOffsiteControls"},
        {4, true, frameKinds, "Mixed Hyperlinks", "WebHyperlinkSetupMixedControls"},
        {5, true, kMode0, "Hyperlinks", "WebHyperlinkSetupBaseControls"},
        {6, false, Without(kMode0, {"Shopping Cart"}), "Hyperlinks", "WebHyperlinkSetupBaseControls"},
        {7, true, Without(kMode0, {"No Hyperlink"}), "Hyperlinks", "WebHyperlinkSetupBaseControls"},
    };
    for (const Row& row : rows) {
        // Each row gets its own document, so the e-commerce setting of one row cannot carry over
        // into the next.
        HyperlinkDialogFixture site(row.ecommerce);
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, row.mode);
        ASSERT_TRUE(dialog.InitDialog()) << row.mode;
        EXPECT_EQ(TreeTexts(dialog), row.kinds) << "mode " << row.mode << " e-commerce " << row.ecommerce;
        EXPECT_EQ(dialog.GetTree()->topLevelItem(0)->text(0), row.root) << row.mode;
        EXPECT_EQ(dialog.windowTitle(), row.root) << row.mode;
        // Asks the panel object for its class name at run time. Qt reports the nearest class that
        // has the Q_OBJECT macro, so a panel class without it would appear here under its base
        // class's name.
        EXPECT_STREQ(dialog.GetControlPanel()->metaObject()->className(), row.panel) << row.mode;
        EXPECT_EQ(dialog.GetHelpTopic(), row.mode == 2 ? 333 : 85);
    }
    // Title Only and Picture come after the kinds of the mode.
    HyperlinkDialogFixture site;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    // Both extra pages are requested before InitDialog, and the tree is read only after it.
    dialog.AddTitleOnlyPage();
    dialog.AddImagePage(CString(u"/pictures/Big Photo.png"));
    ASSERT_TRUE(dialog.InitDialog());
    const QStringList kinds = TreeTexts(dialog);
    // Only the last two titles are compared, which checks the position of the added pages without
    // repeating the list of mode 0.
    EXPECT_EQ(kinds.mid(kinds.size() - 2), QStringList({"Title Only", "Picture"}));
    EXPECT_TRUE(dialog.GetBaseControls()->IsTitleEnabled());
}

// Where a link opens the dialog, and what OK then gives back.
TEST(WebHyperlinkSetup, OpensOnTheKindOfTheLink)
{
    // The page is used only by the kinds that point at one. The last two fields are separate
    // because they can disagree: a database link in mode 0 opens on No Hyperlink while GetLinkType
    // still reports DatabaseField, and a new link in mode 7 opens on Site Page while the type is
    // still 0.
    struct Row
    {
        const char* what;
        bool ecommerce;
        int mode;
        int type;
        int page;
        QString opens;
        int current;
    };
    // The page rows mark the limits of the valid range. Page 2 opens as a site page, while 3 and
    // -1 lie outside the document, so both fall back to No Hyperlink with type 0.
    const Row rows[] = {
        {"database file in mode 0", true, 0, Hyperlink::DatabaseField, 0, "No Hyperlink", Hyperlink::DatabaseField},
        {"database file in mode 1", true, 1, Hyperlink::DatabaseField, 0, "Site Page", Hyperlink::DatabaseField},
        {"site page", true, 0, Hyperlink::SitePage, 2, "Site Page", Hyperlink::SitePage},
        {"page outside the document", true, 0, Hyperlink::SitePage, 3, "No Hyperlink", 0},
        {"negative page", true, 0, Hyperlink::Anchor, -1, "No Hyperlink", 0},
        {"missing HTML page", true, 0, Hyperlink::HtmlPageItem, 40, "No Hyperlink", 0},
        {"new link in mode 7", true, 7, Hyperlink::NoLink, 0, "Site Page", 0},
        {"shopping cart", true, 0, Hyperlink::ECommerce, 0, "Shopping Cart", Hyperlink::ECommerce},
        {"shopping cart, e-commerce off", false, 0, Hyperlink::ECommerce, 0, "No Hyperlink", 0},
    };
    for (const Row& row : rows) {
        HyperlinkDialogFixture site(row.ecommerce);
        Hyperlink link;
        // Each kind is set through its own setter, which also fills in the data that belongs to
        // it. NoLink reaches the default branch and leaves the link as constructed.
        switch (row.type) {
        case Hyperlink::SitePage: link.SetSitePage(row.page); break;
        case Hyperlink::Anchor: link.SetAnchor(row.page, CString(u"here")); break;
        case Hyperlink::HtmlPageItem: link.SetSitePageIndex(row.page); break;
        case Hyperlink::ECommerce: link.SetECommAction(nullptr, nullptr); break;
        case Hyperlink::DatabaseField: link.SetDatabaseField(CString(u"Photo"), true, CString()); break;
        default: break;
        }
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, row.mode);
        // The dialog receives the address of the link, so the link is declared first and outlives
        // it. It is set before InitDialog because the opening selection is checked straight
        // afterwards.
        dialog.SetHyperlink(&link);
        ASSERT_TRUE(dialog.InitDialog()) << row.what;
        EXPECT_EQ(SelectedText(dialog), row.opens) << row.what;
        EXPECT_EQ(dialog.GetLinkType(), row.current) << row.what;
        // Type 0 means there is no usable link. This covers the mode 7 row too: Site Page is
        // selected there, but OK without a choice by the user still yields no link.
        if (row.current == 0) {
            // OK on such a link removes it.
            dialog.accept();
            EXPECT_TRUE(dialog.IsEnded()) << row.what;
            // The caller owns the link that comes back, hence the unique_ptr. A null result stands
            // for no hyperlink.
            std::unique_ptr<Hyperlink> made(dialog.CreateHyperlink());
            EXPECT_EQ(made, nullptr) << row.what;
        }
    }
}

// A text link to the shopping cart while e-commerce is off opens on the
// internet page instead, and its text is kept.
TEST(WebHyperlinkSetup, TextCartLinkWithoutEcommerceOpensAsInternetPage)
{
    // The argument switches e-commerce off, so the kind of the link is missing from the tree.
    HyperlinkDialogFixture site(false);
    HyperLinkAttProxy attribute(Hyperlink::ECommerce);
    attribute.SetString(CString(u"https://shop.example/cart"));
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    dialog.SetTextHyperlink(&attribute);
    ASSERT_TRUE(dialog.InitDialog());
    // An object's cart link falls back to No Hyperlink in the same situation. A text link brings a
    // string with it, and the internet page is where that string can live on.
    EXPECT_EQ(SelectedText(dialog), QStringLiteral("Internet Page"));
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    std::unique_ptr<HyperLinkAttProxy> made(dialog.CreateTextHyperlink());
    EXPECT_EQ(made->GetType(), Hyperlink::InternetPage);
    EXPECT_EQ(made->GetString(), CString(u"https://shop.example/cart"));
}

// Cancel after trying other kinds leaves the kind the link had; OK takes
// the kind last chosen.
// Each label of the link panel names what it labels (the access key's
// label once stood blank beside its box).
TEST(WebHyperlinkSetup, EveryLabelOfTheLinkPanelHasItsText)
{
    HyperlinkDialogFixture site;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    ASSERT_TRUE(dialog.InitDialog());
    // Mode 0 uses the base panel, so the pointer must not be null here.
    WebHyperlinkSetupBaseControls* panel = dialog.GetBaseControls();
    ASSERT_NE(panel, nullptr);
    const struct
    {
        int id;
        const char* text;
    } labels[] = {{27155, "Type:"},       {27075, "Title:"},      {24013, "Access key:"},
                  {27044, "Text style:"}, {26635, "Separators:"}, {26636, "Description:"}};
    for (const auto& label : labels) {
        // The search asks for a QLabel, so an edit box or a combo box with the same number would
        // not be taken for the label.
        auto* shown = panel->findChild<QLabel*>(QString::number(label.id));
        ASSERT_NE(shown, nullptr) << label.id;
        EXPECT_EQ(shown->text().toStdString(), label.text) << label.id;
    }
}

// The strip above the page has room for each kind's title and its
// description side by side: the description is never shortened.
TEST(WebHyperlinkSetup, TheHeaderShowsEveryKindsDescriptionWhole)
{
    HyperlinkDialogFixture site;
    // Mode 2 replaces the descriptions with the frame wording, whose widths differ, so both sets
    // of texts have to fit.
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, mode);
        ASSERT_TRUE(dialog.InitDialog());
        // Showing the dialog makes Qt run its layout. Before that the header's width would not be
        // the one the user sees.
        dialog.show();
        auto* header = dialog.findChild<QWidget*>(QString::number(WebHyperlinkSetup::IDC_HEADER));
        ASSERT_NE(header, nullptr);
        // Measured in the dialog's own font, so the check holds on machines with other fonts or
        // scaling.
        const QFontMetrics metrics(dialog.font());
        for (const auto& page : dialog.GetPages()) {
            // Starts as the ordinary description and is handed to GetFrameDescription in mode 2,
            // so a page that leaves the argument alone is measured with its ordinary text.
            CString description = page->GetDescription();
            if (mode == 2)
                page->GetFrameDescription(description);
            // The width is a fixed 22 pixels, the title, a gap of two average characters, the
            // description and a fixed 5 pixels. With a title of 80, an average character of 6 and
            // a description of 200 pixels, that is 22 + 80 + 12 + 200 + 5 = 319.
            const int needed = 22 + metrics.horizontalAdvance(page->GetTitle().ToQString()) +
                               metrics.averageCharWidth() * 2 + metrics.horizontalAdvance(description.ToQString()) + 5;
            EXPECT_GE(header->width(), needed) << page->GetTitle().ToQString().toStdString();
        }
    }
}

// Both rounds make the same changes to a dialog opened on the same link, so the difference at the
// end comes from the answer alone. Two kinds are tried in turn to show that only the last one
// counts after OK.
TEST(WebHyperlinkSetup, CancelRestoresTheOpeningKind)
{
    HyperlinkDialogFixture site;
    Hyperlink link;
    // Setting a URL makes this an internet page link, which is the kind expected again after
    // Cancel.
    link.SetURL(CString(u"https://example.org/"));
    for (const int answer : {IDCANCEL, IDOK}) {
        ScriptedDialogs script;
        // The callback runs inside DoModal, while the dialog is open, and the given answer ends
        // the dialog afterwards. The cast is unchecked and relies on this dialog being the one the
        // script meets.
        script.Answer(answer, [](QWidget& window) {
            auto& dialog = static_cast<WebHyperlinkSetup&>(window);
            EXPECT_EQ(SelectedText(dialog), QStringLiteral("Internet Page"));
            SelectKind(dialog, QStringLiteral("File"));
            // The link type follows the selection at once, before any button is pressed, which is
            // why Cancel has something to put back.
            EXPECT_EQ(dialog.GetLinkType(), Hyperlink::File);
            SelectKind(dialog, QStringLiteral("Navigation Element"));
            EXPECT_EQ(dialog.GetLinkType(), Hyperlink::NavElement);
        });
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        dialog.SetHyperlink(&link);
        ASSERT_EQ(dialog.DoModal(), answer);
        EXPECT_EQ(dialog.GetLinkType(), answer == IDOK ? int(Hyperlink::NavElement) : int(Hyperlink::InternetPage));
        if (answer == IDOK) {
            std::unique_ptr<Hyperlink> made(dialog.CreateHyperlink());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->GetType(), Hyperlink::NavElement);
        }
    }
}

// In mode 2 the header reads the frame descriptions of the kinds.
TEST(WebHyperlinkSetup, FrameModeDescribesWhatTheFrameShows)
{
    HyperlinkDialogFixture site;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 2);
    ASSERT_TRUE(dialog.InitDialog());
    struct Row
    {
        QString kind;
        const char16_t* description;
    };
    // The titles must match the tree exactly, because SelectKind looks each of them up there. One
    // dialog walks through all the rows, so moving from page to page is exercised as well.
    const Row rows[] = {{"No Hyperlink", u"IFrame displays nothing"},
                        {"Site Page", u"IFrame displays a page in your site"},
                        {"Internet Page", u"IFrame displays an internet page"},
                        {"Anchor", u"IFrame displays an anchor in your site"},
                        {"File", u"IFrame displays a file on your hard disk"},
                        {"RSS Feed", u"IFrame displays an rss feed"},
                        {"User Data", u"IFrame displays user data"}};
    for (const Row& row : rows) {
        SelectKind(dialog, row.kind);
        // A new string for each row, so a page that wrote nothing would fail as empty and not pass
        // with the previous row's text.
        CString text;
        dialog.GetSelectedPage()->GetFrameDescription(text);
        EXPECT_EQ(text, CString(row.description)) << row.kind.toStdString();
    }
}

// The frame panel accepts an empty ID and an ID of a letter followed by
// letters, digits, "-", ".", ":" and "_", and refuses the rest with its
// message, keeping the dialog open.
TEST(WebHyperlinkSetup, FramePanelChecksTheFrameId)
{
    HyperlinkDialogFixture site;
    struct Row
    {
        const char* id;
        bool accepted;
    };
    // The é row shows that letters means ASCII letters only. Blanks are refused inside an ID but
    // removed at its ends, so "  spaced  " is accepted and stored as "spaced".
    const Row rows[] = {{"", true},          {"frame", true},   {"f1-a.b:c_d", true}, {"1frame", false},
                        {"my frame", false}, {"-x", false},     {"caf\xc3\xa9", false}, {"  spaced  ", true}};
    for (const Row& row : rows) {
        // Has to be in place before accept(), since a refused ID brings up a message box. A new
        // one for each row keeps the recorded messages apart.
        ScriptedMessageBoxes boxes;
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 2);
        ASSERT_TRUE(dialog.InitDialog());
        QLineEdit* id = dialog.GetIFrameControls()->GetIdEdit();
        // Typing adds to what the box already holds, so it is emptied first.
        id->clear();
        // The branch below compares the Latin-1 bytes with the row's UTF-8 bytes. They agree for
        // plain ASCII, which is typed key by key; é takes one byte in Latin-1 and two in UTF-8, so
        // that row is set directly.
        const QString typed = QString::fromUtf8(row.id);
        // QTest types only ASCII keys.
        if (typed.toLatin1() == QByteArray(row.id) && !typed.contains(QChar(0xe9)))
            QTest::keyClicks(id, typed);
        else
            id->setText(typed);
        dialog.accept();
        // A refused accept() returns normally and leaves the dialog open, so IsEnded is what tells
        // the two outcomes apart.
        EXPECT_EQ(dialog.IsEnded(), row.accepted) << row.id;
        if (row.accepted) {
            EXPECT_EQ(dialog.GetIFrameControls()->m_strFrameId, CString(QString::fromUtf8(row.id).trimmed()));
        } else {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupIFrameControls::IDS_INVALID_ID})
                << row.id;
        }
    }
}

// The offsite panel refuses a blank menu name; a link left out of the
// navigation keeps no separators or description.
TEST(WebHyperlinkSetup, OffsitePanelNeedsANameAndDropsUnusedNavigation)
{
    HyperlinkDialogFixture site;
    ScriptedMessageBoxes boxes;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 3);
    WebHyperlinkSetupOffsiteControls* panel = dialog.GetOffsiteControls();
    // Blanks alone count as no name, because the name is trimmed before it is checked.
    panel->SetMenuName(CString(u"   "));
    // The first false leaves the link out of the navigation, while both separators and a
    // description are supplied all the same. That gives OK something to drop.
    panel->SetNavigation(false, true, true, CString(u"about us"));
    ASSERT_TRUE(dialog.InitDialog());
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupOffsiteControls::IDS_NEED_MENU_NAME});
    // The same dialog carries on after the refusal, as it would for a user who corrects the name.
    // The blanks around it are gone in the stored value.
    panel->GetMenuNameEdit()->setText(QStringLiteral("  Partners "));
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    EXPECT_EQ(panel->GetMenuName(), CString(u"Partners"));
    EXPECT_FALSE(panel->m_bSeparatorBefore);
    EXPECT_FALSE(panel->m_bSeparatorAfter);
    EXPECT_TRUE(panel->m_strDescription.IsEmpty());
    EXPECT_EQ(panel->m_Target.GetTargetType(), HyperlinkTarget::Default);
}

} // namespace

namespace {

// The text commands' dialog: a text link opens on its kind with the title
// kind and the text style offered, and gives back the text link and the
// text that stands for it.
TEST(TextHyperlinkDlg, EditsATextLinkAndNamesItsText)
{
    HyperlinkDialogFixture site;
    HyperLinkAttProxy current(Hyperlink::InternetPage);
    current.SetString(CString(u"https://old.example/"));
    // The fill step runs after the kind has been selected and edits its page. A null shown text
    // means no fixed text is expected: for Site Page the name of page 0 is compared instead, and
    // for No Hyperlink nothing is.
    struct Row
    {
        const char* kind;
        std::function<void(WebHyperlinkSetup&)> fill;
        int type;
        const char16_t* string;
        const char16_t* shown;
    };
    // A site page link keeps its page number as text, so choosing the first page gives "0". The
    // string in the No Hyperlink row is not compared.
    const Row rows[] = {
        {"Internet Page",
         [](WebHyperlinkSetup& dialog) {
             // The cast also proves that selecting the kind brought up the right page. A failing
             // ASSERT inside a lambda leaves only the lambda, so the rest of the test would still
             // run.
             auto* page = dynamic_cast<WebHyperlinkSetupInternetPage*>(dialog.GetSelectedPage());
             ASSERT_NE(page, nullptr);
             page->GetUrlCombo()->setEditText(QStringLiteral("https://new.example/"));
         },
         Hyperlink::InternetPage, u"https://new.example/", u"https://new.example/"},
        {"Site Page", [](WebHyperlinkSetup&) {}, Hyperlink::SitePage, u"0", nullptr},
        {"No Hyperlink", [](WebHyperlinkSetup&) {}, Hyperlink::NoLink, u"https://old.example/", nullptr},
    };
    for (const Row& row : rows) {
        ScriptedDialogs script;
        // Capturing by reference is sound because the callback runs inside Run, while the row is
        // still in scope.
        script.AnswerOK([&](QWidget& window) {
            auto& dialog = static_cast<WebHyperlinkSetup&>(window);
            EXPECT_EQ(SelectedText(dialog), QStringLiteral("Internet Page"));
            EXPECT_EQ(TreeTexts(dialog).back(), QStringLiteral("Title Only"));
            // isHidden reports whether the control itself was hidden, whereas isVisible would also
            // depend on its parents being on screen.
            EXPECT_FALSE(dialog.GetBaseControls()->findChild<QWidget*>(QStringLiteral("24400"))->isHidden());
            SelectKind(dialog, QString::fromUtf8(row.kind));
            row.fill(dialog);
        });
        // Created by class name and used only through its interface, so the concrete class must be
        // registered under exactly this name.
        std::unique_ptr<CObject> made(CRuntimeClass::FromName("TextHyperlinkDlg")->CreateObject());
        auto* dialog = dynamic_cast<ITextHyperlinkDlg*>(made.get());
        ASSERT_NE(dialog, nullptr);
        // All rows share one attribute and each expects to open on Internet Page, so a run must
        // leave the attribute it was given unchanged.
        dialog->SetContext(&site.GetDocument(), nullptr, &current);
        ASSERT_TRUE(dialog->Run(nullptr)) << row.kind;
        Kernel::CPtr<HyperLinkAttProxy> link(dialog->CreateTextHyperlink());
        EXPECT_EQ(link->GetType(), row.type) << row.kind;
        if (row.type != Hyperlink::NoLink)
            EXPECT_EQ(link->GetString(), CString(row.string)) << row.kind;
        if (row.shown)
            EXPECT_EQ(dialog->GetLinkText(), CString(row.shown)) << row.kind;
        else if (row.type == Hyperlink::SitePage)
            EXPECT_EQ(dialog->GetLinkText(), site.GetDocument().GetPageName(0)) << row.kind;
    }
}

} // namespace
