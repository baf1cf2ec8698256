#pragma once
// Move-only owners for handles a function opens for its own use, so that
// every return path releases them.
#include <windows.h>
#include <unknwn.h>

template <typename Handle, typename Release>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle h) : h_(h) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : h_(other.h_) { other.h_ = Handle(); }
    Owned& operator=(Owned&& other) noexcept
    {
        if (this != &other) {
            reset();
            h_ = other.h_;
            other.h_ = Handle();
        }
        return *this;
    }
    ~Owned() { reset(); }

    Handle get() const { return h_; }
    explicit operator bool() const { return h_ != Handle(); }
    void reset()
    {
        if (h_ != Handle())
            Release()(h_);
        h_ = Handle();
    }

private:
    Handle h_ = Handle();
};

struct RegKeyRelease { void operator()(HKEY h) const { RegCloseKey(h); } };
struct LibraryRelease { void operator()(HMODULE h) const { FreeLibrary(h); } };
struct MenuRelease { void operator()(HMENU h) const { DestroyMenu(h); } };
struct KernelHandleRelease { void operator()(HANDLE h) const { CloseHandle(h); } };
// A COM interface, for Owned<ISomething*, ComRelease>.
struct ComRelease { void operator()(IUnknown* p) const { p->Release(); } };

using OwnedRegKey = Owned<HKEY, RegKeyRelease>;
using OwnedLibrary = Owned<HMODULE, LibraryRelease>;
using OwnedMenu = Owned<HMENU, MenuRelease>;
using OwnedHandle = Owned<HANDLE, KernelHandleRelease>;

// A window's device context, released to the same window.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC()
    {
        if (hdc_ != nullptr)
            ReleaseDC(hwnd_, hdc_);
    }
    HDC get() const { return hdc_; }

private:
    HWND hwnd_;
    HDC hdc_;
};
