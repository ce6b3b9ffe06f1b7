#pragma once

#include <QFile>
#include <QString>

#include "document/DornelDoc.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "document/text/StoryRoot.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"

// Attribute sets of the text export tests: the defaults with the changes
// the delta makes.
inline Kernel::CPtr<const Story::CGlyphAtts> MakeGlyphAtts(const Story::CGlyphAttsDelta& delta)
{
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

inline Kernel::CPtr<const Story::CParaAtts> MakeParaAtts(const Story::CParaAttsDelta& delta)
{
    return Story::CParaAtts::GetDefault()->ApplyToCopy(delta);
}

inline Kernel::CPtr<const Story::CAtt> Rgb(DWORD colour)
{
    return Kernel::CPtr<const Story::CAtt>(new Story::CColorRGBAtt(colour));
}

// A list attribute of one level with the marker text, its font and size.
inline Kernel::CPtr<const Story::CAtt> MakeList(int type, const CString& marker, const CString& font)
{
    const Kernel::CPtr<Story::CListAtt> list(new Story::CListAtt(type));
    list->SetMarker({{marker, -1}});
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, font);
    glyphs.Add(Story::GlyphInt::Size, 9000);
    list->SetGlyphAttsDelta(&glyphs);
    const Kernel::CPtr<Story::CListAtts> lists(new Story::CListAtts);
    lists->SetAt(0, list.get());
    return Kernel::CPtr<const Story::CAtt>(lists.get());
}

// A text frame of the document showing a new story, composed with fixed
// font metrics (every glyph 0.6 em wide).
struct StoryFrame
{
    StoryFrame(DornelDoc& document, const QString& text, CSize size = CSize(300000, 200000))
    {
        story = document.GetTextRoot().NewStory();
        Story::CGlyphAttsDelta glyphs;
        glyphs.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
        story->SetText(CString(text), MakeGlyphAtts(glyphs));
        layout->SetFontProvider(&fonts);
        document.GetTextRoot().GetStoryLayouts().Append(story.get(), layout.get());
        frame.reset(new Frame);
        frame->SetSize(size);
        layout->AppendFrame(frame.get());
        frame->SetColumnCount(1);
    }
    ~StoryFrame() { layout->RemoveFrame(frame.get()); }

    Story::CParagraph& Paragraph(int index) const { return *story->GetParagraph(index); }
    void SetParagraph(int index, const Story::CParaAttsDelta& delta) const
    {
        Paragraph(index).SetAtts(Paragraph(index).GetAtts()->ApplyToCopy(delta));
    }
    // Glyphs [first, last) of the paragraph.
    void SetGlyphs(int index, int first, int last, const Story::CGlyphAttsDelta& delta) const
    {
        Paragraph(index).ApplyGlyphDelta(first, last, delta);
    }

    Story::FixedMetricsFontProvider fonts;
    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<FrameLayout> layout{new FrameLayout};
    std::unique_ptr<Frame> frame;
};

// An exporter on a fixture's document with page 0 current, writing its
// head and body into strings.
struct TextExportFixture
{
    TextExportFixture() : exporter(&fixture.GetDocument(), false)
    {
        exporter.SetOutputFolder(CString(out.Path()));
        exporter.SetCurrentPage(0);
        exporter.MakePageCurrent(0);
        exporter.SetTargets(&head, &body);
    }

    // A whole page around the head's style block and the body, written
    // into the output folder as UTF-8; its path.
    QString WritePage(const QString& name)
    {
        exporter.WritePageStyleBlock(nullptr, false);
        const QString page = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                            "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
                                            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                                            "<title>text</title>\r\n") +
                             head.Text + QStringLiteral("</head>\r\n<body>\r\n<div>\r\n") + body.Text +
                             QStringLiteral("\r\n</div>\r\n</body>\r\n</html>\r\n");
        const QString path = out.File(name);
        WriteAll(path, page.toUtf8());
        return path;
    }

    DocumentFixture fixture;
    TempDir out;
    StringTarget head;
    StringTarget body;
    HTMLExport exporter;
};
