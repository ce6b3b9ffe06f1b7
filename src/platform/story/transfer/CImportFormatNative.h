#pragma once

#include "platform/story/transfer/CImportFormat.h"

namespace Story {

// Text in the engine's archive form under one of its registered names, as
// earlier versions put it on the clipboard.
class CImportFormatNative : public CImportFormat
{
    DECLARE_DYNAMIC(CImportFormatNative)

public:
    CImportFormatNative(const CString& description, const CString& formatName, const CString& filePattern);

    // The archive bytes of a story (what such data holds).
    static QByteArray Write(CStory& story);

    CString GetDescription() const override { return m_strDescription; }
    CLIPFORMAT GetClipboardFormat() const override;
    CString GetFilePattern() const override { return m_strFilePattern; }
    const CString& GetFormatName() const { return m_strFormatName; }
    CImportFormat* Clone() const override { return new CImportFormatNative(*this); }

protected:
    Kernel::CPtr<CStory> ReadStory(const QByteArray& data) const override;

private:
    CString m_strDescription;
    CString m_strFormatName;
    CString m_strFilePattern;
};

} // namespace Story
