// Script navigation bars: their stored form, shared style and tree assets,
// registration with them, previews and the placeholder on the page; and
// the styles' naming rules and undoable edit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <memory>

#include "../../model/GoldenImage.h"
#include "../objects/NavSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "document/web/DocAssetManager.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/RefRawData.h"
#include "support/RenderedOnWhite.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleEditCmd.h"
#include "web/navbars/assets/NavBarStyleNaming.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/objects/GeneratedObjectRefresh.h"

namespace {

// Goes through UTF-8 so that the checks can compare with plain literals and print both sides
// readably.
std::string S(const CString& text)
{
    return text.ToQString().toStdString();
}

// The style gets no option tree, and a test that needs one sets it afterwards. An empty id is
// allowed and is filled in when the style enters a document.
Kernel::CPtr<NavBarStyleDocAsset> StyleAsset(const char16_t* name, const char16_t* id, const char16_t* type)
{
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
    auto* style = new NavBarStyle;
    style->SetName(CString(name));
    style->SetId(CString(id));
    style->SetType(CString(type));
    asset->SetStyle(style, true);
    return asset;
}

// The caller owns the bar. Tests either wrap it in a unique_ptr or add it to a layer; those that
// delete it while the document lives call Unlink first.
ScriptNavBarObject* NewBar(const char16_t* description = u"Tabs")
{
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"tabs"));
    bar->SetNavBarDescription(CString(description));
    bar->SetEntryPoint(CString(u"TabsBar"));
    auto* tree = new ScriptNavBarOptionTreeRoot;
    tree->GetOptionList().Append(
        new ScriptNavBarOptionBool(CString(u"vertical"), CString(u"Vertical"), false, true,
                                   ScriptNavBarExportMethod::Normal, true));
    // The tree is deleted on the next line, so the bar has to be left with a tree of its own. This
    // differs from a style's SetOptionTree with true, after which the caller must not delete the
    // tree.
    bar->SetOptionTree(tree);
    delete tree;
    return bar;
}

// The bar's stored XML.
QByteArray StoredBar(ScriptNavBarObject& bar, bool writesAll = false)
{
    // With writesAll false, values equal to their defaults are left out; with true they are
    // written as well. Tests run both, since the reader has to give the same bar from either form.
    VCClassPropertySession write(nullptr, writesAll, false);
    write.GetRoot()->PutObject(bar.GetRuntimeClassName(), &bar);
    return VCPropertyXml::Write(*write.GetRoot());
}

// A bar read from the XML by a reader of the document.
std::unique_ptr<ScriptNavBarObject> ReadBar(const QByteArray& xml, DornelDoc* document)
{
    // The document decides how much the reader does: given one, bars with equal styles share an
    // asset and a script named by its file is looked up. With null the bar is read on its own.
    VCClassPropertySession read(document, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    // TakeObject hands over the object it made, and the unique_ptr passes it on to the caller. If
    // the XML holds no bar the result is null, so callers check it before use.
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(ScriptNavBarObject)))
        return nullptr;
    return std::unique_ptr<ScriptNavBarObject>(dynamic_cast<ScriptNavBarObject*>(handler));
}

// Stands in for the real renderer and notes which bars it is given, without making a picture. It
// installs itself for its own lifetime, so the queue holds no pointer to it afterwards. Tests
// declare it after the site, so it is gone before the document and its bars are destroyed.
struct RecordingRenderer : INavBarPreviewRenderer
{
    RecordingRenderer() { NavBarPreviewQueue::InstallRenderer(this); }
    ~RecordingRenderer() override { NavBarPreviewQueue::InstallRenderer(nullptr); }
    // True tells the queue that the work was taken on. As nothing ever finishes it, the bar stays
    // busy until the test calls SetPreviewBusy(false).
    bool StartPreview(ScriptNavBarObject& bar, DrawObject*) override
    {
        started.push_back(&bar);
        return true;
    }
    void CancelPreview(ScriptNavBarObject& bar) override { cancelled.push_back(&bar); }
    // The page is kept with the bar because the refresh test checks that the bar's own spread is
    // passed along.
    bool RenderNow(ScriptNavBarObject& bar, DrawObject* page) override
    {
        rendered.emplace_back(&bar, page);
        return true;
    }
    std::vector<ScriptNavBarObject*> started;
    std::vector<ScriptNavBarObject*> cancelled;
    std::vector<std::pair<ScriptNavBarObject*, DrawObject*>> rendered;
};

} // namespace

