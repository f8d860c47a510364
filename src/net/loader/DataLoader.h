#pragma once

#include <string>

#include "net/loader/GameLoader.h"
#include "support/Callback.h"
#include "support/Result.h"
#include "support/StringMap.h"

namespace veyra {

/// Reads the game's text files, each once a run. As a step of a queue it reads one and hands its text on. Its `url`
/// is the packaged file's path, which an updated copy takes the place of.
class DataLoader : public GameLoader {
public:
    /// The folder ends with a slash, such as "assets/pex/".
    DataLoader(std::string fileName, std::string path, Callback<const std::string&> completeFun = {});

    /// Hands the text to completeFun and doLoadComplete(), then announces kComplete, all within the call. A file that
    /// cannot be read is logged and hands nothing on, and the step is done all the same.
    void commit() override;

    /// The text of a file's updated copy, or else of the one in that packaged folder. The cache goes by the file name
    /// alone.
    static Result<std::string> load(std::string_view fileName, std::string_view packagedFolder);
    /// Every text read so far, by file name.
    static const StringMap<std::string>& loaded();

private:
    /// Hands the text to a kind of step, which says what it could not make of it.
    void takeIn(const std::string& text);

    std::string fileName_;
    std::string path_;
};

}
