#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Result.h"

namespace veyra {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static constexpr Pixel opaque(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }

    /// As 0xRRGGBB.
    constexpr std::uint32_t rgb() const { return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, row by row from the top. It touches no service, so any thread may work on one.
class Bitmap {
public:
    /// The longest side of a picture; every graphics card that we run on takes a texture of this size.
    static constexpr int kMaxSide = 8192;
    /// A decoded picture has at most this many, 64 MB.
    static constexpr std::size_t kMostPixels = std::size_t{4096} * 4096;

    Bitmap() = default;
    /// The sides are cut to 0..kMaxSide.
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// Convert from and to straight alpha, which is what files hold.
    void premultiply();
    void unpremultiply();

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// A picture at two bytes a pixel, four bits a channel, red in the highest and alpha in the lowest, premultiplied as a
/// `Bitmap` is: half the memory, 16 shades a channel. Like a `Bitmap`, any thread may work on one.
class PackedBitmap {
public:
    PackedBitmap() = default;
    /// Takes each channel to one of its 16 shades, dithered so that an area keeps its mean colour. The picture's rows
    /// are given back to the system from the bottom up as they are packed, so that the two are never held whole at
    /// once; the picture is left empty.
    explicit PackedBitmap(Bitmap&& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::span<std::uint16_t> pixels() { return pixels_; }
    std::span<const std::uint16_t> pixels() const { return pixels_; }

    /// Each shade spread back over eight bits.
    Bitmap unpacked() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint16_t> pixels_;
};

/// Decodes a picture file by its content, whatever its name ends in. An error begins with `source`, the file's name.
/// Safe on any thread.
Result<Bitmap> decodeBitmap(std::string_view bytes, std::string_view source);

/// The bytes of a PNG file; none for an empty bitmap.
std::string encodePng(Bitmap bitmap);

}
