// The area effects that come down from the sky.

#include <algorithm>
#include <utility>

#include "model/StaticLibrary.h"
#include "platform/Time.h"
#include "screens/battle/effects/AreaEffects.h"
#include "support/Numbers.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

namespace blizzard {
// Builds the blizzard, the void storm and the healing rain from clips, marks and delayed calls.
// Each effect places itself on its target's side with sideX, opens its circles with zoom and
// arranges its own release. Circles lie in layers of the stage, apart from the storm's sky circle,
// so they take stage positions and miss the effect's own scale. The blizzard ends by counting
// finished pieces, the other two by the clock. A flag in StaticLibrary tells isShowing whether a
// rain is falling.
constexpr Point kPlace{120, 480};
constexpr Point kPieces[] = {{148.7, -17.75}, {55.7, 78.75},   {20.5, -67},
                             {-61.5, 146.2},  {35.5, -115.75}, {-112.55, 14.5}};
// This must not exceed the number of pieces, or the count in pieceDone would never be reached and
// the effect would stay.
constexpr int kPiecesAwaited = 5;
constexpr double kPieceGap = 0.15;
constexpr double kSlant = kPi / 6;
constexpr std::string_view kCircleName = "baofengxue";
constexpr double kCircleFade = 0.15;
constexpr double kClosedScale = 0.2;
constexpr double kOpenScale = 1.3;
constexpr Rect kWash{-540, -480, 1080, 960};
constexpr double kWashAlpha = 0.07;
}

namespace storm {
constexpr Point kPlace{500, 550};
constexpr Point kPillars[] = {{-72, -91}, {77, 18}, {-140, -15}, {135, -14}, {-6, 47}};
constexpr Point kLeftColumn{-117, 20};
constexpr Point kRightColumn{86, 10};
constexpr Point kSkyCircle{0, -200};
constexpr Point kGroundCircle{0, -25};
constexpr std::string_view kCircle = "xukongfazhen";
constexpr int kPillarFps = 18;
constexpr double kScale = 1.2;
constexpr double kClosedScale = 0.1;
constexpr double kGroundScale = 1.3;
constexpr double kDelay = 0.8;
constexpr double kFade = 0.2;
constexpr double kLength = 2.5;
}

namespace rain {
constexpr Point kPlace{140, 500};
constexpr std::string_view kCircle = "ningjingzhiyuzhen_";
constexpr double kScale = 1.3;
constexpr double kLength = 2;
constexpr double kBatchGap = 0.3;
constexpr int kBatchSize = 10;
constexpr double kFall = 400;
}

/// A clip that stands on the point with the middle of its lower edge.
Ref<QMMovieClip> addStanding(QMSprite& parent, std::string_view name, Point foot, const ClipOptions& options = {}) {
    auto clip = parent.addClip(name, foot, options);
    // The pivot is taken from the clip's own size: a clip 100 wide and 200 high gets (50, 200), so
    // its foot rests on the given point.
    clip->setPivot({clip->width() / 2, clip->height()});
    return clip;
}

auto zoom(const Ref<QMImage>& circle, double seconds, double scale, double alpha) {
    return QMSprite::tween(circle, seconds).to(prop::scale, scale).to(prop::alpha, alpha);
}

}

void Blizzard_Effect::show() {
    using namespace blizzard;
    setPosition({sideX(request_.targetTeam, kPlace.x), kPlace.y});
    faceAsUser();

    // The circle is found by name in the shared layer, so a second blizzard lays no other while
    // one lies there. Its circle_ then stays null, and it leaves the closing to the blizzard that
    // owns the circle.
    if (row()["fazheng"].truthy() && !fightStage().mcDiContainer->getChildByName(kCircleName)) {
        circle_ = addMark(*fightStage().mcDiContainer, row()["fazheng"].toText(), position(), kClosedScale);
        circle_->setName(std::string(kCircleName));
        zoom(circle_, kCircleFade, kOpenScale, 1);
    }
    dropPiece(kPieces[0]);
    // The first piece falls at once and the rest follow 0.15 seconds apart, so the sixth starts at
    // 0.75 seconds.
    for (std::size_t piece = 1; piece < std::size(kPieces); ++piece) {
        delayCall(kPieceGap * piece, [this, piece] { dropPiece(kPieces[piece]); });
    }
    // The "clip" entry is read as a color number. It tints an area of 1080 by 960 centered on the
    // effect.
    if (const Value& color = row()["param"]["clip"]; color.truthy()) addQuad(kWash, color.toInt(), kWashAlpha);
}

void Blizzard_Effect::dropPiece(Point place) {
    const Value& param = row()["param"];
    addChild(make<BlizzardItem>(place, param["dandaoName"].toText(),
                                param["effectname"].truthy() ? param["effectname"].toText() : std::string(),
                                param["showFrame"].toInt()))
        ->addEventListener(kComplete, this, [this] { pieceDone(); });
}

