#pragma once

#include <stdexcept>

namespace veyra::art {

/// A recipe that can't be followed, or a file that can't be read or written. It fails the one job that met it.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
