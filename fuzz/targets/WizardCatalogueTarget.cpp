// A design-template catalogue file: loaded, merged into a small catalogue
// of the program's own (as a later catalogue is), and indexed as the
// template choosers index it.

#include "FuzzSupport.h"

#include "document/templates/CWizardTemplates.h"
#include "document/templates/CWizardTemplatesPopulateVisitor.h"
#include "document/templates/LoadWizardTemplates.h"

namespace {

const char kBase[] = R"(<VorelXML version="1.0"><wizard_templates>
<wizard_category Name="Business"><wizard_template Name="Harbour"><attribute Name="File" Value="%Designs%/h"/>
</wizard_template><wizard_category Name="Inner" Logo="0"/></wizard_category>
<wizard_category Name="Personal"/></wizard_templates></VorelXML>)";

void Index(Wizard::CWizardTemplates& catalogue)
{
    Wizard::CWizardTemplatesPopulateVisitor index(CString(u"StartupPageWizard"));
    index.Walk(catalogue, -1);
    for (const auto& entry : index.GetRootEntries())
        if (entry->m_files.size() != entry->m_templateNames.size() || entry->m_guids.size() != entry->m_files.size())
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::unique_ptr<Wizard::CWizardTemplates> catalogue = Wizard::LoadWizardTemplatesFromBytes(bytes);
    if (!catalogue)
        return 0;
    Index(*catalogue);
    std::unique_ptr<Wizard::CWizardTemplates> base = Wizard::LoadWizardTemplatesFromBytes(QByteArray(kBase));
    if (!base)
        std::abort();
    base->MergeFrom(catalogue.get());
    // What the merge left in the source is destroyed apart from the target.
    catalogue.reset();
    Index(*base);
    return 0;
}
