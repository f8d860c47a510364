#pragma once

#include "ui/list/ActiveView.h"
#include "ui/list/BaseChooser.h"

namespace veyra {

/// A list with one Row, a ListRow, for each of its entries. For one that scrolls, see ScrollList.
template <class Row>
class Chooser : public BaseChooser {
public:
    using Config = typename Row::Config;
    using Configs = std::vector<Config>;

    /// Makes the row of an entry, for a list whose rows may be of classes built on Row.
    struct MakeRowWith {
        std::function<Ref<Row>(const RowSlot&, const Config&)> make;
    };

    /// Any further arguments are copied into every row's constructor, after its slot and its entry.
    template <class... Extras>
    explicit Chooser(Size itemSize, Configs entries = {}, Extras... extras)
        : BaseChooser(itemSize),
          configs(std::move(entries)),
          makeRow_([... extras = std::move(extras)](const RowSlot& slot, const Config& entry) {
              return make<Row>(slot, entry, extras...);
          }) {}

    Chooser(Size itemSize, Configs entries, MakeRowWith maker)
        : BaseChooser(itemSize), configs(std::move(entries)), makeRow_(std::move(maker.make)) {}

    void setConfigs(Configs entries) {
        configs = std::move(entries);
        refresh();
    }

    /// Empty if there is no such row.
    Ref<Row> row(int index) const {
        return index >= 0 && index < rowCount() ? std::static_pointer_cast<Row>(views()[index]) : nullptr;
    }

    std::vector<Ref<Row>> rows() const {
        std::vector<Ref<Row>> all;
        for (int index = 0; index < rowCount(); ++index) all.push_back(row(index));
        return all;
    }

    /// Hears the rows' dispatchClickEvent(). The function takes the row's entry, and perhaps the ChooserEvent too.
    template <class Function>
    void onClick(Owner owner, Function function) {
        addEventListener(ChooserEvent::CHOOSER_EVENT, owner, [this, function](const ChooserEvent& event) {
            // A row's index counts from the start of its page.
            const auto clicked = row(pageCount() > 0 ? curPage() * pageCount() + event.index : event.index);
            if (!clicked) return;
            if constexpr (std::is_invocable_v<const Function&, Config&, const ChooserEvent&>) {
                function(clicked->config, event);
            } else {
                function(clicked->config);
            }
        });
    }

    /// A change shows with the next refresh().
    Configs configs;

private:
    std::size_t entryCount() const override { return configs.size(); }
    Ref<BaseView> makeRow(std::size_t entry, const RowSlot& slot) override { return makeRow_(slot, configs[entry]); }

    std::function<Ref<Row>(const RowSlot&, const Config&)> makeRow_;
};

}
