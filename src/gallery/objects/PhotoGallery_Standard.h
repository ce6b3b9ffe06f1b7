#pragma once

#include <array>
#include <functional>

#include <QStringList>

#include "gallery/objects/PhotoGallery_Base.h"

// The slideshow of gallery types 0 to 6: a main image with a caption, a
// navigation bar and a thumbnail strip, run by the gallery plug-in, which
// takes every setting here as an option. Rectangles and lengths are page
// pixels from the gallery's corner, colours "0x" and six hexadecimal
// digits, opacities tenths.
class PhotoGallery_Standard : public PhotoGallery_Base
{
    DECLARE_SERIAL(PhotoGallery_Standard)

public:
    static const AttributeTable<PhotoGallery_Standard>& GetAttributeTable();
    static constexpr int kButtonCount = 16;
    static constexpr int kToolTipCount = 8;

    PhotoGallery_Standard();
    PhotoGallery_Standard(const PhotoGallery_Standard& other) = default;
    ~PhotoGallery_Standard() override = default;

    // The button picture of that index (0 to 15) and set, and the loading
    // picture of that animation.
    static CString ButtonFileName(int index, int set);
    static CString LoadingFileName(int animation);

    PhotoGallery_Base* Clone() const override { return new PhotoGallery_Standard(*this); }
    // The image rectangle moves its far edges with the gallery's size.
    void CopyBase(const PhotoGallery_Base& other) override;
    void ApplyStyleDefaults(int galleryType) override;
    void WriteHtml(PhotoGalleryObject& gallery, HTMLExport& exporter, HTMLExportVisitor& visitor) override;
    QByteArray BuildPreviewHtml(const PhotoGalleryObject& gallery, bool scrolling, bool black) const override;
    void CopyPreviewButtons(const CString& folder) const override;
    void CopyMissingPreviewButtons(const CString& folder) const override;
    void ReleasePreviewButtons(const CGalleryObject& set, CGalleryManager* manager, bool keep) const override;
    void SetGalleryWidth(int oldWidth, int newWidth) override;
    void SetGalleryHeight(int oldHeight, int newHeight) override;
    // Keeps the image rectangle's left and top; its far edges follow the
    // gallery's change of size.
    void FollowGalleryResize(const CRect& before);

    // Layout queries of the settings pages.
    int GetMaxThumbSize() const;
    // The count of thumbnails plus one, never zero.
    unsigned ThumbSlots() const;
    int GetMaxThumbSpace() const;
    int GetHalfStrip() const;
    bool IsOpacityThumbStyle() const;
    int GetMaxThumbCount() const;
    int GetMaxThumbLeft() const;
    int GetMaxThumbTop() const;
    int GetMaxCtrlPanelTop() const;
    int GetFreeWidth() const;
    int GetFreeHeight() const;
    // Shrinks spacing, size and count (mode 0), spacing and size (1) or
    // spacing alone (2) until the strip fits; true when something shrank.
    bool FitThumbs(int mode);
    void ScaleImageLeft(int oldWidth, int newWidth);
    void ScaleImageTop(int oldHeight, int newHeight);

