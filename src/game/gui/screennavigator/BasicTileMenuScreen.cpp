/*
 * Runs a horizontal row of tiles in which one page is one tile. The scroller holds the current
 * page; dots and taps on side tiles merely ask it to scroll, and its page change then refreshes
 * the dots and the tap areas.
 */
#include "game/gui/screennavigator/BasicTileMenuScreen.h"

#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

constexpr Point TILE_SIZE{460, 360};
constexpr double TILE_GAP = 70;

/// The first and the last tile can come to the middle of the screen.
double rowPadding(Point screen) {
    // On a screen 1280 wide this gives 410 on either side, which centres a tile of 460.
    return (screen.x - TILE_SIZE.x) / 2;
}

} // namespace

BasicTileMenuItemView::BasicTileMenuItemView() {
    size = TILE_SIZE;
    add(makeImage("dialog_menuTile"));
}

BasicTileMenuScreen::BasicTileMenuScreen()
    : list_(add<Scroller>(*size, Axis::HORIZONTAL, BoxLayout::row(TILE_GAP, rowPadding(*size)))) {
    // A page is a tile plus its gap, 530, so one page further centres the next tile.
    list_.pageLength = TILE_SIZE.x + TILE_GAP;
    pageIndicator_ = &place<PageIndicator>({.centerX = 0, .centerY = 205}, Assets::texture("hud_point_b"),
                                           Assets::texture("hud_point_a"), 4, 14);
    paging_ += pageIndicator_->pageRequested.connect([this](int page) { list_.scrollToPage(page); });
    paging_ += list_.pageChanged.connect([this](int page) {
        showPage();
        pageIndicatorChanged(page);
    });
}

/// The page in the middle stays there.
void BasicTileMenuScreen::onScreenResized() {
    list_.clipRect = Rect::between({}, *size);
    list_.content.layout.padding.x = rowPadding(*size);
    list_.jumpToPage(list_.page());
}

void BasicTileMenuScreen::removeTiles() {
    // The list holds plain pointers to children of the tiles, so it is emptied before the tiles
    // go.
    blockers_.clear();
    list_.content.removeChildren();
    selectTile(0);
}

void BasicTileMenuScreen::adopt(BasicTileMenuItemView& tile) {
    const int index = static_cast<int>(blockers_.size());
    // Added after the tile has built its own content, so it lies on top and catches the taps.
    TapArea& blocker = tile.add<TapArea>(fmt::format("tile_{}", index), TILE_SIZE);
    paging_ += blocker.triggered.connect([this, index] { list_.scrollToPage(index); });
    blockers_.push_back(&blocker);
    showPage();
}

void BasicTileMenuScreen::showPage() {
    pageIndicator_->show(list_.page(), list_.pageCount());
    // The centred tile's area is hidden, which lets taps reach the tile's own controls.
    for (std::size_t index = 0; index < blockers_.size(); ++index)
        blockers_[index]->visible = std::cmp_not_equal(index, list_.page());
}

} // namespace tormalo
