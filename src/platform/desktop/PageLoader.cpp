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

std::vector<Bitmap> decodeFile(const std::string& file, double scale) {
    const std::string bytes = readFile(file);
    try {
        std::vector<Bitmap> levels;
        levels.push_back(decodePicture(bytes, MAX_PAGE_SIDE, scale));
        // The JPEG pages are backdrops. They are never shown small, and draw much faster without mipmaps.
        if (!isJpeg(bytes))
            levels = withMipmaps(std::move(levels.front()));
        return levels;
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(file + ": " + fault.what());
    }
}

} // namespace

PageId PageLoader::loadPage(const std::string& file, double sharpness) {
    return jobs_.emplace_back(Job{PageId{++lastPage_}, file, sharpness * SPARE_SHARPNESS}).page;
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
    std::erase_if(jobs_, [&](const Job& job) { return job.page == page && !job.levels.valid(); });
    if (const auto job = std::ranges::find(jobs_, page, &Job::page); job != jobs_.end())
        job->isWanted = false;
    std::erase_if(deliveries_, [&](const Delivery& delivery) { return delivery.page == page; });
    released_.push_back(page);
}

bool PageLoader::isLoading() const {
    return !jobs_.empty() || !deliveries_.empty();
}

void PageLoader::update(bool wait) {
    do {
        auto decoding = std::ranges::count_if(jobs_, [](const Job& job) { return job.levels.valid(); });
        for (Job& job : jobs_) {
            if (std::cmp_greater_equal(decoding, DECODING_AT_ONCE) || (!wait && !deliveries_.empty()))
                break;
            if (!job.levels.valid()) {
                job.levels = std::async(std::launch::async, decodeFile, job.file, job.scale);
                ++decoding;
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
            deliveries_.push_back({job.page, std::move(levels)});
    } catch (const std::runtime_error& fault) {
        logError("A page of pictures cannot be loaded: {}", fault.what());
    }
}

} // namespace tormalo
