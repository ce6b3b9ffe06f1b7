/*
 * Lists the undo and redo cases for commands on links, anchors, connection points, the site tree,
 * site settings, HTML code and site folders. A row pairs a title with a setup that prepares the
 * fixture and a factory that makes the command, either for the labelled objects or, in the last
 * place, for the document as a whole. Factories look up objects that the setup made, so the setup
 * has to run first. The flag is false where the command is expected to change nothing. SiteRow,
 * SiteSetting, UserDetailsRow and FolderCmd shorten the rows that share a shape.
 */
#include "CommandUndoRedoRows.h"

namespace CommandUndoRedo {

// Hyperlinks, anchors, bookmarks, site tree and settings, HTML code, folders.
std::vector<CommandRow> LinkAndSiteCommandRows()
{
    // Building the list makes no command and touches no document: the lambdas run only when a row
    // is played. An empty {} in place of the first factory and of the labels marks a row that
    // gives its command through the last member instead.
    return {
        // --- hyperlinks, numbered links, anchors, connection points, bookmarks
        {"give an object a hyperlink",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(LinkFixtures::PageLink(2))); },
         {u"A"}},
        {"clear an object's hyperlink",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)); },
         {u"B"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"a hyperlink for two objects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(LinkFixtures::PageLink(2))); },
         {u"A", u"B"},
         false},
        // Only a numbered link changes: the dump must show them.
        {"set a numbered link",
         [](DocumentFixture&) {
             // The box "I" holds links 0 and 1, leading to pages 1 and 2. This replaces link 1, so
             // page 2 becomes page 0 while link 0 has to stay as it is.
             return Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(1, LinkFixtures::PageLink(0)));
         },
         {u"I"},
         true,
         LinkFixtures::WithIndexedLinks},
        {"clear a numbered link",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(0, nullptr)); },
         {u"I"},
         true,
         LinkFixtures::WithIndexedLinks},
        {"a number the object does not have",
         [](DocumentFixture&) {
             // The box has two links, so 1 is the highest valid number and 2 is the first one past
             // the end. The command has to turn it down rather than grow the list.
             return Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(2, LinkFixtures::PageLink(0)));
         },
         {u"I"},
         false,
         LinkFixtures::WithIndexedLinks},
        {"replace a link held in an item",
         [](DocumentFixture& fixture) {
             // The setup places a single bookmark, "To top", so the first child is the one wanted;
             // without that setup the cast would have nothing valid to work on.
             auto* bookmark = static_cast<Bookmark*>(fixture.GetDocument().GetBookmarkManager().GetFirstChild());
             // The command gets the address of the link inside the bookmark, not one belonging to
             // the selected object. The bookmark's link to anchor "top" on page 0 is replaced by
             // one to page 1.
             return Kernel::CPtr<SelectionCmd>(new HyperlinkTreeCmd(&bookmark->GetLink(), LinkFixtures::PageLink(1)));
         },
         {u"A"},
         true,
         LinkFixtures::WithAnchorsAndBookmark},
        {"add a connection point",
         [](DocumentFixture& fixture) {
             // The point is added to an object that no connector touches in this row, so no
             // existing port number has to move.
             return Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Add, new Port(fixture.Find(u"A"), CPoint(500, 700))));
         },
         {u"A"}},
        {"delete a connection point before another",
         [](DocumentFixture& fixture) {
             // Port 0 is the unjoined one that the setup below puts in front, so the deletion is
             // allowed even though a connector ends at the next port.
             return Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Delete, fixture.Find(u"A")->GetUserPort(0)));
         },
         {u"A"},
         true,
         [](DocumentFixture& fixture) {
             // This leaves A with the joined port first, at (1000, 1000), and a free one second,
             // at (2000, 3000).
             LinkFixtures::WithUserPorts(fixture);
             // The joined port is the later one: it is renumbered.
             DrawObject* a = fixture.Find(u"A");
             // Inserting at 0 pushes the others up: the new port is 0, the joined one 1 and the
             // last one 2. Deleting port 0 takes the joined port from 1 back to 0, and undo has to
             // bring it to 1 again, with the connector still attached to it.
             a->InsertUserPort(0, new Port(a, CPoint(4000, 4000)));
         }},
        {"a connection point a connector uses stays",
         [](DocumentFixture& fixture) {
             // Without the extra port of the row above, port 0 is the one that the links between A
             // and B name. Deleting it would leave them without an end, hence the expected
             // refusal.
             return Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Delete, fixture.Find(u"A")->GetUserPort(0)));
         },
         {u"A"},
         false,
         LinkFixtures::WithUserPorts},
        {"move a connection point",
         [](DocumentFixture& fixture) {
             // Port 1 is the free one at (2000, 3000), so the move to (9000, 8000) drags no
             // connector along.
             return Kernel::CPtr<SelectionCmd>(
                 new PortCmd(PortCmd::Move, fixture.Find(u"A")->GetUserPort(1), CPoint(9000, 8000)));
         },
         {u"A"},
         true,
         LinkFixtures::WithUserPorts},
        {"make an object an anchor",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"intro", 0)); },
         {u"C"}},
        // Only the exported id changes: the dump must show it.
        {"an anchor's name becomes its exported id",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"top", 0)); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorsAndBookmark},
        {"rename an anchor and the links to it",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"head")); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"rename an anchor and give it settings",
         [](DocumentFixture&) {
             // The same rename as in the row above, now with settings in the same command, so one
             // undo has to bring back both the old name and the old settings.
             auto* info = new AnchorInfo;
             info->SetAnchorTitle(u"Top of the page");
             return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"head", info));
         },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"remove an anchor and the links to it",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(true, false)); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"remove an anchor, its links going to its page",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(false, true)); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"delete a bookmark with the anchors only it named",
         {},
         {},
         true,
         LinkFixtures::WithAnchorsAndBookmark,
         [](DocumentFixture& fixture) {
             // The bookmark leads to "top" on page 0, a name carried by A and by two anchors in
             // the text of "T". With the last argument true those anchors go along with the
             // bookmark, and undo has to restore all of them.
             DornelDoc& doc = fixture.GetDocument();
             auto* bookmark = static_cast<Bookmark*>(doc.GetBookmarkManager().GetFirstChild());
             return Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&doc, bookmark, true));
         }},
        // --- site tree, site settings and user details
        SiteRow("add a blank web page as the home page", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    // No master, no offsite link and no neighbouring node are given, which makes
                    // the new page the home page. The -1 means that no existing page is copied.
                    return new AddWebPageCmd(fixture.GetDocument(), nullptr, nullptr, nullptr, false, -1, false, false);
                }),
        SiteRow("add a web page as the last child of a page", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    DornelDoc& doc = fixture.GetDocument();
                    // The node is the reference point and the true after it asks for a child
                    // instead of a sibling, so the page goes below page 0. It takes master 1 in
                    // place of the default.
                    return new AddWebPageCmd(doc, doc.GetMasterSpread(1), nullptr, SiteFixtures::PageNode(fixture, 0),
                                             true, -1, true, false);
                }),
        SiteRow("add a web page copying a page, its guides and HTML code", SiteFixtures::WithTemplatePage,
                [](DocumentFixture& fixture) {
                    // The sixth argument is now 0, the number of the page to copy. With the false
                    // before it, the new page becomes a sibling of page 0, not a child.
                    return new AddWebPageCmd(fixture.GetDocument(), nullptr, nullptr, SiteFixtures::PageNode(fixture, 0),
                                             false, 0, false, true);
                }),
        SiteRow("add a web page copying master page 0", SiteFixtures::WithTemplatePage,
                [](DocumentFixture& fixture) {
                    DornelDoc& doc = fixture.GetDocument();
                    // Master pages are numbered on from the ordinary ones in this argument, so the
                    // spread count itself means master 0: with three spreads, 3 is the first
                    // master. The new page itself is based on master 1, which keeps the copied
                    // page and the assigned master apart.
                    return new AddWebPageCmd(doc, doc.GetMasterSpread(1), nullptr, nullptr, false,
                                             doc.GetSpreadCount(), false, false);
                }),
        SiteRow("add an offsite link after a page", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    // An offsite link is a node in the tree with no page behind it. Given as the
                    // third argument, it is added in place of a page, here as a sibling after page
                    // 1.
                    auto* link = new WebTreeExternalLink(&fixture.GetDocument());
                    link->SetTitle(u"Shop");
                    return new AddWebPageCmd(fixture.GetDocument(), nullptr, link, SiteFixtures::PageNode(fixture, 1),
                                             false, -1, false, false);
                }),
        SiteRow("delete a page whose children stay", SiteFixtures::WithNestedSite,
                [](DocumentFixture& fixture) {
                    // The null target means that links to the deleted page are not sent to another
                    // one. The page has children in this setup, and they have to keep a place in
                    // the tree when their parent goes.
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0), nullptr,
                                                false);
                }),
        SiteRow("delete a page with links following another", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    // Here the third argument is a page, so links that led to page 1 have to lead
                    // to page 2 afterwards, and back to page 1 on undo.
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 1),
                                                SiteFixtures::PageNode(fixture, 2), false);
                }),
        SiteRow("delete a page and the anchor links to it", SiteFixtures::WithLinksToHomeAnchors,
                [](DocumentFixture& fixture) {
                    // The setup has links to anchors on the home page. Such an anchor disappears
                    // with its page, so the last argument asks for those links to be removed,
                    // although a target page is given too.
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0),
                                                SiteFixtures::PageNode(fixture, 2), true);
                }),
        SiteRow("delete the home page before an offsite link", SiteFixtures::WithOffsiteLinkSecond,
                [](DocumentFixture& fixture) {
                    // The node after the home page is an offsite link here, so the next node in
                    // the tree is not a page that could take over as home.
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0), nullptr,
                                                false);
                }),
        SiteRow("delete an offsite link", SiteFixtures::WithOffsiteLinkSecond,
                [](DocumentFixture& fixture) {
                    // The offsite link is reached as the sibling of the first node, as the setup
                    // puts it second. The cast is needed because GetNextSibling() is not typed as
                    // a WebTree.
                    WebTree* link = fixture.GetDocument().GetWebSiteProperties()->GetFirstNode();
                    return new DeleteWebPageCmd(fixture.GetDocument(), static_cast<WebTree*>(link->GetNextSibling()),
                                                nullptr, false);
                }),
        SiteRow("modify a page node's settings", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    // The new values start as a copy of the page's own node, so only the four
                    // settings changed below differ. The setters act on the copy, and the node in
                    // the tree stays as it is until the command runs.
                    auto* values = new WebTree(*SiteFixtures::PageNode(fixture, 1));
                    values->SetInNavigation(false);
                    values->SetNavDescription(u"About us");
                    values->SetSeparatorAfter(true);
                    values->SetChildAdded(1);
                    return new ModifyWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 1), values);
                }),
        SiteRow("move a page to be the first child of another", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    // Page 2 is the node moved and page 0 the new parent; the true asks for a
                    // child rather than a sibling.
                    return new MoveWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 2),
                                              SiteFixtures::PageNode(fixture, 0), true, false);
                }),
        SiteRow("move a page under its own child", SiteFixtures::WithNestedSite,
                [](DocumentFixture& fixture) {
                    // Page 1 lies below page 0 in this setup. Putting page 0 under it would make a
                    // ring cut off from the rest of the tree, so the move must be refused, which
                    // is what the false at the end of the row says.
                    return new MoveWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0),
                                              SiteFixtures::PageNode(fixture, 1), true, true);
                },
                false),
        SiteSetting("the site's favicon",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        // The icon is held as the base resource type that ResourceOutputPair
                        // takes. No output file goes with it, hence the null in the pair.
                        Kernel::CPtr<VorelGDI::DocResource> icon(new FileResource);
                        icon->SetFileName(u"favicon.ico");
                        command.SetFavIcon(ResourceOutputPair(icon, nullptr));
                    }),
        SiteSetting("the site's base address",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetBaseUrl(u"https://example.org/site", true);
                    }),
        SiteSetting("the site's analytics",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetAnalytics(true, 2, u"UA-1", u"abc");
                    }),
        SiteSetting("the site's code page and ids",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetCodePage(1252, false, true, false, true);
                    }),
        SiteSetting("the site's hyphenation tag",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetWriteWbrTag(false); }),
        SiteSetting("the navigation script's path",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetNavTreeFile(u"menu.js"); }),
        SiteSetting("the page file extension",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetPageFileExt(u"htm"); }),
        SiteSetting("the site's centring",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetCentre(false); }),
        SiteSetting("the resource name rules",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetResourceNameRules(true, true, false);
                    }),
        SiteSetting("the scheme match",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetSchemeMatch(true); }),
        SiteSetting("the site's author texts",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetAuthorInfo(u"Ada", u"(c) Ada", true);
                    }),
        SiteSetting("the upper-case warning",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetWarnUpperCase(false); }),
        SiteSetting("text lengths in points",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetTextAsPictures(false); }),
        SiteSetting("the picture optimisation",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetOptimise(3); }),
        SiteSetting("the sitemap's file name",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetSitemapFile(u"map.xml"); }),
        SiteSetting("the site's description",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetSiteDescription(u"A shop", u"shop, tea");
                    }),
        SiteSetting("the site's language",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetLanguage(u"de"); }),
        SiteSetting("the site's search-engine options",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetSearchEngineOptions(7, 2, 9); }),
        SiteSetting("the maps key",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetMapsKey(true, u"k-123"); }),
        SiteSetting("every site setting at once",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        // Six settings go into a single command, while the rows above use one
                        // setter each. This shows that the setters do not cancel one another and
                        // that one undo takes back the whole group.
                        command.SetBaseUrl(u"https://example.org", false);
                        command.SetPageFileExt(u"php");
                        command.SetSchemeMatch(true);
                        command.SetCentre(false);
                        command.SetLanguage(u"fr");
                        command.SetMapsKey(true, u"k");
                    }),
        UserDetailsRow("the user's home details",
                       [] {
                           // Values are set by their number in the details. Only two are given, so
                           // the remaining ones have to come through doing and undoing unchanged.
                           auto* home = new UserDetailsHomeCmd;
                           home->SetNewValue(0, u"Grace");
                           home->SetNewValue(8, u"grace@example.org");
                           home->SetNewWizardFlag(false);
                           return std::vector<Kernel::CPtr<DocumentCmd>>{Kernel::CPtr<DocumentCmd>(home)};
                       }),
        UserDetailsRow("the user's home, work and custom details",
                       [] {
                           // Three commands make up this row, one for each group of details. They
                           // are returned in the order home, work, custom, and undoing them has to
                           // restore all three groups.
                           auto* home = new UserDetailsHomeCmd;
                           home->SetNewValue(0, u"Grace");
                           auto* work = new UserDetailsWorkCmd;
                           work->SetNewValue(0, u"G. Hopper");
                           work->SetNewValue(19, u"desk@example.org");
                           auto* custom = new UserDetailsCustomCmd;
                           // A custom detail has a name of its own besides its value, so undo has
                           // two texts to restore for each number.
                           custom->SetNewDetail(22, u"Colour", u"green");
                           custom->SetNewDetail(23, u"Pet", u"cat");
                           return std::vector<Kernel::CPtr<DocumentCmd>>{Kernel::CPtr<DocumentCmd>(home),
                                                                         Kernel::CPtr<DocumentCmd>(work),
                                                                         Kernel::CPtr<DocumentCmd>(custom)};
                       }),
        // --- HTML code, HTML identity, attached files, site folders
        {"edit the HTML code of two owners",
         {},
         {},
         true,
         WithHtmlCode,
         [](DocumentFixture& fixture) {
             // Both edits go into one list and so into one command, although they belong to
             // different objects. One undo therefore has to restore the code of A and of B.
             HTMLAnnotationList items;
             items.AddElement(&fixture.Find(u"A")->GetAnnotationPart(), 1, u"<u>");
             items.AddElement(&fixture.Find(u"B")->GetAnnotationPart(), 6830, u"<!-- B -->");
             return Kernel::CPtr<DocumentCmd>(new EditAnnotationsCmd(items));
         }},
        {"edit an object's exported id",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             // One command class serves several kinds of edit, and the setter called on it decides
             // which. Without such a call it has nothing to do, as the row "an HTML attribute edit
             // of no kind" checks.
             auto* command = new EditHtmlAttributesCmd;
             command->SetObjectId(fixture.Find(u"A"), u"hero");
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"make an object a form label",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             auto* command = new EditHtmlAttributesCmd;
             command->SetFormLabel(fixture.Find(u"A"), true);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"edit an object's id writing",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             auto* command = new EditHtmlAttributesCmd;
             // The four writing flags are set in one call with differing values, so a mix-up
             // between the third and its neighbours would show in the dump.
             command->SetWriteIds(fixture.Find(u"A"), 1, 1, 0, 1);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"an HTML attribute edit of no kind",
         {},
         {},
         false,
         {},
         [](DocumentFixture&) { return Kernel::CPtr<DocumentCmd>(new EditHtmlAttributesCmd); }},
        // A's fill uses a resource that no list holds yet.
        {"list a made resource",
         {},
         {},
         true,
         [](DocumentFixture& fixture) {
             FillBitmap fill;
             fill.SetResource(PictureFixtures::Pixels(10, 10, u"made.png").get());
             fixture.Find(u"A")->SetBrushFill(&fill);
         },
         [](DocumentFixture& fixture) {
             // The resource is read back from A instead of being made again, so the command lists
             // the very one that the document uses.
             const auto* fill = dynamic_cast<const FillBitmap*>(fixture.Find(u"A")->GetBrushFill());
             std::vector<Kernel::CPtr<VorelGDI::DocResource>> made;
             // With any other kind of fill the list stays empty and the command has nothing to
             // register. The row would then fail on its expected change instead of following a
             // null pointer.
             if (fill)
                 made.emplace_back(fill->GetResource());
             return Kernel::CPtr<DocumentCmd>(
                 new RegisterResourcesCmd(fixture.GetDocument().GetResourceManager(), std::move(made)));
         }},
        {"replace an object's attached files",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // The form of the command that takes a list replaces the whole set: the setup's
             // "a.js" goes and "site.css" takes its place.
             ResourceOutputPairList files;
             Kernel::CPtr<FileResource> style(new FileResource());
             style->SetFileName(u"site.css");
             // A second CPtr is made here from the raw pointer of the first, because the pair
             // wants the base type. That works only if the count is kept in the object itself.
             files.Add(new ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(style.get()), nullptr));
             return Kernel::CPtr<DocumentCmd>(
                 new EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), files));
         }},
        {"replace one attached file",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // The setup attaches a single file, "a.js", at index 0. Only that entry is exchanged,
             // in contrast to the row above, which hands over a new list.
             Kernel::CPtr<FileResource> script(new FileResource());
             script->SetFileName(u"b.js");
             return Kernel::CPtr<DocumentCmd>(
                 new EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), 0,
                                            Kernel::CPtr<VorelGDI::DocResource>(script.get())));
         }},
        {"an attached file past the end",
         {},
         {},
         false,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // With one attached file, index 0 is the last valid one and 1 is just past the end.
             // The resource needs no name, as it must never be attached.
             Kernel::CPtr<FileResource> script(new FileResource());
             return Kernel::CPtr<DocumentCmd>(
                 new EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), 1,
                                            Kernel::CPtr<VorelGDI::DocResource>(script.get())));
         }},
        {"add a site folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // The lambda hands back the setter's own result, which tells whether the edit was
             // accepted. The new folder goes below "img/", giving "img/new/" beside "img/sub/".
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetAdd(LinkFixtures::Folder(fixture, u"img/"), u"new");
             });
         }},
        {"delete a site folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture,
                              [&](EditWebSiteDirectoryCmd& c) { return c.SetDelete(LinkFixtures::Folder(fixture, u"img/")); });
         }},
        {"rename a site folder with its output",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // The setup saves A's link output in "img/" and a picture in "img/sub/". Renaming the
             // folder to "pics" has to carry both paths along, so the picture's becomes
             // "pics/sub/".
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetRename(LinkFixtures::Folder(fixture, u"img/"), u"pics");
             });
         }},
        {"move a site folder with its output",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // "img/sub/" moves directly below the root and becomes "sub/". The picture saved
             // there has to follow, while the link output in "img/" stays where it is.
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetMove(LinkFixtures::Folder(fixture, u"img/sub/"), fixture.GetDocument().GetWebRootDir());
             });
         }},
        {"make a folder the pictures' folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetImageFolder(LinkFixtures::Folder(fixture, u"img/"));
             });
         }},
        {"make a folder the scripts' folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetScriptFolder(LinkFixtures::Folder(fixture, u"img/sub/"));
             });
         }},
        // Only the folder's mark changes: the dump must show the folders.
        {"hide a folder from search engines",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetSearchExclusion(LinkFixtures::Folder(fixture, u"img/sub/"));
             });
         }},
        {"a folder name that leaves the site is refused",
         {},
         {},
         false,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // "../x" would climb out of the site's root, so SetRename() returns false. The result
             // is negated, so the lambda reports true exactly when the name is refused, and the
             // folders must stay unchanged.
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return !c.SetRename(LinkFixtures::Folder(fixture, u"img/"), u"../x");
             });
         }},
        {"insert an anchor in text",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             // Equal positions make an empty range, an insertion point. The setup's anchor takes
             // position 0 and "back" 1 to 4, so 5 lies between "back" and the space. The old name
             // is empty because there is no anchor to change.
             return LinkFixtures::OnText(fixture,
                                         new StoryAnchorCmd(&fixture.GetDocument(), true, fixture.Find(u"T"),
                                                            CString(), u"end", AnchorInfo()),
                                         5, 5);
         }},
        {"modify an anchor in text and the links to it",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             // The range 0 to 1 covers just the anchor glyph at the start of the text. The links
             // to "top" on B and in the text have to become links to "head" with it.
             AnchorInfo info;
             info.SetAnchorTitle(u"Head");
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), false, fixture.Find(u"T"), u"top", u"head", info),
                 0, 1);
         }},
        {"remove an anchor from text",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             // Both flags are false, so only the anchor goes and the links to it are left alone.
             // The next two rows set one flag each.
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), fixture.Find(u"T"), u"top", false, false), 0, 1);
         }},
        {"remove an anchor from text and its links",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             // The first flag is true: the links on B and in the text are removed together with
             // the anchor.
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), fixture.Find(u"T"), u"top", true, false), 0, 1);
         }},
        {"remove an anchor from text, its links going to its page",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             // The second flag is true: the links stay but lose the anchor's name and lead to page
             // 0 as a whole.
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), fixture.Find(u"T"), u"top", false, true), 0, 1);
         }},
        {"a sibling's name in other case is refused",
         {},
         {},
         false,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             // "img" already exists below the root, and "IMG" differs from it only in case, which
             // would clash where file names ignore case. SetAdd() has to return false, and the
             // negation turns that into the expected result.
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return !c.SetAdd(fixture.GetDocument().GetWebRootDir(), u"IMG");
             });
         }},
    };
}

} // namespace CommandUndoRedo
