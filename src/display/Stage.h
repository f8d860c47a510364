#pragma once

#include "display/DisplayContainer.h"
#include "display/Touch.h"

namespace veyra {

class FrameStatistics;
class Renderer;

/// The top of the display list. It draws the tree and routes touches through it; it hears every touch itself, also one
/// that hits nothing. In a running client: `make<Stage>(size)->connect()`.
class Stage : public DisplayContainer {
public:
    /// In device pixels.
    explicit Stage(Size size);

    /// From now on, for as long as it lives, the stage takes the player's touches and draws on every frame.
    void connect();

    Size stageSize() const { return size_; }
    void setStageSize(Size size) { size_ = size; }

    /// Shows the frame rate, the draw calls and the number of quads at the top left, above everything.
    void showStatistics(bool show);

    void handleTouch(const TouchInput& input);
    /// Draws the tree, between the renderer's beginFrame() and endFrame().
    void render(Renderer& renderer);

private:
    DisplayObject* nearestOnStage();

    Size size_;
    /// The object that the finger came down on, then the ancestors that it had; empty while no finger is down.
    std::vector<WeakRef<DisplayObject>> touchPath_;
    Point touchPosition_;
    Ref<FrameStatistics> statistics_;
};

}