TEST(ScriptNavBar, ANewBarIsItsNaturalSizeAndDescribesItsType)
{
    std::unique_ptr<ScriptNavBarObject> bar(NewBar());
    const VCRect box = bar->GetBBox(true);
    EXPECT_EQ(box.Width(), 150000);
    EXPECT_EQ(box.Height(), 75000);
    EXPECT_EQ(S(bar->GetDescription()), "Navigation Bar Tabs");
    // The new box is 300000 by 30000, which is 307500 - 7500 by 37500 - 7500. The shape goes from
    // 2:1 to 10:1, so false here lets width and height scale apart.
    bar->FitToRect(CRect(7500, 7500, 307500, 37500), false);
    EXPECT_EQ(bar->GetBBox(true).Width(), 300000);
    EXPECT_EQ(bar->GetBBox(true).Height(), 30000);
}

TEST(ScriptNavBar, ANewBarDrawsItsLabelledPlaceholder)
{
    std::unique_ptr<ScriptNavBarObject> bar(NewBar());
    // 750 units a pixel: the natural box fills the picture.
    const QImage image =
        RenderedOnWhite(*bar, 150, 75, bar->GetLocalTransform(), [](VorelGDI::CRenderContextStack& context) {
            context.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        });
    // The comparison is with a stored picture, so a deliberate change to the placeholder's look
    // needs a new golden file. The draw mode is part of what that picture records.
    ExpectMatchesGolden(image, "script-navbar-placeholder.png");
}

TEST(ScriptNavBar, StoredFormLeavesDefaultsOutAndReadsThemBack)
{
    std::unique_ptr<ScriptNavBarObject> bar(new ScriptNavBarObject);
    const QString xml = QString::fromUtf8(StoredBar(*bar));
    // The category id is written even for a new bar, unlike the other two, because a reader that
    // finds no entry takes 0, as the end of this test shows.
    EXPECT_TRUE(xml.contains(u"CategoryId"_qs));
    EXPECT_FALSE(xml.contains(u"IncludeChildren"_qs));
    EXPECT_FALSE(xml.contains(u"ScriptName"_qs));

    std::unique_ptr<ScriptNavBarObject> full(NewBar());
    // The values from here on differ from those of a new bar, so that a property dropped on
    // writing or reading cannot pass by falling back to its default.
    full->SetIncludeChildren(false);
    full->SetCategoryId(4);
    full->SetCategoryPriority(CString(u"02"));
    full->SetNoScriptEntryPoint(CString(u"TabsStatic"));
    CStringArray others;
    others.Add(CString(u"tab-left.png"));
    others.Add(CString(u"tab-right.png"));
    full->SetOtherResources(others);
    full->SetFactoryType(NavBarObject::ChildLevel);
    full->SetHorizontal(true);
    for (bool writesAll : {false, true}) {
        std::unique_ptr<ScriptNavBarObject> back = ReadBar(StoredBar(*full, writesAll), nullptr);
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->GetIncludeChildren());
        EXPECT_EQ(S(back->GetScriptName()), "tabs");
        // An empty category takes the script name.
        EXPECT_EQ(S(back->GetCategory()), "tabs");
        EXPECT_EQ(back->GetCategoryId(), 4);
        EXPECT_EQ(S(back->GetCategoryPriority()), "02");
        EXPECT_EQ(S(back->GetEntryPoint()), "TabsBar");
        EXPECT_EQ(S(back->GetNoScriptEntryPoint()), "TabsStatic");
        // The size is asserted first because the next line indexes the second entry, which would
        // be out of range if the list came back short.
        ASSERT_EQ(back->GetOtherResources().GetSize(), 2);
        EXPECT_EQ(S(back->GetOtherResources()[1]), "tab-right.png");
        EXPECT_EQ(back->GetFactoryType(), NavBarObject::ChildLevel);
        EXPECT_TRUE(back->GetHorizontal());
        ASSERT_TRUE(back->GetOptionTree());
        EXPECT_TRUE(back->GetOptionTree()->IsEqual(*full->GetOptionTree()));
    }
    // A bar stored without "CategoryId" reads 0.
    QString noId = QString::fromUtf8(StoredBar(*full));
    // Renaming the key keeps the XML well formed but hides the entry from the reader. The bar was
    // stored with 4, so reading 0 shows that the value came from the missing key.
    noId.replace(u"CategoryId"_qs, u"SomethingElse"_qs);
    std::unique_ptr<ScriptNavBarObject> old = ReadBar(noId.toUtf8(), nullptr);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->GetCategoryId(), 0);
}

