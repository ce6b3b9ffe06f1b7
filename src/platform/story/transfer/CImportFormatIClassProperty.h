#pragma once

#include "platform/story/transfer/CImportFormat.h"

class IClassProperty;

namespace Story {

// Text in the engine's named-property form: a story with every attribute,
// as the program's own clipboard and packages keep it.
class CImportFormatIClassProperty : public CImportFormat
{
    DECLARE_DYNAMIC(CImportFormatIClassProperty)

public:
    // The property source (not owned) is read instead of clipboard data
    // when given.
    explicit CImportFormatIClassProperty(IClassProperty* source = nullptr) : m_pSource(source) {}

    // The registered name of the format.
    static CString GetFormatName();
    // The bytes that carry a story in this form, and the story they carry
    // (null when they hold none).
    static QByteArray Write(CStory& story);
    static Kernel::CPtr<CStory> Read(const QByteArray& data);

    CString GetDescription() const override;
    CLIPFORMAT GetClipboardFormat() const override;
    CImportFormat* Clone() const override { return new CImportFormatIClassProperty(*this); }
    // The story of the property source, when there is one.
    Kernel::CPtr<CStory> ImportSource() const;

protected:
    Kernel::CPtr<CStory> ReadStory(const QByteArray& data) const override { return Read(data); }

private:
    IClassProperty* m_pSource;
};

} // namespace Story
