#pragma once

#include "ui/panels/DockTabManager.h"

// The program's own tab manager: its table of studio tabs, the panel
// factory and the default workspace.
class TZDockTabManager : public DockTabManager
{
    Q_OBJECT

public:
    // One row of the table of tabs. A row whose panel class is not in the
    // program stays out of the pane table.
    struct PaneRow
    {
        int index;
        UINT title;
        CSize minimum;
        CSize best;
        CSize dream;
        bool fixed;
        const char* panelClass;
        UINT templateId;
        int number;
    };
    static const std::vector<PaneRow>& GetPaneRows();

    // Pane indexes the default workspace places.
    enum : int
    {
        kColour = 0,
        kLine = 1,
        kTransparency = 2,
        kSite = 3,
        kSwatches = 4,
        kStyles = 5,
        kGallery = 6,
        kAlign = 7,
        kTransform = 8,
        kCharacter = 9,
        kSchemes = 10,
        kMasterPages = 11,
        kHowTo = 12,
        kTextStyles = 13,
        kFonts = 14,
        kMediaBar = 15,
        kZodavOvederaBar = 16,
        kLayers = 17,
        kObjects = 18,
        kEffects = 19,
    };
    static constexpr int kFieldSize = 251;
    static constexpr int kLeftFieldExtra = 35;
    static constexpr int kBottomFieldHeight = 170;

    TZDockTabManager(QMainWindow* frame, CCmdTarget* commands, IHintFrame* hintFrame, HintManager* hints);
    ~TZDockTabManager() override;

    void LoadLayout() override;
    void BuildDefaultLayout() override;
    void InitFields() override;

    // Makes the pane and panel of every row whose panel class exists.
    void CreatePanes();

private:
    // The shed of the panes of the indexes that exist, front in front
    // (or the first of them when front does not exist).
    void AddDefaultShed(int field, std::initializer_list<int> indexes, int front, const CSize& size);
};