TEST(ScriptNavBar, BarsReadWithEqualStylesShareOneAsset)
{
    NavSiteFixture site;
    std::unique_ptr<ScriptNavBarObject> first(NewBar());
    // The two bars get separate assets with the same name, id and type, so any sharing after the
    // read is the reader's doing.
    first->SetNavBarStyleDocAsset(StyleAsset(u"Blue-1", u"tabs1", u"tabs").get());
    std::unique_ptr<ScriptNavBarObject> second(NewBar());
    second->SetNavBarStyleDocAsset(StyleAsset(u"Blue-1", u"tabs1", u"tabs").get());
    // Both reads are given the same document. The first brings its style in, and the second finds
    // an equal one there and takes that asset instead of adding its own.
    std::unique_ptr<ScriptNavBarObject> readFirst = ReadBar(StoredBar(*first), &site.doc);
    std::unique_ptr<ScriptNavBarObject> readSecond = ReadBar(StoredBar(*second), &site.doc);
    ASSERT_TRUE(readFirst && readSecond);
    ASSERT_TRUE(readFirst->GetNavBarStyleDocAsset());
    EXPECT_EQ(readFirst->GetNavBarStyleDocAsset(), readSecond->GetNavBarStyleDocAsset());
    NavBarStyleAssets styles;
    ListStyleAssets(&site.doc, styles);
    EXPECT_EQ(styles.size(), 1u);
    // Both read bars hear of an edit of the style; a bar that goes leaves.
    EXPECT_EQ(readFirst->GetNavBarStyleDocAsset()->GetUserCount(), 2);
    // Deleting a read bar has to sign it off from the asset; otherwise the asset would go on
    // notifying a bar that no longer exists. The count falls from 2 to 1 and the other bar stays
    // signed on.
    readSecond.reset();
    EXPECT_EQ(readFirst->GetNavBarStyleDocAsset()->GetUserCount(), 1);
}

TEST(ScriptNavBar, RegistersWithItsAssetsOnlyInADocument)
{
    NavSiteFixture site;
    Kernel::CPtr<NavBarStyleDocAsset> style = StyleAsset(u"Blue", u"", u"tabs");
    auto* bar = NewBar();
    bar->SetNavBarStyleDocAsset(style.get());
    // Setting the asset on a bar outside a document does not register it, which is why the user
    // count is still 0.
    EXPECT_FALSE(bar->IsStyleRegistered());
    EXPECT_EQ(style->GetUserCount(), 0);
    // The bar has to be in the page's tree before OnReturnedToDocument is called, since it is
    // through the page that it belongs to a document.
    site.PageSpread(NavSiteFixture::About)->GetNextLayer()->AddObject(bar, true);
    bar->OnReturnedToDocument();
    EXPECT_TRUE(bar->IsStyleRegistered());
    EXPECT_EQ(style->GetUserCount(), 1);
    // Entering the document gave the style an id of its type.
    EXPECT_EQ(S(style->GetStyle()->GetId()), "tabs1");
    // Leaving and returning must balance: the count goes from 1 to 0 here, and the bar signs on
    // again below so that it hears of the edit.
    bar->OnRemovedFromDocument();
    EXPECT_EQ(style->GetUserCount(), 0);
    bar->OnReturnedToDocument();
    // A style edit reaches the bar: its fresh preview goes.
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    // The bar needs a picture before the edit, or the check for a missing fresh preview would pass
    // without the edit having reached it.
    bar->SetPreview(picture.get());
    {
        // The block ends the transaction before the checks and before Undo, so the edit is
        // complete on the command stack by then.
        CmdTransaction transaction(&site.doc, CString());
        // The change is made on a clone and handed to the command. Editing the asset's own style
        // directly would leave no old state for Undo to bring back.
        auto* edited = style->GetStyle()->Clone();
        edited->SetName(CString(u"Green"));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavBarStyleEditCmd(style.get(), edited)));
    }
    EXPECT_EQ(S(style->GetStyle()->GetName()), "Green");
    EXPECT_EQ(bar->GetFreshPreview(), nullptr);
    VCCmdStack& stack = *site.doc.GetCmdStack();
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(S(style->GetStyle()->GetName()), "Blue");
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(S(style->GetStyle()->GetName()), "Green");
    // A bar deleted with its page leaves no user behind.
    bar->Unlink();
    delete bar;
}

