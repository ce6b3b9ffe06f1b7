#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <set>

#include "dialogs/WebTreeComboEx.h"
#include "dialogs/objects/TextManagerDlg.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "DialogGolden.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/WarpObject.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentFixture.h"

namespace {

// The page view's answers without a view: layouts and objects through the
// document's layouts, page indices as the test places its stories, and a
// record of what the dialog asks to be shown.
class PlacedNavigator : public StoryNavigator
{
public:
    explicit PlacedNavigator(DornelDoc& document) : StoryNavigator(&document) {}

    DrawObject* GetObjectAt(const Story::CLogPos& pos) override
    {
        Story::CLayout* layout = GetStoryLayout(pos.GetStory());
        const Story::CLayPos at = layout ? layout->MapToLayout(pos) : Story::CLayPos();
        return at.GetColumn() ? GetColumnTextObject(at.GetColumn()) : nullptr;
    }
    Story::CLayout* GetStoryLayout(Story::CStory* story) override
    {
        StoryLayoutList* layouts = StoryLayoutList::Of(GetDocument()->GetStoryRoot());
        if (!layouts || !story || withoutLayout.count(story))
            return nullptr;
        const auto found = layouts->GetLayouts(story);
        return found.empty() ? nullptr : found.front().get();
    }
    Story::CLayout* GetCurrentLayout() override { return nullptr; }
    Spread* GetCurrentSpread() override { return nullptr; }
    bool GetCaretScreenPoints(const Story::CLayPos&, CPoint&, CPoint&) override { return false; }
    bool ShowPage(Page*) override { return true; }
    bool ShowObject(DrawObject* object) override
    {
        shownObject = object;
        return true;
    }
    bool ShowStory(Story::CStory* story) override
    {
        shownStory = story;
        return true;
    }
    bool SelectRange(const Story::CLogPos& from, const Story::CLogPos& to) override
    {
        selected = {from, to};
        return true;
    }
    bool IsRangeHidden(Story::CStory*, const Story::CLogPos&, const Story::CLogPos&) override
    {
        return false;
    }
    int GetStoryPageIndex(Story::CStory* story) override
    {
        const auto found = pages.find(story);
        return found == pages.end() ? -1 : found->second;
    }

    std::map<Story::CStory*, int> pages;
    std::set<Story::CStory*> withoutLayout;
    DrawObject* shownObject = nullptr;
    Story::CStory* shownStory = nullptr;
    std::pair<Story::CLogPos, Story::CLogPos> selected;
};

struct TextRun
{
    const char16_t* text;
    const char16_t* face;
};

// The fixture site with a story in a frame on each page: an overflowing
// one, one in missing faces (one of them given a substitute), one the
// navigator places on no page, one that has no layout, and an empty one.
class TextManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overflowing = AddFrame(
            0, {{u"A story far too long for its small frame, so that it overflows.", u"DejaVu Sans"}},
            CSize(60000, 15000));
        missing = AddFrame(1, {{u"Lost ", u"Absent Face"}, {u"and mapped", u"Mapped Face"}});
        nowhere = AddFrame(2, {{u"Standing nowhere", u"DejaVu Sans"}});
        layoutless = AddFrame(2, {{u"No layout", u"DejaVu Sans"}});
        empty = AddFrame(2, {});
        lacking = AddFrame(2, {{u"Text \u4E2D", u"DejaVu Sans"}});
        navigator.pages = {{overflowing, 0}, {missing, 1}, {layoutless, 2}, {empty, 2}, {lacking, 2}};
        navigator.withoutLayout = {layoutless};
        Kernel::CPtr<VCFontMap> map(new VCFontMap);
        LOGFONT face{};
        face.lfFaceName = CString(u"Mapped Face");
        VCMappedFonts entry{VCMappedFont(face)};
        LOGFONT substitute{};
        substitute.lfFaceName = CString(u"DejaVu Serif");
        entry.Add(VCMappedFont(substitute));
        map->SetMap(entry);
        Doc().SetFontMap(map.get());
    }

    DornelDoc& Doc() { return site.GetDocument(); }

    // A frame on the page (standing alone with a negative page).
    Story::CStory* AddFrame(int page, const std::vector<TextRun>& runs, CSize size = CSize(400000, 300000))
    {
        auto* frame = new Frame;
        frame->AttachStoryLayout(Doc().GetStoryRoot(), nullptr);
        frame->SetSize(size);
        frame->SetTransform(V2DLtTranslate(50000, 50000));
        frame->SetColumnCount(1);
        if (page >= 0)
            Doc().GetSpreadOfPage(page)->GetNextLayer()->AddObject(frame, true);
        QString text;
        for (const TextRun& run : runs)
            text += QString::fromUtf16(run.text);
        Story::CStory* story = frame->GetStory(0);
        story->SetText(CString(text), Story::CGlyphAtts::GetDefault());
        int at = 0;
        for (const TextRun& run : runs) {
            const int length = int(QString::fromUtf16(run.text).size());
            Story::CGlyphAttsDelta delta;
            delta.Add(Story::GlyphString::FontName, CString(run.face));
            story->GetParagraph(0)->ApplyGlyphDelta(at, at + length, delta);
            at += length;
        }
        frame->Uncompose();
        frame->Compose();
        frames[story] = frame;
        return story;
    }

    // Each row as "name | page | status | fonts".
    static std::vector<QString> Rows(const TextManagerDlg& dialog)
    {
        std::vector<QString> rows;
        QTreeWidget* list = dialog.GetList();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows.push_back(item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") +
                           item->text(2) + QStringLiteral(" | ") + item->text(3));
        }
        return rows;
    }
    template <typename Widget> static Widget* Control(QWidget& dialog, UINT id)
    {
        return dialog.findChild<Widget*>(QString::number(id));
    }
    QString PageName(int index) { return Doc().GetPageName(index).ToQString(); }

    DocumentFixture site;
    PlacedNavigator navigator{site.GetDocument()};
    std::map<Story::CStory*, Frame*> frames;
    Story::CStory* overflowing = nullptr;
    Story::CStory* missing = nullptr;
    Story::CStory* nowhere = nullptr;
    Story::CStory* layoutless = nullptr;
    Story::CStory* empty = nullptr;
    // Holds a character its face has no glyph for.
    Story::CStory* lacking = nullptr;
};

