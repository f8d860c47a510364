#pragma once

#include <memory>
#include <string>

struct _cairo_surface;

namespace veyra::art {

/// Pixels with alpha, transparent at first. Copies share them.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const;
    int height() const;
    std::string png() const;
    _cairo_surface* surface() const { return surface_.get(); }

private:
    std::shared_ptr<_cairo_surface> surface_;
};

}
