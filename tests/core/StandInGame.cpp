// A program that waits until it is ended, the game of the flight tests on Windows.

#include <chrono>
#include <thread>

int main()
{
    std::this_thread::sleep_for(std::chrono::minutes(10));
    return 0;
}
