#pragma once

#include <memory>
#include <vector>

#include "commands/DocumentCmd.h"
#include "model/Hyperlink.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/selection/CSelection.h"
#include "support/document/FixtureBox.h"

class DocumentFixture;
class Frame;
class WebSiteDirectory;

// A box with numbered links besides its own, as the kinds that carry them
// (marquees, forms) have, which are not built yet.
class IndexedLinkBox : public FixtureBox
{
public:
    explicit IndexedLinkBox(int count)
    {
        for (int i = 0; i < count; ++i)
            m_Links.emplace_back();
    }
    IndexedLinkBox(const IndexedLinkBox& other) : FixtureBox(other)
    {
        for (const auto& link : other.m_Links)
            m_Links.emplace_back(link ? std::make_unique<Hyperlink>(*link) : nullptr);
    }
    DrawObject* Clone() const override { return new IndexedLinkBox(*this); }

    int GetIndexedHyperlinkCount() const override { return static_cast<int>(m_Links.size()); }
    Hyperlink* GetIndexedHyperlink(int index) const override
    {
        return index >= 0 && index < GetIndexedHyperlinkCount() ? m_Links[size_t(index)].get() : nullptr;
    }
    bool SetIndexedHyperlink(int index, Hyperlink* link, bool deleteFormer) override
    {
        if (index < 0 || index >= GetIndexedHyperlinkCount())
            return false;
        if (!deleteFormer)
            (void)m_Links[size_t(index)].release();
        m_Links[size_t(index)].reset(link);
        return true;
    }

private:
    std::vector<std::unique_ptr<Hyperlink>> m_Links;
};

// Runs a text command on a text range as one document step, so that the
// command table drives it like the others.
class TextRangeStep : public DocumentCmd
{
public:
    TextRangeStep(Kernel::CPtr<Story::CCmd> command, const Story::CLogPos& from, const Story::CLogPos& to)
        : m_pCommand(std::move(command)), m_Selection(from, to)
    {
    }
    void Do() override { m_pCommand->Do(&m_Selection); }
    void Undo() override { m_pCommand->Undo(); }
    void Redo() override { m_pCommand->Redo(); }

private:
    Kernel::CPtr<Story::CCmd> m_pCommand;
    Story::CSelection m_Selection;
};

namespace LinkFixtures {

Hyperlink* PageLink(int page);
// A frame "T" after A showing the text.
Frame* AddFrame(DocumentFixture& fixture, const char16_t* text);
Hyperlink* AnchorLink(int page, const char16_t* name);

// "I", an IndexedLinkBox of two numbered links (to pages 1 and 2), after A.
void WithIndexedLinks(DocumentFixture& fixture);
// A is the anchor "top" of page 0; B links to it, and so does the text of a
// frame "T" after A.
void WithAnchorAndLinks(DocumentFixture& fixture);
// A is the anchor "top" with the exported id "topId"; a bookmark "To top"
// names it; the frame "T" after A holds two text anchors "top".
void WithAnchorsAndBookmark(DocumentFixture& fixture);
// A has two user ports, the first joined to B's end 0.
void WithUserPorts(DocumentFixture& fixture);
// A user folder "img" holding "sub" under the site root; A's link is
// published into img/, a site resource into img/sub/, and A's HTML code
// attaches one resource file, "a.js".
void WithFolders(DocumentFixture& fixture);
// A text anchor "top" at the start of T's text, which B's link and T's
// own text link name; A is no anchor.
void WithTextAnchorAndLink(DocumentFixture& fixture);
// The command done on [from, to) of T's text, as one step.
Kernel::CPtr<DocumentCmd> OnText(DocumentFixture& fixture, Story::CCmd* command, int from, int to);
// The folder at the web path ("img/sub/"), from the root.
WebSiteDirectory* Folder(DocumentFixture& fixture, const char16_t* path);

} // namespace LinkFixtures
