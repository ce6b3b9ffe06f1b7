#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CObArray.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CStory.h"
#include "support/RegressionFiles.h"
#include "support/RoundTrip.h"

using namespace Story;

namespace {

// Glyph tags and families of the story form.
constexpr BYTE kTagEop = 1;
constexpr BYTE kTagObject = 4;
constexpr BYTE kParaAttFamily = 9;
constexpr BYTE kGlyphAttFamily = 4;
constexpr BYTE kObjectKind = 4;

// Stories written by hand, where no writer could make the fault: any
// distinct objects serve as the keys that the archive numbers.
class HandStory
{
public:
    explicit HandStory(CArchive& ar) : m_ar(ar) {}

    // A story of one paragraph and one run, mapped as `key`: its header,
    // the paragraph set (default, or written by `paraAtts`), the run set and
    // `glyphs` glyphs that the caller writes, then the paragraph end when
    // `close`.
    void Open(const CObject* key, int glyphs, const std::function<void()>& paraAtts = nullptr)
    {
        m_ar.WriteClass(RUNTIME_CLASS(CStory));
        m_ar.MapObject(key);
        m_ar << LONG(0) << CString() << BYTE(0);
        m_ar.WriteCount(1);
        if (paraAtts)
            paraAtts();
        else
            CParaAtts::Write(m_ar, *CParaAtts::GetDefault());
        m_ar.WriteCount(1);
        CGlyphAtts::Write(m_ar, *CGlyphAtts::GetDefault());
        m_ar.WriteCount(ULONGLONG(glyphs) + 1);
    }
    void Close() { m_ar << kTagEop; }
    // A note glyph up to its body, which the caller writes next.
    void OpenNote(const CObject* key)
    {
        m_ar << kTagObject;
        m_ar.WriteClass(RUNTIME_CLASS(CGlyphNote));
        m_ar.MapObject(key);
        m_ar << LONG(0) << BYTE(0) << CString();
    }

private:
    CArchive& m_ar;
};

// A story whose first glyph is a note, nested `depth` notes deep.
QByteArray NestedNotes(int depth)
{
    std::vector<CObArray> keys(size_t(2 * depth + 1));
    return ArchiveBytes([&](CArchive& ar) {
        HandStory story(ar);
        for (int i = 0; i < depth; ++i) {
            story.Open(&keys[size_t(2 * i)], 1);
            story.OpenNote(&keys[size_t(2 * i + 1)]);
        }
        story.Open(&keys.back(), 0);
        for (int i = 0; i <= depth; ++i)
            story.Close();
    });
}

int ReadStoryCause(const QByteArray& bytes)
{
    return ArchiveLoadCause(bytes, [](CArchive& ar) {
        Kernel::CPtr<CStory> story(static_cast<CStory*>(ar.ReadObject(RUNTIME_CLASS(CStory))));
        EXPECT_TRUE(story);
    });
}

} // namespace

// A note's body and a story's glyphs are their holders' own: naming an
// object still being read there would make it hold itself. Attribute
// objects are shared, but never with one still being read, and each
// attribute number takes its own class.
TEST(StoryArchiveOwnership, CraftedStoriesAreRefused)
{
    CObArray story, note, body, dropCap;
    // The paragraph set holds a drop cap whose glyph delta sets a colour.
    const auto dropCapColour = [&](CArchive& ar, const std::function<void()>& colour) {
        ar << LONG(0);
        ar.WriteCount(1);
        ar << kParaAttFamily << LONG(ParaAtt::DropCap) << kObjectKind;
        ar.WriteClass(RUNTIME_CLASS(CDropCapAtts));
        ar.MapObject(&dropCap);
        ar << LONG(0) << LONG(0) << true;
        ar << LONG(0);
        ar.WriteCount(1);
        ar << kGlyphAttFamily << LONG(GlyphAtt::Colour) << BYTE(0) << kObjectKind;
        colour();
    };
    struct Case
    {
        const char* file;
        std::function<void(CArchive&)> write;
        int cause;
    };
    const Case cases[] = {
        {"note-body-is-its-story.bin",
         [&](CArchive& ar) {
             HandStory s(ar);
             s.Open(&story, 1);
             s.OpenNote(&note);
             ar.WriteObject(&story);
             s.Close();
         },
         CArchiveException::badIndex},
        {"note-body-holds-its-note.bin",
         [&](CArchive& ar) {
             HandStory s(ar);
             s.Open(&story, 1);
             s.OpenNote(&note);
             s.Open(&body, 1);
             ar << kTagObject;
             ar.WriteObject(&note);
             s.Close();
             s.Close();
         },
         CArchiveException::badIndex},
        {"drop-cap-colour-is-the-drop-cap.bin",
         [&](CArchive& ar) {
             HandStory s(ar);
             s.Open(&story, 0, [&] { dropCapColour(ar, [&] { ar.WriteObject(&dropCap); }); });
             s.Close();
         },
         CArchiveException::badIndex},
        {"drop-cap-colour-is-a-drop-cap.bin",
         [&](CArchive& ar) {
             HandStory s(ar);
             s.Open(&story, 0, [&] {
                 dropCapColour(ar, [&] {
                     CDropCapAtts other;
                     ar.WriteObject(&other);
                 });
             });
             s.Close();
         },
         CArchiveException::badClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = ArchiveBytes(c.write);
        // The story target reads one story by class for an odd selector.
        SaveRegression("story_archive", c.file, bytes, 1);
        EXPECT_EQ(ReadStoryCause(bytes), c.cause);
    }
}

// Notes nest in note bodies only as deep as storing, copying and the
// property form of the story can follow.
TEST(StoryArchiveOwnership, NotesNestOnlySoDeep)
{
    struct Case
    {
        int depth;
        int cause;
    };
    const Case cases[] = {{1, CArchiveException::none},
                          {CGlyphNote::kMaxArchiveDepth, CArchiveException::none},
                          {CGlyphNote::kMaxArchiveDepth + 1, CArchiveException::badIndex},
                          {3000, CArchiveException::badIndex},
                          {10000, CArchiveException::badIndex}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(ReadStoryCause(NestedNotes(c.depth)), c.cause);
    }
    SaveRegression("story_archive", "notes-nested-10000.bin", NestedNotes(10000), 1);
    SaveRegression("story_archive", "notes-nested-3000.bin", NestedNotes(3000), 1);

    // The deepest accepted story stores and reads back as it was.
    Kernel::CPtr<CStory> deepest;
    ArchiveLoad(NestedNotes(CGlyphNote::kMaxArchiveDepth), [&](CArchive& ar) {
        deepest = static_cast<CStory*>(ar.ReadObject(RUNTIME_CLASS(CStory)));
    });
    ASSERT_TRUE(deepest);
    const QByteArray stored = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(deepest.get()); });
    EXPECT_EQ(ReadStoryCause(stored), CArchiveException::none);
    EXPECT_EQ(stored, NestedNotes(CGlyphNote::kMaxArchiveDepth));
}
