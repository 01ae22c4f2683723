#include "platform/desktop/PageLoader.h"

#include "platform/Log.h"
#include "platform/desktop/PictureFiles.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace tormalo {
namespace {

constexpr int MAX_PAGE_SIDE = 4096;

/// A page's rows are decoded faster than the renderer takes them over, a few MiB a frame, so only a few pages are on
/// their way at once: that keeps the rows that wait for the driver few.
constexpr std::size_t DECODING_AT_ONCE = 2;

/// Sprites seldom lie on whole pixels, so a page with exactly the screen's resolution would look soft; a tenth more
/// looks as sharp as a fifth more did, and takes a sixth less.
constexpr double SPARE_SHARPNESS = 1.1;

/// The rows of a page that may wait for the renderer: when the driver clears the room for a large level, a frame's hand
/// over is spent, and the decoding waits rather than holding a heap of rows.
constexpr std::size_t ROOM_BYTES = 2 << 20;

/// A page that is held nearly as sharp as a grown screen asks is not decoded again for it.
constexpr double RESHARPEN_STEP = 1.1;

/// Writes a page into its rows, and its mipmaps with them, until it is no longer wanted.
void decodeFile(const std::string& file, double scale, Shrinking shrinking, const std::shared_ptr<PageRows>& rows) {
    try {
        std::optional<LevelWriter> writer;
        readPictureFile(file, MAX_PAGE_SIDE, [&](glm::ivec2 size, bool isJpeg) -> RowSink {
            const glm::ivec2 held = scaledSize(size, scale);
            // The JPEG pages are opaque backdrops, which are never shown small and hold no sharp edges: 16-bit texels,
            // dithered, look the same and take half the memory. A page draws faster without mipmaps, too.
            if (isJpeg)
                writer.emplace(size, rows->begin({held}, Texels::RGB565));
            else
                writer.emplace(size, rows->begin(shrinking == Shrinking::MUCH ? mipmapSizes(held) : std::vector{held},
                                                 Texels::RGBA));
            return [&](std::span<const std::uint8_t> row) {
                writer->push(row);
                for (std::size_t level = 0; level < rows->levels().size(); ++level)
                    rows->publish(level, writer->finishedRows(level));
                rows->awaitRoom();
                return rows->isWanted();
            };
        });
        rows->finish();
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(file + ": " + fault.what());
    }
}

} // namespace

PageRows::PageRows(std::vector<Bitmap> levels) : levels_(std::move(levels)) {
    finishedRows_ = std::vector<std::atomic<int>>(levels_.size());
    for (std::size_t level = 0; level < levels_.size(); ++level)
        publish(level, levels_[level].size.y);
    hasBegun_ = true;
    isFinished_ = true;
}

void PageRows::publish(std::size_t level, int rows) {
    const int before = finishedRows_[level].exchange(rows, std::memory_order_release);
    if (rows > before)
        waitingBytes_.fetch_add(static_cast<std::size_t>(rows - before) * levels_[level].rowBytes(),
                                std::memory_order_relaxed);
}

