#pragma once

#include "support/Queue.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class BatchLoadXml;
class ProgressClipBar;

/// The loading page. It runs loaders one after another, and starts each only when its bar has caught up with the last.
class PreLoadCon : public QMSprite {
public:
    /// A loader is one unit of progress; a function is none.
    void addQueue(Ref<IQueue> loader);
    void addQueue(Action function) { steps_->addQueue(this, std::move(function)); }
    /// The table step is one unit, and each of its tables a further one.
    void addQueue(const Ref<BatchLoadXml>& tables);

    /// All that was added, as one step.
    const Ref<Queue>& steps() const { return steps_; }
    /// Runs the steps in turn; the page announces kComplete once the last has ended.
    void commit() { steps_->commit(); }

protected:
    void init() override;

private:
    /// Moves the bar to the percentage, 1 % every 0.02 s, and starts the next step when it is there.
    void changeEffect(int percent, Callback<> onArrival);
    /// Moves the bar the same way for a table that has come, and starts nothing.
    void changeXMLEffect(int percent);
    void moveBar(int percent, Callback<> onArrival);
    int targetPercent() const { return curIndex_ * 100 / totalCount_; }
    void showUnreachable(const std::string& line);

    Ref<Queue> steps_;
    Ref<ProgressClipBar> bar_;
    Ref<QMBitmapText> percentText_;
    Ref<QMImage> caption_;
    Ref<QMSprite> notice_;
    int curPercent_ = 0;
    JobHandle barMove_;
    int totalCount_ = 0;
    int curIndex_ = 0;
};

}
