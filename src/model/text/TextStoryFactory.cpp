/*
 * Makes the program's own classes wherever the text engine asks for a story, layout, column, cell,
 * attribute or transfer format. Most methods return a new object behind the engine's base type, so
 * callers need not know the class. Note settings take their rule from MakeNoteSeparatorLine, and
 * exporters take one extra format from a process-wide function pointer that has to be set before
 * they are made.
 */
#include "model/text/TextStoryFactory.h"

#include "model/text/CStoryProxy.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/NoteLayout.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableLayout.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormatIClassProperty.h"
#include "platform/story/transfer/CExporter.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"
#include "platform/story/transfer/CImportFormatNative.h"
#include "platform/story/transfer/CImporter.h"

namespace {
constexpr DWORD kNoColour = 0xFFFFFFFF;
// Lengths here count thousandths of a point: 72 points to the inch times 1000 gives 72000.
constexpr int kSeparatorWidth = 500;    // half a point
constexpr int kSeparatorLength = 72000; // one inch
constexpr int kRtfOutlineWidth = 1000;  // one point
} // namespace

TextStoryFactory* GetTextStoryFactory()
{
    // Built on the first call and kept until the process ends; callers share the pointer and must
    // not delete it.
    static TextStoryFactory factory;
    return &factory;
}

Kernel::CPtr<Story::CStory> TextStoryFactory::NewStory()
{
    // The program's story, unless another class was put in the engine's place.
    const CRuntimeClass* cls = Story::CClassRegistry::GetClass("Story::CStory");
    // Nothing registered is treated like the engine's own class. The registry creates the story
    // only when a different class is registered.
    if (!cls || cls == RUNTIME_CLASS(Story::CStory))
        return Kernel::CPtr<Story::CStory>(new CStoryProxy);
    return Story::CClassRegistry::NewStory();
}

Kernel::CPtr<Story::CLayout> TextStoryFactory::NewLayout()
{
    return Kernel::CPtr<Story::CLayout>(new FrameLayout);
}

Kernel::CPtr<Story::CLayout> TextStoryFactory::NewNoteLayout()
{
    return Kernel::CPtr<Story::CLayout>(new NoteLayout);
}

Kernel::CPtr<Story::CColumn> TextStoryFactory::NewColumn()
{
    return Kernel::CPtr<Story::CColumn>(new ColumnProxy);
}

Kernel::CPtr<Table::CCell> TextStoryFactory::NewCell(Table::CTable* table)
{
    return Kernel::CPtr<Table::CCell>(new TableCellProxy(table));
}

Kernel::CPtr<Story::CLayout> TextStoryFactory::NewCellLayout(Table::CCell* owner)
{
    Kernel::CPtr<Story::CLayout> layout(new TableLayout(owner));
    // A cell's layout gets this factory's font provider here, before the caller receives it.
    layout->SetFontProvider(GetFontProvider());
    return layout;
}

Kernel::CPtr<ColourAtt> TextStoryFactory::NewColorAtt(DWORD rgb)
{
    // Tested before the conversion, since the marker would otherwise be read as a colour. The
    // named black is copied, so the caller's attribute is separate from the shared one.
    if (rgb == kNoColour)
        return Kernel::CPtr<ColourAtt>(new ColourAtt(*TextAttGraphics::NamedBlack()));
    return Kernel::CPtr<ColourAtt>(new ColourAtt(VorelGDI::CRGBColour(rgb)));
}

Kernel::CPtr<ColourAtt> TextStoryFactory::NewColorAtt()
{
    return Kernel::CPtr<ColourAtt>(new ColourAtt());
}

std::unique_ptr<Story::CImporter> TextStoryFactory::NewImporter(Story::CRoot* root)
{
    auto importer = std::make_unique<Story::CImporter>(root);
    // The order of these calls matters: the named-property form goes in first, the native forms
    // next and the default formats last, so that richer forms stand ahead of plain text.
    importer->AddFormat(new Story::CImportFormatIClassProperty);
    const CString textoraText = LoadResString(4684);
    const CString pattern = LoadResString(6883);
    // These three differ only in their name; the text and the pattern are shared.
    for (UINT name : {1502u, 1501u, 1500u})
        importer->AddFormat(new Story::CImportFormatNative(textoraText, LoadResString(name), pattern));
    importer->AddFormat(new Story::CImportFormatNative(LoadResString(4685), LoadResString(1503), CString()));
    importer->AddDefaultFormats(false);
    return importer;
}

namespace {
// Null until SetLookExportFormat is called; NewExporter then simply leaves this form out.
Story::CExportFormat* (*g_makeLookExportFormat)() = nullptr;
} // namespace

void TextStoryFactory::SetLookExportFormat(Story::CExportFormat* (*make)())
{
    // A later call replaces the earlier function. Exporters already made keep the formats they
    // have, as the pointer is read only while one is being built.
    g_makeLookExportFormat = make;
}

std::unique_ptr<Story::CExporter> TextStoryFactory::NewExporter(Story::CRoot* root)
{
    auto exporter = std::make_unique<Story::CExporter>(root);
    exporter->AddFormat(new Story::CExportFormatIClassProperty);
    exporter->AddDefaultFormats(false);
    // Last: the text's look as an object style.
    if (g_makeLookExportFormat)
        exporter->AddFormat(g_makeLookExportFormat());
    return exporter;
}

// Each call builds a fresh rule, so altering the one returned does not touch the rule of other
// notes.
Kernel::CPtr<LineAtt> TextStoryFactory::MakeNoteSeparatorLine()
{
    const VorelGDI::CLineStyleSolid line(kSeparatorWidth);
    const VorelGDI::CFillSolid black(0, CString(), 255);
    Kernel::CPtr<LineAtt> rule(new LineAtt(&line, &black, 0, 0, LineAtt::Column, 0, 0));
    rule->SetLength(kSeparatorLength);
    return rule;
}

Kernel::CPtr<Story::CNoteAtts> TextStoryFactory::NewNoteAtts(int type)
{
    Kernel::CPtr<Story::CNoteAtts> atts(new Story::CNoteAtts(type));
    const Kernel::CPtr<LineAtt> rule = MakeNoteSeparatorLine();
    atts->SetInitialLine(rule.get());
    return atts;
}

// Puts exactly three attributes into the delta and does nothing when there is none.
void TextStoryFactory::AddUserRtfDefaults(Story::CGlyphAttsDelta* delta)
{
    if (!delta)
        return;
    delta->Add(Story::GlyphAtt::Transparency, Kernel::CPtr<const Story::CAtt>(new TransparencyAtt()));
    delta->Add(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(
                                                  VorelGDI::CLineStyleSolid(kRtfOutlineWidth))));
    // A line colour of no fill goes with the outline style above: the pasted text has an outline
    // width ready, but nothing to paint it with until a line colour is set.
    delta->Add(Story::GlyphAtt::LineColour,
               Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillNone())));
}
