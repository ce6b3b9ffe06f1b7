/*
 * Shows one item of document information as a text field. The kind is stored unchecked and mapped
 * to a known one wherever it is described or answered, so an unknown number from a file survives
 * being saved again. During layout the field finds its document through the story root and turns
 * the answer into temporary text.
 */
#include "model/text/fields/GlyphFieldDocInfo.h"

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/text/fields/GlyphFieldText.h"
#include "model/text/IStoryRootDocument.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/text/CRoot.h"

IMPLEMENT_SERIAL(GlyphFieldDocInfo, Story::CGlyphField, 0)

namespace {

// The numbers are the values of the Kind enum and the names are what the property form stores, so
// changing either breaks existing data.
constexpr Kernel::EnumName kKindNames[] = {{0, u"FileName"}, {1, u"Title"},    {2, u"Author"}, {3, u"PageCount"},
                                           {4, u"LastEdit"}, {5, u"Revision"}, {6, u"BaseUrl"}};
// Indexed by kind, so the order must follow the enum: FileName (0) gives 2023 and PageCount (3)
// gives 2025. The array's length also sets which kinds count as known, so a new kind needs an
// entry here and in kKindNames.
constexpr UINT kKindDescriptions[] = {2023, 2027, 2021, 2025, 2024, 2026, 2022};

int KnownKind(int kind)
{
    // With seven entries, 0 to 6 pass through, while -1 and 7 both become Title.
    return kind >= 0 && kind < int(std::size(kKindDescriptions)) ? kind : GlyphFieldDocInfo::Title;
}

} // namespace

// The kind by name, a word in the archive; a missing name is the file name.
const AttributeTable<GlyphFieldDocInfo>& GlyphFieldDocInfo::GetAttributeTable()
{
    using namespace Attr;
    Enum kinds;
    kinds.names = kKindNames;
    kinds.missingIsDefault = true;
    kinds.form = Enum::AsWord;
    static const AttributeTable<GlyphFieldDocInfo> table(
        RUNTIME_CLASS(GlyphFieldDocInfo), nullptr,
        Field(&GlyphFieldDocInfo::m_nKind, u"format", kinds, int(FileName), Stored));
    return table;
}

CString GlyphFieldDocInfo::GetKindDescription(int kind)
{
    return LoadResStringWithPlaceholders(kKindDescriptions[KnownKind(kind)]);
}

CString GlyphFieldDocInfo::DescribeKind(int kind)
{
    return GlyphFieldText::Describe(GetKindDescription(kind));
}

CString GlyphFieldDocInfo::GetInfoText(IDornelDoc* document) const
{
    if (!document)
        return CString();
    // Mapped before any comparison, so a stored 9 is answered as the title.
    const int kind = KnownKind(m_nKind);
    // The file name and base URL come from the document itself. They are handled before the
    // summary is fetched, so they work for a document that has none.
    if (kind == FileName)
        return document->GetDocumentTitle();
    if (kind == BaseUrl)
        return document->GetDocumentBaseUrl();
    const VCFFSummaryInfo* summary = document->GetDocumentSummaryInfo();
    if (!summary)
        return CString();
    switch (kind) {
    case Author:
        return summary->GetAuthor();
    case PageCount:
        return CString(QString::number(summary->GetNumPages()));
    case LastEdit:
        // A time that is not valid, such as one never set, gives empty text instead of being
        // formatted.
        return summary->GetLastSaveTime().GetStatus() == COleDateTime::valid ? summary->GetLastSaveTime().Format()
                                                                             : CString();
    case Revision:
        return CString(QString::number(summary->GetRevisionNumber()));
    default:
        // Only Title gets here, since KnownKind has removed unknown numbers and the other kinds
        // have returned.
        return summary->GetTitle();
    }
}

Kernel::CPtr<Story::CGlyph> GlyphFieldDocInfo::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldDocInfo(*this));
}

void GlyphFieldDocInfo::ExpandResult(Story::CFieldExpander& expander)
{
    // A root that is not an IStoryRootDocument gives a null document, and the field then expands
    // to empty text.
    const auto* root = dynamic_cast<const IStoryRootDocument*>(expander.GetRoot());
    ExpandTempString(expander, GetInfoText(root ? root->GetRootDocument() : nullptr));
}

// Schema 0: the engine field, then the kind as a word.
void GlyphFieldDocInfo::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool GlyphFieldDocInfo::ExchangeProperties(PropertyExchange& ex)
{
    // If the engine part fails, the kind is not exchanged and keeps its value.
    return CGlyphField::ExchangeProperties(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}