TEST(ScriptNavBar, PreviewsAreQueuedAndHandedToTheRenderer)
{
    NavSiteFixture site;
    RecordingRenderer renderer;
    auto* bar = NewBar();
    site.PageSpread(NavSiteFixture::About)->GetNextLayer()->AddObject(bar, true);
    // Adding a bar to a page does not queue it by itself; that happens in EnsureUpToDate, which
    // the test calls next.
    EXPECT_FALSE(NavBarPreviewQueue::Get().IsQueued(bar));
    EXPECT_FALSE(bar->IsUpToDate());
    ASSERT_TRUE(bar->EnsureUpToDate());
    EXPECT_TRUE(NavBarPreviewQueue::Get().IsQueued(bar));
    // A queued bar already counts as up to date, although it has no picture yet. A refresh
    // therefore need not ask for it again.
    EXPECT_TRUE(bar->IsUpToDate());
    // Idle time moves the bar from the queue to the renderer and marks it busy. That mark stays
    // until the picture is set and the test clears it by hand.
    ASSERT_TRUE(NavBarPreviewQueue::Get().OnIdle());
    ASSERT_EQ(renderer.started.size(), 1u);
    EXPECT_TRUE(bar->IsPreviewBusy());
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    bar->SetPreview(picture.get());
    bar->SetPreviewBusy(false);
    EXPECT_TRUE(bar->IsUpToDate());
    // A change drops the fresh picture and queues a new one.
    bar->Invalidate();
    EXPECT_EQ(bar->GetFreshPreview(), nullptr);
    EXPECT_FALSE(bar->IsUpToDate());
    // The bar is queued a second time on purpose for the end of the test: deleting it while it
    // waits must take it out of the queue. The queue is shared by the whole program, so a leftover
    // pointer would be met by a later test.
    bar->EnsureUpToDate();
    EXPECT_TRUE(NavBarPreviewQueue::Get().IsQueued(bar));
    bar->Unlink();
    delete bar;
    EXPECT_EQ(NavBarPreviewQueue::Get().GetCount(), 0);
}

// A refresh that may keep the user waiting makes each stale bar's picture
// before it ends; the others leave it to idle time.
TEST(ScriptNavBar, AnInteractiveRefreshRendersStaleBarsAtOnce)
{
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive ? "interactive" : "not interactive");
        NavSiteFixture site;
        RecordingRenderer renderer;
        Spread* about = site.PageSpread(NavSiteFixture::About);
        // This bar never gets an EnsureUpToDate call before the refresh, so it has neither a
        // picture nor a place in the queue. The other one is queued and started first, which
        // leaves it busy.
        auto* stale = NewBar();
        about->GetNextLayer()->AddObject(stale, true);
        auto* fresh = NewBar();
        about->GetNextLayer()->AddObject(fresh, true);
        ASSERT_TRUE(fresh->EnsureUpToDate());
        ASSERT_TRUE(NavBarPreviewQueue::Get().OnIdle());
        // Shows that idle time started just the one bar, so that whatever happens to the stale one
        // below is the work of the refresh.
        ASSERT_EQ(renderer.started, std::vector<ScriptNavBarObject*>{fresh});

        RefreshSpread(&site.doc, about, false, interactive);
        using Rendered = std::vector<std::pair<ScriptNavBarObject*, DrawObject*>>;
        // An interactive refresh renders the stale bar directly and passes its spread as the page.
        // Otherwise nothing is rendered, and the bar waits in the queue instead, as the next check
        // shows.
        const Rendered expected = interactive ? Rendered{{stale, about}} : Rendered{};
        EXPECT_EQ(renderer.rendered, expected);
        EXPECT_EQ(NavBarPreviewQueue::Get().IsQueued(stale), !interactive);
        EXPECT_FALSE(NavBarPreviewQueue::Get().IsQueued(fresh)) << "a bar being rendered is left alone";
        // The recording renderer finishes nothing, so the busy mark is cleared by hand before the
        // bar is destroyed with the document.
        fresh->SetPreviewBusy(false);
    }
}

