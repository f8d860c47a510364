/*
 * Wraps a Cairo image surface in a shared pointer that destroys it with its last user, and turns
 * Cairo's status codes into exceptions.
 */
#include "sandbox/art/paint/Bitmap.h"

#include <cairo.h>

#include "sandbox/art/ArtError.h"

namespace veyra::art {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports a failure, such as a negative size, through the status of the surface it
    // returns and not by a null pointer.
    if (const cairo_status_t status = cairo_surface_status(surface())) throw ArtError(cairo_status_to_string(status));
}

int Bitmap::width() const {
    return cairo_image_surface_get_width(surface());
}

int Bitmap::height() const {
    return cairo_image_surface_get_height(surface());
}

std::string Bitmap::png() const {
    std::string bytes;
    // Cairo delivers the PNG in pieces, so each call appends to the string passed as target.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface(), append, &bytes)) {
        throw ArtError(cairo_status_to_string(status));
    }
    return bytes;
}

}
