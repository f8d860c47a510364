#pragma once

#include "ui/list/Chooser.h"
#include "ui/list/ScrollContainer.h"

namespace veyra {

struct ListLayout {
    /// The window that the list is seen through.
    Size size;
    Size item;
    ScrollOptions scroll;
};

/// A scroller with its chooser: `addChild(make<ScrollList<MailRow>>(kLayout, mails), kOrigin)`.
template <class Row>
class ScrollList : public ScrollContainer {
public:
    using Configs = typename Chooser<Row>::Configs;

    /// Any further arguments are copied into every row's constructor.
    template <class... Extras>
    explicit ScrollList(const ListLayout& layout, Configs configs = {}, Extras... extras)
        : ScrollContainer(make<Chooser<Row>>(layout.item, Configs{}, std::move(extras)...), layout.size,
                          layout.scroll) {
        // The rows come once the chooser knows its window, so that those past it wait for later frames.
        if (!configs.empty()) setConfigs(std::move(configs));
    }

    Chooser<Row>& chooser() const { return static_cast<Chooser<Row>&>(ScrollContainer::chooser()); }

    const Configs& configs() const { return chooser().configs; }
    /// Rebuilds the rows. The list stays where it is, as far as its new length allows.
    void setConfigs(Configs configs) { chooser().setConfigs(std::move(configs)); }

    template <class Function>
    void onClick(Owner owner, Function function) {
        chooser().onClick(std::move(owner), std::move(function));
    }
};

}