// Every story is listed unfiltered with its page ("?" for none), status
// and marked faces; a story without layouts counts as overflowed.
TEST_F(TextManagerTest, ListsEveryStoryWithPageStatusAndFonts)
{
    TextManagerDlg dialog(&Doc(), &navigator, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    const QString third = PageName(2);
    EXPECT_EQ(Rows(dialog),
              (std::vector<QString>{
                  QStringLiteral("A story far too long for i | ") + PageName(0) +
                      QStringLiteral(" | Overflowed | DejaVu Sans"),
                  QStringLiteral("Lost and mapped | ") + PageName(1) +
                      QStringLiteral(" | Fonts substituted | ?Absent Face, ?!Mapped Face"),
                  QStringLiteral("Standing nowhere | ? |  | DejaVu Sans"),
                  QStringLiteral("No layout | ") + third + QStringLiteral(" | Overflowed | DejaVu Sans"),
                  QStringLiteral("Untitled | ") + third + QStringLiteral(" |  | No Fonts Used"),
                  QString::fromUtf16(u"Text \u4E2D | ") + third +
                      QStringLiteral(" | Characters substituted | DejaVu Sans"),
              }));
    const std::vector<CString>& names = dialog.GetPageNames();
    ASSERT_EQ(int(names.size()), Doc().GetPageCount() + Doc().GetMasterSpreadCount() + 1);
    EXPECT_EQ(names.back(), CString(u"Pasteboard"));
}

// A page lists only its stories; the story on no page comes back only
// with "All Pages"; a master page's stories are numbered after the pages.
TEST_F(TextManagerTest, PageFilterListsThatPageOnly)
{
    // The combo lists the pages of the site tree.
    for (int i = 0; i < Doc().GetSpreadCount(); ++i) {
        auto* node = new WebSiteDocPage();
        node->SetPageProperties(Doc().GetSpread(i)->GetPageProperties());
        Doc().GetWebSiteProperties()->AddNode(node, nullptr, false, true);
    }
    TextManagerDlg dialog(&Doc(), &navigator, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    auto* pages = Control<WebTreeComboEx>(dialog, TextManagerDlg::IDC_PAGES);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->itemText(0), QStringLiteral("All Pages"));
    auto listed = [&] {
        std::set<Story::CStory*> stories;
        for (int i = 0; i < dialog.GetList()->topLevelItemCount(); ++i)
            for (auto [story, frame] : frames)
                if (dialog.FindRow(story) == i)
                    stories.insert(story);
        return stories;
    };
    navigator.pages[nowhere] = -1;
    navigator.pages[empty] = Doc().GetPageCount(); // the first master page
    ASSERT_TRUE(pages->SelectPageIndex(2));
    EXPECT_EQ(listed(), (std::set<Story::CStory*>{layoutless, lacking}));
    ASSERT_TRUE(pages->SelectPageIndex(0));
    EXPECT_EQ(listed(), (std::set<Story::CStory*>{overflowing}));
    bool sawMaster = false;
    for (int entry = 0; entry < pages->count(); ++entry) {
        pages->setCurrentIndex(entry);
        bool master = false;
        if (pages->GetSelectedPage(&master) == 0 && master) {
            sawMaster = true;
            EXPECT_EQ(listed(), (std::set<Story::CStory*>{empty})) << "first master";
        }
        if (entry > 0)
            EXPECT_EQ(dialog.FindRow(nowhere), -1) << pages->itemText(entry).toStdString();
    }
    EXPECT_TRUE(sawMaster);
    navigator.pages[overflowing] = int(dialog.GetPageNames().size()) - 1;
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(pages->count() - 1);
    ASSERT_EQ(pages->currentText(), QStringLiteral("Pasteboard"));
    EXPECT_EQ(listed(), (std::set<Story::CStory*>{overflowing}));
    pages->setCurrentIndex(0);
    EXPECT_EQ(listed().size(), frames.size());
}

// The opening lines of the paragraphs, pilcrow-separated, stay within 80
// characters; a paragraph is only begun while the text is 78 or shorter.
TEST_F(TextManagerTest, ContentsKeepWithinEightyCharacters)
{
    const QString a78(78, u'a');
    const QString b79(79, u'b');
    struct Case
    {
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("One"), QStringLiteral("One")},
        {QStringLiteral("One\nTwo\nThree"), QString::fromUtf16(u"One\u00B6Two\u00B6Three")},
        {QString(100, u'x'), QString(80, u'x')},
        {a78 + QStringLiteral("\nsecond"), a78 + QChar(0x00B6) + QChar(u's')},
        {b79 + QStringLiteral("\nsecond"), b79},
        {QStringLiteral("\nAfter an empty one"), QString::fromUtf16(u"\u00B6After an empty one")},
    };
    for (const Case& c : cases) {
        Story::CStory* story = AddFrame(0, {});
        story->SetText(CString(c.text), Story::CGlyphAtts::GetDefault());
        EXPECT_EQ(TextManagerDlg::ContentsOf(*story).ToQString(), c.shown) << c.text.toStdString();
    }
}