void PageRows::awaitRoom() const {
    while (waitingBytes_.load(std::memory_order_relaxed) > ROOM_BYTES && isWanted() &&
           !isUnbounded_.load(std::memory_order_relaxed))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::span<Bitmap> PageRows::begin(const std::vector<glm::ivec2>& sizes, Texels texels) {
    for (const glm::ivec2 size : sizes)
        levels_.emplace_back(size, texels);
    finishedRows_ = std::vector<std::atomic<int>>(levels_.size());
    hasBegun_.store(true, std::memory_order_release);
    return levels_;
}

std::optional<PageLoader::Delivery::Slice> PageLoader::Delivery::nextRows(std::size_t byteBudget) {
    if (!rows->hasBegun())
        return std::nullopt;
    const std::span<Bitmap> levels = rows->levels();
    handedOver.resize(levels.size());
    // The levels take turns, so that the page's own rows, which come all the time, keep none waiting.
    for (std::size_t turn = 0; turn < levels.size(); ++turn) {
        const std::size_t level = std::exchange(nextLevel, (nextLevel + 1) % levels.size());
        const int first = handedOver[level];
        if (const int finished = rows->finishedRows(level); finished > first) {
            const std::size_t count =
                std::clamp<std::size_t>(byteBudget / levels[level].rowBytes(), 1, finished - first);
            return Slice{level, first, static_cast<int>(count)};
        }
    }
    return std::nullopt;
}

void PageLoader::Delivery::handOver(const Slice& slice) {
    rows->takeOver(static_cast<std::size_t>(slice.count) * rows->levels()[slice.level].rowBytes());
    handedOver[slice.level] = slice.first + slice.count;
    rows->levels()[slice.level].forgetRowsAbove(handedOver[slice.level]);
}

/// The levels are read only after the flag that the worker has finished, which publishes them: until it has begun, the
/// worker is still making them.
bool PageLoader::Delivery::isHandedOver() const {
    return rows->isFinished() &&
           std::ranges::equal(handedOver, rows->levels(), {}, {}, [](const Bitmap& level) { return level.size.y; });
}

PageLoader::~PageLoader() {
    for (const Job& job : jobs_)
        if (job.rows)
            job.rows->cancel();
}

PageId PageLoader::loadPage(const std::string& file, double sharpness, Shrinking shrinking) {
    const PageId page{++lastPage_};
    sources_[page] = {file, sharpness * SPARE_SHARPNESS, shrinking};
    return jobs_.emplace_back(Job{page, file, sharpness * SPARE_SHARPNESS, shrinking}).page;
}

/// A page is never held sharper than it was made, so one that was held whole is never decoded again.
void PageLoader::sharpen(PageId page, double sharpness) {
    const auto source = sources_.find(page);
    const double scale = sharpness * SPARE_SHARPNESS;
    if (source == sources_.end() || source->second.scale >= 1 || scale <= source->second.scale * RESHARPEN_STEP)
        return;
    source->second.scale = scale;
    // While the window is dragged larger, only the last size that a decoding has not begun for counts.
    const auto isWaiting = [page](const Job& job) { return (job.page == page || job.replaces == page) && !job.rows; };
    if (const auto waiting = std::ranges::find_if(jobs_, isWaiting); waiting != jobs_.end())
        waiting->scale = scale;
    else
        jobs_.push_back(Job{PageId{++lastPage_}, source->second.file, scale, source->second.shrinking, page});
}

std::optional<Graphics::Picture> PageLoader::decodePage(std::string_view bytes, int maxSide) {
    try {
        auto rows = std::make_shared<PageRows>(withMipmaps(decodePicture(bytes, maxSide)));
        const glm::ivec2 size = rows->levels().front().size;
        return Picture{deliveries_.emplace_back(Delivery{PageId{++lastPage_}, std::move(rows)}).page, size};
    } catch (const std::runtime_error& fault) {
        logInfo("A picture was refused: {}", fault.what());
        return std::nullopt;
    }
}

void PageLoader::releasePage(PageId page) {
    if (page == PageId{})
        return;
    // Dropping a job that has started would wait for its worker, so it is only told to stop.
    sources_.erase(page);
    const auto isOf = [page](const auto& work) { return work.page == page || work.replaces == page; };
    std::erase_if(jobs_, [&](const Job& job) { return isOf(job) && !job.rows; });
    for (const Job& job : jobs_)
        if (isOf(job))
            job.rows->cancel();
    // A sharper copy may be half handed over already.
    for (const Delivery& delivery : deliveries_)
        if (delivery.replaces == page)
            released_.push_back(delivery.page);
    std::erase_if(deliveries_, isOf);
    released_.push_back(page);
}

bool PageLoader::isLoading() const {
    return !jobs_.empty() || !deliveries_.empty();
}

/// A sharper copy is held beside its page until it has been handed over, so only one is made at a time: a grown window
/// costs no more than a page more than a start at its size.
void PageLoader::update(bool wait) {
    const auto isCopy = [](const auto& work) { return work.replaces.has_value(); };
    do {
        // A page is on its way until the renderer has taken it over, or, released, until its worker stops. The renderer
        // takes nothing over meanwhile when it waits.
        const auto isRunning = [&](const Job& job) { return job.rows && (wait || !job.rows->isWanted()); };
        auto onTheirWay = std::ranges::count_if(jobs_, isRunning) + (wait ? 0 : std::ssize(deliveries_));
        bool isCopying = std::ranges::any_of(deliveries_, isCopy) ||
                         std::ranges::any_of(jobs_, [&](const Job& job) { return isCopy(job) && job.rows; });
        for (Job& job : jobs_) {
            if (std::cmp_greater_equal(onTheirWay, DECODING_AT_ONCE))
                break;
            if (!job.rows && (!isCopy(job) || !isCopying || wait)) {
                start(job);
                ++onTheirWay;
                isCopying |= isCopy(job);
            }
        }
        for (auto job = jobs_.begin(); job != jobs_.end();) {
            if (wait && job->rows)
                job->rows->unbound();
            const bool isDone =
                job->rows && (wait || job->worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
            if (isDone)
                collect(*job);
            job = isDone ? jobs_.erase(job) : std::next(job);
        }
    } while (wait && !jobs_.empty());
}

std::vector<PageId> PageLoader::takeReleased() {
    return std::exchange(released_, {});
}

void PageLoader::start(Job& job) {
    job.rows = std::make_shared<PageRows>();
    job.worker = std::async(std::launch::async, decodeFile, job.file, job.scale, job.shrinking, job.rows);
    deliveries_.push_back({job.page, job.rows, job.replaces});
}

/// A page that fails on its way goes whole, with what the renderer has taken of it: none of it is ever drawn.
void PageLoader::collect(Job& job) {
    try {
        job.worker.get();
    } catch (const std::runtime_error& fault) {
        logError("A page of pictures cannot be loaded: {}", fault.what());
        if (std::erase_if(deliveries_, [&](const Delivery& delivery) { return delivery.rows == job.rows; }) > 0)
            released_.push_back(job.page);
    }
}

} // namespace tormalo
