/*
 * Builds a button for each name and keeps the pictures in step with the chosen index. A tap goes
 * through choose(), which selects and then announces, while setSelectedIndex() called from outside
 * only selects.
 */
#include "ui/widget/TabGroup.h"

#include "ui/buttons/QMButton.h"
#include "ui/primitives/QMImage.h"

namespace veyra {
namespace {
std::string pictureOf(std::string_view name, bool selected) {
    return std::string(selected ? "btn1_" : "btn2_") + std::string(name);
}
}

TabGroup::TabGroup(std::vector<std::string> names) : names_(std::move(names)) {}

void TabGroup::init() {
    for (int index = 0; index < std::ssize(names_); ++index) {
        const auto tab = addButton(pictureOf(names_[index], index == selectedIndex_), {index * kTabGap, 0},
                                   [this, index] { choose(index); });
        tab->setName(names_[index]);
        tabs_.push_back(tab);
    }
}

void TabGroup::setSelectedIndex(int index) {
    // The range is that of the buttons, not the names, so before init() has made them every index
    // is ignored.
    if (index < 0 || index >= std::ssize(tabs_)) return;
    selectedIndex_ = index;
    showPictures();
}

void TabGroup::choose(int index) {
    if (index == selectedIndex_) return;
    // Selected before the event goes out, so a listener that asks for selectedIndex() gets the new
    // tab.
    setSelectedIndex(index);
    TabEvent event;
    event.index = index;
    dispatchEvent(TabEvent::TAB_GROUP_SELECT, event);
}

void TabGroup::showPictures() {
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        tabs_[index]->btnImg()->setPicture(pictureOf(names_[index], index == selectedIndex_));
    }
}

}