// The default-name box: ticked for a story without a name of its own (the
// edit then closed); cleared, the edit's text becomes the name; a typed
// name shows in the row; ticked again, the generated name comes back, and
// "Untitled" for an empty story.
TEST_F(TextManagerTest, NameEditAndDefaultNameBox)
{
    TextManagerDlg dialog(&Doc(), &navigator, missing);
    ASSERT_TRUE(dialog.InitDialog());
    auto* box = Control<QCheckBox>(dialog, TextManagerDlg::IDC_DEFAULT_NAME);
    auto* edit = Control<QLineEdit>(dialog, TextManagerDlg::IDC_NAME);
    QTreeWidget* list = dialog.GetList();
    const int row = dialog.FindRow(missing);
    ASSERT_EQ(list->currentItem(), list->topLevelItem(row));
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QStringLiteral("Lost and mapped"));

    box->click();
    EXPECT_EQ(missing->GetName(), CString(u"Lost and mapped"));
    EXPECT_TRUE(edit->isEnabled());
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Intro"));
    EXPECT_EQ(missing->GetName(), CString(u"Intro"));
    EXPECT_EQ(list->topLevelItem(row)->text(0), QStringLiteral("Intro"));
    EXPECT_TRUE(Doc().IsModified());

    // An emptied name shows the generated one in the row.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(missing->GetName().IsEmpty());
    EXPECT_EQ(list->topLevelItem(row)->text(0), QStringLiteral("Lost and mapped"));

    box->click();
    EXPECT_TRUE(missing->GetName().IsEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("Lost and mapped"));
    EXPECT_FALSE(edit->isEnabled());

    // Another story chosen: its own state shows.
    overflowing->SetName(CString(u"Named"));
    list->setCurrentItem(list->topLevelItem(dialog.FindRow(overflowing)));
    EXPECT_EQ(dialog.GetCurrentStory(), overflowing);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(edit->text(), QStringLiteral("Named"));

    list->setCurrentItem(list->topLevelItem(dialog.FindRow(empty)));
    box->click();
    ASSERT_FALSE(box->isChecked());
    QTest::keyClicks(edit, QStringLiteral("X"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    box->click();
    EXPECT_TRUE(empty->GetName().IsEmpty());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(list->topLevelItem(dialog.FindRow(empty))->text(0), QStringLiteral("Untitled"));
}

// Without a current story nothing but OK works; a story not listed is
// forgotten; a story in a frame can be shown and edited.
TEST_F(TextManagerTest, EnabledStatesFollowTheCurrentStory)
{
    auto stray = Kernel::CPtr<Story::CStory>(new Story::CStory);
    TextManagerDlg dialog(&Doc(), &navigator, stray.get());
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetCurrentStory(), nullptr);
    for (UINT id : {UINT(TextManagerDlg::IDC_SHOW), UINT(TextManagerDlg::IDC_EDIT)})
        EXPECT_FALSE(Control<QPushButton>(dialog, id)->isEnabled()) << id;
    EXPECT_FALSE(Control<QCheckBox>(dialog, TextManagerDlg::IDC_DEFAULT_NAME)->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(dialog, TextManagerDlg::IDC_NAME)->isEnabled());

    QTreeWidget* list = dialog.GetList();
    list->setCurrentItem(list->topLevelItem(dialog.FindRow(nowhere)));
    EXPECT_TRUE(Control<QPushButton>(dialog, TextManagerDlg::IDC_SHOW)->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(dialog, TextManagerDlg::IDC_EDIT)->isEnabled());
    // No layout: no frame shows its first paragraph, so it cannot be edited.
    list->setCurrentItem(list->topLevelItem(dialog.FindRow(layoutless)));
    EXPECT_TRUE(Control<QPushButton>(dialog, TextManagerDlg::IDC_SHOW)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(dialog, TextManagerDlg::IDC_EDIT)->isEnabled());
}

