#pragma once

// Reads the system's font configuration on a second thread while the application
// connects to the display. On Linux and the BSDs, Qt finds its fonts through fontconfig,
// whose configuration is dozens of XML files: parsing them is the longest single step of
// a start, and nothing needs the result before the first window is built, by which time
// it is ready. Qt then finds it loaded (fontconfig keeps one configuration per process
// and is safe to use from any thread). Elsewhere this does nothing.
//
// Made first thing in main(). Before the program first needs a font, wait(): a font
// asked for while the configuration is still being read would make fontconfig read a
// second copy of it rather than wait for the first.

#include <system_error>
#include <thread>

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    // Returns once the configuration is read.
    void wait();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};
