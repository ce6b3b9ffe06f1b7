#pragma once

#include <QString>
#include <algorithm>
#include <QStringList>

#include "document/DornelDoc.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/tables/CTableProxy.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

// Text objects of the export tests, each put on a page of the document at
// a rectangle in document units, composed.

// A text frame of one column holding the text in the face.
inline Frame* AddTextFrame(DornelDoc& document, int page, const CRect& rect, const QString& text,
                           const CString& face = CString(u"DejaVu Sans"))
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(rect.Width(), rect.Height()));
    frame->SetTransform(V2DLtTranslate(rect.left, rect.top));
    frame->SetColumnCount(1);
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(frame, true);
    Story::CStory* story = frame->GetStory(0);
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, face);
    story->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    frame->Compose();
    return frame;
}

// An HTML frame of a heading, a paragraph and a bulleted list of two items.
inline Frame* AddHtmlFrame(DornelDoc& document, int page, const CRect& rect, const QString& heading,
                           const QString& paragraph)
{
    Frame* frame = AddTextFrame(document, page, rect,
                                heading + u'\r' + paragraph + QStringLiteral("\rFirst point\rSecond point"));
    frame->SetStoryProxyFlag(true);
    Story::CStory* story = frame->GetStory(0);
    Story::CParaAttsDelta title;
    title.Add(Story::ParaInt::HtmlTag, 1);
    story->GetParagraph(0)->SetAtts(story->GetParagraph(0)->GetAtts()->ApplyToCopy(title));
    const Kernel::CPtr<Story::CListAtt> bullet(new Story::CListAtt(Story::ParaList::Bullet));
    const Kernel::CPtr<Story::CListAtts> lists(new Story::CListAtts);
    lists->SetAt(0, bullet.get());
    Story::CParaAttsDelta list;
    list.Add(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(lists.get()));
    for (int item = 2; item < 4; ++item)
        story->GetParagraph(item)->SetAtts(story->GetParagraph(item)->GetAtts()->ApplyToCopy(list));
    frame->Uncompose();
    frame->Compose();
    return frame;
}

// A 2 by 2 HTML table whose four cells are merged into one holding the
// text.
inline TableObject* AddMergedTable(DornelDoc& document, int page, const CRect& rect, const QString& text)
{
    auto* table = new TableObject;
    table->SetSize(CSize(rect.Width(), rect.Height()));
    table->InitTable(&document, 2, 2, false);
    table->SetHtmlTable(true);
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(table, true);
    table->GetTable()->SetRangeBreaks(Table::CRange(0, 0, 2, 2), true);
    table->GetTable()->GetCell(0, 0)->SetText(CString(text));
    table->Recompose();
    return table;
}

// Three hundred words of running text in sentences.
inline QString ThreeHundredWords()
{
    static const QStringList words =
        QStringLiteral(
            "the page shows words set in a frame of text that flows from line to line as the design "
            "breaks it and each sentence ends where it should")
            .split(u' ');
    QStringList text;
    for (int i = 0; i < 300; ++i) {
        QString word = words[i % words.size()];
        if (i % 12 == 0)
            word[0] = word[0].toUpper();
        text << (i % 12 == 11 || i == 299 ? word + u'.' : word);
    }
    return text.join(u' ');
}

// A filled box standing in the frame's text before glyph `at`, inline on
// its line or floating, placed where the composition puts it.
inline QuickShape* AddObjectInText(DornelDoc& document, TextObject* text, int at, bool floating)
{
    auto* box = new QuickShape;
    box->SetSize(CSize(15000, 12000));
    const VorelGDI::CFillSolid blue(0xFF0000u);
    box->SetBrushFill(&blue);
    box->SetWrapOutlineRect(CRect(750, 1500, 2250, 3000), floating ? 1 : 0, 0);
    auto* glyph = new GlyphObject(box, &document);
    GlyphObjectSettings settings = glyph->GetSettings();
    settings.isFloating = floating;
    glyph->SetSettings(settings);
    Story::CStory* story = text->GetStory(0);
    story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph),
                                             story->GetState(std::max(0, at - 1)).GetAttsPtr())});
    text->Uncompose();
    text->Compose();
    if (auto* queue = dynamic_cast<ObjectMoveQueue*>(document.GetMoveQueue()))
        queue->ApplyAll();
    return box;
}
