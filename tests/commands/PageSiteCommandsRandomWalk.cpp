/*
 * Runs a seeded random walk of page, layer, guide, bookmark and site commands on a fixture
 * document and checks undo and redo by comparing text dumps. Walker draws a command whose
 * arguments fit the document as it stands; PageSiteWalk runs it in a transaction, dumps the result
 * and files the dump under the undo depth reached. A later undo or redo must land on the dump
 * filed for its depth. The tests then unwind or replay the whole stack and compare the ends.
 * Commands and undo rolls draw from one generator, so an added or reordered draw changes the rest
 * of the walk.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>

#include "LayerGuideFixtures.h"
#include "SiteFixtures.h"
#include "commands/pages/AddBookmarkCmd.h"
#include "commands/web/AddWebPageCmd.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/CloneSpreadCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageCmd.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/pages/GuideCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/LayerReorderCmd.h"
#include "commands/web/ModifyWebPageCmd.h"
#include "commands/pages/MoveBookmarkCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/web/MoveWebPageCmd.h"
#include "commands/text/PageNumberCmd.h"
#include "document/PageNumberFormat.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Layer.h"
#include "model/docmodel/DocModel.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// Picks the walk's arguments from the document as it stands, so that every
// command it makes is one the program could have made.
class Walker
{
public:
    Walker(DornelDoc& doc, unsigned seed) : m_Doc(doc), m_Random(seed) {}

    // Both bounds are inclusive and low must not exceed high, so callers rule out empty ranges
    // before they draw.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }
    bool Toss() { return Pick(0, 1) == 1; }
    std::mt19937& Random() { return m_Random; }

    // A command for the current state; null when the state offers none of
    // the kind drawn.
    DocumentCmd* MakeCommand()
    {
        // The range and the cases belong together: 0 to 20 gives twenty-one equally likely kinds,
        // with 20 landing in default. A new case needs the upper bound raised as well, or one kind
        // is lost.
        switch (Pick(0, 20)) {
        case 0: return InsertPages();
        case 1: return DeletePages();
        case 2: return MovePage();
        case 3: return CopyPage();
        // Cloning is not held to the limit that the insert and copy draws check. Once the count is
        // above six, those draws give null until it drops again.
        case 4: return new CloneSpreadCmd(&m_Doc, AnyPageSpread());
        case 5: return InsertMaster();
        case 6: return DeleteMaster();
        case 7: return ChangeMaster();
        case 8: return ChangePageSize();
        case 9: return NumberPages();
        case 10: return AddLayer();
        case 11: return DeleteLayer();
        case 12: return EditLayer();
        case 13: return ReorderLayers();
        case 14: return Guide();
        case 15: return AddBookmark();
        case 16: return MoveBookmark();
        case 17: return AddWebPage();
        case 18: return DeleteWebPage();
        case 19: return MoveWebPage();
        default: return ModifyWebPage();
        }
    }

private:
    // This is the spread count, used both to index GetSpread and as the range for the page numbers
    // given to commands. The draws up to Pages() - 1 rely on it being at least one.
    int Pages() { return m_Doc.GetSpreadCount(); }
    int Masters() { return m_Doc.GetMasterSpreadCount(); }
    Spread* AnyPageSpread() { return m_Doc.GetSpread(Pick(0, Pages() - 1)); }
    // Null when there are no masters, as Pick(0, -1) would be an invalid range. Callers either
    // check for it or pass it on as "no master".
    Spread* AnyMaster() { return Masters() ? m_Doc.GetMasterSpread(Pick(0, Masters() - 1)) : nullptr; }
    // Without masters the && stops before the toss, and the choice falls to a page spread.
    Spread* AnySpread() { return Masters() && Toss() ? AnyMaster() : AnyPageSpread(); }
    template <typename T>
    T* AnyOf(const std::vector<T*>& items)
    {
        return items.empty() ? nullptr : items[Pick(0, static_cast<int>(items.size()) - 1)];
    }
    std::vector<Layer*> Layers(Spread* spread)
    {
        std::vector<Layer*> layers;
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
            layers.push_back(layer);
        return layers;
    }
    // Gathers the nodes below `node` depth first, each parent before its children, and leaves out
    // `node` itself. A root with children A and B, where A has a child A1, gives A, A1, B. The
    // cast is unchecked, so every node below must really be a T.
    template <typename T>
    static void Collect(Tree* node, std::vector<T*>& out)
    {
        for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            out.push_back(static_cast<T*>(child));
            Collect(child, out);
        }
    }
    // A node that may serve as the reference of a move of `node`: neither
    // the node nor one below it.
    template <typename T>
    T* AnyOutside(const std::vector<T*>& nodes, Tree* node)
    {
        // The result is null when the tree holds nothing but the node and its descendants. Callers
        // then go on without a reference, just as when their toss fails.
        std::vector<T*> outside;
        for (T* candidate : nodes)
            if (candidate != node && !candidate->HasAncestor(node))
                outside.push_back(candidate);
        return AnyOf(outside);
    }
    // One counter serves all stems and is not reset, so a walk does not make the same name twice:
    // Master1 may be followed by Mark2. Numbers are also used up by names that end up in no
    // command.
    CString Name(const char16_t* stem) { return CString(stem) + CString(QString::number(++m_Names)); }

    DocumentCmd* InsertPages()
    {
        if (Pages() > 6)
            return nullptr;
        // Tossed once and kept, because the source page and the CopyObjects flag below must agree:
        // either both are given or the source is -1 and the flag 0.
        const bool copy = Toss();
        // The insert position may equal Pages(), which is after the last page, while the page to
        // copy from must exist and so stops at Pages() - 1.
        return new InsertPageCmd(&m_Doc, Toss() ? AnyMaster() : nullptr, Pick(0, Pages()),
                                 copy ? Pick(0, Pages() - 1) : -1, copy ? InsertPageCmd::CopyObjects : 0, Pick(1, 2),
                                 true);
    }
    DocumentCmd* DeletePages()
    {
        // Now and then every page, which leaves a blank one.
        if (Pick(0, 9) == 0)
            return new DeletePageCmd(&m_Doc, 0, Pages(), true);
        // The count is capped by what is left after `first`. With four pages and first = 3, min(2,
        // 1) allows just one, so the range does not run past the end.
        const int first = Pick(0, Pages() - 1);
        return new DeletePageCmd(&m_Doc, first, Pick(1, std::min(2, Pages() - first)), Toss());
    }
    DocumentCmd* MovePage()
    {
        if (Pages() < 2)
            return nullptr;
        const int from = Pick(0, Pages() - 1);
        // Draws from one value fewer and steps over `from`, so the target always differs and the
        // others stay equally likely. With four pages and from = 1, the draws 0, 1, 2 become 0, 2,
        // 3.
        int to = Pick(0, Pages() - 2);
        if (to >= from)
            ++to;
        return new MovePageCmd(&m_Doc, from, to);
    }
    // A new page, then a page of the document copied onto it, in one step.
    DocumentCmd* CopyPage();
    DocumentCmd* InsertMaster()
    {
        if (Masters() > 4)
            return nullptr;
        // -1 stands for no source. The flag passed after the source below is tossed only when
        // there is one.
        const int source = Masters() && Toss() ? Pick(0, Masters() - 1) : -1;
        return new InsertMasterPageCmd(&m_Doc, Name(u"Master"), false, Pick(0, Masters()), source,
                                       source >= 0 && Toss(), 1, Toss());
    }
    DocumentCmd* DeleteMaster()
    {
        // At least two masters are required, so this draw does not remove the last one.
        if (Masters() < 2)
            return nullptr;
        return new DeleteMasterPageCmd(&m_Doc, Pick(0, Masters() - 1), 1, Toss());
    }
    DocumentCmd* ChangeMaster()
    {
        Spread* master = AnyMaster();
        Spread* spread = AnyPageSpread();
        // The command is given the first layer of the spread, so a spread without layers offers
        // nothing to change.
        if (!master || !spread->GetNextLayer())
            return nullptr;
        return new ChangeMasterPageCmd(&m_Doc, spread->GetNextLayer(), 0, master);
    }
    DocumentCmd* ChangePageSize()
    {
        static const int widths[] = {500000, 612000, 700000};
        static const int heights[] = {700000, 792000, 850000};
        // The drawn size may equal the present one. Run accepts a command that leaves no undo
        // step, provided the dump is unchanged.
        return new ChangePageSizeCmd(&m_Doc, AnySpread(), widths[Pick(0, 2)], heights[Pick(0, 2)]);
    }
    DocumentCmd* NumberPages()
    {
        PageNumberFormat format;
        format.m_nFirst = Pick(1, 9);
        format.m_bPad = Toss();
        return new PageNumberCmd(&m_Doc, format);
    }
    DocumentCmd* AddLayer()
    {
        Spread* spread = AnyPageSpread();
        if (spread->GetLayerCount() > 4)
            return nullptr;
        LayerInfo info;
        info.SetName(Name(u"Layer "));
        // The position starts at -1, one before the first layer index, and ends at the last index.
        return new LayerCmd(spread, LayerCmd::AddLayer, Pick(-1, spread->GetLayerCount() - 1),
                            Toss() ? &info : nullptr);
    }
    DocumentCmd* DeleteLayer()
    {
        Spread* spread = AnyPageSpread();
        // A spread with a single layer is left alone, so this draw does not empty a spread of its
        // layers.
        if (spread->GetLayerCount() < 2)
            return nullptr;
        return new LayerCmd(spread, LayerCmd::DeleteLayer, Pick(0, spread->GetLayerCount() - 1), nullptr);
    }
    DocumentCmd* EditLayer()
    {
        Spread* spread = AnyPageSpread();
        Layer* layer = AnyOf(Layers(spread));
        if (!layer)
            return nullptr;
        // The new values go into a copy, which leaves the layer untouched until the command runs.
        // The command also gets a pointer to the layer's own settings, so redoing earlier steps
        // must bring back that same object and not an equal one.
        LayerInfo settings(*layer->GetInfo());
        settings.SetLocked(Toss());
        settings.SetVisible(Toss());
        settings.SetColour(static_cast<DWORD>(Pick(0, 0xFFFFFF)));
        return new LayerCmd(spread, LayerCmd::EditOptions, layer->GetInfo(), settings);
    }
    DocumentCmd* ReorderLayers()
    {
        Spread* spread = AnyPageSpread();
        std::vector<LayerInfo*> order;
        spread->GetLayerInfos(order);
        // Only the list of pointers is shuffled; the LayerInfo objects stay where they are. The
        // order can come out unchanged, and always does for a single layer.
        std::shuffle(order.begin(), order.end(), m_Random);
        return new LayerReorderCmd(spread, order);
    }
    DocumentCmd* Guide()
    {
        Layer* layer = AnyOf(Layers(AnySpread()));
        if (!layer)
            return nullptr;
        const int kind = Pick(0, 1);
        const int count = layer->GetGuideCount(kind);
        // Positions on a coarse grid, so that adds and moves meet guides.
        const int position = Pick(1, 20) * 5000;
        // With no guide of this kind there is nothing to index, so Add is the sole choice.
        // Otherwise one of three operations is drawn, and those other than Add go on to name an
        // existing guide. Positions run from 5000 to 100000 in steps of 5000, so twenty in all.
        const int operation = count ? Pick(0, 2) : GuideCmd::Add;
        if (operation == GuideCmd::Add)
            return new GuideCmd(GuideCmd::Add, 0, position, 0, kind, layer);
        const int index = Pick(0, count - 1);
        int old = 0;
        // Reads the guide's present position, so that the command gets the index and the old
        // position of the same guide.
        layer->GetGuide(kind, index, old);
        return new GuideCmd(operation, index, position, old, kind, layer);
    }
    std::vector<Bookmark*> Bookmarks()
    {
        std::vector<Bookmark*> bookmarks;
        // The manager is itself the root of the bookmark tree. Collect skips the root, so it
        // cannot be drawn as a bookmark.
        Collect(&m_Doc.GetBookmarkManager(), bookmarks);
        return bookmarks;
    }
    DocumentCmd* AddBookmark()
    {
        Bookmark* reference = Toss() ? AnyOf(Bookmarks()) : nullptr;
        // The last flag is tossed only with a reference; without one it is always false.
        return new AddBookmarkCmd(&m_Doc.GetBookmarkManager(), new Bookmark(Name(u"Mark")), reference,
                                  reference && Toss());
    }
    DocumentCmd* MoveBookmark()
    {
        const std::vector<Bookmark*> bookmarks = Bookmarks();
        Bookmark* bookmark = AnyOf(bookmarks);
        if (!bookmark)
            return nullptr;
        Bookmark* reference = Toss() ? AnyOutside(bookmarks, bookmark) : nullptr;
        return new MoveBookmarkCmd(&m_Doc.GetBookmarkManager(), bookmark, reference, reference && Toss());
    }
    std::vector<WebTree*> Nodes()
    {
        std::vector<WebTree*> nodes;
        Collect(m_Doc.GetWebSiteProperties()->GetRoot(), nodes);
        return nodes;
    }
    DocumentCmd* AddWebPage()
    {
        WebTree* reference = Toss() ? AnyOf(Nodes()) : nullptr;
        WebTree* node = nullptr;
        // One draw in four makes an external link here and passes it as the node. Otherwise the
        // node stays null and a master, possibly null, is passed instead. The page limit applies
        // to the second case alone, since a link is not held back by the page count.
        if (Pick(0, 3) == 0) {
            auto* link = new WebTreeExternalLink(&m_Doc);
            link->SetTitle(Name(u"Link"));
            node = link;
        } else if (Pages() > 6) {
            return nullptr;
        }
        return new AddWebPageCmd(m_Doc, node ? nullptr : AnyMaster(), node, reference, reference && Toss(), -1,
                                 Toss(), false);
    }
    DocumentCmd* DeleteWebPage()
    {
        const std::vector<WebTree*> nodes = Nodes();
        WebTree* node = AnyOf(nodes);
        if (!node)
            return nullptr;
        return new DeleteWebPageCmd(m_Doc, node, Toss() ? AnyOutside(nodes, node) : nullptr, Toss());
    }
    DocumentCmd* MoveWebPage()
    {
        const std::vector<WebTree*> nodes = Nodes();
        WebTree* node = AnyOf(nodes);
        if (!node)
            return nullptr;
        WebTree* reference = Toss() ? AnyOutside(nodes, node) : nullptr;
        return new MoveWebPageCmd(m_Doc, node, reference, reference && Toss(), Toss());
    }
    DocumentCmd* ModifyWebPage()
    {
        WebTree* node = AnyOf(Nodes());
        if (!node)
            return nullptr;
        // The values travel in a copy of the node with five settings redrawn. The node in the tree
        // is not changed here; that is left to the command.
        auto* values = new WebTree(*node);
        values->SetInNavigation(Toss());
        values->SetSeparatorBefore(Toss());
        values->SetSeparatorAfter(Toss());
        values->SetNavDescription(Name(u"About "));
        values->SetChildAdded(static_cast<BYTE>(Pick(0, 2)));
        return new ModifyWebPageCmd(m_Doc, node, values);
    }

    DornelDoc& m_Doc;
    std::mt19937 m_Random;
    int m_Names = 0;
};

// The commands of one step, run in order through a transaction of their own
// as a dialog does.
class CopyPageStep : public DocumentCmd
{
public:
    CopyPageStep(DornelDoc& document, int sourcePage, int targetPage)
        : m_Document(document), m_Description(CString(
                                    QString("copy of page %1 to a new page %2").arg(sourcePage).arg(targetPage)))
    {
        // The insert comes first because the copy lands on the page it makes. For source 2 and
        // target 1, the old page 2 becomes 3, so the copy reads 3; source 1 and target 1 reads 2;
        // source 0 and target 1 still reads 0. The numbers are fixed here, so the step must run on
        // the document as it stood when the step was made.
        m_Commands.emplace_back(new InsertPageCmd(&document, nullptr, targetPage, -1, 0, 1, true));
        // The new page pushes the source on when it goes before it.
        m_Commands.emplace_back(new CopyPageCmd(&document, sourcePage >= targetPage ? sourcePage + 1 : sourcePage,
                                                &document, targetPage));
    }
    void Do() override
    {
        // Run already has a transaction open around this step, so this one is nested. Run expects
        // both commands together to add a single undo step.
        CmdTransaction transaction(&m_Document, CString());
        for (const Kernel::CPtr<DocumentCmd>& command : m_Commands)
            transaction.DoDocumentCmd(command);
    }
    // Undo and Redo are empty because this object changes nothing itself: the changes are made by
    // the held commands, each handed to the transaction.
    void Undo() override {}
    void Redo() override {}
    CString GetDescription(int) const override { return m_Description; }

private:
    DornelDoc& m_Document;
    CString m_Description;
    std::vector<Kernel::CPtr<DocumentCmd>> m_Commands;
};

// Defined out here because it needs the complete CopyPageStep, which comes after Walker. The
// target may be Pages(), after the last page, but the source must exist.
DocumentCmd* Walker::CopyPage()
{
    if (Pages() > 6)
        return nullptr;
    return new CopyPageStep(m_Doc, Pick(0, Pages() - 1), Pick(0, Pages()));
}

// A dump kept for a depth of the undo stack: its hash for the comparison
// and the text compressed, for the difference when they differ. A walk of
// a thousand steps keeps hundreds of them.
class KeptDump
{
public:
    // fromRawData refers to the string's bytes without copying them. That is enough, as qCompress
    // has built its own array before `dump` can go away.
    explicit KeptDump(const std::string& dump)
        : m_nHash(std::hash<std::string>{}(dump)), m_nSize(dump.size()),
          m_compressed(qCompress(QByteArray::fromRawData(dump.data(), qsizetype(dump.size()))))
    {
    }
    bool Matches(const std::string& dump) const
    {
        // The size is compared first because it is cheap and spares hashing a text that cannot
        // match. Equal size and equal hash count as the same dump; the texts themselves are not
        // compared.
        return dump.size() == m_nSize && std::hash<std::string>{}(dump) == m_nHash;
    }
    std::string Full() const { return qUncompress(m_compressed).toStdString(); }

private:
    std::size_t m_nHash;
    std::size_t m_nSize;
    QByteArray m_compressed;
};

::testing::AssertionResult SameAsKept(const char* expectedText, const char* actualText, const KeptDump& expected,
                                      const std::string& actual)
{
    // The signature, with two expression texts and then two values, is what EXPECT_PRED_FORMAT2
    // calls for. Matching dumps return here without unpacking, which keeps the usual case quick
    // over hundreds of checks.
    if (expected.Matches(actual))
        return ::testing::AssertionSuccess();
    return DocumentDump::SameDump(expectedText, actualText, expected.Full(), actual);
}

// A seeded walk of these commands on the fixture with a site, guides and
// bookmarks. Every step is checked against the dump recorded at its depth
// of the undo stack, so that a fault shows at the step that made it.
class PageSiteWalk
{
public:
    explicit PageSiteWalk(bool facing = false) : m_Doc(m_Fixture.GetDocument()), m_Walker(m_Doc, kSeed)
    {
        // Page copies go through the property form, which creates by class name.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        m_Doc.EnsurePageNames(false);
        SiteFixtures::WithSitePages(m_Fixture);
        LayerGuideFixtures::WithGuides(m_Fixture);
        LayerGuideFixtures::WithBookmarks(m_Fixture);
        // Facing: page 0 alone, then the spread of pages 1 and 2.
        if (facing)
            m_Doc.GetDocModel()->SetFacing(true);
        // The stack has to keep every step of the walk. If it dropped its oldest ones, a depth
        // would no longer match its index in `dumps`, and undoing everything would stop short of
        // the first document. The walk adds at most 1000 steps, far below this limit.
        Stack().SetStackSize(100000);
    }

    VCCmdStack& Stack() { return *m_Doc.GetCmdStack(); }
    std::string Dump() { return DocumentDump::DumpDocument(m_Doc); }

    // The walk, ending with everything redone; gives the first dump.
    std::string Run()
    {
        std::printf("random walk seed %u\n", kSeed);
        // dumps[n]: the document with n steps on the undo stack.
        std::vector<KeptDump> dumps{KeptDump(Dump())};
        // steps[n]: the step that took the document from dumps[n] to dumps[n + 1].
        std::vector<std::string> steps;
        // From here on `dumps` holds one entry more than `steps`. Depth is used directly as an
        // index, so the undo stack must be empty when Run starts.
        int commands = 0;
        for (int step = 0; step < 1000; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            // 0 undoes, 1 redoes and 2 to 9 try a command, so about eight iterations in ten go to
            // commands.
            const int roll = m_Walker.Pick(0, 9);
            if (roll <= 1) {
                const bool undo = roll == 0;
                // Moves one to four steps and stops early when the stack has no more to give.
                // Testing n first matters, as the call in the condition does the work and would
                // otherwise move one step too many.
                for (int n = m_Walker.Pick(1, 4); n > 0 && (undo ? Stack().Undo() : Stack().Redo()); --n) {
                    // The depth is read after the move. An undo from 5 to 4 compares with dumps[4]
                    // and names steps[4], the step just taken back; a redo from 4 to 5 compares
                    // with dumps[5] and names steps[4] again.
                    const int depth = Stack().UndoSize();
                    EXPECT_PRED_FORMAT2(SameAsKept, dumps[depth], Dump())
                        << (undo ? "undo of " : "redo of ") << steps[undo ? depth : depth - 1] << " to depth " << depth;
                    // Stops at the first failure, since later comparisons would start from a
                    // document that is already off. Fatal gtest assertions need a function
                    // returning void, so Run returns by hand and the tests check HasFailure
                    // afterwards.
                    if (::testing::Test::HasFailure())
                        return dumps.front().Full();
                }
                continue;
            }
            DocumentCmd* made = m_Walker.MakeCommand();
            // An iteration that draws nothing is spent, not retried, so fewer commands run than
            // are rolled.
            if (!made)
                continue;
            Kernel::CPtr<DocumentCmd> command(made);
            std::string description = command->GetDescription(200).ToQString().toStdString();
            // Steps without a description are named by their class.
            if (description.empty())
                description = typeid(*made).name();
            // Taken before the command runs, to tell afterwards whether it added a step.
            const int depth = Stack().UndoSize();
            {
                // The inner scope ends the transaction before the document is dumped and the undo
                // depth read again.
                CmdTransaction transaction(&m_Doc, CString());
                transaction.DoDocumentCmd(command);
            }
            ++commands;
            std::string after = Dump();
            m_nLargestDump = std::max(m_nLargestDump, after.size());
            // No new step means the command must have changed nothing. `dumps` and `steps` stay as
            // they are, including entries for steps that were undone earlier.
            if (Stack().UndoSize() == depth) {
                EXPECT_PRED_FORMAT2(SameAsKept, dumps[depth], after)
                    << description << " changed the document without a step";
            } else {
                EXPECT_EQ(Stack().UndoSize(), depth + 1) << description;
                // A new step replaces whatever could still be redone. After undoing from depth 5
                // to 3, `dumps` has six entries; the erase leaves 0 to 3 and the new dump becomes
                // dumps[4]. `steps` is cut to three and the new one becomes steps[3].
                dumps.erase(dumps.begin() + depth + 1, dumps.end());
                dumps.emplace_back(after);
                steps.resize(depth);
                steps.push_back(description);
            }
            if (::testing::Test::HasFailure())
                return dumps.front().Full();
        }
        // About 800 of the 1000 iterations roll a command and some of those draw null. This guards
        // against a walk that passes because it did too little.
        EXPECT_GT(commands, 600);
        // Takes the document to the top of the stack, so that the tests can unwind every step.
        // These redos are not compared with their dumps here.
        while (Stack().Redo()) {
        }
        std::printf("%d commands, %d steps to undo, largest dump %zu bytes\n", commands, Stack().UndoSize(),
                    m_nLargestDump);
        return dumps.front().Full();
    }

private:
    // Fixed so that a failure can be repeated, and printed at the start of Run. The standard
    // leaves the results of the distribution and shuffle to the library, so the same seed may walk
    // differently on another one.
    static constexpr unsigned kSeed = 20261230u;
    // The order of these members matters: m_Doc is bound to the fixture's document and m_Walker is
    // built from m_Doc, and members are initialised in the order they are declared.
    DocumentFixture m_Fixture;
    DornelDoc& m_Doc;
    Walker m_Walker;
    // Uncompressed size in bytes of the largest dump taken after a command; it serves just the
    // printed summary.
    std::size_t m_nLargestDump = 0;
};

} // namespace

TEST(PageSiteCommandsRandomWalk, UndoingEverythingGivesTheFirstDocument)
{
    PageSiteWalk walk;
    const std::string first = walk.Run();
    ASSERT_FALSE(::testing::Test::HasFailure());
    // Run ends with everything redone, so this loop goes back over every step to the state that
    // `first` was taken from.
    while (walk.Stack().Undo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, first, walk.Dump());
}

// Redo must bring back the very objects later steps hold: a redo that remade
// them (a page-content move's layers) left a later layer edit on freed settings.
TEST(PageSiteCommandsRandomWalk, RedoingEverythingGivesTheLastDocument)
{
    PageSiteWalk walk;
    walk.Run();
    ASSERT_FALSE(::testing::Test::HasFailure());
    // Taken at the top of the stack before unwinding, so it is what a full undo and redo must
    // return to.
    const std::string last = walk.Dump();
    while (walk.Stack().Undo()) {
    }
    while (walk.Stack().Redo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, last, walk.Dump());
}

// The same walk over facing spreads, where pages come and go in pairs and a
// site page is a whole spread, so that spreads need not pair up. Pages moving
// between spreads bring their spread's layers along, so the document grows
// far larger than in the walk above: its dumps are kept compressed.
TEST(PageSiteCommandsRandomWalk, FacingWalkUndoesAndRedoesExactly)
{
    PageSiteWalk walk(true);
    const std::string first = walk.Run();
    ASSERT_FALSE(::testing::Test::HasFailure());
    const std::string last = walk.Dump();
    while (walk.Stack().Undo()) {
    }
    // Checked at the bottom before going up again, so that an undo fault is reported apart from a
    // redo fault.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, first, walk.Dump());
    while (walk.Stack().Redo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, last, walk.Dump());
}
