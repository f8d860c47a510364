#pragma once

#include "ui/list/ScrollContainer.h"
#include "ui/widget/ActiveTab.h"

namespace veyra {

/// The tab strip of the bag's panels: titles over lists, with the chosen title underlined.
class BagTabs : public ActiveTab {
public:
    /// The first title is centred on `firstTitle`, and the lists fill the area.
    void build(const std::vector<std::string>& titles, Point firstTitle, const std::vector<Ref<ScrollContainer>>& lists,
               const Rect& area);

private:
    void markTab();

    Ref<QMImage> mark_;
    Point firstTitle_;
};

/// The ribbon with the bag's title and the back button, whose band begins at `top`. The bag builds its title first, the
/// selling panel its back button.
enum class HeadingOrder { TitleFirst, BackFirst };
void addBagHeading(QMSprite& content, double top, QMSprite::Action onBack,
                   HeadingOrder order = HeadingOrder::TitleFirst);

}
