#pragma once

#include "display/QuadBatch.h"

namespace veyra {

/// The developer's overlay of frames a second, draw calls and quads. It brings its own tiny letters, so it works
/// before any font is loaded, and all of it is one draw call.
class FrameStatistics : public QuadBatch {
public:
    /// Call it once for every frame drawn. The figures change twice a second.
    void countFrame(const Renderer::Statistics& lastFrame);

private:
    void write(int line, std::string_view text);

    double periodStartMs_ = 0;
    int frames_ = 0;
};

}
