#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/hyperlink/WebEmailDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupDiskFile.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetEmail.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupRss.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "dialogs/hyperlink/WebHyperlinkSetupSitePage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupUserData.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ArchiveBytes.h"
#include "support/document/DocumentDump.h"
#include "support/TempDir.h"
#include "support/view/ViewHarness.h"

namespace {

constexpr UINT kHyperlink = 34646;
constexpr UINT kRemoveHyperlink = 34966;

// Picks the kind in the dialog's tree, as a click on its item does.
template <typename Page> Page* Pick(QWidget& window, const QString& kind)
{
    auto& dialog = static_cast<WebHyperlinkSetup&>(window);
    QTreeWidgetItem* root = dialog.GetTree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == kind)
            dialog.GetTree()->setCurrentItem(root->child(i));
    auto* page = dynamic_cast<Page*>(dialog.GetSelectedPage());
    EXPECT_NE(page, nullptr) << kind.toStdString();
    return page;
}

void Type(QComboBox* combo, const QString& text)
{
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), text);
}

// The page view of the fixture site with a shape and a text frame.
class HyperlinkCommandsTest : public ::testing::Test
{
public:
    HyperlinkCommandsTest()
    {
        m_pShape = new QuickShape;
        m_pShape->SetShapeType(0);
        m_pShape->FitToRect(CRect(300000, 100000, 372000, 172000), false);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pShape, false);
        m_pFrame = new Frame;
        m_pFrame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
        m_pFrame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        m_pFrame->SetColumnCount(1);
        m_pFrame->GetFrameLayout()->SetFontProvider(&m_fonts);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pFrame, true);
        m_pFrame->SetText(CString(u"visit our shop today"));
        m_pFrame->GetFrameLayout()->FullUpdate();
    }

    DornelDoc& Doc() { return m_view.Document(); }
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    std::string LastStep() { return Stack().GetUndoDescription(0, 200).ToQString().toStdString(); }
    QByteArray Bytes()
    {
        return StoredBytes([this](CArchive& ar) {
            for (int i = 0; i < Doc().GetSpreadCount(); ++i)
                Doc().GetSpread(i)->Serialize(ar);
            Doc().GetTextRoot().Serialize(ar);
        });
    }
    void SelectShape() { m_view.View().SelectObject(m_pShape, true); }
    Story::CStory* TextStory() { return m_pFrame->GetFrameLayout()->GetStory(); }
    void PutCaret(int offset)
    {
        m_view.View().SelectObject(m_pFrame, true);
        Story::CSelection* caret = m_view.View().GetTextSelection();
        ASSERT_NE(caret, nullptr);
        caret->SetLayout(m_pFrame->GetFrameLayout());
        caret->SetCaret(TextStory()->ToLogPos(offset));
    }
    // The link of each character of the text, "" for none.
    std::vector<std::string> TextLinks()
    {
        std::vector<std::string> links;
        Story::CParagraph* paragraph = TextStory()->GetParagraph(0);
        for (int i = 0; i + 1 < paragraph->size(); ++i) {
            const Story::CGlyphAtts* atts = (*paragraph)[i].GetAtts();
            const auto* link =
                atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
            links.push_back(link && !link->IsNone() ? link->GetString().ToUtf8().toStdString() : std::string());
        }
        return links;
    }

    TempDir m_dir;
    ViewHarness m_view;
    Story::FixedMetricsFontProvider m_fonts;
    QuickShape* m_pShape = nullptr;
    Frame* m_pFrame = nullptr;
};

struct Kind
{
    const char* name;
    // Fills the dialog with the link.
    std::function<void(QWidget&, HyperlinkCommandsTest&)> fill;
    std::function<void(const Hyperlink&)> check;
};

