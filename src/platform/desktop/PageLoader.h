#pragma once
/// The half of the graphics device that needs no GL: names pages and decodes them on worker threads.

#include "platform/Graphics.h"
#include "platform/desktop/Bitmap.h"

#include <atomic>
#include <future>
#include <list>
#include <memory>
#include <unordered_map>

namespace tormalo {

/// A page's levels on their way from the worker thread that decodes them to the renderer. The worker writes each
/// level's rows in order and tells how many are finished; the renderer copies those to the driver and hands their
/// memory back. So a page on its way holds little more than its rows that have been decoded and not yet taken over.
class PageRows {
public:
    PageRows() = default;

    /// A page decoded whole already.
    explicit PageRows(std::vector<Bitmap> levels);

    /// For the worker: makes room for levels of these sizes, which takes no memory until their rows are written.
    std::span<Bitmap> begin(const std::vector<glm::ivec2>& sizes, Texels texels);
    /// The rows of the level above `rows` are written, and the worker touches them no more.
    void publish(std::size_t level, int rows);
    /// Waits while the rows that wait for the renderer fill their room, unless the page is no longer wanted or the
    /// renderer waits for all of it: a worker that decodes faster than the driver takes the rows holds no more.
    void awaitRoom() const;
    /// Every row of every level is written.
    void finish() { isFinished_.store(true, std::memory_order_release); }
    bool isWanted() const { return isWanted_.load(std::memory_order_relaxed); }

    /// For the renderer: its levels are there once they have begun, and their rows as they are published.
    bool hasBegun() const { return hasBegun_.load(std::memory_order_acquire); }
    std::span<Bitmap> levels() { return levels_; }
    int finishedRows(std::size_t level) const { return finishedRows_[level].load(std::memory_order_acquire); }
    bool isFinished() const { return isFinished_.load(std::memory_order_acquire); }
    /// The worker stops at its next row.
    void cancel() { isWanted_.store(false, std::memory_order_relaxed); }
    /// So many bytes of published rows have been taken over.
    void takeOver(std::size_t bytes) { waitingBytes_.fetch_sub(bytes, std::memory_order_relaxed); }
    /// The worker no longer waits for room: the renderer takes nothing over until it has finished.
    void unbound() { isUnbounded_.store(true, std::memory_order_relaxed); }

private:
    std::vector<Bitmap> levels_;
    std::vector<std::atomic<int>> finishedRows_;
    std::atomic<bool> hasBegun_ = false;
    std::atomic<bool> isFinished_ = false;
    std::atomic<bool> isWanted_ = true;
    std::atomic<bool> isUnbounded_ = false;
    std::atomic<std::size_t> waitingBytes_ = 0; ///< Published and not yet taken over.
};

/// Does no work until a renderer asks for pages, so a game that is never drawn pays nothing for its pictures.
class PageLoader : public Graphics {
public:
    /// A page on its way, whose rows the renderer takes over as they come.
    struct Delivery {
        /// Rows of one level, from `first` on.
        struct Slice {
            std::size_t level;
            int first;
            int count;
        };

        PageId page;
        std::shared_ptr<PageRows> rows;
        /// A sharper copy of this page, which takes its place once it has arrived whole.
        std::optional<PageId> replaces;
        std::vector<int> handedOver; ///< The rows of each level that the renderer has taken over, from the top.
        std::size_t nextLevel = 0;

        /// The next rows that have been decoded, as many as `byteBudget` holds but at least one, if there are any: the
        /// mipmaps' rows go along with the page's, rather than wait for all of it.
        std::optional<Slice> nextRows(std::size_t byteBudget);
        /// The driver holds the rows now, so ours go back.
        void handOver(const Slice& slice);
        /// Every row of every level has been handed over.
        bool isHandedOver() const;
    };

    PageLoader() = default;
    /// Stops the workers, which may wait for room that nobody makes any more.
    ~PageLoader() override;
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    PageId loadPage(const std::string& file, double sharpness, Shrinking shrinking) override;
    void sharpen(PageId page, double sharpness) override;
    std::optional<Picture> decodePage(std::string_view bytes, int maxSide) override;
    void releasePage(PageId page) override;
    bool isLoading() const override;

    /// Starts the workers that are due, and collects those that have ended: all of them, if it is to `wait`.
    void update(bool wait);

    /// The renderer removes each one that it has taken over.
    std::list<Delivery>& deliveries() { return deliveries_; }

    /// The pages that were released since the last call, or that failed on their way.
    std::vector<PageId> takeReleased();

private:
    struct Job {
        PageId page;
        std::string file;
        double scale;
        Shrinking shrinking;
        std::optional<PageId> replaces;
        std::shared_ptr<PageRows> rows; ///< Null until the decoding begins.
        std::future<void> worker;
    };

    /// What a page was loaded from, and at what scale it is held or on its way.
    struct Source {
        std::string file;
        double scale;
        Shrinking shrinking;
    };

    void start(Job& job);
    void collect(Job& job);

    std::uint32_t lastPage_ = 0;
    std::list<Job> jobs_;
    std::list<Delivery> deliveries_;
    std::vector<PageId> released_;
    std::unordered_map<PageId, Source> sources_;
};

} // namespace tormalo
