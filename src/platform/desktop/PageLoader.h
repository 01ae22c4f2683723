#pragma once
/// The half of the graphics device that needs no GL: names pages and decodes them on worker threads.

#include "platform/Graphics.h"
#include "platform/desktop/Bitmap.h"

#include <future>
#include <list>
#include <unordered_map>

namespace tormalo {

/// Does no work until a renderer asks for pages, so a game that is never drawn pays nothing for its pictures.
class PageLoader : public Graphics {
public:
    /// A decoded page, which the renderer takes over a few rows at a time.
    struct Delivery {
        PageId page;
        std::vector<Bitmap> levels; ///< The picture, and its mipmaps if it has any.
        std::size_t level = 0;      ///< With `row`: how far the renderer has got.
        int row = 0;
        /// A sharper copy of this page, which takes its place once it has arrived whole.
        std::optional<PageId> replaces;
    };

    PageId loadPage(const std::string& file, double sharpness, Shrinking shrinking) override;
    void sharpen(PageId page, double sharpness) override;
    std::optional<Picture> decodePage(std::string_view bytes, int maxSide) override;
    void releasePage(PageId page) override;
    bool isLoading() const override;

    /// Starts the workers that are due, and collects what they have finished: everything, if it is to `wait`.
    void update(bool wait);

    /// The renderer removes each one that it has taken over.
    std::list<Delivery>& deliveries() { return deliveries_; }

    /// The pages that were released since the last call.
    std::vector<PageId> takeReleased();

private:
    struct Job {
        PageId page;
        std::string file;
        double scale;
        Shrinking shrinking;
        std::optional<PageId> replaces;
        std::future<std::vector<Bitmap>> levels; ///< Not valid until the decoding begins.
        bool isWanted = true;
    };

    /// What a page was loaded from, and at what scale it is held or on its way.
    struct Source {
        std::string file;
        double scale;
        Shrinking shrinking;
    };

    void collect(Job& job);

    std::uint32_t lastPage_ = 0;
    std::list<Job> jobs_;
    std::list<Delivery> deliveries_;
    std::vector<PageId> released_;
    std::unordered_map<PageId, Source> sources_;
};

} // namespace tormalo
