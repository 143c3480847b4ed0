// A picture of the program: a whole BMP file held as an RCDATA resource, read in place and drawn
// at its own size.
#pragma once

#include <windows.h>

#include <string_view>

class TBitmap {
public:
    // The picture in the resource of that name; an empty picture if the program holds none of
    // that name or the resource is no BMP file that this reader takes.
    static TBitmap fromResource(std::u16string_view name);

    int Width() const { return m_info ? m_info->bmiHeader.biWidth : 0; }
    int Height() const { return m_info ? m_info->bmiHeader.biHeight : 0; }
    bool Empty() const { return m_info == nullptr; }

    // Draws the picture with its top-left corner at (x, y), cut off beyond width × height.
    void draw(HDC dc, int x, int y, int width, int height) const;

    // Reads a BMP file held in memory; false if it is none that this reader takes.
    bool read(const void *file, size_t size);

private:
    const BITMAPINFO *m_info = nullptr;
    const void *m_bits = nullptr;
};
