#pragma once

#include "web/objects/ui/MediaObjectDlg.h"

class VideoObject;

// "Video": inserts a video on the page, or edits one (a Flash movie has
// a dialog of its own).
class VideoDlg : public MediaObjectDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20717,
    };
    static const MediaDlgTexts kTexts;

    explicit VideoDlg(DornelDoc* document, QWidget* parent = nullptr);
    ~VideoDlg() override;

    // For editing, before DoModal; the video stays the caller's.
    void SetObject(VideoObject* video);
    // After OK: the new video, or the edited copy; null when the file
    // cannot be loaded while editing.
    VideoObject* CreateObject() const;

protected:
    DrawObject* NewObject(FileResource* media, VorelGDI::DocResource* picture) const override;
    void ApplySettings(DrawObject* object, int displayType, bool loop, const CString& url,
                       VorelGDI::DocResource* picture) const override;
    Kernel::CPtr<VorelGDI::DocResource> GetBuiltInPicture(int displayType) const override;
    // The install's "VideoTypes" list, each one filter, then all of them
    // and all files.
    void AddMediaFilters(VCFileDialog& dialog) const override;
};
