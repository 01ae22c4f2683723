#pragma once
/// The half of the graphics device that needs no GL: names pages and decodes them on worker threads.

#include "platform/Graphics.h"
#include "platform/desktop/Bitmap.h"

#include <future>
#include <list>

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
    };

    PageId loadPage(const std::string& file, double sharpness) override;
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
        std::future<std::vector<Bitmap>> levels;
        bool isWanted = true;
    };

    void collect(Job& job);

    std::uint32_t lastPage_ = 0;
    std::list<Job> jobs_;
    std::list<Delivery> deliveries_;
    std::vector<PageId> released_;
};

} // namespace tormalo
