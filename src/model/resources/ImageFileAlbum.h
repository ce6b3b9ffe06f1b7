#pragma once

#include <vector>

#include "model/resources/IAlbum.h"

// An album over picture files named one by one.
class ImageFileAlbum : public IAlbum
{
public:
    explicit ImageFileAlbum(const CString& name = CString());

    // Appends an image; embed says how it is imported.
    void AddImage(const CString& fileName, bool embed);

    CString GetName() const override { return m_strName; }
    int GetImageCount() const override { return int(m_Images.size()); }
    CString GetImageFileName(int index) const override;
    bool GetImageImportFlag(int index) const override;
    IAlbum* Clone() const override { return new ImageFileAlbum(*this); }

private:
    struct Image
    {
        CString fileName;
        bool embed = true;
    };
    CString m_strName;
    std::vector<Image> m_Images;
};
