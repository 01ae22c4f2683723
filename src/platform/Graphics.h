#pragma once
/// What the game hands to the graphics device: pages of texels, and a list of quads for each frame.

#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tormalo {

/// Names a picture that the graphics device holds. The default is a page that is white all over.
enum class PageId : std::uint32_t {};

struct Vertex {
    float x, y;                        ///< Screen pixels.
    float u, v;                        ///< 0 to 1 across the page.
    std::array<std::uint8_t, 4> color; ///< Multiplies the texel; red, green and blue are premultiplied by alpha.
    std::uint8_t silhouette;           ///< 1 takes only the texel's alpha, and the colour from `color`.
    std::array<std::uint8_t, 3> padding;
};

/// A run of quads from one page that takes one draw call. One page a call, since a software renderer would pay for
/// every page that a call could sample at every pixel.
struct DrawBatch {
    static constexpr std::size_t MAX_QUADS = 16384;

    PageId page{};
    std::size_t quadCount = 0;
    bool opaque = false; ///< Replaces what lies behind it instead of blending.
    std::optional<Rect> clip;

    bool operator==(const DrawBatch&) const = default;
};

/// One frame, back to front, on black. A quad is four vertices: top left, top right, bottom left, bottom right.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
};

/// How much smaller than a page's own texels its pictures are drawn.
enum class Shrinking : std::uint8_t {
    /// Never below half: the page itself shows them as well as smaller copies of it would, and takes a quarter less
    /// memory without them.
    LITTLE,
    /// Letters and the figures on the pitch: smaller copies of the page keep their fine lines from glittering.
    MUCH,
};

class Graphics {
public:
    struct Picture {
        PageId page;
        glm::ivec2 size;
    };

    virtual ~Graphics() = default;

    /// Starts to load a PNG or JPEG file; nothing is drawn from the page until it has arrived. `sharpness` is the share
    /// of its resolution that this screen can show: below 1 the device may hold it smaller.
    virtual PageId loadPage(const std::string& file, double sharpness, Shrinking shrinking) = 0;

    /// A screen that has grown can show more of a loaded page: from now on it is held at least as sharp as `sharpness`
    /// asks. The device may decode it again, and goes on drawing what it holds until the sharper texels are in.
    virtual void sharpen(PageId page, double sharpness) = 0;

    /// Makes a page of a PNG or JPEG from outside; none when it is no picture or is larger than `maxSide`.
    virtual std::optional<Picture> decodePage(std::string_view bytes, int maxSide) = 0;

    virtual void releasePage(PageId page) = 0;
    virtual bool isLoading() const = 0;
};

} // namespace tormalo
