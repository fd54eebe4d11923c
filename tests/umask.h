#pragma once

#include <sys/stat.h>

namespace orvane::testing {

// Sets the process's umask for the life of the object, so that a test shows
// what a file's permissions owe to the program and not to the mask.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

}  // namespace orvane::testing
