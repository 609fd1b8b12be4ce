#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace norvik {

// Threads that each draw the same band of every frame, so that whatever a band's canvas
// keeps for its drawing (laid-out glyphs, fonts) stays with one thread for its life. Band 0
// is drawn on the calling thread.
class BandThreads {
public:
    explicit BandThreads(int bands);
    ~BandThreads();
    BandThreads(const BandThreads&) = delete;
    BandThreads& operator=(const BandThreads&) = delete;

    int Bands() const { return static_cast<int>(workers_.size()) + 1; }
    // Runs draw(band) for every band at once and returns when all are drawn.
    void Run(const std::function<void(int)>& draw);

private:
    void Work(int band);

    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const std::function<void(int)>* draw_ = nullptr;
    std::uint64_t frame_ = 0;
    int drawing_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace norvik
