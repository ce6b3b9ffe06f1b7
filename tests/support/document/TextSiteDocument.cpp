/*
 * Builds a three page document with flowing text, tables and pictures, and composes it so that its
 * lines can be read at once. AddFrame either starts a story or continues that of an earlier frame,
 * AddTable fills and recomposes a small grid, and Words supplies repeatable text. Frames are
 * composed only at the end, when the story's frames are linked and all text is set.
 */
#include "support/document/TextSiteDocument.h"

#include "support/document/PagePicture.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/pictures/BitmapObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace {

constexpr int kPx = 750;
constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;

// Every tenth word is the tag and page number, so a piece of text shows where it came from.
// Words("T", 2, 12) gives "T2 lights over the quay where ferries turn and gulls T2 for."
QString Words(const QString& tag, int page, int count)
{
    static const QStringList words =
        QStringLiteral("harbour lights over the quay where ferries turn and gulls wait for the evening boats")
            .split(u' ');
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << (i % 10 == 0 ? QStringLiteral("%1%2").arg(tag).arg(page) : words[i % words.size()]);
    return text.join(u' ') + u'.';
}

// With after set, the frame joins that frame's story, and text and face are ignored; face may be
// null only in that case.
Frame* AddFrame(DornelDoc& document, Spread* spread, const CRect& rect, int columns, const QString& text,
                const char16_t* face, Frame* after = nullptr)
{
    auto* frame = new Frame;
    // The frame to continue is linked through its first layout, so it must have been attached to a
    // story earlier.
    frame->AttachStoryLayout(document.GetStoryRoot(),
                             after ? dynamic_cast<FrameLayout*>(after->GetLayout(0)) : nullptr);
    frame->SetSize(CSize(rect.Width(), rect.Height()));
    frame->SetTransform(V2DLtTranslate(rect.left, rect.top));
    frame->SetColumnCount(columns);
    spread->GetNextLayer()->AddObject(frame, true);
    if (!after) {
        Story::CGlyphAttsDelta glyphs;
        glyphs.Add(Story::GlyphString::FontName, CString(face));
        // Small, so that a page holds many lines.
        glyphs.Add(Story::GlyphInt::Size, 5000);
        frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    }
    return frame;
}

// Three by three cells of 120 by 30 pixels make a table of 270000 by 67500 units, starting 30000
// units from the left.
void AddTable(DornelDoc& document, Spread* spread, const QString& tag, int page, int top)
{
    auto* table = new TableObject;
    table->SetSize(CSize(3 * 120 * kPx, 3 * 30 * kPx));
    table->InitTable(&document, 3, 3, false);
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(40 * kPx, top)));
    spread->GetNextLayer()->AddObject(table, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            table->GetTable()->GetCell(x, y)->SetText(CString(QStringLiteral("%1%2 cell %3.%4").arg(tag).arg(page).arg(x).arg(y)));
    // Once, after the last cell has its text.
    table->Recompose();
}

} // namespace

void BuildTextSiteDocument(DornelDoc& document, const QString& tag)
{
    document.SetDocModel(std::make_unique<DocModelSingle>());
    document.GetKeyValues().m_bWizardSavedPrevious = true;
    auto* master = new Spread(&document, 0);
    master->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
    document.GetMasterSpreads().Add(master);
    std::vector<Spread*> spreads;
    for (int page = 0; page < 3; ++page) {
        auto* spread = new Spread(&document, page);
        spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), master, -1);
        document.GetSpreads().Add(spread);
        spreads.push_back(spread);
    }
    // The story is longer than both frames hold.
    Frame* columns = AddFrame(document, spreads[0], CRect(36000, 36000, 576000, 560000), 2, Words(tag, 0, 4000),
                              u"DejaVu Serif");
    AddPagePicture(spreads[0], 40, 36000, 600000);
    // Continues the two column story from the first spread, so it brings no text or face of its
    // own.
    AddFrame(document, spreads[1], CRect(36000, 36000, 576000, 500000), 1, QString(), nullptr, columns);
    AddTable(document, spreads[1], tag, 1, 560000);
    AddFrame(document, spreads[2], CRect(36000, 36000, 576000, 400000), 1, Words(tag, 2, 1500), u"DejaVu Sans");
    // Marked with 3 although it stands on the third spread, whose main frame is marked 2, so the
    // two stories can be told apart. The face name is one that ordinary fonts do not carry.
    AddFrame(document, spreads[2], CRect(36000, 420000, 300000, 560000), 1, Words(tag, 3, 200),
             u"No Such Face At All");
    AddTable(document, spreads[2], tag, 2, 580000);
    // Clear of the table, whose right edge is at 30000 + 270000 = 300000.
    AddPagePicture(spreads[2], 200, 360000, 600000);
    // Spread order composes the first frame of the shared story before the one that continues it.
    // Only direct children of the first layer are visited, which is where AddFrame puts its
    // frames.
    for (Spread* spread : spreads)
        for (Tree* node = spread->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* frame = dynamic_cast<Frame*>(node))
                frame->Compose();
}
