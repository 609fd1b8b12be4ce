#pragma once

#include <cstddef>

// Records the largest single allocation made while a LargestAllocation object lives:
// shows that a reader sizes its buffers by the file, not by the counts the file claims.
namespace norvik::testing {

class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    std::size_t Bytes() const;
};

} // namespace norvik::testing
