#include "platform/FontWarmUp.h"

#ifdef NESTPOSE_HAVE_FONTCONFIG
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp()
{
#ifdef NESTPOSE_HAVE_FONTCONFIG
    try {
        m_thread = std::thread(&FontWarmUp::run, this);
    } catch (const std::system_error &) {
        // No thread to be had: Qt loads the fonts itself when it needs them.
    }
#endif
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::run()
{
#ifdef NESTPOSE_HAVE_FONTCONFIG
    FcInit();
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [this] { return m_isReleased; });
    if (m_listFonts) {
        lock.unlock();
        QFontDatabase::families();
    }
#endif
}

void FontWarmUp::release(bool listFonts)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_isReleased)
            return;
        m_isReleased = true;
        m_listFonts = listFonts;
    }
    m_released.notify_one();
}

void FontWarmUp::applicationReady()
{
    release(true);
}

void FontWarmUp::wait()
{
    // Without the application the fonts cannot be listed: the thread just ends.
    release(false);
    if (m_thread.joinable())
        m_thread.join();
}
