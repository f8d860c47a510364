/*
 * Shows one piece with its properties and three buttons: one takes it off, the others lead to
 * strengthening and enchanting. init builds the box, the rows and the buttons in that order, and
 * both further screens are handed the same piece_. Without a piece init stops after the frame, so
 * the button handlers, which read piece_ unchecked, are never attached.
 */
#include "screens/equipment/EquipInfoPanel.h"

#include "protocol/VeyraRpcTypes.h"
#include "screens/equipment/EquipBoxCon.h"
#include "support/Log.h"
#include "ui/guide/ButtonManager.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kBoxAt{320, 400};
constexpr Point kSheetAt{320, 602};

/// The first row of a one-row list; each further row starts the block higher.
constexpr double kRowsY = 580;
constexpr double kRowPitch = 40;
// Half the pitch, which keeps the middle of the listed rows at y = 560 however many there are.
constexpr double kRowLift = 20;
// Label and value are both centred on the row's line, from -15 to 15. The label reads from x =
// 130, and the value ends at x = 510.
constexpr Rect kRowLabel{130, -15, 200, 30};
constexpr Rect kRowValue{310, -15, 200, 30};

constexpr double kButtonsY = 792;
constexpr double kButtonLeft = 170;
constexpr double kButtonPitch = 150;

/// The properties that are ratings, counted in points.
bool isRating(std::string_view name) {
    return name == "crit" || name == "dodge" || name == "tenacity" || name == "speed";
}

}

EquipInfoPanel::EquipInfoPanel(Ref<EquipModel> piece)
    : EquipFramePanel({._blackQuad = true}), piece_(std::move(piece)) {}

void EquipInfoPanel::init() {
    addFrame("zbxx");
    if (!piece_) {
        logWarning("The equipment details were opened without a piece");
        return;
    }
    box_ = addChild(make<EquipBoxCon>(piece_), kBoxAt);
    addImage("equipPropBg", kSheetAt, {.isRePivot = true});
    addProperties();
    addButtons();
}

void EquipInfoPanel::addProperties() {
    struct Row {
        std::string label;
        std::string value;
    };
    std::vector<Row> rows;
    for (const auto& entry : piece_->property) {
        const auto& name = entry.name;
        const auto prop = propFromName(name);
        // A name that propFromName does not know costs only its own row; the loop goes on with the
        // rest.
        if (!prop) {
            logWarning("The piece {} lists an unknown property {}", piece_->id, name);
            continue;
        }
        auto value = wholeText(piece_->props[*prop]);
        // Only the ratings take this suffix here; other properties show the bare number.
        if (isRating(name)) value += Language::getTextFromId("阶");
        rows.push_back({Language::getTextFromId(name), std::move(value)});
    }
    // Counted before the hidden rows join, so that the index alone tells the two kinds apart
    // later.
    const auto shown = rows.size();
    // Hidden properties that are unknown or zero are passed over without a warning. Those that
    // remain share one label, carry their name inside the value, and take the suffix whether or
    // not isRating knows them.
    for (const auto& name : piece_->hiddenProp) {
        const auto prop = propFromName(name);
        if (!prop || piece_->props[*prop] == 0) continue;
        rows.push_back(
            {Language::getTextFromId("隐藏属性"),
             Language::getTextFromId(name) + " + " + wholeText(piece_->props[*prop]) + Language::getTextFromId("阶")});
    }

    // With three listed rows the first stands at 580 - 60 = 520, and the next at 560 and 600.
    // Hidden rows are left out of the sum, so they follow below without moving the listed ones.
    const auto sheet = addSprite({0, kRowsY - kRowLift * static_cast<double>(shown)});
    sheet->setName("equipProps");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = kRowPitch * static_cast<double>(i);
        const bool hidden = i >= shown;
        const auto color = hidden ? 0x9CD8FFu : 0xFFF2D0u;
        sheet->addImage("equipPropRow", {320, y}, {.isRePivot = true});
        sheet->addText(rows[i].label, shifted(kRowLabel, y),
                       {.size = 22, .color = color, .hAlign = HAlign::Left, .stroke = true});
        sheet->addText(rows[i].value, shifted(kRowValue, y),
                       {.size = 22, .color = color, .hAlign = HAlign::Right, .stroke = true});
    }
}

void EquipInfoPanel::addButtons() {
    // Each stands by its top left corner, where a padlock then sits on its frame's corner and leaves the caption to
    // be read. The middle stays where it was.
    const auto add = [this](int index, std::string_view caption, Action action) {
        // Indexes 0, 1 and 2 give x = 170, 320 and 470.
        const Point middle{kButtonLeft + kButtonPitch * index, kButtonsY};
        auto button = addButton("btn_blue_111_45", middle, std::move(action),
                                {.border = "btn_border_133_62", .caption = caption, .needProvit = false});
        // The corner is worked out from the finished button's own width and height, so this can
        // only follow addButton.
        button->setPosition(middle - Point{button->width() / 2, button->height() / 2});
        buttons_.push_back(button);
        return button;
    };
    // This button is not registered with ButtonManager, so unlike the other two it is tied to no
    // Feature.
    add(0, "xiexia", [this] { unload(); });
    ButtonManager::registButton(add(1, "qianghua", [this] { openStrengthenPop(); }), Feature::EquipStrengthen,
                                ButtonManager::kLockPicture);
    ButtonManager::registButton(add(2, "fumo", [this] { openEnchant(); }), Feature::EquipEnchant,
                                ButtonManager::kLockPicture);
}

void EquipInfoPanel::onRelease() {
    detachStrip();
    // The loop walks the old list while buttons_ is already empty, so the panel holds no button
    // that has been released.
    for (const auto& button : std::exchange(buttons_, {})) button->release();
    if (const auto box = std::exchange(box_, nullptr)) box->release();
    EquipFramePanel::onRelease();
}

// The slot is named by the hero's id and the piece's position. The panel stays up until the answer
// arrives, and only then goes back.
void EquipInfoPanel::unload() {
    // Whatever the answer, the hero panel shows the slots as the server has left them.
    send(VeyraRpcTypes::ER_Type_Add, {{"hid", piece_->heroId}, {"equip", ""}, {"index", piece_->position}},
         [this](const Value&) { onBack(); });
}

void EquipInfoPanel::openStrengthenPop() {
    openPanelWith(PanelRemark::EQUIP_STRENGTHEN_PANEL, piece_);
    NewbeeManager::raise();
}

void EquipInfoPanel::openEnchant() {
    // A piece without skills never reaches the enchanting: the prompt appears and these details
    // stay open. NewbeeManager::raise follows on both paths.
    if (piece_->skills.empty()) {
        PromptPop::instance().showPromptPop(Language::getTextFromId("拥有技能的装备可以附魔"));
    } else {
        // The enchanting itself is built from the piece these details hold; its own entry names the piece as well.
        openPanelWith(PanelRemark::EQUIP_ENCHANT_PANEL, piece_);
    }
    NewbeeManager::raise();
}

}
