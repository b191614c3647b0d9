#include "ui/art/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "ui/art/drawing.h"
#include "ui/art/table_background.h"

namespace lajota::art {

namespace {

qreal validRatio(qreal dpr) {
    return dpr > 0 ? dpr : 1;
}

int styleIndex(int pedrax) {
    return pedrax == 1 ? 1 : 0;
}

constexpr int kHalfPicture = std::size(kTilePictures);
constexpr int kBackgroundPicture = kHalfPicture + 1;

}  // namespace

PictureCache::Key PictureCache::tileKey(TilePicture picture, int pedrax) {
    return {static_cast<int>(picture), styleIndex(pedrax)};
}

PictureCache::Key PictureCache::halfKey(int index, bool standing) {
    return {kHalfPicture, std::clamp(index, 0, 13) * 2 + (standing ? 1 : 0)};
}

PictureCache::Key PictureCache::backgroundKey() {
    return {kBackgroundPicture, 0};
}

void PictureCache::keepRatio(qreal dpr) {
    const long ratio = std::lround(validRatio(dpr) * 1000);
    if (ratio == m_ratio) return;
    m_kept.clear();
    m_ratio = ratio;
}

QPixmap PictureCache::tile(TilePicture picture, int pedrax, qreal dpr) {
    keepRatio(dpr);
    const Key key = tileKey(picture, pedrax);
    auto found = m_kept.find(key);
    if (found == m_kept.end())
        found = m_kept.emplace(key, detail::pixmapOf(tileImage(picture, pedrax, validRatio(dpr))))
                    .first;
    return found->second;
}

QPixmap PictureCache::half(int index, bool standing, qreal dpr) {
    keepRatio(dpr);
    const Key key = halfKey(index, standing);
    auto found = m_kept.find(key);
    if (found == m_kept.end())
        found = m_kept.emplace(key, detail::pixmapOf(halfImage(index, standing, validRatio(dpr))))
                    .first;
    return found->second;
}

QPixmap PictureCache::tableBackground(qreal dpr) {
    keepRatio(dpr);
    auto found = m_kept.find(backgroundKey());
    if (found == m_kept.end())
        found =
            m_kept.emplace(backgroundKey(), detail::pixmapOf(tableBackgroundImage(validRatio(dpr))))
                .first;
    return found->second;
}

void PictureCache::forgetTableBackground() {
    m_kept.erase(backgroundKey());
}

void PictureCache::drawTableSet(int pedrax, qreal dpr) {
    keepRatio(dpr);
    dpr = validRatio(dpr);
    struct Job {
        Key key;
        std::function<QImage()> make;
        QImage image;
    };
    std::vector<Job> jobs;
    const auto add = [&](Key key, std::function<QImage()> make) {
        if (!m_kept.contains(key)) jobs.push_back({key, std::move(make), {}});
    };
    for (TilePicture picture : kTilePictures)
        add(tileKey(picture, pedrax), [=] { return tileImage(picture, pedrax, dpr); });
    const int firstHalf = styleIndex(pedrax) * 7;
    for (int value = 0; value <= 6; ++value) {
        for (bool standing : {true, false}) {
            const int index = firstHalf + value;
            add(halfKey(index, standing), [=] { return halfImage(index, standing, dpr); });
        }
    }
    // The tiles are painted on images by helpers, each taking the next job
    // left; this thread paints the background, which has text on it, then
    // helps with what is left. Only this thread keeps pictures.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].image = jobs[i].make();
    };
    constexpr size_t kHelpers = 2;
    std::vector<std::thread> helpers;
    for (size_t h = 0; h < std::min(kHelpers, jobs.size()); ++h) helpers.emplace_back(work);
    tableBackground(dpr);
    work();
    for (std::thread& helper : helpers) helper.join();
    for (Job& job : jobs) m_kept.emplace(job.key, detail::pixmapOf(std::move(job.image)));
}

}  // namespace lajota::art