// A type stored with the older "ScriptFileName" takes the file of that name
// in the types folder each time a document reads it, so a changed script
// reaches the catalogue without the type file being saved again.
TEST(ScriptNavBar, AScriptNamedByItsFileIsReadFromTheTypesFolderEachTime)
{
    TempDir dir;
    // The trailing slash is needed, because the script's path is made below by simply appending
    // "tabs.js" to this text.
    const QString types = dir.File(QStringLiteral("types/"));
    ASSERT_TRUE(QDir().mkpath(types));
    const QString install = dir.File(QStringLiteral("share/registry.txt"));
    {
        // The registry object lives just for this block, so it is done with the file before the
        // application's registry is pointed at it.
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(install));
        ASSERT_TRUE(registry.Set(u"Directories", u"ScriptNavBarDir", CString(types)));
    }
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user/registry.txt")), install);
    const auto writeScript = [&](const QByteArray& text) {
        QFile file(types + QStringLiteral("tabs.js"));
        // Truncate makes the second text replace the first instead of overwriting part of it. The
        // file object closes at the end of the lambda, so the text is on disk before a bar is
        // read.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    std::unique_ptr<ScriptNavBarObject> stored(NewBar());
    QByteArray xml = StoredBar(*stored);
    ASSERT_FALSE(xml.contains("key=\"Script\""));
    // This must match the stored XML to the letter. A replace that finds nothing would change
    // nothing without a word, so the presence of the entry is asserted first.
    const QByteArray entry("<value key=\"EntryPoint\" type=\"string\">TabsBar</value>");
    ASSERT_TRUE(xml.contains(entry)) << xml.toStdString();
    xml.replace(entry, entry + "<value key=\"ScriptFileName\" type=\"string\">tabs.js</value>");
    // Each call reads the same XML into a new document, so a script kept by an earlier document
    // cannot be mistaken for a fresh read. The bytes are returned by value, as the bar and the
    // site end with the call.
    const auto scriptRead = [&]() -> QByteArray {
        NavSiteFixture site;
        std::unique_ptr<ScriptNavBarObject> bar = ReadBar(xml, &site.doc);
        if (!bar || !bar->GetScript() || !bar->GetScript()->GetResourceData())
            return "(none)";
        return bar->GetScript()->GetResourceData()->GetBytes();
    };
    EXPECT_EQ(scriptRead(), "(none)") << "no such file: no script, and no message";
    writeScript("function TabsBar() {}");
    EXPECT_EQ(scriptRead(), "function TabsBar() {}");
    writeScript("function TabsBar() { /* changed */ }");
    EXPECT_EQ(scriptRead(), "function TabsBar() { /* changed */ }");
    // The file paths are set for the whole program. Without this, later tests would go on using
    // registry files in this test's temporary folder.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

TEST(ScriptNavBar, AFlashStyleMakesAFlashBar)
{
    std::unique_ptr<ScriptNavBarObject> bar(NewBar());
    EXPECT_FALSE(bar->IsFlash());
    Kernel::CPtr<NavBarStyleDocAsset> style = StyleAsset(u"Movie", u"m1", u"tabs");
    auto* tree = new ScriptNavBarOptionTreeRoot;
    // The type is "tabs" and not "flash", so it is the resource file option in the style's tree
    // that makes the difference. The bar's own tree holds just a bool option.
    tree->GetOptionList().Append(new ScriptNavBarOptionResourceFile);
    style->GetStyle()->SetOptionTree(tree, true);
    bar->SetNavBarStyleDocAsset(style.get());
    EXPECT_TRUE(bar->IsFlash());
}

TEST(NavBarStyles, NamesAndIdsAreMadeUniqueAmongTheirList)
{
    // The lowest free number is taken: with Blue-1 and Blue-3 in use, a second Blue-3 becomes
    // Blue-2. A name without a number gets one even when nothing clashes, so Blue becomes Blue-1.
    // With nothing before the dash the style's type is used, which gives tabs-1.
    const struct
    {
        std::vector<const char16_t*> others;
        const char16_t* name;
        const char* unique;
    } names[] = {
        {{u"Blue-1", u"Blue-3"}, u"Blue-3", "Blue-2"},
        {{}, u"Blue", "Blue-1"},
        {{}, u"-", "tabs-1"},
    };
    for (const auto& row : names) {
        NavBarStyleAssets list;
        for (const char16_t* other : row.others)
            list.push_back(StyleAsset(other, u"", u"tabs"));
        Kernel::CPtr<NavBarStyleDocAsset> asset = StyleAsset(row.name, u"", u"tabs");
        // The asset stands in the list it is checked against, as it would among a document's
        // styles, so the naming has to leave it out when it looks for clashes.
        list.push_back(asset);
        MakeUniqueStyleName(list, asset.get());
        EXPECT_EQ(S(asset->GetStyle()->GetName()), row.unique);
    }
    Kernel::CPtr<NavBarStyleDocAsset> only = StyleAsset(u"x", u"tabs1", u"tabs");
    // Alone in its list the asset keeps tabs1, so its own id is not taken for a clash. Once
    // another asset holds the same id it moves on to tabs2, and the one passed as second argument
    // is the one renamed.
    NavBarStyleAssets alone{only};
    MakeUniqueStyleId(alone, only.get());
    EXPECT_EQ(S(only->GetStyle()->GetId()), "tabs1");
    NavBarStyleAssets two{StyleAsset(u"y", u"tabs1", u"tabs"), only};
    MakeUniqueStyleId(two, only.get());
    EXPECT_EQ(S(only->GetStyle()->GetId()), "tabs2");
}

TEST(NavBarStyles, OptionScriptAndStoredForm)
{
    Kernel::CPtr<NavBarStyleDocAsset> asset = StyleAsset(u"Blue", u"tabs1", u"tabs");
    CString script;
    CString css;
    NameValueList flashVars;
    // The style has no option tree yet, which is written as the script text "null" rather than as
    // an empty text.
    asset->GetStyle()->WriteOptionsScript(script, css, flashVars, nullptr, false, nullptr);
    EXPECT_EQ(S(script), "null");
    auto* tree = new ScriptNavBarOptionTreeRoot;
    tree->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"b"), CString(), false, true,
                                                            ScriptNavBarExportMethod::Normal, true));
    asset->GetStyle()->SetOptionTree(tree, true);
    // The same string is passed again and ends up with just the new text, so the call replaces
    // what was there and does not append to "null".
    asset->GetStyle()->WriteOptionsScript(script, css, flashVars, nullptr, false, nullptr);
    EXPECT_EQ(S(script), "{'b':true}");
    for (bool writesAll : {false, true}) {
        std::unique_ptr<NavBarStyleDocAsset> back = PropertyRoundTrip<NavBarStyleDocAsset>(*asset, writesAll);
        ASSERT_TRUE(back && back->GetStyle());
        EXPECT_TRUE(back->IsEqual(*asset));
    }
}