void BlizzardItem::init() {
    QMSprite::init();
    setPosition(place_);
    const auto falling = addStanding(*this, falling_, {});
    falling->setRotation(blizzard::kSlant);
    // The frame comes from data, so it is held within the clip: for a clip of 12 frames, 20
    // becomes 11 and -3 becomes 0.
    falling->onFrame(std::clamp(impactFrame_, 0, falling->frameLength() - 1), this, [this] { showImpact(); });
    falling->playOnce();
}

void BlizzardItem::showImpact() {
    if (impact_.empty()) return dispatchEventWith(kComplete);
    addClip(impact_, {}, {.isRePivot = true})->playOnce({this, [this] { dispatchEventWith(kComplete); }});
}

void Blizzard_Effect::pieceDone() {
    using namespace blizzard;
    // Comparing for inequality lets the ending run once: the fifth piece passes, and a sixth one
    // raises the count to 6 and returns here.
    if (++piecesDone_ != kPiecesAwaited) return;
    if (!row()["fazheng"].truthy()) return release();
    if (circle_) zoom(circle_, kCircleFade, kClosedScale, 0);
    // The release waits exactly as long as the circle takes to close.
    releaseAfter(kCircleFade);
}

double XuKongFengbao::delay() const {
    return storm::kDelay;
}

void XuKongFengbao::init() {
    IEffect::init();
    using namespace storm;
    setPosition({sideX(request_.targetTeam, kPlace.x), kPlace.y});
    setScale(kScale);
    // The circle is no child of the storm, so it needs the storm's position, which must be set
    // first. Its height is 550 - 25 = 525.
    groundCircle_ = addMark(*fightStage().skillBGContainer, kCircle, position() + kGroundCircle, kClosedScale);
}

void XuKongFengbao::show() {
    using namespace storm;
    // The columns' layer is added before the pillars' though it is filled later, which keeps the
    // columns behind them.
    const auto columns = addSprite();
    const auto pillars = addSprite();
    for (const Point foot : kPillars) addStanding(*pillars, "xukongleizhu", foot, {.fps = kPillarFps});
    const auto sky = addMark(*this, kCircle, kSkyCircle, kClosedScale);
    // The local copy lets the closing callback below hold the circle by its own reference.
    const auto ground = groundCircle_;
    zoom(sky, kFade, 1, 1);
    zoom(ground, kFade, kGroundScale, 1);

    delayCall(kFade, [columns] {
        addStanding(*columns, "xukongyanzhu_", kLeftColumn);
        // Mirroring turns the column about its pivot, the middle of its foot, so it stays on its
        // point.
        addStanding(*columns, "xukongyanzhu_", kRightColumn)->setScaleX(-1);
    });
    // Counted from the start of show, the circles open by 0.2 seconds, the columns rise then,
    // everything starts to go at 2.5, and the effect is released at 2.7.
    delayCall(kLength, [=] {
        columns->release();
        pillars->release();
        for (const auto& circle : {sky, ground}) zoom(circle, kFade, kClosedScale, 0);
    });
    releaseAfter(kLength + kFade);
}

bool NingJing::isShowing() {
    return StaticLibrary::instance().NingJing_HasNJfazheng;
}

// Only the rain that raised the flag lowers it, also when the battle ends while it falls.
void NingJing::onRelease() {
    if (std::exchange(raining_, false)) StaticLibrary::instance().NingJing_HasNJfazheng = false;
    IEffect::onRelease();
}

void NingJing::show() {
    using namespace rain;
    setPosition({sideX(request_.targetTeam, kPlace.x), kPlace.y});
    setScale(kScale);
    // Both flags go up together: the shared one answers isShowing, while raining_ marks this rain
    // as the one that must lower it in onRelease.
    raining_ = true;
    StaticLibrary::instance().NingJing_HasNJfazheng = true;
    zoom(addMark(*fightStage().skillBGContainer, kCircle, position(), 0.1), 0.2, 2, 1);
    releaseAfter(kLength);
    // The first batch is added directly so that the rain does not wait out the 0.3 second gap.
    addStreaks();
    repeatCall(kBatchGap, 0, [this] { addStreaks(); });
}

void NingJing::addStreaks() {
    for (int count = 0; count < rain::kBatchSize; ++count) addChild(make<NingJingLine>());
}

void NingJingLine::init() {
    QMSprite::init();
    // Streaks start between -450 and -400 and fall 400, ending between -50 and 0, around the
    // circle's height. The rain's scale of 1.3 stretches the fall to 520 on the stage.
    const Point start{230 - 460 * randomUnit(), -450 + 50 * randomUnit()};
    const auto streak = addImage("ningjingzhiyu_", start, {.isRePivot = true});
    streak->setScaleX(2);
    streak->setAlpha(0.5 * randomUnit());
    tween(streak, 0.6 + 0.4 * randomUnit()).to(prop::y, start.y + rain::kFall);
}

}
