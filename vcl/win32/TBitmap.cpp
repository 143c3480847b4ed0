#include "TBitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::uint32_t little32(const unsigned char *bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24;
}

} // namespace

TBitmap TBitmap::fromResource(std::u16string_view name)
{
    const std::wstring resource(name.begin(), name.end());
    TBitmap picture;
    const HRSRC found = FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return picture;
    const HGLOBAL loaded = LoadResource(nullptr, found);
    if (!loaded)
        return picture;
    picture.read(LockResource(loaded), SizeofResource(nullptr, found));
    return picture;
}

bool TBitmap::read(const void *file, size_t size)
{
    m_info = nullptr;
    m_bits = nullptr;
    const auto *bytes = static_cast<const unsigned char *>(file);
    if (!bytes || size < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const std::uint32_t offset = little32(bytes + 10);
    const auto *header = reinterpret_cast<const BITMAPINFOHEADER *>(bytes + 14);
    if (little32(bytes + 14) != sizeof(BITMAPINFOHEADER) || header->biWidth <= 0
        || header->biHeight <= 0 || header->biPlanes != 1
        || (header->biBitCount != 24 && header->biBitCount != 32)
        || header->biCompression != BI_RGB)
        return false;
    const std::uint64_t stride = (std::uint64_t(header->biWidth) * header->biBitCount + 31) / 32 * 4;
    if (offset < 54 || offset > size || size - offset < stride * std::uint64_t(header->biHeight))
        return false;
    m_info = reinterpret_cast<const BITMAPINFO *>(header);
    m_bits = bytes + offset;
    return true;
}

void TBitmap::draw(HDC dc, int x, int y, int width, int height) const
{
    if (!m_info)
        return;
    const int shownWidth = std::min(width, Width()), shownHeight = std::min(height, Height());
    if (shownWidth <= 0 || shownHeight <= 0)
        return;
    // Rows are stored bottom first: the top `shownHeight` rows start at row Height - shownHeight.
    SetDIBitsToDevice(dc, x, y, shownWidth, shownHeight, 0, Height() - shownHeight, 0, Height(),
                      m_bits, m_info, DIB_RGB_COLORS);
}
