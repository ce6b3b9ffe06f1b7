#pragma once

#include <array>

#include <QWidget>

class CGalleryObject;
class CGallerySlideTabBase;
class CGalleryPreviewSlideShowDlg;
class DornelDoc;
class FlashSlideGalleryObject;
class QTabBar;

// The slide show's thirteen settings pages in tabs. The first seven are
// always offered, four more with the advanced options, and the two audio
// pages also only while an album has music: the tabs offered are always
// the first of the list, so a tab's index is its page's.
class CGallerySlideTabCtrl : public QWidget
{
    Q_OBJECT

public:
    enum Page
    {
        Gallery,
        Caption,
        NavBar1,
        NavBar2,
        Album1,
        Album2,
        Hyperlinks,
        Transition,
        Timers,
        Text,
        General,
        Audio,
        AudioBar,
        PageCount
    };
    static constexpr int kAlwaysOffered = 7;
    static constexpr int kWithAdvanced = 11;

    CGallerySlideTabCtrl(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
                         QWidget* parent = nullptr);
    ~CGallerySlideTabCtrl() override;

    void CreateTabs();
    void RebuildTabs(bool force, bool hasAudio, bool showAdvanced);
    void ShowCurrentTab();
    void LoadAllTabs();
    void UpdateAllTabStates();

    QTabBar* GetTabBar() const { return m_pBar; }
    CGallerySlideTabBase* GetPage(Page page) const { return m_pages[std::size_t(page)]; }
    int GetTabCount() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DornelDoc* m_pDocument;
    FlashSlideGalleryObject* m_pGallery;
    CGalleryPreviewSlideShowDlg* m_pPage;
    CGalleryObject* m_pImageSet;
    QTabBar* m_pBar;
    std::array<CGallerySlideTabBase*, PageCount> m_pages{};
    bool m_bCreated = false;
};
