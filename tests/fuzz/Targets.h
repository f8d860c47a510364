#pragma once

#include <cstdlib>
#include <string_view>

/// The fuzz targets. Each hands one input to the client's own reader and then uses what was read, as the game would.
/// An input holds all that its run depends on but the sample tables, so a finding repeats by itself.
namespace veyra::fuzz {

/// The reply that carries the full game data.
void gameData(std::string_view input);
/// A list of replies: the first carries the game data, the others results and change blocks.
void replies(std::string_view input);
/// Fight data, which is played to its end.
void fight(std::string_view input);
/// {"tables": {name: rows}, "login": reply, "fight": data}. The tables take the place of the sample ones.
void tables(std::string_view input);
/// A table as it is downloaded: JSON in a zlib stream.
void download(std::string_view input);

/// Either kind of atlas descriptor.
void atlas(std::string_view input);
void font(std::string_view input);
void skeleton(std::string_view input);
void particles(std::string_view input);
void png(std::string_view input);
void markup(std::string_view input);

/// Makes a broken promise a finding, in any kind of build.
inline void require(bool holds) {
    if (!holds) std::abort();
}

}
