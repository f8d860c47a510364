#pragma once

#include <cstdint>

#include "display/DisplayObject.h"

namespace veyra {

class QuadBatch;

/// A rectangle of one colour, with its top left corner at its origin.
class Quad : public DisplayObject {
public:
    /// In device pixels.
    explicit Quad(Size size, std::uint32_t color = 0xFFFFFF) : size_(size), color_(color) {}

    /// As 0xRRGGBB. It is multiplied into an image's texture.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    Rect boundsThrough(const Matrix& matrix) const override { return matrix.apply(area()); }
    void draw(Painter& painter, const Matrix& matrix, double alpha) const override;

protected:
    Rect area() const { return {0, 0, size_.width, size_.height}; }
    void resize(Size size) { size_ = size; }

private:
    friend class QuadBatch;

    virtual void copyInto(QuadBatch& batch) const;

    Size size_;
    std::uint32_t color_;
};

}