// Every kind of link made, changed and removed on a selected shape through
// Insert > Hyperlink: each is one step named after what it did; Undo gives
// back the very bytes of before, Redo the link.
TEST_F(HyperlinkCommandsTest, EachKindIsMadeEditedAndRemovedOnAnObject)
{
    const QString brochure = m_dir.File(QStringLiteral("brochure.pdf"));
    {
        QFile file(brochure);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
    }
    for (const auto& [hash, title, kind] : {std::tuple{u"101", u"News", int(RSSFeedPlain)},
                                            std::tuple{u"202", u"Episodes", int(PodCast)}}) {
        auto feed = std::make_unique<RSSFeed>(CString(hash));
        RSSChannel& channel = *feed->GetChannel(0);
        channel.m_strTitle = CString(title);
        channel.m_nType = kind;
        Doc().GetRSSFeeds()->AddFeed(std::move(feed));
    }
    const Kind kinds[] = {
        {"site page",
         [](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupSitePage>(w, QStringLiteral("Site Page"));
             page->GetPageCombo()->setCurrentIndex(page->GetPageCombo()->count() - 1);
         },
         [this](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::SitePage);
             EXPECT_EQ(link.GetLinkPage(), Doc().GetPageCount() - 1);
         }},
        {"anchor",
         [](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupSitePage>(w, QStringLiteral("Anchor"));
             page->GetPageCombo()->setCurrentIndex(0);
             page->GetAnchorCombo()->setCurrentIndex(page->GetAnchorCombo()->findText(QStringLiteral("top")));
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::Anchor);
             EXPECT_EQ(link.GetText(), CString(u"0#top"));
         }},
        {"internet page",
         [](QWidget& w, HyperlinkCommandsTest&) {
             Type(Pick<WebHyperlinkSetupInternetPage>(w, QStringLiteral("Internet Page"))->GetUrlCombo(),
                  QStringLiteral("https://example.org/shop"));
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::InternetPage);
             EXPECT_EQ(link.GetURL(), CString(u"https://example.org/shop"));
         }},
        {"e-mail with subject and body",
         [](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupInternetEmail>(w, QStringLiteral("Internet Email"));
             Type(page->GetAddressCombo(), QStringLiteral("shop@example.org"));
             ScriptedDialogs settings;
             settings.AnswerOK([](QWidget& window) {
                 auto& email = static_cast<WebEmailDlg&>(window);
                 email.GetFieldEdit(WebEmailDlg::IDC_SUBJECT)->setText(QStringLiteral("Order #12"));
                 email.GetBodyEdit()->setPlainText(QStringLiteral("Hello,\nplease send"));
             });
             page->GetSettingsButton()->click();
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::Email);
             EXPECT_EQ(link.GetEmail(),
                       CString(u"shop@example.org?subject=Order%20%2312&body=Hello,%0D%0Aplease%20send"));
         }},
        {"embedded file",
         [brochure](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupDiskFile>(w, QStringLiteral("File"));
             page->GetEmbedBox()->setChecked(true);
             Type(page->GetPathCombo(), brochure);
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::File);
             ASSERT_NE(link.GetLinkFile(), nullptr);
             EXPECT_TRUE(link.GetLinkFile()->IsEmbedded());
         }},
        {"linked file",
         [brochure](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupDiskFile>(w, QStringLiteral("File"));
             page->GetEmbedBox()->setChecked(false);
             Type(page->GetPathCombo(), brochure);
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::File);
             ASSERT_NE(link.GetLinkFile(), nullptr);
             EXPECT_FALSE(link.GetLinkFile()->IsEmbedded());
         }},
        {"external feed",
         [](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupRss>(w, QStringLiteral("RSS Feed"));
             page->GetExternalBox()->click();
             page->GetAddressEdit()->setText(QStringLiteral("https://news.example/feed.xml"));
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::HostedFeed);
             EXPECT_EQ(link.GetRSSFeed(), CString(u"https://news.example/feed.xml"));
         }},
        {"site podcast through a reader",
         [](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupRss>(w, QStringLiteral("RSS Feed"));
             page->GetFeedCombo()->setCurrentIndex(page->GetFeedCombo()->findText(QStringLiteral("Episodes")));
             page->GetReaderCombo()->setCurrentIndex(3);
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::RssFeed);
             EXPECT_EQ(link.GetRSSFeed(), CString(u"202_3"));
         }},
        {"user data",
         [](QWidget& w, HyperlinkCommandsTest&) {
             auto* page = Pick<WebHyperlinkSetupUserData>(w, QStringLiteral("User Data"));
             page->GetDetailCombo()->setCurrentIndex(page->GetDetailCombo()->findText(QStringLiteral("Home Web")));
         },
         [](const Hyperlink& link) {
             EXPECT_EQ(link.GetType(), Hyperlink::UserDetails);
             EXPECT_EQ(link.GetUserDataIndex(), WebHyperlinkSetupUserData::HomeWeb);
         }},
    };
    for (const Kind& kind : kinds) {
        SelectShape();
        ASSERT_TRUE(Enabled(kHyperlink)) << kind.name;
        const QByteArray before = Bytes();
        const int steps = Stack().UndoSize();
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& w) { kind.fill(w, *this); });
        ASSERT_TRUE(Run(kHyperlink)) << kind.name;
        ASSERT_EQ(Stack().UndoSize(), steps + 1) << kind.name;
        EXPECT_EQ(LastStep(), "Insert Hyperlink") << kind.name;
        ASSERT_NE(m_pShape->GetHyperlink(), nullptr) << kind.name;
        kind.check(*m_pShape->GetHyperlink());
        const QByteArray linked = Bytes();

        // Opened again, the dialog shows the link's kind; a title makes it
        // a change.
        script.AnswerOK([&](QWidget& w) {
            auto& dialog = static_cast<WebHyperlinkSetup&>(w);
            EXPECT_EQ(dialog.GetLinkType(), m_pShape->GetHyperlink()->GetType()) << kind.name;
        });
        ASSERT_TRUE(Run(kHyperlink));
        EXPECT_EQ(LastStep(), "Modify Hyperlink") << kind.name;
        ASSERT_TRUE(Stack().Undo());
        EXPECT_TRUE(Bytes() == linked) << kind.name;

        script.AnswerOK([](QWidget& w) { Pick<WebHyperlinkSetupPage>(w, QStringLiteral("No Hyperlink")); });
        ASSERT_TRUE(Run(kHyperlink));
        EXPECT_EQ(LastStep(), "Remove Hyperlink") << kind.name;
        EXPECT_TRUE(m_pShape->GetHyperlink() == nullptr || m_pShape->GetHyperlink()->GetType() == 0) << kind.name;
        ASSERT_TRUE(Stack().Undo());
        EXPECT_TRUE(Bytes() == linked) << kind.name;
        ASSERT_TRUE(Stack().Undo());
        EXPECT_TRUE(Bytes() == before) << kind.name;
        ASSERT_TRUE(Stack().Redo());
        EXPECT_TRUE(Bytes() == linked) << kind.name;
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(script.GetRemaining(), 0);
    }
}

