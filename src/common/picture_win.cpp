/*
 * Turns a JPEG resource into a plain GDI bitmap. The resource's bytes are copied into global
 * memory, wrapped in a stream and decoded by OLE into a picture, whose bitmap ReduceBitmap then
 * redraws; that step can also be called directly with another bitmap. The intermediate objects sit
 * in Owned wrappers, so an early return releases what was made so far, and the bitmap returned is
 * the caller's to delete.
 */
#include "common/picture_win.h"

#include <ocidl.h>
#include <olectl.h>

#include "common/handles_win.h"
#include "common/late_bound_win.h"

namespace {

using OwnedStream = Owned<IStream*, ComRelease>;
using OwnedPicture = Owned<IPicture*, ComRelease>;
struct GlobalRelease { void operator()(HGLOBAL h) const { GlobalFree(h); } };
using OwnedGlobal = Owned<HGLOBAL, GlobalRelease>;
struct DCRelease { void operator()(HDC h) const { DeleteDC(h); } };
using OwnedDC = Owned<HDC, DCRelease>;

// The bytes of an RCDATA resource in a movable block, as a stream wants them.
OwnedGlobal CopyResource(HINSTANCE hModule, WORD id, DWORD* size)
{
    HRSRC hFound = FindResourceW(hModule, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL hLoaded = hFound != nullptr ? LoadResource(hModule, hFound) : nullptr;
    const void* bytes = hLoaded != nullptr ? LockResource(hLoaded) : nullptr;
    *size = hFound != nullptr ? SizeofResource(hModule, hFound) : 0;
    if (bytes == nullptr || *size == 0)
        return OwnedGlobal();
    OwnedGlobal hCopy(GlobalAlloc(GMEM_MOVEABLE, *size));
    void* target = hCopy ? GlobalLock(hCopy.get()) : nullptr;
    if (target == nullptr)
        return OwnedGlobal();
    CopyMemory(target, bytes, *size);
    GlobalUnlock(hCopy.get());
    return hCopy;
}

}  // namespace

HBITMAP LoadJpegResource(HINSTANCE hModule, WORD id)
{
    // Loaded on first use: most screens never need them.
    const auto streamOnGlobal = LateBound::CreateStreamOnHGlobal();
    const auto loadPicture = LateBound::OleLoadPicture();
    if (streamOnGlobal == nullptr || loadPicture == nullptr)
        return nullptr;
    DWORD size = 0;
    OwnedGlobal hBytes = CopyResource(hModule, id, &size);
    IStream* stream = nullptr;
    // FALSE leaves the memory with hBytes instead of the stream. hBytes is declared first and so
    // destroyed last, after the picture and the stream that reads from it.
    if (!hBytes || FAILED(streamOnGlobal(hBytes.get(), FALSE, &stream)))
        return nullptr;
    OwnedStream ownedStream(stream);
    IPicture* picture = nullptr;
    if (FAILED(loadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture))))
        return nullptr;
    OwnedPicture ownedPicture(picture);
    OLE_HANDLE handle = 0;
    short type = PICTYPE_UNINITIALIZED;
    // The handle is an HBITMAP only for this type; an icon or a metafile would give another kind.
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle)))
        return nullptr;
    // The picture owns its bitmap; a 24-bit copy outlives it, and a static
    // control shows it as given (one with an alpha channel it would copy).
    HBITMAP hLoaded = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
    BITMAP loaded = {};
    if (GetObjectW(hLoaded, sizeof loaded, &loaded) == 0)
        return nullptr;
    // The picture's own size goes in, so this copies pixel for pixel without scaling.
    return ReduceBitmap(hLoaded, loaded.bmWidth, loaded.bmHeight);
}

HBITMAP ReduceBitmap(HBITMAP hSource, int width, int height)
{
    BITMAP source = {};
    if (GetObjectW(hSource, sizeof source, &source) == 0 || width <= 0 || height <= 0)
        return nullptr;
    WindowDC screen(nullptr);
    OwnedDC hFrom(CreateCompatibleDC(screen.get()));
    OwnedDC hTo(CreateCompatibleDC(screen.get()));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP hReduced = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // hReduced has no wrapper, so this path deletes it by hand; the DCs release themselves.
    if (!hFrom || !hTo || hReduced == nullptr) {
        if (hReduced != nullptr)
            DeleteObject(hReduced);
        return nullptr;
    }
    // A bitmap can be selected into only one DC at a time, so hSource must not be in another.
    HGDIOBJ hOldFrom = SelectObject(hFrom.get(), hSource);
    HGDIOBJ hOldTo = SelectObject(hTo.get(), hReduced);
    SetStretchBltMode(hTo.get(), HALFTONE);
    // HALFTONE needs the brush origin set again after it, or the brush pattern may be misaligned.
    SetBrushOrgEx(hTo.get(), 0, 0, nullptr);
    StretchBlt(hTo.get(), 0, 0, width, height, hFrom.get(), 0, 0, source.bmWidth, source.bmHeight, SRCCOPY);
    // Both bitmaps leave the DCs before these are deleted, so the caller can select or delete
    // them.
    SelectObject(hFrom.get(), hOldFrom);
    SelectObject(hTo.get(), hOldTo);
    return hReduced;
}
