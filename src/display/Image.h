#pragma once

#include "display/Quad.h"
#include "display/TextureRegion.h"

namespace veyra {

/// A quad that shows a texture, tinted by its colour.
class Image : public Quad {
public:
    /// It takes the texture's size. Without one it shows nothing, and takes the size of the first that it is given.
    explicit Image(Ref<TextureRegion> texture) : Quad({}) { setTexture(std::move(texture)); }

    const Ref<TextureRegion>& texture() const { return texture_; }
    /// The image keeps its size, and stretches the new texture to it. Null shows nothing.
    void setTexture(Ref<TextureRegion> texture);
    /// Takes the size of the present texture.
    void readjustSize() { resize(texture_ ? texture_->size() : Size{}); }

    void draw(Painter& painter, const Matrix& matrix, double alpha) const override;

private:
    void copyInto(QuadBatch& batch) const override;

    Ref<TextureRegion> texture_;
};

}