// Showing a story selects it and its text up to the end of what its
// frame shows, its paragraph end left out.
TEST_F(TextManagerTest, ShowSelectsTheStoryAndItsShownText)
{
    TextManagerDlg dialog(&Doc(), &navigator, nowhere);
    ASSERT_TRUE(dialog.InitDialog());
    Control<QPushButton>(dialog, TextManagerDlg::IDC_SHOW)->click();
    EXPECT_EQ(navigator.shownStory, nowhere);
    EXPECT_EQ(navigator.shownObject, nullptr);
    EXPECT_EQ(navigator.selected.first, nowhere->begin());
    const int length = int(QStringLiteral("Standing nowhere").size());
    EXPECT_EQ(navigator.selected.second, Story::CLogPos(nowhere, 0, length));
}

// The windows layer's story editor, as the dialog reaches it: it records
// what it is asked to open.
class StoryEditorHost : public IWebEditHost
{
public:
    StoryEditorHost() { IWebEditHost::Set(this); }
    ~StoryEditorHost() override { IWebEditHost::Set(nullptr); }
    bool HasEditor(Editor editor) const override { return editor == Editor::StoryEditor; }
    bool ShowObject(StoryNavigator*, DrawObject*) override { return false; }
    bool ShowSpread(StoryNavigator*, Spread*) override { return false; }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos&) override { return false; }
    bool OpenEditor(StoryNavigator*, Request& request) override
    {
        opened.push_back(request.from);
        return true;
    }
    UINT GetEditCommandId(const DrawObject*) const override { return 0; }
    void PostCommand(UINT) override {}
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }

    std::vector<Story::CLogPos> opened;
};

// Editing opens the story editor at the story's start and closes with OK.
TEST_F(TextManagerTest, EditOpensTheStoryEditorAndCloses)
{
    StoryEditorHost host;
    ScriptedDialogs script;
    script.AnswerCancel(
        [&](QWidget& window) { Control<QPushButton>(window, TextManagerDlg::IDC_EDIT)->click(); });
    TextManagerDlg dialog(&Doc(), &navigator, missing);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(host.opened, (std::vector<Story::CLogPos>{missing->begin()}));
}

// A story in a frame inside nested warps is shown by its outermost warp;
// its text is still selected.
TEST_F(TextManagerTest, ShowingAWarpedStoryShowsTheOutermostWarp)
{
    Story::CStory* bent = AddFrame(-1, {{u"Bent", u"DejaVu Sans"}});
    auto* inner = new WarpObject;
    inner->AppendChild(frames[bent]);
    auto* outer = new WarpObject;
    outer->AppendChild(inner);
    Doc().GetSpreadOfPage(2)->GetNextLayer()->AddObject(outer, true);
    frames[bent]->Uncompose();
    frames[bent]->Compose();
    navigator.pages[bent] = 2;

    TextManagerDlg dialog(&Doc(), &navigator, bent);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(dialog.GetCurrentStory(), bent);
    EXPECT_TRUE(Control<QPushButton>(dialog, TextManagerDlg::IDC_EDIT)->isEnabled());
    Control<QPushButton>(dialog, TextManagerDlg::IDC_SHOW)->click();
    EXPECT_EQ(navigator.shownObject, outer);
    EXPECT_EQ(navigator.shownStory, nullptr);
    EXPECT_EQ(navigator.selected.second, Story::CLogPos(bent, 0, 4));
}

} // namespace

// The text manager as it opens (tests/data/golden/smalldialogs).
TEST_F(TextManagerTest, LooksAsBefore)
{
    TextManagerDlg dialog(&Doc(), &navigator, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.setFixedSize(dialog.size());
    ExpectShownLikeGolden(dialog, dialog, "smalldialogs/text-manager.png");
    dialog.hide();
}
