/*
 * Packs images greedily, one page at a time. Equal images are reduced to one, the rest become
 * padded cells sorted from tall to low, and the cells are laid out on many page widths, of which
 * the cheapest layout is kept. What did not fit goes on to the next page. FreeSpace finds the
 * places, and only the chosen layout is drawn.
 */
#include "bake/Packing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace tormalo::bake {

namespace {

/// How many page widths are tried.
constexpr int widthSteps = 32;

// Rectangles that merely touch do not overlap.
bool overlaps(Rect a, Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Equal rectangles contain each other, which lets cutOut() drop duplicates.
bool contains(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The free space of a page, kept as all the largest rectangles that fit into it. They overlap each other.
class FreeSpace {
public:
    explicit FreeSpace(Size page) : gaps_{{0, 0, page.width, page.height}} {}

    /// Takes the topmost, then leftmost, place that is large enough.
    std::optional<Rect> take(Size size) {
        std::optional<Rect> best;
        for (const Rect& gap : gaps_)
            if (size.width <= gap.width && size.height <= gap.height &&
                (!best || std::tie(gap.y, gap.x) < std::tie(best->y, best->x)))
                best = Rect{gap.x, gap.y, size.width, size.height};
        if (best)
            cutOut(*best);
        return best;
    }

private:
    // Replaces every gap that the taken place touches with up to four strips, each as long as the
    // gap allows. Taking 30 x 20 from the corner of a 100 x 100 gap leaves 70 x 100 to the right
    // and 100 x 80 below; the strips to the left and above are empty and are dropped.
    void cutOut(Rect taken) {
        std::vector<Rect> remains;
        for (const Rect& gap : gaps_)
            if (overlaps(gap, taken))
                remains.insert(remains.end(), {{gap.x, gap.y, taken.x - gap.x, gap.height},
                                               {taken.right(), gap.y, gap.right() - taken.right(), gap.height},
                                               {gap.x, gap.y, gap.width, taken.y - gap.y},
                                               {gap.x, taken.bottom(), gap.width, gap.bottom() - taken.bottom()}});
        std::erase_if(gaps_, [&](Rect gap) { return overlaps(gap, taken); });
        std::erase_if(remains, [](Rect rest) { return rest.width <= 0 || rest.height <= 0; });

        // Largest first, so that one which lies within another always comes after it.
        std::ranges::stable_sort(remains, std::greater{}, [](Rect rest) { return rest.width * rest.height; });
        // Only new strips need this test. Each lies within a former gap, so it cannot contain a
        // gap that was left alone.
        for (const Rect& rest : remains)
            if (std::ranges::none_of(gaps_, [&](Rect gap) { return contains(gap, rest); }))
                gaps_.push_back(rest);
    }

    std::vector<Rect> gaps_;
};

// `image` is an index into the caller's images. Until a cell is placed, only the width and height
// of its area count.
struct Cell {
    std::size_t image;
    Rect area;
};

struct Layout {
    Size size;
    std::vector<Cell> placed;
    std::vector<Cell> leftOver;

    /// Lower is better: first what did not fit, then the page's area, with a slight liking for squares.
    std::pair<long, long> cost() const {
        long missing = 0;
        for (const Cell& cell : leftOver)
            missing += static_cast<long>(cell.area.width) * cell.area.height;
        // The 16 extra texels favour squares: 100 x 100 costs 13456 and 50 x 200 costs 14256,
        // though their areas are equal.
        return {missing, (size.width + 16L) * (size.height + 16L)};
    }
};

Layout layOut(const std::vector<Cell>& cells, Size page) {
    Layout layout;
    FreeSpace space(page);
    for (const Cell& cell : cells)
        if (const auto area = space.take({cell.area.width, cell.area.height})) {
            layout.placed.push_back({cell.image, *area});
            // Grows to the far corner of what is placed, so the page is cropped to it later.
            layout.size = {std::max(layout.size.width, area->right()), std::max(layout.size.height, area->bottom())};
        } else {
            layout.leftOver.push_back(cell);
        }
    return layout;
}

// Tries the full width first, then 1/32 to 31/32 of it, which for a side of 4096 means steps of
// 128. The height limit stays the same. On equal cost the earlier layout stays.
Layout bestLayout(const std::vector<Cell>& cells, int pageSide) {
    Layout best = layOut(cells, {pageSide, pageSide});
    for (int step = 1; step < widthSteps; ++step)
        if (Layout other = layOut(cells, {pageSide * step / widthSteps, pageSide}); other.cost() < best.cost())
            best = std::move(other);
    return best;
}

} // namespace

Size PackingRules::cellFor(Size image) const {
    // Pads both sides and rounds up: 10 with padding 4 and alignment 4 is 18, then 20. As all
    // cells measure multiples of the alignment, they also start on multiples of it.
    const auto padded = [&](int side) { return (side + 2 * padding + alignment - 1) / alignment * alignment; };
    return {padded(image.width), padded(image.height)};
}

PackedPages packImages(const std::vector<Image>& images, const PackingRules& rules) {
    std::vector<std::size_t> firstEqual;
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The search ends at i at the latest, so an image that finds itself is the first of its
        // kind and gets the cell.
        firstEqual.push_back(std::ranges::find(images, images[i]) - images.begin());
        const Size cell = rules.cellFor({images[i].width, images[i].height});
        if (firstEqual[i] == i)
            cells.push_back({i, {0, 0, cell.width, cell.height}});
    }
    // Tallest first, then widest. Cells of equal size keep their order, so the same input gives
    // the same pages.
    std::ranges::stable_sort(cells, std::greater{},
                             [](const Cell& cell) { return std::pair(cell.area.height, cell.area.width); });

    PackedPages packed{.placements = std::vector<Placement>(images.size())};
    while (!cells.empty()) {
        Layout layout = bestLayout(cells, rules.pageSide);
        // A page takes at least one cell if any fits, so an empty layout means that none of the
        // rest ever will. Otherwise each round places something and the loop ends.
        if (layout.placed.empty())
            throw std::length_error("an image is larger than a page");
        Image& page = packed.pages.emplace_back(Image{layout.size.width, layout.size.height});
        for (const Cell& cell : layout.placed) {
            const Image& image = images[cell.image];
            // The placement leaves out the padding, while the drawing fills the whole cell.
            const Rect area{cell.area.x + rules.padding, cell.area.y + rules.padding, image.width, image.height};
            drawExtruded(page, image, area.x, area.y, cell.area);
            packed.placements[cell.image] = {packed.pages.size() - 1, area};
        }
        cells = std::move(layout.leftOver);
    }
    // An image's first equal never comes after it and already has its placement.
    for (std::size_t i = 0; i < images.size(); ++i)
        packed.placements[i] = packed.placements[firstEqual[i]];
    return packed;
}

} // namespace tormalo::bake
