// The kept stored forms of the default text attributes an attribute manager
// holds: a paragraph delta and a glyph delta, either of which may be
// missing. The archive holds each delta as a package whose entries carry
// the time they were written, so a kept archive is read back for its
// deltas rather than compared byte for byte.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "settings/KeyStory.h"
#include "support/KeptForms.h"

namespace {

bool SameDelta(const Story::CAttsDeltaBase* a, const Story::CAttsDeltaBase* b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

void ExpectSameDeltas(const KeyStory& read, const KeyStory& expected)
{
    EXPECT_TRUE(SameDelta(read.GetParaDelta(), expected.GetParaDelta()));
    EXPECT_TRUE(SameDelta(read.GetGlyphDelta(), expected.GetGlyphDelta()));
}

void ExpectKeptKeyStory(const char* name, KeyStory& story)
{
    const std::string base = std::string("kept/") + name;
    for (const bool all : {false, true}) {
        const std::string file = base + (all ? "-all.xml" : ".xml");
        SCOPED_TRACE(file);
        ExpectSameAsKept(file.c_str(), PropertyXml(story, "KeyStory", all));
        if (RegeneratingKeptFiles())
            continue;
        std::unique_ptr<CObject> read = ReadXml(Kept(file));
        auto* kept = dynamic_cast<KeyStory*>(read.get());
        ASSERT_TRUE(kept);
        ExpectSameDeltas(*kept, story);
        EXPECT_EQ(PropertyXml(*kept, "KeyStory", all), Kept(file));
    }
    const std::string file = base + ".arc";
    SCOPED_TRACE(file);
    if (RegeneratingKeptFiles()) {
        ExpectSameAsKept(file.c_str(), ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&story); }));
        return;
    }
    for (const QByteArray& bytes : {Kept(file), ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&story); })}) {
        CObject* object = nullptr;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { object = ar.ReadObject(RUNTIME_CLASS(CObject)); }), 0);
        std::unique_ptr<CObject> read(object);
        auto* kept = dynamic_cast<KeyStory*>(read.get());
        ASSERT_TRUE(kept);
        ExpectSameDeltas(*kept, story);
    }
}

} // namespace

TEST(KeptStoredForms, KeyStory)
{
    KeyStory none;
    ExpectKeptKeyStory("key-story-default", none);
    Story::CParaAttsDelta para;
    para.Add(Story::ParaInt::Alignment, 2);
    Story::CGlyphAttsDelta glyph;
    glyph.Add(Story::GlyphInt::Size, 14000);
    KeyStory both;
    both.SetParaDelta(&para);
    both.SetGlyphDelta(&glyph);
    ExpectKeptKeyStory("key-story", both);
    KeyStory glyphOnly;
    glyphOnly.SetGlyphDelta(&glyph);
    ExpectKeptKeyStory("key-story-glyph", glyphOnly);
}
