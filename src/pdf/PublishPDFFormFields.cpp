// The form-field roads of PublishPDF: what the fields need before the pages
// are drawn, and what the file reports after.
#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/forms/FieldGroupVisitor.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "platform/pdf/CPdfRC.h"
#include "platform/pdf/PdfFileWriter.h"
#include "print/BasePaginate.h"

namespace {
// The viewer level of the file: 4 for PDF 1.3 (and PDF/X), 5 for 1.4, 6
// for 1.5.
int CompatibilityLevel(int compatibility)
{
    switch (compatibility) {
    case PublishPDFSettings::Pdf14:
        return 5;
    case PublishPDFSettings::Pdf15:
        return 6;
    default:
        return 4;
    }
}
} // namespace

void PublishPDF::PrepareFormFields()
{
    if (!m_pRenderContext || !m_pDocument || !m_pWriter)
        return;
    PdfFormCalls& calls = m_pRenderContext->GetFormCalls();
    calls.SetCompatibilityLevel(CompatibilityLevel(m_Settings.m_nCompatibility));
    calls.SetPdfX(m_Settings.IsPDFX());
    m_pWriter->SetFormCalls(&calls);
    if (m_Settings.IsPDFX())
        return;
    WriteFieldGroups();
    FormObjectVisitor fields;
    fields.VisitDocument(m_pDocument);
    for (FormObject* field : fields.GetFields())
        field->LoadPdfFont(m_pRenderContext.get());
}

// Each group as a parent field of its fields' type, before any field names
// it.
void PublishPDF::WriteFieldGroups()
{
    FieldGroupVisitor groups;
    groups.VisitDocument(m_pDocument);
    for (const auto& [group, type] : groups.GetGroups())
        m_pRenderContext->FormGroupBox(group, CString(QStringLiteral("fieldtype=") + type.ToQString()));
}

// The fields of the sheet's spread create their actions, so the option
// lists they write while the page is drawn can cite them.
void PublishPDF::WritePageFields(int sheet)
{
    if (!m_pRenderContext || !m_pPaginator || !m_pWriter || m_Settings.IsPDFX())
        return;
    m_pRenderContext->GetFormCalls().SetPage(m_pWriter->GetPageCount());
    int first = 0;
    int last = 0;
    m_pPaginator->GetSheetPageRange(sheet, first, last);
    if (first < 1)
        return;
    if (Spread* spread = m_pDocument->GetSpreadOfPage(first - 1))
        WriteObjectFields(spread);
}

void PublishPDF::WriteObjectFields(Tree* node)
{
    FormObjectVisitor fields;
    fields.WalkSubtree(node);
    for (FormObject* field : fields.GetFields())
        field->PreparePdfResources(m_pRenderContext.get());
}

void PublishPDF::CollectFormWarnings()
{
    if (!m_pWriter)
        return;
    for (const QString& text : m_pWriter->GetFormWarnings()) {
        const CString warning(text);
        if (std::find(m_Warnings.begin(), m_Warnings.end(), warning) == m_Warnings.end())
            m_Warnings.push_back(warning);
    }
}
