/*
 * Hands one input at a time to a reader of pictures, descriptors or marked-up text and puts the
 * result to use, so that a value the reader accepts is also laid out, animated or drawn. An input
 * that a reader refuses ends its run quietly; a crash or a failed require() is what makes a
 * finding. The targets that call draw() share one small offscreen window, opened at the first
 * call.
 */
#include "display/Armature.h"
#include "display/BitmapFont.h"
#include "display/Painter.h"
#include "display/ParticleSystem.h"
#include "platform/Markup.h"
#include "platform/RichText.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "support/Singleton.h"
#include "support/Text.h"
#include "tests/fuzz/Targets.h"

namespace veyra::fuzz {
namespace {

constexpr std::string_view kSource = "the input";
constexpr Size kWindowSize{32, 32};
constexpr Size kPageSize{2048, 2048};
/// Frames, and a hitch that outlasts most animations.
constexpr double kSteps[] = {0, kFrameSeconds, 0.25, 3};

/// As large as a real page to the descriptors, without the memory.
TextureRegion page() {
    // The region claims 2048 by 2048 over a bitmap of 2 by 2, so a descriptor's areas are judged
    // against the claimed size.
    return {make<Texture>(Bitmap(2, 2)), {0, 0, kPageSize.width, kPageSize.height}};
}

/// The window lasts from run to run, because opening it takes longer than a thousand of them.
void draw(const DisplayObject& object) {
    if (!existingSingleton<Window>()) {
        setSingleton(make<Window>(WindowOptions{.size = kWindowSize, .offscreen = true}));
        // Registered inside the branch, so that the handler does not pile up run after run.
        std::atexit(resetSingletons);
    }
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    Painter painter(renderer, {0, 0, kWindowSize.width, kWindowSize.height});
    object.boundsThrough({});
    object.draw(painter, {}, 1);
    renderer.endFrame();
}

}

void atlas(std::string_view input) {
    const auto read = input.starts_with('<') ? TextureAtlas::fromXml : TextureAtlas::fromJson;
    const auto atlas = read(page(), input, kSource);
    if (!atlas) return;
    const auto batch = make<QuadBatch>();
    for (const auto& [name, region] : atlas->regions) {
        const Rect& area = region->source();
        require(area.x >= 0 && area.y >= 0 && area.right() <= kPageSize.width && area.bottom() <= kPageSize.height);
        batch->addRegion(*region, {0, 0, region->width(), region->height()});
    }
    draw(*batch);
}

void font(std::string_view input) {
    const auto font = BitmapFont::parse(page(), input, kSource);
    if (!font) return;
    const auto batch = make<QuadBatch>();
    for (const bool shrink : {true, false}) {
        for (const double size : {-1.0, 20.0}) {
            font->fill(*batch, "10 + 25% = (3/4)!\n#\"啊 $&'*,-.",
                       {.box = {90, 50}, .fontSize = size, .shrinkToFit = shrink});
        }
    }
    draw(*batch);
}

void skeleton(std::string_view input) {
    const auto data = SkeletonData::parse(input, kSource);
    if (!data) return;
    TextureAtlas pictures;
    const auto picture = page().part({0, 0, 8, 8});
    // Whatever names the bones give, each finds this one picture.
    for (const auto& bone : data->bones) pictures.regions[bone.image] = picture;

    const auto figure = make<Armature>(make<SkeletonData>(*data), pictures);
    const auto batch = make<QuadBatch>();
    for (const auto& [name, animation] : data->animations) {
        for (const Playback& playback : {Playback{}, Playback{.duration = 0.6, .loops = 1}}) {
            figure->play(name, playback);
            for (const double seconds : kSteps) figure->advanceTime(seconds);
            // The steps add up to more than 3.25 seconds, past the 0.6 that the single loop lasts,
            // so the figure must have stopped. Playback whose loops is 0 is exempt.
            require(!playback.loops || !figure->playing());
            batch->addQuadBatch(*figure);
        }
    }
    draw(*batch);
}

void particles(std::string_view input) {
    const auto description = ParticleDescription::parse(input, kSource);
    if (!description) return;
    // A fixed seed makes the same input scatter the same particles on every run.
    seedRandom(1);
    const auto system = make<ParticleSystem>(*description, page().part({0, 0, 8, 8}));
    system->start();
    for (const double seconds : kSteps) {
        system->setEmitter({seconds, seconds});
        system->advanceTime(seconds);
        require(system->numParticles() <= ParticleSystem::kMaxParticles);
        draw(*system);
    }
}

void png(std::string_view input) {
    const auto bitmap = decodeBitmap(input, kSource);
    // Multiplying in ptrdiff_t keeps a large picture's pixel count from overflowing an int.
    require(!bitmap || std::ssize(bitmap->pixels()) == std::ptrdiff_t{bitmap->width()} * bitmap->height());
}

void markup(std::string_view input) {
    for (const bool flag : {true, false}) {
        for (const TextRun& run : Markup::parse(input, {.condenseWhite = flag, .multiline = flag}).runs) {
            // Decoding and encoding again gives back the same bytes only for well-formed UTF-8, so
            // a run cut in the middle of a character is caught.
            require(encodeUtf8(decodeUtf8(run.text)) == run.text);
        }
    }
    // Drawing costs many times as much as reading, so the input's length decides whether and how it is drawn.
    const std::size_t lot = input.size() % 16;
    // 32 bytes give 0 and wrap, 33 give 1 and do not, and 40 give 8 and are not drawn.
    if (lot < 2) renderRichText(input, {.width = 200, .wordWrap = lot == 0}, kSource);
}

}
