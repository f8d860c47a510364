/*
 * Marks the heroes and pieces that cannot be chosen and ends a tap on a marked cell without a
 * click.
 */
#include "screens/mining/MiningFormChooserViews.h"

namespace veyra {
namespace {

/// The kinds of the mines name the picture of each mark.
void markByKind(HeroFormChooserView& cell, const FormKind& kind, const FormChoice& choice) {
    // A choice holds a hero or a piece; with neither, the second branch would dereference null.
    const auto mark = choice.hero ? kind.markOf(*choice.hero) : kind.markOf(*choice.excEquip);
    mark.empty() ? cell.setStatusMode(false) : cell.setStatusMode(true, mark);
}

}

void MiningFormChooserView::setDeadMode() {
    setStatusMode(true, "tf_hasDead");
}

void MiningFormChooserView::checkClickStatus() {
    // Death comes before any mark of the kind, so a dead hero shows only that.
    if (config.hero && config.hero->minDead) return setDeadMode();
    markByKind(*this, *kind(), config);
}

bool MiningFormChooserView::endEffect(const RowTouch& touch) {
    return marked() ? endWithoutClick(touch) : HeroFormChooserView::endEffect(touch);
}

// Unlike the attack's cells, these do not look at minDead: only the kind decides who is marked for
// a garrison.
void MiningDefenseFormChooserView::checkClickStatus() {
    markByKind(*this, *kind(), config);
}

bool MiningDefenseFormChooserView::endEffect(const RowTouch& touch) {
    return marked() ? endWithoutClick(touch) : HeroFormChooserView::endEffect(touch);
}

}
