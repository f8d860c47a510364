#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// Lines about a hero's rise that float up the screen together. It never dims and never takes a touch, and it leaves
/// when its last line has faded.
class HeroInfoPop : public BasePopup {
public:
    /// Shows the popup, and lets the line rise from y 600 to y 100 while it fades out.
    void addTip(const Value& upInfo);

protected:
    void init() override;
};

}