// A bar moved on the page goes on showing its picture while a new one is
// made, never its placeholder; a picture that cannot be made leaves the
// placeholder.
TEST(ScriptNavBar, AMovedBarIsDrawnAsItselfWhileItsPictureIsRemade)
{
    NavSiteFixture site;
    RecordingRenderer renderer;
    auto* bar = NewBar();
    site.PageSpread(NavSiteFixture::About)->GetNextLayer()->AddObject(bar, true);
    TempDir dir;
    const QString file = dir.File(QStringLiteral("bar.png"));
    // A flat colour that can be told from the placeholder makes one pixel enough to see which of
    // the two was drawn.
    QImage green(150, 75, QImage::Format_RGB32);
    green.fill(qRgb(20, 160, 40));
    ASSERT_TRUE(green.save(file, "PNG"));
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    ASSERT_TRUE(picture->Create(CString(file), true, nullptr));
    // Loads the picture now, so that a file that cannot be read fails here and not later as a bar
    // drawn with its placeholder.
    ASSERT_TRUE(picture->GetBitmap(true));
    bar->SetPreview(picture.get());
    // In the bar's own space, wherever it stands.
    const auto drawn = [&] { return RenderedOnWhite(*bar, 150, 75, V2DLtGeneral()); };
    const QImage before = drawn();
    // The pixel is the centre of the 150 by 75 picture.
    EXPECT_EQ(before.pixel(75, 37), qRgb(20, 160, 40)) << "the picture is drawn";

    // A pure shift by 30000 and 15000 that leaves the size alone, so the old picture still fits
    // the bar.
    bar->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, 30000, 15000), 0);
    bar->InvalidateBounds(DrawObject::InvalidateDelay);
    EXPECT_EQ(drawn(), before) << "moved, the bar still shows its picture";
    // The old picture has to survive both steps, the invalidation above and the queueing here. It
    // goes when a new one is set.
    bar->EnsureUpToDate();
    EXPECT_TRUE(NavBarPreviewQueue::Get().IsQueued(bar)) << "a new picture is on its way";
    EXPECT_EQ(drawn(), before);

    // A null picture stands for a failed attempt. It clears the old one as well, so the bar does
    // not go on showing a state that is out of date.
    bar->SetPreview(nullptr);
    EXPECT_NE(drawn().pixel(75, 37), qRgb(20, 160, 40)) << "no picture could be made: the placeholder";
    bar->Unlink();
    delete bar;
}
