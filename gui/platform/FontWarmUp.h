#pragma once

// Gets the fonts ready on a second thread while the main thread starts the application.
// On Linux and the BSDs, Qt finds its fonts through fontconfig, whose configuration is
// dozens of XML files: parsing them is the longest single step of a start. The thread
// reads it while the application connects to the display, then, once the application
// object exists, lists the installed fonts, while the main thread reads the window icon.
// Qt then finds both done: fontconfig keeps one configuration per process and is safe to
// use from any thread, and so is QFontDatabase. Elsewhere this does nothing.
//
// Made first thing in main(). Before the program first needs a font, wait(): a font
// asked for while the configuration is still being read would make fontconfig read a
// second copy of it rather than wait for the first. Once applicationReady() is called,
// wait() must be called while the application object still exists, as the thread then
// uses it.

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Called once the application object exists: the thread goes on to list the fonts.
    void applicationReady();
    // Returns once the thread is done.
    void wait();

private:
    void run();
    // Tells the thread whether to list the fonts, and lets it go on.
    void release(bool listFonts);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
    bool m_listFonts = false;
};