    const CRect& GetImageRect() const { return m_imageRect; }
    void SetImageRect(const CRect& rect) { m_imageRect = rect; }
    int GetThumbStyle() const { return m_thumbStyle; }
    int GetThumbPos() const { return m_thumbPos; }
    void SetThumbPos(int position) { m_thumbPos = position; }
    int GetThumbLeft() const { return m_thumbLeft; }
    int GetThumbTop() const { return m_thumbTop; }
    int GetTotalThumbs() const { return m_totalThumbs; }
    void SetTotalThumbs(int count) { m_totalThumbs = count; }
    int GetThumbSize() const { return m_thumbSize; }
    void SetThumbSize(int size) { m_thumbSize = size; }
    int GetThumbSpace() const { return m_thumbSpace; }
    void SetThumbSpace(int space) { m_thumbSpace = space; }
    bool GetShowThumbs() const { return m_showThumbs; }
    bool GetShowNavBar() const { return m_showNavBar; }
    bool GetShowCaption() const { return m_showCaption; }
    bool GetAutoPlay() const { return m_autoPlay; }
    void SetAutoPlay(bool on) { m_autoPlay = on; }
    int GetStaticTime() const { return m_staticTime; }
    void SetStaticTime(int ms) { m_staticTime = ms; }
    int GetTransitTime() const { return m_transitTime; }
    void SetTransitTime(int ms) { m_transitTime = ms; }
    int GetTransitionStyle() const { return m_transitionStyle; }
    int GetButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(int set) { m_buttonStyle = set; }
    int GetPreloaderStyle() const { return m_preloaderStyle; }
    int GetCtrlPanelPos() const { return m_ctrlPanelPos; }
    int GetNavBarOpac() const { return m_navBarOpac; }
    void SetNavBarOpac(int tenths) { m_navBarOpac = tenths; }
    void SetShowNavBarCol(bool on) { m_showNavBarCol = on; }
    const CString& GetNavBarCol() const { return m_navBarCol; }
    void SetNavBarCol(const CString& colour) { m_navBarCol = colour; }
    const CString& GetCaptionFont() const { return m_captionFont; }
    void SetCaptionFont(const CString& font) { m_captionFont = font; }
    const CString& GetThumbBorderCol() const { return m_thumbBorderCol; }
    void SetThumbBorderCol(const CString& colour) { m_thumbBorderCol = colour; }
    // The settings pages' remaining fields.
    void SetShowThumbs(bool on) { m_showThumbs = on; }
    void SetThumbStyle(int style) { m_thumbStyle = style; }
    void SetThumbLeft(int left) { m_thumbLeft = left; }
    void SetThumbTop(int top) { m_thumbTop = top; }
    int GetThumbOpac() const { return m_thumbOpac; }
    void SetThumbOpac(int tenths) { m_thumbOpac = tenths; }
    bool GetShowThumbButtons() const { return m_showThumbButtons; }
    void SetShowThumbButtons(bool on) { m_showThumbButtons = on; }
    int GetThumbButtonIndent() const { return m_thumbButtonIndent; }
    void SetThumbButtonIndent(int indent) { m_thumbButtonIndent = indent; }
    bool GetShowThumbBorder() const { return m_showThumbBorder; }
    void SetShowThumbBorder(bool on) { m_showThumbBorder = on; }
    const CString& GetThumbHoverCol() const { return m_thumbHoverCol; }
    void SetThumbHoverCol(const CString& colour) { m_thumbHoverCol = colour; }
    const CString& GetThumbActiveCol() const { return m_thumbActiveCol; }
    void SetThumbActiveCol(const CString& colour) { m_thumbActiveCol = colour; }
    int GetThumbBorderWidth() const { return m_thumbBorderWidth; }
    void SetThumbBorderWidth(int width) { m_thumbBorderWidth = width; }
    void SetCtrlPanelPos(int position) { m_ctrlPanelPos = position; }
    int GetCtrlPanelTop() const { return m_ctrlPanelTop; }
    void SetCtrlPanelTop(int top) { m_ctrlPanelTop = top; }
    bool GetNavBarAtTop() const { return m_navBarAtTop; }
    void SetNavBarAtTop(bool on) { m_navBarAtTop = on; }
    void SetShowNavBar(bool on) { m_showNavBar = on; }
    int GetNavBarAlign() const { return m_navBarAlign; }
    void SetNavBarAlign(int align) { m_navBarAlign = align; }
    bool GetShowNavBarCol() const { return m_showNavBarCol; }
    void SetShowCaption(bool on) { m_showCaption = on; }
    bool GetShowCaptionCol() const { return m_showCaptionCol; }
    void SetShowCaptionCol(bool on) { m_showCaptionCol = on; }
    const CString& GetCaptionCol() const { return m_captionCol; }
    void SetCaptionCol(const CString& colour) { m_captionCol = colour; }
    int GetCaptionOpac() const { return m_captionOpac; }
    void SetCaptionOpac(int tenths) { m_captionOpac = tenths; }
    const CString& GetCaptionTextCol() const { return m_captionTextCol; }
    void SetCaptionTextCol(const CString& colour) { m_captionTextCol = colour; }
    bool GetCaptionBold() const { return m_captionBold; }
    void SetCaptionBold(bool on) { m_captionBold = on; }
    int GetCaptionFontSize() const { return m_captionFontSize; }
    void SetCaptionFontSize(int size) { m_captionFontSize = size; }
    int GetCaptionAlign() const { return m_captionAlign; }
    void SetCaptionAlign(int align) { m_captionAlign = align; }
    bool GetShowCaptionCount() const { return m_showCaptionCount; }
    void SetShowCaptionCount(bool on) { m_showCaptionCount = on; }
    void SetTransitionStyle(int style) { m_transitionStyle = style; }
    void SetPreloaderStyle(int style) { m_preloaderStyle = style; }
    // The names the settings pages show for ButtonStyle and
    // PreloaderStyle, fifteen each.
    static constexpr int kStyleSetCount = 15;
    static QStringList ButtonSetNames();
    static QStringList PreloaderNames();
    // Edited in place by the settings pages; always eight.
    std::array<CString, kToolTipCount>& GetToolTips() { return m_toolTips; }
    const std::array<CString, kToolTipCount>& GetToolTips() const { return m_toolTips; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The strip's length: the height for a vertical strip, else the width.
    int StripLength() const;
    // The plug-in's options, one a line; the preview page's form when
    // preview (its fixed set 0 names, indents and blank lines).
    CString BuildOptions(const CString& id, const CString& prefix, const CString& blankSrc, int count,
                         bool pageCentred, int pageWidth, bool preview) const;
    // The image array's lines, and how many images it holds.
    CString BuildImageArray(const PhotoGalleryObject& gallery, const CString& id, const CString& prefix,
                            const CString& indent, bool preview, int& count) const;
    // The button pictures of set ButtonStyle into the folder, the chosen
    // indices only, then the loading picture; a preview names them set 0.
    void CopyButtons(const CString& folder, bool previewNames, bool onlyMissing, const std::array<bool, kButtonCount>& chosen,
                     const std::function<void(const CString&)>& written) const;

    CRect m_imageRect;
    bool m_showThumbs = true;
    int m_thumbStyle = 1;
    int m_thumbPos = 0;
    int m_thumbLeft = 30;
    int m_thumbTop = 0;
    int m_thumbOpac = 5;
    int m_totalThumbs = 5;
    int m_thumbSize = 40;
    int m_thumbSpace = 10;
    bool m_showThumbBorder = true;
    CString m_thumbBorderCol;
    CString m_thumbHoverCol;
    CString m_thumbActiveCol;
    int m_thumbBorderWidth = 2;
    bool m_showThumbButtons = true;
    int m_thumbButtonIndent = 50;
    int m_ctrlPanelPos = 0;
    int m_ctrlPanelTop = 10;
    bool m_navBarAtTop = true;
    bool m_showNavBar = true;
    int m_navBarAlign = 0;
    bool m_showNavBarCol = false;
    CString m_navBarCol;
    int m_navBarOpac = 7;
    bool m_showCaption = true;
    int m_captionOpac = 6;
    bool m_showCaptionCol = true;
    CString m_captionCol;
    CString m_captionTextCol;
    CString m_captionFont;
    bool m_captionBold = false;
    int m_captionFontSize = 12;
    int m_captionAlign = 0;
    bool m_showCaptionCount = true;
    int m_transitionStyle = 1;
    int m_staticTime = 2000;
    int m_transitTime = 500;
    bool m_autoPlay = false;
    int m_preloaderStyle = 0;
    int m_buttonStyle = 0;
    std::array<CString, kToolTipCount> m_toolTips;
};
