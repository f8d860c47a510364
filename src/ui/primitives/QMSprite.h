#pragma once

#include "display/DisplayContainer.h"
#include "display/Touch.h"
#include "net/RpcCommandManager.h"
#include "ui/core/QMGame.h"
#include "ui/core/TouchLock.h"
#include "ui/primitives/InDesignUnits.h"
#include "ui/primitives/Options.h"

namespace veyra {

class BackBtn;
class QMBitmapText;
class QMButton;
class QMGameButton;
class QMImage;
class QMMovieClip;
class QMQuad;
class QMQuadText;

/// The container that screens are made of, in design units. Every function handed to it belongs to it and is skipped
/// once it is released, so a lambda may capture `this`. Include ui/Controls.h to use what the builders give back.
class QMSprite : public InDesignUnits<DisplayContainer> {
public:
    using Action = std::function<void()>;

    /// Each of these makes a child, puts it on top and gives it back. It is named after its picture or caption.
    Ref<QMSprite> addSprite(Point position = {});
    Ref<QMImage> addImage(std::string_view name, Point position = {}, const ImageOptions& options = {});
    Ref<QMMovieClip> addClip(std::string_view name, Point position = {}, const ClipOptions& options = {});
    Ref<QMQuad> addQuad(const Rect& area, std::uint32_t color, double alpha = 1);
    /// A text or a number as it stands, and the language table's text of an id.
    Ref<QMQuadText> addText(const Value& text, const Rect& box, const TextStyle& style = {});
    Ref<QMQuadText> addLabel(std::string_view textId, const Rect& box, const TextStyle& style = {});
    /// Glyph pictures, which stand on the line through the start point.
    Ref<QMBitmapText> addGlyphs(const Value& text, Point startPoint, const GlyphStyle& style = {});
    Ref<QMButton> addButton(std::string_view picture, Point position, Action onTap, const ButtonOptions& options = {});
    Ref<QMGameButton> addGameButton(std::string_view name, Point position, Action onTap,
                                    const GameButtonOptions& options = {});
    /// The red close button, named "close".
    Ref<BackBtn> addBackBtn(Point position, Action onTap);
    /// An invisible area that takes taps.
    Ref<QMQuad> addHitArea(std::string_view name, const Rect& area, Action onTap);
    /// A black cover of the whole design area, named "dimmer".
    Ref<QMQuad> addDimmer(double alpha, Action onTap = {});

    /// A touch that began on the object has ended, wherever the finger is by then.
    void onTap(const Ref<DisplayObject>& object, Action action);
    /// A touch has begun on the object.
    void onPress(const Ref<DisplayObject>& object, Action action);
    /// Any touch has ended, anywhere.
    void onStageEnded(Action action);
    /// Stops hearing those.
    void offStageEnded();

    /// Sends a command, with touch locked until the reply. A result that is not truthy() is a refusal.
    void send(Command command, Value param = {}, ResultHandler onResult = {});

    /// On the game clock. A tween belongs to its target, and ends when that is released.
    template <class Target>
    static auto tween(const Target& target, double seconds) {
        return QMGame::juggler().tween(target, seconds);
    }
    JobHandle delayCall(double seconds, Action action);
    /// A count of 0 is without end.
    JobHandle repeatCall(double interval, int count, Action action);

    /// Locks the whole screen until the result is unlocked or dropped, or this sprite is released.
    [[nodiscard]] TouchLock lockTouch(std::string_view remark) { return touchLocks_.lock(remark); }

protected:
    void giveBackTouchLocks() { touchLocks_.unlockAll(); }
    void endLife() override;

private:
    TouchLock::Group touchLocks_;
};

}
