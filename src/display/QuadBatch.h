#pragma once

#include <vector>

#include "display/Quad.h"
#include "display/TextureRegion.h"
#include "platform/Renderer.h"

namespace veyra {

/// Copies of quads and images, of any textures, that move, fade and are hit as one object.
class QuadBatch : public DisplayObject {
public:
    /// Empties the batch and keeps its memory, so refilling it on every frame allocates nothing.
    void reset();

    /// Add a copy with the position, scale, rotation, colour and alpha that the quad, image or batch has now.
    void addQuad(const Quad& quad) { quad.copyInto(*this); }
    void addImage(const Quad& image) { addQuad(image); }
    void addQuadBatch(const QuadBatch& batch);

    /// Add a texture stretched over an area, or a patch of plain colour, without a display object to copy.
    void addRegion(const TextureRegion& region, const Rect& area, std::uint32_t tint = 0xFFFFFF,
                   const Matrix& matrix = {}, double alpha = 1);
    void addPatch(const Rect& area, std::uint32_t color, const Matrix& matrix = {}, double alpha = 1);

    int numQuads() const { return static_cast<int>(pieces_.size()); }
    /// One quad, in the batch's own coordinates.
    const RenderQuad& quadAt(int index) const { return pieces_.at(index).quad; }

    Rect boundsThrough(const Matrix& matrix) const override;
    void draw(Painter& painter, const Matrix& matrix, double alpha) const override;

private:
    struct Piece {
        Ref<const Texture> texture;
        RenderQuad quad;
    };

    void add(Piece piece, const Matrix& matrix, double alpha);

    std::vector<Piece> pieces_;
    Rect extent_;
};

}
