#ifndef PACED_PAUSE_WINDOWS_H
#define PACED_PAUSE_WINDOWS_H

#include <cstdint>

#include <windows.h>

// The parts of the Windows pause, apart so that tests can reach each path.
namespace paced::detail {

// A high-resolution waitable timer of its own, closed with it; none, and
// get() is nullptr, where the system has none (before Windows 10 1803).
class PauseTimer {
public:
    PauseTimer();
    ~PauseTimer();
    PauseTimer(const PauseTimer&) = delete;
    PauseTimer& operator=(const PauseTimer&) = delete;

    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// A relative due time of `milliseconds` in the 100 ns units of
// SetWaitableTimer; exact for every count.
LONGLONG due_time(std::uint32_t milliseconds);

// Holds the calling thread for `milliseconds` on `timer`, or with Sleep
// when `timer` is nullptr or cannot be armed or waited on. 0 is no wait.
void pause_on(HANDLE timer, std::uint32_t milliseconds);

} // namespace paced::detail

#endif
