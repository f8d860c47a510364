/*
 * Turns PNG bytes into premultiplied pixels and back, and packs such pixels into four bits a
 * channel. `decodeBitmap` goes by the leading bytes and hands over to `decodePng`, which checks
 * the size before it allocates pixels and premultiplies last. `encodePng` undoes that on its own
 * copy. A `PackedBitmap` uses up the `Bitmap` it is made from.
 */
#include "platform/Bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <array>

#include "platform/Memory.h"

namespace veyra {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

Result<Bitmap> decodePng(std::string_view bytes, std::string_view source) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Formats the text before freeing, since `why` may view `image.message`. The early returns
    // need the free, as libpng may still hold its reading state.
    const auto failure = [&](std::string_view why) {
        Error error{fmt::format("{}: broken PNG: {}", source, why)};
        png_image_free(&image);
        return error;
    };

    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return failure(image.message);
    // Only the header has been read here, so an oversized picture costs no pixel memory. The
    // product is taken in `size_t`: 8192 x 2048 just passes, 8192 x 2049 does not. The check also
    // keeps the constructor below from clamping a side, which would leave libpng a buffer too
    // small.
    if (std::max(image.width, image.height) > Bitmap::kMaxSide ||
        std::size_t{image.width} * image.height > Bitmap::kMostPixels)
        return failure("too large for a texture");

    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // Must be read before `format` is overwritten, because `PNG_FORMAT_RGBA` has the alpha flag
    // set whatever the file holds.
    const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // A row stride of 0 means rows without gaps, as `Bitmap` stores them. On success libpng frees
    // `image` itself.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) return failure(image.message);
    if (hasAlpha) bitmap.premultiply();
    return bitmap;
}

/// The pixel at (x, y), four bits a channel.
std::uint16_t packed(Pixel pixel, int x, int y) {
    // An ordered dither: each pixel of a 4 x 4 tile rounds at a threshold of its own, so that a soft gradient keeps
    // its mean shade instead of falling into bands. A colour that is a shade already keeps it, and as all four
    // channels round at one threshold, a premultiplied colour stays within its alpha.
    static constexpr std::array<unsigned, 16> kThresholds{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    // Runs from 128 to 3953, always below 4080, so 255 gives 15 and never 16. A flat channel of 8
    // becomes 1 where the table holds 8 or more, half of the tile, and 0 elsewhere: a mean of 8.5
    // once unpacked.
    const unsigned threshold =
        kThresholds[(static_cast<std::size_t>(y) & 3) * 4 + (static_cast<std::size_t>(x) & 3)] * 255 + 128;
    const auto four = [threshold](unsigned channel) { return (channel * 240 + threshold) / 4080; };
    return static_cast<std::uint16_t>(four(pixel.red) << 12 | four(pixel.green) << 8 | four(pixel.blue) << 4 |
                                      four(pixel.alpha));
}

}

// `pixels_` is sized from the clamped members, so it must stay declared after them. A negative
// side becomes 0 and leaves the bitmap empty. `kMostPixels` is not applied here.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        const unsigned alpha = pixel.alpha;
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        pixel.red = (pixel.red * alpha + 127) / 255;
        pixel.green = (pixel.green * alpha + 127) / 255;
        pixel.blue = (pixel.blue * alpha + 127) / 255;
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        const unsigned alpha = pixel.alpha;
        // Alpha 0 would divide by zero; the colour under it stays as it is. The way back is not
        // exact: 100 at alpha 128 gives 199, not 200. The cap below matters for a channel above
        // its alpha, which would wrap in eight bits.
        if (alpha == 255 || alpha == 0) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = std::min(255u, (*channel * 255 + alpha / 2) / alpha);
        }
    }
}

PackedBitmap::PackedBitmap(Bitmap&& picture)
    : width_(picture.width()), height_(picture.height()), pixels_(picture.pixels().size()) {
    constexpr int kBand = 64;
    // Bands go from the bottom: 150 rows are packed as 86..149, 22..85 and 0..21. `y` counts from
    // the top of the picture, so the dither runs on across bands.
    for (int bottom = height_; bottom > 0;) {
        const int top = std::max(0, bottom - kBand);
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < width_; ++x) {
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x] =
                    packed(picture.at(x, y), x, y);
            }
        }
        // Comes after the band is packed, as its rows are not read again.
        forgetRowsFrom(picture, top, bottom);
        bottom = top;
    }
    picture = Bitmap();
}

Bitmap PackedBitmap::unpacked() const {
    Bitmap bitmap(width_, height_);
    // Times 17 repeats the four bits: 0xA becomes 0xAA. Packing such a value again gives the same
    // shade at any threshold.
    const auto eight = [](unsigned packed, int shift) {
        return static_cast<std::uint8_t>((packed >> shift & 0xF) * 17);
    };
    std::ranges::transform(pixels_, bitmap.pixels().begin(), [&](std::uint16_t packed) {
        return Pixel{eight(packed, 12), eight(packed, 8), eight(packed, 4), eight(packed, 0)};
    });
    return bitmap;
}

Result<Bitmap> decodeBitmap(std::string_view bytes, std::string_view source) {
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes, source);
    return Error{fmt::format("{}: not a picture of a known format", source)};
}

std::string encodePng(Bitmap bitmap) {
    if (bitmap.empty()) return {};
    bitmap.unpremultiply();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the file. The write replaces `size` with the bytes really used, and the
    // string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}
