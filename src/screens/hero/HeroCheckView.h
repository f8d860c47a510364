#pragma once

#include "ui/list/ActiveView.h"

namespace veyra {

class HeroModel;

/// One hero of a reward, in a column of rows: its stars, level, name and power, and whether it stands in a team. A tap
/// opens the hero browser on it.
class HeroCheckView : public ListRow<Ref<HeroModel>> {
public:
    using ListRow::ListRow;

private:
    Point initPos() const override;
    void init() override;
};

}