// Cancel changes nothing, and Remove Hyperlink takes the link off.
TEST_F(HyperlinkCommandsTest, CancelChangesNothingAndRemoveTakesTheLinkOff)
{
    SelectShape();
    auto* link = new Hyperlink;
    link->SetURL(CString(u"https://example.org/"));
    m_pShape->SetHyperlink(link);
    const QByteArray before = Bytes();
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& w) {
        Type(Pick<WebHyperlinkSetupInternetPage>(w, QStringLiteral("Internet Page"))->GetUrlCombo(),
             QStringLiteral("https://other.example/"));
    });
    ASSERT_TRUE(Run(kHyperlink));
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_TRUE(Bytes() == before);
    ASSERT_TRUE(Enabled(kRemoveHyperlink));
    ASSERT_TRUE(Run(kRemoveHyperlink));
    EXPECT_EQ(LastStep(), "Remove Hyperlink");
    EXPECT_EQ(m_pShape->GetHyperlink(), nullptr);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_TRUE(Bytes() == before);
}

std::string Describe(const Hyperlink* link)
{
    if (!link || link->GetType() == Hyperlink::NoLink)
        return "none";
    if (link->GetType() == Hyperlink::Anchor)
        return "anchor " + link->GetText().ToQString().toStdString();
    return "page " + std::to_string(link->GetTargetPage());
}

