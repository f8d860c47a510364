#pragma once

#include "support/Callback.h"

namespace veyra {

/// What a world's show and hide coordinator asks of the things it moves together: that they load what they lack, show
/// and hide on request, and report on the coordinator when their animation has ended.
class IAnimationAdapter {
public:
    virtual void registeShowAnimation() = 0;
    virtual void registeHideAnimation() = 0;
    /// Whether a show has to load something first.
    virtual bool checkDelayResource() const = 0;
    virtual void loadDelayResource(Callback<> onLoaded) = 0;
    virtual void showNotify() = 0;
    virtual void hideNotify() = 0;
    virtual void onShowComplete() = 0;
    virtual void onHideComplete() = 0;

protected:
    IAnimationAdapter() = default;
    IAnimationAdapter(const IAnimationAdapter&) = default;
    IAnimationAdapter& operator=(const IAnimationAdapter&) = default;
    ~IAnimationAdapter() = default;
};

}
