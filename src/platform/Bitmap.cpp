#include "platform/Bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>

namespace veyra {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

Result<Bitmap> decodePng(std::string_view bytes, std::string_view source) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const auto failure = [&](std::string_view why) {
        Error error{fmt::format("{}: broken PNG: {}", source, why)};
        png_image_free(&image);
        return error;
    };

    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return failure(image.message);
    if (std::max(image.width, image.height) > Bitmap::kMaxSide ||
        std::size_t{image.width} * image.height > Bitmap::kMostPixels)
        return failure("too large for a texture");

    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) return failure(image.message);
    if (hasAlpha) bitmap.premultiply();
    return bitmap;
}

}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        const unsigned alpha = pixel.alpha;
        if (alpha == 255) continue;
        pixel.red = (pixel.red * alpha + 127) / 255;
        pixel.green = (pixel.green * alpha + 127) / 255;
        pixel.blue = (pixel.blue * alpha + 127) / 255;
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        const unsigned alpha = pixel.alpha;
        if (alpha == 255 || alpha == 0) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = std::min(255u, (*channel * 255 + alpha / 2) / alpha);
        }
    }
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
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}
