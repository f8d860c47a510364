#pragma once

#include <vector>

#include "sandbox/art/recipe/Picture.h"

namespace veyra::art {

/// Pictures packed into one bitmap.
struct Sheet {
    struct Region {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Bitmap bitmap;
    /// In the order of the pictures.
    std::vector<Region> regions;
};

/// Packs as tightly as it can, in no power of two. Each picture's edge is repeated once around it, so that filtering
/// brings in neither its neighbour nor a transparent seam.
Sheet pack(const std::vector<Picture>& pictures);

}
