#pragma once

#include "web/objects/ui/MediaObjectDlg.h"

class SoundObject;

// "Sound": inserts a sound on the page, or edits one.
class SoundDlg : public MediaObjectDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20716,
    };
    static const MediaDlgTexts kTexts;

    explicit SoundDlg(DornelDoc* document, QWidget* parent = nullptr);
    ~SoundDlg() override;

    // For editing, before DoModal; the sound stays the caller's.
    void SetObject(SoundObject* sound);
    // After OK: the new sound, or the edited copy; null when the file
    // cannot be loaded while editing.
    SoundObject* CreateObject() const;

protected:
    DrawObject* NewObject(FileResource* media, VorelGDI::DocResource* picture) const override;
    void ApplySettings(DrawObject* object, int displayType, bool loop, const CString& url,
                       VorelGDI::DocResource* picture) const override;
    Kernel::CPtr<VorelGDI::DocResource> GetBuiltInPicture(int displayType) const override;
    void AddMediaFilters(VCFileDialog& dialog) const override;
};
