/*
 * Runs two undoable commands that edit lists of file resources, one working on a document's site
 * list and the other on a list handed to its setter. Both are checked through Do, Undo, Redo and a
 * second Undo. Listed flattens a list to text, so a single string comparison covers membership,
 * order and published names. Each table row sets up a fresh command through a callable, since the
 * setters take different arguments. The site test reuses one list for all its rows, so a row has
 * to leave that list as it found it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/web/EditFileResourceListCmd.h"
#include "commands/web/EditSiteResourceListCmd.h"
#include "document/DornelDoc.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebOutputFile.h"
#include "support/document/DocumentFixture.h"

namespace {

Kernel::CPtr<VorelGDI::DocResource> Resource(const char16_t* name)
{
    // Only the file name is set, because Listed tells resources apart by nothing else. The
    // returned pointer can go into several pairs, as the twice-listed a.css does further down.
    Kernel::CPtr<VorelGDI::DocResource> resource(new FileResource);
    resource->SetFileName(CString(name));
    return resource;
}

// The list's resources by file name, each with the name it publishes as.
std::string Listed(const ResourceOutputPairList& list)
{
    std::string out;
    for (int i = 0; i < list.GetSize(); ++i) {
        const ResourceOutputPair* entry = list.GetAt(i);
        out += entry->GetResource()->GetFileName().ToUtf8().toStdString();
        // An entry without a published name prints its file name alone. A pair of a.css published
        // as style.css followed by a plain b.js gives "a.css=style.css b.js ", with a space after
        // the last entry too.
        if (!entry->GetOutputFile().GetName().IsEmpty())
            out += "=" + entry->GetOutputFile().GetName().ToUtf8().toStdString();
        out += " ";
    }
    return out;
}

// Each change of the site's resource list is undone to the list as it was,
// order and published names included, and redone again.
TEST(EditSiteResourceListCmdTest, UndoGivesTheListBackInItsOrder)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    // Fetched once and read after each command, so the commands have to change this very list in
    // place.
    ResourceOutputPairList* list = doc.GetSiteResources();
    ASSERT_NE(list, nullptr);
    const Kernel::CPtr<VorelGDI::DocResource> a = Resource(u"a.css");
    const Kernel::CPtr<VorelGDI::DocResource> b = Resource(u"b.js");
    const Kernel::CPtr<VorelGDI::DocResource> c = Resource(u"c.txt");
    WebOutputFile named;
    named.SetName(CString(u"style.css"));
    list->Add(new ResourceOutputPair(a, &named));
    list->Add(new ResourceOutputPair(b, nullptr));
    list->Add(new ResourceOutputPair(c, nullptr));
    const std::string before = Listed(*list);
    // Also shows that the fixture's site list began empty: an entry already there would shift the
    // index that the replacing row uses.
    ASSERT_EQ(before, "a.css=style.css b.js c.txt ");

    struct Row
    {
        const char* name;
        std::function<void(EditSiteResourceListCmd&)> set;
        const char* done;
        const char* description;
    };
    const Kernel::CPtr<VorelGDI::DocResource> d = Resource(u"d.png");
    // The replacing row counts from zero: index 1 is b.js, so d.png lands between a.css and c.txt.
    const Row rows[] = {
        {"the first deleted", [&](EditSiteResourceListCmd& cmd) { cmd.SetDelete(a); }, "b.js c.txt ",
         "Delete Site Resource file"},
        {"the middle deleted", [&](EditSiteResourceListCmd& cmd) { cmd.SetDelete(b); }, "a.css=style.css c.txt ",
         "Delete Site Resource file"},
        {"one added", [&](EditSiteResourceListCmd& cmd) { cmd.SetAdd(d, WebOutputFile()); },
         "a.css=style.css b.js c.txt d.png ", "Add Site Resource file"},
        {"one replaced", [&](EditSiteResourceListCmd& cmd) { cmd.SetReplace(1, d); },
         "a.css=style.css d.png c.txt ", "Modify Site Resource"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditSiteResourceListCmd command(doc);
        row.set(command);
        // Asked before Do, so the text has to follow from the setter alone.
        EXPECT_EQ(command.GetDescription(100).ToUtf8().toStdString(), row.description);
        command.Do();
        EXPECT_EQ(Listed(*list), row.done);
        command.Undo();
        EXPECT_EQ(Listed(*list), before);
        command.Redo();
        EXPECT_EQ(Listed(*list), row.done);
        // Needed by the next row as well: without it, that row would start from this row's result.
        command.Undo();
        EXPECT_EQ(Listed(*list), before);
    }
}

// Taking out a resource the list does not hold changes nothing, and
// neither does undoing it.
TEST(EditSiteResourceListCmdTest, RemovingAResourceNotListedLeavesTheListThroughUndo)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    ResourceOutputPairList* list = doc.GetSiteResources();
    ASSERT_NE(list, nullptr);
    list->Add(new ResourceOutputPair(Resource(u"a.css"), nullptr));
    EditSiteResourceListCmd command(doc);
    // Another object with another name, so it matches the listed resource neither by pointer nor
    // by file name.
    command.SetDelete(Resource(u"other.css"));
    command.Do();
    EXPECT_EQ(Listed(*list), "a.css ");
    // An Undo that blindly put back what it was told to delete would show here as an extra
    // other.css.
    command.Undo();
    EXPECT_EQ(Listed(*list), "a.css ");
    command.Redo();
    EXPECT_EQ(Listed(*list), "a.css ");
}

// Any list of resources, not only the site's: each change is undone to the
// list as it was (order and published names too), redone, and undone
// again; a removal of what the list does not hold is nothing throughout.
TEST(EditFileResourceListCmdTest, EachChangeOfAListUndoesAndRedoesExactly)
{
    const Kernel::CPtr<VorelGDI::DocResource> a = Resource(u"a.css");
    const Kernel::CPtr<VorelGDI::DocResource> b = Resource(u"b.js");
    const Kernel::CPtr<VorelGDI::DocResource> d = Resource(u"d.png");
    WebOutputFile named;
    named.SetName(CString(u"style.css"));
    WebOutputFile picture;
    picture.SetName(CString(u"pic.png"));
    struct Row
    {
        const char* name;
        std::function<void(EditFileResourceListCmd&, ResourceOutputPairList&)> set;
        const char* done;
    };
    // The resource a is listed twice, with a published name only the first time, so the text shows
    // which of the two a removal took. Index 3 is one past the last of the three entries, and
    // replacing there must not append d.png.
    const Row rows[] = {
        {"added with its output", [&](auto& cmd, auto& list) { cmd.SetAdd(&list, d, picture); },
         "a.css=style.css b.js a.css d.png=pic.png "},
        {"the first of a twice-listed resource removed", [&](auto& cmd, auto& list) { cmd.SetRemove(&list, a); },
         "b.js a.css "},
        {"the middle removed", [&](auto& cmd, auto& list) { cmd.SetRemove(&list, b); }, "a.css=style.css a.css "},
        {"replaced", [&](auto& cmd, auto& list) { cmd.SetReplace(&list, 1, d); }, "a.css=style.css d.png a.css "},
        {"a resource not listed removed", [&](auto& cmd, auto& list) { cmd.SetRemove(&list, d); },
         "a.css=style.css b.js a.css "},
        {"an index past the end replaced", [&](auto& cmd, auto& list) { cmd.SetReplace(&list, 3, d); },
         "a.css=style.css b.js a.css "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the command that is given its address, so the list is destroyed after
        // the command.
        ResourceOutputPairList list;
        list.Add(new ResourceOutputPair(a, &named));
        list.Add(new ResourceOutputPair(b, nullptr));
        list.Add(new ResourceOutputPair(a, nullptr));
        const std::string before = Listed(list);
        EditFileResourceListCmd command;
        row.set(command, list);
        command.Do();
        EXPECT_EQ(Listed(list), row.done);
        command.Undo();
        EXPECT_EQ(Listed(list), before);
        command.Redo();
        EXPECT_EQ(Listed(list), row.done);
        command.Undo();
        EXPECT_EQ(Listed(list), before);
        list.Clear(true);
    }
}

} // namespace
