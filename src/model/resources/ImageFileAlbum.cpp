#include "model/resources/ImageFileAlbum.h"

ImageFileAlbum::ImageFileAlbum(const CString& name) : m_strName(name) {}

void ImageFileAlbum::AddImage(const CString& fileName, bool embed)
{
    m_Images.push_back({fileName, embed});
}

CString ImageFileAlbum::GetImageFileName(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_Images[size_t(index)].fileName : CString();
}

bool ImageFileAlbum::GetImageImportFlag(int index) const
{
    return index >= 0 && index < GetImageCount() && m_Images[size_t(index)].embed;
}