// Links made through the dialog follow the site: a page inserted before,
// moved over or deleted under them, and an anchor renamed. Each edit is one
// step that repairs every link with it; Undo gives the links back, Redo the
// repaired ones. (The commands' own undo, byte for byte, is tested headless
// with the page and site commands.)
TEST_F(HyperlinkCommandsTest, LinksMadeThroughTheDialogFollowPageAndAnchorEdits)
{
    DrawObject* target = m_view.Site().Find(u"E");
    ASSERT_NE(target, nullptr);
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->FitToRect(CRect(400000, 100000, 472000, 172000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(box, false);
    const int lastPage = Doc().GetPageCount() - 1;
    ASSERT_EQ(lastPage, 2);
    {
        CmdTransaction transaction(&Doc(), CString(u"Insert Anchor"));
        Selection selection(&Doc(), target);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(CString(u"offers"), 0)),
                                   &selection);
    }
    // The page link on the shape, the anchor link on the box.
    ScriptedDialogs script;
    SelectShape();
    script.AnswerOK([](QWidget& w) {
        auto* page = Pick<WebHyperlinkSetupSitePage>(w, QStringLiteral("Site Page"));
        page->GetPageCombo()->setCurrentIndex(page->GetPageCombo()->count() - 1);
    });
    ASSERT_TRUE(Run(kHyperlink));
    m_view.View().SelectObject(box, true);
    script.AnswerOK([](QWidget& w) {
        auto* page = Pick<WebHyperlinkSetupSitePage>(w, QStringLiteral("Anchor"));
        page->GetPageCombo()->setCurrentIndex(1);
        const int offers = page->GetAnchorCombo()->findText(QStringLiteral("offers"));
        ASSERT_GE(offers, 0);
        page->GetAnchorCombo()->setCurrentIndex(offers);
    });
    ASSERT_TRUE(Run(kHyperlink));
    ASSERT_EQ(script.GetRemaining(), 0);
    ASSERT_EQ(Describe(m_pShape->GetHyperlink()), "page 2");
    ASSERT_EQ(Describe(box->GetHyperlink()), "anchor 1#offers");

    struct Edit
    {
        const char* name;
        std::function<void()> run;
        std::string shape;
        std::string box;
    };
    DornelDoc* doc = &Doc();
    const Edit edits[] = {
        {"the last page moved first",
         [doc] {
             CmdTransaction transaction(doc, CString());
             transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new MovePageCmd(doc, 2, 0)));
         },
         "page 0", "anchor 2#offers"},
        {"a page inserted first",
         [doc] {
             CmdTransaction transaction(doc, CString());
             transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(doc, nullptr, 0, -1, 0, 1, true)));
         },
         "page 3", "anchor 2#offers"},
        {"the linked page deleted",
         [doc] {
             CmdTransaction transaction(doc, CString());
             transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DeletePageCmd(doc, 2, 1, true)));
         },
         "none", "anchor 1#offers"},
        {"the anchor renamed",
         [doc, target] {
             CmdTransaction transaction(doc, CString(u"Modify Anchor"));
             Selection selection(doc, target);
             transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(CString(u"deals"))),
                                        &selection);
         },
         "page 2", "anchor 1#deals"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const int steps = Stack().UndoSize();
        edit.run();
        ASSERT_EQ(Stack().UndoSize(), steps + 1);
        EXPECT_EQ(Describe(m_pShape->GetHyperlink()), edit.shape);
        EXPECT_EQ(Describe(box->GetHyperlink()), edit.box);
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(Describe(m_pShape->GetHyperlink()), "page 2");
        EXPECT_EQ(Describe(box->GetHyperlink()), "anchor 1#offers");
        ASSERT_TRUE(Stack().Redo());
        EXPECT_EQ(Describe(m_pShape->GetHyperlink()), edit.shape);
        EXPECT_EQ(Describe(box->GetHyperlink()), edit.box);
        ASSERT_TRUE(Stack().Undo());
    }
}

// An object anchored in the frame's text through its placeholder glyph is
// chosen and linked through the dialog like any other, and its link follows
// a page moved over the page it links to.
TEST_F(HyperlinkCommandsTest, AnObjectAnchoredInTextGetsAndKeepsItsLink)
{
    auto* inlined = new QuickShape;
    inlined->SetShapeType(0);
    inlined->FitToRect(CRect(0, 0, 7200, 7200), false);
    m_pFrame->AppendChild(inlined);
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(inlined, GlyphObject::Anchoring::Inline));
    TextStory()->Insert(6, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                                  TextStory()->GetState(0).GetAttsPtr())});
    m_pFrame->GetFrameLayout()->FullUpdate();
    ASSERT_EQ(inlined->GetAnchorPlaceHolder(), glyph.get());

    m_view.View().SelectObject(inlined, true);
    ASSERT_TRUE(Enabled(kHyperlink));
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& w) {
        auto* page = Pick<WebHyperlinkSetupSitePage>(w, QStringLiteral("Site Page"));
        page->GetPageCombo()->setCurrentIndex(page->GetPageCombo()->count() - 1);
    });
    const std::string before = DocumentDump::DumpDocument(Doc());
    ASSERT_TRUE(Run(kHyperlink));
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(LastStep(), "Insert Hyperlink");
    EXPECT_EQ(Describe(inlined->GetHyperlink()), "page 2");
    EXPECT_EQ(m_pFrame->GetHyperlink(), nullptr) << "the frame keeps no link of its own";
    DocumentDump::ExpectUndoRedo(Doc(), before, DocumentDump::DumpDocument(Doc()));

    {
        CmdTransaction transaction(&Doc(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new MovePageCmd(&Doc(), 2, 0)));
    }
    EXPECT_EQ(Describe(inlined->GetHyperlink()), "page 0");
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Describe(inlined->GetHyperlink()), "page 2");
    EXPECT_EQ(inlined->GetAnchorPlaceHolder(), glyph.get()) << "still anchored in the text";
    glyph.Reset();
}

} // namespace
