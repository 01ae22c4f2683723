#pragma once
/// A screen with a row of large tiles, one to a page, and dots below them.

#include "framework/controls/Indicators.h"
#include "framework/controls/Scroller.h"
#include "game/gui/screennavigator/BasicScreen.h"

namespace tormalo {

/// A card of 460 by 360. While it is not the centred one, a tap anywhere on it only asks to become that.
class BasicTileMenuItemView : public BaseUiView {
public:
    BasicTileMenuItemView();
};

class BasicTileMenuScreen : public BasicScreen {
public:
    BasicTileMenuScreen();

    /// Jumps there at once.
    void selectTile(int index) { list_.jumpToPage(index); }

protected:
    template <class Tile, class... Args>
    Tile& addTile(Args&&... args) {
        Tile& tile = list_.content.add<Tile>(std::forward<Args>(args)...);
        adopt(tile);
        return tile;
    }

    void removeTiles();

    virtual void pageIndicatorChanged(int /*position*/) {}
    void onScreenResized() override;

    PageIndicator& pageIndicator() { return *pageIndicator_; }

private:
    void adopt(BasicTileMenuItemView& tile);
    void showPage();

    Scroller& list_;
    PageIndicator* pageIndicator_;
    std::vector<TapArea*> blockers_;
    Subscriptions paging_;
};

} // namespace tormalo
