#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"
#include "platform/table/CFactory.h"

class ColourAtt;
class LineAtt;
namespace Story {
class CExportFormat;
class CGlyphAttsDelta;
class CNoteAtts;
class CColumn;
class CLayout;
class CExporter;
class CImporter;
class CRoot;
class CStory;
} // namespace Story

// Decides which program classes stand for the engine's objects, table
// cells included. One factory serves every story root of the process.
class TextStoryFactory : public Table::CFactory
{
public:
    TextStoryFactory() = default;
    TextStoryFactory(const TextStoryFactory&) = delete;
    TextStoryFactory& operator=(const TextStoryFactory&) = delete;
    virtual ~TextStoryFactory() = default;

    // The program's story: the class registered for the engine's story.
    Kernel::CPtr<Story::CStory> NewStory() override;
    // The program's layout of a text frame's story, of a note's story, and
    // its text column.
    virtual Kernel::CPtr<Story::CLayout> NewLayout();
    virtual Kernel::CPtr<Story::CLayout> NewNoteLayout();
    Kernel::CPtr<Story::CColumn> NewColumn() override;
    // The program's table cell and the layout of a cell's story.
    Kernel::CPtr<Table::CCell> NewCell(Table::CTable* table) override;
    Kernel::CPtr<Story::CLayout> NewCellLayout(Table::CCell* owner) override;

    // The colour word as a text colour; 0xFFFFFFFF (no colour) gives black
    // named "Black".
    virtual Kernel::CPtr<ColourAtt> NewColorAtt(DWORD rgb);
    // Black named "Black", painted solid.
    virtual Kernel::CPtr<ColourAtt> NewColorAtt();
    // Note settings of the type (0 footnotes, 1 endnotes) with the
    // program's separator: a half-point black rule one inch long.
    virtual Kernel::CPtr<Story::CNoteAtts> NewNoteAtts(int type);
    // What text pasted as the user's rich text starts with: no
    // transparency, a one-point solid outline style, and a colour without
    // fill under attribute 8.
    virtual void AddUserRtfDefaults(Story::CGlyphAttsDelta* delta);

    // The forms the root reads pasted text in: the named-property form,
    // the engine's archive forms of earlier versions, then plain text.
    virtual std::unique_ptr<Story::CImporter> NewImporter(Story::CRoot* root);
    // The forms copied text is offered in: the named-property form, then
    // plain text.
    virtual std::unique_ptr<Story::CExporter> NewExporter(Story::CRoot* root);
    // The form offered last, the copied text's look as an object style;
    // the styles put it in place at start-up, since they sit above text.
    static void SetLookExportFormat(Story::CExportFormat* (*make)());

    // The separator rule of new note areas.
    static Kernel::CPtr<LineAtt> MakeNoteSeparatorLine();
};

// The factory of the process, made on first use.
TextStoryFactory* GetTextStoryFactory();
