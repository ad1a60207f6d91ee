// Prints what a window says: its title, then the text of each visible control in it, one per
// line, in UTF-8. The end-to-end test under Wine reads the installer's pages with it, as Wine
// has no accessibility bridge.
//
//   nestpose-window-text.exe TITLE
//
// Every top-level window titled TITLE counts; spaces at the end of a title do not (NSIS ends
// some of its captions with one). Exit status 0 when one was found; 1 otherwise,
// with the titles of the visible top-level windows on standard error.

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <string>

namespace {

void print(const std::wstring &text, FILE *to = stdout)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), to);
    std::fputc('\n', to);
}

std::wstring trimmedEnd(std::wstring text)
{
    while (!text.empty() && iswspace(text.back()))
        text.pop_back();
    return text;
}

std::wstring textOf(HWND window)
{
    wchar_t buffer[8192];
    const LRESULT length =
        SendMessageW(window, WM_GETTEXT, sizeof buffer / sizeof *buffer, LPARAM(buffer));
    return std::wstring(buffer, size_t(length > 0 ? length : 0));
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (IsWindowVisible(control)) {
        const std::wstring text = textOf(control);
        if (!text.empty())
            print(text);
    }
    return TRUE;
}

struct Search
{
    const wchar_t *title;
    bool found = false;
};

BOOL CALLBACK listWindow(HWND window, LPARAM)
{
    if (IsWindowVisible(window))
        print(L"visible window: " + textOf(window), stderr);
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    if (!IsWindowVisible(window) || trimmedEnd(textOf(window)) != trimmedEnd(search->title))
        return TRUE;
    search->found = true;
    print(search->title);
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fputs("usage: nestpose-window-text TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(printWindow, LPARAM(&search));
    std::fflush(stdout);
    if (!search.found)
        EnumWindows(listWindow, 0);
    return search.found ? 0 : 1;
}
