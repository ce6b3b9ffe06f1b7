#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/mfc/CFile.h"
#include "platform/ui/services/COleDropTarget.h"
#include "platform/ui/services/DragDropService.h"

namespace {

CLIPFORMAT TestObjects()
{
    static const CLIPFORMAT format = RegisterClipboardFormat(CString(u"Drag Test Objects"));
    return format;
}

class RenderingSource : public COleDataSource
{
public:
    explicit RenderingSource(bool* deleted = nullptr) : m_pDeleted(deleted) {}
    ~RenderingSource() override
    {
        if (m_pDeleted)
            *m_pDeleted = true;
    }
    int m_nRendered = 0;

protected:
    bool OnRenderFileData(CLIPFORMAT format, CFile* file) override
    {
        if (format != TestObjects())
            return false;
        ++m_nRendered;
        file->Write("objects", 7);
        return true;
    }

private:
    bool* m_pDeleted;
};

// Copies when the pointer is in the left half, moves with Ctrl anywhere,
// takes nothing in the right half; records what it saw.
class HalfTarget : public COleDropTarget
{
public:
    std::vector<CPoint> m_moves;
    std::vector<DWORD> m_keyStates;
    QByteArray m_dropped;
    CPoint m_dropPoint;
    int m_nLeaves = 0;

    DROPEFFECT OnDragEnter(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point) override
    {
        return OnDragOver(window, data, keyState, point);
    }
    DROPEFFECT OnDragOver(QWidget*, COleDataObject* data, DWORD keyState, CPoint point) override
    {
        m_moves.push_back(point);
        m_keyStates.push_back(keyState);
        if (!data->IsDataAvailable(TestObjects()))
            return DROPEFFECT_NONE;
        if (keyState & MK_CONTROL)
            return DROPEFFECT_MOVE;
        return point.x < 50 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    void OnDragLeave(QWidget*) override { ++m_nLeaves; }
    bool OnDrop(QWidget*, COleDataObject* data, DROPEFFECT, CPoint point) override
    {
        m_dropped = data->GetGlobalData(TestObjects());
        m_dropPoint = point;
        return true;
    }
};

using Step = ScriptedDrag::Step;

// A window that takes drops, and a source of our objects to drag onto it.
class DropOnWindow : public ::testing::Test
{
protected:
    DropOnWindow()
    {
        window.resize(100, 100);
        target.Register(&window);
        source.DelayRenderFileData(TestObjects());
    }

    QWidget window;
    HalfTarget target;
    RenderingSource source;
};

TEST(ClipboardDragDropTest, TheClipboardOwnsTheSourceAndRendersItWhenAsked)
{
    bool deleted = false;
    auto* source = new RenderingSource(&deleted);
    source->DelayRenderFileData(TestObjects());
    source->CacheGlobalData(CF_UNICODETEXT, "two words");
    source->SetClipboard();
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), source);
    EXPECT_EQ(source->m_nRendered, 0);

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(TestObjects()));
    EXPECT_EQ(data.GetGlobalData(TestObjects()), QByteArray("objects"));
    EXPECT_EQ(data.GetGlobalData(CF_UNICODETEXT), QByteArray("two words"));
    EXPECT_EQ(source->m_nRendered, 1);
    data.Release();

    // Other data replaces ours and frees it.
    QGuiApplication::clipboard()->setText(QStringLiteral("someone else"));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), nullptr);
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_FALSE(data.IsDataAvailable(TestObjects()));
    EXPECT_EQ(data.GetGlobalData(CF_TEXT), QByteArray("someone else"));
}

TEST_F(DropOnWindow, FeedbackFollowsThePointerAndTheKeys)
{
    EXPECT_EQ(target.GetWindow(), &window);
    EXPECT_FALSE(target.Register(&window));
    EXPECT_TRUE(window.acceptDrops());

    ScriptedDrag drag(&window, {Step{{10, 10}}, Step{{80, 10}}, Step{{80, 20}, Qt::ControlModifier}, Step{{20, 30}}});
    EXPECT_EQ(DragDropService::DoDragDrop(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &window), DROPEFFECT_COPY);
    EXPECT_EQ(drag.GetDragCount(), 1);
    EXPECT_EQ(drag.GetFeedback(),
              (std::vector<DROPEFFECT>{DROPEFFECT_COPY, DROPEFFECT_NONE, DROPEFFECT_MOVE, DROPEFFECT_COPY}));
    ASSERT_EQ(target.m_moves.size(), 4u);
    EXPECT_EQ(target.m_moves[1], CPoint(80, 10));
    EXPECT_EQ(target.m_keyStates[2], MK_CONTROL | MK_LBUTTON);
    EXPECT_EQ(target.m_dropped, QByteArray("objects"));
    EXPECT_EQ(target.m_dropPoint, CPoint(20, 30));
    EXPECT_EQ(target.m_nLeaves, 0);
}

TEST_F(DropOnWindow, AnEffectTheDragDoesNotAllowIsNotTaken)
{
    ScriptedDrag drag(&window, {Step{{10, 10}, Qt::ControlModifier}});
    // The target wants to move; the source only copies.
    EXPECT_EQ(DragDropService::DoDragDrop(source, DROPEFFECT_COPY, &window), DROPEFFECT_NONE);
    EXPECT_EQ(drag.GetFeedback(), std::vector<DROPEFFECT>{DROPEFFECT_NONE});
    EXPECT_TRUE(target.m_dropped.isEmpty());
    // Dropped where nothing is taken, the target hears a leave.
    EXPECT_EQ(target.m_nLeaves, 1);
}

TEST_F(DropOnWindow, ACancelledDragLeavesAndAForeignDropIsRead)
{
    {
        ScriptedDrag drag(&window, {Step{{10, 10}}, Step{{12, 10}}}, false);
        EXPECT_EQ(DragDropService::DoDragDrop(source, DROPEFFECT_COPY, &window), DROPEFFECT_NONE);
        EXPECT_EQ(target.m_nLeaves, 1);
        EXPECT_EQ(source.m_nRendered, 0);
    }
    // Data of another program, with our type.
    QMimeData mime;
    mime.setData(ClipboardFormats::MimeType(TestObjects()), "from outside");
    EXPECT_EQ(ScriptedDrag::Deliver(&window, &mime, DROPEFFECT_COPY, {Step{{5, 5}}}, true), DROPEFFECT_COPY);
    EXPECT_EQ(target.m_dropped, QByteArray("from outside"));

    target.Revoke();
    EXPECT_FALSE(window.acceptDrops());
    target.m_dropped.clear();
    EXPECT_EQ(ScriptedDrag::Deliver(&window, &mime, DROPEFFECT_COPY, {Step{{5, 5}}}, true), DROPEFFECT_NONE);
    EXPECT_TRUE(target.m_dropped.isEmpty());
}

} // namespace
