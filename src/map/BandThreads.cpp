/*
 * Splits the drawing of a frame between the caller and a fixed set of worker threads. Run
 * publishes the callback and a new frame number under the mutex, draws band 0 itself, then waits
 * until drawing_ falls to 0. That wait keeps the caller's callback alive while workers use it, so
 * calls to Run must not overlap.
 */
#include "map/BandThreads.h"

namespace norvik {

BandThreads::BandThreads(int bands)
{
    for (int band = 1; band < bands; ++band)
        workers_.emplace_back([this, band] { Work(band); });
}

BandThreads::~BandThreads()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void BandThreads::Run(const std::function<void(int)>& draw)
{
    {
        const std::lock_guard lock(mutex_);
        draw_ = &draw;
        drawing_ = static_cast<int>(workers_.size());
        ++frame_;
    }
    started_.notify_all();
    draw(0);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return drawing_ == 0; });
    draw_ = nullptr;
}

void BandThreads::Work(int band)
{
    std::uint64_t done = 0;
    for (;;) {
        const std::function<void(int)>* draw = nullptr;
        {
            std::unique_lock lock(mutex_);
            // Comparing frame numbers ensures a worker draws each frame once, even if it starts
            // waiting after the notification.
            started_.wait(lock, [this, done] { return stopping_ || frame_ != done; });
            if (stopping_)
                return;
            done = frame_;
            draw = draw_;
        }
        (*draw)(band);
        {
            const std::lock_guard lock(mutex_);
            --drawing_;
        }
        finished_.notify_one();
    }
}

} // namespace norvik
