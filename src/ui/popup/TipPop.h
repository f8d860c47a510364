#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

class HoldWatcher;

/// Dims the screen and says that a feature is not open, for as long as a finger rests on its locked button, and after a
/// quick tap long enough to be read.
class TipPop : public BasePopup {
public:
    static TipPop& instance();

    /// Without a text the tip is the "not open" picture. An object that is registered again keeps its first text.
    /// The registration ends with the object's release.
    void registTip(DisplayObject* target, std::string text = {});
    void unRegistTip(DisplayObject* target);

    void remove() override;

protected:
    void init() override;

private:
    void showTip(const std::string& text);
    void stopLingering();

    /// The registered objects, in order of registration, each with the text that it shows.
    Ref<HoldWatcher> registList_;
    JobHandle least_;
    Ref<QMSprite> content_;
};

}
