#include "platform/desktop/PageLoader.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/PictureFiles.h"

#include <algorithm>
#include <utility>

namespace tormalo {
namespace {

constexpr int MAX_PAGE_SIDE = 4096;

/// A decoded page is held twice over while the driver takes it, so only a few pages are decoded at once, and none while
/// decoded ones wait for the driver: that keeps the peak of memory down while the pictures are loaded.
constexpr std::size_t DECODING_AT_ONCE = 2;

/// Sprites seldom lie on whole pixels, so a page with exactly the screen's resolution would look soft.
constexpr double SPARE_SHARPNESS = 1.2;

/// A page that is held nearly as sharp as a grown screen asks is not decoded again for it.
constexpr double RESHARPEN_STEP = 1.1;

std::vector<Bitmap> decodeFile(const std::string& file, double scale, Shrinking shrinking) {
    const std::string bytes = readFile(file);
    try {
        std::vector<Bitmap> levels;
        levels.push_back(decodePicture(bytes, MAX_PAGE_SIDE, scale));
        // A page draws faster without mipmaps, too. The JPEG pages are backdrops, which are never shown small.
        if (shrinking == Shrinking::MUCH && !isJpeg(bytes))
            levels = withMipmaps(std::move(levels.front()));
        return levels;
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(file + ": " + fault.what());
    }
}

} // namespace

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
    const auto isWaiting = [page](const Job& job) {
        return (job.page == page || job.replaces == page) && !job.levels.valid();
    };
    if (const auto waiting = std::ranges::find_if(jobs_, isWaiting); waiting != jobs_.end())
        waiting->scale = scale;
    else
        jobs_.push_back(Job{PageId{++lastPage_}, source->second.file, scale, source->second.shrinking, page});
}

std::optional<Graphics::Picture> PageLoader::decodePage(std::string_view bytes, int maxSide) {
    try {
        deliveries_.push_back({PageId{++lastPage_}, withMipmaps(decodePicture(bytes, maxSide))});
        return Picture{deliveries_.back().page, deliveries_.back().levels.front().size};
    } catch (const std::runtime_error& fault) {
        logInfo("A picture was refused: {}", fault.what());
        return std::nullopt;
    }
}

void PageLoader::releasePage(PageId page) {
    if (page == PageId{})
        return;
    // Dropping a job that has started would wait for its worker.
    sources_.erase(page);
    const auto isOf = [page](const auto& work) { return work.page == page || work.replaces == page; };
    std::erase_if(jobs_, [&](const Job& job) { return isOf(job) && !job.levels.valid(); });
    for (Job& job : jobs_)
        job.isWanted &= !isOf(job);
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
        auto decoding = std::ranges::count_if(jobs_, [](const Job& job) { return job.levels.valid(); });
        bool isCopying = std::ranges::any_of(deliveries_, isCopy) ||
                         std::ranges::any_of(jobs_, [&](const Job& job) { return isCopy(job) && job.levels.valid(); });
        for (Job& job : jobs_) {
            if (std::cmp_greater_equal(decoding, DECODING_AT_ONCE) || (!wait && !deliveries_.empty()))
                break;
            if (!job.levels.valid() && (!isCopy(job) || !isCopying || wait)) {
                job.levels = std::async(std::launch::async, decodeFile, job.file, job.scale, job.shrinking);
                ++decoding;
                isCopying |= isCopy(job);
            }
        }
        for (auto job = jobs_.begin(); job != jobs_.end();) {
            const bool isDone = job->levels.valid() &&
                                (wait || job->levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
            if (isDone)
                collect(*job);
            job = isDone ? jobs_.erase(job) : std::next(job);
        }
    } while (wait && !jobs_.empty());
}

std::vector<PageId> PageLoader::takeReleased() {
    return std::exchange(released_, {});
}

void PageLoader::collect(Job& job) {
    try {
        std::vector<Bitmap> levels = job.levels.get();
        if (job.isWanted)
            deliveries_.push_back({job.page, std::move(levels), 0, 0, job.replaces});
    } catch (const std::runtime_error& fault) {
        logError("A page of pictures cannot be loaded: {}", fault.what());
    }
}

} // namespace tormalo
